// A player of placeable Windows metafiles on QPainter.
//
// parse() checks the whole file before anything is drawn: the placeable
// header (key, checksum, bounding box, units per inch), the metafile header
// and every record against the end of the data, and the parameters of every
// record the player draws.  A file that fails is refused with a reason; a
// record that still turns out bad while drawing stops the drawing.  No byte
// outside the data is ever read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <QRectF>
#include <QSizeF>

class QPainter;

namespace quiz {

class Metafile {
public:
    static std::optional<Metafile> parse(std::span<const unsigned char> bytes, std::string* error = nullptr);

    // The size the picture shows at: its bounding box over its units per
    // inch, in twips.
    QSizeF naturalSizeTwips() const;

    // Plays the records so that the bounding box fills target (in the
    // painter's coordinates, normally twips).  The painter's state is left as
    // it was found.
    void draw(QPainter& painter, const QRectF& target) const;

    int left() const { return left_; }
    int top() const { return top_; }
    int right() const { return right_; }
    int bottom() const { return bottom_; }
    int unitsPerInch() const { return unitsPerInch_; }
    int objectCount() const { return objectCount_; }

private:
    Metafile() = default;
    QRectF box() const { return QRectF(left_, top_, right_ - left_, bottom_ - top_); }

    std::vector<unsigned char> records_;  // from the first record to the end of the data
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    int unitsPerInch_ = 1440;
    int objectCount_ = 0;
};

}  // namespace quiz
