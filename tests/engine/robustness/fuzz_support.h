// Shared pieces of the robustness tests: a small seeded generator whose
// sequence is the same on every platform, a generator of the Random service
// driven by it, and a check that an exception is one the engine may throw.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/common/errors.h"
#include "engine/common/random_clock.h"

namespace quiz::testing {

// splitmix64: tiny, fast and fully specified, so a failing case number
// means the same bytes everywhere.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 <= value < n (n > 0).
    std::uint32_t below(std::uint32_t n) { return static_cast<std::uint32_t>(next() % n); }
    bool chance(std::uint32_t percent) { return below(100) < percent; }
    char byte() { return static_cast<char>(below(256)); }
    std::string bytes(std::size_t count) {
        std::string s(count, '\0');
        for (char& c : s) c = byte();
        return s;
    }
    // 0 <= r < 1 with 53 random bits.
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

private:
    std::uint64_t state_;
};

// The Random service from a Dice; reseeding does not restart anything.
class DiceRandom final : public Random {
public:
    explicit DiceRandom(std::uint64_t seed) : dice_(seed) {}
    void reseed() override { ++reseeds; }
    double next() override { return dice_.unit(); }
    long reseeds = 0;

private:
    Dice dice_;
};

enum class Outcome { Done, ContentRefused, RunRefused };

// Runs `step`; a ContentError or RunError is an accepted refusal, anything
// else thrown fails the test with the case's description.
inline Outcome expectCleanEnd(const std::function<void()>& step, const std::string& what) {
    try {
        step();
        return Outcome::Done;
    } catch (const ContentError& e) {
        if (std::string(e.what()).empty()) ADD_FAILURE() << what << ": a content error without a message";
        return Outcome::ContentRefused;
    } catch (const RunError& e) {
        if (std::string(e.what()).empty()) ADD_FAILURE() << what << ": a run error without a message";
        return Outcome::RunRefused;
    } catch (const std::exception& e) {
        ADD_FAILURE() << what << ": unexpected " << typeid(e).name() << ": " << e.what();
    } catch (...) {
        ADD_FAILURE() << what << ": unexpected exception of unknown type";
    }
    return Outcome::Done;
}

}  // namespace quiz::testing
