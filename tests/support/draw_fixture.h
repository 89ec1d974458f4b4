#pragma once

#include "draws/draw_record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// A draw written the way a person reads it; add-on digits as digit strings ("0471180").
struct DrawRow {
    QString date; // "dd.mm.yyyy"
    std::array<int, 6> numbers{};
    int zusatzzahl = 0;
    int superzahl = 0;
    QString spiel77 = QStringLiteral("0000000");
    QString super6 = QStringLiteral("000000");
};

// A record without flags of what it knows, as older draw files hold them: read by the date rules (a
// Zusatzzahl 0 and all-zero add-on digits are unknown).
DrawRecord recordFromRow(const DrawRow& row);
std::vector<DrawRecord> recordsFromRows(const std::vector<DrawRow>& rows);

// What records say, a line each ("Sa 25.04.15: 3 5 10 14 25 49, Zusatzzahl –, Superzahl 3, ..."), for
// comparing draws whatever way they mark what they know.
QStringList describedDraws(const std::vector<DrawRecord>& records);

// Writes a draw file (32-byte records) from rows, in the order given.
void writeDrawFile(const QString& path, const std::vector<DrawRow>& rows);
// Writes a legacy "Zahlen.dat" (16-byte records) from rows.
void writeLegacyDrawFile(const QString& path, const std::vector<DrawRow>& rows);
// The directory path with a trailing separator, as the program's Home.
QString homeOf(const QString& directory);
