/*
 * Builds a placeable Windows metafile in memory and reads one back. Each drawing or state call
 * turns its arguments into 16-bit parameter words and hands them to record, which appends the
 * record to words_ and tracks the largest record size. Object-creating calls also claim a slot in
 * usedSlots_, and deleteObject frees it, so returned indices follow the lowest-free-slot rule.
 * finish appends the end-of-file record, then lays out the placeable header with its checksum, the
 * metafile header built from usedSlots_ and maxRecordWords_, and the records; any record call
 * after that throws. readPlaceableInfo parses both headers and walks the record sizes up to the
 * end-of-file record.
 */
#include "metafile_writer.h"

#include <limits>
#include <stdexcept>

namespace quiz::wmf {

namespace {

// Checks the value against the signed 16-bit range, then keeps its two's-complement bit pattern,
// so -240 is stored as 0xFF10; `what` only names the value in the exception message.
std::uint16_t word16(int value, const char* what) {
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        throw std::invalid_argument(std::string("metafile value out of 16-bit range: ") + what + " = " +
                                    std::to_string(value));
    return static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
}

// A colour takes two words: red in the low byte and green in the high byte of the first, blue
// alone in the second, so {255, 128, 0} gives 0x80FF, 0x0000.
void pushColor(std::vector<std::uint16_t>& w, Color c) {
    w.push_back(static_cast<std::uint16_t>(c.r | (c.g << 8)));
    w.push_back(c.b);
}

// Packs bytes two to a word, little-endian, padding an odd length with 0.
void pushBytes(std::vector<std::uint16_t>& w, std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[i]);
        // A final odd byte is paired with zero, so "abc" gives 0x6261, 0x0063.
        const auto hi = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0u;
        w.push_back(static_cast<std::uint16_t>(lo | (hi << 8)));
    }
}

// Each point is stored x first, then y, and each coordinate is range-checked on its own.
void pushPoints(std::vector<std::uint16_t>& w, const std::vector<Point>& points) {
    for (const auto& p : points) {
        w.push_back(word16(p.x, "x"));
        w.push_back(word16(p.y, "y"));
    }
}

// Little-endian: the low byte goes at `at` and the high byte at `at + 1`; the caller must have
// sized `out` already.
void put16(std::vector<unsigned char>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<unsigned char>(v & 0xFF);
    out[at + 1] = static_cast<unsigned char>(v >> 8);
}

