#pragma once

#include "platform/day_count.h"

#include <QDate>
#include <QtGlobal>

#include <array>

// One draw as stored in the draw file: 32 bytes, little-endian.
//   offset 0, 8 bytes: date (day count double)
//   offset 8 + (k-1): byte k, k = 1..21
//       1..6  winning numbers (order as delivered), 7 Zusatzzahl (0: none), 8 Superzahl,
//       9..15 Spiel 77 digits, 16..21 Super 6 digits
//   offset 29, 3 bytes: filler, ignored on reading, written as 0
struct DrawRecord {
    static constexpr int Size = 32;
    static constexpr int ByteCount = 21;
    static constexpr int Spiel77First = 9;
    static constexpr int Super6First = 16;

    double dayCount = 0.0;
    std::array<quint8, ByteCount> bytes{};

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
    void setSpiel77(const std::array<int, 7>& digits);
    void setSuper6(const std::array<int, 6>& digits);

    // What a stored draw knows. The bundled history and older draw files hold 0 where a value is unknown:
    // a Zusatzzahl of 0, a Superzahl before it was first drawn, and Spiel 77 and Super 6 digits that are
    // all thirteen 0 (a real draw with both rows all 0 is too unlikely to matter) are unknown.
    bool knowsZusatzzahl() const;  // a draw before the cut-over with a Zusatzzahl other than 0
    bool knowsSuperzahl() const;   // drawn on or after superzahlFirstDrawn()
    bool knowsAddOnDigits() const; // not all thirteen Spiel 77 and Super 6 digits 0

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
