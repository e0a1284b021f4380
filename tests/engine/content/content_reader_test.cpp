// The content readers: line format, unscrambling, record parts and their
// bounds, index files, and the errors that every bad file must end in.
#include <gtest/gtest.h>

#include <functional>

#include "engine/common/errors.h"
#include "engine/common/numbers.h"
#include "engine/content/content_fixtures.h"
#include "engine/content/content.h"

namespace quiz {
namespace {

using testing::headerWithTopic;
using testing::plainLine;
using testing::rawQuestion;
using testing::scrambledLine;
using testing::TempFolder;
using testing::testProfile;

// Returns stem1 to stemN, used to fill a record with an exact number of lines; a count of 0 gives
// an empty list.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) lines.push_back(stem + std::to_string(i));
    return lines;
}

// Reads one question record at `position` of file `bytes`.
struct ReadQuestion {
    SlotLines question{};
    SlotLines help{};
};
// Overwrites QGraf_03.bin in the folder with bytes, opens it as "Question bank" and reads the
// record at position. Positions count bytes from 1. number shows in error messages as "bank
// question N".
ReadQuestion readQuestionFrom(const TempFolder& folder, const std::string& bytes, std::int32_t position = 1,
                              int number = 1) {
    folder.write("QGraf_03.bin", bytes);
    ContentFile file(folder / "QGraf_03.bin", "Question bank");
    ReadQuestion r;
    testing::readQuestion(file, position, number, r.question, r.help);
    return r;
}

// Returns the ContentError message. Other exceptions propagate. When nothing is thrown, the
// failure is recorded and an empty string comes back, so the callers' find checks fail as well.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const ContentError& e) {
        return e.what();
    }
    ADD_FAILURE() << "no ContentError";
    return {};
}

// Unscrambling undoes scrambled exactly, high bytes such as 0xB5 included, and an empty line stays
// empty. With offset 19, byte 20 becomes 1 and byte 19 becomes 0. Byte 18 would fall below zero,
// so it throws.
TEST(ContentLine, UnscrambleSubtractsTheOffsetAndKeepsEmptyLines) {
    EXPECT_EQ(unscrambleLine(content::scrambled("Speed = 3 m/s \xB5")), "Speed = 3 m/s \xB5");
    EXPECT_EQ(unscrambleLine(""), "");
    EXPECT_EQ(unscrambleLine("\x14", 19), std::string(1, '\x01'));
    EXPECT_EQ(unscrambleLine(std::string(1, '\x13'), 19), std::string(1, '\0'));
    EXPECT_THROW(unscrambleLine(std::string(1, '\x12'), 19), ContentError);
    // A negative offset can push a code above 255.
    EXPECT_THROW(unscrambleLine("\xFF", -1), ContentError);
}

// The packer writes the topic and the picture numbers into the header, and they read back at
// columns 11, 15, 18, 21, 25, 28 and 31. Zeros mean no picture.
TEST(QuestionRecord, PackedQuestionReadsBackWithEveryLineInItsEntry) {
    TempFolder folder;
    content::QuestionSource q;
    q.topic = 7;
    q.pictures = {4, 0, 12};
    q.helpPictures = {0, 9, 0};
    q.text = {"A car ^2 moves;", "", "at 3 m/s."};
    q.choices = {"right", "wrong one", "wrong two"};
    q.help = {"", "Use v = d/t."};
    content::ChapterSource src;
    src.questions = {q};
    const auto r = readQuestionFrom(folder, content::pack(src).bank);

    // Entry 0 holds the header. The question lines start at entry 1, and the choices get their
    // "(A)" to "(C)" prefixes from the packer.
    EXPECT_EQ(headerField(r.question[0], 11), 7);
    EXPECT_EQ(headerField(r.question[0], 15), 4);
    EXPECT_EQ(headerField(r.question[0], 18), 0);
    EXPECT_EQ(headerField(r.question[0], 21), 12);
    EXPECT_EQ(headerField(r.question[0], 25), 0);
    EXPECT_EQ(headerField(r.question[0], 28), 9);
    EXPECT_EQ(headerField(r.question[0], 31), 0);
    const std::vector<std::string> expectQuestion = {"A car ^2 moves;", "", "at 3 m/s.", "(A)right",
                                                     "(B)wrong one", "(C)wrong two", "HELP"};
    for (std::size_t i = 0; i < expectQuestion.size(); ++i) EXPECT_EQ(r.question[i + 1], expectQuestion[i]) << i;
    // Every entry after the HELP marker must be an empty string.
    for (std::size_t i = expectQuestion.size() + 1; i < r.question.size(); ++i) EXPECT_EQ(r.question[i], "") << i;
    // The help table leaves entry 0 empty, because the header sits only in question[0]. Help lines
    // start at entry 1, and an empty help line is kept as "".
    EXPECT_EQ(r.help[0], "");
    EXPECT_EQ(r.help[1], "");
    EXPECT_EQ(r.help[2], "Use v = d/t.");
    EXPECT_EQ(r.help[3], "END");
    EXPECT_EQ(r.help[4], "");
}

