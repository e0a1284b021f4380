/*
 * Checks the byte tables and conversions of engine/content/charset. Windows-1252 bytes map to
 * Unicode one by one, and the encoder must undo that on exactly the bytes the code page defines.
 * UTF-8 text converts to Windows-1252 bytes together with a problem message that stays empty on
 * success. The Symbol font has its own table, in which letters become Greek and unused codes give
 * 0xFFFD. decodeForFont picks between the two tables by font name.
 */
#include "engine/content/charset.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quiz {
namespace {

TEST(Cp1252, HighBytesFollowTheCodePage) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    const Case cases[] = {
        {150, 0x2013}, {151, 0x2014}, {128, 0x20AC}, {153, 0x2122}, {146, 0x2019},
        {159, 0x0178}, {181, 0x00B5}, {160, 0x00A0}, {176, 0x00B0}, {255, 0x00FF},
        {65, U'A'},    {0, 0},        {127, 0x7F},
        // Left undefined by the code page: the C1 control of the same value.
        {129, 0x81}, {141, 0x8D}, {143, 0x8F}, {144, 0x90}, {157, 0x9D},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp1252ToUnicode(c.byte), c.unicode);
    }
}

TEST(Cp1252, DecodesToUtf8) {
    // cp1252ToUtf8 writes each decoded character as UTF-8, so single high bytes grow to two or
    // three bytes, and empty input gives empty output.
    EXPECT_EQ(cp1252ToUtf8("10\xB5m"), "10\u00B5m");
    EXPECT_EQ(cp1252ToUtf8("a\x96" "b"), "a\u2013b");
    EXPECT_EQ(cp1252ToUtf8("\x80\xE9"), "\u20AC\u00E9");
    EXPECT_EQ(cp1252ToUtf8(""), "");
    // cp1252ToUtf32 uses the same table but returns one char32_t per input byte.
    EXPECT_EQ(cp1252ToUtf32("\x96\xB5"), U"\u2013\u00B5");
}

// The encoder is the decoder's reverse: every byte the code page defines
// comes back from its character, and no character gives a byte that decodes
// to another.
TEST(Cp1252, EncodingReversesTheDecoding) {
    // These are the five bytes the code page leaves undefined. They decode to C1 controls of the
    // same value, which the encoder refuses, so the round trip gives no byte for them.
    const std::set<int> undefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const auto byte = unicodeToCp1252(cp1252ToUnicode(static_cast<unsigned char>(b)));
        if (undefined.count(b)) EXPECT_FALSE(byte.has_value());
        else EXPECT_EQ(byte, static_cast<unsigned char>(b));
    }
    int encoded = 0;
    // Walks every code point up to U+10FFFF. Each one that encodes must decode back to itself,
    // which rules out two characters sharing a byte.
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const auto byte = unicodeToCp1252(c);
        if (!byte) continue;
        ++encoded;
        ASSERT_EQ(cp1252ToUnicode(*byte), c) << static_cast<unsigned>(c);
    }
    // 251 is the 256 bytes minus the five undefined ones. Together with the first loop, this makes
    // encoding and decoding an exact pair.
    EXPECT_EQ(encoded, 256 - 5);
    EXPECT_FALSE(unicodeToCp1252(0x80).has_value());  // a C1 control, not the euro sign
    EXPECT_FALSE(unicodeToCp1252(0x03A9).has_value());
}

