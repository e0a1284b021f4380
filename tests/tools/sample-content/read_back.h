// The sample content of a chapter written into a scratch folder and read
// back through the program's own content readers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/packer.h"
#include "engine/common/profile.h"
#include "engine/content/content.h"
#include "engine/content/content_fixtures.h"
#include "generator.h"

namespace quiz::testing {

namespace fs = std::filesystem;

// One question as read back from the bank.
struct ReadQuestion {
    std::string header;
    std::vector<std::string> text;
    std::vector<std::string> choices;  // without labels
    std::vector<std::string> help;
    quiz::SlotLines questionRow{};  // as the quiz draw puts them in a slot
    quiz::SlotLines helpRow{};
};

struct ReadChapter {
    std::vector<ReadQuestion> questions;
    quiz::ConceptTable pages{};
};

inline ReadChapter readBack(const ChapterProfile& p, const fs::path& folder) {
    ReadChapter out;
    const auto positions = quiz::readIndexFile(folder / p.bankIndexFile, "Bank index", p.bankSize);
    quiz::ContentFile bank(folder / p.questionBankFile, "Question bank");
    for (int k = 0; k < p.bankSize; ++k) {
        quiz::SlotLines q{}, h{};
        quiz::testing::readQuestion(bank, positions[static_cast<size_t>(k)], k + 1, q, h);
        ReadQuestion rq;
        rq.header = q[0];
        rq.questionRow = q;
        rq.helpRow = h;
        int line = 1;
        while (q[static_cast<size_t>(line)].rfind("(A)", 0) != 0) rq.text.push_back(q[static_cast<size_t>(line++)]);
        while (q[static_cast<size_t>(line)] != "HELP") {
            const std::string& row = q[static_cast<size_t>(line)];
            const std::string label = std::string("(") + static_cast<char>('A' + rq.choices.size()) + ")";
            EXPECT_EQ(row.substr(0, 3), label) << p.chapterNumber << " question " << k + 1;
            rq.choices.push_back(row.substr(3));
            ++line;
        }
        for (int i = 1; h[static_cast<size_t>(i)] != "END"; ++i) rq.help.push_back(h[static_cast<size_t>(i)]);
        out.questions.push_back(std::move(rq));
    }
    quiz::ConceptPositions cpos{};
    quiz::readConceptPages(p, out.pages, cpos, folder);
    return out;
}

// A chapter's sample content, written by the generator into `folder`.
inline ReadChapter writeAndReadBack(const ChapterProfile& p, const TempFolder& folder) {
    content::writeChapterFiles(sample::makeChapterSource(p), p, folder.path());
    return readBack(p, folder.path());
}

}  // namespace quiz::testing
