#include "draws/draw_update.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "draws/draw_calendar.h"
#include "draws/draw_file.h"
#include "draws/manual_entry.h"
#include "platform/io_error.h"
#include "platform/text_file.h"

#include <QFile>
#include <QFileInfo>

#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <vector>

UpdateHost::~UpdateHost() = default;

QDate nextDrawDate(const QDate& date) {
    if (!date.isValid())
        return {};
    switch (date.dayOfWeek()) {
    case Qt::Sunday:
    case Qt::Wednesday:
        return date.addDays(3);
    case Qt::Saturday:
        return date.addDays(4);
    default: {
        QDate next = date.addDays(1);
        while (next.dayOfWeek() != Qt::Wednesday && next.dayOfWeek() != Qt::Saturday)
            next = next.addDays(1);
        return next;
    }
    }
}

QUrl drawUpdateUrl(const QString& server, const QDate& date) {
    QString base = server.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/zahlen/lotto_neu.asp?Programm=VodivER&Datum=") +
                Formats::fileDate(date));
}

namespace {

// The text before `separator`, removing it (and the separator) from `rest`; nullopt when missing.
std::optional<QString> takeUntil(QString& rest, QChar separator, bool dropSeparator = true) {
    const qsizetype at = rest.indexOf(separator);
    if (at < 0)
        return std::nullopt;
    const QString field = rest.left(at);
    rest.remove(0, dropSeparator ? at + 1 : at);
    return field;
}

std::optional<int> integer(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    bool ok = false;
    const int value = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The first `count` characters as digits; nullopt (unknown) when one is no digit 0 to 9 or the text is
// too short.
std::optional<std::array<int, 7>> digits(const QString& text, int count) {
    std::array<int, 7> result{};
    if (text.size() < count)
        return std::nullopt;
    for (int i = 0; i < count; ++i) {
        if (text.at(i) < QLatin1Char('0') || text.at(i) > QLatin1Char('9'))
            return std::nullopt;
        result[std::size_t(i)] = text.at(i).digitValue();
    }
    return result;
}

} // namespace

std::optional<ParsedResult> parseResultLine(const QString& line, const QDate& date) {
    QString rest = line;
    if (!takeUntil(rest, QLatin1Char(',')))
        return std::nullopt;
    std::array<int, 7> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<QString> field = takeUntil(rest, QLatin1Char(','));
        // A Zusatzzahl of "-" is unknown, as 0 is (the draw server sends it so for a draw that lacks it).
        const bool unknown = i == 6 && field && field->trimmed() == QLatin1String("-");
        const std::optional<int> number = unknown ? std::optional<int>(0) : integer(field);
        if (!number)
            return std::nullopt;
        values[i] = *number;
    }
    // A Superzahl of "-" is unknown (the draw server sends it so for a draw whose Superzahl it lacks).
    const std::optional<QString> superzahlText = takeUntil(rest, QLatin1Char(';'), false);
    const bool superzahlUnknown = superzahlText && superzahlText->trimmed() == QLatin1String("-");
    const std::optional<int> superzahl = superzahlUnknown ? std::optional<int>(0) : integer(superzahlText);
    if (!superzahl)
        return std::nullopt;

    // Out of range would be stored as a damaged draw: such a line counts as unreadable.
    quint64 mask = 0;
    for (int i = 0; i < 6; ++i) {
        if (values[std::size_t(i)] < 1 || values[std::size_t(i)] > 49)
            return std::nullopt;
        mask |= quint64(1) << values[std::size_t(i)];
    }
    if (std::popcount(mask) != 6 || values[6] < 0 || values[6] > 49 || *superzahl < 0 || *superzahl > 9)
        return std::nullopt;

    // The add-on games, when the line carries any: seven Spiel 77 characters and a ";", then six Super 6
    // characters, or nothing for Super 6. A field that is not all digits is unknown, never 0. A Spiel 77
    // field without its ";" would give Super 6 the Spiel 77 digits: such a line counts as unreadable.
    if (const QString addOns = rest.mid(1).trimmed(); !addOns.isEmpty()) {
        static const QRegularExpression whole(QStringLiteral("^[^;]{7};([^;]{6}(;.*)?)?$"));
        if (!whole.match(addOns).hasMatch())
            return std::nullopt;
    }

    QString spiel77Text, super6Text;
    if (rest.contains(QLatin1Char(';'))) {
        takeUntil(rest, QLatin1Char(';'));
        if (const auto text = takeUntil(rest, QLatin1Char(';'), false)) {
            spiel77Text = *text;
            takeUntil(rest, QLatin1Char(';'));
            super6Text = takeUntil(rest, QLatin1Char(';'), false).value_or(rest);
        }
    }

