/*
 * Counts the Wednesdays and Saturdays after the newest stored draw whose drawing time has passed
 * in German local time. The count is then turned into a notice.
 */
#include "draws/stale_draws.h"

#include "core/formats.h"

#include <QTimeZone>

MissingDraws missingDraws(const QDate& newest, const QDateTime& now) {
    MissingDraws missing;
    if (!newest.isValid() || !now.isValid())
        return missing;
    const QTimeZone germany("Europe/Berlin");
    // Without the time-zone database, a fixed offset of one hour ahead of UTC is used.
    const QDateTime local = germany.isValid() ? now.toTimeZone(germany) : now.toUTC().addSecs(3600);
    const QDate today = local.date();
    for (QDate day = newest.addDays(1); day <= today; day = day.addDays(1)) {
        const int weekday = day.dayOfWeek();
        if (weekday != Qt::Wednesday && weekday != Qt::Saturday)
            continue;
        const QTime drawn = weekday == Qt::Wednesday ? QTime(18, 25) : QTime(19, 25);
        // Days before today always count; today counts only from its drawing time, so a Saturday
        // at 19:00 is not yet missing.
        if (day < today || local.time() >= drawn)
            ++missing.drawDays;
    }
    if (missing.drawDays > 0)
        missing.since = newest;
    return missing;
}

QString missingDrawsNotice(const MissingDraws& missing, const QString& catalogueText) {
    if (missing.drawDays == 0)
        return QString();
    return QString(catalogueText).arg(Formats::date(missing.since)).arg(missing.drawDays);
}
