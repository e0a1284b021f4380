#include "common/services.h"

#include <random>

namespace quiz {
namespace {

class ClockRandom final : public Random {
public:
    ClockRandom() { reseed(); }
    void reseed() override {
        // The clock alone repeats within one tick; the counter and the
        // previous state keep every reseed on a fresh sequence.
        const auto ticks = static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        ++reseeds_;
        std::seed_seq seq{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                          static_cast<std::uint32_t>(reseeds_), static_cast<std::uint32_t>(engine_())};
        engine_.seed(seq);
    }
    double next() override {
        // 53 random bits: uniform in [0, 1), never 1.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 engine_{std::random_device{}()};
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