TEST(Cp1252, EncodesUtf8AndSaysWhatItCannot) {
    struct Case {
        std::string utf8;
        std::string bytes;
        const char* problem;
    };
    // Conversion stops at the first failure, and bytes keeps what was converted before it: "ok "
    // survives when the next character fails. The problem names the character as U+ with at least
    // four hex digits. Truncated sequences, missing continuation bytes, overlong forms, a bare
    // high byte and a five-byte lead all count as invalid UTF-8.
    const Case cases[] = {
        {"v = 3 \xC2\xB5m/s \xE2\x80\x93 \xE2\x82\xAC\xC3\xA9", "v = 3 \xB5m/s \x96 \x80\xE9", ""},
        {"", "", ""},
        {"ok \xCE\xA9", "ok ", "the character U+03A9 does not exist in Windows-1252"},
        {"\xC2\x81", "", "the character U+0081 does not exist in Windows-1252"},
        {"\xF0\x9F\x98\x80", "", "the character U+1F600 does not exist in Windows-1252"},
        {"a\xC3", "a", "the text is not valid UTF-8"},          // cut short
        {"\xC3(", "", "the text is not valid UTF-8"},           // no continuation byte
        {"\xC1\x81", "", "the text is not valid UTF-8"},       // overlong
        {"\xE0\x80\xAF", "", "the text is not valid UTF-8"},  // overlong
        {"\xB5", "", "the text is not valid UTF-8"},            // a Windows-1252 byte
        {"\xF8\x88\x80\x80\x80", "", "the text is not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        // Both fields are compared, so a failed conversion must still return exactly the bytes
        // written before the fault.
        const Cp1252Text text = utf8ToCp1252(c.utf8);
        EXPECT_EQ(text.bytes, c.bytes);
        EXPECT_EQ(text.problem, c.problem);
    }
}

TEST(SymbolEncoding, GreekLetters) {
    struct Case {
        char byte;
        char32_t unicode;
    };
    const Case cases[] = {
        {'a', 0x03B1}, {'b', 0x03B2}, {'g', 0x03B3}, {'d', 0x03B4}, {'l', 0x03BB},
        {'m', 0x03BC},  // mu, not the micro sign
        {'p', 0x03C0}, {'q', 0x03B8}, {'r', 0x03C1}, {'s', 0x03C3}, {'t', 0x03C4},
        {'w', 0x03C9}, {'f', 0x03C6}, {'j', 0x03D5}, {'v', 0x03D6}, {'V', 0x03C2},
        {'D', 0x0394},  // Delta, not the increment sign
        {'W', 0x03A9},  // Omega, not the ohm sign
        {'F', 0x03A6}, {'S', 0x03A3}, {'P', 0x03A0}, {'Q', 0x0398}, {'J', 0x03D1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(1, c.byte));
        // The char is cast to unsigned char first, so symbolToUnicode never sees a negative value.
        EXPECT_EQ(symbolToUnicode(static_cast<unsigned char>(c.byte)), c.unicode);
    }
}

TEST(SymbolEncoding, LettersAreGreekAndTheTableHasNoDuplicates) {
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (c == 'J' || c == 'V') continue;  // theta1, sigma1
        const char32_t u = symbolToUnicode(static_cast<unsigned char>(c));
        EXPECT_TRUE(u >= 0x0391 && u <= 0x03A9) << c;
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        if (c == 'j' || c == 'v') continue;  // phi1, omega1
        const char32_t u = symbolToUnicode(static_cast<unsigned char>(c));
        EXPECT_TRUE(u >= 0x03B1 && u <= 0x03C9) << c;
    }
    std::set<char32_t> seen;
    int defined = 0;
    // Codes below 32 are skipped here; the other test shows 0x0A passing through as itself. From
    // 32 up, no code may give 0. 0xFFFD marks an empty code and is not counted. Every other result
    // must be unique, so no two codes map to one character.
    for (int b = 32; b < 256; ++b) {
        const char32_t u = symbolToUnicode(static_cast<unsigned char>(b));
        ASSERT_NE(u, 0u) << b;
        if (u == 0xFFFD) continue;
        ++defined;
        EXPECT_TRUE(seen.insert(u).second) << "code " << b << " repeats U+" << std::hex << static_cast<unsigned>(u);
    }
    EXPECT_EQ(defined, 95 + 94);  // 32-126 and 160-254 without 240
}

TEST(SymbolEncoding, MathSignsAndEmptyCodes) {
    struct Case {
        unsigned char byte;
        char32_t unicode;
    };
    // Where the table defines a code, the result can differ from the byte's Windows-1252 meaning.
    // 0x7F, 0x80 and 0x9F from the 127-159 gap, and 0xF0 and 0xFF, give 0xFFFD.
    const Case cases[] = {
        {0x20, 0x0020}, {0x2D, 0x2212}, {0x40, 0x2245}, {0x7E, 0x223C}, {0xA0, 0x20AC},
        {0xA3, 0x2264}, {0xA5, 0x221E}, {0xAE, 0x2192}, {0xB0, 0x00B0}, {0xB1, 0x00B1},
        {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202}, {0xB9, 0x2260},
        {0xBB, 0x2248}, {0xD1, 0x2207}, {0xD6, 0x221A}, {0xE5, 0x2211}, {0xF2, 0x222B},
        {0xFE, 0xF8FE}, {0x0A, 0x000A},
        {0x7F, 0xFFFD}, {0x80, 0xFFFD}, {0x9F, 0xFFFD}, {0xF0, 0xFFFD}, {0xFF, 0xFFFD},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(symbolToUnicode(c.byte), c.unicode);
    }
}

TEST(DecodeForFont, PicksTheTableByFontName) {
    // The font name is compared in any letter case but must match whole. "Symbolic" and an empty
    // name fall back to Windows-1252, which is why 0x96 and 0xB5 then decode as in the code page
    // tests.
    EXPECT_EQ(decodeForFont("p", "symbol"), "\u03C0");
    EXPECT_EQ(decodeForFont("p", "Symbol"), "\u03C0");
    EXPECT_EQ(decodeForFont("Dm", "SYMBOL"), "\u0394\u03BC");
    EXPECT_EQ(decodeForFont("p", "Times New Roman"), "p");
    EXPECT_EQ(decodeForFont("p", "Symbolic"), "p");
    EXPECT_EQ(decodeForFont("p", ""), "p");
    EXPECT_EQ(decodeForFont("\x96\xB5", "Times New Roman"), "\u2013\u00B5");
    // decodeForFont32 makes the same choice of table and returns UTF-32.
    EXPECT_EQ(decodeForFont32("w", "symbol"), U"\u03C9");
}

}  // namespace
}  // namespace quiz
