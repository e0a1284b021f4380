// The analysis that ends every quiz: trial count, run statistics, captions.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/results/run_fixture.h"
#include "engine/results/analysis.h"

namespace quiz {
namespace {

using testing::makeRun;
using testing::playQuiz;

// Every test starts from a chapter-three run that makeRun fills with the profile's topic names, a
// title and a name.
class Analysis : public ::testing::Test {
protected:
    Analysis() : run(makeRun(chapterProfile03())) {}
    RunState run;
};

TEST_F(Analysis, FirstQuizOfTheRun) {
    // One topic with 15 questions, 4 of them right, ending at 34; showAnalysis counts the trial
    // and folds 34 into the highest score and the sum.
    playQuiz(run, {{1, 15, 4}}, 34);
    const AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.caption, "Physics Review");
    EXPECT_EQ(v.trialNumber, "1");
    EXPECT_EQ(v.summary.quizScore, "34");
    EXPECT_EQ(v.summary.highestScore, "34");
    EXPECT_EQ(v.summary.averageScore, "34");
    EXPECT_EQ(run.trialCount, 1);
    EXPECT_EQ(run.highestScore, 34.0f);
    EXPECT_EQ(run.scoreSum, 34.0f);
}

// The highest score starts at 0 and only a score above it replaces it, so -5 leaves it at 0 while
// the average already shows -5; a later 0 does not replace it either.
TEST_F(Analysis, HighestStaysAtZeroWhenNoQuizEndsAboveIt) {
    playQuiz(run, {{1, 15, 0}}, -5);
    AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.summary.quizScore, "-5");
    EXPECT_EQ(v.summary.highestScore, "0");
    EXPECT_EQ(v.summary.averageScore, "-5");
    playQuiz(run, {{1, 15, 0}}, 0);
    v = showAnalysis(run);
    EXPECT_EQ(v.summary.quizScore, "0");
    EXPECT_EQ(v.summary.highestScore, "0");
    EXPECT_EQ(v.trialNumber, "2");
}

TEST_F(Analysis, OnlyAStrictlyHigherScoreReplacesTheHighest) {
    // The sum is 20+12+20+21+3 = 76, and only 21 ends up as the highest.
    for (float score : {20.0f, 12.0f, 20.0f, 21.0f, 3.0f}) {
        playQuiz(run, {{2, 15, 5}}, score);
        // Each showAnalysis call is what counts a trial and adds the quiz score to the run totals;
        // playQuiz only fills the tables.
        showAnalysis(run);
    }
    EXPECT_EQ(run.highestScore, 21.0f);
    EXPECT_EQ(run.scoreSum, 76.0f);
}

struct AverageCase {
    const char* name;
    std::vector<float> scores;
    const char* shown;
};

void PrintTo(const AverageCase& c, std::ostream* os) { *os << c.name; }

class AverageScore : public ::testing::TestWithParam<AverageCase> {};

