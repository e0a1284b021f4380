/*
 * Converts text between single-byte encodings and Unicode: Windows-1252 or Symbol-font bytes
 * become UTF-8 or UTF-32, with the map chosen from the font name, and UTF-8 text goes back to
 * Windows-1252 bytes. Each byte maps to one code point through a table for the ranges that differ
 * from Latin-1, and appendUtf8 writes each code point. The reverse path decodes one UTF-8
 * character at a time and stops at the first one that is malformed or has no Windows-1252 byte,
 * reporting why.
 */
#include "engine/content/charset.h"

#include <array>
#include <cstdio>

namespace quiz {
namespace {

// Stands in for Symbol bytes that the encoding leaves empty and for code points that appendUtf8
// cannot write.
constexpr char32_t Replacement = 0xFFFD;

// Windows-1252 bytes 128 to 159.
constexpr std::array<char32_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Adobe Symbol encoding, bytes 32 to 126.
constexpr std::array<char32_t, 95> SymbolLow = {
    0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B,  // 20-27
    0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,  // 28-2F
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30-37
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38-3F
    0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393,  // 40-47
    0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,  // 48-4F
    0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9,  // 50-57
    0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,  // 58-5F
    0xF8E5, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3,  // 60-67
    0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,  // 68-6F
    0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9,  // 70-77
    0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C,          // 78-7E
};

// Adobe Symbol encoding, bytes 160 to 255 (0 where the encoding is empty).
constexpr std::array<char32_t, 96> SymbolHigh = {
    0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663,  // A0-A7
    0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,  // A8-AF
    0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022,  // B0-B7
    0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0xF8E6, 0xF8E7, 0x21B5,  // B8-BF
    0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229,  // C0-C7
    0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,  // C8-CF
    0x2220, 0x2207, 0xF6DA, 0xF6D9, 0xF6DB, 0x220F, 0x221A, 0x22C5,  // D0-D7
    0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,  // D8-DF
    0x25CA, 0x2329, 0xF8E8, 0xF8E9, 0xF8EA, 0x2211, 0xF8EB, 0xF8EC,  // E0-E7
    0xF8ED, 0xF8EE, 0xF8EF, 0xF8F0, 0xF8F1, 0xF8F2, 0xF8F3, 0xF8F4,  // E8-EF
    0,      0x232A, 0x222B, 0x2320, 0xF8F5, 0x2321, 0xF8F6, 0xF8F7,  // F0-F7
    0xF8F8, 0xF8F9, 0xF8FA, 0xF8FB, 0xF8FC, 0xF8FD, 0xF8FE, 0,       // F8-FF
};

// One character of UTF-8 text at `at`: the character and the bytes it takes,
// or 0 bytes when the text is not valid UTF-8 there.
struct Utf8Character {
    char32_t c = 0;
    std::size_t length = 0;
};
// Needs at < text.size(). The lead byte gives the number of continuation bytes: 110xxxxx one,
// 1110xxxx two, 11110xxx three; a stray continuation byte or 11111xxx is invalid.
Utf8Character decodeUtf8(std::string_view text, std::size_t at) {
    const auto b = static_cast<unsigned char>(text[at]);
    char32_t c = 0;
    std::size_t extra = 0;
    if (b < 0x80) return {b, 1};
    if ((b & 0xE0) == 0xC0) {
        c = b & 0x1F;
        extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
        c = b & 0x0F;
        extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
        c = b & 0x07;
        extra = 3;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is invalid, so the loop never reads past the end.
    if (at + extra >= text.size()) return {};
    for (std::size_t j = 1; j <= extra; ++j) {
        const auto next = static_cast<unsigned char>(text[at + j]);
        if ((next & 0xC0) != 0x80) return {};
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
        c = (c << 6) | (next & 0x3F);
    }
    // The shortest form only.
    if ((extra == 1 && c < 0x80) || (extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000)) return {};
    return {c, extra + 1};
}

// Only A to Z fold, so the font-name match does not depend on the locale.
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

template <typename Map>
std::string toUtf8(std::string_view bytes, Map map) {
    std::string out;
    // Reserves half again the input size, since high bytes expand to several UTF-8 bytes.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) appendUtf8(out, map(static_cast<unsigned char>(c)));
    return out;
}

template <typename Map>
std::u32string toUtf32(std::string_view bytes, Map map) {
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes) out.push_back(map(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

char32_t cp1252ToUnicode(unsigned char byte) {
    // Only 0x80 to 0x9F differ from Latin-1; every other byte is its own code point.
    if (byte >= 0x80 && byte <= 0x9F) return Cp1252High[byte - 0x80];
    return byte;
}

char32_t symbolToUnicode(unsigned char byte) {
    // Control bytes below 0x20 pass through; 0x7F to 0x9F have no Symbol meaning and, like table
    // entries of 0, become U+FFFD.
    if (byte < 0x20) return byte;
    if (byte <= 0x7E) return SymbolLow[byte - 0x20];
    if (byte < 0xA0) return Replacement;
    const char32_t c = SymbolHigh[byte - 0xA0];
    return c == 0 ? Replacement : c;
}

// True only for "symbol" in any ASCII letter case, with no surrounding blanks or suffix.
bool isSymbolFont(std::string_view fontName) {
    static constexpr std::string_view Symbol = "symbol";
    if (fontName.size() != Symbol.size()) return false;
    for (std::size_t i = 0; i < Symbol.size(); ++i)
        if (asciiLower(fontName[i]) != Symbol[i]) return false;
    return true;
}

void appendUtf8(std::string& out, char32_t c) {
    // Code points above U+10FFFF and UTF-16 surrogate halves cannot be encoded and become U+FFFD
    // first.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // 0xE9 takes two bytes: 0xC0 | (0xE9 >> 6) = 0xC3 and 0x80 | (0xE9 & 0x3F) = 0xA9.
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::string cp1252ToUtf8(std::string_view cp1252) { return toUtf8(cp1252, cp1252ToUnicode); }
std::string symbolToUtf8(std::string_view bytes) { return toUtf8(bytes, symbolToUnicode); }
std::u32string cp1252ToUtf32(std::string_view cp1252) { return toUtf32(cp1252, cp1252ToUnicode); }
std::u32string symbolToUtf32(std::string_view bytes) { return toUtf32(bytes, symbolToUnicode); }

// Bytes are read as Windows-1252 unless the font is Symbol, whose bytes go through the Symbol
// tables instead.
std::string decodeForFont(std::string_view cp1252, std::string_view fontName) {
    return isSymbolFont(fontName) ? symbolToUtf8(cp1252) : cp1252ToUtf8(cp1252);
}

std::u32string decodeForFont32(std::string_view cp1252, std::string_view fontName) {
    return isSymbolFont(fontName) ? symbolToUtf32(cp1252) : cp1252ToUtf32(cp1252);
}

std::optional<unsigned char> unicodeToCp1252(char32_t c) {
    // Latin-1 ranges map to the same byte; other code points up to 0x9F have no byte, and the rest
    // are looked up in the 0x80 to 0x9F table.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    if (c <= 0x9F) return std::nullopt;
    for (std::size_t i = 0; i < Cp1252High.size(); ++i)
        if (Cp1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

Cp1252Text utf8ToCp1252(std::string_view utf8) {
    Cp1252Text out;
    out.bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Character u = decodeUtf8(utf8, i);
        // On the first problem the reason is set and only the bytes converted so far are returned,
        // so callers must check problem before using bytes.
        if (u.length == 0) {
            out.problem = "the text is not valid UTF-8";
            return out;
        }
        const auto byte = unicodeToCp1252(u.c);
        if (!byte) {
            char code[16];
            // Names the character by code point with at least four hex digits, such as "U+0100".
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u.c));
            out.problem = std::string("the character ") + code + " does not exist in Windows-1252";
            return out;
        }
        out.bytes.push_back(static_cast<char>(*byte));
        i += u.length;
    }
    return out;
}

}  // namespace quiz
