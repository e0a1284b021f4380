/*
 * Reads a chapter's content records and index files, and turns every fault it finds into a
 * ContentError that names the file and, once a record is known, the record, its position and the
 * line. ContentFile carries the shared reading state: byte offset, record name, record position
 * and the next record line. seek must come first for each record; readContentLine then reads a
 * length and that many bytes and calls lineDone, so the line counter always names the line being
 * read. readRecordPart repeats readContentLine up to a marker, and the question and concept
 * readers build on it. readIndexFile parses the decimal positions that readConceptPages then
 * passes to seek.
 */
#include "engine/content/content.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/common/errors.h"

namespace quiz {
namespace {

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string displayName(const std::filesystem::path& path) { return inQuotes(path.string()); }

// Index of the first character that cannot be unscrambled, or npos.
std::size_t firstBadCharacter(std::string_view line, int contentOffset) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int plain = static_cast<unsigned char>(line[i]) - contentOffset;
        if (plain < 0 || plain > 255) return i;
    }
    return std::string_view::npos;
}

// `at` is 0-based, but the message counts characters from 1.
std::string badCharacterText(std::string_view line, std::size_t at, int contentOffset) {
    const int code = static_cast<unsigned char>(line[at]);
    return "character " + std::to_string(at + 1) + " of a scrambled line has code " + std::to_string(code) +
           ", which less the content offset " + std::to_string(contentOffset) + " lies outside 0 to 255";
}

// Characters of an index number kept for reading and for the error report;
// a longer run is no 32-bit number anyway.
constexpr std::size_t MaxIndexToken = 64;

// How many leading characters of `text` read as a whole number: an optional
// sign and the digits after it (0 when there are no digits).
std::size_t wholeNumberLength(std::string_view text) {
    // `digits` marks where the digits would start, so a lone sign counts as no number: "-12x"
    // gives 3, while "-" and "+" give 0.
    std::size_t i = (!text.empty() && (text[0] == '+' || text[0] == '-')) ? 1 : 0;
    const std::size_t digits = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i == digits ? 0 : i;
}

// A sign and digits as a 32-bit number; false when it does not fit.
bool parseWholeNumber(std::string_view text, std::int32_t& value) {
    // std::from_chars takes a leading '-' but not '+', so the plus is dropped first; a value too
    // large for 32 bits gives result_out_of_range, and any unread tail also fails.
    if (!text.empty() && text[0] == '+') text.remove_prefix(1);
    const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc{} && end == text.data() + text.size();
}

}  // namespace

// ---------------------------------------------------------------------------
// ContentFile

ContentFile::ContentFile(std::filesystem::path path, std::string kind)
    : path_(std::move(path)), kind_(std::move(kind)), file_(nullptr, &std::fclose) {
    // The error_code overload reports a file that cannot be checked as missing, instead of
    // throwing filesystem_error.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) {
        throw ContentError(kind_ + " " + displayName(path_) + ": the file is missing or is not a regular file");
    }
    // "rb" opens for reading only and never creates the file.
    file_.reset(std::fopen(path_.c_str(), "rb"));
    if (!file_) throw ContentError(kind_ + " " + displayName(path_) + ": the file cannot be opened for reading");
    const auto size = std::filesystem::file_size(path_, ec);
    if (ec) throw ContentError(kind_ + " " + displayName(path_) + ": the file's size cannot be read");
    size_ = static_cast<std::int64_t>(size);
}

ContentFile::~ContentFile() = default;

// The record part of the message appears only after seek has named a record, and the line part
// only when recordLine is 0 or more.
void ContentFile::fail(std::string_view what, int recordLine) const {
    std::string message = kind_ + " " + displayName(path_);
    if (!record_.empty()) message += ", " + record_ + " at position " + std::to_string(recordPosition_);
    if (recordLine >= 0) message += ", record line " + std::to_string(recordLine);
    message += ": ";
    message += what;
    throw ContentError(message);
}

void ContentFile::seek(std::int32_t position, std::string record) {
    record_ = std::move(record);
    recordPosition_ = position;
    nextLine_ = 0;
    if (position < 1) fail("the position lies before the file's first byte (positions start at 1)");
    if (position - 1 >= size_) {
        fail("the position lies beyond the end of the file, which holds " + std::to_string(size_) + " bytes");
    }
    if (std::fseek(file_.get(), static_cast<long>(position - 1), SEEK_SET) != 0) {
        fail("the file cannot be read at that position");
    }
    offset_ = position - 1;
}

