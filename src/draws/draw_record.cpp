#include "draws/draw_record.h"

#include <algorithm>

#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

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

void DrawRecord::setSpiel77(const std::array<int, 7>& digits) {
    for (int i = 0; i < 7; ++i)
        setByte(Spiel77First + i, static_cast<quint8>(digits[static_cast<std::size_t>(i)]));
}

void DrawRecord::setSuper6(const std::array<int, 6>& digits) {
    for (int i = 0; i < 6; ++i)
        setByte(Super6First + i, static_cast<quint8>(digits[static_cast<std::size_t>(i)]));
}

void DrawRecord::serialize(char* out) const {
    writeDouble(dayCount, out);
    std::memcpy(out + 8, bytes.data(), ByteCount);
    std::memset(out + 8 + ByteCount, 0, Size - 8 - ByteCount);
}

DrawRecord DrawRecord::deserialize(const char* in) {
    DrawRecord record;
    record.dayCount = readDouble(in);
    std::memcpy(record.bytes.data(), in + 8, ByteCount);
    return record;
}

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
    return zusatzzahlCutover() > drawDate;
}

QDate superzahlFirstDrawn() {
    return QDate(1991, 12, 7);
}

bool DrawRecord::knowsZusatzzahl() const {
    return zusatzzahl() != 0 && hasZusatzzahl(date());
}

bool DrawRecord::knowsSuperzahl() const {
    return date() >= superzahlFirstDrawn();
}

bool DrawRecord::knowsAddOnDigits() const {
    return std::any_of(bytes.begin() + (Spiel77First - 1), bytes.end(), [](quint8 b) { return b != 0; });
}
