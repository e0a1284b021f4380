// The quiz draw: the engine part of the question screen's load.  It draws
// QuizLength distinct questions of the switched-on topics at random and reads
// each drawn record from the question bank into its quiz slot.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>

#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"

namespace quiz {

// Tables of the question screen's window object; they outlive every unload.
struct BankState {
    std::array<std::int32_t, MaxBankQuestions + 1> questionPositions{};  // from the bank index, 1..BankSize
    std::array<std::int16_t, MaxBankQuestions + 1> questionUsed{};       // 1: tried by the draw under way
    std::int16_t bankSize = 0;
};

// Tries of already used questions in a row after which the draw gives up on
// the generator.  A sound generator never comes near it.
inline constexpr long MaxRepeatedDraws = 1'000'000;

// Draws a quiz into run.questionLines, run.helpLines and run.quizOrder.  The
// bank index is read only while run.trialCount <= 0; later draws use the
// positions kept in `bank`.  Files are opened by the profile's bare names
// inside `folder` (empty path: the current folder).
//
// Throws ContentError for a bad content file and RunError when the switched-on
// topics hold fewer than QuizLength questions of the bank.
void drawQuiz(RunState& run, BankState& bank, Random& random, const std::filesystem::path& folder = {});

}  // namespace quiz
