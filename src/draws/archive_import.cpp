/*
 * Imports draws from a public archive in one of three shapes: per-draw JSON, tidy JSON with one
 * value per entry, or CSV. parse picks the reader by the first non-blank character, and each
 * reader turns its input into Raw records that keep every value as it stood. collect runs checked
 * on each record, giving a Draw or a refusal, and joins the entries of one date. merge then
 * compares the result with the stored draws, fills in, adds and writes, and summary phrases the
 * outcome for the user.
 */
#include "draws/archive_import.h"
#include "platform/own_text.h"

#include "core/formats.h"
#include "draws/draw_calendar.h"
#include "draws/draw_file.h"
#include "draws/draw_update.h"
#include "draws/manual_entry.h"
#include "platform/clock.h"
#include "platform/io_error.h"
#include "platform/text_file.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <variant>

namespace Archive {

namespace {

// One value as read: its number when it is one, and how it stood in the input (null, "x", "1", 4.5).
struct Value {
    // Set only for a value that is a number at all; whether it is whole and in range is decided
    // later by wholeIn.
    std::optional<double> number;
    // The value as quoted back in a refusal: strings in quotes and shortened by cutLine.
    QString shown;
};

// A draw as read, before it is checked.
struct Raw {
    // Where the draw stood, counted from 1: the entry number in JSON, the file line in CSV.
    // Refusals are reported and sorted by it.
    qint64 position = 0;
    QString dateText;
    // Kept apart from dateText, so that a missing date and a date that is no string both give
    // "kein Datum."
    bool hasDate = false;
    std::vector<Value> numbers;
    std::optional<Value> zusatzzahl, superzahl;
    QString problem; // what made it unreadable already while reading
};

QString cutLine(const QString& line) {
    // Sixty characters plus an ellipsis keep a long field from swamping a message.
    return line.size() > 60 ? line.left(60) + QStringLiteral("…") : line;
}

std::optional<QDate> parseArchiveDate(const QString& text) {
    // The ISO form must fill the whole trimmed text. "2024-02-30" matches but is no valid QDate,
    // so it gives nullopt without trying the dotted form.
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QString trimmed = text.trimmed();
    if (const QRegularExpressionMatch match = iso.match(trimmed); match.hasMatch()) {
        const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
        return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    }
    return Formats::parseDate(trimmed);
}

QString numberText(double value) {
    // Ten significant digits: 7 shows as "7" and 4.5 as "4.5".
    return QString::number(value, 'g', 10);
}

// The value as it stood in a line of text: quoted unless it is a number.
Value textValue(const QString& text) {
    // Only a whole number converts, so "4.5" and "x" both keep no number, are shown in quotes, and
    // are later refused by wholeIn.
    bool ok = false;
    const int number = text.toInt(&ok);
    if (ok)
        return {double(number), text};
    return {std::nullopt, QLatin1Char('"') + cutLine(text) + QLatin1Char('"')};
}

// The whole number `value` holds within low..high, or why not ("die Superzahl \"x\" ist keine ganze Zahl von
// 0 bis 9.").
std::variant<int, QString> wholeIn(const Value& value, const QString& field, int low, int high) {
    // The comparison with its int conversion rejects fractions: 4.5 fails and 4.0 passes as 4. The
    // range test comes first, so the conversion only ever sees values within low..high.
    if (value.number && *value.number >= low && *value.number <= high &&
        *value.number == double(int(*value.number)))
        return int(*value.number);
    return OwnText::tr("%1 %2 ist keine ganze Zahl von %3 bis %4.")
        .arg(field, value.shown)
        .arg(low)
        .arg(high);
}

// The draw, or why it is none.
std::variant<Draw, QString> checked(const Raw& raw) {
    // The checks run in a fixed order, and the first failure is the only reason given: reading
    // problem, date, calendar, count, each number, Superzahl, Zusatzzahl, then the rules of
    // enteredDrawProblem.
    if (!raw.problem.isEmpty())
        return raw.problem;
    if (!raw.hasDate || raw.dateText.trimmed().isEmpty())
        return OwnText::tr("kein Datum.");
    const std::optional<QDate> date = parseArchiveDate(raw.dateText);
    if (!date)
        return OwnText::tr("\"%1\" ist kein Datum.").arg(cutLine(raw.dateText));
    // Both ends count as valid, so 09.10.1955 and today itself pass.
    if (*date < QDate(1955, 10, 9) || *date > Clock::today())
        return OwnText::tr("das Datum %1 liegt nicht zwischen dem 09.10.1955 und heute.")
            .arg(Formats::date(*date));
    if (const std::optional<QString> noDraw = DrawCalendar::noDrawReason(*date))
        return *noDraw;
    // The count is checked before any number, so a list of five reports its length rather than a
    // missing value.
    if (raw.numbers.size() != 6)
        return OwnText::tr("%1 statt sechs Gewinnzahlen.").arg(raw.numbers.size());
    Draw draw;
    draw.position = raw.position;
    draw.record.setDate(*date);
    for (int k = 1; k <= 6; ++k) {
        const std::variant<int, QString> number =
            wholeIn(raw.numbers[std::size_t(k - 1)], OwnText::tr("die Gewinnzahl"), 1, 49);
        if (const QString* why = std::get_if<QString>(&number))
            return *why;
        draw.record.setByte(k, quint8(std::get<int>(number)));
    }
    // What the archive does not name stays unknown, never 0.
    draw.record.setZusatzzahl(std::nullopt);
    draw.record.setSuperzahl(std::nullopt);
    // None of the three readers fills Spiel 77 or Super 6, so these always stay unknown for an
    // imported draw.
    draw.record.setSpiel77(std::nullopt);
    draw.record.setSuper6(std::nullopt);
    // The Superzahl is range-checked even for a date before its first drawing, so a 12 there still
    // refuses the draw.
    if (raw.superzahl) {
        const std::variant<int, QString> superzahl =
            wholeIn(*raw.superzahl, OwnText::tr("die Superzahl"), 0, 9);
        if (const QString* why = std::get_if<QString>(&superzahl))
            return *why;
        // Before the first Superzahl a table may hold one (often 0); the draw had none: it stays unknown.
        if (*date >= superzahlFirstDrawn())
            draw.record.setSuperzahl(std::get<int>(superzahl));
    }
    if (raw.zusatzzahl) {
        const std::variant<int, QString> zusatzzahl =
            wholeIn(*raw.zusatzzahl, OwnText::tr("die Zusatzzahl"), 1, 49);
        if (const QString* why = std::get_if<QString>(&zusatzzahl))
            return *why;
        const std::array<int, 6> numbers = draw.record.numbers();
        // This is checked after the six numbers are set, since it compares against the record's
        // own numbers.
        if (std::find(numbers.begin(), numbers.end(), std::get<int>(zusatzzahl)) != numbers.end())
            return OwnText::tr("die Zusatzzahl %1 ist auch eine Gewinnzahl.").arg(raw.zusatzzahl->shown);
        draw.record.setZusatzzahl(std::get<int>(zusatzzahl));
    }
    if (const std::optional<QString> problem = enteredDrawProblem(draw.record)) {
        // The first letter is lowered because the reason is shown after "Zeile n:" or "Eintrag n:"
        // in the summary, like the reasons built here.
        QString reason = *problem;
        reason[0] = reason[0].toLower();
        return reason;
    }
    return draw;
}

// Checks every draw read; a date that stands twice with different values is refused at each place.
Content collect(const std::vector<Raw>& raws, const QString& format, const QString& positionWord) {
    Content content;
    content.format = format;
    content.positionWord = positionWord;
    // std::map orders by day, so content.draws comes out in date order whatever order the input
    // had; merge relies on that order for its added draws.
    std::map<qint64, std::vector<Draw>> byDay; // day number -> the draws of that date
    for (const Raw& raw : raws) {
        std::variant<Draw, QString> result = checked(raw);
        if (const QString* reason = std::get_if<QString>(&result))
            content.refused.push_back({raw.position, *reason});
        else
            byDay[std::get<Draw>(result).record.date().toJulianDay()].push_back(std::get<Draw>(result));
    }
    for (const auto& entry : byDay) {
        const std::vector<Draw>& draws = entry.second;
        // The same draw twice is one: its numbers in any order, a value one lacks taken from the other.
        Draw merged = draws.front();
        bool agree = true;
        for (const Draw& draw : draws) {
            if (drawDisagreement(merged.record, draw.record)) {
                agree = false;
                break;
            }
            merged.record = filledDraw(merged.record, draw.record);
        }
        if (agree) {
            content.draws.push_back(merged);
            continue;
        }
        // A conflict refuses every entry of the date, and each names all the places: entries 4 and
        // 9 both end in "(an 4, 9)."
        QStringList places;
        for (const Draw& draw : draws)
            places << QString::number(draw.position);
        for (const Draw& draw : draws)
            content.refused.push_back(
                {draw.position,
                 OwnText::tr("das Datum %1 steht mehrmals mit verschiedenen Zahlen (an %2).")
                     .arg(Formats::date(draw.record.date()), places.join(QStringLiteral(", ")))});
    }
    // Refusals from checked come in input order, but conflicts are appended day by day afterwards,
    // so the list is sorted by position once at the end.
    std::sort(content.refused.begin(), content.refused.end(),
              [](const Refused& a, const Refused& b) { return a.position < b.position; });
    return content;
}

// A JSON value as read, and as it stood: 7, null, "7", true, [...], {...}.
Value jsonValue(const QJsonValue& value) {
    // QJsonValue holds every number as a double, so 7 and 7.5 both arrive here, and wholeIn tells
    // them apart.
    if (value.isDouble())
        return {value.toDouble(), numberText(value.toDouble())};
    if (value.isString())
        return {std::nullopt, QLatin1Char('"') + cutLine(value.toString()) + QLatin1Char('"')};
    if (value.isBool())
        return {std::nullopt, value.toBool() ? QStringLiteral("true") : QStringLiteral("false")};
    if (value.isArray())
        return {std::nullopt, QStringLiteral("[...]")};
    if (value.isObject())
        return {std::nullopt, QStringLiteral("{...}")};
    // A missing key gives an undefined value, shown as "(fehlt)", distinct from an explicit null.
    if (value.isUndefined())
        return {std::nullopt, OwnText::tr("(fehlt)")};
    return {std::nullopt, QStringLiteral("null")};
}

QJsonDocument parseJson(const QByteArray& data, const QString& sourceName) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    // A syntax error ends the whole import with its offset, instead of refusing single draws.
    if (error.error != QJsonParseError::NoError)
        throw IoError(
            sourceName,
            OwnText::tr("Kein gültiges JSON an Stelle %1 (%2).").arg(error.offset).arg(error.errorString()));
    return document;
}

std::vector<Raw> perDrawJson(const QJsonDocument& document, const QString& sourceName) {
    const QJsonValue data = document.object().value(QLatin1String("data"));
    // Without the data list there is nothing to refuse draw by draw, so this too ends the import.
    if (!data.isArray())
        throw IoError(sourceName, OwnText::tr("Die Liste \"data\" der Ziehungen fehlt."));
    std::vector<Raw> raws;
    qint64 position = 0;
    for (const QJsonValue& value : data.toArray()) {
        Raw raw;
        raw.position = ++position;
        // A non-object entry gives an empty object here, so every field reads as missing; the
        // problem set below is reported first by checked.
        const QJsonObject object = value.toObject();
        raw.hasDate = object.value(QLatin1String("date")).isString();
        raw.dateText = object.value(QLatin1String("date")).toString();
        const QJsonValue numbers = object.value(QLatin1String("Lottozahl"));
        // A Lottozahl that is not an array yields no numbers, and checked then reports "0 statt
        // sechs Gewinnzahlen."
        for (const QJsonValue& number : numbers.toArray())
            raw.numbers.push_back(jsonValue(number));
        if (object.contains(QLatin1String("Superzahl")))
            raw.superzahl = jsonValue(object.value(QLatin1String("Superzahl")));
        if (object.contains(QLatin1String("Zusatzzahl")))
            raw.zusatzzahl = jsonValue(object.value(QLatin1String("Zusatzzahl")));
        if (!value.isObject())
            raw.problem = OwnText::tr("kein Objekt mit einer Ziehung.");
        raws.push_back(raw);
    }
    return raws;
}

std::vector<Raw> tidyJson(const QJsonDocument& document) {
    // Draws in the order of their first value; a value that cannot belong to a draw refuses the draw.
    std::vector<Raw> raws;
    QHash<QString, std::size_t> drawOf; // "id|date" -> index in raws
    qint64 position = 0;
    for (const QJsonValue& value : document.array()) {
        ++position;
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(QLatin1String("id"));
        const QJsonValue date = object.value(QLatin1String("date"));
        // Entries of one draw share id and date. A missing id reads as -1, and seventeen
        // significant digits keep two large ids from printing alike.
        const QString key = QString::number(id.toDouble(-1), 'g', 17) + QLatin1Char('|') + date.toString();
        auto found = drawOf.constFind(key);
        if (found == drawOf.constEnd()) {
            Raw raw;
            // The draw takes the position of its first entry, and its refusals are reported under
            // that position.
            raw.position = position;
            raw.hasDate = date.isString();
            raw.dateText = date.toString();
            raws.push_back(raw);
            found = drawOf.insert(key, raws.size() - 1);
        }
        Raw& raw = raws[*found];
        // Once a draw is refused, its later entries are not looked at, so only the first reason is
        // kept.
        if (!raw.problem.isEmpty())
            continue;
        const QString variable = object.value(QLatin1String("variable")).toString();
        const Value number = jsonValue(object.value(QLatin1String("value")));
        const auto refuse = [&](const QString& why) {
            // The entry's own number goes into the reason, not the draw's position, so the user
            // can find the row that failed.
            raw.problem = OwnText::tr("%1 (Eintrag %2).").arg(why).arg(position);
        };
        if (!value.isObject()) {
            refuse(OwnText::tr("kein Objekt mit einem Wert"));
        } else if (variable == QLatin1String("Lottozahl")) {
            // Lottozahl entries are collected in arrival order with no count here; checked refuses
            // any total other than six.
            raw.numbers.push_back(number);
        } else if (variable == QLatin1String("Zusatzzahl") || variable == QLatin1String("Superzahl")) {
            std::optional<Value>& slot =
                variable == QLatin1String("Zusatzzahl") ? raw.zusatzzahl : raw.superzahl;
            if (slot)
                refuse(OwnText::tr("die %1 steht zweimal").arg(variable));
            else
                slot = number;
        } else if (variable.isEmpty()) {
            refuse(OwnText::tr("ein Wert ohne \"variable\""));
        }
        // Any other variable is not this program's (the archive may carry more) and is left out.
    }
    return raws;
}

std::vector<Raw> csv(const QStringList& lines, const QString& sourceName) {
    const QString header = lines.value(0).trimmed();
    const QChar separator = header.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    QStringList columns;
    // Column names are matched in lower case and without blanks, so " Date ;N1" counts as date and
    // n1.
    for (const QString& column : header.split(separator))
        columns << column.trimmed().toLower();
    const QStringList required = {QStringLiteral("date"), QStringLiteral("n1"), QStringLiteral("n2"),
                                  QStringLiteral("n3"),   QStringLiteral("n4"), QStringLiteral("n5"),
                                  QStringLiteral("n6"),   QStringLiteral("sz")};
    for (const QString& column : required) {
        // Each required column must appear exactly once, in any order. A missing or doubled one
        // ends the whole import, since no line could then be read.
        if (columns.count(column) != 1)
            throw IoError(sourceName,
                          OwnText::tr("Die Kopfzeile \"%1\" nennt die Spalte \"%2\" nicht genau einmal "
                                      "(erwartet: date;n1;n2;n3;n4;n5;n6;sz und wahlweise zz).")
                              .arg(cutLine(header), column));
    }
    // zz is optional: -1 means there is no Zusatzzahl column, and every draw's Zusatzzahl then
    // stays unknown.
    const qsizetype zz = columns.indexOf(QStringLiteral("zz"));
    std::vector<Raw> raws;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        Raw raw;
        raw.position = i + 1;
        const QStringList fields = line.split(separator);
        // A field count that differs from the header's refuses the line rather than guessing which
        // value is missing.
        if (fields.size() != columns.size()) {
            raw.problem = OwnText::tr("%1 Felder statt %2.").arg(fields.size()).arg(columns.size());
            raws.push_back(raw);
            continue;
        }
        const auto field = [&](const QString& column) { return fields[columns.indexOf(column)].trimmed(); };
        raw.hasDate = true;
        raw.dateText = field(QStringLiteral("date"));
        for (int k = 1; k <= 6; ++k)
            raw.numbers.push_back(textValue(field(QStringLiteral("n%1").arg(k))));
        // An empty sz field means no Superzahl, not 0.
        if (const QString text = field(QStringLiteral("sz")); !text.isEmpty())
            raw.superzahl = textValue(text);
        if (zz >= 0) {
            if (const QString text = fields[zz].trimmed(); !text.isEmpty())
                raw.zusatzzahl = textValue(text);
        }
        raws.push_back(raw);
    }
    return raws;
}

} // namespace

