/*
 * Converts tip sheet rows to and from the text lines of saved tip files, hand-over files and the
 * printable tip text, and works out the draw dates those files are named or headed after. The
 * functions keep no state; callers read and write the files and pass the lines in or take them
 * out.
 */
#include "tips/tip_files.h"

#include "core/formats.h"
#include "core/links.h"

#include <QLocale>

namespace TipFiles {

// Each row's cells are joined by commas, so an empty row gives five commas; the ticket line
// follows the last row.
QStringList tipFileLines(const SheetRows& rows, const QString& losNr) {
    QStringList lines;
    for (const auto& row : rows)
        lines << QStringList(row.begin(), row.end()).join(QLatin1Char(','));
    lines << losNr;
    return lines;
}

// E.g. a Wednesday end date proposes the Saturday three days later, and a Saturday end date the
// Wednesday four days later.
QDate proposedDate(const QDate& endDate, const QDate& today) {
    switch (endDate.dayOfWeek()) {
    case Qt::Sunday:
    case Qt::Wednesday:
        return endDate.addDays(3);
    case Qt::Saturday:
        return endDate.addDays(4);
    default:
        return today;
    }
}

QString proposedFileName(const QDate& endDate, const QDate& today) {
    return Formats::fileDate(proposedDate(endDate, today)) + QStringLiteral(".qtf");
}

// Fields are taken in order, so a short line shifts its last field to position 6: "3,11" puts 3
// into position 1, leaves 2 to 5 empty and puts 11 into position 6.
std::array<QString, TipSheet::Positions> parseRow(const QString& line) {
    std::array<QString, TipSheet::Positions> cells;
    QString rest = line;
    for (int position = 0; position < 5; ++position) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        cells[std::size_t(position)] = comma < 0 ? QString() : rest.left(comma);
        if (comma >= 0)
            rest = rest.mid(comma + 1);
    }
    const qsizetype colon = rest.indexOf(QLatin1Char(':'));
    const qsizetype comma = rest.indexOf(QLatin1Char(','));
    cells[5] = colon >= 0 ? rest.left(colon) : comma >= 0 ? rest.left(comma) : rest;
    for (QString& cell : cells)
        cell = TipSheet::normalizedCell(cell);
    return cells;
}

LoadedTips readTipFile(const QStringList& lines) {
    LoadedTips loaded;
    qsizetype next = 0;
    const auto more = [&] { return next < lines.size(); };
    // Lines are consumed in order, and a row whose line is missing stays unset; e.g. a 12-line
    // file sets rows 1 to 12 and no ticket number.
    for (int row = 0; row < 12 && more(); ++row)
        loaded.rows[std::size_t(row)] = parseRow(lines[next++]);
    for (int row = 12; row < 14 && more(); ++row) {
        const QString& line = lines[next++];
        if (line.contains(QLatin1Char(',')))
            loaded.rows[std::size_t(row)] = parseRow(line);
        else
            loaded.losNr = line;
    }
    if (more() && !lines[next].contains(QLatin1Char(',')))
        loaded.losNr = lines[next];
    return loaded;
}

bool isTipText(const QStringList& lines) {
    for (const QString& line : lines) {
        for (const QChar c : line) {
            if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f ||
                c == QChar::ReplacementCharacter)
                return false;
        }
    }
    return true;
}

QStringList handOverLines(const SheetRows& rows, int superzahlDigit) {
    QStringList lines;
    for (const auto& row : rows) {
        if (row[0].isEmpty())
            continue;
        QString line;
        for (const QString& cell : row)
            line += cell + QLatin1Char(',');
        lines << line + QString::number(superzahlDigit);
    }
    return lines;
}

QString handOverPath(const QString& home, const QDate& aktDatum) {
    return home + QStringLiteral("Tipps/") + Formats::fileDate(aktDatum) + QStringLiteral(".qtf");
}

QDate tipTextDate(const QDate& currentDraw, bool saturdays, bool wednesdays) {
    // With one or neither weekday box checked the next draw is a week on; with both, a Wednesday
    // draw is followed by the Saturday three days later and a Saturday draw by the Wednesday four
    // days later.
    if (!(saturdays && wednesdays))
        return currentDraw.addDays(7);
    return currentDraw.addDays(currentDraw.dayOfWeek() == Qt::Wednesday ? 3 : 4);
}

std::optional<QStringList> tipTextLines(const SheetRows& rows, const QDate& drawDate,
                                        const MessageCatalogue& texts, QString* problem) {
    QStringList lines;
    lines << ProductTitle + QStringLiteral(" (") + Links::ProductPage + QStringLiteral(") Tipp für ") +
                 QLocale().toString(drawDate, QStringLiteral("dddd dd.MM.yy"));
    lines << QString(46, QLatin1Char('~'));
    lines << QString();
    for (int row = 1; row <= TipSheet::Rows; ++row) {
        const auto& cells = rows[std::size_t(row - 1)];
        if (cells[0].isEmpty())
            continue;
        // Rows 1 to 9 get a leading space, so their dots line up with those of rows 10 to 14.
        QString line = (row < 10 ? QStringLiteral(" %1. ") : QStringLiteral("%1. ")).arg(row) +
                       texts.text(24) + QStringLiteral(": ");
        QStringList numbers;
        for (const QString& cell : cells) {
            bool ok = false;
            const int number = cell.trimmed().toInt(&ok);
            // Any cell of a present row that does not read as a number stops the whole text, so
            // `problem` must point to a string the message can be written to.
            if (!ok) {
                *problem = QStringLiteral("\"%1\" ist keine gültige Zahl (Tipp %2).").arg(cell).arg(row);
                return std::nullopt;
            }
            // Numbers are right-aligned to width 2, e.g. 3 becomes " 3".
            numbers << QStringLiteral("%1").arg(number, 2);
        }
        lines << line + numbers.join(QStringLiteral("   "));
    }
    return lines;
}

} // namespace TipFiles
