// The one home of the character tables.  Content lines and the text of
// pictures are Windows-1252 bytes, and text may switch to the font "symbol",
// whose bytes follow the Adobe Symbol encoding.  The pages' painter and
// printer and the picture player turn bytes into Unicode here before they
// draw; the content packer turns its UTF-8 source into Windows-1252 here.
#pragma once

#include <optional>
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

// The Windows-1252 byte of a character: the reverse of cp1252ToUnicode for
// every character the code page defines.  The C1 controls U+0080 to U+009F
// have none, those of the five undefined bytes included (they decode to
// controls only so that nothing is lost), nor has any character the code
// page lacks.
std::optional<unsigned char> unicodeToCp1252(char32_t c);

// UTF-8 text as Windows-1252 bytes.  When the text is not valid UTF-8 or
// holds a character without a byte, `problem` says so ("the text is not
// valid UTF-8", "the character U+03A9 does not exist in Windows-1252") and
// `bytes` holds what came before it; otherwise `problem` is empty.
struct Cp1252Text {
    std::string bytes;
    std::string problem;
};
Cp1252Text utf8ToCp1252(std::string_view utf8);

}  // namespace quiz
