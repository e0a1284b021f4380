/*
 * Builds the printed analysis report as a flat list of print items and renders such a list as text
 * lines. analysisReport uses ReportWriter to lay out, in order, the date and name header, the
 * profile's title lines, the topic table, the summary and the check-code line. The summary values
 * are copied from the analysis window's caption texts rather than recomputed. renderReportText
 * replays the items, tracking the current width in characters. A tab that is already passed wraps
 * to a new line, and a number item's text comes from printItemNumberText.
 */
#include "engine/results/report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/common/numbers.h"
#include "quiz_config.h"

namespace quiz {
namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t characterCount(const std::string& text) {
    // Counts every byte whose top two bits are not 10, so a two-byte "é" counts once.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Each call appends one item and returns the writer, so a line is written as one chain; take hands
// over the collected list.
class ReportWriter {
public:
    ReportWriter& tab(int column) { return add(PrintItem::tab(column)); }
    ReportWriter& text(std::string t) { return add(PrintItem::textItem(std::move(t))); }
    ReportWriter& number(double v) { return add(PrintItem::numberItem(v)); }
    ReportWriter& end() { return add(PrintItem::endLine()); }
    ReportWriter& emptyLines(int n) {
        for (int i = 0; i < n; ++i) end();
        return *this;
    }
    std::vector<PrintItem> take() { return std::move(items_); }

private:
    ReportWriter& add(PrintItem item) {
        items_.push_back(std::move(item));
        return *this;
    }
    std::vector<PrintItem> items_;
};

}  // namespace

double checkNumber(const std::string& highestScoreText, const std::string& averageScoreText,
                   const std::string& nameField) {
    // The factors are read back from the shown captions, so the check uses the rounded figures.
    // Example: 40 x 30 x a 5-character name gives 6000 plus CheckAddend.
    double product = leadingNumber(highestScoreText) * leadingNumber(averageScoreText);
    product *= static_cast<double>(characterCount(nameField));
    return product + config::CheckAddend;
}

std::vector<PrintItem> analysisReport(const RunState& run, const SummaryTexts& panels, const Clock& clock) {
    const ChapterProfile& profile = run.profile;
    ReportWriter w;

    w.emptyLines(5);
    w.tab(5).text(formatDate(clock.now())).tab(60).text(run.lastName).text(", ").text(run.firstName).end();
    w.tab(5).text(formatTime(clock.now())).end();
    w.emptyLines(1);
    w.tab(profile.reportTitleTab).text(profile.reportFamilyLine).end();
    w.tab(profile.reportTitleTab).text(profile.reportTitleLine).end();
    w.emptyLines(2);

    w.tab(35).text("Questions").tab(50).text("Answered").tab(65).text("Percent").end();
    // No EndLine here: the tabs that follow continue this same line, since column 35 lies past the
    // roughly 22 characters written so far.
    w.tab(5).number(run.topicsOnCount).text("Question Topics");
    w.tab(35).text("Presented").tab(50).text("Correctly").tab(65).text("Correct").end();
    w.tab(5).text(std::string(21, '=')).tab(35).text(std::string(9, '='));
    w.tab(50).text(std::string(9, '=')).tab(65).text(std::string(7, '=')).end();

    // The profile's row count never reaches past the nine topics.
    const int rows = std::clamp<int>(profile.reportTopicRows, 0, 9);
    for (int t = 1; t <= rows; ++t) {
        const auto i = static_cast<std::size_t>(t);
        w.tab(5).text(run.topicNames[i]);
        w.tab(38).number(run.presentedByTopic[i]);
        w.tab(53).number(run.correctByTopic[i]);
        // Unlike the counts, the percent goes out as formatted text, without the blanks a number
        // item adds.
        w.tab(67).text(formatWhole(run.percentByTopic[i])).end();
    }
    w.emptyLines(2);

    w.tab(18).text("Trials ................................ = ").number(static_cast<double>(run.trialCount)).end();
    w.tab(18).text("Quiz Score ............................ = ").text(panels.quizScore).end();
    w.tab(18).text("Highest Quiz Score .................... = ").text(panels.highestScore).end();
    w.tab(18).text("Average Quiz Score .................... = ").text(panels.averageScore).end();
    w.tab(18).text("Average Percent Correct ............... = ").text(panels.averagePercentCorrect).end();
    w.emptyLines(2);

    // The check figure is computed from the same caption texts that the summary lines print.
    const double check = checkNumber(panels.highestScore, panels.averageScore, run.nameField);
    w.tab(5).text(run.launchTitle).tab(60).text("code#").number(check).end();
    return w.take();
}

std::string printItemNumberText(double value) {
    // Whole numbers below 1e15 use printedNumber. Any other value goes through %.15G, which can
    // also yield exponent form.
    if (std::isfinite(value) && std::nearbyint(value) == value && std::fabs(value) < 1e15) return printedNumber(value);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15G", value);
    std::string digits = buf;
    // A leading zero before the point is dropped, so 0.25 prints as " .25 " and -0.25 as "-.25 ".
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    else if (digits.rfind("-0.", 0) == 0) digits.erase(1, 1);
    return (digits.front() == '-' ? digits : " " + digits) + " ";
}

std::vector<std::string> renderReportText(const std::vector<PrintItem>& items) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t width = 0;  // characters on the current line
    bool open = false;      // something printed or tabbed since the last line end
    auto put = [&](const std::string& text) {
        line += text;
        width += characterCount(text);
        open = true;
    };
    for (const PrintItem& item : items) {
        switch (item.kind) {
            case PrintItem::Kind::Text:
                put(item.text);
                break;
            case PrintItem::Kind::Number:
                put(printItemNumberText(item.number));
                break;
            case PrintItem::Kind::Tab: {
                // A column below 1 is treated as column 1.
                const std::size_t column = static_cast<std::size_t>(std::max(item.column, 1));
                // Wraps when the text already reaches the tab's column. With width 40 and tab 35,
                // a new line starts and 34 blanks follow. With width 34 and tab 35, no blanks are
                // added and the line continues.
                if (width + 1 > column) {
                    lines.push_back(line);
                    line.clear();
                    width = 0;
                }
                put(std::string(column - 1 - width, ' '));
                break;
            }
            case PrintItem::Kind::EndLine:
                lines.push_back(line);
                line.clear();
                width = 0;
                open = false;
                break;
        }
    }
    // A line still open at the end is kept. Because EndLine clears open, a list ending in EndLine
    // adds no extra empty line.
    if (open) lines.push_back(line);
    return lines;
}

}  // namespace quiz
