// Services the engine needs from the platform, as small interfaces so that
// tests can fix them.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

namespace quiz {

// Pseudo-random numbers in [0, 1), reseeded from the clock.  Reseeding within
// one clock tick never restarts a sequence: every draw is fresh.
class Random {
public:
    virtual ~Random() = default;
    virtual void reseed() = 0;
    virtual double next() = 0;  // 0 <= r < 1
};

// The default generator: SplitMix64, started from the platform's random
// device; each reseed mixes its state with the steady clock and a reseed
// counter.
std::unique_ptr<Random> makeClockRandom();

// Wall clock, for the dates and times that the report prints.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::chrono::system_clock::time_point now() const = 0;
};

std::unique_ptr<Clock> makeSystemClock();

}  // namespace quiz
