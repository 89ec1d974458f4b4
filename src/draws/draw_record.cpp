/*
 * Encodes and decodes DrawRecords and decides which of a draw's optional parts it knows. On disk a
 * record is a little-endian double day count, then the ByteCount bytes of numbers and digits, then
 * padding to Size whose first two bytes may hold a flag byte and a check byte. Without valid
 * flags, knows falls back to the date and to whether the digit bytes are all zero. The setters
 * first turn those fallbacks into explicit flags through fixKnownFields, then set or clear their
 * one field. The free functions compare and merge a stored draw with an incoming one using only
 * the parts both sides know.
 */
#include "draws/draw_record.h"

#include <algorithm>

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// The eight bytes are read as a little-endian integer and copied bit for bit into the double, so
// the format does not depend on the host's byte order.
double readDouble(const char* in) {
    const quint64 bits = qFromLittleEndian<quint64>(in);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void writeDouble(double value, char* out) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<quint64>(bits, out);
}
} // namespace

std::array<int, 6> DrawRecord::numbers() const {
    std::array<int, 6> result{};
    for (int i = 0; i < 6; ++i)
        result[static_cast<std::size_t>(i)] = byte(i + 1);
    return result;
}

std::array<int, 7> DrawRecord::spiel77() const {
    std::array<int, 7> result{};
    for (int i = 0; i < 7; ++i)
        result[static_cast<std::size_t>(i)] = byte(Spiel77First + i);
    return result;
}

std::array<int, 6> DrawRecord::super6() const {
    std::array<int, 6> result{};
    for (int i = 0; i < 6; ++i)
        result[static_cast<std::size_t>(i)] = byte(Super6First + i);
    return result;
}

void DrawRecord::setNumbers(const std::array<int, 6>& values) {
    for (int i = 0; i < 6; ++i)
        setByte(i + 1, static_cast<quint8>(values[static_cast<std::size_t>(i)]));
}

// The padding is zeroed first, and the flag and check bytes are written only when the record holds
// flags.
void DrawRecord::serialize(char* out) const {
    writeDouble(dayCount, out);
    std::memcpy(out + 8, bytes.data(), ByteCount);
    std::memset(out + 8 + ByteCount, 0, Size - 8 - ByteCount);
    if (hasKnownFlags()) {
        out[8 + ByteCount] = char(known);
        out[8 + ByteCount + 1] = char(KnownCheck);
    }
}

DrawRecord DrawRecord::deserialize(const char* in) {
    DrawRecord record;
    record.dayCount = readDouble(in);
    std::memcpy(record.bytes.data(), in + 8, ByteCount);
    // Filler that another writer left is no set of flags: only the marker, the field bits and the check.
    const quint8 flags = quint8(in[8 + ByteCount]);
    // Flags count only when their high four bits equal the marker and the next byte equals the
    // check. Otherwise `known` stays as a fresh record has it, and knows uses its fallbacks.
    if ((flags & 0xF0) == KnownMarker && quint8(in[8 + ByteCount + 1]) == KnownCheck)
        record.known = flags;
    return record;
}

// Legacy records hold the day count and only the first eight bytes. The rest of the record, flags
// included, stays as a fresh DrawRecord has it, and serialize below writes back those eight bytes
// only.
DrawRecord LegacyDrawRecord::deserialize(const char* in) {
    DrawRecord record;
    record.dayCount = readDouble(in);
    std::memcpy(record.bytes.data(), in + 8, 8);
    return record;
}

void LegacyDrawRecord::serialize(const DrawRecord& record, char* out) {
    writeDouble(record.dayCount, out);
    std::memcpy(out + 8, record.bytes.data(), 8);
}

QDate zusatzzahlCutover() {
    return QDate(2013, 5, 4);
}

bool hasZusatzzahl(const QDate& drawDate) {
    // Strictly before the cutover: a draw of 01.05.2013 has a Zusatzzahl, one of 04.05.2013 has
    // none.
    return zusatzzahlCutover() > drawDate;
}

QDate superzahlFirstDrawn() {
    return QDate(1991, 12, 7);
}

namespace {

constexpr quint8 bit(DrawRecord::Field field) {
    return quint8(field);
}

bool allZero(const DrawRecord& record, int first, int count) {
    for (int k = first; k < first + count; ++k) {
        if (record.byte(k) != 0)
            return false;
    }
    return true;
}

} // namespace

// With valid flags the field's bit decides, after the date tests for the Zusatzzahl and Superzahl.
// Without flags, the Zusatzzahl and Superzahl are known once the date allows them, and a digit
// field is known when any of its bytes is nonzero. A Spiel 77 of seven zeros therefore counts as
// unknown.
bool DrawRecord::knows(Field field) const {
    switch (field) {
    case Field::Zusatzzahl:
        // A Zusatzzahl of 0 is none, whatever the flags say.
        if (!hasZusatzzahl(date()) || zusatzzahl() == 0)
            return false;
        return hasKnownFlags() ? (known & bit(field)) != 0 : true;
    case Field::Superzahl:
        if (date() < superzahlFirstDrawn())
            return false;
        return hasKnownFlags() ? (known & bit(field)) != 0 : true;
    case Field::Spiel77:
        return hasKnownFlags() ? (known & bit(field)) != 0 : !allZero(*this, Spiel77First, 7);
    case Field::Super6:
        return hasKnownFlags() ? (known & bit(field)) != 0 : !allZero(*this, Super6First, 6);
    }
    return false;
}