Content parse(const QByteArray& data, const QString& sourceName) {
    // The size test comes before any parsing, so an oversized input is refused with nothing read.
    if (data.size() > MaximumBytes)
        throw IoError(sourceName,
                      OwnText::tr("Die Daten sind %1 Bytes groß; ein Archiv hat höchstens %2 Bytes.")
                          .arg(data.size())
                          .arg(MaximumBytes));
    QByteArray text = data;
    // Three leading marker bytes are dropped, so the first-character test and the text decoding
    // see the content itself.
    if (text.startsWith("\xef\xbb\xbf"))
        text.remove(0, 3);
    // The first non-blank byte decides the format: "{" is per-draw JSON, "[" is tidy JSON, and
    // anything else must be CSV.
    const QByteArray start = text.trimmed().left(1);
    if (start.isEmpty())
        throw IoError(sourceName, OwnText::tr("Die Datei ist leer."));

    if (start == "{")
        return collect(perDrawJson(parseJson(text, sourceName), sourceName), QStringLiteral("Archiv-JSON"),
                       QStringLiteral("Eintrag"));
    if (start == "[")
        return collect(tidyJson(parseJson(text, sourceName)), QStringLiteral("Tidy-JSON"),
                       QStringLiteral("Eintrag"));
    const QStringList lines = TextFile::decode(text);
    // Only the header's start is tested here; csv checks the full set of columns.
    if (!lines.value(0).trimmed().toLower().startsWith(QLatin1String("date")))
        throw IoError(sourceName,
                      OwnText::tr("Die Daten sind weder das JSON des Archivs ({\"data\": [...]}) noch sein "
                                  "Tidy-JSON ([{\"variable\": ...}]) noch CSV mit der Kopfzeile "
                                  "date;n1;n2;n3;n4;n5;n6;sz."));
    return collect(csv(lines, sourceName), QStringLiteral("CSV"), QStringLiteral("Zeile"));
}

