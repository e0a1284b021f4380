#include "engine/common/random_clock.h"

#include <random>

namespace quiz {
namespace {

// SplitMix64: a small, fast generator whose state a reseed can mix with the
// clock cheaply.  The clock alone repeats within one tick; the previous state
// and a counter keep every reseed on a fresh sequence.
class ClockRandom final : public Random {
public:
    ClockRandom() : state_(std::random_device{}()) { reseed(); }
    void reseed() override {
        const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        state_ = mix(state_ ^ mix(ticks + ++reseeds_ * Golden));
    }
    double next() override {
        // 53 random bits: uniform in [0, 1), never 1.
        state_ += Golden;
        return static_cast<double>(mix(state_) >> 11) * 0x1.0p-53;
    }

private:
    static constexpr std::uint64_t Golden = 0x9E3779B97F4A7C15ull;
    static std::uint64_t mix(std::uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
    std::uint64_t reseeds_ = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point now() const override { return std::chrono::system_clock::now(); }
};

}  // namespace

std::unique_ptr<Random> makeClockRandom() { return std::make_unique<ClockRandom>(); }
std::unique_ptr<Clock> makeSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace quiz
