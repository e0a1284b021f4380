#include "engine/quiz/quiz_draw.h"

#include <cmath>
#include <string>

#include "engine/common/errors.h"
#include "engine/content/content.h"

namespace quiz {
namespace {

// k = floor(r * bankSize) + 1, the product taken exactly.
int drawBankNumber(double r, int bankSize) {
    if (!(r >= 0.0 && r < 1.0)) {
        throw RunError("The random number generator gave " + std::to_string(r) + ", outside 0 to 1.");
    }
    // The rounded product may reach a whole number that the exact product
    // lies just below (the double nearest 1/3 is below 1/3, yet its product
    // with 3 rounds to 1); fma gives the rounding error, so the floor is
    // that of the exact product.
    const double product = r * bankSize;
    double k = std::floor(product);
    if (k == product && std::fma(r, bankSize, -product) < 0.0) k -= 1.0;
    return static_cast<int>(k) + 1;
}

}  // namespace

void drawQuiz(RunState& run, BankState& bank, Random& random, const std::filesystem::path& folder) {
    const ChapterProfile& profile = run.profile;

    // The chapter values take effect.
    bank.bankSize = profile.bankSize;
    const int bankSize = bank.bankSize;
    const int quizLength = profile.quizLength;
    if (bankSize < 0 || bankSize > MaxBankQuestions) {
        throw RunError("The chapter's bank size " + std::to_string(bankSize) + " lies outside 0 to " +
                       std::to_string(MaxBankQuestions) + ".");
    }
    if (quizLength < 0 || quizLength > MaxQuizSlots) {
        throw RunError("The chapter's quiz length " + std::to_string(quizLength) + " lies outside 0 to " +
                       std::to_string(MaxQuizSlots) + ".");
    }

    run.questionLines = QuizLines{};
    run.helpLines = QuizLines{};

    if (run.trialCount <= 0) {
        const auto positions = readIndexFile(folder / profile.bankIndexFile, "Bank index", bankSize);
        for (int k = 1; k <= bankSize; ++k) {
            bank.questionPositions[static_cast<std::size_t>(k)] = positions[static_cast<std::size_t>(k - 1)];
        }
    }

    for (int k = 1; k <= bankSize; ++k) bank.questionUsed[static_cast<std::size_t>(k)] = 0;
    int usedCount = 0;

    ContentFile bankFile(folder / profile.questionBankFile, "Question bank");

    for (int slot = 1; slot <= quizLength; ++slot) {
        auto& questionRow = run.questionLines[static_cast<std::size_t>(slot)];
        long repeats = 0;
        for (;;) {
            // Every bank question has been tried and slots remain: the
            // switched-on topics hold every question already in the quiz.
            if (usedCount == bankSize) {
                throw RunError("The chosen topics hold only " + std::to_string(slot - 1) +
                               " questions of the question bank; a quiz needs " + std::to_string(quizLength) + ".");
            }
            random.reseed();
            const int k = drawBankNumber(random.next(), bankSize);
            run.drawnQuestion = static_cast<std::int16_t>(k);
            auto& used = bank.questionUsed[static_cast<std::size_t>(k)];
            if (used != 0) {
                if (++repeats >= MaxRepeatedDraws) {
                    throw RunError("The random number generator keeps giving questions already drawn (" +
                                   std::to_string(repeats) + " in a row); the quiz cannot be drawn.");
                }
                continue;
            }
            repeats = 0;
            used = 1;
            ++usedCount;
            run.quizOrder[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(k);

            const int topic =
                readQuestionHeader(bankFile, bank.questionPositions[static_cast<std::size_t>(k)], k, questionRow);
            if (topic == 0 || run.topicOn[static_cast<std::size_t>(topic)] == 0) continue;

            readQuestionParts(bankFile, questionRow, run.helpLines[static_cast<std::size_t>(slot)]);
            break;
        }
    }
}

}  // namespace quiz
