/*
 * Packs a chapter's questions and concept pages into four content files and reads the text source
 * those records come from. Each record is a run of lines, and each line carries a two-byte length
 * prefix. Header lines and the "HELP" and "END" markers are stored as they stand, while every text
 * line is scrambled by adding the content offset to each byte. Each index file holds, one per
 * CRLF-ended line, the 1-based byte position where a record starts in its pages file. parseSource
 * checks every record as it closes so that an error names its source line, and writeChapterFiles
 * packs a whole source and writes the four files.
 */
#include "content/packer.h"

#include <cstdio>
#include <fstream>
#include <limits>

#include "engine/common/run_state.h"
#include "engine/content/charset.h"

namespace quiz::content {
namespace {

// The limits that the readers' tables set.
constexpr int MaxQuestionPartLines = MaxRecordLines - 1;     // text lines + choice rows, then "HELP"
constexpr int MaxTextBeforeChoices = LastFirstChoiceLine - 1;  // "(A)" by its last line
constexpr int MaxHelpLines = MaxRecordLines - 1;             // then "END"
constexpr int MaxConceptTextLines = MaxConceptLines - 1;     // then "END"
// A line's length goes into a two-byte prefix. The cap is 32767, the largest signed 16-bit value,
// so a longer line is refused rather than written with a wrapped length.
constexpr int MaxLineLength = std::numeric_limits<std::int16_t>::max();
constexpr int MaxPictureNumber = 99;                         // what two characters hold

std::string inQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The header line's first characters, never read: "Q007", "C03".
std::string headerLine(PictureFields lastFields, const char* labelFormat, int number) {
    // The line is as wide as the last field column of the given field set, so questionHeader sizes
    // it by the help picture fields. The label then overwrites its first characters, for example
    // "Q%03d" with 7 gives "Q007". snprintf keeps the label within 16 bytes.
    std::string line(static_cast<std::size_t>(lastFieldColumn(lastFields)), ' ');
    char label[16];
    std::snprintf(label, sizeof label, labelFormat, number);
    line.replace(0, std::char_traits<char>::length(label), label);
    return line;
}

template <std::size_t N>
void writePictureFields(std::string& line, PictureFields fields, const std::array<int, N>& numbers,
                        const std::string& where) {
    static_assert(N > 0);
    // Fields are numbered from 1. The loop writes no more than the field set's count and no more
    // than the array holds, so surplus numbers on either side are ignored. Each value must lie
    // from 0 to 99, the most that two characters can show.
    for (int i = 1; i <= fields.count && i <= static_cast<int>(N); ++i) {
        const int value = numbers[static_cast<std::size_t>(i - 1)];
        if (value < 0 || value > MaxPictureNumber) {
            throw PackError(where + ": picture number " + std::to_string(value) + " lies outside 0 to " +
                            std::to_string(MaxPictureNumber));
        }
        writeHeaderField(line, pictureFieldColumn(fields, i), value);
    }
}

std::string questionHeader(const QuestionSource& q, int number, const std::string& where) {
    // A raw header is used byte for byte, but its topic column is still read and range-checked.
    // Otherwise the header is built from the topic, then the question picture numbers, then the
    // help picture numbers.
    if (!q.rawHeader.empty()) {
        // The quiz draw and the question page refuse a topic outside 0 to 9.
        const int topic = headerTopic(q.rawHeader);
        if (!isRecordTopic(topic)) {
            throw PackError(where + ": the header's topic field (" + fieldColumns(TopicColumn) + ") reads topic " +
                            std::to_string(topic) + ", outside 0 to " + std::to_string(MaxTopic));
        }
        return q.rawHeader;
    }
    if (!isRecordTopic(q.topic)) {
        throw PackError(where + ": topic " + std::to_string(q.topic) + " lies outside 0 to " + std::to_string(MaxTopic));
    }
    std::string line = headerLine(HelpPictureFields, "Q%03d", number);
    writeHeaderField(line, TopicColumn, q.topic);
    writePictureFields(line, QuestionPictureFields, q.pictures, where);
    writePictureFields(line, HelpPictureFields, q.helpPictures, where);
    return line;
}

std::string conceptHeader(const ConceptSource& c, int page, const std::string& where) {
    std::string line = headerLine(ConceptPictureFields, "C%02d", page);
    writePictureFields(line, ConceptPictureFields, c.pictures, where);
    return line;
}

// One scrambled line of a part closed by `marker`: refuses what would not
// read back as written or would cut its page short.  Text lines are stored
// scrambled, so a line that reads "HELP" or "END" is no marker line; but the
// help and concept pages stop drawing at the first line that begins with
// "END", so no line of such a part may begin with it.
std::string scrambledPartLine(std::string_view plain, std::string_view marker, int contentOffset,
                              const std::string& where) {
    // Only parts closed by "END" get this check: help lines and concept lines. Question text and
    // choice rows, which are closed by "HELP", are not tested for an "END" start.
    if (marker == EndMarker && endsPage(plain)) {
        throw PackError(where + ": the line begins with " + inQuotes(EndMarker) +
                        ", the marker that ends the page: the page would stop there and lose the rest");
    }
    std::string stored;
    try {
        stored = scrambled(plain, contentOffset);
    } catch (const PackError& e) {
        throw PackError(where + ": " + e.what());
    }
    // Here the check is on the stored bytes, not the plain text. A scrambled line that begins with
    // its part's marker would be taken as that marker on reading.
    if (isKeptAsRead(stored, marker)) {
        throw PackError(where + ": once scrambled the line begins with the marker " + inQuotes(marker) +
                        ", so it would not read back; change its first characters");
    }
    return stored;
}

void appendLine(std::string& out, std::string_view bytes, const std::string& where) {
    try {
        // contentLine throws only for a line longer than MaxLineLength. The location is added so
        // that the error names the record and line.
        out += contentLine(bytes);
    } catch (const PackError& e) {
        throw PackError(where + ": " + e.what());
    }
}

std::string packQuestion(const QuestionSource& q, int number, int contentOffset, const std::string& label) {
    const std::string where = label.empty() ? "question " + std::to_string(number) : label;
    const int t = static_cast<int>(q.text.size());
    const int c = static_cast<int>(q.choices.size());
    const int h = static_cast<int>(q.help.size());
    // The counts are checked before any bytes are built, so a record that breaks a limit yields no
    // partial output. Text lines must end before the last line on which "(A)" may start, and text
    // plus choices must leave room for "HELP".
    if (c < 1 || c > MaxChoices) {
        throw PackError(where + ": it has " + std::to_string(c) + " choices; a question has 1 to 5");
    }
    if (t > MaxTextBeforeChoices) {
        throw PackError(where + ": it has " + std::to_string(t) + " text lines; at most " +
                        std::to_string(MaxTextBeforeChoices) + " fit before the choices");
    }
    if (t + c > MaxQuestionPartLines) {
        throw PackError(where + ": its text lines and choices come to " + std::to_string(t + c) + " lines; at most " +
                        std::to_string(MaxQuestionPartLines) + " fit before \"HELP\"");
    }
    if (h > MaxHelpLines) {
        throw PackError(where + ": it has " + std::to_string(h) + " help lines; at most " +
                        std::to_string(MaxHelpLines) + " fit");
    }

    // The record is laid out as: header, text lines, choice rows, plain "HELP", help lines, plain
    // "END". For example, 2 text lines, 3 choices and 1 help line give 9 length-prefixed lines.
    std::string out;
    appendLine(out, questionHeader(q, number, where), where + ", header line");
    for (int i = 0; i < t; ++i) {
        const std::string lineWhere = where + ", text line " + std::to_string(i + 1);
        const std::string& line = q.text[static_cast<std::size_t>(i)];
        // A text line that begins as the first choice row would be read as the start of the
        // choices, so it is refused.
        if (isChoiceRow(line, 1)) {
            throw PackError(lineWhere + ": a text line may not begin with \"(A)\", which starts the choices");
        }
        appendLine(out, scrambledPartLine(line, HelpMarker, contentOffset, lineWhere), lineWhere);
    }
    for (int i = 0; i < c; ++i) {
        const std::string lineWhere = where + ", choice " + std::to_string(i + 1);
        // Choice i+1 takes ChoiceLabels[i+1] as its prefix, so the first choice is stored with the
        // "(A)" label in front of its text.
        const std::string row =
            std::string(ChoiceLabels[static_cast<std::size_t>(i + 1)]) + q.choices[static_cast<std::size_t>(i)];
        appendLine(out, scrambledPartLine(row, HelpMarker, contentOffset, lineWhere), lineWhere);
    }
    // The markers go through contentLine directly and are not scrambled, because the reader finds
    // them by their plain bytes.
    out += contentLine(HelpMarker);
    for (int i = 0; i < h; ++i) {
        const std::string lineWhere = where + ", help line " + std::to_string(i + 1);
        appendLine(out, scrambledPartLine(q.help[static_cast<std::size_t>(i)], EndMarker, contentOffset, lineWhere),
                   lineWhere);
    }
    out += contentLine(EndMarker);
    return out;
}

std::string packConcept(const ConceptSource& c, int page, int contentOffset, const std::string& label) {
    const std::string where = label.empty() ? "concept page " + std::to_string(page) : label;
    // Only the text line count is limited, leaving one line for "END". A page with no text lines
    // is still packed as a header and "END".
    const int p = static_cast<int>(c.text.size());
    if (p > MaxConceptTextLines) {
        throw PackError(where + ": it has " + std::to_string(p) + " text lines; at most " +
                        std::to_string(MaxConceptTextLines) + " fit");
    }
    std::string out;
    appendLine(out, conceptHeader(c, page, where), where + ", header line");
    for (int i = 0; i < p; ++i) {
        const std::string lineWhere = where + ", text line " + std::to_string(i + 1);
        appendLine(out, scrambledPartLine(c.text[static_cast<std::size_t>(i)], EndMarker, contentOffset, lineWhere),
                   lineWhere);
    }
    out += contentLine(EndMarker);
    return out;
}

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    // Binary mode writes the bytes unchanged, with no line-ending translation, and trunc drops any
    // older contents. The second check after close catches a write or flush that failed after the
    // open succeeded.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw PackError("cannot write " + inQuotes(path.string()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw PackError("cannot write " + inQuotes(path.string()));
}

// UTF-8 source text as Windows-1252 bytes.
std::string toWindows1252(std::string_view utf8, int lineNumber) {
    Cp1252Text text = utf8ToCp1252(utf8);
    // Every conversion error carries the source line number, because parseSource calls this for
    // every text value it reads.
    if (!text.problem.empty()) throw PackError("line " + std::to_string(lineNumber) + ": " + text.problem);
    return std::move(text.bytes);
}

// Values may be separated by blanks, tabs or commas, and each may carry one sign. For example "3,
// -1 7" gives {3, -1, 7}. "12a", a bare "+" and a run of more than six digits are refused; the
// six-digit limit keeps stoi from overflowing. An empty value gives no numbers. Going over `most`
// is checked only after the whole list has been read.
std::vector<int> parseNumbers(std::string_view value, std::size_t most, int lineNumber) {
    std::vector<int> numbers;
    std::size_t i = 0;
    while (i < value.size()) {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t' || value[i] == ',')) ++i;
        if (i == value.size()) break;
        std::size_t j = i;
        if (value[j] == '-' || value[j] == '+') ++j;
        const std::size_t digits = j;
        while (j < value.size() && value[j] >= '0' && value[j] <= '9') ++j;
        if (j == digits || j - digits > 6 ||
            (j < value.size() && value[j] != ' ' && value[j] != '\t' && value[j] != ',')) {
            throw PackError("line " + std::to_string(lineNumber) + ": " + inQuotes(value) +
                            " is not a list of whole numbers");
        }
        numbers.push_back(std::stoi(std::string(value.substr(i, j - i))));
        i = j;
    }
    if (numbers.size() > most) {
        throw PackError("line " + std::to_string(lineNumber) + ": at most " + std::to_string(most) +
                        " numbers are allowed here");
    }
    return numbers;
}

}  // namespace