// The length is checked against the size taken at opening, before any fread, so a short record
// gets its own message. For example, with size 100, offset 98 and count 4, only 2 bytes are left.
// A count of 0 reads nothing and returns an empty string.
std::string ContentFile::readBytes(std::size_t count) {
    const std::int64_t left = size_ - offset_;
    if (static_cast<std::int64_t>(count) > left) {
        fail("the record is cut short: the file ends at byte " + std::to_string(size_) + ", before the " +
                 std::to_string(count) + " bytes that the line needs from byte " + std::to_string(offset_ + 1),
             nextLine_);
    }
    std::string bytes(count, '\0');
    if (count > 0 && std::fread(bytes.data(), 1, count, file_.get()) != count) {
        fail("the file cannot be read", nextLine_);
    }
    // offset_ is kept by hand so that error messages and the bounds check never need ftell.
    offset_ += static_cast<std::int64_t>(count);
    return bytes;
}

std::int16_t ContentFile::readLength() {
    const std::string bytes = readBytes(2);
    const auto low = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]));
    const auto high = static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[1]));
    // Little-endian: bytes 0x10 0x00 give 16, and bytes 0xFF 0xFF give 0xFFFF, which the cast
    // turns into -1.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
}

// ---------------------------------------------------------------------------
// The three reading operations

std::string readContentLine(ContentFile& file) {
    const std::int16_t length = file.readLength();
    if (length < 0) file.fail("the line's length field is negative (" + std::to_string(length) + ")", file.nextRecordLine());
    std::string line = file.readBytes(static_cast<std::size_t>(length));
    // The counter moves on only after the whole line has been read, so any failure above names the
    // line that was being read.
    file.lineDone();
    return line;
}

// The whole line is checked before anything is built, so no partly unscrambled text is ever
// returned.
std::string unscrambleLine(std::string_view line, int contentOffset) {
    if (const auto bad = firstBadCharacter(line, contentOffset); bad != std::string_view::npos) {
        throw ContentError(badCharacterText(line, bad, contentOffset));
    }
    std::string plain(line.size(), '\0');
    for (std::size_t i = 0; i < line.size(); ++i) {
        plain[i] = static_cast<char>(static_cast<unsigned char>(line[i]) - contentOffset);
    }
    return plain;
}

// A row of N entries takes N-1 lines, in entries 1 to N-1; entry 0 is left to the caller.
// firstLine is the record line of entry 1, so the last allowed line is firstLine + N - 2.
void readRecordPart(ContentFile& file, std::string_view marker, std::span<std::string> row) {
    const int firstLine = file.nextRecordLine();
    for (std::size_t n = 1;; ++n) {
        if (n >= row.size()) {
            file.fail("no " + inQuotes(marker) + " marker line among record lines " + std::to_string(firstLine) + " to " +
                      std::to_string(firstLine + static_cast<int>(row.size()) - 2) +
                      ", the most the part may hold (the marker is missing or misspelt, or the part is too long)");
        }
        // Captured before readContentLine advances the counter.
        const int recordLine = file.nextRecordLine();
        std::string line = readContentLine(file);
        // Marker tests look at the raw bytes, because markers are stored plain. "HELPER" is kept
        // as read but does not end the part.
        const bool isMarker = isMarkerLine(line, marker);
        if (!isKeptAsRead(line, marker)) {
            // This check runs first so the error carries the file context; after it,
            // unscrambleLine cannot throw.
            if (const auto bad = firstBadCharacter(line, config::ContentOffset); bad != std::string_view::npos) {
                file.fail(badCharacterText(line, bad, config::ContentOffset), recordLine);
            }
            line = unscrambleLine(line);
        }
        // The marker line is also stored in the row.
        row[n] = std::move(line);
        if (isMarker) return;
    }
}

// The help part is read straight after the question part and continues from the file position and
// line counter where the question part stopped, so readQuestionHeader must have been called just
// before.
void readQuestionParts(ContentFile& file, SlotLines& questionRow, SlotLines& helpRow) {
    readRecordPart(file, HelpMarker, questionRow);
    const int firstChoice = firstChoiceLine(questionRow);
    if (firstChoice == 0) file.fail("the question part holds no choice row \"(A)\"");
    if (firstChoice > LastFirstChoiceLine) {
        file.fail("the first choice row \"(A)\" is record line " + std::to_string(firstChoice) +
                  "; it must come by line " + std::to_string(LastFirstChoiceLine));
    }
    readRecordPart(file, EndMarker, helpRow);
}

// Leaves the file just after the header, so readQuestionParts can follow only if no other seek
// comes between.
int readQuestionHeader(ContentFile& file, std::int32_t position, int number, SlotLines& questionRow) {
    file.seek(position, "bank question " + std::to_string(number));
    questionRow[0] = readContentLine(file);
    const int topic = headerTopic(questionRow[0]);
    if (!isRecordTopic(topic)) {
        file.fail("the topic field (" + fieldColumns(TopicColumn) + ") reads " + std::to_string(topic) +
                      "; a topic number is 0 to " + std::to_string(MaxTopic),
                  0);
    }
    return topic;
}