// With no help lines, END lands in entry 1 of the help table.
TEST(QuestionRecord, HelpPartWithoutLinesHoldsEndInEntryOne) {
    TempFolder folder;
    const auto r = readQuestionFrom(folder, rawQuestion(headerWithTopic(" 1"), {"(A)x"}, {}));
    EXPECT_EQ(r.question[1], "(A)x");
    EXPECT_EQ(r.question[2], "HELP");
    EXPECT_EQ(r.help[1], "END");
}

// Markers are checked on the raw, unscrambled bytes. A raw line equal to the marker ends its part.
// A raw line that only begins with the marker, like "HELP " or "ENDLESS", is stored as read. Any
// other line is unscrambled. So a scrambled "END" becomes the text "END" without ending the part.
TEST(QuestionRecord, OnlyTheExactMarkerEndsAPartAndLinesBeginningWithItStayAsRead) {
    TempFolder folder;
    std::string bytes = plainLine(headerWithTopic(" 1"));
    bytes += scrambledLine("text");
    bytes += plainLine("HELP ");  // begins with the marker: kept as read
    bytes += scrambledLine("help");  // small letters: unscrambled, part goes on
    bytes += plainLine("HELPING");
    bytes += scrambledLine("(A)yes");
    bytes += plainLine("HELP");
    bytes += plainLine("ENDLESS");  // help part: kept as read, goes on
    bytes += scrambledLine("END");  // stored scrambled: not the marker
    bytes += plainLine("End");      // not the marker: unscrambled
    bytes += plainLine("END");
    bytes += plainLine("END");  // after the marker: never read
    const auto r = readQuestionFrom(folder, bytes);
    EXPECT_EQ(r.question[2], "HELP ");
    EXPECT_EQ(r.question[3], "help");
    EXPECT_EQ(r.question[4], "HELPING");
    EXPECT_EQ(r.question[5], "(A)yes");
    EXPECT_EQ(r.question[6], "HELP");
    EXPECT_EQ(r.help[1], "ENDLESS");
    EXPECT_EQ(r.help[2], "END");
    // "End" does not begin with "END", so it is unscrambled like any text line. That is why the
    // expected value is computed rather than written out.
    EXPECT_EQ(r.help[3], unscrambleLine("End"));
    EXPECT_EQ(r.help[4], "END");
    EXPECT_EQ(r.help[5], "");
}

TEST(QuestionRecord, PositionOneAndRecordsInAnyOrder) {
    TempFolder folder;
    const std::string first = rawQuestion(headerWithTopic(" 1"), {"(A)first"}, {});
    const std::string second = rawQuestion(headerWithTopic(" 2"), {"(A)second"}, {});
    const std::string bytes = first + second;
    EXPECT_EQ(readQuestionFrom(folder, bytes, 1).question[1], "(A)first");
    // The second record starts one byte past the end of the first, which shows positions are
    // 1-based byte offsets.
    EXPECT_EQ(readQuestionFrom(folder, bytes, static_cast<std::int32_t>(first.size() + 1)).question[1], "(A)second");
}

// The table bounds: the largest record that fits reads whole; one line more
// is a ContentError naming the marker.
struct BoundCase {
    const char* name;
    std::function<std::string(int extra)> bytes;  // extra = 0: fits; 1: one line too many
    const char* marker;
};