// ---------------------------------------------------------------------------

std::string contentLine(std::string_view bytes) {
    // The length is stored low byte first. For example, 300 bytes give the prefix 0x2C 0x01,
    // followed by the bytes themselves.
    if (bytes.size() > static_cast<std::size_t>(MaxLineLength)) {
        throw PackError("a line of " + std::to_string(bytes.size()) + " characters is longer than " +
                        std::to_string(MaxLineLength));
    }
    std::string out;
    out.reserve(bytes.size() + 2);
    out.push_back(static_cast<char>(bytes.size() & 0xFF));
    out.push_back(static_cast<char>((bytes.size() >> 8) & 0xFF));
    out.append(bytes);
    return out;
}

// Each byte is read as 0 to 255 and the offset is added to it. For example, with offset 10 the
// letter 'A' (65) becomes 75, but byte 250 would become 260 and is refused. An empty line gives an
// empty result.
std::string scrambled(std::string_view plain, int contentOffset) {
    std::string out(plain.size(), '\0');
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const int code = static_cast<unsigned char>(plain[i]);
        const int stored = code + contentOffset;
        if (stored < 0 || stored > 255) {
            throw PackError("character " + std::to_string(i + 1) + " (code " + std::to_string(code) +
                            ") cannot be scrambled: with the content offset " + std::to_string(contentOffset) +
                            " its code would be " + std::to_string(stored) + ", outside 0 to 255");
        }
        out[i] = static_cast<char>(stored);
    }
    return out;
}

