#include "platform/controls.h"

#include <QApplication>
#include <qdrawutil.h>
#include <QImageReader>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QProxyStyle>
#include <QScrollBar>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <cmath>
#include <vector>

#include "engine/common/errors.h"
#include "platform/form.h"
#include "platform/metafile.h"

namespace quiz {
namespace {

// The text colour of an enabled control; a disabled one shows its text
// dimmed.
void setTextColor(QWidget* w, QColor c) {
    QPalette pal = w->palette();
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        pal.setColor(QPalette::Active, role, c);
        pal.setColor(QPalette::Inactive, role, c);
        pal.setColor(QPalette::Disabled, role, DesignDimmed);
    }
    w->setPalette(pal);
}

// The focus belongs to the screen: a control painted for a printer, or into
// a recorded picture on its way to one, shows no focus mark.
bool paintsOnScreen(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster;
}

// The dotted frame of a focused control, around `area`.
void drawFocusFrame(QPainter& painter, QRect area) {
    painter.setPen(QPen(DesignBlack, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
}

}  // namespace

Panel3D::Panel3D(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);  // captions are never markup
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);  // opaque: a panel hides what lies beneath it
    setTextInteractionFlags(Qt::NoTextInteraction);
}

void Panel3D::setCaption(const std::string& text) {
    caption_ = text;
    fitted_ = false;
    setText(QString::fromStdString(text));
}

void Panel3D::setForeColor(QColor c) { setTextColor(this, c); }

void Panel3D::resizeEvent(QResizeEvent* e) {
    fitted_ = false;
    QLabel::resizeEvent(e);
}

void Panel3D::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) fitted_ = false;
    QLabel::changeEvent(e);
}

void Panel3D::fit() {
    fitted_ = true;
    fitFont_ = font();
    fitFlags_ = Qt::TextSingleLine;
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    if (area.width() <= 0 || area.height() <= 0 || text().isEmpty()) return;
    const int designPixels = fitFont_.pixelSize() > 0 ? fitFont_.pixelSize() : QFontInfo(fitFont_).pixelSize();
    const auto fits = [&](const QFont& f, int flags) {
        const QFontMetrics fm(f);
        if (flags == Qt::TextSingleLine)
            return fm.horizontalAdvance(text()) <= area.width() && fm.height() <= area.height() + fm.descent();
        const QRect r = fm.boundingRect(area, Qt::TextWordWrap, text());
        return r.width() <= area.width() && r.height() <= area.height();
    };
    if (fits(fitFont_, Qt::TextSingleLine)) return;
    // A caption of several words may take two lines where there is room.
    if (text().contains(QLatin1Char(' ')) && fits(fitFont_, Qt::TextWordWrap)) {
        fitFlags_ = Qt::TextWordWrap;
        return;
    }
    // Otherwise one line in a smaller size: start from the proportional
    // estimate and step down the last pixels.
    const QFontMetrics fm(fitFont_);
    const double ratio = std::min(area.width() / double(std::max(1, fm.horizontalAdvance(text()))),
                                  (area.height() + fm.descent()) / double(std::max(1, fm.height())));
    const int floorPixels = std::max(4, designPixels / 2);
    int pixels = std::max(floorPixels, static_cast<int>(designPixels * ratio));
    for (;; --pixels) {
        fitFont_.setPixelSize(pixels);
        if (pixels <= floorPixels || fits(fitFont_, Qt::TextSingleLine)) break;
    }
}

void Panel3D::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(2, 0, -2, 0);
    if (area.width() <= 0 || area.height() <= 0 || text().isEmpty()) return;
    if (!fitted_) fit();
    painter.setFont(fitFont_);
    // Dimmed only when the panel itself is disabled: a disabled window keeps
    // its panels' looks.
    const bool dimmed = testAttribute(Qt::WA_ForceDisabled);
    painter.setPen(palette().color(dimmed ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()) | fitFlags_, text());
}

