/*
 * Checks the two headers of a placeable metafile in a fixed order: length, key, checksum, bounding
 * box and units per inch, then the metafile header's type, header size, version, total size and
 * largest record. The first failure sets why, naming its byte, and yields nothing. Otherwise it
 * returns the box, the object count and a span over the record bytes.
 */
#include "engine/pictures/metafile_header.h"

namespace quiz::wmf {

std::uint16_t placeableChecksum(const unsigned char* header) {
    std::uint16_t sum = 0;
    // Words 0 to 9 cover bytes 0 to 19, everything before the checksum word at byte 20.
    for (int i = 0; i < 10; ++i) sum ^= rd16(header + 2 * i);
    return sum;
}

std::optional<MetafileHeader> readMetafileHeader(std::span<const unsigned char> bytes, std::string& why) {
    auto refuse = [&](std::string reason) -> std::optional<MetafileHeader> {
        why = std::move(reason);
        return std::nullopt;
    };
    if (bytes.size() < PlaceableHeaderSize + MetaHeaderSize)
        return refuse("only " + std::to_string(bytes.size()) + " bytes: too short for a placeable metafile");
    const unsigned char* b = bytes.data();
    if (rd32(b) != PlaceableKey) return refuse("byte 0: not a placeable metafile (wrong key)");
    if (placeableChecksum(b) != rd16(b + 20)) return refuse("byte 20: placeable header checksum does not match");
    MetafileHeader header;
    // The coordinates are read as signed 16-bit, so negative box edges keep their sign.
    header.left = static_cast<std::int16_t>(rd16(b + 6));
    header.top = static_cast<std::int16_t>(rd16(b + 8));
    header.right = static_cast<std::int16_t>(rd16(b + 10));
    header.bottom = static_cast<std::int16_t>(rd16(b + 12));
    header.unitsPerInch = rd16(b + 14);
    if (header.right <= header.left || header.bottom <= header.top) return refuse("byte 6: bounding box is empty");
    if (header.unitsPerInch == 0) return refuse("byte 14: units per inch is 0");

    const unsigned char* h = b + PlaceableHeaderSize;
    const std::uint16_t type = rd16(h);
    if (type != 1 && type != 2) return refuse("byte 22: metafile type " + std::to_string(type) + " is unknown");
    if (rd16(h + 2) != 9) return refuse("byte 24: metafile header size is not 9 words");
    const std::uint16_t version = rd16(h + 4);
    if (version != 0x0100 && version != 0x0300) return refuse("byte 26: metafile version is unknown");
    // The size field counts 16-bit words. Doubling in 64 bits cannot overflow, and available
    // cannot underflow after the length check above.
    const std::uint64_t sizeBytes = static_cast<std::uint64_t>(rd32(h + 6)) * 2;
    const std::size_t available = bytes.size() - PlaceableHeaderSize;
    // At least the 18 header bytes plus one 6-byte record header; bytes past the counted size are
    // allowed and ignored.
    if (sizeBytes < MetaHeaderSize + 6 || sizeBytes > available)
        return refuse("byte 28: metafile size of " + std::to_string(sizeBytes) + " bytes does not match the " +
                      std::to_string(available) + " bytes present");
    const std::uint64_t maxRecord = static_cast<std::uint64_t>(rd32(h + 12)) * 2;
    if (maxRecord < 6 || maxRecord > sizeBytes - MetaHeaderSize)
        return refuse("byte 34: largest record size of " + std::to_string(maxRecord) + " bytes is not possible");
    header.objectCount = rd16(h + 10);
    // A size field of 30 words gives 60 bytes, so records spans 42 bytes starting at byte 40.
    header.records = bytes.subspan(PlaceableHeaderSize + MetaHeaderSize, static_cast<std::size_t>(sizeBytes) - MetaHeaderSize);
    return header;
}

}  // namespace quiz::wmf