    ParsedResult result;
    DrawRecord& record = result.record;
    record.setDate(date);
    for (int k = 1; k <= 6; ++k)
        record.setByte(k, quint8(values[std::size_t(k - 1)]));
    // A Zusatzzahl of 0 is none (draws after the cut-over have none).
    record.setZusatzzahl(values[6] >= 1 ? std::optional<int>(values[6]) : std::nullopt);
    record.setSuperzahl(superzahlUnknown ? std::nullopt : superzahl);
    const std::optional<std::array<int, 7>> seven = digits(spiel77Text, 7);
    const std::optional<std::array<int, 7>> six = digits(super6Text, 6);
    record.setSpiel77(seven);
    record.setSuper6(six ? std::optional<std::array<int, 6>>(std::array<int, 6>{
                               (*six)[0], (*six)[1], (*six)[2], (*six)[3], (*six)[4], (*six)[5]})
                         : std::nullopt);

    const QString dateText = Formats::drawDate(date) + QStringLiteral("   ");
    result.super6Digits = dateText + record.super6Text();
    result.spiel77Digits = dateText + record.spiel77Text();
    result.drawLine = dateText;
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
        result.drawLine += QStringLiteral("  ") + QString::number(values[std::size_t(i)]);
        sum += values[std::size_t(i)];
    }
    const auto shown = [](std::optional<int> value) {
        return value ? QString::number(*value) : UnknownValue;
    };
    result.drawLine +=
        hasZusatzzahl(date) ? QStringLiteral(" Z:") + shown(record.knownZusatzzahl()) : QStringLiteral("   ");
    result.drawLine += QStringLiteral(" S:") + shown(record.knownSuperzahl());
    result.crossSum = QStringLiteral("QS: ") + QString::number(sum);
    return result;
}

QString resultLine(const DrawRecord& record) {
    // An unknown Zusatzzahl or Superzahl goes out as "-" (0 for a draw that has no Zusatzzahl), unknown
    // add-on numbers as
    // "-------" and "------", which a reader takes as unknown.
    QString line = Formats::date(record.date());
    for (int k = 1; k <= 6; ++k)
        line += QLatin1Char(',') + QString::number(record.byte(k));
    const bool zusatzzahlLacking = !record.knowsZusatzzahl() && hasZusatzzahl(record.date());
    line += QLatin1Char(',') +
            (zusatzzahlLacking ? QStringLiteral("-") : QString::number(record.knownZusatzzahl().value_or(0)));
    const bool superzahlLacking = !record.knowsSuperzahl() && record.date() >= superzahlFirstDrawn();
    line += QLatin1Char(',') + (superzahlLacking ? QStringLiteral("-") : QString::number(record.byte(8))) +
            QLatin1Char(';');
    line += record.knowsSpiel77() ? record.spiel77Text() : QStringLiteral("-------");
    line += QLatin1Char(';');
    line += record.knowsSuper6() ? record.super6Text() : QStringLiteral("------");
    return line + QLatin1Char(';');
}

namespace {

QString bodyText(const QByteArray& body) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    return ansi.decode(body);
}

} // namespace

UpdateAnswer parseUpdateAnswer(const QByteArray& body, const QDate& date) {
    UpdateAnswer answer;
    answer.text = bodyText(body);
    static const QRegularExpression lineEnds(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& line : answer.text.split(lineEnds)) {
        if (line.trimmed().isEmpty())
            continue;
        const std::optional<ParsedResult> parsed = parseResultLine(line, date);
        if (!parsed) {
            answer.results.reset();
            break;
        }
        answer.results->push_back(*parsed);
    }
    return answer;
}

QString openDatesPath(const QString& drawPath) {
    return drawPath + QStringLiteral(".offen");
}

std::vector<QDate> readOpenDates(const QString& drawPath) {
    std::vector<QDate> dates;
    if (!QFileInfo::exists(openDatesPath(drawPath)))
        return dates;
    try {
        for (const QString& line : TextFile::read(openDatesPath(drawPath))) {
            if (const std::optional<QDate> date = Formats::parseDate(line))
                dates.push_back(*date);
        }
    } catch (const IoError&) {
        return {}; // an unreadable list is as good as none: those dates stay gaps that `draws --check` shows
    }
    return dates;
}

void writeOpenDates(const QString& drawPath, const std::vector<QDate>& dates) {
    if (dates.empty()) {
        QFile::remove(openDatesPath(drawPath));
        return;
    }
    QStringList lines;
    for (const QDate& date : dates)
        lines << Formats::date(date);
    TextFile::write(openDatesPath(drawPath), lines);
}

