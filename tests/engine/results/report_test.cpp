// The printed analysis report: its lines, columns and check figure.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "engine/results/run_fixture.h"
#include "quiz_config.h"
#include "engine/results/analysis.h"
#include "engine/results/report.h"

namespace quiz {
namespace {

using testing::makeRun;
using testing::playQuiz;

// Builds a time point from local calendar fields; tm_isdst = -1 lets mktime decide whether
// daylight saving applies, so the report prints the same local time that was given.
std::chrono::system_clock::time_point localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Hands out its times one read after another; the last one repeats.
class ScriptedClock final : public Clock {
public:
    explicit ScriptedClock(std::vector<std::chrono::system_clock::time_point> times) : times_(std::move(times)) {}
    std::chrono::system_clock::time_point now() const override {
        // Past the end of the script the last time repeats, so a test with one time serves both
        // reads; next_ keeps counting, so reads() reports every call.
        const auto t = times_[next_ < times_.size() ? next_ : times_.size() - 1];
        ++next_;
        return t;
    }
    std::size_t reads() const { return next_; }

private:
    std::vector<std::chrono::system_clock::time_point> times_;
    // mutable because now() is const in the Clock interface, yet each read must move forward.
    mutable std::size_t next_ = 0;
};

std::string sp(std::size_t n) { return std::string(n, ' '); }

// A topic row: name at column 5, presented at 38, correct at 53 (number
// items: sign blank, digits, blank), percent at 67.
std::string topicRow(const std::string& name, const std::string& presented, const std::string& correct,
                     const std::string& percent) {
    std::string line = sp(4) + name;
    // Pads to 37 characters so the presented item starts at column 38; a name longer than that is
    // the case the long-text test covers.
    line += sp(37 - line.size()) + " " + presented + " ";
    line += sp(52 - line.size()) + " " + correct + " ";
    line += sp(66 - line.size()) + percent;
    return line;
}

// A report takes two stages: analysisReport builds print items from the run and the panel texts,
// and renderReportText lays those items out as lines.
std::vector<std::string> reportLines(const RunState& run, const AnalysisView& view, const Clock& clock) {
    return renderReportText(analysisReport(run, view.summary, clock));
}

TEST(Report, KnownRunInChapterThree) {
    RunState run = makeRun(chapterProfile03());
    // Over the nine topics 15 are presented and 10 correct, so the average percent line shows 67.
    playQuiz(run, {{1, 2, 2}, {2, 2, 1}, {3, 3, 2}, {4, 1, 0}, {5, 2, 2}, {6, 1, 1}, {7, 2, 1}, {8, 1, 0}, {9, 1, 1}},
             28);
    const AnalysisView view = showAnalysis(run);
    ScriptedClock clock({localTime(2026, 3, 5, 13, 59, 22)});

    const std::vector<std::string> lines = reportLines(run, view, clock);
    // The check figure is highest × average × characters of nameField, plus the addend: here 28 ×
    // 28 × 12.
    const double check = 28.0 * 28.0 * 12.0 + config::CheckAddend;  // "Ada@Lovelace": 12 characters
    // Five blank lines open the report. The trial count is a number item (sign blank, digits,
    // blank), so it ends in a blank; the other four summary values are panel texts printed as they
    // are.
    const std::vector<std::string> expected = {
        "", "", "", "", "",
        sp(4) + "05-Mar-26" + sp(46) + "Lovelace, Ada",
        sp(4) + "1:59:22 PM",
        "",
        sp(29) + "   Torvale",
        sp(29) + "    Kinematics",
        "", "",
        sp(34) + "Questions" + sp(6) + "Answered" + sp(7) + "Percent",
        sp(4) + " 9 Question Topics" + sp(12) + "Presented" + sp(6) + "Correctly" + sp(6) + "Correct",
        sp(4) + std::string(21, '=') + sp(9) + std::string(9, '=') + sp(6) + std::string(9, '=') + sp(6) +
            std::string(7, '='),
        topicRow(" Speed", "2", "2", "100"),
        topicRow(" Velocity", "2", "1", "50"),
        topicRow(" Acceleration", "3", "2", "67"),
        topicRow(" Constant Acceleration", "1", "0", "0"),
        topicRow(" Acceleration of Gravity", "2", "2", "100"),
        topicRow(" Free Fall", "1", "1", "100"),
        topicRow(" Kinematic Equations", "2", "1", "50"),
        topicRow(" Inst. Velocity/Acceleration", "1", "0", "0"),
        topicRow(" Motion Graphs", "1", "1", "100"),
        "", "",
        sp(17) + "Trials ................................ =  1 ",
        sp(17) + "Quiz Score ............................ = 28",
        sp(17) + "Highest Quiz Score .................... = 28",
        sp(17) + "Average Quiz Score .................... = 28",
        sp(17) + "Average Percent Correct ............... = 67",
        "", "",
        sp(4) + "Physics Review" + sp(41) + "code#" + printItemNumberText(check),
    };
    ASSERT_EQ(lines.size(), 34u);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    EXPECT_EQ(clock.reads(), 2u);  // once for the date, again for the time
}

// The four summary texts are copied without being recomputed, even when they disagree with the
// run; only the trial count comes from the run. The hour prints without a leading zero, while
// minutes and seconds keep theirs.
TEST(Report, SummaryLinesPrintThePanelTextsAsTheyAre) {
    RunState run = makeRun(chapterProfile03());
    run.trialCount = 3;
    const SummaryTexts panels{"-4", "12", "-1", "55"};
    ScriptedClock clock({localTime(2026, 3, 5, 9, 5, 7)});
    const std::vector<std::string> lines = renderReportText(analysisReport(run, panels, clock));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[6], sp(4) + "9:05:07 AM");
    EXPECT_EQ(lines[26], sp(17) + "Trials ................................ =  3 ");
    EXPECT_EQ(lines[27], sp(17) + "Quiz Score ............................ = -4");
    EXPECT_EQ(lines[28], sp(17) + "Highest Quiz Score .................... = 12");
    EXPECT_EQ(lines[29], sp(17) + "Average Quiz Score .................... = -1");
    EXPECT_EQ(lines[30], sp(17) + "Average Percent Correct ............... = 55");
}

TEST(Report, ChapterTwoPrintsEightRowsWhileTotalsCoverNine) {
    RunState run = makeRun(chapterProfile02());
    playQuiz(run, {{1, 5, 5}, {9, 10, 0}}, 12);
    const AnalysisView view = showAnalysis(run);
    EXPECT_EQ(view.rows[8].topicName, " Unit Vectors");
    ScriptedClock clock({localTime(2026, 12, 14, 14, 6, 16)});
    const std::vector<std::string> lines = reportLines(run, view, clock);
    ASSERT_EQ(lines.size(), 33u);
    EXPECT_EQ(lines[9], sp(29) + "      Vectors");
    EXPECT_EQ(lines[15], topicRow(" Scalars", "5", "5", "100"));
    EXPECT_EQ(lines[22], topicRow(" Cross Product", "0", "0", "0"));
    EXPECT_EQ(lines[23], "");
    for (const std::string& line : lines) EXPECT_EQ(line.find("Unit Vectors"), std::string::npos) << line;
    EXPECT_EQ(lines[29], sp(17) + "Average Percent Correct ............... = 33");  // 5 of 15
}

// Both chapters indent their two title lines by 24 blanks instead of the 29 of chapter three;
// midnight prints as 12:00:00 AM.
TEST(Report, ChaptersFifteenAndTwentyPrintTheirTitlesAtColumnTwentyFive) {
    for (const ChapterProfile* profile : {&chapterProfile15(), &chapterProfile20()}) {
        RunState run = makeRun(*profile);
        playQuiz(run, {{1, 15, 15}}, 100);
        const AnalysisView view = showAnalysis(run);
        ScriptedClock clock({localTime(2026, 1, 2, 0, 0, 0)});
        const std::vector<std::string> lines = reportLines(run, view, clock);
        ASSERT_EQ(lines.size(), 34u);
        EXPECT_EQ(lines[8], sp(24) + profile->reportFamilyLine);
        EXPECT_EQ(lines[9], sp(24) + profile->reportTitleLine);
        EXPECT_EQ(lines[6], sp(4) + "12:00:00 AM");
    }
    EXPECT_EQ(chapterProfile15().reportFamilyLine, "      Torvale");
    EXPECT_EQ(chapterProfile20().reportTitleLine, "  Electromagnetic Induction");
}

TEST(Report, SwitchedOffTopicPrintsNoNameAndZeros) {
    RunState run = makeRun(chapterProfile03());
    run.topicNames[4] = "";
    run.topicsOnCount = 8;
    playQuiz(run, {{1, 15, 3}}, 3);
    const AnalysisView view = showAnalysis(run);
    ScriptedClock clock({localTime(2026, 3, 5, 12, 0, 0)});
    const std::vector<std::string> lines = reportLines(run, view, clock);
    EXPECT_EQ(lines[6], sp(4) + "12:00:00 PM");
    EXPECT_EQ(lines[13].substr(0, 22), sp(4) + " 8 Question Topics");
    EXPECT_EQ(lines[18], topicRow("", "0", "0", "0"));
    EXPECT_EQ(lines[15], topicRow(" Speed", "15", "3", "20"));
}

TEST(Report, LongTextsPushTheNextColumnToTheNextLine) {
    // The 4-blank indent plus a 56-character title ends at column 60, beyond the tab to column 60
    // for code#, so code# goes to a new line. The topic name ends at column 38 and pushes its
    // numbers down the same way, giving 36 lines instead of 34.
    RunState run = makeRun(chapterProfile03());
    run.launchTitle = std::string(56, 'T');  // runs past column 60
    run.topicNames[1] = " " + std::string(33, 'N');  // ends at column 38
    playQuiz(run, {{1, 15, 15}}, 100);
    const AnalysisView view = showAnalysis(run);
    ScriptedClock clock({localTime(2026, 3, 5, 12, 0, 0)});
    const std::vector<std::string> lines = reportLines(run, view, clock);
    ASSERT_EQ(lines.size(), 36u);
    EXPECT_EQ(lines[15], sp(4) + run.topicNames[1]);
    EXPECT_EQ(lines[16], sp(37) + " 15 " + sp(11) + " 15 " + sp(10) + "100");
    EXPECT_EQ(lines[34], sp(4) + run.launchTitle);
    EXPECT_EQ(lines[35].substr(0, 64), sp(59) + "code#");
}

TEST(Report, CheckFigure) {
    // Highest x average x characters of NameField, plus the addend.
    EXPECT_EQ(checkNumber("34", "30", "Ada@Lovelace"), 34.0 * 30.0 * 12.0 + config::CheckAddend);
    // A zero highest wipes out the product, leaving only the addend.
    EXPECT_EQ(checkNumber("0", "-7", "Ada@Lovelace"), config::CheckAddend);
    // A negative average makes the product negative: 5 × -3 × 8 = -120.
    EXPECT_EQ(checkNumber("5", "-3", "Anna@Lee"), -120.0 + config::CheckAddend);
    // Characters, not bytes: "Zoë@Öz" has six.
    EXPECT_EQ(checkNumber("2", "3", "Zo\xC3\xAB@\xC3\x96z"), 36.0 + config::CheckAddend);
}

// The figure comes from the panel texts given, not from the run: highest "5", average "-3" and the
// 8 characters of "Anna@Lee". It is the last item before the closing endLine.
TEST(Report, CheckFigureOnTheLastLineComesFromThePanelTexts) {
    RunState run = makeRun(chapterProfile03());
    run.nameField = "Anna@Lee";
    run.trialCount = 2;
    const SummaryTexts panels{"-9", "5", "-3", "40"};
    ScriptedClock clock({localTime(2026, 3, 5, 12, 0, 0)});
    const std::vector<PrintItem> items = analysisReport(run, panels, clock);
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items.back(), PrintItem::endLine());
    const PrintItem& figure = items[items.size() - 2];
    ASSERT_EQ(figure.kind, PrintItem::Kind::Number);
    EXPECT_EQ(figure.number, 5.0 * -3.0 * 8.0 + config::CheckAddend);
}

