#include "core/formats.h"

#include <QLocale>
#include <QRegularExpression>

namespace Formats {

void applyProcessWide() {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

QString date(const QDate& day) {
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

std::optional<QDate> parseDate(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate day(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
    if (!day.isValid())
        return std::nullopt;
    return day;
}

std::optional<QDate> parseTypedDate(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^\\s*(\\d{2})(\\d{2})(\\d{4})\\s*$"));
    if (const QRegularExpressionMatch m = digits.match(text); m.hasMatch()) {
        const QDate day(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt());
        return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
    }
    static const QRegularExpression iso(QStringLiteral("^\\s*(\\d{4})-(\\d{2})-(\\d{2})\\s*$"));
    if (const QRegularExpressionMatch m = iso.match(text); m.hasMatch()) {
        const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        return day.isValid() ? std::optional<QDate>(day) : std::nullopt;
    }
    return parseDate(text);
}

QString drawDate(const QDate& day) {
    if (!day.isValid())
        return QStringLiteral("?? ??.??.??"); // a damaged record's date
    static const char* const names[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return QString::fromLatin1(names[day.dayOfWeek() - 1]) + QLatin1Char(' ') +
           day.toString(QStringLiteral("dd.MM.yy"));
}

QString fileDate(const QDate& day) {
    return day.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace Formats

QString Formats::currency(double euros) {
    return QLocale(QLocale::German, QLocale::Germany).toString(euros, 'f', 2) + QStringLiteral(" €");
}
