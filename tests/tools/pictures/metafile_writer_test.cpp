// The metafile writer's bytes: placeable header, metafile header, record
// layout and object indices; and the header check that the picture
// generator applies to real metafiles.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "pictures/metafile_writer.h"

namespace {

using namespace quiz::wmf;
using Bytes = std::vector<unsigned char>;

// Reads a little-endian 16-bit word. at() throws out_of_range past the end instead of reading
// beyond the buffer.
std::uint16_t u16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b.at(at) | (b.at(at + 1) << 8)); }
// The low word comes first, as in the file's little-endian layout.
std::uint32_t u32(const Bytes& b, std::size_t at) { return u16(b, at) | (static_cast<std::uint32_t>(u16(b, at + 2)) << 16); }

// words is the whole record's size in 16-bit words, including its 6-byte head: a 4-byte size and a
// 2-byte function. params are the words after that head.
struct Record {
    std::size_t offset;  // in the file
    std::uint32_t words;
    std::uint16_t function;
    std::vector<std::uint16_t> params;
};

// Walks the records the way a player does; fails the test on any overrun.
std::vector<Record> records(const Bytes& b) {
    std::vector<Record> out;
    // Records begin at byte 40: the 22-byte placeable header plus the 9-word (18-byte) metafile
    // header. The damage cases below poke the first record at b[40].
    std::size_t pos = PlaceableHeaderSize + MetaHeaderSize;
    while (pos + 6 <= b.size()) {
        Record r{pos, u32(b, pos), u16(b, pos + 4), {}};
        EXPECT_GE(r.words, 3u);
        EXPECT_LE(pos + r.words * 2, b.size()) << "record at " << pos << " passes the end";
        // A size under 3 words cannot hold the record's own head, and 0 would never advance pos.
        // Either that or an overrun stops the walk.
        if (r.words < 3 || pos + r.words * 2 > b.size()) break;
        for (std::size_t i = 6; i < r.words * 2; i += 2) r.params.push_back(u16(b, pos + i));
        out.push_back(r);
        pos += r.words * 2;
        // The walk stops at end-of-file, and the check below then requires that record to be the
        // last bytes of the file.
        if (r.function == EndOfFile) break;
    }
    EXPECT_EQ(pos, b.size()) << "bytes after the end-of-file record";
    return out;
}

Bytes sampleFile() {
    // The box runs from (-100, 50) to (1340, 770) at 1440 units per inch, so it is 1440 by 720
    // twips, as checked at the end of the next test.
    MetafileWriter w(-100, 50, 1340, 770, 1440);
    const int pen = w.createPen(PenDash, 15, {1, 2, 3});
    const int brush = w.createBrush(BrushSolid, {200, 100, 50});
    w.selectObject(pen);
    w.selectObject(brush);
    w.rectangle(10, 20, 300, 400);
    w.polygon({{0, 0}, {100, 0}, {50, 80}});
    Font f;
    f.height = -200;
    f.face = "Symbol";
    f.charset = CharsetSymbol;
    w.selectObject(w.createFont(f));
    w.textOut(5, 6, "abc");
    return w.finish();
}

TEST(MetafileWriter, PlaceableHeaderHasKeyBoundingBoxAndChecksum) {
    const Bytes b = sampleFile();
    ASSERT_GE(b.size(), PlaceableHeaderSize + MetaHeaderSize);
    EXPECT_EQ(b[0], 0xD7);
    EXPECT_EQ(b[1], 0xCD);
    EXPECT_EQ(b[2], 0xC6);
    EXPECT_EQ(b[3], 0x9A);
    // Bytes 6 to 13 hold left, top, right and bottom. Left is negative, so it is read back through
    // int16.
    EXPECT_EQ(static_cast<std::int16_t>(u16(b, 6)), -100);
    EXPECT_EQ(u16(b, 8), 50);
    EXPECT_EQ(u16(b, 10), 1340);
    EXPECT_EQ(u16(b, 12), 770);
    EXPECT_EQ(u16(b, 14), 1440);
    std::uint16_t sum = 0;
    // The checksum is the XOR of the ten words in bytes 0 to 19, and it is stored at byte 20.
    for (std::size_t i = 0; i < 20; i += 2) sum ^= u16(b, i);
    EXPECT_EQ(u16(b, 20), sum);
    EXPECT_EQ(placeableChecksum(b.data()), sum);

    const auto info = readPlaceableInfo(b);
    EXPECT_DOUBLE_EQ(info.widthTwips(), 1440);
    EXPECT_DOUBLE_EQ(info.heightTwips(), 720);
}

