// Number reading and writing as the windows, pages and report use them.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace quiz {

// The number that begins a text: blanks are ignored, reading stops at the
// first character that cannot continue a number; no digits gives 0.
double leadingNumber(std::string_view text);

// Round to the nearest whole number, an exact half to the even neighbour.
double roundHalfEven(double value);

// A number as text without a leading blank: "10", "-2" (captions).
std::string captionNumber(double value);

// A number as text with the sign place: " 7", "-2" (question number panel).
std::string signedNumberText(double value);

// A number as the printer prints it: sign place, digits, one trailing blank.
std::string printedNumber(double value);

// "##0": a whole number, halves away from zero.
std::string formatWhole(double value);

// "dd-mmm-yy", e.g. "14-Dec-26", and "h:mm:ss AM/PM", e.g. "1:59:22 PM",
// in local time.
std::string formatDate(std::chrono::system_clock::time_point t);
std::string formatTime(std::chrono::system_clock::time_point t);

}  // namespace quiz