// The average is scoreSum over trials, rounded with halves toward positive infinity: 10.5 shows
// 11, but -2.5 shows -2 and -3 stays -3.
TEST_P(AverageScore, HalvesGoUp) {
    RunState run = makeRun(chapterProfile03());
    AnalysisView v;
    for (float s : GetParam().scores) {
        playQuiz(run, {{1, 15, 5}}, s);
        v = showAnalysis(run);
    }
    EXPECT_EQ(v.summary.averageScore, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, AverageScore,
                         ::testing::Values(AverageCase{"TenAndEleven", {10, 11}, "11"},
                                           AverageCase{"MinusTwoAndMinusThree", {-2, -3}, "-2"},
                                           AverageCase{"MinusTwoAndMinusFour", {-2, -4}, "-3"},
                                           AverageCase{"ThreeQuizzesThird", {10, 10, 11}, "10"},
                                           AverageCase{"ThreeQuizzesTwoThirds", {10, 11, 11}, "11"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PercentCase {
    const char* name;
    int presented;
    int correct;
    const char* shown;
};

void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class TopicPercent : public ::testing::TestWithParam<PercentCase> {};

TEST_P(TopicPercent, ShowsThePercentWithHalvesUp) {
    RunState run = makeRun(chapterProfile03());
    // Topic 4 appears as rows[3]: rows are indexed from 0, while the tables are indexed by topic
    // number.
    playQuiz(run, {{4, GetParam().presented, GetParam().correct}}, 10);
    const AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.rows[3].percent, GetParam().shown);
    EXPECT_EQ(v.summary.averagePercentCorrect, GetParam().shown);  // the only topic presented
}

// 2/3 = 66.7 shows 67, 1/8 = 12.5 shows 13 and 23/40 = 57.5 shows 58, so exact halves go up here
// as they do for the score average.
INSTANTIATE_TEST_SUITE_P(Table, TopicPercent,
                         ::testing::Values(PercentCase{"TwoOfThree", 3, 2, "67"},
                                           PercentCase{"OneOfEight", 8, 1, "13"},
                                           PercentCase{"OneOfSix", 6, 1, "17"},
                                           PercentCase{"NoneOfFive", 5, 0, "0"},
                                           PercentCase{"FourOfFour", 4, 4, "100"},
                                           PercentCase{"TwentyThreeOfForty", 40, 23, "58"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Analysis, RowsAccumulateOverTheRun) {
    // Across two quizzes topic 3 gets 4+4 presented and 3+1 correct, 50%, and topic 1 gets 22
    // presented and 17 correct, 77.27% shown as 77.
    playQuiz(run, {{3, 4, 3}, {1, 11, 6}}, 12);
    showAnalysis(run);
    playQuiz(run, {{3, 4, 1}, {1, 11, 11}}, 40);
    const AnalysisView v = showAnalysis(run);
    const AnalysisRow& row = v.rows[2];
    EXPECT_EQ(row.topicName, " Acceleration");
    EXPECT_EQ(row.presented, "8");
    EXPECT_EQ(row.correct, "4");
    EXPECT_EQ(row.percent, "50");
    EXPECT_EQ(v.rows[0].presented, "22");
    EXPECT_EQ(v.rows[0].correct, "17");
    EXPECT_EQ(v.rows[0].percent, "77");  // 77.27
    EXPECT_EQ(v.trialNumber, "2");
}

TEST_F(Analysis, PassedQuestionLowersThePercent) {
    // Topic 5: five questions, four right, one passed with Enter (presented,
    // not correct).  The other ten all right.
    playQuiz(run, {{5, 5, 4}, {6, 10, 10}}, 60);
    const AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.rows[4].percent, "80");
    EXPECT_EQ(v.summary.averagePercentCorrect, "93");  // 14 of 15
}

TEST_F(Analysis, AveragePercentComesFromTheRunTotals) {
    // 10 of 15 right across two topics: 66.7 shows 67.
    playQuiz(run, {{1, 5, 5}, {2, 10, 5}}, 20);
    EXPECT_EQ(showAnalysis(run).summary.averagePercentCorrect, "67");  // 10 of 15
    playQuiz(run, {{1, 15, 14}}, 40);
    // 24 of 30: not the mean of the topic percents (95 and 50).
    EXPECT_EQ(showAnalysis(run).summary.averagePercentCorrect, "80");
}

TEST_F(Analysis, ExactHalfOfTheAveragePercentRoundsUp) {
    // Eight quizzes, 69 of 120 right: exactly 57.5.
    AnalysisView v;
    for (int quiz = 0; quiz < 8; ++quiz) {
        // Quizzes go to topics 1-8 with 15 questions each; the first five have 9 right and the
        // last three 8, so 45 + 24 = 69 of 120.
        playQuiz(run, {{1 + quiz, 15, quiz < 5 ? 9 : 8}}, 10);
        v = showAnalysis(run);
    }
    EXPECT_EQ(v.summary.averagePercentCorrect, "58");
}

TEST_F(Analysis, SwitchedOffTopicsShowBlankNamesAndZeros) {
    // topicNames is indexed by topic number, so blanking entries 2 and 9 empties rows 1 and 8;
    // topicsOnCount is lowered to the seven topics left on.
    run.topicNames[2] = "";
    run.topicNames[9] = "";
    run.topicsOnCount = 7;
    playQuiz(run, {{1, 15, 9}}, 30);
    const AnalysisView v = showAnalysis(run);
    for (int k : {1, 8}) {
        EXPECT_EQ(v.rows[k].topicName, "");
        EXPECT_EQ(v.rows[k].presented, "0");
        EXPECT_EQ(v.rows[k].correct, "0");
        EXPECT_EQ(v.rows[k].percent, "0");
    }
    EXPECT_EQ(v.rows[0].topicName, " Speed");
    EXPECT_EQ(v.rows[8].topicName, "");
    EXPECT_EQ(v.rows[7].topicName, " Inst. Velocity/Acceleration");
    // percentByTopic also holds zero for a switched-off topic.
    EXPECT_EQ(run.percentByTopic[2], 0.0f);
}

// Nothing was presented in any topic, so each row's percent and the average must come out 0
// instead of a division of 0 by 0.
TEST_F(Analysis, NothingPresentedDividesByNothing) {
    run.quizScore = 0;
    const AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.summary.averagePercentCorrect, "0");
    for (const AnalysisRow& row : v.rows) EXPECT_EQ(row.percent, "0");
}

TEST_F(Analysis, TrialCountGoesPastSixteenBits) {
    // Starts just below the 16-bit signed limit with a sum that averages 20; after one more quiz,
    // (32767·20 + 20)/32768 is still 20.
    run.trialCount = 32767;
    run.scoreSum = 32767.0f * 20.0f;
    playQuiz(run, {{1, 15, 5}}, 20);
    AnalysisView v = showAnalysis(run);
    EXPECT_EQ(v.trialNumber, "32768");
    EXPECT_EQ(v.summary.averageScore, "20");
    // A second showAnalysis with no new quiz still counts another trial.
    v = showAnalysis(run);
    EXPECT_EQ(v.trialNumber, "32769");
    EXPECT_EQ(run.trialCount, 32769);
}

}  // namespace
}  // namespace quiz
