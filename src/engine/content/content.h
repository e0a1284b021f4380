// The content files of a chapter and their readers.
//
// A chapter's text lives in four files: the question bank and its index, and
// the concept pages file and its index.  An index file is plain text holding
// the 1-based byte position of each record of its binary file.  A binary file
// is a series of content lines: a 16-bit little-endian signed length and that
// many Windows-1252 characters.  Header and marker lines are stored plain;
// every other line is stored scrambled, each byte being the character's code
// plus the content offset.
//
// The layout of the records (header fields, marker lines, choice rows) is
// in record_layout.h.
//
// Every byte of these files is untrusted.  Whatever is wrong with a file ends
// in quiz::ContentError naming the file, the record and its position, and
// what was wrong; nothing reads outside a file or a table.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/profile.h"
#include "engine/common/run_state.h"
#include "engine/content/record_layout.h"
#include "quiz_config.h"

namespace quiz {

// ConceptLines: (page 0..20, line 0..30).
using ConceptPageLines = std::array<std::string, MaxConceptLines + 1>;
using ConceptTable = std::array<ConceptPageLines, MaxConceptPages + 1>;
// ConceptPositions: entries 1..ConceptPageCount used.
using ConceptPositions = std::array<std::int32_t, MaxBankQuestions + 1>;

// A binary content file opened for reading only (a missing file is never
// created).  It keeps the record being read so that every error names it.
class ContentFile {
public:
    // `kind` names the file in errors: "Question bank", "Concept pages file".
    ContentFile(std::filesystem::path path, std::string kind);
    ~ContentFile();
    ContentFile(const ContentFile&) = delete;
    ContentFile& operator=(const ContentFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::int64_t size() const { return size_; }

    // Move to a 1-based byte position and start reading the record named
    // `record` ("bank question 7"); its lines are counted from 0.
    void seek(std::int32_t position, std::string record);

    // The low-level reads; both refuse to read past the end of the file.
    std::int16_t readLength();
    std::string readBytes(std::size_t count);

    // The record line that the next readContentLine reads (0: the header).
    int nextRecordLine() const { return nextLine_; }
    void lineDone() { ++nextLine_; }

    // Throws ContentError: file, record, position, record line (if >= 0),
    // and what was wrong.
    [[noreturn]] void fail(std::string_view what, int recordLine = -1) const;

private:
    std::filesystem::path path_;
    std::string kind_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
    std::int64_t size_ = 0;
    std::int64_t offset_ = 0;  // 0-based offset of the next byte
    std::string record_;
    std::int32_t recordPosition_ = 0;
    int nextLine_ = 0;
};

// Reads the line at the current position: its length, then that many bytes.
// A negative length or a line that the end of the file cuts short is a
// ContentError.
std::string readContentLine(ContentFile& file);

// Each character's code minus the content offset.  A code that would leave
// 0..255 throws ContentError (without file context).
std::string unscrambleLine(std::string_view line, int contentOffset = config::ContentOffset);

// Reads the lines of one part into entries 1, 2, ... of `row`, up to and
// including the line that is exactly `marker`.  A line that begins with the
// marker's letters stays as read; every other line is unscrambled.  Entries
// after the marker are left as they were.  The marker must come by the last
// entry of the row, else ContentError.
void readRecordPart(ContentFile& file, std::string_view marker, std::span<std::string> row);

// A question record is read in two steps, so that the quiz draw reads no
// more of a question of a switched-off topic than its header:
//
// readQuestionHeader moves to bank question `number` at `position` and reads
// its header line into entry 0 of `questionRow`.  It returns the topic,
// whose field must read 0 to 9 (else ContentError).
int readQuestionHeader(ContentFile& file, std::int32_t position, int number, SlotLines& questionRow);

// readQuestionParts then reads the question part ("HELP") and, straight on,
// the help part ("END").  It also checks that the question part holds a row
// "(A)" by line 16, which the question page needs.
void readQuestionParts(ContentFile& file, SlotLines& questionRow, SlotLines& helpRow);

// A whole concept record: concept page `page` at `position`.
void readConceptRecord(ContentFile& file, std::int32_t position, int page, ConceptPageLines& row);

// What separates the numbers of an index file: blanks, tabs, commas and
// line ends.
inline bool isIndexSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n'; }

// Reads the first `count` whole numbers of an index file, separated as
// isIndexSeparator says.  The last number needed is read as far as it
// goes on as a number (an optional sign and digits), and whatever follows it
// is ignored: letters stuck to it, a DOS end-of-file mark, more numbers.  A
// missing file, too few numbers, a number before the last that is not a
// whole number standing alone, or a number that does not fit 32 bits is a
// ContentError.  `kind` names the file in errors ("Bank index").
std::vector<std::int32_t> readIndexFile(const std::filesystem::path& path, std::string_view kind, int count);

// The concept screen's load: reads the concept index into positions
// 1..ConceptPageCount and every concept page into its row of `pages`.  Rows
// and entries not written keep what they held.  Files are opened by the
// profile's bare names inside `folder` (empty: the current folder).
void readConceptPages(const ChapterProfile& profile, ConceptTable& pages, ConceptPositions& positions,
                      const std::filesystem::path& folder = {});

}  // namespace quiz