TEST(Report, DateAndTimeAreReadSeparately) {
    RunState run = makeRun(chapterProfile03());
    // The date comes from the first clock read and the time from the second, so a report that
    // starts at 23:59:59 shows the 14th together with 12:00:01 AM of the next day.
    ScriptedClock clock({localTime(2026, 12, 14, 23, 59, 59), localTime(2026, 12, 15, 0, 0, 1)});
    const std::vector<std::string> lines = renderReportText(analysisReport(run, {"0", "0", "0", "0"}, clock));
    EXPECT_EQ(lines[5].substr(0, 13), sp(4) + "14-Dec-26");
    EXPECT_EQ(lines[6], sp(4) + "12:00:01 AM");
}

TEST(RenderReportText, PrintSemantics) {
    using P = PrintItem;
    // Tabs count columns from 1: tab(3) starts text at column 3, a tab to the current column adds
    // nothing, and a tab behind the cursor starts a new line. tab(0) acts as tab(1), and a line
    // left without endLine is still returned.
    const std::vector<P> items = {
        P::tab(3), P::textItem("ab"), P::tab(5), P::textItem("c"), P::endLine(),  // tab to the current column stays
        P::endLine(),                                                             // empty line
        P::numberItem(7), P::numberItem(-2), P::textItem("|"), P::endLine(),
        P::textItem("abcdef"), P::tab(3), P::textItem("x"), P::endLine(),  // past the column: next line
        P::tab(0), P::textItem("y"),                                      // column 0 is column 1; no end
    };
    const std::vector<std::string> expected = {"  abc", "", " 7 -2 |", "abcdef", "  x", "y"};
    EXPECT_EQ(renderReportText(items), expected);
}

// Number items print a blank or a minus sign, then the digits, then a trailing blank; fractions
// drop the leading zero, as .5 and -.5 show.
TEST(RenderReportText, NumberItems) {
    EXPECT_EQ(printItemNumberText(9), " 9 ");
    EXPECT_EQ(printItemNumberText(0), " 0 ");
    EXPECT_EQ(printItemNumberText(-120), "-120 ");
    EXPECT_EQ(printItemNumberText(16951), " 16951 ");
    // Fractions keep up to 15 significant digits.
    EXPECT_EQ(printItemNumberText(4711.25), " 4711.25 ");
    EXPECT_EQ(printItemNumberText(123456789.125), " 123456789.125 ");
    EXPECT_EQ(printItemNumberText(0.5), " .5 ");
    EXPECT_EQ(printItemNumberText(-0.5), "-.5 ");
}

}  // namespace
}  // namespace quiz