// Each case builds its record with extra 0 to fit and extra 1 to overflow by one line. 15 text
// lines and 4 choices fill entries 1-19, which puts HELP at 20. 19 help lines likewise put END at
// 20. The third case uses 14 text lines and 5 choices, so HELP is again at 20, and one "more" line
// pushes it past.
TEST(RecordBounds, LargestRecordReadsWholeAndOneLineMoreFails) {
    const std::vector<BoundCase> cases = {
        {"HELP on record line 20",
         [](int extra) {
             auto lines = numbered("t", 15 + extra);
             for (auto& c : std::vector<std::string>{"(A)a", "(B)b", "(C)c", "(D)d"}) lines.push_back(c);
             return rawQuestion(headerWithTopic(" 1"), lines, {});
         },
         "\"HELP\""},
        {"19 help lines and END",
         [](int extra) { return rawQuestion(headerWithTopic(" 1"), {"(A)a"}, numbered("h", 19 + extra)); },
         "\"END\""},
        {"HELP on record line 20 with five choices after 14 text lines",
         [](int extra) {
             auto lines = numbered("t", 14);
             for (auto& c : std::vector<std::string>{"(A)a", "(B)b", "(C)c", "(D)d", "(E)e"}) lines.push_back(c);
             for (int i = 0; i < extra; ++i) lines.push_back("more");
             return rawQuestion(headerWithTopic(" 1"), lines, {});
         },
         "\"HELP\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto r = readQuestionFrom(folder, c.bytes(0));
        // The marker of one table or the other sits at entry 20, the last entry a record can fill.
        EXPECT_TRUE(r.question[20] == "HELP" || r.help[20] == "END");
        // Number 4 lets the message be checked for "bank question 4 at position 1".
        const std::string message = errorOf([&] { readQuestionFrom(folder, c.bytes(1), 1, 4); });
        EXPECT_NE(message.find(c.marker), std::string::npos) << message;
        EXPECT_NE(message.find("QGraf_03.bin"), std::string::npos) << message;
        EXPECT_NE(message.find("bank question 4 at position 1"), std::string::npos) << message;
    }
}

// The header is entry 0, 29 text lines take entries 1-29, and END lands on entry 30. A 30th text
// line would push END beyond the table.
TEST(RecordBounds, ConceptPageOf29TextLinesFitsAnd30Fail) {
    TempFolder folder;
    auto page = [](int textLines) {
        std::string out = plainLine("C01      1  0");
        for (const auto& l : numbered("c", textLines)) out += scrambledLine(l);
        return out + plainLine("END");
    };
    folder.write("Cgraf_03.bin", page(29));
    {
        ContentFile file(folder / "Cgraf_03.bin", "Concept pages file");
        ConceptPageLines row{};
        readConceptRecord(file, 1, 1, row);
        EXPECT_EQ(row[29], "c29");
        EXPECT_EQ(row[30], "END");
    }
    folder.write("Cgraf_03.bin", page(30));
    ContentFile file(folder / "Cgraf_03.bin", "Concept pages file");
    ConceptPageLines row{};
    const std::string message = errorOf([&] { readConceptRecord(file, 1, 5, row); });
    EXPECT_NE(message.find("concept page 5 at position 1"), std::string::npos) << message;
    EXPECT_NE(message.find("\"END\""), std::string::npos) << message;
}

TEST(RecordBounds, FirstChoiceRowMustComeByLine16) {
    TempFolder folder;
    const auto fits = readQuestionFrom(folder, rawQuestion(headerWithTopic(" 1"), [] {
        auto l = numbered("t", 15);
        l.push_back("(A)a");
        return l;
    }(), {}));
    EXPECT_EQ(fits.question[16], "(A)a");
    const std::string late = errorOf([&] {
        auto l = numbered("t", 16);
        l.push_back("(A)a");
        readQuestionFrom(folder, rawQuestion(headerWithTopic(" 1"), l, {}));
    });
    EXPECT_NE(late.find("record line 17"), std::string::npos) << late;
    const std::string none = errorOf([&] { readQuestionFrom(folder, rawQuestion(headerWithTopic(" 1"), {"a", "(B)b"}, {})); });
    EXPECT_NE(none.find("no choice row \"(A)\""), std::string::npos) << none;
}

// Every error of a malformed bank names the file, the record with its
// position, and what was wrong.
struct FailureCase {
    const char* name;
    std::function<std::string()> bytes;  // the record that starts at position 5
    const char* what;
};

// Each bad record follows four filler bytes and is read at position 5 as question 7, so the
// message must carry the real position and number.
TEST(ContentErrors, EveryMalformedRecordNamesFileRecordAndFault) {
    const std::string good = rawQuestion(headerWithTopic(" 1"), {"(A)a"}, {"h"});
    const std::vector<FailureCase> cases = {
        {"negative length",
         [&] { return plainLine(headerWithTopic(" 1")) + std::string("\xFE\xFF", 2) + "abc"; },
         "negative (-2)"},
        {"file ends inside a line", [&] { return good.substr(0, good.size() - 2); }, "cut short"},
        {"file ends inside a length field", [&] { return plainLine(headerWithTopic(" 1")) + std::string(1, '\x05'); },
         "cut short"},
        {"file ends before the marker", [&] { return plainLine(headerWithTopic(" 1")) + scrambledLine("(A)a"); },
         "cut short"},
        {"misspelt HELP marker",
         [&] {
             std::string b = plainLine(headerWithTopic(" 1")) + scrambledLine("(A)a");
             // Thirty non-marker lines overflow the question table before any "HELP", and the
             // error names the missing marker.
             for (int i = 0; i < 30; ++i) b += plainLine("HELLO");
             return b;
         },
         "no \"HELP\" marker line"},
        {"misspelt END marker",
         [&] {
             std::string b = plainLine(headerWithTopic(" 1")) + scrambledLine("(A)a") + plainLine("HELP");
             for (int i = 0; i < 30; ++i) b += plainLine("Ende");
             return b;
         },
         "no \"END\" marker line"},
        {"character below the offset",
         [&] {
             // This line is stored unscrambled, so its byte 5 lies below the offset and the
             // message names code 5.
             return plainLine(headerWithTopic(" 1")) + scrambledLine("(A)a") + plainLine(std::string("ok\x05", 3)) +
                    plainLine("HELP") + plainLine("END");
         },
         "code 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        // The "1234" prefix makes the record start at byte 5.
        const std::string message = errorOf([&] { readQuestionFrom(folder, "1234" + c.bytes(), 5, 7); });
        EXPECT_NE(message.find("Question bank \"" + (folder / "QGraf_03.bin").string() + "\""), std::string::npos)
            << message;
        EXPECT_NE(message.find("bank question 7 at position 5"), std::string::npos) << message;
        EXPECT_NE(message.find(c.what), std::string::npos) << message;
    }
}

TEST(ContentErrors, PositionsOutsideTheFileAndMissingFiles) {
    TempFolder folder;
    folder.write("QGraf_03.bin", rawQuestion(headerWithTopic(" 1"), {"(A)a"}, {}));
    ContentFile file(folder / "QGraf_03.bin", "Question bank");
    SlotLines q{};
    // Zero, negative and past-the-end positions all fail. The message repeats the position exactly
    // as passed.
    for (std::int32_t position : {0, -3, 1000}) {
        const std::string message = errorOf([&] { readQuestionHeader(file, position, 2, q); });
        EXPECT_NE(message.find("bank question 2 at position " + std::to_string(position)), std::string::npos)
            << message;
    }
    // Opening a missing file fails, and the check below shows the file is not created. A folder
    // path fails as well.
    const std::string missing = errorOf([&] { ContentFile f(folder / "QGraf_99.bin", "Question bank"); });
    EXPECT_NE(missing.find("QGraf_99.bin"), std::string::npos) << missing;
    EXPECT_NE(missing.find("missing"), std::string::npos) << missing;
    EXPECT_FALSE(std::filesystem::exists(folder / "QGraf_99.bin"));  // never created
    EXPECT_THROW(ContentFile(folder.path(), "Question bank"), ContentError);  // a folder is no file
}

// readIndexFile reads exactly count whole numbers. Commas, spaces, tabs, CR, LF and blank lines
// separate them, and a leading '+' is allowed. Nothing after the count-th number is read, and a
// count of 0 returns an empty list.
TEST(IndexFile, TakesExactlyTheNumbersNeededAndIgnoresTheRest) {
    TempFolder folder;
    struct Case {
        std::string text;
        int count;
        std::vector<std::int32_t> numbers;
    };
    const std::vector<Case> cases = {
        {"1\r\n35, 70 ,  +90\n\n 120\t7 garbage that is never read", 6, {1, 35, 70, 90, 120, 7}},
        {"1\r\n35", 0, {}},
        {"1\n2\n3", 3, {1, 2, 3}},  // no line end after the last number
        // The last number read stops at the first character that cannot
        // continue it; whatever follows is never looked at.
        {"1 2 3x", 3, {1, 2, 3}},
        {"1\r\n2\r\n3\x1A", 3, {1, 2, 3}},  // a DOS end-of-file mark
        {"1\r\n2\r\n3\r\n\x1A", 3, {1, 2, 3}},
        {"7,-12.5e3 and more", 2, {7, -12}},
        {"2147483647;-2147483648", 1, {2147483647}},
        {"1 -2147483648x", 2, {1, -2147483648}},
        {"0001 2", 1, {1}},
        {"1 2 3" + std::string(100, 'x'), 3, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.write("QMark_03.dat", c.text);
        EXPECT_EQ(readIndexFile(folder / "QMark_03.dat", "Bank index", c.count), c.numbers);
    }
}

// Each case asks for 3 numbers. Lines are counted from 1, and the message gives both the number's
// place and its line.
TEST(IndexFile, ShortMissingOrMalformedIndexIsAContentError) {
    TempFolder folder;
    struct Case {
        std::string text;
        const char* what;
    };
    const std::vector<Case> cases = {
        {"1\n2\n", "holds only 2 numbers; 3 are needed"},
        {"", "holds only 0 numbers"},
        {"1\n2\n\x1A", "number 3 (line 3)"},
        // Before the last number needed, a number must stand alone.
        {"1\n2x\n3\n", "number 2 (line 2): \"2x\" is not a whole number"},
        {"1\x1A\n2\n3", "number 1 (line 1): \"1\x1A\" is not a whole number"},
        {"1\n+-2\n3\n", "\"+-2\" is not a whole number"},
        {"1\n99999999999\n3\n", "\"99999999999\" is not a whole number"},
        // The last one must begin with a number that fits 32 bits.
        {"1\n2\nx3\n", "number 3 (line 3): \"x3\" is not a whole number"},
        {"1\n2\n-\n", "\"-\" is not a whole number"},
        {"1 2 2147483648x", "\"2147483648x\" is not a whole number"},
        {"1 2 -99999999999", "\"-99999999999\" is not a whole number"},
        {std::string(70, '0') + "1 2 3", "number 1 (line 1): the number is too long"},
        {"1 2 " + std::string(70, '0') + "3", "number 3 (line 1): the number is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.write("QMark_03.dat", c.text);
        const std::string message = errorOf([&] { readIndexFile(folder / "QMark_03.dat", "Bank index", 3); });
        EXPECT_NE(message.find("Bank index \"" + (folder / "QMark_03.dat").string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.what), std::string::npos) << message;
    }
    // A missing index file fails with a message naming the file.
    const std::string missing = errorOf([&] { readIndexFile(folder / "gone.dat", "Bank index", 3); });
    EXPECT_NE(missing.find("gone.dat"), std::string::npos) << missing;
}

// writeChapterFiles writes the pages and their index, Cmark_03.dat. readConceptPages then follows
// the index to fill pages 1 to 3 and their positions. The first page starts the file, so its
// position is 1.
TEST(ConceptPages, ReadsEveryPageThroughTheIndex) {
    TempFolder folder;
    content::ChapterSource src;
    for (int p = 1; p <= 3; ++p) {
        content::ConceptSource c;
        c.pictures = {p, 0, 0, 0, 0, 0, 11};
        c.text = {"Page " + std::to_string(p), ""};
        src.concepts.push_back(c);
    }
    const ChapterProfile profile = testProfile(0, 3);
    content::writeChapterFiles(src, profile, folder.path());
    ConceptTable pages{};
    ConceptPositions positions{};
    readConceptPages(profile, pages, positions, folder.path());
    EXPECT_EQ(positions[1], 1);
    for (int p = 1; p <= 3; ++p) {
        const auto& row = pages[static_cast<std::size_t>(p)];
        // The first picture number reads back at column 10 and the seventh at column 28.
        EXPECT_EQ(headerField(row[0], 10), p);
        EXPECT_EQ(headerField(row[0], 28), 11);
        EXPECT_EQ(row[1], "Page " + std::to_string(p));
        EXPECT_EQ(row[2], "");
        EXPECT_EQ(row[3], "END");
    }
    // Only entries 1 to conceptPageCount are filled, so entries 0 and 4 keep their empty header.
    EXPECT_EQ(pages[0][0], "");
    EXPECT_EQ(pages[4][0], "");

    // Without the index file, the whole read fails with a message naming "Concept index" and the
    // file.
    std::filesystem::remove(folder / "Cmark_03.dat");
    const std::string message = errorOf([&] { readConceptPages(profile, pages, positions, folder.path()); });
    EXPECT_NE(message.find("Concept index"), std::string::npos) << message;
    EXPECT_NE(message.find("Cmark_03.dat"), std::string::npos) << message;
}

}  // namespace
}  // namespace quiz
