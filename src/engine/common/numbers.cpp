/*
 * Converts between numbers and the fixed text forms that windows, pages and the report use; every
 * number-to-text function goes through plainDigits, and dates and times come from local time via
 * localtime_r.
 */
#include "engine/common/numbers.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace quiz {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whole numbers in plain digits; others with up to seven significant
// digits, trailing zeros and a leading zero dropped (".5").
std::string plainDigits(double value) {
    if (std::isnan(value)) return "0";
    double whole = std::nearbyint(value);
    // Whole values below 1e15 print with %.0f, so no exponent or decimal point appears.
    if (whole == value && std::fabs(value) < 1e15) {
        char buf[32];
        // Zero is replaced by 0.0 so that negative zero prints "0", not "-0".
        std::snprintf(buf, sizeof buf, "%.0f", value == 0 ? 0.0 : value);
        return buf;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s = buf;
    if (s.find('e') == std::string::npos && s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // 1/3 gives "0.3333333", which becomes ".3333333"; -0.25 becomes "-.25".
    if (s.rfind("0.", 0) == 0) s.erase(0, 1);
    else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
    return s;
}

}  // namespace

double leadingNumber(std::string_view text) {
    // All blanks are dropped first, even inside the number: "- 1 2.5" reads as -12.5.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!isBlank(c)) compact.push_back(c);
    std::size_t i = 0;
    const std::size_t n = compact.size();
    double sign = 1.0;
    if (i < n && (compact[i] == '+' || compact[i] == '-')) {
        if (compact[i] == '-') sign = -1.0;
        ++i;
    }
    double value = 0.0;
    bool digits = false;
    while (i < n && isDigit(compact[i])) {
        value = value * 10.0 + (compact[i] - '0');
        digits = true;
        ++i;
    }
    if (i < n && compact[i] == '.') {
        ++i;
        double scale = 0.1;
        while (i < n && isDigit(compact[i])) {
            value += (compact[i] - '0') * scale;
            scale /= 10.0;
            digits = true;
            ++i;
        }
    }
    // With no digit on either side of the point, as in "+" or ".", the result is 0 even if an
    // exponent follows.
    if (!digits) return 0.0;
    // The exponent letter may be e or d in either case; a letter without digits is ignored, so
    // "2e" reads 2 and "1.5d2" reads 150.
    if (i < n && (compact[i] == 'e' || compact[i] == 'E' || compact[i] == 'd' || compact[i] == 'D')) {
        std::size_t j = i + 1;
        int esign = 1;
        if (j < n && (compact[j] == '+' || compact[j] == '-')) {
            if (compact[j] == '-') esign = -1;
            ++j;
        }
        int exponent = 0;
        bool edigits = false;
        // Reading stops once the exponent reaches 400, which keeps the int from overflowing; ten
        // to that power already overflows or underflows a double.
        while (j < n && isDigit(compact[j]) && exponent < 400) {
            exponent = exponent * 10 + (compact[j] - '0');
            edigits = true;
            ++j;
        }
        if (edigits) value *= std::pow(10.0, esign * exponent);
    }
    return sign * value;
}

double roundHalfEven(double value) {
    double floorValue = std::floor(value);
    double diff = value - floorValue;
    if (diff > 0.5) return floorValue + 1.0;
    if (diff < 0.5) return floorValue;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3, fmod
    // -1) gives -2.
    return std::fmod(floorValue, 2.0) == 0.0 ? floorValue : floorValue + 1.0;
}

std::string captionNumber(double value) { return plainDigits(value); }

std::string signedNumberText(double value) {
    std::string digits = plainDigits(value);
    // plainDigits never returns an empty string, so front() is defined; 7 becomes " 7", -2 stays
    // "-2".
    return digits.front() == '-' ? digits : " " + digits;
}

std::string printedNumber(double value) { return signedNumberText(value) + " "; }

std::string formatWhole(double value) {
    // Halves round away from zero: 2.5 gives 3, -2.5 gives -3, 2.4 gives 2.
    double r = value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
    return plainDigits(r);
}

std::string formatDate(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char buf[32];
    // Day as two digits, month as a three-letter English name, year as its last two digits.
    std::snprintf(buf, sizeof buf, "%02d-%s-%02d", tm.tm_mday, months[tm.tm_mon], tm.tm_year % 100);
    return buf;
}

std::string formatTime(std::chrono::system_clock::time_point t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    // Hour 0 shows as 12 AM and hour 13 as 1 PM, with no leading zero on the hour.
    int hour = tm.tm_hour % 12;
    if (hour == 0) hour = 12;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d:%02d %s", hour, tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
    return buf;
}

}  // namespace quiz