Command3D::Command3D(QWidget* parent, const std::string& caption) : QPushButton(parent) {
    setText(QString::fromStdString(caption));
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void Command3D::setForeColor(QColor c) { setTextColor(this, c); }

namespace {

// One palette object for each distinct set of colours that buttons are
// painted in.  The style keeps each button face it draws in the pixmap
// cache, under a key that holds the palette's cache key; that key is new for
// every palette object, and every window is made afresh at each load with
// palettes of its own, so faces drawn in equal colours would pile up in the
// cache, one more set with each load, until the cache is full.  Palettes
// with equal colours paint alike, so the first one met stands in for the
// rest, in the colour group (enabled, disabled) of the one it stands for.  The
// designs use a handful of colours; the list is bounded all the same.  (The
// chapter programs keep no style pixmaps at all, program.cpp; this bounds
// the faces wherever the cache is on.)
QPalette sharedButtonPalette(const QPalette& palette) {
    static auto* seen = new std::vector<QPalette>;
    for (const QPalette& p : *seen)
        if (p == palette) {  // the same colours in every group
            QPalette shared = p;
            shared.setCurrentColorGroup(palette.currentColorGroup());  // part of the copy, not of the key
            return shared;
        }
    constexpr std::size_t MaxPalettes = 32;
    if (seen->size() == MaxPalettes) seen->erase(seen->begin());
    seen->push_back(palette);
    return palette;
}

}  // namespace

void Command3D::paintEvent(QPaintEvent*) {
    // As QPushButton paints itself, with a shared palette object, and the
    // style's face without its focus marks: whether it marks the focus
    // depends on how the focus came, and a desktop button always shows it,
    // as a dotted frame inside its edge.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = sharedButtonPalette(option.palette);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!hasFocus() || !paintsOnScreen(painter)) return;
    const int inset = std::max(3, height() / 12);
    drawFocusFrame(painter, rect().adjusted(inset, inset, -inset, -inset));
}

void Command3D::keyPressEvent(QKeyEvent* e) {
    // Space and Enter press the button; other keys are key presses.
    const bool clickKey = e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const int code = keyCharCode(e);
    if (!clickKey && code != 0 && onKeyPress) {
        onKeyPress(code);
        e->accept();
        return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

Check3D::Check3D(QWidget* parent) : QCheckBox(parent) {
    setText(QStringLiteral(" "));
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// Parts of the controls that grow with the design: the check box's box,
// sized from the box's own height, and a horizontal scroll bar's arrow
// buttons, as wide as a 615-twip-high bar shows them in the designs (225
// twips each).  And the frame of a group box as Fusion draws it, from the
// style's own image: the style reads that image by name, which makes Qt
// load every image format plug-in to ask whether it reads the file (some
// milliseconds of the start, and their pages held for the whole run); read
// with its format named, it needs none.
class DesignStyle final : public QProxyStyle {
public:
    DesignStyle() {
        if (baseStyle()->name() != QLatin1String("fusion")) return;
        QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
        reader.setAutoDetectImageFormat(false);
        groupBoxFrame_ = QPixmap::fromImage(reader.read());
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if ((metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) && widget)
            return std::max(13, widget->height() * 2 / 5);
        if (metric == PM_ScrollBarExtent && widget && qobject_cast<const QScrollBar*>(widget))
            return std::max(14, widget->height() * 225 / 615);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameGroupBox && !groupBoxFrame_.isNull()) {
            // Below the caption (a titled box), with the image's corners kept
            // and its edges stretched.
            const auto* box = qobject_cast<const QGroupBox*>(widget);
            int top = 3;
            if (!box || box->isCheckable() || !box->title().isEmpty())
                top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight, option, widget), option->fontMetrics.height());
            qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), groupBoxFrame_);
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

private:
    QPixmap groupBoxFrame_;  // Fusion's own image; none under another style
};

}  // namespace