// The header goes into entry 0 and the page text from entry 1 up to "END".
void readConceptRecord(ContentFile& file, std::int32_t position, int page, ConceptPageLines& row) {
    file.seek(position, "concept page " + std::to_string(page));
    row[0] = readContentLine(file);
    readRecordPart(file, EndMarker, row);
}

// ---------------------------------------------------------------------------
// Index files

std::vector<std::int32_t> readIndexFile(const std::filesystem::path& path, std::string_view kind, int count) {
    const std::string name = std::string(kind) + " " + displayName(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        throw ContentError(name + ": the file is missing or is not a regular file");
    }
    // Read through C's stdio, as the content files are: a C++ stream would
    // set up the whole C++ locale (a few hundred kilobytes of library code)
    // to read some digits.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) throw ContentError(name + ": the file cannot be opened for reading");
    // A minimal reader; peek pushes back the one character it took with ungetc.
    struct {
        std::FILE* file;
        int get() { return std::getc(file); }
        int peek() {
            const int c = std::getc(file);
            if (c != EOF) std::ungetc(c, file);
            return c;
        }
    } in{file.get()};

    std::vector<std::int32_t> numbers;
    // Guards against a negative count; a count of 0 or less skips the loop and returns empty.
    numbers.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
    int lineNumber = 1;
    while (static_cast<int>(numbers.size()) < count) {
        // Separators before the number.
        int c = in.get();
        while (c != EOF && isIndexSeparator(static_cast<char>(c))) {
            if (c == '\n') ++lineNumber;
            c = in.get();
        }
        // When the file ends early, the loop stops and the count check below reports it.
        if (c == EOF) break;

        // The number's characters, up to the next separator.  The last
        // number needed is read only as far as it goes on as a number, so
        // that nothing after it is looked at.
        const bool last = static_cast<int>(numbers.size()) + 1 == count;
        // The token starts at the first non-separator and stops at a separator, at the end of the
        // file, or at MaxIndexToken characters.
        std::string token(1, static_cast<char>(c));
        while (token.size() < MaxIndexToken) {
            c = in.peek();
            if (c == EOF || isIndexSeparator(static_cast<char>(c))) break;
            token.push_back(static_cast<char>(in.get()));
        }
        const std::string where =
            name + ", number " + std::to_string(numbers.size() + 1) + " (line " + std::to_string(lineNumber) + "): ";
        // The leading sign-and-digits part of the token.
        const std::size_t used = wholeNumberLength(token);
        c = in.peek();
        // The cap was reached and the run goes on. Before the last number, that is always too
        // long. For the last number it is too long only when all 64 characters were number
        // characters; otherwise the number ended inside the token.
        const bool cutShort = token.size() == MaxIndexToken && c != EOF &&
                              !isIndexSeparator(static_cast<char>(c));
        if (cutShort && (!last || used == token.size())) throw ContentError(where + "the number is too long");
        std::int32_t value = 0;
        // A number before the last must be the whole token. The last may carry a tail: "512abc" as
        // the last token gives 512, but before the last it is an error. After the last number
        // nothing more is read.
        const bool fits = used > 0 && parseWholeNumber(std::string_view(token).substr(0, used), value);
        if (!fits || (!last && used != token.size())) {
            throw ContentError(where + inQuotes(token) + " is not a whole number between -2147483648 and 2147483647");
        }
        numbers.push_back(value);
    }
    if (static_cast<int>(numbers.size()) < count) {
        throw ContentError(name + ": the file holds only " + std::to_string(numbers.size()) + " numbers; " +
                           std::to_string(count) + " are needed");
    }
    return numbers;
}

// ---------------------------------------------------------------------------
// Concept pages

void readConceptPages(const ChapterProfile& profile, ConceptTable& pages, ConceptPositions& positions,
                      const std::filesystem::path& folder) {
    // Checked before any file is opened; this is a RunError rather than a ContentError.
    const int count = profile.conceptPageCount;
    if (count < 0 || count > MaxConceptPages) {
        throw RunError("The chapter's concept page count " + std::to_string(count) + " lies outside 0 to " +
                       std::to_string(MaxConceptPages) + ".");
    }
    // Even with a count of 0, both the index file and the pages file must exist, since each one is
    // checked or opened.
    const auto numbers = readIndexFile(folder / profile.conceptIndexFile, "Concept index", count);
    // The index numbers are 0-based, while positions uses entries 1 to count.
    for (int p = 1; p <= count; ++p) positions[static_cast<std::size_t>(p)] = numbers[static_cast<std::size_t>(p - 1)];

    // One open file serves all pages; each page seeks to its own position, so records may lie in
    // any order in the file.
    ContentFile file(folder / profile.conceptPagesFile, "Concept pages file");
    for (int p = 1; p <= count; ++p) {
        readConceptRecord(file, positions[static_cast<std::size_t>(p)], p, pages[static_cast<std::size_t>(p)]);
    }
}

}  // namespace quiz
