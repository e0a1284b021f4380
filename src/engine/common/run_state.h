// Program-wide state of one run.  One object, handed to the windows; it
// lives from start-up to the end of the program and is never saved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/common/profile.h"

namespace quiz {

inline constexpr int MinTopicsOn = 4;
inline constexpr int MaxQuizSlots = 20;     // quiz slots 1..20
inline constexpr int MaxRecordLines = 20;   // lines 0..20 of a slot
inline constexpr int MaxBankQuestions = 170;
inline constexpr int MaxConceptPages = 20;
inline constexpr int MaxConceptLines = 30;  // lines 0..30 of a page

// QuestionLines / HelpLines: (quiz slot 0..20, line 0..20).
using SlotLines = std::array<std::string, MaxRecordLines + 1>;
using QuizLines = std::array<SlotLines, MaxQuizSlots + 1>;

struct RunState {
    explicit RunState(const ChapterProfile& p) : profile(p) {}

    const ChapterProfile& profile;

    // Launch text (set once at start-up).
    std::string launchTitle;
    std::string nameField;
    std::string firstName;
    std::string lastName;

    // Topic tables, entries 1 to 9.
    std::array<std::string, 10> topicNames{};
    std::int16_t topicsOnCount = 9;
    std::array<std::int16_t, 10> topicOn{};  // -1 on, 0 off (after Continue)

    // The current quiz (made anew by every draw).
    QuizLines questionLines{};
    QuizLines helpLines{};
    std::array<std::int16_t, MaxBankQuestions + 1> quizOrder{};
    std::int16_t drawnQuestion = 0;

    // The question on screen (left by the question page for the answer
    // keys, the notice and the help page).
    std::int16_t questionNumber = 0;
    std::int16_t choiceCount = 0;
    std::int16_t correctChoice = 0;  // display position, 1 is A
    std::array<std::int16_t, 6> choiceOrder{};  // display position -> stored choice, 1..5
    std::array<std::string, 6> choiceText{};    // stored choice texts 1..5
    float quizScore = 0.0f;

    // Page-drawing state shared by the three page draws.
    std::int16_t lineIndex = 0;
    std::array<std::int16_t, 11> pictureNumbers{};

    // Run statistics, never reset while the program runs.  The trial count
    // is wider than the 16 bits of old so that it cannot overflow.
    std::int64_t trialCount = 0;
    float highestScore = 0.0f;
    float scoreSum = 0.0f;
    std::array<float, 10> presentedByTopic{};
    std::array<float, 10> correctByTopic{};
    std::array<float, 10> percentByTopic{};
};

}  // namespace quiz
