/*
 * Builds a reproducible draw history: the same count and seed always give the same records, since
 * all randomness comes from one seeded engine.
 */
#include "support/synthetic_history.h"

#include <algorithm>
#include <random>

std::vector<DrawRecord> syntheticHistory(int count, unsigned seed) {
    std::mt19937 engine(seed);
    std::vector<DrawRecord> records;
    records.reserve(static_cast<std::size_t>(count));
    QDate day(1955, 10, 9);
    std::array<int, 49> pool{};
    for (int i = 0; i < 49; ++i)
        pool[static_cast<std::size_t>(i)] = i + 1;
    for (int n = 0; n < count; ++n) {
        // Shuffling 1..49 and taking the first six gives six different numbers; pool[6] is a
        // seventh distinct number, stored in byte 7 only on dates where hasZusatzzahl holds and 0
        // otherwise.
        std::shuffle(pool.begin(), pool.end(), engine);
        DrawRecord record;
        record.setDate(day);
        record.setNumbers({pool[0], pool[1], pool[2], pool[3], pool[4], pool[5]});
        record.setByte(7, hasZusatzzahl(day) ? static_cast<quint8>(pool[6]) : 0);
        // Each of these bytes is a digit 0..9 from engine() % 10.
        record.setByte(8, static_cast<quint8>(engine() % 10));
        for (int k = DrawRecord::Spiel77First; k <= DrawRecord::ByteCount; ++k)
            record.setByte(k, static_cast<quint8>(engine() % 10));
        // From 2000 on a Wednesday is followed three days later by a Saturday and a Saturday four
        // days later by a Wednesday; any other weekday also moves on three days.
        records.push_back(record);
        // Weekly until 2000, then Wednesday and Saturday.
        if (day.year() < 2000)
            day = day.addDays(7);
        else
            day =
                day.addDays(day.dayOfWeek() == Qt::Wednesday ? 3 : (day.dayOfWeek() == Qt::Saturday ? 4 : 3));
    }
    return records;
}