TEST(MetafileWriter, MetaHeaderCountsWordsObjectsAndLargestRecord) {
    const Bytes b = sampleFile();
    const std::size_t m = PlaceableHeaderSize;
    // The metafile header holds type 1, a header size of 9 words and version 0x0300. The size at
    // m+6 counts words from the metafile header to the end, excluding the placeable header.
    EXPECT_EQ(u16(b, m + 0), 1);
    EXPECT_EQ(u16(b, m + 2), 9);
    EXPECT_EQ(u16(b, m + 4), 0x0300);
    EXPECT_EQ(u32(b, m + 6) * 2, b.size() - PlaceableHeaderSize);
    EXPECT_EQ(u16(b, m + 10), 3);  // pen, brush, font
    std::uint32_t largest = 0;
    for (const auto& r : records(b)) largest = std::max(largest, r.words);
    EXPECT_EQ(u32(b, m + 12), largest);
}

TEST(MetafileWriter, RecordsCarryTheirParametersInFileOrder) {
    const auto rs = records(sampleFile());
    ASSERT_FALSE(rs.empty());
    EXPECT_EQ(rs.back().function, EndOfFile);
    EXPECT_EQ(rs.back().words, 3u);

    // Objects are recorded when created and again each time they are selected, in call order.
    // Colours pack R into the low byte of the first word, G into its high byte, and B into the
    // next word, so {200, 100, 50} gives 0x64C8 and 0x0032.
    std::vector<std::uint16_t> functions;
    for (const auto& r : rs) functions.push_back(r.function);
    EXPECT_EQ(functions, (std::vector<std::uint16_t>{CreatePenIndirect, CreateBrushIndirect, SelectObject, SelectObject,
                                                     Rectangle, Polygon, CreateFontIndirect, SelectObject, TextOut,
                                                     EndOfFile}));
    // Pen: style, width, (unused), colour as R G B 0.
    EXPECT_EQ(rs[0].params, (std::vector<std::uint16_t>{PenDash, 15, 0, 0x0201, 0x0003}));
    // Brush: style, colour, hatch.
    EXPECT_EQ(rs[1].params, (std::vector<std::uint16_t>{BrushSolid, 0x64C8, 0x0032, 0}));
    // Rectangle: bottom, right, top, left.
    EXPECT_EQ(rs[4].params, (std::vector<std::uint16_t>{400, 300, 20, 10}));
    // Polygon: count, then x y pairs.
    EXPECT_EQ(rs[5].params, (std::vector<std::uint16_t>{3, 0, 0, 100, 0, 50, 80}));
    // Font: height, ..., charset in the high byte of word 6, face from word 9.
    EXPECT_EQ(static_cast<std::int16_t>(rs[6].params.at(0)), -200);
    EXPECT_EQ(rs[6].params.at(6) >> 8, CharsetSymbol);
    // The face starts at word 9 with two characters per word, the first in the low byte.
    EXPECT_EQ(rs[6].params.at(9), 'S' | ('y' << 8));
    // Text: length, bytes padded to a word, y, x.
    EXPECT_EQ(rs[8].params, (std::vector<std::uint16_t>{3, 'a' | ('b' << 8), 'c', 6, 5}));
}

TEST(MetafileWriter, ObjectsTakeTheLowestFreeIndex) {
    MetafileWriter w(0, 0, 100, 100);
    EXPECT_EQ(w.createPen(PenSolid, 1, {}), 0);
    EXPECT_EQ(w.createBrush(BrushSolid, {}), 1);
    EXPECT_EQ(w.createPen(PenSolid, 2, {}), 2);
    // Freeing index 1 lets the next object take it. The one after gets 3, because 0, 1 and 2 are
    // then held.
    w.deleteObject(1);
    EXPECT_EQ(w.createBrush(BrushNull, {}), 1);
    EXPECT_EQ(w.createBrush(BrushNull, {}), 3);
    EXPECT_THROW(w.deleteObject(7), std::invalid_argument);
    const Bytes b = w.finish();
    // The header's object count is 4, not the five objects created, since the freed index 1 was
    // reused.
    EXPECT_EQ(u16(b, PlaceableHeaderSize + 10), 4);
}