void put32(std::vector<unsigned char>& out, std::size_t at, std::uint32_t v) {
    put16(out, at, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, at + 2, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

// The edges are stored as int but checked here, because finish writes them as 16-bit words without
// checking again; word16's results are discarded and the calls are there only to throw.
MetafileWriter::MetafileWriter(int left, int top, int right, int bottom, int unitsPerInch)
    : left_(left), top_(top), right_(right), bottom_(bottom), unitsPerInch_(unitsPerInch) {
    word16(left, "left");
    word16(top, "top");
    word16(right, "right");
    word16(bottom, "bottom");
    if (right <= left || bottom <= top) throw std::invalid_argument("metafile bounding box is empty");
    if (unitsPerInch <= 0 || unitsPerInch > 0xFFFF) throw std::invalid_argument("metafile units per inch out of range");
}

// The size counts the two size words and the function word as well as the parameters, so a record
// with no parameters, such as SaveDC, has size 3; it is stored low word first.
void MetafileWriter::record(std::uint16_t function, const std::vector<std::uint16_t>& params) {
    if (finished_) throw std::logic_error("metafile already finished");
    const auto size = static_cast<std::uint32_t>(params.size() + 3);
    words_.push_back(static_cast<std::uint16_t>(size & 0xFFFF));
    words_.push_back(static_cast<std::uint16_t>(size >> 16));
    words_.push_back(function);
    words_.insert(words_.end(), params.begin(), params.end());
    // The largest record goes into the metafile header; the field starts at 3, the size of the
    // end-of-file record.
    if (size > maxRecordWords_) maxRecordWords_ = size;
}

// Reuses the lowest freed slot: after objects 0, 1 and 2 are created and 1 is deleted, the next
// object gets 1. The table never shrinks, so its size is the object count written by finish.
int MetafileWriter::allocateObject() {
    for (std::size_t i = 0; i < usedSlots_.size(); ++i) {
        if (!usedSlots_[i]) {
            usedSlots_[i] = true;
            return static_cast<int>(i);
        }
    }
    usedSlots_.push_back(true);
    return static_cast<int>(usedSlots_.size() - 1);
}

int MetafileWriter::createPen(PenStyle style, int width, Color color) {
    // The width word is followed by a zero word; the colour comes after both.
    std::vector<std::uint16_t> p{style, word16(width, "pen width"), 0};
    pushColor(p, color);
    record(CreatePenIndirect, p);
    return allocateObject();
}

int MetafileWriter::createBrush(BrushStyle style, Color color, Hatch hatch) {
    std::vector<std::uint16_t> p{style};
    pushColor(p, color);
    p.push_back(hatch);
    record(CreateBrushIndirect, p);
    return allocateObject();
}

int MetafileWriter::createFont(const Font& font) {
    // The escapement value is written both as escapement and as orientation.
    std::vector<std::uint16_t> p{word16(font.height, "font height"), 0, word16(font.escapement, "escapement"),
                                 word16(font.escapement, "orientation"), word16(font.weight, "weight")};
    // Italic goes in the low byte and underline in the high byte of one word.
    p.push_back(static_cast<std::uint16_t>((font.italic ? 1 : 0) | ((font.underline ? 1 : 0) << 8)));
    p.push_back(static_cast<std::uint16_t>(0 | (font.charset << 8)));  // strike-out, charset
    p.push_back(0);                                                     // output and clip precision
    p.push_back(0);                                                     // quality, pitch and family
    // The face is cut to 31 bytes and given a terminating NUL, so it fills at most 16 words; an
    // empty face still takes one word.
    std::string face = font.face.substr(0, 31);
    face.push_back('\0');
    pushBytes(p, face);
    record(CreateFontIndirect, p);
    return allocateObject();
}

void MetafileWriter::selectObject(int index) { record(SelectObject, {word16(index, "object")}); }

void MetafileWriter::deleteObject(int index) {
    // Rejects an index outside the table or one already freed; the record is written before the
    // slot is released.
    if (index < 0 || index >= static_cast<int>(usedSlots_.size()) || !usedSlots_[static_cast<std::size_t>(index)])
        throw std::invalid_argument("metafile object " + std::to_string(index) + " does not exist");
    record(DeleteObject, {word16(index, "object")});
    usedSlots_[static_cast<std::size_t>(index)] = false;
}

void MetafileWriter::saveDC() { record(SaveDC, {}); }
void MetafileWriter::restoreDC(int which) { record(RestoreDC, {word16(which, "saved state")}); }
void MetafileWriter::setMapMode(MapMode mode) { record(SetMapMode, {mode}); }
// Records store coordinates in reverse order, y before x, and the rectangle calls below likewise
// start with bottom and end with left.
void MetafileWriter::setWindowOrg(int x, int y) { record(SetWindowOrg, {word16(y, "y"), word16(x, "x")}); }
void MetafileWriter::setWindowExt(int w, int h) { record(SetWindowExt, {word16(h, "height"), word16(w, "width")}); }
void MetafileWriter::setViewportOrg(int x, int y) { record(SetViewportOrg, {word16(y, "y"), word16(x, "x")}); }
void MetafileWriter::setViewportExt(int w, int h) { record(SetViewportExt, {word16(h, "height"), word16(w, "width")}); }
void MetafileWriter::setBkMode(BkMode mode) { record(SetBkMode, {mode}); }

void MetafileWriter::setBkColor(Color color) {
    std::vector<std::uint16_t> p;
    pushColor(p, color);
    record(SetBkColor, p);
}

void MetafileWriter::setTextColor(Color color) {
    std::vector<std::uint16_t> p;
    pushColor(p, color);
    record(SetTextColor, p);
}

void MetafileWriter::setTextAlign(std::uint16_t align) { record(SetTextAlign, {align}); }
void MetafileWriter::setPolyFillMode(FillMode mode) { record(SetPolyFillMode, {mode}); }
void MetafileWriter::moveTo(int x, int y) { record(MoveTo, {word16(y, "y"), word16(x, "x")}); }
void MetafileWriter::lineTo(int x, int y) { record(LineTo, {word16(y, "y"), word16(x, "x")}); }

void MetafileWriter::rectangle(int l, int t, int r, int b) {
    record(Rectangle, {word16(b, "bottom"), word16(r, "right"), word16(t, "top"), word16(l, "left")});
}

void MetafileWriter::roundRect(int l, int t, int r, int b, int cw, int ch) {
    record(RoundRect, {word16(ch, "corner height"), word16(cw, "corner width"), word16(b, "bottom"),
                       word16(r, "right"), word16(t, "top"), word16(l, "left")});
}

void MetafileWriter::ellipse(int l, int t, int r, int b) {
    record(Ellipse, {word16(b, "bottom"), word16(r, "right"), word16(t, "top"), word16(l, "left")});
}

void MetafileWriter::arc(Function kind, int l, int t, int r, int b, Point start, Point end) {
    // Arc, Pie and Chord share one parameter layout, so only those three functions are accepted;
    // the end point is stored before the start point.
    if (kind != Arc && kind != Pie && kind != Chord) throw std::invalid_argument("not an arc record");
    record(kind, {word16(end.y, "y"), word16(end.x, "x"), word16(start.y, "y"), word16(start.x, "x"),
                  word16(b, "bottom"), word16(r, "right"), word16(t, "top"), word16(l, "left")});
}

void MetafileWriter::polygon(const std::vector<Point>& points) {
    // The point count comes first, so more than 32767 points throws.
    std::vector<std::uint16_t> p{word16(static_cast<int>(points.size()), "point count")};
    pushPoints(p, points);
    record(Polygon, p);
}

void MetafileWriter::polyline(const std::vector<Point>& points) {
    std::vector<std::uint16_t> p{word16(static_cast<int>(points.size()), "point count")};
    pushPoints(p, points);
    record(Polyline, p);
}

void MetafileWriter::polyPolygon(const std::vector<std::vector<Point>>& polygons) {
    std::vector<std::uint16_t> p{word16(static_cast<int>(polygons.size()), "polygon count")};
    for (const auto& poly : polygons) p.push_back(word16(static_cast<int>(poly.size()), "point count"));
    // All the per-polygon counts come before all the points.
    for (const auto& poly : polygons) pushPoints(p, poly);
    record(PolyPolygon, p);
}

void MetafileWriter::textOut(int x, int y, std::string_view text) {
    // Length, then the text padded to whole words, then y and x after the text.
    std::vector<std::uint16_t> p{word16(static_cast<int>(text.size()), "text length")};
    pushBytes(p, text);
    p.push_back(word16(y, "y"));
    p.push_back(word16(x, "x"));
    record(TextOut, p);
}

void MetafileWriter::extTextOut(int x, int y, std::string_view text, const std::vector<int>& dx) {
    // Spacing must be absent or give one value per byte of text.
    if (!dx.empty() && dx.size() != text.size())
        throw std::invalid_argument("one spacing value per character is needed");
    // The fourth word is the options, left at zero, so no clipping rectangle follows before the
    // text.
    std::vector<std::uint16_t> p{word16(y, "y"), word16(x, "x"), word16(static_cast<int>(text.size()), "text length"), 0};
    pushBytes(p, text);
    for (int d : dx) p.push_back(word16(d, "spacing"));
    record(ExtTextOut, p);
}

void MetafileWriter::stretchDib(int x, int y, int width, int height, int pixelsWide, int pixelsHigh,
                                const std::vector<Color>& pixels) {
    if (pixelsWide <= 0 || pixelsHigh <= 0 ||
        pixels.size() != static_cast<std::size_t>(pixelsWide) * static_cast<std::size_t>(pixelsHigh))
        throw std::invalid_argument("picture pixels do not match its size");
    // A 40-byte bitmap info header: size, width, positive height (bottom-up rows), one plane and
    // 24 bits per pixel, with the image size at byte 20.
    std::vector<unsigned char> dib(40, 0);
    put32(dib, 0, 40);
    put32(dib, 4, static_cast<std::uint32_t>(pixelsWide));
    put32(dib, 8, static_cast<std::uint32_t>(pixelsHigh));  // bottom-up
    put16(dib, 12, 1);
    put16(dib, 14, 24);
    // Each row is padded to a multiple of four bytes: 5 pixels take 15 bytes, stored as 16.
    const std::size_t stride = (static_cast<std::size_t>(pixelsWide) * 3 + 3) / 4 * 4;
    put32(dib, 20, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(pixelsHigh)));
    // Rows are emitted from the caller's last row to the first, because a positive height means
    // the first stored row is the bottom one.
    for (int row = pixelsHigh - 1; row >= 0; --row) {
        std::size_t written = 0;
        for (int col = 0; col < pixelsWide; ++col) {
            const Color c = pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(pixelsWide) +
                                   static_cast<std::size_t>(col)];
            // Pixels are stored blue, green, red.
            dib.push_back(c.b);
            dib.push_back(c.g);
            dib.push_back(c.r);
            written += 3;
        }
        for (; written < stride; ++written) dib.push_back(0);
    }
    // The raster operation is split low word first; then the colour-usage word, the source height
    // and width, a source origin of 0, 0, and the destination height, width, y and x.
    std::vector<std::uint16_t> p{static_cast<std::uint16_t>(SrcCopy & 0xFFFF), static_cast<std::uint16_t>(SrcCopy >> 16),
                                 0,  // colours are RGB
                                 word16(pixelsHigh, "source height"), word16(pixelsWide, "source width"), 0, 0,
                                 word16(height, "height"), word16(width, "width"), word16(y, "y"), word16(x, "x")};
    // The bitmap length is even (40 plus a multiple of four per row), so no padding byte is added.
    pushBytes(p, std::string_view(reinterpret_cast<const char*>(dib.data()), dib.size()));
    record(StretchDib, p);
}

