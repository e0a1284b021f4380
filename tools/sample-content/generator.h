// The sample content generator: a full question bank and every concept page
// of a chapter, made from per-topic material (key ideas, true and false
// statements, numeric question templates).  The output depends on nothing but
// the chapter profile, so it is the same byte for byte on every run.
//
// All text is Windows-1252 in the page markup: "#" symbol font for the next
// character, "^" and "\" raise and lower the next character, "!" the micro
// sign, "_" the en dash, "[" "]" underline, "@" "&" large and normal text,
// "$" a space.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/profile.h"
#include "content/packer.h"

namespace quiz::sample {

// A small deterministic generator (splitmix64): the same seed gives the same
// numbers on every machine and library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Whole number from lo to hi inclusive.
    int range(int lo, int hi);
    // lo, lo + step, ... up to hi (whole steps).
    double steps(double lo, double hi, double step);
    // One of the given values.
    double oneOf(std::initializer_list<double> values);
    bool chance(int percent) { return range(1, 100) <= percent; }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(range(0, static_cast<int>(v.size()) - 1))];
    }

private:
    std::uint64_t state_;
};

// ---- text helpers -------------------------------------------------------

// A number to `sig` significant figures, in plain decimals from 0.001 to
// below 100000 and as "3.0 x 10^5" (raised exponent) otherwise; negative
// values take an en dash.
std::string num(double value, int sig = 2);
// A number in scientific notation at any size: "2.0 \xD7 10^-^3", and
// "6.0 \xD7 10^0" for numbers from 1 to 10.
std::string sci(double value, int sig = 2);
// A number with a fixed count of decimals ("4.50").
std::string fixed(double value, int decimals);
// Value and unit: "4.0 m/s^2".
std::string qty(double value, int sig, std::string_view unit);
// "v\0": a symbol with a lowered index (each character of the index lowered).
std::string sub(std::string_view base, std::string_view index);
// "^-^3": each character raised.
std::string sup(std::string_view exponent);
// How many characters a line prints (markup codes print nothing).
int printedLength(std::string_view line);
// Words of a paragraph into lines of at most `width` printed characters.
std::vector<std::string> wrap(std::string_view paragraph, int width);

// ---- the material of a chapter -----------------------------------------

// One numeric or conceptual question before layout.
struct Item {
    std::string text;                // paragraphs separated by '\n'
    std::string answer;              // the correct choice
    std::vector<std::string> wrong;  // wrong choices, most plausible first
    std::vector<std::string> help;   // help paragraphs (worked solution)
    int maxChoices = 5;              // 2 for true/false kinds
    // What the question asks, when its text alone does not say it ("Which
    // statement is true?" asks for one statement): two questions that ask the
    // same are one question to a student.  Empty: the text says it.
    std::string asks;
};
using Maker = std::function<Item(Rng&)>;

// A statement about the topic and why it is true (facts) or what is true
// instead (myths).
struct Statement {
    std::string text;  // at most about 60 printed characters: it serves as a choice
    std::string why;
};

struct TopicData {
    std::vector<std::string> ideas;  // key ideas for the concept page (markup, [terms])
    std::vector<Statement> facts;
    std::vector<Statement> myths;
    std::vector<Maker> makers;  // numeric templates
};

struct ChapterData {
    std::vector<std::string> overview;  // opening lines of the first concept page
    std::array<TopicData, 9> topics;    // topics 1 to 9
};

// The material of each chapter (one function per chapter).
ChapterData chapterData(int chapter);

// ---- the generator --------------------------------------------------------

// The whole source of a chapter: BankSize questions over the nine topics and
// ConceptPageCount concept pages, pictures named within the profile's limits.
content::ChapterSource makeChapterSource(const ChapterProfile& profile);

// Helpers shared by the chapter files.
Item numericItem(std::string text, double answer, int sig, std::string_view unit,
                 std::initializer_list<double> mistakes, std::vector<std::string> help);

}  // namespace quiz::sample
