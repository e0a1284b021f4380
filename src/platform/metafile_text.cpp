// The text records: single-byte text in the selected font, at the text
// alignment, with per-character spacing where the record gives it.
#include "platform/metafile_player.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace quiz::wmf {

namespace {

// Windows-1252 bytes 0x80 to 0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The Symbol font's letters A-Z and a-z.
constexpr char16_t kSymbolUpper[26] = {0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399,
                                       0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1,
                                       0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396};
constexpr char16_t kSymbolLower[26] = {0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9,
                                       0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1,
                                       0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6};

struct SymbolCode {
    unsigned char code;
    char16_t unicode;
};
// The Symbol font's other signs that physics text uses.
constexpr SymbolCode kSymbolOther[] = {
    {0x22, 0x2200}, {0x24, 0x2203}, {0x2A, 0x2217}, {0x2D, 0x2212}, {0x40, 0x2245}, {0x5C, 0x2234},
    {0x5E, 0x22A5}, {0x7E, 0x223C}, {0xA2, 0x2032}, {0xA3, 0x2264}, {0xA5, 0x221E}, {0xA6, 0x0192},
    {0xAB, 0x2194}, {0xAC, 0x2190}, {0xAD, 0x2191}, {0xAE, 0x2192}, {0xAF, 0x2193}, {0xB0, 0x00B0},
    {0xB1, 0x00B1}, {0xB2, 0x2033}, {0xB3, 0x2265}, {0xB4, 0x00D7}, {0xB5, 0x221D}, {0xB6, 0x2202},
    {0xB7, 0x2022}, {0xB8, 0x00F7}, {0xB9, 0x2260}, {0xBA, 0x2261}, {0xBB, 0x2248}, {0xBC, 0x2026},
    {0xC6, 0x2205}, {0xCE, 0x2208}, {0xD0, 0x2220}, {0xD1, 0x2207}, {0xD5, 0x220F}, {0xD6, 0x221A},
    {0xD7, 0x22C5}, {0xDE, 0x21D2}, {0xE5, 0x2211}, {0xF2, 0x222B}};

QChar decodeByte(unsigned char c, bool symbol) {
    if (symbol) {
        if (c >= 'A' && c <= 'Z') return QChar(kSymbolUpper[c - 'A']);
        if (c >= 'a' && c <= 'z') return QChar(kSymbolLower[c - 'a']);
        for (const auto& s : kSymbolOther)
            if (s.code == c) return QChar(s.unicode);
        return c < 0x80 ? QChar(c) : QChar(0xFFFD);
    }
    if (c >= 0x80 && c < 0xA0) return QChar(kCp1252High[c - 0x80]);
    return QChar(c);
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
    const bool symbol =
        lf.charset == CharsetSymbol || QString::fromLatin1(lf.face.c_str()).compare("Symbol", Qt::CaseInsensitive) == 0;
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) text.append(decodeByte(bytes[i], symbol));

    const QTransform t = logicalToTarget();
    const bool updateCp = state_.textAlign & AlignUpdateCp;
    const QPointF logicalAt = updateCp ? state_.position : QPointF(x, y);
    const QPointF at = t.map(logicalAt);

    constexpr int base = 200;  // pixel size the font is laid out at, then scaled
    QFont font;
    QString face = QString::fromLatin1(lf.face.c_str());
    if (face.isEmpty() || symbol) face = QStringLiteral("Times New Roman");
    font.setFamily(face);
    font.setPixelSize(base);
    if (lf.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(lf.weight, 1, 1000)));
    font.setItalic(lf.italic);
    font.setUnderline(lf.underline);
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
