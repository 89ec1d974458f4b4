#pragma once

#include "draws/draw_record.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

// Draws from the public draw archive (JohannesFriedrich/LottoNumberArchive) and from tables, merged into
// the draw file. Three formats are read:
//  - the archive's JSON, one object per draw:
//      {"data": [{"id": 1, "date": "09.10.1955", "Lottozahl": [3, 12, 13, 16, 23, 41], "Superzahl": 7}]}
//    ("Zusatzzahl" is read as well when present);
//  - the archive's tidy JSON, one object per drawn value, the values of a draw sharing "id" and "date":
//      [{"id": 1, "date": "09.10.1955", "variable": "Lottozahl", "value": 3}, ...]
//    with "variable" one of "Lottozahl", "Zusatzzahl", "Superzahl" (others are not this program's);
//  - CSV with a header line "date;n1;n2;n3;n4;n5;n6;sz" (or separated by ","), an optional column "zz",
//    dates as dd.mm.yyyy or yyyy-mm-dd; an empty "sz" or "zz" is unknown.
// Winning numbers keep their drawing order, as the bundled history does.
namespace Archive {

constexpr qint64 MaximumBytes = 20 * 1024 * 1024;

// One draw of the archive and where it stands (the entry of a JSON array, the line of a CSV file).
struct Draw {
    qint64 position = 0;
    DrawRecord record; // with its known values marked; Spiel 77 and Super 6 unknown
};

struct Refused {
    qint64 position = 0;
    QString reason;
};

struct Content {
    QString format;               // "Archiv-JSON", "Tidy-JSON", "CSV"
    QString positionWord;         // "Eintrag" or "Zeile"
    std::vector<Draw> draws;      // one per date, in date order
    std::vector<Refused> refused; // in the order of their positions
};

// Reads an archive. A record that is no draw (no date, a date that is none, lies outside 09.10.1955 to
// today or has no draw on its weekday, not six different numbers 1 to 49, a Superzahl outside 0 to 9, a
// Zusatzzahl outside 1 to 49 or among the winning numbers, a date that stands twice with different
// values) is refused, with the field and the value as it stood in the input; the same draw twice is one
// (its numbers in any order, a value one of them lacks taken from the other). Throws IoError naming
// `sourceName` when the data is empty, larger than MaximumBytes or none of the formats (an unreadable JSON
// names the place where it breaks).
Content parse(const QByteArray& data, const QString& sourceName);

// The bytes of an archive file: only a regular file, and no more than MaximumBytes (IoError otherwise).
QByteArray readFile(const QString& path);

struct ImportResult {
    int added = 0;
    int kept = 0;                 // stored already and agreeing
    int filled = 0;               // stored already, and values it lacked filled in from the archive
    std::vector<Refused> refused; // the archive's and those that disagree with a stored draw
    QString positionWord = QStringLiteral("Eintrag");
    QDate newest; // of the draw file afterwards (invalid when it holds none)
};

// Merges the archive into the draw file at `drawPath` (created when missing): a draw stored already keeps
// every value it knows and gets the values it lacks that the archive knows; a date it lacks is inserted in
// date order; an archive draw that disagrees with the stored draw of its date (other numbers, or another
// value where both know one) is refused and named. The file is replaced in one step, only when something was
// added, and never past DrawFile::MaximumRecords. Throws IoError when the draw file cannot be read or written
// (then it is as it was).
ImportResult merge(const QString& drawPath, const Content& content);

// "12 neue Ziehungen bis Sa 12.12.26, 5031 vorhanden, 3 ergänzt, 2 abgelehnt." and the refused ones, a line
// each
// ("Eintrag 17: ..."), at most `listed` of them.
QString summary(const ImportResult& result, int listed = 10);

} // namespace Archive
