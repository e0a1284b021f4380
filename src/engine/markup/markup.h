// The markup interpreter: draws one plain content line on a page surface.
//
// A line is Windows-1252 text.  Thirteen characters are markup codes and
// never print as themselves:
//   one-shot (act on the next printed character only):
//     ^  raise 75 twips      #  font "symbol"      \  lower 75 twips
//   lasting (until changed again):
//     @  size 15    &  size 12    [  underline on    ]  underline off
//     {  move 100 twips down      }  move 100 twips up
//   substitutions (print another character):
//     $  space      _  en dash (150)     !  micro sign (181)    ;  comma
// Every other character prints unchanged.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/markup/surface.h"

namespace quiz {

inline constexpr char SpaceMark = '$';
inline constexpr char RaiseMark = '^';
inline constexpr char SymbolMark = '#';
inline constexpr char DashMark = '_';
inline constexpr char MicroMark = '!';
inline constexpr char LowerMark = '\\';
inline constexpr char LargeTextMark = '@';
inline constexpr char NormalTextMark = '&';
inline constexpr char CommaMark = ';';
inline constexpr char UnderlineOnMark = '[';
inline constexpr char UnderlineOffMark = ']';
inline constexpr char DownMark = '{';
inline constexpr char UpMark = '}';

// The characters the substitutions print.
inline constexpr char DashChar = '\x96';   // 150, en dash
inline constexpr char MicroChar = '\xB5';  // 181, micro sign

// Fonts and moves of the markup.
inline constexpr std::string_view SymbolFontName = "symbol";
inline constexpr std::string_view NormalFontName = "Times New Roman";
inline constexpr double LargeTextSize = 15.0;
inline constexpr double NormalTextSize = 12.0;
inline constexpr float ShiftTwips = 75.0f;  // raise and lower
inline constexpr float MoveTwips = 100.0f;  // down and up
inline constexpr int TextTabColumn = 5;

// The one-shot state of a page draw.  The page sets it to None at its start
// and hands the same state to every line of the page.
enum class MarkupState : std::uint8_t {
    None = 0,
    Raised = 1,
    SymbolFont = 2,
    Lowered = 3,
};

// Draw one line: tab to column 5, print `prefix` as it is (a choice label),
// then interpret the line.  Consecutive characters printed in the same font
// at the same height become one text run.  The surface keeps the font size,
// underline, font name and vertical position the line leaves.
void drawMarkupLine(DrawingSurface& surface, std::string_view line, std::string_view prefix,
                    MarkupState& state);

}  // namespace quiz