TEST(MetafileWriter, StretchDibRecordHoldsABottomUpBitmap) {
    MetafileWriter w(0, 0, 200, 100);
    // Pixels are given top row first: the top row is red, green, blue, and the bottom row is
    // (1,2,3), (4,5,6), (7,8,9).
    w.stretchDib(10, 20, 60, 40, 3, 2, {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    const Bytes b = w.finish();
    const auto rs = records(b);
    ASSERT_EQ(rs.size(), 2u);
    const Record& r = rs[0];
    EXPECT_EQ(r.function, StretchDib);
    // rop, usage, source h, w, y, x, destination h, w, y, x.
    EXPECT_EQ(std::vector<std::uint16_t>(r.params.begin(), r.params.begin() + 11),
              (std::vector<std::uint16_t>{0x0020, 0x00CC, 0, 2, 3, 0, 0, 40, 60, 20, 10}));
    // The bitmap header follows the 6-byte record head and the 11 parameter words (22 bytes)
    // checked above. The first two of those words hold the raster operation 0x00CC0020, low word
    // first.
    const std::size_t dib = r.offset + 6 + 22;
    // The 40-byte info header gives width 3 and a positive height of 2, which means rows are
    // stored bottom-up. Bits per pixel sit at offset 14.
    EXPECT_EQ(u32(b, dib), 40u);
    EXPECT_EQ(u32(b, dib + 4), 3u);
    EXPECT_EQ(u32(b, dib + 8), 2u);
    EXPECT_EQ(u16(b, dib + 14), 24);
    // Rows padded to 12 bytes; the first stored row is the bottom one, BGR.
    const std::size_t bits = dib + 40;
    // A row of 3 pixels at 3 bytes each is 9 bytes, padded to 12. The bottom row's first pixel
    // (1,2,3) is stored as 3, 2, 1.
    EXPECT_EQ(b[bits + 0], 3);
    EXPECT_EQ(b[bits + 1], 2);
    EXPECT_EQ(b[bits + 2], 1);
    EXPECT_EQ(b[bits + 12 + 2], 255);  // top row, first pixel red
    // The record is 6 head bytes, 22 parameter bytes, 40 info bytes and 2 rows of 12, which totals
    // 92 bytes or 46 words.
    EXPECT_EQ(r.words * 2, 6u + 22u + 40u + 24u);
}

TEST(MetafileWriter, RefusesWhatTheFormatCannotHold) {
    // The refused cases are a zero-width box, a width beyond the signed 16-bit range, and zero
    // units per inch. The later calls refuse a coordinate beyond that range and two characters
    // given only one spacing value.
    EXPECT_THROW(MetafileWriter(0, 0, 0, 10), std::invalid_argument);
    EXPECT_THROW(MetafileWriter(0, 0, 40000, 10), std::invalid_argument);
    EXPECT_THROW(MetafileWriter(0, 0, 10, 10, 0), std::invalid_argument);
    MetafileWriter w(0, 0, 10, 10);
    EXPECT_THROW(w.lineTo(-40000, 0), std::invalid_argument);
    EXPECT_THROW(w.extTextOut(0, 0, "ab", {1}), std::invalid_argument);
}

TEST(PlaceableInfo, RefusesDamagedFiles) {
    const Bytes good = sampleFile();
    ASSERT_NO_THROW(readPlaceableInfo(good));
    struct Case {
        const char* name;
        void (*damage)(Bytes&);
    };
    // Each case damages its own copy of the good file. The empty box case rewrites the checksum,
    // so only the zero-width box is left to be refused. The header size case changes the 9-word
    // header size at byte 24. The no end of file case changes the last record's function word.
    const Case cases[] = {
        {"wrong key", [](Bytes& b) { b[3] = 0x9B; }},
        {"bad checksum", [](Bytes& b) { b[20] ^= 1; }},
        {"empty box", [](Bytes& b) { b[10] = b[6]; b[11] = b[7]; b[20] = 0; b[21] = 0;
                                     const auto s = placeableChecksum(b.data()); b[20] = s & 0xFF; b[21] = s >> 8; }},
        {"header size", [](Bytes& b) { b[24] = 8; }},
        {"truncated", [](Bytes& b) { b.resize(b.size() - 2); }},
        {"only headers", [](Bytes& b) { b.resize(40); }},
        {"record past end", [](Bytes& b) { b[40] = 0xFF; b[41] = 0x7F; }},
        {"zero record size", [](Bytes& b) { b[40] = 0; b[41] = 0; b[42] = 0; b[43] = 0; }},
        {"no end of file", [](Bytes& b) { b[b.size() - 2] = 0x1E; }},
    };
    for (const auto& c : cases) {
        Bytes b = good;
        c.damage(b);
        // Every kind of damage must be refused with runtime_error, not some other exception.
        EXPECT_THROW(readPlaceableInfo(b), std::runtime_error) << c.name;
    }
}

}  // namespace
