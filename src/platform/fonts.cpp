#include "platform/fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>

#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/content/charset.h"

namespace quiz {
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
        // The installed families, compared by name: QFontDatabase::hasFamily
        // would first have the font system resolve each name as an alias, a
        // substitution through the whole font configuration for each name
        // tried (some 3% of the work of a start).
        const QStringList installed = QFontDatabase::families();
        for (const QString& c : candidates[kind])
            if (installed.contains(c, Qt::CaseInsensitive)) {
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

const TwipFont& twipFont(const FontSpec& spec) {
    // A page uses a handful of fonts; a list is quicker than a map here.
    static std::vector<std::pair<FontSpec, std::unique_ptr<TwipFont>>> made;
    for (const auto& [s, f] : made)
        if (s == spec) return *f;
    // Laid out without its underline, which the surface painter draws itself:
    // a laid-out text's own underline is drawn where the painter's scale is
    // applied to it twice (it stood in the concept screen's top bar).
    QFont font = designQFont(spec.name, spec.size, spec.bold, false, 1.0);
    auto twip = std::make_unique<TwipFont>(TwipFont{font, QFontMetricsF(font)});
    made.emplace_back(spec, std::move(twip));
    return *made.back().second;
}

double QtFontMetrics::averageCharWidth(const FontSpec& font) const { return twipFont(font).metrics.averageCharWidth(); }

double QtFontMetrics::lineHeight(const FontSpec& font) const { return twipFont(font).metrics.height(); }

double QtFontMetrics::textWidth(const FontSpec& font, std::string_view cp1252) const {
    return twipFont(font).metrics.horizontalAdvance(QString::fromStdString(decodeForFont(cp1252, font.name)));
}

namespace {

bool sameRun(const TextRun& a, const TextRun& b) { return a.x == b.x && a.y == b.y && a.font == b.font && a.text == b.text; }

}  // namespace

QRectF SurfacePainter::sync(const DrawingSurface& surface, double pxPerTwip) {
    const std::vector<TextRun>& runs = surface.runs();
    QRectF changed;
    // The runs kept so far must still lead the list (their first and last
    // are compared); otherwise it was cleared, and perhaps drawn again,
    // since the last call.
    std::size_t kept = runs_.size();
    if (kept > runs.size() ||
        (kept > 0 && !(sameRun(runs_.front().source, runs.front()) && sameRun(runs_[kept - 1].source, runs[kept - 1])))) {
        changed = bounds_;
        runs_.clear();
        bounds_ = QRectF();
        kept = 0;
    }
    for (std::size_t i = kept; i < runs.size(); ++i) {
        const TextRun& source = runs[i];
        const TwipFont& font = twipFont(source.font);
        QStaticText text(runText(source));
        text.setTextFormat(Qt::PlainText);  // page text is never markup
        text.setPerformanceHint(QStaticText::AggressiveCaching);
        text.prepare(QTransform::fromScale(pxPerTwip, pxPerTwip), font.font);  // as painted
        // The text's layout box, widened by what a glyph may stand out of it
        // (a bold or italic overhang, the underline).
        const double slack = font.metrics.height() / 4;
        const QRectF box = QRectF(QPointF(source.x, source.y), text.size()).adjusted(-slack, -slack, slack, slack);
        runs_.push_back(Run{source, &font, std::move(text), box});
        bounds_ |= box;
        changed |= box;
    }
    return changed;
}

QRect SurfacePainter::pixelArea(const QRectF& twips, double pxPerTwip) {
    if (twips.isEmpty()) return {};
    const QRectF px(twips.topLeft() * pxPerTwip, twips.size() * pxPerTwip);
    return px.toAlignedRect().adjusted(-1, -1, 1, 1);
}

void SurfacePainter::paint(QPainter& painter, double pxPerTwip, const QRect& area) const { paintRuns(painter, pxPerTwip, &area); }

void SurfacePainter::paint(QPainter& painter, double pxPerTwip) const { paintRuns(painter, pxPerTwip, nullptr); }

void paintSurface(QPainter& painter, const DrawingSurface& surface, double pxPerTwip) {
    SurfacePainter once;
    once.sync(surface, pxPerTwip);
    once.paint(painter, pxPerTwip);
}

void SurfacePainter::paintRuns(QPainter& painter, double pxPerTwip, const QRect* area) const {
    if (runs_.empty()) return;
    painter.save();
    painter.setPen(Qt::black);
    // Fonts are laid out at one pixel per twip and scaled by the painter.
    painter.scale(pxPerTwip, pxPerTwip);
    const TwipFont* current = nullptr;
    for (const Run& run : runs_) {
        if (area && !pixelArea(run.box, pxPerTwip).intersects(*area)) continue;
        if (run.font != current) {
            current = run.font;
            painter.setFont(current->font);
        }
        painter.drawStaticText(QPointF(run.source.x, run.source.y), run.text);
        if (run.source.font.underline) {
            // Laid out without its underline (twipFont): drawn here where and
            // as the painter's own text drawing puts it.
            const QFontMetricsF& fm = current->metrics;
            const double y = run.source.y + fm.ascent() + std::ceil(fm.underlinePos()) + 0.5;
            QPen pen(Qt::black, fm.lineWidth());
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QLineF(std::floor(run.source.x), y, std::floor(run.source.x + run.text.size().width()), y));
            painter.setPen(Qt::black);
        }
    }
    painter.restore();
}

}  // namespace quiz
