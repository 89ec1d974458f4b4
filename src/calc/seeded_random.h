#pragma once

#include <QtGlobal>

// The program's one random generator: a 32-bit linear congruential generator,
// state = state * 134775813 + 1 (mod 2^32); a draw below n is the high 32 bits of state * n.
class SeededRandom {
public:
    explicit SeededRandom(quint32 seed = 0) : state_(seed) {}

    quint32 seed() const { return state_; }
    void setSeed(quint32 seed) { state_ = seed; }
    void seedFromClock();

    // A number in [0, n); n must be positive.
    quint32 below(quint32 n) {
        state_ = state_ * 134775813u + 1u;
        return static_cast<quint32>((static_cast<quint64>(state_) * n) >> 32);
    }

private:
    quint32 state_;
};
