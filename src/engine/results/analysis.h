// The analysis that ends every quiz: counts the trial, brings the run
// statistics up to date and gives the caption of every value panel of the
// analysis window.
#pragma once

#include <array>
#include <string>

#include "engine/common/run_state.h"

namespace quiz {

inline constexpr int AnalysisRows = 9;  // rows 0..8 show topics 1..9

// One topic row of the window: Panel3D1, Panel3D3, Panel3D4, Panel3D5 (k).
struct AnalysisRow {
    std::string topicName;
    std::string presented;
    std::string correct;
    std::string percent;
};

// The four summary captions that the printed report reads back.
struct SummaryTexts {
    std::string quizScore;              // Panel3D14
    std::string highestScore;           // Panel3D15
    std::string averageScore;           // Panel3D16
    std::string averagePercentCorrect;  // Panel3D18
};

struct AnalysisView {
    std::string caption;  // the window's caption: LaunchTitle
    std::array<AnalysisRow, AnalysisRows> rows;
    SummaryTexts summary;
    std::string trialNumber;  // Panel3D10
};

// The window's Load: adds the quiz in QuizScore to the run (one more trial,
// per-topic percents, highest score, score sum) and returns every caption.
// Runs exactly once per completed quiz.
AnalysisView showAnalysis(RunState& run);

// The percent a topic row shows: its stored percent with halves rounded up.
double shownPercent(float percentByTopic);

// The average quiz score: floor(ScoreSum / TrialCount + 0.5) in double
// precision, the trial count taken in single precision.
double averageScore(float scoreSum, std::int64_t trialCount);

// The average percent correct from the run's totals, halves up; 0 while
// nothing has been presented.
double averagePercentCorrect(double totalCorrect, double totalPresented);

}  // namespace quiz
