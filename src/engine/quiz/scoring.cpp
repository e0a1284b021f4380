/*
 * Turns an answer key into an outcome and a new score. applyAnswerKey reads the choice count and
 * the correct position from the run and classifies the key. It then moves the score, which it
 * takes and returns as a double. For a right answer it also credits the topic read from the header
 * line of the quiz slot named by questionNumber. storeQuizScore narrows the final score to float.
 */
#include "engine/quiz/scoring.h"

#include <cmath>

#include "engine/content/record_layout.h"

namespace quiz {

KeyOutcome classifyAnswerKey(int keyCode, int choiceCount, int correctChoice) {
    // The accepted letters run from 'A' up to the choiceCount-th letter, e.g. 'A'..'D' for 4
    // choices; a choiceCount of 0 or less makes the range empty, so no letter is Right or Wrong.
    const bool upper = keyCode >= 'A' && keyCode <= 'A' - 1 + choiceCount;
    const bool lower = keyCode >= 'a' && keyCode <= 'a' - 1 + choiceCount;
    if (upper || lower) {
        // A correctChoice outside 1..choiceCount matches no accepted letter, so every letter key
        // then scores Wrong.
        if (keyCode == 'A' - 1 + correctChoice || keyCode == 'a' - 1 + correctChoice) return KeyOutcome::Right;
        return KeyOutcome::Wrong;
    }
    if (keyCode == EnterKey) return KeyOutcome::Pass;
    return KeyOutcome::Ignored;
}

double scoreAfterRight(double score) { return std::floor(score + AnswerPoints); }

double scoreAfterWrong(double score, int choiceCount) {
    if (choiceCount < 2) return std::floor(score);
    // Example: 4 choices take off 6/3 = 2, so 10 becomes 8; 5 choices take off 1.5, so 10 becomes
    // floor(8.5) = 8 and 1 becomes floor(-0.5) = -1.
    return std::floor(score - static_cast<double>(AnswerPoints) / static_cast<double>(choiceCount - 1));
}

double scoreAfterTick(double score) { return score > 0 ? score - 1 : score; }

int topicOnScreen(const RunState& run) {
    const int slot = run.questionNumber;
    // Guards the index into questionLines before reading the header line's topic.
    if (slot < 0 || slot > MaxQuizSlots) return 0;
    return headerTopic(run.questionLines[static_cast<std::size_t>(slot)][0]);
}

void countRightAnswer(RunState& run) {
    const int topic = topicOnScreen(run);
    // Topic 0 from an out-of-range slot lands here too and is not counted.
    if (topic < 1 || topic > MaxTopic) return;
    run.correctByTopic[static_cast<std::size_t>(topic)] += 1.0f;
}

char correctLetter(const RunState& run) { return static_cast<char>('A' + run.correctChoice - 1); }

AnswerStep applyAnswerKey(RunState& run, int keyCode, double score) {
    const KeyOutcome outcome = classifyAnswerKey(keyCode, run.choiceCount, run.correctChoice);
    switch (outcome) {
        case KeyOutcome::Right:
            score = scoreAfterRight(score);
            countRightAnswer(run);
            break;
        case KeyOutcome::Wrong:
            score = scoreAfterWrong(score, run.choiceCount);
            break;
        case KeyOutcome::Pass:
        case KeyOutcome::Ignored:
            break;
    }
    return {outcome, score};
}

void storeQuizScore(RunState& run, double score) { run.quizScore = static_cast<float>(score); }

}  // namespace quiz
