// quiz-pack: turns a chapter's readable content source into its four
// content files.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/common/profile.h"
#include "content/packer.h"

namespace {

// Printed on standard output for --help (exit 0) and on standard error after any argument error
// (exit 2).
const char* const Usage =
    "Usage: quiz-pack --chapter NN SOURCE [FOLDER]\n"
    "\n"
    "Reads the readable content SOURCE of chapter NN and writes the chapter's\n"
    "four content files (bank index, question bank, concept index, concept\n"
    "pages) under the names of its profile into FOLDER (default: the current\n"
    "folder).\n"
    "\n"
    "Source format (UTF-8, one item per line; blank lines and lines starting\n"
    "with '#' are skipped):\n"
    "  question                 starts a bank question\n"
    "  topic: 3                 topic 0 to 9 (0: never drawn); default 1\n"
    "  pictures: 1 0 0          up to 3 question picture numbers, 0 to 99\n"
    "  help-pictures: 2 0 0     up to 3 help picture numbers, 0 to 99\n"
    "  header: TEXT             optional: the header line verbatim (its topic\n"
    "                           field, columns 11-12, must read 0 to 9)\n"
    "  text: TEXT               a question text line\n"
    "  choice: TEXT             a choice (1 to 5); the FIRST is the correct one;\n"
    "                           the labels (A), (B), ... are added\n"
    "  help: TEXT               a help line\n"
    "  concept                  starts a concept page\n"
    "  pictures: 1 2 0 0 0 0 0  up to 7 picture numbers, 0 to 99\n"
    "  text: TEXT               a page text line\n"
    "A value is everything after the colon less one blank; markup codes are\n"
    "written as they are. Characters must exist in Windows-1252. A help line\n"
    "or a concept text line may not begin with END (its page would stop there).\n"
    "Limits: 170 questions, 20 concept pages; 1 to 5 choices; at most 15 text\n"
    "lines and 19 text lines and choices together; 19 help lines; 29 concept\n"
    "text lines.\n";

}  // namespace

// Exit codes: 0 when the files are written, 2 for bad arguments or an unknown chapter, 1 when the
// source cannot be read or packing fails.
int main(int argc, char** argv) {
    std::string chapter;
    std::string source;
    std::string folder;
    // Options and positionals may come in any order: the first argument not starting with "-" is
    // SOURCE, the second is FOLDER, and a third is refused.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help is answered at once and ignores the arguments after it; an unexpected argument
        // before it has already returned 2.
        if (arg == "--help" || arg == "-h") {
            std::cout << Usage;
            return 0;
        }
        // A trailing "--chapter" with no value fails the bound check and, since it starts with
        // "-", falls through to the error branch.
        if (arg == "--chapter" && i + 1 < argc) {
            chapter = argv[++i];
        } else if (source.empty() && !arg.starts_with("-")) {
            source = arg;
        } else if (folder.empty() && !arg.starts_with("-")) {
            folder = arg;
        } else {
            std::cerr << "quiz-pack: unexpected argument " << arg << "\n\n" << Usage;
            return 2;
        }
    }
    if (chapter.empty() || source.empty()) {
        std::cerr << Usage;
        return 2;
    }
    // Profiles hold two-digit numbers, so "7" becomes "07"; "007" is left as is and matches
    // nothing.
    if (chapter.size() == 1) chapter = "0" + chapter;
    const quiz::ChapterProfile* profile = nullptr;
    // The loop does not stop at a match, so the last profile with that number is used.
    for (const auto* p : quiz::allChapterProfiles()) {
        if (p->chapterNumber == chapter) profile = p;
    }
    if (!profile) {
        std::cerr << "quiz-pack: there is no chapter " << chapter << "\n";
        return 2;
    }
    // Binary mode hands the UTF-8 bytes to the parser without newline translation.
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "quiz-pack: cannot read " << source << "\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // A PackError is prefixed with the source path because its message names the source line;
    // other failures, such as writing the files, print their message alone.
    try {
        const auto parsed = quiz::content::parseSource(text.str());
        quiz::content::writeChapterFiles(parsed, *profile, folder);
    } catch (const quiz::content::PackError& e) {
        std::cerr << "quiz-pack: " << source << ": " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "quiz-pack: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