namespace {

// The one draw the lines of an answer give: the same draw repeated, its numbers in another order or a value
// one line lacks, is one draw with what any line knows; nullopt for no line or lines that disagree.
std::optional<DrawRecord> oneDrawOf(const std::vector<ParsedResult>& results) {
    if (results.empty())
        return std::nullopt;
    DrawRecord draw = results.front().record;
    for (const ParsedResult& result : results) {
        if (!sameDraw(draw, result.record))
            return std::nullopt;
        draw = filledDraw(draw, result.record);
    }
    return draw;
}

// Asks again for the dates an earlier update got no draw for; a draw that comes now is put in its place.
void askOpenDates(const QString& drawPath, const UpdateSettings& settings, UpdateHost& host,
                  const HttpClient::Options& options, UpdateResult& result, std::vector<QDate>& stillOpen) {
    for (const QDate& date : readOpenDates(drawPath)) {
        if (!DrawCalendar::isDrawDay(date))
            continue; // a day without a draw is never asked again
        if (host.stopRequested() || !date.isValid() || date > settings.today) {
            stillOpen.push_back(date);
            continue;
        }
        host.requesting(date);
        const HttpClient::Response response = host.get(drawUpdateUrl(settings.server, date), options);
        ++result.requests;
        const UpdateAnswer answer =
            response.ok && response.status == 200 ? parseUpdateAnswer(response.body, date) : UpdateAnswer{};
        const std::vector<ParsedResult> results = answer.results.value_or(std::vector<ParsedResult>{});
        const std::optional<DrawRecord> draw = oneDrawOf(results);
        if (!response.ok || !draw) {
            stillOpen.push_back(date);
            host.requested(date, response, 0);
            continue;
        }
        storeEnteredDraw(drawPath, *draw);
        ++result.stored;
        host.stored(results.front());
        host.requested(date, response, 1);
    }
}

} // namespace

