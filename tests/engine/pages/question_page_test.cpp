/*
 * Checks showNextQuestion, which moves run.questionNumber on to the next quiz slot, reads that
 * slot's question lines, shuffles the choices with the given Random, draws the text and the
 * labelled choices, hides and shows pictures, and passes the question number to a panel callback.
 * ScriptedRandom makes each shuffle exact, so the tests can assert choiceOrder, correctChoice,
 * choiceText, lineIndex, run positions, picture calls and the per-topic counters. The error tests
 * check that a refused question leaves the run, the surface, the panel and the pictures unchanged.
 * A separate test feeds a stuck generator and expects the shuffle to give up with an error.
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

class QuestionPageTest : public ::testing::Test {
protected:
    // Controls 0 to 8 exist, above questionImageMax 5, so pictures past the limit can be shown and
    // left alone.
    QuestionPageTest() : run(profile), surface(metrics, pageBaseFont()), pictures(8) {}

    void next() {
        // The panel callback only keeps the last text it was given.
        showNextQuestion(run, surface, pictures, [this](const std::string& t) { panel = t; }, random);
    }
    // Texts of the runs in display order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& r : surface.runs()) out.push_back(r.text);
        return out;
    }
    // On a missing run the failure is recorded, and a static empty run is returned so the test can
    // go on without a dangling reference.
    const TextRun& runOf(std::string_view text) {
        const TextRun* r = findRun(surface, text);
        if (!r) {
            ADD_FAILURE() << "no run \"" << text << "\"";
            static const TextRun none{};
            return none;
        }
        return *r;
    }

    ChapterProfile profile = pageProfile();
    RunState run;
    FixedMetrics metrics;
    DrawingSurface surface;
    RecordingPictures pictures;
    ScriptedRandom random;
    std::string panel;
};

TEST_F(QuestionPageTest, ShowsTheShuffledChoicesUnderTheirLabels) {
    putQuestion(run, 1, header(4),
                {"What is it?", "(A) right", "(B) second", "(C) third", "(D) fourth", "HELP"});
    // Draws 3, then 3 again (drawn anew), 1, 4, 2.
    random.script({0.5, 0.6, 0.0, 0.8, 0.3});
    next();

    // choiceOrder[k] is the original choice shown at position k, so original choice 1 ("right")
    // sits at position 2, which is correctChoice.
    EXPECT_EQ(run.choiceCount, 4);
    EXPECT_EQ((std::vector<int>(run.choiceOrder.begin() + 1, run.choiceOrder.begin() + 5)),
              (std::vector<int>{3, 1, 4, 2}));
    EXPECT_EQ(run.correctChoice, 2);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.used(), 5u);
    // The label is printed apart from the text, and the text starts at column 4 of the row with
    // its blank kept.
    EXPECT_EQ(texts(), (std::vector<std::string>{"What is it?", "(A) ", " third", "(B) ", " right", "(C) ",
                                                 " fourth", "(D) ", " second"}));
    // Each choice on its own output line at column 5, the text behind its label.
    for (int k = 0; k < 4; ++k) {
        const TextRun& label = surface.runs()[static_cast<std::size_t>(1 + 2 * k)];
        const TextRun& text = surface.runs()[static_cast<std::size_t>(2 + 2 * k)];
        EXPECT_EQ(label.x, Column5);
        EXPECT_EQ(label.y, QuestionPageTop + (k + 1) * Line12);
        // The text starts four label characters to the right, at 120 each under FixedMetrics.
        EXPECT_EQ(text.x, Column5 + 4 * 120);
        EXPECT_EQ(text.y, label.y);
    }
    // choiceText is indexed by the original choice, not by the display position.
    EXPECT_EQ(run.choiceText[1], " right");
    EXPECT_EQ(run.lineIndex, 2);  // row "(A)"
}

TEST_F(QuestionPageTest, SingleChoice) {
    putQuestion(run, 1, header(1), {"(A) only", "HELP"});
    // A draw that reaches 1 after rounding must still pick a choice within 1..n.
    random.script({0.99999999});  // rounds to 1 in single precision: still the first choice
    next();
    EXPECT_EQ(run.choiceCount, 1);
    EXPECT_EQ(run.choiceOrder[1], 1);
    EXPECT_EQ(run.correctChoice, 1);
    EXPECT_EQ(texts(), (std::vector<std::string>{"(A) ", " only"}));
}

TEST_F(QuestionPageTest, DrawJustUnderOneStaysWithinTheChoices) {
    putQuestion(run, 1, header(1), {"(A) a", "(B) b", "(C) c", "(D) d", "(E) e", "HELP"});
    // 0.99999999 with five choices must give 5, not 6; then 0.0, 0.2, 0.4 and 0.6 give 1 to 4,
    // which puts original choice 1 at position 2.
    random.script({0.99999999, 0.0, 0.2, 0.4, 0.6});
    next();
    EXPECT_EQ((std::vector<int>(run.choiceOrder.begin() + 1, run.choiceOrder.end())),
              (std::vector<int>{5, 1, 2, 3, 4}));
    EXPECT_EQ(run.correctChoice, 2);
}

TEST_F(QuestionPageTest, ChoiceCountIsTheLastRowCarryingItsOwnLabel) {
    struct Case {
        const char* name;
        std::vector<std::string> part;
        int count;
        std::vector<std::string> choiceTexts;  // stored choices 1..count
    };
    // Counting stops at the last row that carries its own letter; rows before it count whatever
    // they hold, and each choice text is the row from column 4 on, empty when the row is shorter.
    const std::vector<Case> cases = {
        {"B then D", {"(A) a", "(B) b", "(D) d", "HELP"}, 2, {" a", " b"}},
        {"unlabelled middle", {"(A) a", "xyz rest", "(C) c", "HELP"}, 3, {" a", " rest", " c"}},
        {"short middle", {"(A) a", "ab", "(C) c", "HELP"}, 3, {" a", "", " c"}},
        {"five", {"T", "(A)", "(B)x", "(C) c", "(D) d", "(E) e", "HELP"}, 5, {"", "x", " c", " d", " e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Resetting the number makes each case use slot 1 again.
        run.questionNumber = 0;
        putQuestion(run, 1, header(2), c.part);
        std::vector<double> draws;
        // (i+0.5)/n lands in the middle of the i-th interval, so the order stays 1..n and
        // correctChoice is 1.
        for (int i = 0; i < c.count; ++i) draws.push_back((i + 0.5) / c.count);  // order 1..n
        random.script(draws);
        next();
        EXPECT_EQ(run.choiceCount, c.count);
        std::vector<std::string> got;
        for (int i = 1; i <= c.count; ++i) got.push_back(run.choiceText[static_cast<std::size_t>(i)]);
        EXPECT_EQ(got, c.choiceTexts);
        EXPECT_EQ(run.correctChoice, 1);
    }
}

TEST_F(QuestionPageTest, NoTextLinesPutsTheFirstChoiceAtTheTop) {
    // A y left over from an earlier page must not move the first choice when the question has no
    // text lines.
    surface.setCurrentY(5000);  // wherever the last question left it
    putQuestion(run, 1, header(1), {"(A) x", "(B) y", "HELP"});
    random.script({0.0, 0.9});
    next();
    EXPECT_EQ(surface.runs().front().text, "(A) ");
    EXPECT_EQ(surface.runs().front().x, Column5);
    EXPECT_EQ(surface.runs().front().y, QuestionPageTop);
}

TEST_F(QuestionPageTest, QuestionNumberPanelAndSlot) {
    putQuestion(run, 1, header(1), {"first", "(A) x", "HELP"});
    putQuestion(run, 15, header(1), {"fifteenth", "(A) x", "HELP"});
    random.script({0.0});
    next();
    // The panel text has a leading blank.
    EXPECT_EQ(panel, " 1");
    EXPECT_EQ(run.questionNumber, 1);
    EXPECT_EQ(runOf("first").y, QuestionPageTop);

    // From question 14 the next slot is 15.
    run.questionNumber = 14;
    random.script({0.0});
    next();
    EXPECT_EQ(panel, " 15");
    EXPECT_EQ(run.questionNumber, 15);
    EXPECT_EQ(texts().front(), "fifteenth");
}

TEST_F(QuestionPageTest, HidesEveryPictureThenShowsTheNamedOnes) {
    pictures.show(3);
    pictures.show(8);
    pictures.calls.clear();
    // Fields: 2, blank, 7 (above QuestionImageMax 5 but a control).
    putQuestion(run, 1, header(1, {2, 0, 7}), {"(A) x", "HELP"});
    random.script({0.0});
    next();
    // Pictures 0 to questionImageMax (5) are hidden in order, then each non-zero field is shown; 7
    // is shown although it lies above the limit.
    EXPECT_EQ(pictures.calls, (std::vector<std::string>{"hide 0", "hide 1", "hide 2", "hide 3", "hide 4",
                                                         "hide 5", "show 2", "show 7"}));
    EXPECT_TRUE(pictures.isShown(8));  // past QuestionImageMax: never hidden
    EXPECT_FALSE(pictures.isShown(3));
    EXPECT_EQ(run.pictureNumbers[1], 2);
    // A blank field is stored as 0.
    EXPECT_EQ(run.pictureNumbers[2], 0);
    EXPECT_EQ(run.pictureNumbers[3], 7);
}

TEST_F(QuestionPageTest, BlankZeroAndShortPictureFieldsShowNothing) {
    const std::string headers[] = {
        header(1),
        header(1, {0, 0, 0}),
        "Q00001     1  00 00 00",
        "Q00001     1  ab -3",
        "Q00001     1",
    };
    for (const auto& h : headers) {
        SCOPED_TRACE(h);
        run.questionNumber = 0;
        pictures.calls.clear();
        putQuestion(run, 1, h, {"(A) x", "HELP"});
        random.script({0.0});
        next();
        // rfind with position 0 tests only for a "show" prefix.
        for (const auto& call : pictures.calls) EXPECT_EQ(call.rfind("show", 0), std::string::npos) << call;
    }
}

TEST_F(QuestionPageTest, EachQuestionStartsInTimesNewRomanAndKeepsTheSize) {
    putQuestion(run, 1, header(1), {"@[big", "(A) a#", "HELP"});
    putQuestion(run, 2, header(1), {"next", "(A) b", "HELP"});
    random.script({0.0});
    next();
    EXPECT_EQ(surface.font().name, "symbol");  // the last code had no character after it
    random.script({0.0});
    next();
    const TextRun& first = runOf("next");
    EXPECT_EQ(first.font.name, "Times New Roman");
    EXPECT_EQ(first.font.size, 15.0);
    EXPECT_TRUE(first.font.underline);
    // Size and underline carry over while the font name resets, and y starts again at the top.
    EXPECT_EQ(first.y, QuestionPageTop);
    EXPECT_EQ(surface.runs().size(), 3u);  // the first page was cleared
}

TEST_F(QuestionPageTest, OneShotAtTheEndOfTheTextRaisesTheFirstLabel) {
    putQuestion(run, 1, header(1), {"x^", "(A) 2", "HELP"});
    random.script({0.0});
    next();
    // The one-shot raise at the end of the text lifts the next output line by 75.
    const float line2 = QuestionPageTop - 75 + Line12;
    EXPECT_EQ(runOf("(A) ").y, line2);
    EXPECT_EQ(runOf(" ").y, line2);  // the blank behind the label ends the raise
    EXPECT_EQ(runOf("2").y, line2 + 75);
}

// The topic is read from the header field at columns 11-12 and counted each time its question is
// presented.
TEST_F(QuestionPageTest, CountsTheTopicAsPresented) {
    putQuestion(run, 1, header(4), {"(A) x", "HELP"});
    putQuestion(run, 2, header(4), {"(A) x", "HELP"});
    putQuestion(run, 3, header(9), {"(A) x", "HELP"});
    for (int i = 0; i < 3; ++i) {
        random.script({0.0});
        next();
    }
    EXPECT_EQ(run.presentedByTopic[4], 2.0f);
    EXPECT_EQ(run.presentedByTopic[9], 1.0f);
    EXPECT_EQ(run.presentedByTopic[1], 0.0f);
}

TEST_F(QuestionPageTest, RowAOnLineSixteenIsRead) {
    std::vector<std::string> part(15, "t");
    for (const char* row : {"(A) a", "(B) b", "(C) c", "(D) d", "(E) e"}) part.push_back(row);
    putQuestion(run, 1, header(1), part);  // lines 1..20, no room for "HELP"
    random.script({0.1, 0.3, 0.5, 0.7, 0.9});
    next();
    EXPECT_EQ(run.choiceCount, 5);
    EXPECT_EQ(run.lineIndex, 16);
}

TEST_F(QuestionPageTest, ContentErrorsNameTheQuestionAndChangeNothing) {
    struct Case {
        const char* name;
        std::string header;
        std::vector<std::string> part;
        std::vector<std::string> expected;  // parts of the message
    };
    std::vector<std::string> late(16, "t");
    late.push_back("(A) a");
    std::vector<std::string> none(20, "text");
    const std::vector<Case> cases = {
        {"no row (A)", header(1), none, {"(A)", "lines 1 to 20"}},
        {"no row (A) in lower case", header(1), {"(a) x", "HELP"}, {"(A)"}},
        {"row (A) past 16", header(1), late, {"line 17", "16"}},
        {"missing picture control", header(1, {0, 9}), {"(A) x", "HELP"}, {"picture 9", "columns 18-19"}},
        {"topic past 9", header(12), {"(A) x", "HELP"}, {"topic 12"}},
    };
    run.quizOrder[1] = 37;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        run.questionNumber = 0;
        pictures.calls.clear();
        putQuestion(run, 1, c.header, c.part);
        random.script({0.0});
        try {
            next();
            ADD_FAILURE() << "no error";
        } catch (const ContentError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("QGraf_99.bin"), std::string::npos) << message;
            EXPECT_NE(message.find("question 37"), std::string::npos) << message;
            EXPECT_NE(message.find("quiz slot 1"), std::string::npos) << message;
            for (const auto& part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
        // Checks are done before any change: the number, the pictures and the surface stay as they
        // were.
        EXPECT_EQ(run.questionNumber, 0);
        EXPECT_TRUE(pictures.calls.empty());
        EXPECT_TRUE(surface.runs().empty());
    }
}

TEST_F(QuestionPageTest, NoSlotPastTheTable) {
    // The last slot is already reached, so there is none to go to.
    run.questionNumber = MaxQuizSlots;
    EXPECT_THROW(next(), RunError);
}

TEST_F(QuestionPageTest, WindowWithoutEveryPictureUpToItsLimitIsRefused) {
    // Controls 0 to 3 only, fewer than questionImageMax needs.
    RecordingPictures few(3);  // QuestionImageMax is 5
    putQuestion(run, 1, header(1), {"(A) x", "HELP"});
    random.script({0.0});
    EXPECT_THROW(showNextQuestion(run, surface, few, {}, random), RunError);
    // The window is refused before any picture is touched.
    EXPECT_TRUE(few.calls.empty());
}

}  // namespace
}  // namespace quiz

namespace quiz {
namespace {

using namespace quiz::testing;

// A generator stuck on one value: after a generous number of tries the
// page must give up with an error instead of freezing the screen.
class StuckRandom final : public Random {
public:
    void reseed() override {}
    double next() override {
        // Past this count a logic_error, not the RunError expected, would fail the test.
        if (++calls > 20'000'000) throw std::logic_error("the shuffle never gave up on a stuck generator");
        // 0.25 always picks choice 1 of two, so choice 2 is never drawn.
        return 0.25;
    }
    long calls = 0;
};

TEST(QuestionPageShuffle, StuckGeneratorEndsInAnErrorAndChangesNothing) {
    ChapterProfile profile = pageProfile();
    RunState run(profile);
    FixedMetrics metrics;
    DrawingSurface surface(metrics, pageBaseFont());
    RecordingPictures pictures(8);
    putQuestion(run, 1, header(2, {1}), {"Which?", "(A) one", "(B) two", "HELP"});
    StuckRandom random;
    std::string panel = "before";

    EXPECT_THROW(showNextQuestion(run, surface, pictures, [&](const std::string& t) { panel = t; }, random),
                 RunError);
    // Nothing is committed when the shuffle fails: the question number, the panel, the surface,
    // the pictures and the topic counter stay unchanged.
    EXPECT_EQ(run.questionNumber, 0);
    EXPECT_EQ(panel, "before");
    EXPECT_TRUE(surface.runs().empty());
    EXPECT_TRUE(pictures.calls.empty());
    EXPECT_EQ(run.presentedByTopic[2], 0.0f);
}

}  // namespace
}  // namespace quiz