std::vector<unsigned char> MetafileWriter::finish() {
    // record checks finished_ before it is set, so a second finish throws std::logic_error.
    record(EndOfFile, {});
    finished_ = true;
    // The file-size field counts the metafile header and the records in words; the placeable
    // header is not included.
    const std::size_t metaWords = MetaHeaderSize / 2 + words_.size();
    std::vector<unsigned char> out(PlaceableHeaderSize + metaWords * 2, 0);
    put32(out, 0, PlaceableKey);
    put16(out, 4, 0);
    // The constructor checked these edges, so the casts keep negative values as their 16-bit
    // patterns.
    put16(out, 6, static_cast<std::uint16_t>(left_));
    put16(out, 8, static_cast<std::uint16_t>(top_));
    put16(out, 10, static_cast<std::uint16_t>(right_));
    put16(out, 12, static_cast<std::uint16_t>(bottom_));
    put16(out, 14, static_cast<std::uint16_t>(unitsPerInch_));
    put32(out, 16, 0);
    // The checksum is computed last because it covers the header fields written above.
    put16(out, 20, placeableChecksum(out.data()));

    const std::size_t m = PlaceableHeaderSize;
    put16(out, m + 0, 1);       // in memory
    put16(out, m + 2, 9);       // header words
    put16(out, m + 4, 0x0300);  // version
    put32(out, m + 6, static_cast<std::uint32_t>(metaWords));
    // The object count is the largest number of slots ever in use, since the table never shrinks.
    put16(out, m + 10, static_cast<std::uint16_t>(usedSlots_.size()));
    put32(out, m + 12, maxRecordWords_);
    put16(out, m + 16, 0);
    for (std::size_t i = 0; i < words_.size(); ++i) put16(out, m + MetaHeaderSize + i * 2, words_[i]);
    return out;
}