UpdateResult runDrawUpdate(const QString& drawPath, const UpdateSettings& settings, UpdateHost& host) {
    UpdateResult result;
    std::vector<QDate> open;
    {
        HttpClient::Options options;
        options.proxyHost = settings.proxyHost.trimmed();
        const std::optional<quint16> port = HttpClient::proxyPort(settings.proxyPort);
        options.proxyPort = port.value_or(0);
        if (port && QFileInfo::exists(drawPath))
            askOpenDates(drawPath, settings, host, options, result, open);
        else
            open = readOpenDates(drawPath);
    }
    DrawFile file(drawPath);
    if (file.exists())
        file.openExisting();
    else
        file.create();
    QDate newest;
    qint64 records = 0;
    DrawRecord block[1000];
    while (const int count = file.readBlock(block, 1000)) {
        // A damaged record's date that is no day is passed over, never taken as the newest.
        for (int i = 0; i < count; ++i) {
            if (const QDate day = block[i].date(); day.isValid())
                newest = std::max(newest, day);
        }
        records += count;
    }

    QDate newestNow = newest; // the newest draw as the run goes on (open dates are older ones)
    QDate date = newest.isValid() ? newest : settings.start;
    date = nextDrawDate(date);

    // Only days with a draw are asked (no Wednesday before the first Wednesday draw).
    const auto drawDayFrom = [](QDate day) {
        for (int steps = 0; day.isValid() && !DrawCalendar::isDrawDay(day) && steps < 20000; ++steps)
            day = nextDrawDate(day);
        return day;
    };
    date = drawDayFrom(date);
    while (date.isValid() && date <= settings.today && !host.stopRequested()) {
        host.requesting(date);
        HttpClient::Options options;
        // The proxy port is read before every request, with or without a proxy host.
        options.proxyHost = settings.proxyHost.trimmed();
        const std::optional<quint16> port = HttpClient::proxyPort(settings.proxyPort);
        if (!port) {
            result.failure = HttpClient::portRefusal(settings.proxyPort);
            host.showMessage(result.failure);
            result.failed = true;
            break;
        }
        options.proxyPort = *port;
        host.status(0, QStringLiteral("Loading"));
        const HttpClient::Response response = host.get(drawUpdateUrl(settings.server, date), options);
        ++result.requests;
        if (!response.ok) {
            host.status(1, QString::number(response.status) + QLatin1Char('-') + response.reason);
            host.requested(date, response, 0);
            result.failed = true;
            result.requestFailed = true;
            if (response.status >= 200 && response.status <= 299)
                result.failure = OwnText::tr("Die Antwort für den %1 kam nicht vollständig an (%2); nichts "
                                             "davon wurde gespeichert.")
                                     .arg(Formats::date(date), response.reason);
            else if (response.status != 0)
                result.failure = OwnText::tr("Der Server antwortet auf die Anfrage für den %1 mit %2 %3.")
                                     .arg(Formats::date(date))
                                     .arg(response.status)
                                     .arg(response.reason);
            else
                result.failure = response.reason + QLatin1Char('.');
            break;
        }
        host.status(0, QStringLiteral("Received ") + QString::number(response.body.size()) +
                           QStringLiteral(" bytes"));
        host.status(1, OwnText::tr("Keine Gewähr für die Richtigkeit der Zahlen!"));
        if (response.status > 200)
            host.status(0, QStringLiteral("Failed : ") + QString::number(response.status) + QLatin1Char(' ') +
                               response.reason);
        int storedNow = 0;
        if (response.status == 200) {
            // Every line must be readable; otherwise the body is shown and nothing of this date is stored.
            const UpdateAnswer answer = parseUpdateAnswer(response.body, date);
            const std::vector<ParsedResult> results = answer.results.value_or(std::vector<ParsedResult>{});
            if (!answer.results) {
                result.failed = true;
                host.showMessage(answer.text);
                result.failure =
                    OwnText::tr("Die Antwort für den %1 ist keine Ziehung.").arg(Formats::date(date));
            }
            // One draw per date: the same line twice is stored once; two different draws for one date are
            // refused, and nothing of that date is stored.
            std::vector<ParsedResult> kept;
            if (const std::optional<DrawRecord> draw = oneDrawOf(results)) {
                kept.push_back(results.front());
                kept.front().record = *draw;
            } else if (!results.empty() && !result.failed) {
                result.failed = true;
                result.failure = OwnText::tr("Die Antwort für den %1 nennt %2 verschiedene Ziehungen; "
                                             "keine davon wurde gespeichert.")
                                     .arg(Formats::date(date))
                                     .arg(results.size());
            }
            if (result.failed)
                kept.clear();
            // The file never grows past the draws a draw file may hold.
            if (!kept.empty() && records >= DrawFile::MaximumRecords) {
                result.failed = true;
                result.failure = drawFileFullReason(records, date);
                kept.clear();
            }
            file.seekToEnd();
            for (const ParsedResult& parsed : kept)
                file.write(parsed.record);
            if (!kept.empty())
                file.flushToDisk();
            for (const ParsedResult& parsed : kept) {
                ++storedNow;
                ++records;
                newestNow = date;
                host.stored(parsed);
            }
        }
        result.stored += storedNow;
        // An answer without a draw: remembered, and asked again if a later date gets one.
        if (storedNow == 0 && !result.failed)
            open.push_back(date);
        host.requested(date, response, storedNow);
        if (result.failed)
            break;
        date = drawDayFrom(nextDrawDate(date));
    }
    // Only the dates before the newest draw stay open: later ones are asked anyway.
    file.close();
    std::sort(open.begin(), open.end());
    open.erase(std::unique(open.begin(), open.end()), open.end());
    std::erase_if(open, [&](const QDate& day) { return !newestNow.isValid() || day >= newestNow; });
    writeOpenDates(drawPath, open);
    result.open = open;
    result.stopped = !result.failed && date.isValid() && date <= settings.today;
    result.lastDate = date;
    return result;
}

QString updateSummary(const UpdateResult& result) {
    const QString stored = result.stored == 1
                               ? OwnText::tr("1 neue Ziehung gespeichert")
                               : OwnText::tr("%1 neue Ziehungen gespeichert").arg(result.stored);
    QString open;
    if (!result.open.empty()) {
        QStringList days;
        for (const QDate& day : result.open)
            days << Formats::date(day);
        open = OwnText::tr(" Ohne Ziehung geblieben: %1; die nächste Aktualisierung fragt erneut.")
                   .arg(days.join(QStringLiteral(", ")));
    }
    if (result.failed)
        return OwnText::tr("Aktualisierung abgebrochen: %1 %2.").arg(result.failure, stored) + open;
    if (result.stopped)
        return OwnText::tr("Aktualisierung angehalten: %1.").arg(stored) + open;
    if (result.stored == 0)
        return OwnText::tr("Keine neuen Ziehungen: die Datenbank ist auf dem neuesten Stand.") + open;
    return stored + OwnText::tr(". Keine Gewähr für die Richtigkeit der Zahlen!") + open;
}
