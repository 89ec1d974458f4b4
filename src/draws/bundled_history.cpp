/*
 * Reads the draw history that ships inside the program as a Qt resource in the archive's JSON
 * layout, and installs it as the draw file when a home directory has none. drawsFromArchiveJson is
 * strict: it throws IoError at the first bad entry instead of refusing entries one by one, and it
 * requires strictly rising dates. bundledHistory opens the resource and hands its bytes to that
 * reader. installBundledHistory writes the result atomically.
 */
#include "draws/bundled_history.h"
#include "platform/own_text.h"

#include "draws/draw_check.h"

#include "core/formats.h"
#include "draws/draw_file.h"
#include "draws/manual_entry.h"
#include "platform/io_error.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QString BundledResource = QStringLiteral(":/data/lotto-history.json");

// A JSON value as a whole number, or -1.
int wholeNumber(const QJsonValue& value) {
    const double number = value.toDouble(-1);
    // A value that is no number becomes -1 through the default. The range test also rejects NaN,
    // because every comparison with NaN is false.
    if (!(number >= 0 && number <= 255))
        return -1;
    // A fraction fails the round trip through int: 3.5 becomes 3, which is not equal, so the
    // result is -1.
    return number == double(int(number)) ? int(number) : -1;
}

} // namespace

std::vector<DrawRecord> drawsFromArchiveJson(const QByteArray& json, const QString& sourceName) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw IoError(
            sourceName,
            OwnText::tr("Kein gültiges JSON an Stelle %1 (%2).").arg(error.offset).arg(error.errorString()));
    const QJsonValue data = document.object().value(QLatin1String("data"));
    if (!data.isArray())
        throw IoError(sourceName, OwnText::tr("Die Liste \"data\" der Ziehungen fehlt."));

    std::vector<DrawRecord> draws;
    draws.reserve(std::size_t(data.toArray().size()));
    for (const QJsonValue& value : data.toArray()) {
        // Entries are numbered from 1 by the count of draws accepted so far; since any bad entry
        // throws, that count matches the entry's place in the array.
        const int entry = int(draws.size()) + 1;
        const auto fail = [&](const QString& what) {
            throw IoError(sourceName, OwnText::tr("Eintrag %1: %2").arg(entry).arg(what));
        };
        const QJsonObject object = value.toObject();
        const std::optional<QDate> date = Formats::parseDate(object.value(QLatin1String("date")).toString());
        if (!date)
            fail(OwnText::tr("kein gültiges Datum."));
        const QJsonArray numbers = object.value(QLatin1String("Lottozahl")).toArray();
        if (numbers.size() != 6)
            fail(OwnText::tr("es sind nicht sechs Gewinnzahlen."));

        DrawRecord record;
        record.setDate(*date);
        for (int k = 1; k <= 6; ++k) {
            const int number = wholeNumber(numbers.at(k - 1));
            // A number outside 1 to 49, or one that is not whole, is stored as 0 and left for
            // recordDamage to judge.
            record.setByte(k, quint8(number >= 1 && number <= 49 ? number : 0));
        }
        // The archive has no Zusatzzahl and no add-on digits: they stay unknown.
        record.setZusatzzahl(std::nullopt);
        record.setSpiel77(std::nullopt);
        record.setSuper6(std::nullopt);
        // The Superzahl stays unknown unless the key is present.
        record.setSuperzahl(std::nullopt);
        if (object.contains(QLatin1String("Superzahl"))) {
            const int superzahl = wholeNumber(object.value(QLatin1String("Superzahl")));
            // An invalid Superzahl is stored as 10, outside 0 to 9, instead of as unknown, so a
            // bad value is not taken for a missing one.
            record.setSuperzahl(superzahl >= 0 && superzahl <= 9 ? superzahl : 10);
        }
        if (const std::optional<QString> problem = recordDamage(record))
            fail(*problem);
        // Dates must strictly increase, so a repeated date is refused as well as one that is out
        // of order.
        if (!draws.empty() && draws.back().date() >= *date)
            fail(OwnText::tr("das Datum %1 folgt nicht auf %2.")
                     .arg(Formats::date(*date), Formats::date(draws.back().date())));
        draws.push_back(record);
    }
    return draws;
}

std::vector<DrawRecord> bundledHistory() {
    QFile file(BundledResource);
    if (!file.open(QIODevice::ReadOnly))
        throw IoError(BundledResource, OwnText::tr("Die mitgelieferte Ziehungsliste fehlt im Programm."));
    return drawsFromArchiveJson(file.readAll(), BundledResource);
}

bool installBundledHistory(const QString& home) {
    // A draw file under either the current or the legacy name counts as present, so existing data
    // is never replaced; false means nothing was written.
    if (QFileInfo::exists(DrawFile::pathIn(home)) ||
        QFileInfo::exists(DrawFile::pathIn(home, DrawFile::LegacyName)))
        return false;
    // An IoError from reading the resource propagates before anything is written.
    writeDrawFileAtomically(DrawFile::pathIn(home), bundledHistory());
    return true;
}
