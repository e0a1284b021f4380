// The printed analysis report as a list of print items, for the printer
// service to print, and a fixed-width rendering of such a list.
#pragma once

#include <string>
#include <vector>

#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "engine/results/analysis.h"

namespace quiz {

// One item of a print statement.  Items of one line follow each other with
// no space between them; EndLine ends the line (alone: an empty line).
struct PrintItem {
    enum class Kind { Text, Number, Tab, EndLine };
    Kind kind = Kind::EndLine;
    std::string text;    // Text
    double number = 0;   // Number: a leading blank unless negative, one trailing blank
    int column = 0;      // Tab: column n counted from 1; the next line's column n when past it

    static PrintItem textItem(std::string t) { return {Kind::Text, std::move(t), 0, 0}; }
    static PrintItem numberItem(double v) { return {Kind::Number, {}, v, 0}; }
    static PrintItem tab(int n) { return {Kind::Tab, {}, 0, n}; }
    static PrintItem endLine() { return {Kind::EndLine, {}, 0, 0}; }

    friend bool operator==(const PrintItem&, const PrintItem&) = default;
};

// The check figure: highest score x average score (both read from their
// panel texts) x the characters of NameField, plus CheckAddend.
double checkNumber(const std::string& highestScoreText, const std::string& averageScoreText,
                   const std::string& nameField);

// The report, line by line, from the run's tables, the analysis window's
// four summary captions and the clock (read once for the date line and
// again for the time line).  Changes nothing.
std::vector<PrintItem> analysisReport(const RunState& run, const SummaryTexts& panels, const Clock& clock);

// A number item's text: sign place, digits in general number form (up to 15
// significant digits), one trailing blank.
std::string printItemNumberText(double value);

// The items as fixed-width lines, one character a column.  A text that does
// not end with EndLine is kept as a last line.
std::vector<std::string> renderReportText(const std::vector<PrintItem>& items);

}  // namespace quiz
