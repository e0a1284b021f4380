/*
 * Implements the record-layout tests and the header-field access. Markers and choice labels are
 * matched against a line's raw characters, either exactly or as a prefix. Parts are scanned from
 * entry 1, skipping the header in entry 0. Header fields are fixed two-character slices that are
 * read through leadingNumber and roundHalfEven and written with snprintf.
 */
#include "engine/content/record_layout.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/common/numbers.h"

namespace quiz {

// Only an exact match ends a part, so "END " or "HELP2" do not.
bool isMarkerLine(std::string_view line, std::string_view marker) { return line == marker; }

bool isKeptAsRead(std::string_view line, std::string_view marker) { return line.starts_with(marker); }

bool endsPage(std::string_view line) { return line.starts_with(EndMarker); }

bool isChoiceRow(std::string_view line, int choice) {
    return choice >= 1 && choice <= MaxChoices && line.starts_with(ChoiceLabels[static_cast<std::size_t>(choice)]);
}

int firstChoiceLine(std::span<const std::string> questionPart) {
    for (std::size_t n = 1; n < questionPart.size(); ++n)
        if (isChoiceRow(questionPart[n], 1)) return static_cast<int>(n);
    return 0;
}

int pageEndLine(std::span<const std::string> part) {
    for (std::size_t n = 1; n < part.size(); ++n)
        if (endsPage(part[n])) return static_cast<int>(n);
    return 0;
}

// A line shorter than the column reads 0, and substr shortens a field cut off by the line's end. A
// NaN result gives 0, and other values are clamped to -32768..32767.
int headerField(std::string_view line, int column) {
    if (column < 1 || static_cast<std::size_t>(column) > line.size()) return 0;
    const std::string_view field = line.substr(static_cast<std::size_t>(column - 1), HeaderFieldWidth);
    const double v = roundHalfEven(leadingNumber(field));
    if (std::isnan(v)) return 0;
    if (v > 32767.0) return 32767;
    if (v < -32768.0) return -32768;
    return static_cast<int>(v);
}

void writeHeaderField(std::string& line, int column, int value) {
    // "%2d" gives exactly two characters for -9..99 (" 5", "-9", "42"); the 8-byte buffer holds
    // them with the terminator, and replace copies just those two.
    if (value < -9 || value > 99) throw std::out_of_range("a header field holds -9 to 99");
    if (column < 1 || static_cast<std::size_t>(column - 1 + HeaderFieldWidth) > line.size())
        throw std::out_of_range("the header line does not reach the field");
    char digits[8];
    std::snprintf(digits, sizeof digits, "%2d", value);
    line.replace(static_cast<std::size_t>(column - 1), HeaderFieldWidth, digits, HeaderFieldWidth);
}

std::string fieldColumns(int column) {
    return "columns " + std::to_string(column) + "-" + std::to_string(column + HeaderFieldWidth - 1);
}

// The topic field is at columns 11-12; a value outside 0..9 is left for callers to test with
// isRecordTopic.
int headerTopic(std::string_view questionHeader) { return headerField(questionHeader, TopicColumn); }

}  // namespace quiz