PlaceableInfo readPlaceableInfo(const std::vector<unsigned char>& b) {
    std::string why;
    const auto header = readMetafileHeader(b, why);
    // readMetafileHeader reports any header fault through `why`.
    if (!header) throw std::runtime_error(why);
    // Each record's size within the records, up to the end-of-file record.
    const std::size_t first = PlaceableHeaderSize + MetaHeaderSize;
    const std::span<const unsigned char> records = header->records;
    std::size_t pos = 0;
    for (int n = 1;; ++n) {
        const std::string where = "record " + std::to_string(n) + " at byte " + std::to_string(first + pos);
        // Every record needs at least six bytes: its two size words and its function word.
        if (records.size() - pos < 6) throw std::runtime_error(where + " passes the end");
        // The size in words is doubled in 64 bits, so a huge stored size cannot wrap around before
        // the bound check.
        const std::uint64_t recordBytes = static_cast<std::uint64_t>(rd32(&records[pos])) * 2;
        if (recordBytes < 6 || recordBytes > records.size() - pos) throw std::runtime_error(where + " has a bad size");
        // The walk ends at the end-of-file record, and bytes after it are not looked at; otherwise
        // the loop ends only by throwing.
        if (rd16(&records[pos + 4]) == EndOfFile) break;
        pos += static_cast<std::size_t>(recordBytes);
    }
    PlaceableInfo info;
    info.left = header->left;
    info.top = header->top;
    info.right = header->right;
    info.bottom = header->bottom;
    info.unitsPerInch = header->unitsPerInch;
    return info;
}

}  // namespace quiz::wmf
