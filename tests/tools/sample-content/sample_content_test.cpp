// The sample content of every chapter, written by the generator and read
// back through the program's own content readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/common/numbers.h"
#include "engine/common/profile.h"
#include "content/packer.h"
#include "generator.h"
#include "engine/content/content.h"
#include "engine/content/content_fixtures.h"
#include "read_back.h"

namespace {

namespace fs = std::filesystem;
using quiz::ChapterProfile;
using quiz::testing::readBack;
using quiz::testing::ReadChapter;
using quiz::testing::ReadQuestion;
using quiz::testing::TempFolder;

// Row 0 of a concept page holds its header, so text rows start at index 1; collection stops at the
// first row equal to "END" or after MaxConceptLines rows, whichever comes first.
std::vector<std::string> pageText(const quiz::ConceptPageLines& page) {
    std::vector<std::string> lines;
    for (int i = 1; i <= quiz::MaxConceptLines && page[static_cast<size_t>(i)] != "END"; ++i)
        lines.push_back(page[static_cast<size_t>(i)]);
    return lines;
}

// has() is checked first, so entries[index] is dereferenced only for an index the set actually
// holds.
bool carriesPicture(const quiz::PictureSet& set, int index) {
    return set.has(index) && set.entries[static_cast<size_t>(index)]->hasPicture;
}

// Characters that a line prints (the markup codes print nothing).
int printedWidth(const std::string& line) {
    int n = 0;
    // Only the nine markup characters are skipped; '$', '_', '!' and every other character count
    // as printed, so "@Title&" is 5 wide.
    for (char c : line) n += std::string_view("^#\\@&[]{}").find(c) == std::string_view::npos ? 1 : 0;
    return n;
}

// A line must leave the page as it found it: no one-shot code waiting for a
// character, underline off and normal size at its end, so that nothing
// carries into the next line or the next page.
std::string lineFault(const std::string& line) {
    // pending is set by a one-shot code and cleared by the next printed character; the braces
    // neither set nor clear it. "^2" passes, "^^2" and "x^" fail. The first fault found is the one
    // reported.
    bool pending = false, underline = false, large = false;
    for (char c : line) {
        switch (c) {
            case '^': case '#': case '\\':
                if (pending) return "two one-shot codes in a row";
                pending = true;
                break;
            case '[': underline = true; break;
            case ']': underline = false; break;
            case '@': large = true; break;
            case '&': large = false; break;
            case '{': case '}': break;
            // Any printed character consumes a waiting one-shot code.
            default: pending = false; break;
        }
    }
    if (pending) return "ends with a one-shot code";
    if (underline) return "leaves underline on";
    if (large) return "leaves large text on";
    // The width check runs last, so a line with an open code is reported for that code even when
    // it is also too wide.
    if (printedWidth(line) > 72) return "too wide for the page";
    return {};
}

// Each instance takes one chapter profile by pointer; the instantiation near the end supplies
// every profile and names each instance after its chapter number.
class SampleContent : public ::testing::TestWithParam<const ChapterProfile*> {};

TEST_P(SampleContent, QuestionBankReadsBackWithinEveryBound) {
    const ChapterProfile& p = *GetParam();
    TempFolder folder;
    // Writes the chapter's files into the temporary folder and parses them again, so every check
    // below sees what the readers see rather than the generator's source.
    const ReadChapter ch = quiz::testing::writeAndReadBack(p, folder);

    ASSERT_EQ(static_cast<int>(ch.questions.size()), p.bankSize);
    // Topics are indexed 1 to 9 directly and slot 0 stays unused; the ASSERTs below keep the
    // increment inside the array.
    std::array<int, 10> perTopic{};
    std::map<int, int> choiceCounts;
    std::set<std::string> distinct;
    for (size_t k = 0; k < ch.questions.size(); ++k) {
        const ReadQuestion& q = ch.questions[k];
        SCOPED_TRACE("chapter " + p.chapterNumber + " question " + std::to_string(k + 1));
        // Header field 11 is read as the question's topic.
        const int topic = quiz::headerField(q.header, 11);
        ASSERT_GE(topic, 1);
        ASSERT_LE(topic, 9);
        ++perTopic[static_cast<size_t>(topic)];

        EXPECT_GE(q.text.size(), 1u);
        EXPECT_LE(q.text.size(), 15u);
        EXPECT_GE(q.choices.size(), 2u);
        EXPECT_LE(q.choices.size(), 5u);
        // Text and choices may each be long, but together they must fit in 19 rows.
        EXPECT_LE(q.text.size() + q.choices.size(), 19u);
        ++choiceCounts[static_cast<int>(q.choices.size())];
        // Building a set from the choices drops duplicates, so a smaller set means two choices
        // have the same wording.
        EXPECT_EQ(std::set<std::string>(q.choices.begin(), q.choices.end()).size(), q.choices.size())
            << "two choices alike: " << ::testing::PrintToString(q.choices);
        EXPECT_GE(q.help.size(), 1u);
        EXPECT_LE(q.help.size(), 12u);

        // Each question has three picture slots in the header, fields 15, 18 and 21 for the
        // question and 25, 28 and 31 for its help; 0 means no picture, and any other value must
        // name a set entry that has a picture.
        for (int i = 0; i < 3; ++i) {
            const int pic = quiz::headerField(q.header, 15 + 3 * i);
            EXPECT_GE(pic, 0);
            EXPECT_LE(pic, p.questionImageMax);
            if (pic > 0) {
                EXPECT_TRUE(carriesPicture(p.questionPictures, pic)) << "question picture " << pic;
            }
            const int help = quiz::headerField(q.header, 25 + 3 * i);
            EXPECT_GE(help, 0);
            EXPECT_LE(help, p.helpImageMax);
            if (help > 0) {
                EXPECT_TRUE(carriesPicture(p.helpPictures, help)) << "help picture " << help;
            }
        }

        std::vector<std::string> all = q.text;
        all.insert(all.end(), q.choices.begin(), q.choices.end());
        all.insert(all.end(), q.help.begin(), q.help.end());
        for (const auto& line : all) {
            EXPECT_EQ(lineFault(line), "") << line;
            // rfind with position 0 only tests for a prefix, so this rejects any line that starts
            // with "END", the marker that ends a list of rows.
            EXPECT_NE(line.rfind("END", 0), 0u) << line;
        }
        // The key joins the first text row, then every text row after a newline, then the sorted
        // choices after '|'. Text {"A","B"} with choices {"y","x"} gives "A\nA\nB|x|y", so
        // reordering the choices does not make a question distinct.
        std::string key = q.text.empty() ? "" : q.text[0];
        for (const auto& t : q.text) key += "\n" + t;
        std::vector<std::string> sorted = q.choices;
        std::sort(sorted.begin(), sorted.end());
        for (const auto& c : sorted) key += "|" + c;
        EXPECT_TRUE(distinct.insert(key).second) << "the same question twice";
    }
    // The nine topic counts are sorted ascending: the smallest must be at least 8, and the four
    // smallest together at least 15.
    std::vector<int> sizes(perTopic.begin() + 1, perTopic.end());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_GE(sizes.front(), 8);
    EXPECT_GE(sizes[0] + sizes[1] + sizes[2] + sizes[3], 15) << "four topics must fill a quiz";
    // More than a third of the bank must have exactly four choices, and at least three different
    // choice counts must occur.
    EXPECT_GT(choiceCounts[4], p.bankSize / 3) << "mostly four choices";
    EXPECT_GE(choiceCounts.size(), 3u) << "choice counts vary";
}

// What a student reads of a question before the choices: the text lines
// without markup codes, blanks run together, capitals as small letters.
std::string stemOf(const ReadQuestion& q) {
    // A leading blank is added before each row so that words on adjacent rows never run together.
    // For example, {"Which $statement", "is TRUE?"} becomes "which statement is true?".
    std::string stem;
    for (const auto& line : q.text) {
        stem += ' ';  // a row ends a word
        for (char c : line) {
            if (std::string_view("^#\\@&[]{}").find(c) != std::string_view::npos) continue;
            if (c == '$') c = ' ';
            // Skipping a blank at the start or after another blank collapses every run of blanks,
            // including those made from '$', into one.
            if (c == ' ' && (stem.empty() || stem.back() == ' ')) continue;
            stem += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    while (!stem.empty() && stem.front() == ' ') stem.erase(0, 1);
    while (!stem.empty() && stem.back() == ' ') stem.pop_back();
    return stem;
}

// A stem that only asks for a true or a false statement ("Which statement
// is true?", "Choose the correct statement."): the ask, else nothing.
std::optional<std::string> bareAsk(const std::string& stem) {
    // Compiled once. Group 3 holds the asked-for kind. "choose the incorrect statement." and
    // "which of the following statements is true?" both match; any stem with further words does
    // not.
    static const std::regex asksForStatement(
        R"(^(which (of the following )?statements? is|choose the) (not correct|correct|true|false|incorrect)( statement)?[.?]$)");
    std::smatch m;
    if (!std::regex_match(stem, m, asksForStatement)) return std::nullopt;
    const std::string ask = m[3].str();
    // "false", "not correct" and "incorrect" all fold to "false", while "true" and "correct" fold
    // to "true", so differently worded prompts asking for the same kind compare equal.
    return ask == "false" || ask == "not correct" || ask == "incorrect" ? "false" : "true";
}

// No two questions of a bank that a student would take for the same one.
// A stem that says what is asked is the question: the same stem twice is the
// same question, whatever its choices.  A bare prompt ("Which statement is
// true?") leaves the question to its choices: two of them are the same
// question when they ask for the same kind of statement, have the same
// answer, and the choices of one are all among those of the other.
TEST_P(SampleContent, NoQuestionTwiceInTheBank) {
    const ChapterProfile& p = *GetParam();
    TempFolder folder;
    const ReadChapter ch = quiz::testing::writeAndReadBack(p, folder);
    // Maps each stated stem to the index of the first question that used it.
    std::map<std::string, size_t> stems;
    struct Bare {
        std::string ask;
        std::vector<std::string> choices;  // sorted
        std::string answer;                // row (A)
        size_t number;
    };
    std::vector<Bare> bare;
    for (size_t k = 0; k < ch.questions.size(); ++k) {
        const ReadQuestion& q = ch.questions[k];
        const std::string stem = stemOf(q);
        const auto ask = bareAsk(stem);
        if (!ask) {
            // emplace keeps the earlier entry, so at->second names the first question when a stem
            // repeats.
            const auto [at, fresh] = stems.emplace(stem, k);
            EXPECT_TRUE(fresh) << "chapter " << p.chapterNumber << ": questions " << at->second + 1 << " and " << k + 1
                               << " have the same stem: " << stem;
            continue;
        }
        // The answer is taken from row A before the copy is sorted, because sorting would lose
        // which choice came first.
        Bare b{*ask, q.choices, q.choices.front(), k};
        std::sort(b.choices.begin(), b.choices.end());
        for (const Bare& o : bare) {
            if (o.ask != b.ask || o.answer != b.answer) continue;
            // std::includes requires sorted ranges, which is why both choice lists are sorted. A
            // match in either direction counts, so one question's choices being a subset of the
            // other's is enough.
            const bool within = std::includes(o.choices.begin(), o.choices.end(), b.choices.begin(), b.choices.end()) ||
                                std::includes(b.choices.begin(), b.choices.end(), o.choices.begin(), o.choices.end());
            EXPECT_FALSE(within) << "chapter " << p.chapterNumber << ": questions " << o.number + 1 << " and " << k + 1
                                 << " ask for the same " << b.ask << " statement among the same choices: " << b.answer;
        }
        bare.push_back(std::move(b));
    }
}

TEST_P(SampleContent, ConceptPagesReadBackWithHeadingsAndPictures) {
    const ChapterProfile& p = *GetParam();
    TempFolder folder;
    const ReadChapter ch = quiz::testing::writeAndReadBack(p, folder);

    int pagesWithPictures = 0;
    // Pages are numbered from 1, and each row's slot 0 is the page header read below.
    for (int page = 1; page <= p.conceptPageCount; ++page) {
        SCOPED_TRACE("chapter " + p.chapterNumber + " concept page " + std::to_string(page));
        const auto& row = ch.pages[static_cast<size_t>(page)];
        const auto text = pageText(row);
        EXPECT_GE(text.size(), 5u);
        EXPECT_LE(text.size(), 20u);
        // The bound checks above are EXPECTs and do not stop the test, so this ASSERT is what
        // guards text[0].
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text[0].front(), '@') << "heading in large text";
        EXPECT_NE(text[0].find('&'), std::string::npos);
        bool underlined = false;
        for (const auto& line : text) {
            EXPECT_EQ(lineFault(line), "") << line;
            underlined = underlined || line.find('[') != std::string::npos;
        }
        // Only page 1 is exempt from having an underlined term.
        if (page > 1) {
            EXPECT_TRUE(underlined) << "terms underlined";
        }
        bool any = false;
        // A concept page has seven picture slots in its header, fields 10, 13, ..., 28.
        for (int i = 0; i < 7; ++i) {
            const int pic = quiz::headerField(row[0], 10 + 3 * i);
            EXPECT_GE(pic, 0);
            EXPECT_LE(pic, p.conceptImageMax);
            if (pic > 0) {
                EXPECT_TRUE(carriesPicture(p.conceptPictures, pic)) << "concept picture " << pic;
                any = true;
            }
        }
        pagesWithPictures += any ? 1 : 0;
    }
    EXPECT_GT(pagesWithPictures, 0) << "some concept page shows a picture";
}

TEST_P(SampleContent, UsesTheMarkupCodes) {
    const ChapterProfile& p = *GetParam();
    // Checks the generator's source directly, before packing, so it sees the rows exactly as
    // written.
    const auto src = quiz::sample::makeChapterSource(p);
    std::string all;
    for (const auto& q : src.questions) {
        // Pointers let the loop visit the text, choice and help lists of each question in one
        // pass.
        for (const auto* part : {&q.text, &q.choices, &q.help})
            for (const auto& l : *part) all += l + "\n";
    }
    for (const auto& c : src.concepts)
        for (const auto& l : c.text) all += l + "\n";
    auto has = [&](std::string_view s) { return all.find(s) != std::string::npos; };
    // Greek through the symbol font: "#" and a letter.
    bool greek = false;
    // The bound i + 1 < size keeps all[i + 1] inside the string, and once greek is true it stays
    // true.
    for (size_t i = 0; i + 1 < all.size(); ++i)
        greek = greek || (all[i] == '#' && std::isalpha(static_cast<unsigned char>(all[i + 1])));
    EXPECT_TRUE(greek) << "symbol font";
    EXPECT_TRUE(has("^")) << "raise";
    EXPECT_TRUE(has("\\")) << "lower";
    EXPECT_TRUE(has("_")) << "en dash";
    EXPECT_TRUE(has("[")) << "underline";
    EXPECT_TRUE(has("@")) << "large text";
    EXPECT_TRUE(has("$")) << "space";
    // The micro sign where the chapter's units use it.
    if (p.number == 1 || p.number == 15 || p.number == 16 || p.number == 18 || p.number == 21 || p.number == 24) {
        EXPECT_TRUE(has("!")) << "micro sign";
    }
}

TEST_P(SampleContent, SameBytesOnEveryRun) {
    const ChapterProfile& p = *GetParam();
    // Two separate generations are packed and compared byte for byte in all four outputs; any
    // difference means the output changes from run to run.
    const auto a = quiz::content::pack(quiz::sample::makeChapterSource(p));
    const auto b = quiz::content::pack(quiz::sample::makeChapterSource(p));
    EXPECT_EQ(a.bank, b.bank);
    EXPECT_EQ(a.bankIndex, b.bankIndex);
    EXPECT_EQ(a.conceptPages, b.conceptPages);
    EXPECT_EQ(a.conceptIndex, b.conceptIndex);
}

#ifdef QUIZ_SAMPLE_CONTENT_DIR
std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as an empty string, so a missing file fails the
    // comparison below rather than throwing.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The build writes each chapter's files into content/chNN under the
// profile's names (chapter 01's concept files in lower case).
TEST_P(SampleContent, BuildWroteTheChapterFiles) {
    const ChapterProfile& p = *GetParam();
    // Files are expected in "ch" followed by the profile's chapter number, beneath the configured
    // content folder.
    const fs::path dir = fs::path(QUIZ_SAMPLE_CONTENT_DIR) / ("ch" + p.chapterNumber);
    const auto packed = quiz::content::pack(quiz::sample::makeChapterSource(p));
    EXPECT_EQ(fileBytes(dir / p.bankIndexFile), packed.bankIndex);
    EXPECT_EQ(fileBytes(dir / p.questionBankFile), packed.bank);
    EXPECT_EQ(fileBytes(dir / p.conceptIndexFile), packed.conceptIndex);
    EXPECT_EQ(fileBytes(dir / p.conceptPagesFile), packed.conceptPages);
    // Chapter 1 must also have its concept files under the lower-case names.
    if (p.number == 1) {
        EXPECT_TRUE(fs::exists(dir / "cgraf_01.bin"));
        EXPECT_TRUE(fs::exists(dir / "cmark_01.dat"));
    }
}
#endif

// A numeric choice split into its value and its unit ("_2.5 \xD7 10^-^3 m/s^2"
// is -2.5e-3 and "m/s^2"); nothing when the choice is not a number.
struct Quantity {
    double value;
    std::string unit;
};
std::optional<Quantity> parseQuantity(const std::string& choice) {
    // Group 1 is the optional '_' sign, group 2 the digits, group 3 the raised exponent (each
    // digit or '-' after its own '^'), and group 4 everything after at most one blank, taken as
    // the unit. Because group 4 accepts anything, any choice that starts with a number parses,
    // which the callers filter afterwards.
    static const std::regex form(R"(^(_?)([0-9]+(?:\.[0-9]+)?)(?: \xD7 10((?:\^[-0-9])+))? ?(.*)$)");
    std::smatch m;
    if (!std::regex_match(choice, m, form)) return std::nullopt;
    // For "_2.5 \xD7 10^-^3 m/s^2", group 2 gives 2.5, group 3 gives "^-^3", which becomes the
    // exponent -3, and the '_' then negates the result to -2.5e-3 with unit "m/s^2".
    double v = std::stod(m[2].str());
    if (m[3].matched) {
        std::string e;
        for (char c : m[3].str())
            if (c != '^') e += c;
        v *= std::pow(10.0, std::stoi(e));
    }
    if (m[1].length() > 0) v = -v;
    return Quantity{v, m[4].str()};
}

// Every numeric question: the choices share one unit, no wrong choice has
// the value of the answer in another spelling, and the worked solution
// arrives at the very answer that is marked correct.
TEST_P(SampleContent, NumericAnswersAgreeWithTheirChoicesAndSolutions) {
    const ChapterProfile& p = *GetParam();
    const auto src = quiz::sample::makeChapterSource(p);
    int numeric = 0;
    for (size_t k = 0; k < src.questions.size(); ++k) {
        const auto& q = src.questions[k];
        const auto answer = parseQuantity(q.choices[0]);
        // A vowel before the first blank means the leading token is a word such as "3i", not a
        // number. With no blank at all, find returns npos, so any vowel skips the choice, while
        // "30%" is kept.
        if (!answer || q.choices[0].find_first_of("aeiouy") < q.choices[0].find(' ')) continue;
        // Statements that start with a number ("3i + 4j has magnitude 5.") are not quantities.
        if (q.choices[0].back() == '.') continue;
        ++numeric;
        std::string text;
        for (const auto& l : q.text) text += l + " ";
        // Rounding drills offer the same value at other precisions on purpose.
        const bool precisionDrill = text.find("significant figures") != std::string::npos;
        SCOPED_TRACE("chapter " + p.chapterNumber + " question " + std::to_string(k + 1) + ": " + q.choices[0]);
        for (size_t c = 1; c < q.choices.size(); ++c) {
            const auto wrong = parseQuantity(q.choices[c]);
            ASSERT_TRUE(wrong.has_value()) << q.choices[c];
            EXPECT_EQ(wrong->unit, answer->unit) << q.choices[c];
            if (!precisionDrill) {
                // The tolerance scales with the answer; when the answer is 0, any nonzero
                // difference passes.
                EXPECT_GT(std::fabs(wrong->value - answer->value), 1e-9 * std::fabs(answer->value)) << q.choices[c];
            }
        }
        std::string help;
        for (const auto& l : q.help) help += l + " ";
        // The unit suffix and trailing blanks are removed, so "4.0 m/s" and "30%" are looked for
        // in the solution as "4.0" and "30".
        std::string bare = q.choices[0];
        if (!answer->unit.empty()) bare = bare.substr(0, bare.size() - answer->unit.size());
        while (!bare.empty() && bare.back() == ' ') bare.pop_back();
        EXPECT_NE(help.find(bare), std::string::npos) << "the worked solution ends elsewhere: " << help;
    }
    EXPECT_GT(numeric, 0);
}

// The kinematics bank recomputed from the numbers each question states: a
// table of the templates with the physics done a second time here.
TEST(SampleKinematics, AnswersRecomputedFromTheQuestionText) {
    using quiz::sample::num;
    using quiz::sample::qty;
    // Each rule pairs a phrase in the question text, whose groups capture only numbers, with the
    // formula that turns those numbers into the expected row A.
    struct Rule {
        const char* pattern;
        std::function<std::string(const std::vector<double>&)> answer;
    };
    // Captured by the free-fall rules so they use the same value of g as the bank.
    const double g = 9.8;
    // Rules are tried in order and the first match wins, so a pattern must come before any broader
    // one that also matches its text. For example, "rides 12 km in 30 min" gives 12 / (30 / 60) =
    // 24, formatted by qty(24, 2, "km/h"). The two-leg drive leaves the second distance uncaptured
    // and treats it as equal to the first.
    const std::vector<Rule> rules = {
        {R"(rides ([0-9.]+) km in ([0-9.]+) min)", [](auto& v) { return qty(v[0] / (v[1] / 60), 2, "km/h"); }},
        {R"(steady ([0-9.]+) m/s for ([0-9.]+) min)", [](auto& v) { return qty(v[0] * v[1] * 60 / 1000, 2, "km"); }},
        {R"(drives ([0-9.]+) km at ([0-9.]+) km/h and then another [0-9.]+ km at ([0-9.]+) km/h)",
         [](auto& v) { return qty(2 * v[0] / (v[0] / v[1] + v[0] / v[2]), 2, "km/h"); }},
        {R"(walks ([0-9.]+) m east and then ([0-9.]+) m west\. The walk takes ([0-9.]+) s)",
         [](auto& v) { return qty((v[0] - v[1]) / v[2], 2, "m/s"); }},
        {R"(one full lap)", [](auto&) { return std::string("0 m/s"); }},
        {R"(from rest to ([0-9.]+) m/s in ([0-9.]+) s)", [](auto& v) { return qty(v[0] / v[1], 2, "m/s^2"); }},
        {R"(moving at ([0-9.]+) m/s brakes to a stop in ([0-9.]+) s)",
         [](auto& v) { return qty(-v[0] / v[1], 2, "m/s^2"); }},
        {R"(moving at ([0-9.]+) m/s speeds up at a constant ([0-9.]+) m/s\^2 for ([0-9.]+) s)",
         [](auto& v) { return qty(v[0] + v[1] * v[2], 2, "m/s"); }},
        {R"(accelerates at ([0-9.]+) m/s\^2\. How far does it travel in the first ([0-9.]+) s)",
         [](auto& v) { return qty(0.5 * v[0] * v[1] * v[1], 2, "m"); }},
        {R"(goes from ([0-9.]+) m/s to ([0-9.]+) m/s in ([0-9.]+) s)",
         [](auto& v) { return qty((v[0] + v[1]) / 2 * v[2], 2, "m"); }},
        {R"(how fast is it falling after ([0-9.]+) s)", [g](auto& v) { return qty(g * v[0], 2, "m/s"); }},
        {R"(falls ([0-9.]+) m from rest in ([0-9.]+) s)",
         [](auto& v) { return qty(2 * v[0] / (v[1] * v[1]), 2, "m/s^2"); }},
        {R"(dropped from a height of ([0-9.]+) m)", [g](auto& v) { return qty(std::sqrt(2 * v[0] / g), 2, "s"); }},
        {R"(thrown straight up at ([0-9.]+) m/s\. How high)",
         [g](auto& v) { return qty(v[0] * v[0] / (2 * g), 2, "m"); }},
        {R"(tossed straight up at ([0-9.]+) m/s)", [g](auto& v) { return qty(2 * v[0] / g, 2, "s"); }},
        {R"(moving at ([0-9.]+) m/s brakes with a constant deceleration of ([0-9.]+) m/s\^2)",
         [](auto& v) { return qty(v[0] * v[0] / (2 * v[1]), 2, "m"); }},
        {R"(accelerates at ([0-9.]+) m/s\^2 along a runway of ([0-9.]+) m)",
         [](auto& v) { return qty(std::sqrt(2 * v[0] * v[1]), 2, "m/s"); }},
        {R"(x = \(([0-9.]+) m/s\^2\)t\^2 \+ \(([0-9.]+) m/s\)t\. What is its instantaneous velocity at t = ([0-9.]+) s)",
         [](auto& v) { return qty(2 * v[0] * v[2] + v[1], 2, "m/s"); }},
        {R"(x = \(([0-9.]+) m/s\^3\)t\^3\. What is its acceleration at t = ([0-9.]+) s)",
         [](auto& v) { return qty(6 * v[0] * v[1], 2, "m/s^2"); }},
        {R"(from ([0-9.]+) m/s at t = 0 to ([0-9.]+) m/s at t = ([0-9.]+) s)",
         [](auto& v) { return qty((v[0] + v[1]) / 2 * v[2], 2, "m"); }},
        {R"(from x = ([0-9.]+) m at t = 0 to x = ([0-9.]+) m at t = ([0-9.]+) s)",
         [](auto& v) { return qty((v[1] - v[0]) / v[2], 2, "m/s"); }},
    };
    // Finds the chapter 3 profile; if several profiles had that number, the last one would be
    // used.
    const ChapterProfile* p = nullptr;
    for (const ChapterProfile* c : quiz::allChapterProfiles())
        if (c->number == 3) p = c;
    ASSERT_NE(p, nullptr);
    const auto src = quiz::sample::makeChapterSource(*p);
    std::set<size_t> used;
    int checked = 0;
    for (size_t k = 0; k < src.questions.size(); ++k) {
        const auto& q = src.questions[k];
        std::string text;
        for (const auto& l : q.text)
            if (l != "$") text += (text.empty() ? "" : " ") + l;
        if (!parseQuantity(q.choices[0]) || q.choices[0].back() == '.') continue;
        SCOPED_TRACE("question " + std::to_string(k + 1) + ": " + text);
        bool matched = false;
        for (size_t r = 0; r < rules.size() && !matched; ++r) {
            std::smatch m;
            // The pattern is compiled anew on every try; only the first rule that matches is
            // applied.
            if (!std::regex_search(text, m, std::regex(rules[r].pattern))) continue;
            std::vector<double> v;
            // Every group is converted with stod, so each rule may capture only numbers.
            for (size_t i = 1; i < m.size(); ++i) v.push_back(std::stod(m[i].str()));
            EXPECT_EQ(q.choices[0], rules[r].answer(v));
            matched = true;
            used.insert(r);
            ++checked;
        }
        EXPECT_TRUE(matched) << "a numeric question without a recomputation";
    }
    // Every rule must match some question, and more than a third of the bank must be recomputed.
    EXPECT_EQ(used.size(), rules.size()) << "every template appears in the bank";
    EXPECT_GT(checked, p->bankSize / 3);
}

// Every wrapped line: a formula never breaks after an operator or an opening
// bracket (the reader would meet "x =" at the end of a row and the value on
// the next), and a number never leaves its unit behind.
TEST_P(SampleContent, LinesNeverBreakInsideAFormula) {
    const ChapterProfile& p = *GetParam();
    const auto src = quiz::sample::makeChapterSource(p);
    // Tested after trailing blanks are removed; a row may not end with '=', '+', '/', '(' or
    // either escaped operator byte.
    static const std::regex operatorAtEnd(R"((=|\xD7|\+|/|\(|\xB7)$)");
    // Flags a row that begins with a unit followed only by punctuation, the end of the row, or a
    // blank not followed by '='. A row starting "m = 2" is allowed because m is a variable there.
    static const std::regex unitAlone(R"(^(m|s|kg|m/s|m/s\^2|Hz|Pa|mol|g|cm|mm|nm|kPa|km)[.,?]?( (?!=)|$))");
    auto check = [&](const std::vector<std::string>& lines, const std::string& where) {
        for (size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            while (!line.empty() && line.back() == ' ') line.pop_back();
            EXPECT_FALSE(std::regex_search(line, operatorAtEnd)) << where << ": " << line;
            // The unit test applies only when the row above ends in a digit; if that row ends in a
            // blank, this check does not apply.
            if (i > 0 && !lines[i - 1].empty() && std::isdigit(static_cast<unsigned char>(lines[i - 1].back()))) {
                EXPECT_FALSE(std::regex_search(lines[i], unitAlone)) << where << ": " << lines[i - 1] << " / " << lines[i];
            }
        }
    };
    for (size_t k = 0; k < src.questions.size(); ++k) {
        const std::string where = "chapter " + p.chapterNumber + " question " + std::to_string(k + 1);
        check(src.questions[k].text, where);
        check(src.questions[k].help, where + " help");
    }
    for (size_t k = 0; k < src.concepts.size(); ++k)
        check(src.concepts[k].text, "chapter " + p.chapterNumber + " concept page " + std::to_string(k + 1));
}

// The numbers a numeric question gives carry as many figures as its answer:
// "5.0 kg" and "0.50 T", never "5 kg" or "0.5 T".
TEST_P(SampleContent, GivenValuesCarryTwoFigures) {
    const ChapterProfile& p = *GetParam();
    const auto src = quiz::sample::makeChapterSource(p);
    // Matches a single nonzero digit, optionally after "0." and zeros, standing alone before a
    // listed unit. "5 kg", "0.5 T" and "0.05 m" match; "5.0 kg" and "15 kg" do not, since the
    // digit must be preceded by the row start, a blank or '('.
    static const std::regex oneFigure(
        R"((^|[ (])(0\.0*)?[1-9] (kg|g|L|C|nC|!C|!F|T|m\^2|m\^3|mol|A|V|s|m/s|rad/s|rad/s\^2|cm|m)([ ,.?)]|$))");
    for (size_t k = 0; k < src.questions.size(); ++k) {
        const auto& q = src.questions[k];
        // Applies only to questions whose answer is a number, by the same filters used in the
        // numeric-answer test.
        if (!parseQuantity(q.choices[0]) || q.choices[0].back() == '.') continue;
        std::string text;
        for (const auto& l : q.text) text += l + " ";
        std::smatch m;
        EXPECT_FALSE(std::regex_search(text, m, oneFigure))
            << "chapter " << p.chapterNumber << " question " << k + 1 << ": \"" << m.str() << "\" in " << text;
    }
}

// Instances are named "Chapter" followed by the profile's chapter number.
INSTANTIATE_TEST_SUITE_P(EveryChapter, SampleContent, ::testing::ValuesIn(quiz::allChapterProfiles()),
                         [](const auto& info) { return "Chapter" + info.param->chapterNumber; });

// Scientific notation is drilled in scientific notation: the factors, the
// answer and every wrong choice.
TEST(SampleScientificNotation, ChoicesAndFactorsInPowersOfTen) {
    // Finds the chapter 1 profile, the only one checked here.
    const ChapterProfile* p = nullptr;
    for (const ChapterProfile* c : quiz::allChapterProfiles())
        if (c->number == 1) p = c;
    ASSERT_NE(p, nullptr);
    const auto src = quiz::sample::makeChapterSource(*p);
    // A choice must be a one-digit mantissa with one decimal, an optional '_' sign, and a raised
    // exponent, with '-' raised separately and each exponent digit after its own '^'.
    static const std::regex sci(R"(^_?[1-9]\.[0-9] \xD7 10(\^-)?(\^[0-9])+$)");
    // The question must state both factors in the same notation, each in brackets, right after
    // "Compute".
    static const std::regex factors(R"(Compute \([1-9]\.[0-9] \xD7 10(\^-)?(\^[0-9])+\)\([1-9]\.[0-9] \xD7 10(\^-)?(\^[0-9])+\))");
    int seen = 0;
    for (const auto& q : src.questions) {
        std::string text;
        for (const auto& l : q.text)
            if (l != "$") text += (text.empty() ? "" : " ") + l;
        if (text.find("Compute") == std::string::npos) continue;
        ++seen;
        EXPECT_TRUE(std::regex_search(text, factors)) << text;
        for (const auto& c : q.choices) EXPECT_TRUE(std::regex_match(c, sci)) << text << ": " << c;
    }
    // At least four "Compute" questions must be found, so the checks above cannot pass on an empty
    // set.
    EXPECT_GT(seen, 3);
}

// The number formats of the worked solutions.
TEST(SampleNumbers, SignificantFiguresAndPowersOfTen) {
    struct Case {
        double value;
        int sig;
        const char* text;
    };
    // Rounding can add a digit: 9.96 at 2 figures gives "10", not "10.0", and 1234.5 at 3 gives
    // "1230". Negative values are written with '_'.
    const Case cases[] = {
        {4.0, 2, "4.0"},        {24, 2, "24"},          {240, 2, "240"},      {0.35, 2, "0.35"},
        {9.96, 2, "10"},        {-9.8, 2, "_9.8"},      {0, 2, "0"},          {1234.5, 3, "1230"},
        {3.0e8, 2, "3.0 \xD7 10^8"}, {6.67e-11, 3, "6.67 \xD7 10^-^1^1"}, {0.0005, 1, "5 \xD7 10^-^4"},
        // Halves round up as printed, whatever their binary value.
        {2.5 * 3.42, 2, "8.6"}, {0.05 * 250, 2, "13"},  {1.005, 3, "1.01"},
    };
    for (const Case& c : cases) EXPECT_EQ(quiz::sample::num(c.value, c.sig), c.text) << c.value;
    // Rounding can carry into the exponent, so 9.96e-2 becomes "1.0 \xD7 10^-^1". A zero exponent
    // is still written, and a two-digit exponent raises each digit on its own.
    const Case powers[] = {
        {2.0e-3, 2, "2.0 \xD7 10^-^3"}, {6.0, 2, "6.0 \xD7 10^0"}, {12e5, 2, "1.2 \xD7 10^6"},
        {-4.5e10, 2, "_4.5 \xD7 10^1^0"}, {9.96e-2, 2, "1.0 \xD7 10^-^1"},
    };
    for (const Case& c : powers) EXPECT_EQ(quiz::sample::sci(c.value, c.sig), c.text) << c.value;
    EXPECT_EQ(quiz::sample::sub("v", "0"), "v\\0");
    EXPECT_EQ(quiz::sample::sup("-3"), "^-^3");
    // This counts the same way as printedWidth: skipping the four '^' and the '#' leaves 11 of the
    // 16 characters.
    EXPECT_EQ(quiz::sample::printedLength("10^-^3 m/s^2 #p"), 11);
    // Angles, percent and multiples of c take no space before the unit.
    EXPECT_EQ(quiz::sample::qty(30, 2, "\xB0"), "30\xB0");
    EXPECT_EQ(quiz::sample::qty(33.3, 2, "%"), "33%");
    EXPECT_EQ(quiz::sample::qty(0.88, 2, "c"), "0.88c");
    // The two-character degree-Celsius unit takes a blank, unlike the degree sign alone; 33.3 at
    // two figures gives "33%".
    EXPECT_EQ(quiz::sample::qty(20, 2, "\xB0" "C"), "20 \xB0" "C");
}

// Wrapping keeps a formula and a number with its unit on one line, breaks
// before "=" when a formula is wider than the line, and breaks anyhow when
// nothing else fits.
TEST(SampleWrap, KeepsFormulasAndUnitsTogether) {
    struct Case {
        const char* paragraph;
        int width;
        std::vector<std::string> lines;
    };
    // At width 15, "5.0 kg" moves down as a whole. The long formula breaks before its last '=',
    // and at width 9 nothing can keep the product whole, so each row takes as much as fits, even
    // ending in an operator.
    const Case cases[] = {
        {"A gas at constant pressure does work W = P#DV on the piston.", 40,
         {"A gas at constant pressure does work", "W = P#DV on the piston."}},
        {"The wavelength is 400 \xD7 10^-^9 m long.", 28, {"The wavelength is", "400 \xD7 10^-^9 m long."}},
        {"A rifle of 5.0 kg recoils.", 15, {"A rifle of", "5.0 kg recoils."}},
        {"= 8.99 \xD7 10^9 \xD7 8.0 \xD7 10^-^1^2 / 0.10^2 = 7.2 N", 36,
         {"= 8.99 \xD7 10^9 \xD7 8.0 \xD7 10^-^1^2 / 0.10^2", "= 7.2 N"}},
        {"a \xD7 b \xD7 c \xD7 d \xD7 e \xD7 f", 9, {"a \xD7 b \xD7 c", "\xD7 d \xD7 e \xD7", "f"}},
        {"short words fit", 72, {"short words fit"}},
    };
    for (const Case& c : cases) EXPECT_EQ(quiz::sample::wrap(c.paragraph, c.width), c.lines) << c.paragraph;
}

}  // namespace
