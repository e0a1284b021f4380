/*
 * Reads a placeable metafile into a Metafile value (the header's bounding box, units per inch and
 * object count, plus a copy of the record bytes) and plays those records through wmf::Player.
 * parse() runs the player once with no painter, so every record is checked before a Metafile is
 * returned. draw() runs it again against a real painter.
 */
#include "platform/metafile.h"

#include <QPainter>

#include "engine/pictures/metafile_header.h"
#include "platform/metafile_player.h"

namespace quiz {

std::optional<Metafile> Metafile::parse(std::span<const unsigned char> bytes, std::string* error) {
    std::string why;
    const auto header = wmf::readMetafileHeader(bytes, why);
    Metafile mf;
    if (header) {
        mf.left_ = header->left;
        mf.top_ = header->top;
        mf.right_ = header->right;
        mf.bottom_ = header->bottom;
        mf.unitsPerInch_ = header->unitsPerInch;
        mf.objectCount_ = header->objectCount;
        mf.records_.assign(header->records.begin(), header->records.end());
        // Check every record without drawing.
        wmf::Player check(mf.records_, mf.box(), mf.unitsPerInch_, mf.objectCount_, nullptr, QRectF());
        if (check.run(why)) return mf;
    }
    if (error) *error = why;
    return std::nullopt;
}

QSizeF Metafile::naturalSizeTwips() const {
    // For example, a box 720 units wide at 1440 units per inch is 720 twips wide, and at 96 units
    // per inch it is 10800 twips wide.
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
