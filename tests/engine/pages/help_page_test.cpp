/*
 * Checks showHelpPage against the help part of quiz slot 1. Each test stores a record with
 * putQuestion, renders its help lines onto a DrawingSurface and a RecordingPictures array, and
 * then checks the text runs, their positions, the picture calls and run.lineIndex. The fixture
 * keeps one surface and one picture array for the whole test, so a later page starts from the font
 * and the pictures that the earlier page left behind. Faults must come out as ContentError or
 * RunError with the messages asserted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/common/errors.h"
#include "engine/pages/page_fixture.h"
#include "engine/pages/pages.h"

namespace quiz {
namespace {

using namespace quiz::testing;

class HelpPageTest : public ::testing::Test {
protected:
    // Controls 0 to 6 exist while helpImageMax is 4, so 5 and 6 are real controls past the limit;
    // questionNumber 1 marks a question as on screen, which showHelpPage requires.
    HelpPageTest() : run(profile), surface(metrics, pageBaseFont()), pictures(6) { run.questionNumber = 1; }

    void help(const std::string& headerLine, const std::vector<std::string>& helpPart) {
        // The question part is one choice and "HELP"; the help lines land in helpLines[1] from
        // entry 1 on.
        putQuestion(run, 1, headerLine, {"(A) x", "HELP"}, helpPart);
        showHelpPage(run, surface, pictures);
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& r : surface.runs()) out.push_back(r.text);
        return out;
    }

    ChapterProfile profile = pageProfile();
    RunState run;
    FixedMetrics metrics;
    DrawingSurface surface;
    RecordingPictures pictures;
};

TEST_F(HelpPageTest, NoHelpLinesLeavesOnlyThePictures) {
    surface.printText("old page");
    // The "old page" run must be gone, so the page clears the surface even when it draws no text;
    // lineIndex 1 is the entry holding "END".
    help(header(1, {}, {3}), {"END"});
    EXPECT_TRUE(surface.runs().empty());
    EXPECT_TRUE(pictures.isShown(3));
    EXPECT_EQ(run.lineIndex, 1);
}

TEST_F(HelpPageTest, StopsAtTheFirstLineBeginningWithCapitalEnd) {
    // Only an upper-case "END" prefix stops the page: "End", "end" and "EN" are printed, "ENDING
    // four" at entry 5 stops it, and lineIndex stays on that entry.
    help(header(1), {"one", "End two", "end three", "EN", "ENDING four", "five", "END"});
    EXPECT_EQ(texts(), (std::vector<std::string>{"one", "End two", "end three", "EN"}));
    EXPECT_EQ(run.lineIndex, 5);
    const auto& runs = surface.runs();
    EXPECT_EQ(runs[0].y, HelpPageTop);
    EXPECT_EQ(runs[0].x, Column5);
    EXPECT_EQ(runs[3].y, HelpPageTop + 3 * Line12);
}

TEST_F(HelpPageTest, ReadsTheHelpFieldsOfTheQuestionHeader) {
    struct Case {
        const char* name;
        std::string header;
        std::set<int> shown;
    };
    // A field that is blank, "00", non-numeric, or past the end of a short header shows nothing;
    // in the 27-character header only the field at columns 25-26 exists and reads 5.
    const std::vector<Case> cases = {
        {"three pictures", header(1, {1, 1, 1}, {2, 4, 6}), {2, 4, 6}},
        {"blank fields", header(1, {2}), {}},
        {"zeros", "Q00001     1  00 00 00  00 00 00", {}},
        {"no digits", "Q00001     1                ab x ", {}},
        {"same picture twice", header(1, {}, {3, 0, 3}), {3}},
        {"header too short for the last two", "Q00001     1  00 00 00   5 ", {5}},
        {"header ends before the help fields", "Q00001     1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the record is cleared, so each case's expected set is compared on its own.
        pictures.shown.clear();
        help(c.header, {"END"});
        EXPECT_EQ(pictures.shown, c.shown);
    }
}

TEST_F(HelpPageTest, HidesThePreviousPicturesFirst) {
    help(header(1, {}, {2, 6}), {"END"});
    pictures.calls.clear();
    help(header(1, {}, {1}), {"END"});
    // Pictures 0 to helpImageMax (4) are hidden in order before any show.
    EXPECT_EQ(pictures.calls,
              (std::vector<std::string>{"hide 0", "hide 1", "hide 2", "hide 3", "hide 4", "show 1"}));
    // 6 lies past HelpImageMax: shown once, never hidden again.
    EXPECT_EQ(pictures.shown, (std::set<int>{1, 6}));
}

TEST_F(HelpPageTest, FontSettingsCarryOverToTheNextPage) {
    // The codes on the first page leave the surface in the symbol font at size 15 with underline,
    // and the second page has no codes to change that.
    help(header(1), {"@[big#", "END"});
    help(header(1), {"p q", "END"});
    const TextRun& first = surface.runs().front();
    EXPECT_EQ(first.text, "p q");  // no symbol code on this page: the font stays
    EXPECT_EQ(first.font.name, "symbol");
    EXPECT_EQ(first.font.size, 15.0);
    EXPECT_TRUE(first.font.underline);

    help(header(1), {"#ab", "END"});
    // The "#" code splits "ab" into two runs, and the run after the first character is in Times
    // New Roman again.
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(surface.runs()[1].font.name, "Times New Roman");
}

TEST_F(HelpPageTest, EveryPageStartsAtTwoHundredTwips) {
    // Each page resets the vertical position, and any raise still pending from the page before is
    // dropped.
    help(header(1), {"{{{x^", "END"});  // moved down and left a raise pending
    help(header(1), {"y", "z", "END"});
    EXPECT_EQ(surface.runs()[0].y, HelpPageTop);
    EXPECT_EQ(surface.runs()[1].y, HelpPageTop + Line12);
}

TEST_F(HelpPageTest, MissingEndOrMissingControlIsAContentError) {
    // Bank question 12 in slot 1 lets the message name both numbers.
    run.quizOrder[1] = 12;
    // Twenty lines of text with no "END" run past the help rows.
    std::vector<std::string> noEnd(20, "text");
    try {
        help(header(1), noEnd);
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("QGraf_99.bin, question 12 (quiz slot 1)"), std::string::npos) << message;
        EXPECT_NE(message.find("END"), std::string::npos) << message;
    }
    // No text may be drawn before the error is found.
    EXPECT_TRUE(surface.runs().empty());

    try {
        // Picture 7 in the third help field has no control, since controls run 0 to 6.
        help(header(1, {}, {0, 0, 7}), {"END"});
        ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("picture 7"), std::string::npos) << message;
        EXPECT_NE(message.find("columns 31-32"), std::string::npos) << message;
    }
}

TEST_F(HelpPageTest, HelpWithoutAQuestionOnScreenIsRefused) {
    // Zero means no question is on screen.
    run.questionNumber = 0;
    EXPECT_THROW(showHelpPage(run, surface, pictures), RunError);
}

}  // namespace
}  // namespace quiz
