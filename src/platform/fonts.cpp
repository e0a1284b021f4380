#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cctype>
#include <cmath>

#include "engine/content/charset.h"

namespace quiz {
namespace {

QFont measuringFont(const FontSpec& f) {
    // One pixel per twip: the measurements come out in twips.
    return designQFont(f.name, f.size, f.bold, f.underline, 1.0);
}

}  // namespace

namespace {

// The installed face for a design font name: the name itself where it is
// installed, else the first installed stand-in with the same metrics.  Found
// once per name, so that every run of text (a lone digit too) resolves to
// the same face without the font system's slower fallback search.
QString faceFor(std::string_view name) {
    enum Kind { Serif, Sans, Mono, Other };
    const Kind kind = (isSymbolFont(name) || name == "Times New Roman") ? Serif
                      : name == "MS Sans Serif"                         ? Sans
                      : name == "Courier New"                           ? Mono
                                                                        : Other;
    if (kind == Other) return QString::fromUtf8(name.data(), static_cast<int>(name.size()));
    static QString faces[3];
    QString& face = faces[kind];
    if (face.isEmpty()) {
        // The old sans-serif screen font is closest to Arial's metrics.
        static const QStringList candidates[3] = {
            {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")},
            {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
            {QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")},
        };
        for (const QString& c : candidates[kind])
            if (QFontDatabase::hasFamily(c)) {
                face = c;
                break;
            }
        if (face.isEmpty()) face = candidates[kind].front();
    }
    return face;
}

}  // namespace

QFont designQFont(std::string_view name, double points, bool bold, bool underline, double pxPerTwip) {
    QFont font(faceFor(name));
    font.setStyleHint(isSymbolFont(name) || name == "Times New Roman" ? QFont::Serif
                      : name == "Courier New"                         ? QFont::Monospace
                                                                      : QFont::SansSerif);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 20.0 * pxPerTwip))));
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

QString runText(const TextRun& run) { return QString::fromStdString(decodeForFont(run.text, run.font.name)); }

double QtFontMetrics::averageCharWidth(const FontSpec& font) const {
    return QFontMetricsF(measuringFont(font)).averageCharWidth();
}

double QtFontMetrics::lineHeight(const FontSpec& font) const { return QFontMetricsF(measuringFont(font)).height(); }

double QtFontMetrics::textWidth(const FontSpec& font, std::string_view cp1252) const {
    const QString text = QString::fromStdString(decodeForFont(cp1252, font.name));
    return QFontMetricsF(measuringFont(font)).horizontalAdvance(text);
}

void paintSurface(QPainter& painter, const DrawingSurface& surface, double pxPerTwip) {
    painter.save();
    painter.setPen(Qt::black);
    painter.scale(pxPerTwip, pxPerTwip);
    for (const TextRun& run : surface.runs()) {
        // Fonts are laid out at one pixel per twip and scaled by the painter.
        const QFont font = designQFont(run.font.name, run.font.size, run.font.bold, run.font.underline, 1.0);
        painter.setFont(font);
        const QFontMetricsF fm(font);
        painter.drawText(QPointF(run.x, run.y + fm.ascent()), runText(run));
    }
    painter.restore();
}

}  // namespace quiz
