// The two headers that open a placeable metafile -- the placeable header
// (key, bounding box, units per inch, checksum) and the metafile header --
// read and checked against the bytes present.  The picture player and the
// picture tools both read pictures through it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/pictures/metafile_records.h"

namespace quiz::wmf {

// Little-endian words at a byte.
inline std::uint16_t rd16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t rd32(const unsigned char* p) {
    return rd16(p) | (static_cast<std::uint32_t>(rd16(p + 2)) << 16);
}

// The checksum of a placeable header: XOR of its first ten 16-bit words.
std::uint16_t placeableChecksum(const unsigned char* header);

struct MetafileHeader {
    // The bounding box, in metafile units (right > left, bottom > top).
    int left = 0, top = 0, right = 0, bottom = 0;
    int unitsPerInch = 0;  // above 0
    int objectCount = 0;   // entries of the object table
    // The records after the headers, as many bytes as the metafile header
    // counts (at least one record header's worth); not yet checked one by
    // one.
    std::span<const unsigned char> records;
};

// Reads both headers of a placeable metafile.  Nothing, with the reason in
// `why` ("byte 20: placeable header checksum does not match"), when a field
// is wrong or the bytes end too soon.
std::optional<MetafileHeader> readMetafileHeader(std::span<const unsigned char> bytes, std::string& why);

}  // namespace quiz::wmf
