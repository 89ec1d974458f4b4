/*
 * Turns a DrawRecord into the main window's CurrentDraw and into the display texts of the two draw
 * views. The digits helper prints a run of record bytes, each wrapped in a prefix and suffix. For
 * a Spiel 77 or Super 6 field the record does not know, it prints a single unknown marker instead.
 * numbersPart and crossSumText build the winning-number line and the cross sum, and both text
 * flavours share these helpers, differing only in their blanks.
 */
#include "draws/current_draw.h"

#include "core/formats.h"

namespace {

// The unknown is shown as such, never as a 0.
const QString& Unknown = UnknownValue;

// Only a run starting at the Spiel 77 or Super 6 byte is checked for knowledge; any other start,
// such as 1 for the winning numbers, always prints its bytes. An unknown field yields one marker,
// not one per digit: an unknown Spiel 77 with before "  " gives "  " followed by the marker.
QString digits(const DrawRecord& record, int first, int count, const QString& before, const QString& after) {
    if ((first == DrawRecord::Spiel77First && !record.knowsSpiel77()) ||
        (first == DrawRecord::Super6First && !record.knowsSuper6()))
        return before + Unknown + after;
    QString text;
    for (int k = first; k < first + count; ++k)
        text += before + QString::number(record.byte(k)) + after;
    return text;
}

QString numbersPart(const DrawRecord& record) {
    QString text = digits(record, 1, 6, QStringLiteral("  "), QString());
    // Only draws before the Zusatzzahl cutover get " Z:" with a value or the marker; later draws
    // get three blanks in its place.
    if (hasZusatzzahl(record.date()))
        text += QStringLiteral(" Z:") +
                (record.knowsZusatzzahl() ? QString::number(record.zusatzzahl()) : Unknown);
    else
        text += QStringLiteral("   ");
    return text + QStringLiteral(" S:") +
           (record.knowsSuperzahl() ? QString::number(record.superzahl()) : Unknown);
}

QString crossSumText(const DrawRecord& record) {
    // Sums the six winning numbers as stored; 1, 2, 3, 4, 5, 6 gives "QS: 21".
    int sum = 0;
    for (const int number : record.numbers())
        sum += number;
    return QStringLiteral("QS: ") + QString::number(sum);
}

} // namespace

CurrentDraw CurrentDraw::fromRecord(const DrawRecord& record, int position) {
    CurrentDraw draw;
    // Bytes 1 to 8 land at the same indices, and Zahl[0] stays 0; the Zusatzzahl and Superzahl
    // bytes are copied as stored, and the known flags below tell whether they count.
    for (int k = 1; k <= 8; ++k)
        draw.Zahl[static_cast<std::size_t>(k)] = record.byte(k);
    draw.Datum1 = record.date();
    draw.Position = position;
    // Digits are concatenated without separators whatever the known flag says; the flags set below
    // carry that knowledge.
    for (const int digit : record.super6())
        draw.Super6Zahl += QString::number(digit);
    for (const int digit : record.spiel77())
        draw.Spiel77Zahl += QString::number(digit);
    draw.zusatzzahlKnown = record.knowsZusatzzahl();
    draw.superzahlKnown = record.knowsSuperzahl();
    draw.spiel77Known = record.knowsSpiel77();
    draw.super6Known = record.knowsSuper6();
    return draw;
}

DrawTexts browserDrawTexts(const DrawRecord& record) {
    const QString date = Formats::drawDate(record.date()) + QStringLiteral("  ");
    const QString gap = QStringLiteral("  ");
    return {date + digits(record, DrawRecord::Super6First, 6, gap, QString()),
            date + digits(record, DrawRecord::Spiel77First, 7, gap, QString()), date + numbersPart(record),
            crossSumText(record)};
}

DrawTexts chosenDrawTexts(const DrawRecord& record, bool firstOfFile) {
    const QString date = Formats::drawDate(record.date());
    // Chosen texts put three blanks after the date and a blank after each digit, while browser
    // texts put two blanks before each digit.
    const QString digitsLead = date + QStringLiteral("   ");
    const QString blank = QStringLiteral(" ");
    return {digitsLead + digits(record, DrawRecord::Super6First, 6, QString(), blank),
            digitsLead + digits(record, DrawRecord::Spiel77First, 7, QString(), blank),
            date + (firstOfFile ? QStringLiteral("   ") : QStringLiteral("  ")) + numbersPart(record),
            crossSumText(record)};
}