namespace {

PackedFiles packLabelled(const ChapterSource& src, int contentOffset, const std::vector<std::string>& questionLabels,
                         const std::vector<std::string>& conceptLabels) {
    // Labels are optional. When a list is shorter than the records, the missing ones get the
    // default "question N" or "concept page N" wording inside packQuestion or packConcept.
    if (src.questions.size() > static_cast<std::size_t>(MaxBankQuestions)) {
        throw PackError("the bank holds " + std::to_string(src.questions.size()) + " questions; at most " +
                        std::to_string(MaxBankQuestions) + " fit");
    }
    if (src.concepts.size() > static_cast<std::size_t>(MaxConceptPages)) {
        throw PackError("there are " + std::to_string(src.concepts.size()) + " concept pages; at most " +
                        std::to_string(MaxConceptPages) + " fit");
    }
    PackedFiles files;
    for (std::size_t i = 0; i < src.questions.size(); ++i) {
        const std::string label = i < questionLabels.size() ? questionLabels[i] : std::string();
        // The index entry is written before its record is appended, so it holds the record's
        // 1-based start. For example, "1" comes first, and if that record is 120 bytes the next
        // entry is "121".
        files.bankIndex += std::to_string(files.bank.size() + 1) + "\r\n";
        files.bank += packQuestion(src.questions[i], static_cast<int>(i + 1), contentOffset, label);
    }
    for (std::size_t i = 0; i < src.concepts.size(); ++i) {
        const std::string label = i < conceptLabels.size() ? conceptLabels[i] : std::string();
        files.conceptIndex += std::to_string(files.conceptPages.size() + 1) + "\r\n";
        files.conceptPages += packConcept(src.concepts[i], static_cast<int>(i + 1), contentOffset, label);
    }
    // File sizes are checked only after everything is packed, against 2147483647, the largest
    // signed 32-bit value.
    if (files.bank.size() > 0x7FFFFFFFu || files.conceptPages.size() > 0x7FFFFFFFu) {
        throw PackError("a content file would pass 2147483647 bytes");
    }
    return files;
}

}  // namespace