QByteArray readFile(const QString& path) {
    return TextFile::readBytes(path, MaximumBytes, OwnText::tr("ein Archiv"));
}

ImportResult merge(const QString& drawPath, const Content& content) {
    ImportResult result;
    result.positionWord = content.positionWord;
    result.refused = content.refused;
    // A missing draw file counts as empty, so an import into a fresh installation adds every valid
    // draw.
    const std::vector<DrawRecord> stored =
        QFileInfo::exists(drawPath) ? readAllDraws(drawPath) : std::vector<DrawRecord>{};
    // A day may hold more than one stored record, so each day maps to all of their indices.
    std::map<qint64, std::vector<std::size_t>> storedByDay;
    for (std::size_t i = 0; i < stored.size(); ++i)
        storedByDay[stored[i].date().toJulianDay()].push_back(i);

    std::vector<DrawRecord> added;         // in date order, as the archive's draws are
    std::vector<DrawRecord> kept = stored; // the stored draws, with what the archive fills in
    for (const Draw& draw : content.draws) {
        const auto found = storedByDay.find(draw.record.date().toJulianDay());
        if (found == storedByDay.end()) {
            added.push_back(draw.record);
            continue;
        }
        std::optional<QString> differs;
        // The first stored record of that day that agrees decides the outcome. It counts as filled
        // if the archive adds a value to it, otherwise as kept, and no further record of the day
        // is looked at.
        for (const std::size_t index : found->second) {
            differs = drawDisagreement(stored[index], draw.record);
            if (!differs) {
                const DrawRecord filled = filledDraw(stored[index], draw.record);
                // filledDraw changes a record only where it fills a value in.
                if (filled != stored[index]) {
                    kept[index] = filled;
                    ++result.filled;
                } else {
                    ++result.kept;
                }
                break;
            }
        }
        // differs is still set only when no stored record of the day agreed; the archive draw is
        // then refused and the stored one stays.
        if (!differs)
            continue;
        // The wording depends on what differs: the winning numbers; a field starting with "Spiel"
        // or "Super " with "zu"; anything else with "zur". The stored side shown is the first
        // record of that day.
        result.refused.push_back(
            {draw.position,
             OwnText::tr("die %1 weichen von der gespeicherten Ziehung ab (gespeichert: %2; "
                         "Archiv: %3); die gespeicherte bleibt.")
                 .arg(*differs == QLatin1String("Gewinnzahlen") ? OwnText::tr("Gewinnzahlen")
                      : differs->startsWith(QLatin1String("Spiel")) ||
                              differs->startsWith(QLatin1String("Super "))
                          ? OwnText::tr("Angaben zu %1").arg(*differs)
                          : OwnText::tr("Angaben zur %1").arg(*differs),
                      drawDescription(stored[found->second.front()]), drawDescription(draw.record))});
    }
    std::sort(result.refused.begin(), result.refused.end(),
              [](const Refused& a, const Refused& b) { return a.position < b.position; });

    // Nothing is written when the archive neither adds nor fills a draw, so importing only known
    // draws leaves the file untouched.
    if (!added.empty() || result.filled > 0) {
        // The limit is checked against the total before anything is written, passing the stored
        // count and the earliest new date.
        if (qint64(stored.size() + added.size()) > DrawFile::MaximumRecords)
            throw IoError(drawPath, drawFileFullReason(qint64(stored.size()), added.front().date()));
        // The stored draws stay in their order; each new one goes before the first later one.
        std::vector<DrawRecord> merged;
        merged.reserve(stored.size() + added.size());
        std::size_t next = 0;
        for (const DrawRecord& record : kept) {
            // For example, stored 01.01 and 08.01 with new 04.01 and 11.01 give 01.01, 04.01,
            // 08.01, 11.01. A new draw later than every stored one is appended after the loop.
            while (next < added.size() && added[next].date() < record.date())
                merged.push_back(added[next++]);
            merged.push_back(record);
        }
        merged.insert(merged.end(), added.begin() + qsizetype(next), added.end());
        writeDrawFileAtomically(drawPath, merged);
        result.added = int(added.size());
        // A date an update is still waiting for is no longer open once its draw is stored.
        std::vector<QDate> open = readOpenDates(drawPath);
        const auto before = open.size();
        // Only added draws close an open date; a draw that was merely filled in leaves the list
        // alone, and the list is rewritten only when something was removed.
        std::erase_if(open, [&](const QDate& date) {
            return std::any_of(added.begin(), added.end(),
                               [&](const DrawRecord& r) { return r.date() == date; });
        });
        if (open.size() != before)
            writeOpenDates(drawPath, open);
    }
    // newest is the latest date among stored and added draws. added.back() is the latest new one
    // because added follows the date order of content.draws.
    for (const DrawRecord& record : stored)
        result.newest = std::max(result.newest, record.date());
    if (!added.empty())
        result.newest = std::max(result.newest, added.back().date());
    return result;
}

