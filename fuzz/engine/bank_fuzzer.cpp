// The question bank reader on untrusted files.
//
// Input: the bank index text, a NUL byte, the question bank file.  The bank
// holds as many questions as the index has numbers (at most 170).  The quiz
// draw reads the index and draws a quiz of up to 15 questions, every topic
// switched on; then every question the index names is read on its own.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/content/content.h"
#include "engine/quiz/quiz_draw.h"
#include "fuzz_input.h"

namespace {

using namespace quiz;
using namespace quiz::fuzzing;

ChapterProfile bankProfile(int bankSize) {
    ChapterProfile p;
    p.number = 99;
    p.chapterNumber = "99";
    p.questionBankFile = "QGraf_99.bin";
    p.bankIndexFile = "QMark_99.dat";
    p.bankSize = static_cast<std::int16_t>(bankSize);
    p.quizLength = static_cast<std::int16_t>(std::min(bankSize, 15));
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto [index, bank] = splitIndexAndFile(asText(data, size));
    const ScratchFolder& folder = scratchFolder();
    folder.write("QMark_99.dat", index);
    folder.write("QGraf_99.bin", bank);
    const ChapterProfile profile = bankProfile(indexTokenCount(index, MaxBankQuestions));

    RunState run(profile);
    run.topicOn.fill(-1);
    BankState bankState;
    FixedRandom random;
    endsCleanly([&] { drawQuiz(run, bankState, random, folder.path()); });

    std::vector<std::int32_t> positions;
    if (!endsCleanly([&] { positions = readIndexFile(folder.path() / profile.bankIndexFile, "Bank index", profile.bankSize); }))
        return 0;
    endsCleanly([&] {
        ContentFile file(folder.path() / profile.questionBankFile, "Question bank");
        SlotLines question;
        SlotLines help;
        for (std::size_t k = 0; k < positions.size(); ++k)
            endsCleanly([&] {
                readQuestionHeader(file, positions[k], static_cast<int>(k + 1), question);
                readQuestionParts(file, question, help);
            });
    });
    return 0;
}
