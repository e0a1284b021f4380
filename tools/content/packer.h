// The content packer: turns a chapter's readable source into its four content
// files (bank index, question bank, concept index, concept pages file), and
// refuses whatever the program's readers would refuse or read back wrongly.
//
// Readable source format (UTF-8 text, one item per line)
// -------------------------------------------------------
//   # a comment             lines whose first character is "#" are skipped
//                            blank lines are skipped
//   question                 starts a bank question (bank questions 1, 2, ...)
//   topic: 3                 its topic, 0 to 9 (0: never drawn); default 1
//   pictures: 1 0 0          up to 3 question picture numbers, 0 to 99
//   help-pictures: 2 0 0     up to 3 help picture numbers, 0 to 99
//   header: <text>           optional: the header line verbatim, in place of
//                            the one built from topic and pictures; its
//                            topic field must read 0 to 9
//   text: <text>             a question text line (one per line, in order)
//   choice: <text>           a choice, 1 to 5; the FIRST is the correct one;
//                            the labels "(A)" ... are added by the packer
//   help: <text>             a help line
//
//   concept                  starts a concept page (pages 1, 2, ...)
//   pictures: 1 2 0 0 0 0 0  up to 7 picture numbers, 0 to 99
//   text: <text>             a page text line
//
// A value is everything after the colon, less one blank right after it; the
// rest is kept verbatim, markup codes included ("$", "^", "#", "_", "!", "\",
// "@", "&", ";", "[", "]", "{", "}").  "text:" alone is an empty line.  Every
// character must exist in Windows-1252 and stay within 255 once scrambled.
// A help line or a concept page's text line may not begin with "END": its
// page would stop there.
//
// Header lines are built with their fields at the columns of the record
// layout (engine/content/record_layout.h).  Index files hold one 1-based
// byte position per line.
#pragma once

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/profile.h"
#include "engine/content/record_layout.h"
#include "quiz_config.h"

namespace quiz::content {

struct QuestionSource {
    int topic = 1;
    std::array<int, QuestionPictureFields.count> pictures{};
    std::array<int, HelpPictureFields.count> helpPictures{};
    std::vector<std::string> text;
    std::vector<std::string> choices;  // choices[0] is the correct one; labels "(A)".. are added by the packer
    std::vector<std::string> help;
    std::string rawHeader;  // optional: if non-empty, used verbatim as the header line
};

struct ConceptSource {
    std::array<int, ConceptPictureFields.count> pictures{};
    std::vector<std::string> text;
};

struct ChapterSource {
    std::vector<QuestionSource> questions;
    std::vector<ConceptSource> concepts;
};

class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Exact file bytes.
struct PackedFiles {
    std::string bankIndex, bank, conceptIndex, conceptPages;
};

// Text strings are Windows-1252 bytes with the markup codes literal.
PackedFiles pack(const ChapterSource& src, int contentOffset = quiz::config::ContentOffset);

// Packs and writes the four files under the profile's names inside `folder`
// (created if need be).  Refuses a source with fewer questions or concept
// pages than the profile's bank size or concept page count.
void writeChapterFiles(const ChapterSource& src, const quiz::ChapterProfile& profile,
                       const std::filesystem::path& folder);

// Reads the readable format above; its text is converted to Windows-1252.
// PackError names the source line.
ChapterSource parseSource(std::string_view utf8Text);

// Low-level builders for test fixtures that must be malformed on purpose.
std::string contentLine(std::string_view bytes);  // 2-byte little-endian length + bytes
std::string scrambled(std::string_view plain, int contentOffset = quiz::config::ContentOffset);

}  // namespace quiz::content
