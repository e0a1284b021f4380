// The content packer: what it writes reads back as written, and it refuses
// what the readers would refuse or read back wrongly.
#include <gtest/gtest.h>

#include <functional>

#include "engine/common/numbers.h"
#include "engine/content/content_fixtures.h"
#include "engine/content/content.h"

namespace quiz {
namespace {

using content::ChapterSource;
using content::ConceptSource;
using content::PackError;
using content::QuestionSource;
using testing::TempFolder;

// A question with one text line, two choices and one help line. pack accepts it, so it serves as
// the base for the refusal cases.
QuestionSource simpleQuestion() {
    QuestionSource q;
    q.text = {"What?"};
    q.choices = {"yes", "no"};
    q.help = {"Because."};
    return q;
}

TEST(Packer, IndexHoldsOnePositionPerLineAndLinesAreLengthPrefixed) {
    ChapterSource src;
    src.questions = {simpleQuestion(), simpleQuestion()};
    const auto files = content::pack(src);
    // Both records are the same question, so each takes exactly half of the bank.
    const std::size_t recordSize = files.bank.size() / 2;
    // The index lists 1-based start positions, one per CRLF line: records of 40 bytes would give 1
    // and then 41.
    EXPECT_EQ(files.bankIndex, "1\r\n" + std::to_string(recordSize + 1) + "\r\n");
    // Each line is a two-byte length, low byte first, followed by its bytes: 300 is 0x012C, stored
    // as 0x2C then 0x01.
    EXPECT_EQ(content::contentLine("abc"), std::string("\x03\x00" "abc", 5));
    EXPECT_EQ(content::contentLine(std::string(300, 'x')).substr(0, 2), std::string("\x2C\x01", 2));
    // Scrambling with 19 moves A (65) to T (84) here.
    EXPECT_EQ(content::scrambled("A", 19), "T");
    EXPECT_THROW(content::contentLine(std::string(32768, 'x')), PackError);
}

TEST(Packer, BuiltHeaderPutsEveryFieldInItsColumns) {
    ChapterSource src;
    QuestionSource q = simpleQuestion();
    q.topic = 9;
    q.pictures = {1, 22, 3};
    q.helpPictures = {44, 5, 66};
    src.questions = {q};
    ConceptSource c;
    c.pictures = {1, 2, 3, 4, 5, 6, 77};
    src.concepts = {c};
    const auto files = content::pack(src);
    // The header is the bank's first line. Its length is read from the low prefix byte alone, and
    // the two prefix bytes are skipped.
    const std::string header = files.bank.substr(2, static_cast<unsigned char>(files.bank[0]));
    // The topic sits at column 11, the question pictures at 15, 18 and 21, and the help pictures
    // at 25, 28 and 31, three columns apart.
    const std::vector<std::pair<int, int>> questionFields = {{11, 9}, {15, 1}, {18, 22}, {21, 3},
                                                             {25, 44}, {28, 5}, {31, 66}};
    for (const auto& [column, value] : questionFields) EXPECT_EQ(headerField(header, column), value) << column;
    const std::string conceptHeader = files.conceptPages.substr(2, static_cast<unsigned char>(files.conceptPages[0]));
    // Concept picture i sits at column 3i+7: column 10 for the first, up to 28 for the seventh.
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(headerField(conceptHeader, 3 * i + 7), i == 7 ? 77 : i) << i;
}

// One refusal case: how to break a source that packs, and a piece of the PackError message that
// the break must produce.
struct RefusalCase {
    const char* name;
    std::function<void(ChapterSource&)> breakIt;
    const char* what;
};

TEST(Packer, RefusesWhatTheReadersWouldRefuseOrMisread) {
    const std::vector<RefusalCase> cases = {
        {"character that cannot be scrambled", [](auto& s) { s.questions[0].help = {"\xF0"}; }, "cannot be scrambled"},
        {"text line beginning (A)", [](auto& s) { s.questions[0].text = {"(A) early"}; }, "(A)"},
        {"no choice", [](auto& s) { s.questions[0].choices.clear(); }, "0 choices"},
        {"six choices", [](auto& s) { s.questions[0].choices.assign(6, "x"); }, "6 choices"},
        {"topic 10", [](auto& s) { s.questions[0].topic = 10; }, "topic 10"},
        {"topic -1", [](auto& s) { s.questions[0].topic = -1; }, "topic -1"},
        {"picture 100", [](auto& s) { s.questions[0].helpPictures[2] = 100; }, "picture number 100"},
        {"header whose topic field reads 12",
         [](auto& s) { s.questions[0].rawHeader = testing::headerWithTopic("12"); }, "reads topic 12"},
        {"header whose topic field reads -1",
         [](auto& s) { s.questions[0].rawHeader = testing::headerWithTopic("-1"); }, "reads topic -1"},
        // The help and concept pages stop at the first line beginning "END".
        {"help line equal to END", [](auto& s) { s.questions[0].help = {"END"}; }, "marker"},
        {"help line beginning with END", [](auto& s) { s.questions[0].help = {"Because.", "ENDS here"}; },
         "begins with \"END\""},
        {"concept line beginning with END", [](auto& s) { s.concepts[0].text = {"END of the page", "more"}; },
         "the page would stop there"},
        // "529=" scrambles to "HELP" and "2;1" to "END": they would not read back.
        {"text that scrambles to HELP", [](auto& s) { s.questions[0].text = {"529= x"}; }, "once scrambled"},
        {"help that scrambles to END", [](auto& s) { s.questions[0].help = {"2;1x"}; }, "once scrambled"},
        {"concept text that scrambles to END", [](auto& s) { s.concepts[0].text = {"2;1"}; }, "once scrambled"},
        {"16 text lines", [](auto& s) { s.questions[0].text.assign(16, "t"); }, "16 text lines"},
        {"20 lines before HELP",
         [](auto& s) {
             // 15 text lines and 5 choices add up to 20 lines before HELP.
             s.questions[0].text.assign(15, "t");
             s.questions[0].choices.assign(5, "c");
         },
         "20 lines"},
        {"20 help lines", [](auto& s) { s.questions[0].help.assign(20, "h"); }, "20 help lines"},
        {"30 concept lines", [](auto& s) { s.concepts[0].text.assign(30, "c"); }, "30 text lines"},
        {"171 questions", [](auto& s) { s.questions.resize(171, simpleQuestion()); }, "171 questions"},
        {"21 concept pages", [](auto& s) { s.concepts.resize(21); }, "21 concept pages"},
    };
    // Each case starts from a fresh source and first proves that it packs, so any refusal comes
    // from breakIt alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChapterSource src;
        src.questions = {simpleQuestion()};
        src.concepts = {ConceptSource{}};
        EXPECT_NO_THROW(content::pack(src));
        c.breakIt(src);
        try {
            content::pack(src);
            ADD_FAILURE() << "no PackError";
        } catch (const PackError& e) {
            // Only a substring of the message is checked, so a message may carry more detail than
            // the case names.
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

// One question and one concept page, written as chapter files and read back
// through the program's readers.
struct ReadBack {
    SlotLines question{};
    SlotLines help{};
    ConceptPageLines page{};
};
// Writes the one question and one concept page into a TempFolder under testing::testProfile(1, 1).
// It then reads the question back from QGraf_03.bin with testing::readQuestion and the pages with
// readConceptPages, and returns page 1.
ReadBack packAndReadBack(const QuestionSource& q, const ConceptSource& c) {
    ChapterSource src;
    src.questions = {q};
    src.concepts = {c};
    const ChapterProfile profile = testing::testProfile(1, 1);
    TempFolder folder;
    content::writeChapterFiles(src, profile, folder.path());
    ReadBack r;
    ContentFile bank(folder / "QGraf_03.bin", "Question bank");
    testing::readQuestion(bank, 1, 1, r.question, r.help);
    ConceptTable pages{};
    ConceptPositions positions{};
    readConceptPages(profile, pages, positions, folder.path());
    r.page = pages[1];
    return r;
}

// Text lines are stored scrambled, so the letters of a marker in them are
// no marker line; only "END" at the start of a help or concept line cuts the
// page short.
TEST(Packer, LinesSpellingAMarkerWhereItEndsNothingPackAndReadBack) {
    QuestionSource q;
    q.rawHeader = testing::headerWithTopic(" 9");
    q.text = {"HELP", "END", "ENDING"};
    q.choices = {"HELP", "END"};
    q.help = {"HELP", "HELPING", "End"};
    ConceptSource c;
    c.text = {"HELP", "HELP me", " END"};
    const ReadBack r = packAndReadBack(q, c);
    // The raw header comes back exactly as given, leading blank included.
    EXPECT_EQ(r.question[0], q.rawHeader);
    const std::vector<std::string> questionPart = {"HELP", "END", "ENDING", "(A)HELP", "(B)END", "HELP"};
    for (std::size_t i = 0; i < questionPart.size(); ++i) EXPECT_EQ(r.question[i + 1], questionPart[i]) << i;
    // The help gets an END line appended, and the mixed-case End before it does not stop the help.
    const std::vector<std::string> helpPart = {"HELP", "HELPING", "End", "END"};
    for (std::size_t i = 0; i < helpPart.size(); ++i) EXPECT_EQ(r.help[i + 1], helpPart[i]) << i;
    // The blank before END keeps that line from being a marker, so the page runs on to the
    // appended END.
    const std::vector<std::string> page = {"HELP", "HELP me", " END", "END"};
    for (std::size_t i = 0; i < page.size(); ++i) EXPECT_EQ(r.page[i + 1], page[i]) << i;
}

TEST(Packer, LargestRecordsPackAndReadBack) {
    QuestionSource q;
    q.text.assign(14, "t");
    q.choices.assign(5, "c");
    q.help.assign(19, "h");
    ConceptSource c;
    c.text.assign(29, "p");
    const ReadBack r = packAndReadBack(q, c);
    EXPECT_EQ(r.question[15], "(A)c");
    EXPECT_EQ(r.question[20], "HELP");
    EXPECT_EQ(r.help[20], "END");
    EXPECT_EQ(r.page[30], "END");
}

TEST(Packer, WriteChapterFilesRefusesASourceShorterThanTheProfile) {
    TempFolder folder;
    ChapterSource src;
    src.questions = {simpleQuestion()};
    // With one question and no concept page, the source falls short of both test profiles.
    EXPECT_THROW(content::writeChapterFiles(src, testing::testProfile(2), folder.path()), PackError);
    EXPECT_THROW(content::writeChapterFiles(src, testing::testProfile(1, 1), folder.path()), PackError);
    ChapterProfile unnamed;
    EXPECT_THROW(content::writeChapterFiles(src, unnamed, folder.path()), PackError);
}

TEST(SourceFormat, ParsesEveryKeyAndConvertsToWindows1252) {
    // Line ends may be CRLF or LF, and a line starting with # is skipped.
    const std::string text =
        "# chapter 03 sample\r\n"
        "question\r\n"
        "topic: 4\n"
        "pictures: 3 0 7\n"
        "help-pictures: 0 2\n"
        "text: A speed of 3 \xC2\xB5m/s \xE2\x80\x93 fast?\n"
        "text:\n"
        "text:  two blanks kept as one\n"
        "choice: yes\n"
        "choice: no\n"
        "help: Think;\n"
        "\n"
        "question\n"
        "header: raw header   1\n"
        "choice: only\n"
        "concept\n"
        "pictures: 1 2 3\n"
        "text: Page @one&\n";
    const ChapterSource src = content::parseSource(text);
    ASSERT_EQ(src.questions.size(), 2u);
    const QuestionSource& q = src.questions[0];
    EXPECT_EQ(q.topic, 4);
    EXPECT_EQ(q.pictures, (std::array<int, 3>{3, 0, 7}));
    // Missing picture numbers are filled with 0: two help pictures become {0, 2, 0}, and three
    // concept pictures fill the first 3 of 7.
    EXPECT_EQ(q.helpPictures, (std::array<int, 3>{0, 2, 0}));
    // UTF-8 becomes Windows-1252, with U+00B5 mapped to 0xB5 and the en dash U+2013 to 0x96. An
    // empty text: gives an empty line, and only the single blank after the colon is dropped.
    EXPECT_EQ(q.text, (std::vector<std::string>{"A speed of 3 \xB5m/s \x96 fast?", "", " two blanks kept as one"}));
    EXPECT_EQ(q.choices, (std::vector<std::string>{"yes", "no"}));
    EXPECT_EQ(q.help, std::vector<std::string>{"Think;"});
    // A header: value is kept raw, inner blanks included.
    EXPECT_EQ(src.questions[1].rawHeader, "raw header   1");
    ASSERT_EQ(src.concepts.size(), 1u);
    EXPECT_EQ(src.concepts[0].pictures, (std::array<int, 7>{1, 2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(src.concepts[0].text, std::vector<std::string>{"Page @one&"});
}

TEST(SourceFormat, BadInputNamesTheSourceLine) {
    struct Case {
        const char* text;
        const char* what;
    };
    // Each message must say where the fault is in the source: the line for a fault in one line, or
    // the question or concept page and its first line for a fault in a whole record.
    for (const Case& c : {
             Case{"question\nchoice: a\ntxt: b\n", "line 3"},
             Case{"text: early\n", "line 1"},
             Case{"question\nchoice: \xCE\xA9\n", "line 2: the character U+03A9"},
             Case{"question\nchoice: \xC3\n", "line 2: the text is not valid UTF-8"},
             Case{"question\ntopic: x\n", "line 2"},
             Case{"question\npictures: 1 2 3 4\nchoice: a\n", "line 2"},
             Case{"question\nchoice: a\n\nquestion\ntopic: 12\nchoice: a\n", "question 2 (line 4)"},
             Case{"question\nchoice: a\nconcept\ntext: END\n", "concept page 1 (line 3)"},
             Case{"question\ntopic: 1\n", "question 1 (line 1)"},
         }) {
        SCOPED_TRACE(c.text);
        try {
            content::parseSource(c.text);
            ADD_FAILURE() << "no PackError";
        } catch (const PackError& e) {
            EXPECT_NE(std::string(e.what()).find(c.what), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace quiz
