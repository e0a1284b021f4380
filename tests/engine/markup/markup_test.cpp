/*
 * Feeds lines one at a time to drawMarkupLine on a surface with fixed font measurements, then
 * checks where each run lands and in which font. Every call shares one MarkupState, so a code left
 * pending at the end of a line acts on the next line or on that line's choice label. The codes
 * tested raise or lower one character by 75, give one character the symbol font, change size and
 * underline until switched back, shift the rest of the page by 100, and replace four characters.
 */
#include "engine/markup/markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine/fake_surface.h"

namespace quiz {
namespace {

using testing::allText;
using testing::Column5;
using testing::findRun;
using testing::FixedMetrics;
using testing::Line12;

constexpr float Top = 2000.0f;

class MarkupTest : public ::testing::Test {
protected:
    MarkupTest() : surface(metrics, testing::pageBaseFont()) {
        surface.clear();
        surface.setCurrentY(Top);
    }

    // Every call passes the same state, which is how a code left pending at the end of one line
    // reaches the next.
    void draw(std::string_view line, std::string_view prefix = {}) { drawMarkupLine(surface, line, prefix, state); }
    void drawAll(const std::vector<std::string>& lines) {
        for (const auto& line : lines) draw(line);
    }
    // When the run is missing, the failure is recorded and an empty run is returned, so the
    // expectations that follow still run and never read through a null pointer.
    const TextRun& run(std::string_view text) {
        const TextRun* r = findRun(surface, text);
        if (!r) {
            ADD_FAILURE() << "no run \"" << text << "\" in \"" << allText(surface) << "\"";
            static const TextRun none{};
            return none;
        }
        return *r;
    }

