// Test fixtures for the content readers and the quiz draw: a temporary
// folder per test, and records built byte by byte for malformed files.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "engine/common/profile.h"
#include "engine/content/content.h"
#include "content/packer.h"

namespace quiz::testing {

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "quiz-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        if (info) name += std::string("-") + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path path_;
};

// A profile with chapter 03's file names and the given sizes.
inline ChapterProfile testProfile(int bankSize, int conceptPages = 0) {
    ChapterProfile p;
    p.number = 3;
    p.chapterNumber = "03";
    p.bankIndexFile = "QMark_03.dat";
    p.questionBankFile = "QGraf_03.bin";
    p.conceptIndexFile = "Cmark_03.dat";
    p.conceptPagesFile = "Cgraf_03.bin";
    p.bankSize = static_cast<std::int16_t>(bankSize);
    p.conceptPageCount = static_cast<std::int16_t>(conceptPages);
    p.quizLength = 15;
    return p;
}

// Raw record builders: no checks, so that they can break every rule.
inline std::string plainLine(std::string_view text) { return content::contentLine(text); }
inline std::string scrambledLine(std::string_view text) { return content::contentLine(content::scrambled(text)); }

// Header, scrambled question lines, "HELP", scrambled help lines, "END".
inline std::string rawQuestion(std::string_view header, const std::vector<std::string>& questionPart,
                               const std::vector<std::string>& helpPart) {
    std::string out = plainLine(header);
    for (const auto& l : questionPart) out += scrambledLine(l);
    out += plainLine("HELP");
    for (const auto& l : helpPart) out += scrambledLine(l);
    out += plainLine("END");
    return out;
}

// A whole question record, read as the quiz draw reads it: the header, then
// the question and help parts.
inline void readQuestion(ContentFile& file, std::int32_t position, int number, SlotLines& questionRow,
                         SlotLines& helpRow) {
    readQuestionHeader(file, position, number, questionRow);
    readQuestionParts(file, questionRow, helpRow);
}

// A question header with the topic at columns 11-12.
inline std::string headerWithTopic(std::string_view topicField) {
    std::string h = "Q000      ";
    h += topicField;
    h += "   0  0  0   0  0  0";
    return h;
}

}  // namespace quiz::testing