QString summary(const ImportResult& result, int listed) {
    // For example, 2 added, 5 kept, 1 filled and 4 refused with listed 3 give "2 neue Ziehungen
    // bis …, 5 vorhanden, 1 ergänzt, 4 abgelehnt.", then three lines such as "Zeile 7: …", and
    // then "… und 1 weitere."
    QString text = result.added == 1 ? OwnText::tr("1 neue Ziehung")
                                     : OwnText::tr("%1 neue Ziehungen").arg(result.added);
    if (result.newest.isValid())
        text += OwnText::tr(" bis %1").arg(Formats::drawDate(result.newest));
    text += QStringLiteral(", %1 vorhanden").arg(result.kept);
    if (result.filled > 0)
        text += OwnText::tr(", %1 ergänzt").arg(result.filled);
    if (!result.refused.empty())
        text += QStringLiteral(", %1 abgelehnt").arg(result.refused.size());
    text += QLatin1Char('.');
    // Refusals are listed in position order up to listed, each under the format's position word.
    for (std::size_t i = 0; i < result.refused.size() && int(i) < listed; ++i)
        text += QStringLiteral("\n%1 %2: %3")
                    .arg(result.positionWord)
                    .arg(result.refused[i].position)
                    .arg(result.refused[i].reason);
    if (int(result.refused.size()) > listed)
        text += QLatin1Char('\n') + OwnText::tr("… und %1 weitere.").arg(int(result.refused.size()) - listed);
    return text;
}

} // namespace Archive