    FixedMetrics metrics;
    DrawingSurface surface;
    MarkupState state = MarkupState::None;
};

// Each code splits the text into runs. v is at column 5 (480). The raised 2 is one byte further on
// at 600, with y = 2000 - 75 = 1925. " x" is at 720, back at Top.
TEST_F(MarkupTest, RaisePrintsTheNextCharacterHigherAndThenReturns) {
    draw("v^2 x");
    ASSERT_EQ(surface.runs().size(), 3u);
    EXPECT_EQ(run("v").y, Top);
    EXPECT_EQ(run("v").x, Column5);
    EXPECT_EQ(run("2").y, Top - 75);
    EXPECT_EQ(run("2").x, Column5 + 120);
    EXPECT_EQ(run(" x").y, Top);
    EXPECT_EQ(run(" x").x, Column5 + 240);
    EXPECT_EQ(surface.currentY(), Top);
    EXPECT_EQ(state, MarkupState::None);
}

TEST_F(MarkupTest, LowerPrintsTheNextCharacterLowerAndThenReturns) {
    draw("H\\2O");
    EXPECT_EQ(run("H").y, Top);
    EXPECT_EQ(run("2").y, Top + 75);
    EXPECT_EQ(run("O").y, Top);
    EXPECT_EQ(surface.currentY(), Top);
}

// The symbol font covers p only, so " r" starts one 12-point byte after column 5 and the surface
// ends in the base font.
TEST_F(MarkupTest, SymbolFontLastsForOneCharacter) {
    draw("#p r");
    ASSERT_EQ(surface.runs().size(), 2u);
    EXPECT_EQ(run("p").font.name, "symbol");
    EXPECT_EQ(run(" r").font.name, "Times New Roman");
    EXPECT_EQ(run(" r").x, Column5 + 120);
    EXPECT_EQ(surface.font().name, "Times New Roman");
}

TEST_F(MarkupTest, PendingRaiseCarriesAcrossTheEndOfALine) {
    drawAll({"a^", "2b"});
    EXPECT_EQ(run("a").y, Top);
    // The raise moved the position before the tab began the new output line.
    EXPECT_EQ(run("2").y, Top - 75 + Line12);
    EXPECT_EQ(run("2").x, Column5);
    EXPECT_EQ(run("b").y, Top + Line12);
}

// The label does not use up the pending symbol code. The code ends on the line's first character,
// the blank, which sits at 480 + 4 × 120 = 960 after the four-byte label.
TEST_F(MarkupTest, PendingOneShotCarriesAcrossAChoiceLabel) {
    draw("text#");
    draw(" p", "(A) ");
    const TextRun& label = run("(A) ");
    EXPECT_EQ(label.x, Column5);
    EXPECT_EQ(label.font.name, "symbol");  // printed while the code is pending
    // The blank after the label is the first printed character: it ends the code.
    EXPECT_EQ(run(" ").font.name, "symbol");
    EXPECT_EQ(run("p").font.name, "Times New Roman");
    EXPECT_EQ(run(" ").x, Column5 + 4 * 120);
}

// The label and the first character share the raise at 2240 - 75 = 2165, and the height then
// returns to 2240.
TEST_F(MarkupTest, RaiseAtTheEndOfTheTextRaisesTheChoiceLabel) {
    draw("x^");
    draw("5", "(A) ");
    const float second = Top + Line12;
    EXPECT_EQ(run("(A) ").y, second - 75);
    EXPECT_EQ(run("5").y, second - 75);
    EXPECT_EQ(surface.currentY(), second);
}

TEST_F(MarkupTest, OnlyTheLastOneShotIsUndone) {
    struct Case {
        const char* line;
        float printedAt;  // the 2
        float after;      // the x
    };
    // Only the last code is undone. With "^^2x" the 2 sits at 1850 and x at 1925. With mixed codes
    // the 2 ends up at Top and x keeps the move of the first code.
    const Case cases[] = {
        {"^^2x", Top - 150, Top - 75},  // two raises, one undo
        {"^\\2x", Top, Top - 75},       // raise then lower: the lower is undone
        {"\\^2x", Top, Top + 75},       // lower then raise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        surface.clear();
        surface.setCurrentY(Top);
        state = MarkupState::None;
        draw(c.line);
        EXPECT_EQ(run("2").y, c.printedAt);
        EXPECT_EQ(run("x").y, c.after);
    }
}

// x ends the raise but not the symbol font, so y is still in symbol. The later "#a" ends the font
// after a, so b is in the base font.
TEST_F(MarkupTest, SymbolThenRaiseUndoesOnlyTheRaise) {
    draw("#^xy");
    EXPECT_EQ(run("x").y, Top - 75);
    EXPECT_EQ(run("x").font.name, "symbol");
    EXPECT_EQ(run("y").y, Top);
    EXPECT_EQ(run("y").font.name, "symbol");  // the font stays until a symbol code and its character
    draw("#ab");
    EXPECT_EQ(run("a").font.name, "symbol");
    EXPECT_EQ(run("b").font.name, "Times New Roman");
}

// x is raised and 15 points wide, so y starts at 480 + 150 = 630.
TEST_F(MarkupTest, SizeChangeDoesNotEndARaise) {
    draw("^@x&y");
    EXPECT_EQ(run("x").y, Top - 75);
    EXPECT_EQ(run("x").font.size, 15.0);
    EXPECT_EQ(run("y").y, Top);
    EXPECT_EQ(run("y").font.size, 12.0);
    EXPECT_EQ(run("y").x, Column5 + 150);  // x was 15 points wide
}

TEST_F(MarkupTest, LastingCodesHoldAcrossLines) {
    drawAll({"@[big", "more]&", "n"});
    EXPECT_EQ(run("big").font.size, 15.0);
    EXPECT_TRUE(run("big").font.underline);
    EXPECT_EQ(run("more").font.size, 15.0);
    EXPECT_TRUE(run("more").font.underline);
    EXPECT_EQ(run("n").font.size, 12.0);
    EXPECT_FALSE(run("n").font.underline);
    EXPECT_EQ(surface.font().size, 12.0);
    EXPECT_FALSE(surface.font().underline);
}

TEST_F(MarkupTest, UnderlinedWordIsOneRunBetweenPlainText) {
    draw("a [word] b");
    ASSERT_EQ(surface.runs().size(), 3u);
    EXPECT_FALSE(run("a ").font.underline);
    EXPECT_TRUE(run("word").font.underline);
    EXPECT_FALSE(run(" b").font.underline);
}

// The moves affect every later line. c, after two upward moves, is at 2000 + 100 + 480 - 200 =
// 2380.
TEST_F(MarkupTest, VerticalMovesLastForTheRestOfThePage) {
    drawAll({"{a", "b", "}}c"});
    EXPECT_EQ(run("a").y, Top + 100);
    EXPECT_EQ(run("b").y, Top + 100 + Line12);
    EXPECT_EQ(run("c").y, Top + 100 + 2 * Line12 - 200);
}

// Only printing lines move to a new output line, so b sits one line below a.
TEST_F(MarkupTest, EmptyAndCodeOnlyLinesAddNoOutputLine) {
    drawAll({"", "@&", "a", "", "[]", "b"});
    EXPECT_EQ(run("a").y, Top);
    EXPECT_EQ(run("a").x, Column5);
    EXPECT_EQ(run("b").y, Top + Line12);
    EXPECT_EQ(run("b").x, Column5);
}

TEST_F(MarkupTest, EveryPrintingLineStartsAtColumnFiveOfANewOutputLine) {
    drawAll({"first", "second"});
    draw("", "(A) ");  // a label alone prints
    draw("third");
    EXPECT_EQ(run("first").x, Column5);
    EXPECT_EQ(run("second").x, Column5);
    EXPECT_EQ(run("second").y, Top + Line12);
    EXPECT_EQ(run("(A) ").y, Top + 2 * Line12);
    EXPECT_EQ(run("third").y, Top + 3 * Line12);
    EXPECT_EQ(run("third").x, Column5);
}

TEST_F(MarkupTest, LabelIsPrintedWithoutInterpretation) {
    draw("x", "$^#!");
    EXPECT_EQ(run("$^#!").y, Top);
    EXPECT_EQ(run("x").font.name, "Times New Roman");
    EXPECT_EQ(state, MarkupState::None);
}

TEST_F(MarkupTest, Substitutions) {
    struct Case {
        const char* line;
        const char* printed;
    };
    // Each replacement is one byte wide and stays in the same run, so "10$m" ends at 480 + 4 × 120
    // = 960.
    const Case cases[] = {
        {"10$m", "10 m"},
        {"a_b", "a\x96"
                "b"},
        {"5!s", "5\xB5s"},
        {"x;y", "x,y"},
        {"$_!;", " \x96\xB5,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        surface.clear();
        surface.setCurrentY(Top);
        draw(c.line);
        ASSERT_EQ(surface.runs().size(), 1u);
        EXPECT_EQ(surface.runs()[0].text, c.printed);
        EXPECT_EQ(surface.currentX(), Column5 + 120.0 * std::string_view(c.printed).size());
    }
}

// A replaced character counts as the one character a pending code acts on.
TEST_F(MarkupTest, SubstitutedCharacterEndsAPendingOneShot) {
    draw("^$x");
    EXPECT_EQ(run(" ").y, Top - 75);
    EXPECT_EQ(run("x").y, Top);
    draw("#_y");
    EXPECT_EQ(run("\x96").font.name, "symbol");
    EXPECT_EQ(run("y").font.name, "Times New Roman");
}

TEST_F(MarkupTest, NoCodeCharacterEverPrintsAsItself) {
    draw("a$b^c#d_e!f\\g@h&i;j[k]l{m}n");
    const std::string text = allText(surface);
    EXPECT_EQ(text.find_first_of("$^#_!\\@&;[]{}"), std::string::npos) << text;
    EXPECT_EQ(text, "a bcd\x96"
                    "e\xB5"
                    "fghi,jklmn");
}

TEST_F(MarkupTest, MovesAreInSinglePrecision) {
    // A raise and its undo round through single precision: from 0.1 the
    // position does not come back to exactly 0.1.
    surface.setCurrentY(0.1f);
    draw("^x");
    const float raised = 0.1f - 75.0f;
    // The run's y is compared against the single-precision value, not against 0.1 - 75 worked out
    // in double.
    EXPECT_EQ(run("x").y, static_cast<double>(raised));
    EXPECT_EQ(surface.currentY(), raised + 75.0f);
    EXPECT_NE(surface.currentY(), 0.1f);
}

}  // namespace
}  // namespace quiz
