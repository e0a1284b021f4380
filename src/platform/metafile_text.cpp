// The text records: single-byte text in the selected font, at the text
// alignment, with per-character spacing where the record gives it.
#include "platform/metafile_player.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include "engine/content/charset.h"
#include "platform/fonts.h"

namespace quiz::wmf {

namespace {

// One byte as the font shows it: through the Symbol table in the symbol font,
// through Windows-1252 otherwise.  Both tables keep to one UTF-16 unit, so the
// characters stay one to one with the bytes and their spacing values.
QChar decodeByte(unsigned char byte, bool symbol) {
    const char32_t c = symbol ? symbolToUnicode(byte) : cp1252ToUnicode(byte);
    return c <= 0xFFFF ? QChar(static_cast<char16_t>(c)) : QChar(QChar::ReplacementCharacter);
}

}  // namespace

// The length, the bytes, then y and x.
bool Player::textOut(const Params& p) {
    if (!need(p, 1)) return false;
    const int length = p.s(0);
    const std::size_t words = (static_cast<std::size_t>(std::max(length, 0)) + 1) / 2;
    if (length < 0 || !p.has(1, words + 2))
        return refuse("text of " + std::to_string(length) + " bytes does not fit the record");
    drawText(p.s(1 + words + 1), p.s(1 + words), p.at(1), length, nullptr, 0);
    return true;
}

// y, x, the length, the options, [a rectangle], the bytes, [one spacing
// value per byte].
bool Player::extTextOut(const Params& p) {
    if (!need(p, 4)) return false;
    const int length = p.s(2);
    const std::uint16_t options = p.u(3);
    std::size_t at = 4;
    const bool hasRect = options & (TextOpaque | TextClipped);
    if (hasRect) {
        if (!need(p, 8)) return false;
        at = 8;
    }
    const std::size_t words = (static_cast<std::size_t>(std::max(length, 0)) + 1) / 2;
    if (length < 0 || !p.has(at, words))
        return refuse("text of " + std::to_string(length) + " bytes does not fit the record");
    const bool hasDx = p.has(at + words, static_cast<std::size_t>(length)) && length > 0;
    if (drawing()) {
        painter_->save();
        if (hasRect) {
            const QRectF r = QRectF(QPointF(p.s(4), p.s(5)), QPointF(p.s(6), p.s(7))).normalized();
            painter_->setWorldTransform(logicalToTarget() * outer_);
            if (options & TextOpaque) painter_->fillRect(r, QColor(state_.bkColor));
            if (options & TextClipped) painter_->setClipRect(r, Qt::IntersectClip);
        }
        drawText(p.s(1), p.s(0), p.at(at), length, hasDx ? &p : nullptr, at + words);
        painter_->restore();
    }
    return true;
}

void Player::drawText(int x, int y, const unsigned char* bytes, int length, const Params* dxParams, std::size_t dxFirst) {
    if (!drawing() || length <= 0) return;
    const LogFont& lf = state_.font;
    const bool symbol = lf.charset == CharsetSymbol || isSymbolFont(lf.face);
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text.append(decodeByte(bytes[i], symbol));

    const QTransform t = logicalToTarget();
    const bool updateCp = state_.textAlign & AlignUpdateCp;
    const QPointF logicalAt = updateCp ? state_.position : QPointF(x, y);
    const QPointF at = t.map(logicalAt);

    // The face as the pages resolve it; laid out at a pixel size of `base`,
    // then scaled.
    constexpr int base = 200;
    const std::string face = symbol ? "symbol" : lf.face.empty() ? "Times New Roman" : cp1252ToUtf8(lf.face);
    QFont font = designQFont(face, base / 20.0, false, lf.underline, 1.0);
    if (lf.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
    font.setItalic(lf.italic);
    font.setStrikeOut(lf.strikeOut);
    QFontMetricsF fm(font);
    double em;  // in the painter's units
    if (lf.height == 0) {
        em = 240.0 * std::abs(target_.height() / box_.height()) * unitsPerInch_ / 1440.0;
    } else if (lf.height < 0) {
        em = -lf.height * std::abs(t.m22());
    } else {
        const double cell = fm.ascent() + fm.descent();
        em = lf.height * std::abs(t.m22()) * (cell > 0 ? base / cell : 1.0);
    }
    if (!(em > 0) || !std::isfinite(em)) return;
    const double k = em / base;
    // Each character weighs the pixels of its em square, at most those of
    // where the drawing shows.
    const double emPixels = em * std::sqrt(std::abs((outer_ * baseToDevice_).determinant()));
    const double glyph = std::min(emPixels * emPixels, std::max(0.0, visibleDevice_.width() * visibleDevice_.height())) + 16;
    if (afford({length * glyph, length * glyph}) == Manner::Skip) return;

    // Advances in base units, from the spacing values when given.
    std::vector<double> advance(static_cast<std::size_t>(length));
    double total = 0;
    for (int i = 0; i < length; ++i) {
        advance[static_cast<std::size_t>(i)] = dxParams ? dxParams->s(dxFirst + static_cast<std::size_t>(i)) * std::abs(t.m11()) / k
                                                        : fm.horizontalAdvance(text.at(i));
        total += advance[static_cast<std::size_t>(i)];
    }
    if (!dxParams) total = fm.horizontalAdvance(text);
    double x0 = 0;
    switch (state_.textAlign & AlignHorizontalMask) {
        case AlignRight: x0 = -total; break;
        case AlignCenter: x0 = -total / 2; break;
        default: break;
    }
    double baseline = fm.ascent();  // top
    switch (state_.textAlign & AlignVerticalMask) {
        case AlignBottom: baseline = -fm.descent(); break;
        case AlignBaseline: baseline = 0; break;
        default: break;
    }

    QTransform place;
    place.translate(at.x(), at.y());
    place.rotate(-lf.escapement / 10.0);
    place.scale(k, k);
    painter_->setWorldTransform(place * outer_);
    painter_->setFont(font);
    painter_->setBackgroundMode(Qt::TransparentMode);
    if (state_.bkMode == BkOpaque)
        painter_->fillRect(QRectF(x0, baseline - fm.ascent(), total, fm.ascent() + fm.descent()), QColor(state_.bkColor));
    painter_->setPen(QColor(state_.textColor));
    if (dxParams) {
        double cx = x0;
        for (int i = 0; i < length; ++i) {
            painter_->drawText(QPointF(cx, baseline), QString(text.at(i)));
            cx += advance[static_cast<std::size_t>(i)];
        }
    } else {
        painter_->drawText(QPointF(x0, baseline), text);
    }
    if (updateCp && std::abs(t.m11()) > 0) state_.position.rx() += total * k / std::abs(t.m11()) * (t.m11() < 0 ? -1 : 1);
}

}  // namespace quiz::wmf
