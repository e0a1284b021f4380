// The question screen's answer keys and score arithmetic, apart from any
// window.  The running score lives in the score panel's text: the window
// reads it with leadingNumber, hands it here as a double and writes the
// result back with captionNumber.
#pragma once

#include "engine/common/run_state.h"

namespace quiz {

inline constexpr int StartScore = 10;
inline constexpr int AnswerPoints = 6;
inline constexpr int PenaltyIntervalMs = 30000;
inline constexpr int EnterKey = 13;

enum class KeyOutcome { Right, Wrong, Pass, Ignored };

// Classifies a KeyPress character code for the question on screen.  Letter
// keys are "A" to the n-th capital letter and the same in lower case; the
// letter of the correct display position, in either case, is right, every
// other letter key wrong.  Enter passes; any other key is ignored.
KeyOutcome classifyAnswerKey(int keyCode, int choiceCount, int correctChoice);

// floor(score + 6).
double scoreAfterRight(double score);

// floor(score - 6 / (n - 1)) in double precision: 6, 3, 2 and 2 points off
// with 2, 3, 4 and 5 choices.  No lower bound.  A one-choice question has
// no wrong letter; should one be scored anyway, the score is only floored,
// never divided by zero.
double scoreAfterWrong(double score, int choiceCount);

// One penalty tick: score - 1 while the score is above 0, else unchanged.
double scoreAfterTick(double score);

// The topic of the question on screen: the topic field of its header line.
// 0 when QuestionNumber names no quiz slot.
int topicOnScreen(const RunState& run);

// Counts a right answer for the topic of the question on screen.  A topic
// outside 1..9 counts nowhere.
void countRightAnswer(RunState& run);

// The capital letter of the correct display position: 'A' + CorrectChoice - 1.
char correctLetter(const RunState& run);

// The whole answer-key step on the score: classifies the key for the
// question on screen, moves the score and, for a right answer, counts it.
// The window then advances (Right, Pass), opens the notice (Wrong) or does
// nothing (Ignored).
struct AnswerStep {
    KeyOutcome outcome;
    double score;  // the score to write back (unchanged for Pass and Ignored)
};
AnswerStep applyAnswerKey(RunState& run, int keyCode, double score);

// FinishQuiz's first step: the score becomes QuizScore, in single precision.
void storeQuizScore(RunState& run, double score);

}  // namespace quiz
