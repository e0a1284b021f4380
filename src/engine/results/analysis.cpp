/*
 * Closes a quiz into the run's statistics and the analysis window's captions. showAnalysis counts
 * the trial first, then recomputes each presented topic's percent and builds a row per topic.
 * After that it folds QuizScore into the highest score and the score sum, and only then computes
 * the averages. Because of that order, the quiz just finished is part of both the trial count and
 * the average. The three helpers do the rounding for the shown values.
 */
#include "engine/results/analysis.h"

#include <cmath>

#include "engine/common/numbers.h"

namespace quiz {

double shownPercent(float percentByTopic) {
    // This is p + 0.5 floored: 57.5 gives (575 + 5) / 10 = 58, while 57.4 gives 57.9 and shows 57.
    return std::floor((static_cast<double>(percentByTopic) * 10.0 + 5.0) / 10.0);
}

double averageScore(float scoreSum, std::int64_t trialCount) {
    const float trials = static_cast<float>(trialCount);
    // Guards the division; the trial count is compared after its conversion to float.
    if (trials == 0.0f) return 0.0;
    // Example: a score sum of 150 over 4 trials gives 37.5 + 0.5, which shows 38.
    return std::floor(static_cast<double>(scoreSum) / static_cast<double>(trials) + 0.5);
}

double averagePercentCorrect(double totalCorrect, double totalPresented) {
    if (!(totalPresented > 0.0)) return 0.0;
    // The hundredfold count is divided last, so that an exact half (69 of
    // 120 is 57.5) stays exact and rounds up.
    return std::floor(100.0 * totalCorrect / totalPresented + 0.5);
}

AnalysisView showAnalysis(RunState& run) {
    AnalysisView view;
    view.caption = run.launchTitle;

    run.trialCount += 1;

    // The totals are summed in float over all nine topics, whatever the profile's report row
    // count.
    float totalPresented = 0.0f;
    float totalCorrect = 0.0f;
    for (int t = 1; t <= 9; ++t) {
        const auto i = static_cast<std::size_t>(t);
        // A topic with nothing presented keeps the percent already stored and shows it unchanged.
        if (run.presentedByTopic[i] > 0.0f) {
            run.percentByTopic[i] = static_cast<float>(static_cast<double>(run.correctByTopic[i]) * 100.0 /
                                                       static_cast<double>(run.presentedByTopic[i]));
        }
        AnalysisRow& row = view.rows[i - 1];
        row.topicName = run.topicNames[i];
        row.presented = captionNumber(run.presentedByTopic[i]);
        row.correct = captionNumber(run.correctByTopic[i]);
        row.percent = captionNumber(shownPercent(run.percentByTopic[i]));
        totalPresented += run.presentedByTopic[i];
        totalCorrect += run.correctByTopic[i];
    }

    // The highest score and the sum are updated before the summary captions read them.
    if (run.quizScore > run.highestScore) run.highestScore = run.quizScore;
    run.scoreSum += run.quizScore;

    view.trialNumber = captionNumber(static_cast<double>(run.trialCount));
    view.summary.quizScore = captionNumber(run.quizScore);
    view.summary.highestScore = captionNumber(run.highestScore);
    view.summary.averageScore = captionNumber(averageScore(run.scoreSum, run.trialCount));
    view.summary.averagePercentCorrect = captionNumber(averagePercentCorrect(totalCorrect, totalPresented));
    return view;
}

}  // namespace quiz