// Packs without labels, so any error names the record by its number alone.
PackedFiles pack(const ChapterSource& src, int contentOffset) { return packLabelled(src, contentOffset, {}, {}); }

void writeChapterFiles(const ChapterSource& src, const quiz::ChapterProfile& profile,
                       const std::filesystem::path& folder) {
    // All four file names must be present. The source may hold more questions or pages than the
    // profile needs, and a profile count of zero or less asks for none.
    if (profile.bankIndexFile.empty() || profile.questionBankFile.empty() || profile.conceptIndexFile.empty() ||
        profile.conceptPagesFile.empty()) {
        throw PackError("chapter " + profile.chapterNumber + "'s profile names no content files");
    }
    if (src.questions.size() < static_cast<std::size_t>(profile.bankSize > 0 ? profile.bankSize : 0)) {
        throw PackError("chapter " + profile.chapterNumber + " needs " + std::to_string(profile.bankSize) +
                        " questions; the source holds " + std::to_string(src.questions.size()));
    }
    if (src.concepts.size() < static_cast<std::size_t>(profile.conceptPageCount > 0 ? profile.conceptPageCount : 0)) {
        throw PackError("chapter " + profile.chapterNumber + " needs " + std::to_string(profile.conceptPageCount) +
                        " concept pages; the source holds " + std::to_string(src.concepts.size()));
    }
    const PackedFiles files = pack(src);
    std::error_code ec;
    // A failure to create the folder is kept in ec and not thrown; it shows up when writeFile
    // cannot open its first file.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    writeFile(folder / profile.bankIndexFile, files.bankIndex);
    writeFile(folder / profile.questionBankFile, files.bank);
    writeFile(folder / profile.conceptIndexFile, files.conceptIndex);
    writeFile(folder / profile.conceptPagesFile, files.conceptPages);
}