QStyle* designStyle() {
    static QStyle* style = [] {
        auto* s = new DesignStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

void Check3D::resizeEvent(QResizeEvent* e) {
    if (style() != designStyle()) setStyle(designStyle());
    QCheckBox::resizeEvent(e);
}

void Check3D::paintEvent(QPaintEvent*) {
    // The style marks the focus around the caption, a blank that the topic
    // panel half covers, as a stray bar beside the box; the dotted frame
    // goes around the box itself instead.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_CheckBox, option);
    if (!hasFocus() || !paintsOnScreen(painter)) return;
    const QRect box = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    drawFocusFrame(painter, box.adjusted(-3, -3, 3, 3) & rect());
}

Frame3D::Frame3D(QWidget* parent, const std::string& caption) : QGroupBox(parent) {
    setStyle(designStyle());
    setTitle(QString::fromStdString(caption));
    setFlat(false);
    setFocusPolicy(Qt::NoFocus);
}

void Frame3D::setForeColor(QColor c) { setTextColor(this, c); }

AnswerBox::AnswerBox(QWidget* parent) : QLineEdit(parent) { setFocusPolicy(Qt::StrongFocus); }

void AnswerBox::keyPressEvent(QKeyEvent* e) {
    const int code = keyCharCode(e);
    if (code != 0 && onKeyPress) onKeyPress(code);
    QLineEdit::keyPressEvent(e);  // the box then takes the key as typing
}

int keyCharCode(const QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return 13;
    if (e->key() == Qt::Key_Escape) return 27;
    if (e->key() == Qt::Key_Backspace) return 8;
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    const QString t = e->text();
    if (t.size() != 1) return 0;
    const char16_t c = t.at(0).unicode();
    return c < 256 ? static_cast<int>(c) : 0;
}

PictureControl::PictureControl(QWidget* parent, PictureBytes bytes) : QWidget(parent) {
    if (!bytes.empty()) {
        std::string why;
        if (auto mf = Metafile::parse(std::span<const unsigned char>(bytes.data, bytes.size), &why))
            picture_ = std::make_unique<Metafile>(std::move(*mf));
        else  // a damaged picture draws nothing; say so once, where it is made
            qWarning("A picture could not be shown: %s", why.c_str());
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

PictureControl::~PictureControl() = default;

bool PictureControl::hasPicture() const { return picture_ != nullptr; }

QSizeF PictureControl::naturalSizeTwips() const { return picture_ ? picture_->naturalSizeTwips() : QSizeF(); }

double PictureControl::pixelsPerTwip() const {
    auto* form = qobject_cast<FormWidget*>(window());
    return form ? form->scale() : 1.0 / 15.0;
}

void PictureControl::drawPicture(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = pixelsPerTwip();
    painter.scale(s, s);
    picture_->draw(painter, QRectF(QPointF(0, 0), picture_->naturalSizeTwips()));
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    // Drawn from the records at every paint, cut to what the paint renews:
    // the player's work budget bounds a draw, and the window keeps no copy
    // of a picture beside its own buffer.  Painted into a recorded picture or
    // onto a printer, the records go as vectors.
    QPainter painter(this);
    drawPicture(painter);
}

PictureArrayWidget::PictureArrayWidget(FormWidget& form, const PictureSet& set, PictureWindow window) {
    controls_.assign(set.entries.size(), nullptr);
    for (size_t i = 0; i < set.entries.size(); ++i) {
        const auto& entry = set.entries[i];
        if (!entry) continue;
        auto* control = new PictureControl(&form, entry->hasPicture ? chapterPicture(window, static_cast<int>(i)) : PictureBytes{});
        TwipRect rect = entry->place;
        if (control->hasPicture()) {  // shown at its natural size
            const QSizeF natural = control->naturalSizeTwips();
            rect.width = static_cast<int>(std::lround(natural.width()));
            rect.height = static_cast<int>(std::lround(natural.height()));
        }
        form.place(control, rect);
        control->hide();
        controls_[i] = control;
    }
}

bool PictureArrayWidget::exists(int index) const {
    return index >= 0 && index < static_cast<int>(controls_.size()) && controls_[static_cast<size_t>(index)] != nullptr;
}

PictureControl* PictureArrayWidget::control(int index) const {
    return exists(index) ? controls_[static_cast<size_t>(index)] : nullptr;
}

void PictureArrayWidget::show(int index) {
    if (!exists(index)) throw RunError("The page names picture " + std::to_string(index) + ", which this window does not have.");
    // Pictures lie beneath the window's bars, panels and buttons.
    controls_[static_cast<size_t>(index)]->show();
    controls_[static_cast<size_t>(index)]->lower();
}

void PictureArrayWidget::hide(int index) {
    if (!exists(index)) throw RunError("The page names picture " + std::to_string(index) + ", which this window does not have.");
    controls_[static_cast<size_t>(index)]->hide();
}

bool PictureArrayWidget::isShown(int index) const { return exists(index) && !controls_[static_cast<size_t>(index)]->isHidden(); }

}  // namespace quiz
