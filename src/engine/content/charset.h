// Character tables for page text: content lines are Windows-1252 bytes, and
// a page may switch to the font "symbol", whose bytes follow the Adobe
// Symbol encoding.  The window painter and the printer turn bytes into
// Unicode here before they draw.
#pragma once

#include <string>
#include <string_view>

namespace quiz {

// The Unicode character of one Windows-1252 byte.  Bytes 0-127 and 160-255
// are themselves; 128-159 follow the code page (150 is U+2013, 153 U+2122).
// The five bytes the code page leaves undefined (129, 141, 143, 144, 157)
// become the C1 control of the same value, as the platform's own
// conversion does, so that nothing is lost.
char32_t cp1252ToUnicode(unsigned char byte);

// The Unicode character of one byte in the Adobe Symbol encoding.  Where
// the encoding gives a code two meanings the Greek letter is kept (0x6D is
// U+03BC, 0x57 U+03A9, 0x44 U+0394).  Control bytes 0-31 stay themselves;
// the bytes the encoding leaves empty (127-159, 240, 255) become U+FFFD.
// A few codes map to the private-use characters the encoding assigns them
// (the bracket and arrow segments, the sans-serif and serif marks).
char32_t symbolToUnicode(unsigned char byte);

// True when a font name is "symbol" in any letter case.
bool isSymbolFont(std::string_view fontName);

// Append one character to a UTF-8 string.
void appendUtf8(std::string& out, char32_t c);

// Whole strings, to UTF-8 and to UTF-32.
std::string cp1252ToUtf8(std::string_view cp1252);
std::string symbolToUtf8(std::string_view bytes);
std::u32string cp1252ToUtf32(std::string_view cp1252);
std::u32string symbolToUtf32(std::string_view bytes);

// The text of a run as the font shows it: through the Symbol table when the
// font name is "symbol" (any case), through Windows-1252 otherwise.
std::string decodeForFont(std::string_view cp1252, std::string_view fontName);
std::u32string decodeForFont32(std::string_view cp1252, std::string_view fontName);

}  // namespace quiz
