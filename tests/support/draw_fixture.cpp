/*
 * Builds draw records from readable DrawRow values and writes them as draw files for tests.
 * recordFromRow checks the date and the lengths of the add-on digit strings, throwing
 * std::invalid_argument, then fills the record field by field. recordsFromRows keeps the rows'
 * order, and both writers go through it, one via DrawFile and one as raw legacy bytes.
 */
#include "support/draw_fixture.h"

#include "core/formats.h"
#include "draws/draw_file.h"
#include "draws/manual_entry.h"

#include <QFile>

#include <stdexcept>

DrawRecord recordFromRow(const DrawRow& row) {
    const auto day = Formats::parseDate(row.date);
    if (!day)
        throw std::invalid_argument("bad fixture date: " + row.date.toStdString());
    // spiel77 needs exactly seven characters and super6 six, as the loops below read that many.
    if (row.spiel77.size() != 7 || row.super6.size() != 6)
        throw std::invalid_argument("bad fixture add-on digits");
    DrawRecord record;
    record.setDate(*day);
    record.setNumbers(row.numbers);
    // Zusatzzahl and Superzahl are stored as single bytes at positions 7 and 8; the cast keeps
    // only the low byte.
    record.setByte(7, static_cast<quint8>(row.zusatzzahl));
    record.setByte(8, static_cast<quint8>(row.superzahl));
    for (int i = 0; i < 7; ++i)
        record.setByte(DrawRecord::Spiel77First + i, static_cast<quint8>(row.spiel77.at(i).digitValue()));
    for (int i = 0; i < 6; ++i)
        record.setByte(DrawRecord::Super6First + i, static_cast<quint8>(row.super6.at(i).digitValue()));
    return record;
}

std::vector<DrawRecord> recordsFromRows(const std::vector<DrawRow>& rows) {
    std::vector<DrawRecord> records;
    for (const DrawRow& row : rows)
        records.push_back(recordFromRow(row));
    return records;
}

QStringList describedDraws(const std::vector<DrawRecord>& records) {
    QStringList lines;
    for (const DrawRecord& record : records)
        lines << drawDescription(record);
    return lines;
}

void writeDrawFile(const QString& path, const std::vector<DrawRow>& rows) {
    DrawFile file(path);
    file.create();
    for (const DrawRecord& record : recordsFromRows(rows))
        file.write(record);
    file.close();
}

void writeLegacyDrawFile(const QString& path, const std::vector<DrawRow>& rows) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write fixture " + path.toStdString());
    for (const DrawRecord& record : recordsFromRows(rows)) {
        char raw[LegacyDrawRecord::Size];
        LegacyDrawRecord::serialize(record, raw);
        // The QFile is closed when it leaves scope, after the last record.
        file.write(raw, sizeof raw);
    }
}

QString homeOf(const QString& directory) {
    // "/tmp/x" becomes "/tmp/x/"; a path that already ends in '/' is returned unchanged.
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}
