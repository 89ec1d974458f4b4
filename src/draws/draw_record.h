#pragma once

#include "platform/day_count.h"

#include <QDate>
#include <QtGlobal>

#include <QString>

#include <array>
#include <optional>

// One draw as stored in the draw file: 32 bytes, little-endian.
//   offset 0, 8 bytes: date (day count double)
//   offset 8 + (k-1): byte k, k = 1..21
//       1..6  winning numbers (order as delivered), 7 Zusatzzahl (0: none), 8 Superzahl,
//       9..15 Spiel 77 digits, 16..21 Super 6 digits
//   offset 29, 3 bytes: what the draw knows (below); readers that do not know it ignore these bytes
//
// Each of the Zusatzzahl, the Superzahl, the Spiel 77 number and the Super 6 number is known or unknown on
// its own. A record written by this program says which in byte 29 (a marker bit and one bit per field,
// byte 30 a check letter); an unknown value is written as 0, so that older readers see what they always
// saw. A record without those bytes (an older file) is read by the date rules: a Zusatzzahl of 0 or one
// after the cut-over is unknown, a Superzahl before it was first drawn is unknown, and a Spiel 77 or
// Super 6 number whose digits are all 0 is unknown (each game on its own).
struct DrawRecord {
    static constexpr int Size = 32;
    static constexpr int ByteCount = 21;
    static constexpr int Spiel77First = 9;
    static constexpr int Super6First = 16;

    enum class Field : quint8 { Zusatzzahl = 0x01, Superzahl = 0x02, Spiel77 = 0x04, Super6 = 0x08 };
    static constexpr quint8 KnownMarker = 0x80; // byte 29 holds the known flags
    static constexpr quint8 KnownCheck = 0x51;  // byte 30 of a record with known flags ('Q')

    double dayCount = 0.0;
    std::array<quint8, ByteCount> bytes{};
    quint8 known = 0; // KnownMarker | the Field bits; 0 for a record without flags (read by the date rules)

    QDate date() const { return dateFromDayCount(dayCount); }
    void setDate(const QDate& day) { dayCount = dayCountFromDate(day); }

    // Byte k in the numbering 1..21.
    quint8 byte(int k) const { return bytes[static_cast<std::size_t>(k - 1)]; }
    void setByte(int k, quint8 value) { bytes[static_cast<std::size_t>(k - 1)] = value; }

    std::array<int, 6> numbers() const;
    int zusatzzahl() const { return byte(7); }
    int superzahl() const { return byte(8); }
    std::array<int, 7> spiel77() const;
    std::array<int, 6> super6() const;

    void setNumbers(const std::array<int, 6>& numbers);

    // What a stored draw knows (see above). A Zusatzzahl is never known after the cut-over, a Superzahl
    // never before it was first drawn.
    bool knows(Field field) const;
    bool knowsZusatzzahl() const { return knows(Field::Zusatzzahl); }
    bool knowsSuperzahl() const { return knows(Field::Superzahl); }
    bool knowsSpiel77() const { return knows(Field::Spiel77); }
    bool knowsSuper6() const { return knows(Field::Super6); }
    bool hasKnownFlags() const { return (known & KnownMarker) != 0; }

    // Sets a value and marks it known, or (nullopt) writes 0 and marks it unknown. The first call on a
    // record without flags gives it flags that keep what the date rules said of the other fields.
    void setZusatzzahl(std::optional<int> value);
    void setSuperzahl(std::optional<int> value);
    void setSpiel77(const std::optional<std::array<int, 7>>& digits);
    void setSuper6(const std::optional<std::array<int, 6>>& digits);
    // Marks every field of a record as the date rules read it (a record built from bytes).
    void fixKnownFields();

    std::optional<int> knownZusatzzahl() const;
    std::optional<int> knownSuperzahl() const;
    // "1234567" or "–" (unknown) for the Spiel 77 number, "123456" or "–" for Super 6.
    QString spiel77Text() const;
    QString super6Text() const;

    void serialize(char* out) const;               // writes Size bytes
    static DrawRecord deserialize(const char* in); // reads Size bytes

    bool operator==(const DrawRecord& other) const = default;
};

// The 16-byte record of the older draw file "Zahlen.dat": date, then bytes 1 to 8.
struct LegacyDrawRecord {
    static constexpr int Size = 16;
    static DrawRecord deserialize(const char* in); // add-on digits 0
    static void serialize(const DrawRecord& record, char* out);
};

// The date from which on draws have no Zusatzzahl.
QDate zusatzzahlCutover();

// Whether a draw of this date has a Zusatzzahl: true when the cut-over is later than the date.
bool hasZusatzzahl(const QDate& drawDate);

// The first draw with a Superzahl.
QDate superzahlFirstDrawn();

// How an unknown value is shown in the window and in messages.
inline const QString UnknownValue = QStringLiteral("–");

// Two records of one date that tell the same draw: the same winning numbers in any order, and every
// value that both know equal.
bool sameDraw(const DrawRecord& a, const DrawRecord& b);
// The first field in which two records of one draw disagree, by its German name ("Gewinnzahlen",
// "Zusatzzahl", "Superzahl", "Spiel 77", "Super 6"), or nullopt.
std::optional<QString> drawDisagreement(const DrawRecord& stored, const DrawRecord& incoming);
// `stored` with every value it lacks and `incoming` knows filled in; nothing `stored` knows changes.
DrawRecord filledDraw(const DrawRecord& stored, const DrawRecord& incoming);