// A source has record lines "question" or "concept", then "key: value" lines. Blank lines and
// lines with '#' in the first column are skipped. A leading byte order mark is dropped, and CRLF
// line ends are accepted.
ChapterSource parseSource(std::string_view utf8Text) {
    ChapterSource src;
    enum class Kind { None, Question, Concept } kind = Kind::None;
    int recordLine = 0;
    std::vector<std::string> questionLabels;
    std::vector<std::string> conceptLabels;
    bool topicSet = false, picturesSet = false, helpPicturesSet = false;

    // n counts the record just closed, so records are numbered from 1. Each record is packed once
    // with config::ContentOffset only to check it, and the result is discarded. The label is kept
    // so that the final whole-source pack names the same source line.
    auto finishRecord = [&] {
        // Check the record now, so that its error names the source line.
        if (kind == Kind::Question) {
            const int n = static_cast<int>(src.questions.size());
            questionLabels.push_back("question " + std::to_string(n) + " (line " + std::to_string(recordLine) + ")");
            (void)packQuestion(src.questions.back(), n, quiz::config::ContentOffset, questionLabels.back());
        } else if (kind == Kind::Concept) {
            const int n = static_cast<int>(src.concepts.size());
            conceptLabels.push_back("concept page " + std::to_string(n) + " (line " + std::to_string(recordLine) + ")");
            (void)packConcept(src.concepts.back(), n, quiz::config::ContentOffset, conceptLabels.back());
        }
    };

    std::size_t start = 0;
    int lineNumber = 0;
    if (utf8Text.substr(0, 3) == "\xEF\xBB\xBF") start = 3;  // byte order mark
    // The loop runs while start equals the size so that a last line without a newline is still
    // read. Every branch breaks once the line ends at the end of the text, so a trailing newline
    // adds only one empty line, which is skipped.
    while (start <= utf8Text.size()) {
        std::size_t end = utf8Text.find('\n', start);
        if (end == std::string_view::npos) end = utf8Text.size();
        std::string_view raw = utf8Text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string where = "line " + std::to_string(lineNumber);

        std::string_view trimmed = raw;
        while (!trimmed.empty() && (trimmed.back() == ' ' || trimmed.back() == '\t')) trimmed.remove_suffix(1);
        // Trailing blanks are trimmed only for this test and for the record words. A '#' counts
        // only in the very first column, so an indented "#" line is parsed as a key line.
        if (trimmed.empty() || raw.front() == '#') {
            if (end == utf8Text.size()) break;
            continue;
        }
        if (trimmed == "question" || trimmed == "concept") {
            finishRecord();
            recordLine = lineNumber;
            // The duplicate-key flags belong to the record, so they are reset at each new
            // "question" or "concept".
            topicSet = picturesSet = helpPicturesSet = false;
            if (trimmed == "question") {
                kind = Kind::Question;
                src.questions.emplace_back();
            } else {
                kind = Kind::Concept;
                src.concepts.emplace_back();
            }
            if (end == utf8Text.size()) break;
            continue;
        }
        const std::size_t colon = raw.find(':');
        if (colon == std::string_view::npos) {
            throw PackError(where + ": expected \"question\", \"concept\" or a \"key: value\" line");
        }
        const std::string_view key = raw.substr(0, colon);
        std::string_view value = raw.substr(colon + 1);
        // Only one blank after the colon is removed. Further leading blanks stay in the value, so
        // "text:  Speed" stores " Speed".
        if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (kind == Kind::None) throw PackError(where + ": " + inQuotes(key) + " comes before any \"question\" or \"concept\"");

        if (kind == Kind::Question) {
            QuestionSource& q = src.questions.back();
            if (key == "topic") {
                const auto n = parseNumbers(value, 1, lineNumber);
                // With `most` at 1, parseNumbers refuses two numbers. The size test here refuses
                // an empty value, and topicSet refuses a second "topic" line.
                if (n.size() != 1 || topicSet) throw PackError(where + ": a question has one topic number");
                q.topic = n[0];
                topicSet = true;
            } else if (key == "pictures" || key == "help-pictures") {
                // The flag and the target array are both chosen by the key. Fields that are not
                // listed keep the values the record started with.
                bool& set = key == "pictures" ? picturesSet : helpPicturesSet;
                if (set) throw PackError(where + ": " + inQuotes(key) + " is given twice");
                set = true;
                auto& target = key == "pictures" ? q.pictures : q.helpPictures;
                const auto n = parseNumbers(value, target.size(), lineNumber);
                for (std::size_t i = 0; i < n.size(); ++i) target[i] = n[i];
            } else if (key == "header") {
                if (!q.rawHeader.empty()) throw PackError(where + ": \"header\" is given twice");
                q.rawHeader = toWindows1252(value, lineNumber);
                // An empty raw header is refused because questionHeader would build its own header
                // in place of it.
                if (q.rawHeader.empty()) throw PackError(where + ": an empty \"header\" would be replaced by the built one");
            } else if (key == "text") {
                // Once a choice has been given, no further text line is accepted for that
                // question.
                if (!q.choices.empty()) throw PackError(where + ": a question's text lines come before its choices");
                q.text.push_back(toWindows1252(value, lineNumber));
            } else if (key == "choice") {
                q.choices.push_back(toWindows1252(value, lineNumber));
            } else if (key == "help") {
                q.help.push_back(toWindows1252(value, lineNumber));
            } else {
                throw PackError(where + ": a question has no key " + inQuotes(key));
            }
        } else {
            ConceptSource& c = src.concepts.back();
            if (key == "pictures") {
                if (picturesSet) throw PackError(where + ": \"pictures\" is given twice");
                picturesSet = true;
                const auto n = parseNumbers(value, c.pictures.size(), lineNumber);
                for (std::size_t i = 0; i < n.size(); ++i) c.pictures[i] = n[i];
            } else if (key == "text") {
                c.text.push_back(toWindows1252(value, lineNumber));
            } else {
                throw PackError(where + ": a concept page has no key " + inQuotes(key));
            }
        }
        if (end == utf8Text.size()) break;
    }
    // After the last record is checked, the whole source is packed once more with the kept labels.
    // This checks the question and page counts and the file sizes, and errors there still name
    // source lines.
    finishRecord();
    (void)packLabelled(src, quiz::config::ContentOffset, questionLabels, conceptLabels);
    // Only the parsed source is returned; the packed bytes from the check are thrown away.
    return src;
}

}  // namespace quiz::content
