// Random markup lines and random records through the markup interpreter and
// the three page draws, on a fake surface and fake pictures.  Nothing may
// crash; the display list stays sane (finite positions, no code character
// printed as itself, every other character printed once); the one-shot
// state is always one of its four values; and a page that refuses a record
// refuses it before it changes anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/errors.h"
#include "engine/common/numbers.h"
#include "support/engine/fake_surface.h"
#include "engine/pages/page_fixture.h"
#include "engine/robustness/fuzz_support.h"
#include "engine/markup/markup.h"
#include "engine/pages/pages.h"

namespace quiz {
namespace {

using namespace quiz::testing;

// Characters that drawMarkupLine treats as markup codes: randomLine mixes them into lines, and the
// test requires that none of them ever appears in the printed text.
constexpr std::string_view Codes = "$^#_!\\@&;[]{}";
// The codes that print nothing; the other codes ($ _ ! ;) are each expected to print exactly one
// character, which cannot be the code itself because printed text may contain no character of
// Codes.
constexpr std::string_view SilentCodes = "^#\\@&[]{}";  // print nothing

// A state is valid only if its underlying value is 0 to 3, so any out-of-range value reached
// through a cast or corrupted state fails the check.
bool validState(MarkupState s) {
    const auto v = static_cast<int>(s);
    return v >= 0 && v <= 3;
}

// Bytes 0-255, with code characters and labels made likely.
std::string randomLine(Dice& dice, std::size_t maxLength = 300) {
    std::string line;
    // The length is uniform in 0..maxLength, so empty lines are generated too.
    const std::size_t length = dice.below(static_cast<std::uint32_t>(maxLength + 1));
    // The code share is drawn once per line (0 to 79 percent), so some lines are almost plain
    // bytes and others are dense with codes; with a share of 40, each character is a code with 40%
    // chance.
    const int codeShare = static_cast<int>(dice.below(80));
    while (line.size() < length) {
        if (dice.chance(static_cast<std::uint32_t>(codeShare))) line += Codes[dice.below(static_cast<std::uint32_t>(Codes.size()))];
        else line += dice.byte();
    }
    return line;
}

// ASSERTs inside this void helper return only from the helper, so the first bad run ends the run
// checks for that surface while the caller carries on.
void expectSaneDisplay(const DrawingSurface& surface, const std::string& what) {
    EXPECT_TRUE(std::isfinite(surface.currentY())) << what;
    EXPECT_TRUE(std::isfinite(surface.currentX())) << what;
    for (const TextRun& run : surface.runs()) {
        ASSERT_TRUE(std::isfinite(run.x) && std::isfinite(run.y)) << what;
        ASSERT_GE(run.x, 0.0) << what;
        ASSERT_FALSE(run.text.empty()) << what;
        // Only two sizes and the two font names below are accepted, whatever the markup asked for.
        ASSERT_TRUE(run.font.size == 12.0 || run.font.size == 15.0) << what << ": size " << run.font.size;
        ASSERT_TRUE(run.font.name == "Times New Roman" || run.font.name == "symbol") << what;
    }
}

TEST(MarkupFuzz, AnyLinePrintsEveryCharacterButTheCodesOnce) {
    // A fixed seed makes a failing "page N line L" the same bytes on every run and platform.
    Dice dice(424242);
    FixedMetrics metrics;
    for (int page = 0; page < 150; ++page) {
        DrawingSurface surface(metrics, pageBaseFont());
        surface.setCurrentY(2000.0f);
        // The state is carried from line to line within a page and reset only for a new page.
        MarkupState state = MarkupState::None;
        const int lines = 1 + static_cast<int>(dice.below(30));
        for (int l = 0; l < lines; ++l) {
            const std::string what = "page " + std::to_string(page) + " line " + std::to_string(l);
            const std::string line = randomLine(dice);
            const std::string prefix = dice.chance(20) ? "(C) " : "";
            // Run count and Y are taken before the draw so only this line's output and movement
            // are judged.
            const std::size_t runsBefore = surface.runs().size();
            const float yBefore = surface.currentY();
            drawMarkupLine(surface, line, prefix, state);
            ASSERT_TRUE(validState(state)) << what;

            std::string printed;
            for (std::size_t r = runsBefore; r < surface.runs().size(); ++r) printed += surface.runs()[r].text;
            // The prefix must come out first and unchanged before the line's own characters.
            ASSERT_EQ(printed.substr(0, prefix.size()), prefix) << what;
            printed.erase(0, prefix.size());
            std::size_t expected = 0;
            // Each non-silent character, code or not, counts for one printed character.
            for (char c : line) expected += SilentCodes.find(c) == std::string_view::npos ? 1 : 0;
            EXPECT_EQ(printed.size(), expected) << what;
            EXPECT_EQ(printed.find_first_of(Codes), std::string::npos) << what;

            // No move is larger than the codes on the line allow (plus one
            // pending undo from the line before, plus one output line).
            const double bound = 100.0 * static_cast<double>(line.size()) + 75.0 * 2 + 300.0;
            // For a 10-character line the bound is 100*10 + 150 + 300 = 1450 units of vertical
            // movement.
            EXPECT_LE(std::fabs(static_cast<double>(surface.currentY()) - yBefore), bound) << what;
        }
        expectSaneDisplay(surface, "page " + std::to_string(page));
    }
}

// Pieces from which records are made: rows, markers, near-markers, random.
std::string recordLine(Dice& dice) {
    // Exact row and end markers sit next to near misses such as "(a)", "ENDE", "EN" and "(A", so
    // matching is tested on both sides of each marker.
    static const std::vector<std::string> pieces = {"(A)", "(B)", "(C)", "(D)", "(E)", "(a)", "(F)", "HELP", "END",
                                                    "End", "EN",  "ENDE", "",    "(A", "("};
    // With 55% chance a piece is followed by up to 12 random bytes; otherwise the whole line is
    // random, up to 60 bytes.
    if (dice.chance(55)) return pieces[dice.below(static_cast<std::uint32_t>(pieces.size()))] + randomLine(dice, 12);
    return randomLine(dice, 60);
}

// Header lines: random bytes, or fields of digits, signs, points and blanks.
std::string headerLine(Dice& dice) {
    // A quarter of headers are raw bytes of length 0 to 39.
    if (dice.chance(25)) return dice.bytes(dice.below(40));
    static const std::vector<std::string> fields = {" 1", " 9", "12", "0 ", "  ", "-1", " .", "9.", "2.5", "1e",
                                                    "&H", "+3", "99", " 3", "5 ", "\t4", "x", "4x", "1,"};
    std::string line;
    const std::size_t length = dice.below(36);
    while (line.size() < length) line += fields[dice.below(static_cast<std::uint32_t>(fields.size()))];
    // The last field may overshoot, so the line is cut to exactly the drawn length of 0 to 35.
    return line.substr(0, length);
}

// Everything a refused record must leave exactly as it was.
struct Snapshot {
    int questionNumber;
    std::size_t runs;
    float presented;
    std::set<int> shown;
};

TEST(PageFuzz, RandomRecordsDrawOrAreRefusedBeforeAnythingChanges) {
    Dice dice(1337);
    DiceRandom random(99);
    ChapterProfile profile = pageProfile();
    FixedMetrics metrics;
    int drawn = 0;
    int refused = 0;
    for (int c = 0; c < 3000; ++c) {
        const std::string what = "case " + std::to_string(c);
        // Image limits vary per case from 0 to 11.
        profile.questionImageMax = static_cast<std::int16_t>(dice.below(12));
        profile.helpImageMax = static_cast<std::int16_t>(dice.below(12));
        profile.quizLength = 15;
        RunState run(profile);
        RecordingPictures pictures(static_cast<int>(dice.below(40)));
        DrawingSurface surface(metrics, pageBaseFont());

        // Records go into one slot, 1 to 16.
        const int slot = 1 + static_cast<int>(dice.below(16));
        auto& q = run.questionLines[static_cast<std::size_t>(slot)];
        auto& h = run.helpLines[static_cast<std::size_t>(slot)];
        q[0] = headerLine(dice);
        const std::size_t questionLines = dice.below(21);
        for (std::size_t i = 1; i <= questionLines; ++i) q[i] = recordLine(dice);
        // With 60% chance a well-formed "(A)" line is forced in at position 1 to 16, possibly past
        // the lines written, so choice rows occur more often than the pieces alone give.
        if (dice.chance(60)) q[1 + dice.below(16)] = "(A)" + randomLine(dice, 20);
        const std::size_t helpLines = dice.below(21);
        for (std::size_t i = 1; i <= helpLines; ++i) h[i] = recordLine(dice);
        // In 95% of cases questionNumber is one below the filled slot; otherwise it is any value
        // from -10 to 29.
        run.questionNumber = static_cast<std::int16_t>(dice.chance(95) ? slot - 1 : static_cast<int>(dice.below(40)) - 10);

        // The presented counts are summed as floats; adding 1.0f to such small integer sums is
        // exact, so the equality checks below are sound.
        auto snapshot = [&] {
            float presented = 0;
            for (float p : run.presentedByTopic) presented += p;
            return Snapshot{run.questionNumber, surface.runs().size(), presented, pictures.shown};
        };
        const Snapshot before = snapshot();
        const Outcome outcome = expectCleanEnd(
            [&] { showNextQuestion(run, surface, pictures, [](const std::string&) {}, random); }, what);
        const Snapshot after = snapshot();
        // A refusal must leave number, display, presented total and shown pictures all unchanged.
        if (outcome != Outcome::Done) {
            ++refused;
            EXPECT_EQ(after.questionNumber, before.questionNumber) << what;
            EXPECT_EQ(after.runs, before.runs) << what;
            EXPECT_EQ(after.presented, before.presented) << what;
            EXPECT_EQ(after.shown, before.shown) << what;
            continue;
        }
        ++drawn;
        EXPECT_EQ(after.questionNumber, before.questionNumber + 1) << what;
        // Exactly one presentation is added across all topics.
        EXPECT_EQ(after.presented, before.presented + 1.0f) << what;
        ASSERT_GE(run.choiceCount, 1) << what;
        ASSERT_LE(run.choiceCount, 5) << what;
        EXPECT_GE(run.correctChoice, 1) << what;
        EXPECT_LE(run.correctChoice, run.choiceCount) << what;
        // choiceOrder is read from index 1; its first choiceCount entries, sorted, must be
        // 1..choiceCount, that is, a permutation.
        std::vector<int> order(run.choiceOrder.begin() + 1, run.choiceOrder.begin() + 1 + run.choiceCount);
        std::sort(order.begin(), order.end());
        for (int k = 0; k < run.choiceCount; ++k) EXPECT_EQ(order[static_cast<std::size_t>(k)], k + 1) << what;
        expectSaneDisplay(surface, what);

        // The help page of the same slot.
        DrawingSurface helpSurface(metrics, pageBaseFont());
        // The help page must not advance the question number, and a refused help page must draw
        // nothing.
        const int helpBefore = run.questionNumber;
        if (expectCleanEnd([&] { showHelpPage(run, helpSurface, pictures); }, what + " help") == Outcome::Done) {
            expectSaneDisplay(helpSurface, what + " help");
            EXPECT_EQ(run.questionNumber, helpBefore) << what;
        } else {
            EXPECT_TRUE(helpSurface.runs().empty()) << what;
        }
    }
    // Both bounds (each over a tenth of the 3000 cases) fail if the generators drift so that
    // almost every record draws or almost every one is refused.
    EXPECT_GT(drawn, 300);
    EXPECT_GT(refused, 300);
}

TEST(PageFuzz, RandomConceptPagesDrawOrAreRefused) {
    Dice dice(2718);
    FixedMetrics metrics;
    ChapterProfile profile = pageProfile();
    int drawn = 0;
    for (int c = 0; c < 800; ++c) {
        const std::string what = "case " + std::to_string(c);
        // Page counts of 0 to 24 against requested pages of -2 to 23 cover negative pages and
        // pages past the count.
        profile.conceptPageCount = static_cast<std::int16_t>(dice.below(25));
        profile.conceptImageMax = static_cast<std::int16_t>(dice.below(12));
        profile.conceptPictureSlots = static_cast<std::int16_t>(dice.below(12));
        RunState run(profile);
        // The table is value-initialized, then every page gets a header and up to 30 record lines.
        ConceptTable pages{};
        for (auto& page : pages) {
            page[0] = headerLine(dice);
            const std::size_t lines = dice.below(31);
            for (std::size_t i = 1; i <= lines; ++i) page[i] = recordLine(dice);
        }
        RecordingPictures pictures(static_cast<int>(dice.below(40)));
        DrawingSurface surface(metrics, pageBaseFont());
        // The sentinel shows whether the panel callback ran at all.
        std::string panel = "untouched";
        const int page = static_cast<int>(dice.below(26)) - 2;
        const Outcome outcome = expectCleanEnd(
            [&] { showConceptPage(run, pages, page, surface, pictures, [&](const std::string& t) { panel = t; }); }, what);
        if (outcome == Outcome::Done) {
            ++drawn;
            // A drawn page must set the panel to the text conceptPanelText gives for the same page
            // and count.
            EXPECT_EQ(panel, conceptPanelText(page, profile.conceptPageCount)) << what;
            expectSaneDisplay(surface, what);
        } else {
            // A refused page must leave the panel, the surface and the pictures untouched.
            EXPECT_EQ(panel, "untouched") << what;
            EXPECT_TRUE(surface.runs().empty()) << what;
            EXPECT_TRUE(pictures.calls.empty()) << what;
        }
    }
    // At least 100 of the 800 cases must draw, so the drawing path is not left unexercised.
    EXPECT_GT(drawn, 100);
}

}  // namespace
}  // namespace quiz
