// Answer keys and score arithmetic of the question screen.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/common/numbers.h"
#include "engine/common/profile.h"
#include "engine/common/run_state.h"
#include "engine/quiz/scoring.h"

namespace quiz {
namespace {

// ---------------------------------------------------------------- score rules

enum class Step { Right, Wrong, Tick };

// One row of the score table: `step` picks the rule applied to `before`, `choices` matters only to
// Wrong, and `after` is the exact expected value, compared with EXPECT_EQ on doubles, so the rules
// must give whole numbers.
struct ScoreCase {
    const char* name;
    Step step;
    double before;
    int choices;  // for Wrong
    double after;
};

// Prints only the case name, so a failing row is reported by its name instead of gtest's byte dump
// of the struct.
void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }

class ScoreRules : public ::testing::TestWithParam<ScoreCase> {};

// Dispatches on the step. The table's rows fit a gain of 6 for a right answer and a loss of
// 6/(choices-1) for a wrong one: 16 with four choices loses 2 and ends at 14, and 10 with three
// choices loses 3 and ends at 7.
TEST_P(ScoreRules, MovesTheScoreAsTheRulesSay) {
    const ScoreCase& c = GetParam();
    double after = 0;
    switch (c.step) {
        case Step::Right: after = scoreAfterRight(c.before); break;
        case Step::Wrong: after = scoreAfterWrong(c.before, c.choices); break;
        case Step::Tick: after = scoreAfterTick(c.before); break;
    }
    EXPECT_EQ(after, c.after);
}

// Rows whose loss is fractional pin the whole-number result: 1 less 1.5 must give -1, and -1 less
// 1.5 must give -3. Ticks take one point while the score is above zero, stop at zero and leave a
// negative score as it is (-3 stays -3).
INSTANTIATE_TEST_SUITE_P(
    Table, ScoreRules,
    ::testing::Values(ScoreCase{"RightFromStart", Step::Right, 10, 0, 16},
                      ScoreCase{"RightFromNegative", Step::Right, -4, 0, 2},
                      ScoreCase{"WrongFourChoices", Step::Wrong, 16, 4, 14},
                      ScoreCase{"WrongFiveChoicesGoesBelowZero", Step::Wrong, 1, 5, -1},
                      ScoreCase{"WrongTwoChoices", Step::Wrong, 3, 2, -3},
                      ScoreCase{"WrongThreeChoices", Step::Wrong, 10, 3, 7},
                      ScoreCase{"WrongFiveChoicesFromNegative", Step::Wrong, -1, 5, -3},
                      ScoreCase{"TickAtOne", Step::Tick, 1, 0, 0},
                      ScoreCase{"TickAtZero", Step::Tick, 0, 0, 0},
                      ScoreCase{"TickBelowZero", Step::Tick, -3, 0, -3},
                      ScoreCase{"TickAtStart", Step::Tick, 10, 0, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScoreRules, OneChoiceNeverDividesByZero) {
    // No wrong letter exists on a one-choice question; a stray call must
    // still give a finite whole score.
    const double after = scoreAfterWrong(7, 1);
    EXPECT_TRUE(std::isfinite(after));
    EXPECT_EQ(after, 7);
    // Zero choices is checked only for a finite result; no particular value is required.
    EXPECT_TRUE(std::isfinite(scoreAfterWrong(7, 0)));
}

TEST(ScoreRules, ScoreSurvivesTheRoundTripThroughThePanelText) {
    // The score lives in the panel's text: read, compute, write back.
    std::string panel = captionNumber(StartScore);
    EXPECT_EQ(panel, "10");
    panel = captionNumber(scoreAfterRight(leadingNumber(panel)));
    EXPECT_EQ(panel, "16");
    panel = captionNumber(scoreAfterWrong(leadingNumber(panel), 4));
    EXPECT_EQ(panel, "14");
    // Fourteen ticks take 14 to exactly 0. The next wrong answer with five choices loses 1.5 from
    // 0 and the panel reads -2, and a tick at -2 then changes nothing.
    for (int i = 0; i < 14; ++i) panel = captionNumber(scoreAfterTick(leadingNumber(panel)));
    EXPECT_EQ(panel, "0");
    panel = captionNumber(scoreAfterWrong(leadingNumber(panel), 5));
    EXPECT_EQ(panel, "-2");
    panel = captionNumber(scoreAfterTick(leadingNumber(panel)));
    EXPECT_EQ(panel, "-2");
}

// ---------------------------------------------------------------- answer keys

struct KeyCase {
    // `key` is the raw key code, a letter in either case or a control code; `correct` is the
    // 1-based position of the right choice, so 2 means letter B.
    const char* name;
    int key;
    int choices;
    int correct;
    KeyOutcome outcome;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class AnswerKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AnswerKeys, ClassifiesTheKey) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(classifyAnswerKey(c.key, c.choices, c.correct), c.outcome);
}

// A letter counts only if it is one of the first `choices` letters, in either case: with four
// choices 'e' and 'E' are Ignored, and so are the characters just before 'A' and 'a'. Enter (13)
// alone gives Pass; digits, blank, Escape and Backspace are all Ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, AnswerKeys,
    ::testing::Values(KeyCase{"LowerCaseRight", 'b', 4, 2, KeyOutcome::Right},
                      KeyCase{"UpperCaseRight", 'B', 4, 2, KeyOutcome::Right},
                      KeyCase{"OtherLetterWrong", 'a', 4, 2, KeyOutcome::Wrong},
                      KeyCase{"LastLetterWrong", 'D', 4, 2, KeyOutcome::Wrong},
                      KeyCase{"PastLastLetterLower", 'e', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"PastLastLetterUpper", 'E', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"FarLetter", 'z', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"BeforeUpperA", '@', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"BeforeLowerA", '`', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"Enter", 13, 4, 2, KeyOutcome::Pass},
                      KeyCase{"Digit", '2', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"Blank", ' ', 4, 2, KeyOutcome::Ignored},
                      KeyCase{"Escape", 27, 4, 2, KeyOutcome::Ignored},
                      KeyCase{"Backspace", 8, 4, 2, KeyOutcome::Ignored},
                      KeyCase{"FifthOfFiveRight", 'e', 5, 5, KeyOutcome::Right},
                      KeyCase{"SixthOfFive", 'F', 5, 5, KeyOutcome::Ignored},
                      KeyCase{"OneChoiceRight", 'a', 1, 1, KeyOutcome::Right},
                      KeyCase{"OneChoiceNoSecondLetter", 'B', 1, 1, KeyOutcome::Ignored}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- run statistics

class AnswerOnScreen : public ::testing::Test {
protected:
    // Members are built in declaration order, so `profile` must stay declared above `run`, which
    // is constructed from it.
    AnswerOnScreen() : run(profile) {}

    // Puts a question of `topicField` (header columns 11-12) into quiz slot
    // `slot` and on screen with n choices, the correct one at display `c`.
    void onScreen(int slot, const std::string& topicField, int n, int c) {
        // "Q" and nine blanks fill columns 1-10, so the two characters of `topicField` land in
        // columns 11-12; the trailing fields are fixed values that no test varies.
        run.questionLines[static_cast<std::size_t>(slot)][0] = "Q         " + topicField + "   5  0  0";
        // questionNumber names the slot whose header the topic and answer functions read.
        run.questionNumber = static_cast<std::int16_t>(slot);
        run.choiceCount = static_cast<std::int16_t>(n);
        run.correctChoice = static_cast<std::int16_t>(c);
    }

    ChapterProfile profile;
    RunState run;
};

TEST_F(AnswerOnScreen, TopicComesFromHeaderColumnsElevenAndTwelve) {
    // Both " 7" and "03" must read as numbers, so a leading blank or a leading zero is accepted in
    // the field.
    onScreen(4, " 7", 4, 1);
    EXPECT_EQ(topicOnScreen(run), 7);
    onScreen(15, "03", 4, 1);
    EXPECT_EQ(topicOnScreen(run), 3);
}

TEST_F(AnswerOnScreen, RightAnswerCountsForItsTopicOnly) {
    onScreen(2, " 6", 4, 3);
    const AnswerStep step = applyAnswerKey(run, 'c', 10);
    EXPECT_EQ(step.outcome, KeyOutcome::Right);
    EXPECT_EQ(step.score, 16);
    // Only entry 6 of the topic table moves; the counts are floats, so they are compared with 1.0f
    // and 0.0f.
    for (int t = 0; t <= 9; ++t) EXPECT_EQ(run.correctByTopic[static_cast<std::size_t>(t)], t == 6 ? 1.0f : 0.0f);
    // The upper-case key counts as right as well, bringing topic 6 to 2.
    applyAnswerKey(run, 'C', 16);
    EXPECT_EQ(run.correctByTopic[6], 2.0f);
}

TEST_F(AnswerOnScreen, WrongPassAndIgnoredCountNothing) {
    onScreen(1, " 2", 4, 1);
    AnswerStep step = applyAnswerKey(run, 'b', 16);
    EXPECT_EQ(step.outcome, KeyOutcome::Wrong);
    EXPECT_EQ(step.score, 14);
    // Pass returns the score it was given, unlike the Wrong step above, which lost 2 with four
    // choices.
    step = applyAnswerKey(run, 13, 14);
    EXPECT_EQ(step.outcome, KeyOutcome::Pass);
    EXPECT_EQ(step.score, 14);
    // 'e' is past the fourth letter, so it is Ignored and the score stays at 14.
    step = applyAnswerKey(run, 'e', 14);
    EXPECT_EQ(step.outcome, KeyOutcome::Ignored);
    EXPECT_EQ(step.score, 14);
    for (float c : run.correctByTopic) EXPECT_EQ(c, 0.0f);
}

TEST_F(AnswerOnScreen, TopicOutsideTheTableCountsNowhere) {
    // Copy of the untouched run, used at the end to show that no out-of-range topic or slot
    // changed the table.
    const RunState before = run;
    // 12, -1 and a blank field all fall outside the topic table's entries 0-9.
    onScreen(1, "12", 4, 1);
    countRightAnswer(run);
    onScreen(1, "-1", 4, 1);
    countRightAnswer(run);
    onScreen(1, "  ", 4, 1);
    countRightAnswer(run);
    // A slot past the quiz table must not be indexed: topicOnScreen answers 0, yet
    // countRightAnswer must still leave entry 0 unchanged.
    run.questionNumber = 200;  // names no quiz slot
    EXPECT_EQ(topicOnScreen(run), 0);
    countRightAnswer(run);
    run.questionNumber = -1;
    countRightAnswer(run);
    EXPECT_EQ(run.correctByTopic, before.correctByTopic);
}

TEST_F(AnswerOnScreen, NoticeNamesTheDisplayedLetterOfTheCorrectChoice) {
    onScreen(1, " 1", 5, 3);
    // Display positions map to letters counted from 'A', so position 3 is 'C' and position 1 is
    // 'A'.
    EXPECT_EQ(correctLetter(run), 'C');
    onScreen(1, " 1", 2, 1);
    EXPECT_EQ(correctLetter(run), 'A');
}

TEST_F(AnswerOnScreen, QuizScoreTakesTheLastAnswerIntoAccount) {
    // Slot 15 has correct choice 2: 'b' from 28 gains 6 and gives 34, then 'a' from 1 loses 2 with
    // four choices, and storeQuizScore keeps -1 as a float.
    onScreen(15, " 4", 4, 2);
    storeQuizScore(run, applyAnswerKey(run, 'b', 28).score);
    EXPECT_EQ(run.quizScore, 34.0f);
    storeQuizScore(run, applyAnswerKey(run, 'a', 1).score);
    EXPECT_EQ(run.quizScore, -1.0f);
}

}  // namespace
}  // namespace quiz