// A record that already carries flags keeps them. Otherwise the flags are built from the
// fallbacks: the Zusatzzahl bit from a nonzero byte, and each digit bit from a nonzero byte in its
// field.
void DrawRecord::fixKnownFields() {
    if (hasKnownFlags())
        return;
    quint8 flags = KnownMarker;
    if (zusatzzahl() != 0)
        flags |= bit(Field::Zusatzzahl);
    flags |= bit(Field::Superzahl); // the date decides whether a Superzahl exists at all
    if (!allZero(*this, Spiel77First, 7))
        flags |= bit(Field::Spiel77);
    if (!allZero(*this, Super6First, 6))
        flags |= bit(Field::Super6);
    known = flags;
}

namespace {

// Fixing the flags first means setting one field keeps what the fallbacks said about the others.
void mark(DrawRecord& record, DrawRecord::Field field, bool isKnown) {
    record.fixKnownFields();
    if (isKnown)
        record.known |= bit(field);
    else
        record.known &= quint8(~bit(field));
}

} // namespace

// nullopt clears the bit and stores 0 in byte 7; a stored 0 with the bit set is still unknown,
// because knows treats a Zusatzzahl of 0 as none.
void DrawRecord::setZusatzzahl(std::optional<int> value) {
    mark(*this, Field::Zusatzzahl, value.has_value());
    setByte(7, quint8(value.value_or(0)));
}

void DrawRecord::setSuperzahl(std::optional<int> value) {
    mark(*this, Field::Superzahl, value.has_value());
    setByte(8, quint8(value.value_or(0)));
}

void DrawRecord::setSpiel77(const std::optional<std::array<int, 7>>& digits) {
    mark(*this, Field::Spiel77, digits.has_value());
    for (int i = 0; i < 7; ++i)
        setByte(Spiel77First + i, quint8(digits ? (*digits)[std::size_t(i)] : 0));
}

void DrawRecord::setSuper6(const std::optional<std::array<int, 6>>& digits) {
    mark(*this, Field::Super6, digits.has_value());
    for (int i = 0; i < 6; ++i)
        setByte(Super6First + i, quint8(digits ? (*digits)[std::size_t(i)] : 0));
}

std::optional<int> DrawRecord::knownZusatzzahl() const {
    return knowsZusatzzahl() ? std::optional<int>(zusatzzahl()) : std::nullopt;
}

std::optional<int> DrawRecord::knownSuperzahl() const {
    return knowsSuperzahl() ? std::optional<int>(superzahl()) : std::nullopt;
}

namespace {

QString digitText(const DrawRecord& record, int first, int count, bool isKnown) {
    if (!isKnown)
        return UnknownValue;
    QString text;
    for (int k = first; k < first + count; ++k)
        text += QString::number(record.byte(k));
    return text;
}

std::array<int, 6> sortedNumbers(const DrawRecord& record) {
    std::array<int, 6> numbers = record.numbers();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

QString DrawRecord::spiel77Text() const {
    return digitText(*this, Spiel77First, 7, knowsSpiel77());
}

QString DrawRecord::super6Text() const {
    return digitText(*this, Super6First, 6, knowsSuper6());
}

// The winning numbers are compared sorted, so the drawing order does not matter: 7, 3, 12, …
// matches 3, 7, 12, …. Every other part is compared only where both sides know it, and the first
// mismatch in this order is named.
std::optional<QString> drawDisagreement(const DrawRecord& stored, const DrawRecord& incoming) {
    if (sortedNumbers(stored) != sortedNumbers(incoming))
        return QStringLiteral("Gewinnzahlen");
    if (stored.knowsZusatzzahl() && incoming.knowsZusatzzahl() &&
        stored.zusatzzahl() != incoming.zusatzzahl())
        return QStringLiteral("Zusatzzahl");
    if (stored.knowsSuperzahl() && incoming.knowsSuperzahl() && stored.superzahl() != incoming.superzahl())
        return QStringLiteral("Superzahl");
    if (stored.knowsSpiel77() && incoming.knowsSpiel77() && stored.spiel77() != incoming.spiel77())
        return QStringLiteral("Spiel 77");
    if (stored.knowsSuper6() && incoming.knowsSuper6() && stored.super6() != incoming.super6())
        return QStringLiteral("Super 6");
    return std::nullopt;
}

bool sameDraw(const DrawRecord& a, const DrawRecord& b) {
    // An unknown part on either side never makes two draws of the same date differ.
    return a.date() == b.date() && !drawDisagreement(a, b);
}

// Only parts the stored draw lacks and the incoming one knows are copied, so a known stored value
// is never overwritten, even by a different incoming one.
DrawRecord filledDraw(const DrawRecord& stored, const DrawRecord& incoming) {
    DrawRecord result = stored;
    if (!stored.knowsZusatzzahl() && incoming.knowsZusatzzahl())
        result.setZusatzzahl(incoming.zusatzzahl());
    if (!stored.knowsSuperzahl() && incoming.knowsSuperzahl())
        result.setSuperzahl(incoming.superzahl());
    if (!stored.knowsSpiel77() && incoming.knowsSpiel77())
        result.setSpiel77(incoming.spiel77());
    if (!stored.knowsSuper6() && incoming.knowsSuper6())
        result.setSuper6(incoming.super6());
    return result;
}
