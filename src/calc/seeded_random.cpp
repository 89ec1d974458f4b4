#include "calc/seeded_random.h"

#include <QDateTime>

void SeededRandom::seedFromClock() {
    // Milliseconds of the day, as the classic "randomize" does.
    state_ = static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay());
}
