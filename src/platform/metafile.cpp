#include "platform/metafile.h"

#include <QPainter>

#include "platform/metafile_player.h"

namespace quiz {

using wmf::MetaHeaderSize;
using wmf::PlaceableHeaderSize;
using wmf::rd16;
using wmf::rd32;

std::optional<Metafile> Metafile::parse(std::span<const unsigned char> bytes, std::string* error) {
    auto refuse = [&](const std::string& why) -> std::optional<Metafile> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < PlaceableHeaderSize + MetaHeaderSize)
        return refuse("only " + std::to_string(bytes.size()) + " bytes: too short for a placeable metafile");
    const unsigned char* b = bytes.data();
    if (rd32(b) != wmf::PlaceableKey) return refuse("byte 0: not a placeable metafile (wrong key)");
    std::uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= rd16(b + 2 * i);
    if (sum != rd16(b + 20)) return refuse("byte 20: placeable header checksum does not match");
    Metafile mf;
    mf.left_ = static_cast<std::int16_t>(rd16(b + 6));
    mf.top_ = static_cast<std::int16_t>(rd16(b + 8));
    mf.right_ = static_cast<std::int16_t>(rd16(b + 10));
    mf.bottom_ = static_cast<std::int16_t>(rd16(b + 12));
    mf.unitsPerInch_ = rd16(b + 14);
    if (mf.right_ <= mf.left_ || mf.bottom_ <= mf.top_) return refuse("byte 6: bounding box is empty");
    if (mf.unitsPerInch_ == 0) return refuse("byte 14: units per inch is 0");

    const unsigned char* h = b + PlaceableHeaderSize;
    const std::uint16_t type = rd16(h);
    if (type != 1 && type != 2) return refuse("byte 22: metafile type " + std::to_string(type) + " is unknown");
    if (rd16(h + 2) != 9) return refuse("byte 24: metafile header size is not 9 words");
    const std::uint16_t version = rd16(h + 4);
    if (version != 0x0100 && version != 0x0300) return refuse("byte 26: metafile version is unknown");
    const std::uint64_t sizeBytes = static_cast<std::uint64_t>(rd32(h + 6)) * 2;
    const std::size_t available = bytes.size() - PlaceableHeaderSize;
    if (sizeBytes < MetaHeaderSize + 6 || sizeBytes > available)
        return refuse("byte 28: metafile size of " + std::to_string(sizeBytes) + " bytes does not match the " +
                      std::to_string(available) + " bytes present");
    const std::uint64_t maxRecord = static_cast<std::uint64_t>(rd32(h + 12)) * 2;
    if (maxRecord < 6 || maxRecord > sizeBytes - MetaHeaderSize)
        return refuse("byte 34: largest record size of " + std::to_string(maxRecord) + " bytes is not possible");
    mf.objectCount_ = rd16(h + 10);
    mf.records_.assign(h + MetaHeaderSize, h + sizeBytes);

    // Check every record without drawing.
    wmf::Player check(mf.records_, mf.box(), mf.unitsPerInch_, mf.objectCount_, nullptr, QRectF());
    std::string why;
    if (!check.run(why)) return refuse(why);
    return mf;
}

QSizeF Metafile::naturalSizeTwips() const {
    return QSizeF((right_ - left_) * 1440.0 / unitsPerInch_, (bottom_ - top_) * 1440.0 / unitsPerInch_);
}

void Metafile::draw(QPainter& painter, const QRectF& target) const {
    if (records_.empty() || !target.isValid()) return;
    painter.save();
    wmf::Player player(records_, box(), unitsPerInch_, objectCount_, &painter, target);
    std::string why;
    player.run(why);  // a bad record stops the drawing; parse() has refused such files already
    painter.restore();
}

}  // namespace quiz
