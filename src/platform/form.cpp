#include "platform/form.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/visibility.h"
#include "platform/window_manager.h"

namespace quiz {

double screenScale() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0 / 15.0;
    const QRect area = screen->availableGeometry();
    return std::max(1.0 / 15.0, std::min(area.width() / double(DesignWidth), area.height() / double(DesignHeight)));
}

namespace {

int pixels(double twips, double pxPerTwip) { return static_cast<int>(std::lround(twips * pxPerTwip)); }

// Pixels left of a design canvas centred across a width.
int centredLeft(int width, double pxPerTwip) { return std::max(0, (width - pixels(DesignWidth, pxPerTwip)) / 2); }

}  // namespace

QPoint designOrigin() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QRect area = screen->availableGeometry();
    return area.topLeft() + QPoint(centredLeft(area.width(), screenScale()), 0);
}

QRect onScreen(const TwipRect& r) {
    const double s = screenScale();
    return {designOrigin() + QPoint(pixels(r.left, s), pixels(r.top, s)), QSize(pixels(r.width, s), pixels(r.height, s))};
}

FormWidget::FormWidget(WindowKind kind, bool closeBox, bool resizable)
    : QWidget(nullptr), kind_(kind), closeBox_(closeBox), resizable_(resizable) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (kind == WindowKind::Dialog) flags |= Qt::Dialog;
    setWindowFlags(flags);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    scale_ = screenScale();
}

void FormWidget::setFixedScale(double pxPerTwip) {
    scale_ = pxPerTwip;
    fixedScale_ = true;
    relayout();
}

QFont FormWidget::fontFor(const DesignFont& f) const { return designQFont(f.name, f.size, f.bold, false, scale_); }

void FormWidget::setDesignFont(const DesignFont& font) {
    designFont_ = font;
    setFont(fontFor(font));
}

void FormWidget::setSurface(DrawingSurface* surface) {
    if (surface_) surface_->setChangedHook({});
    surface_ = surface;
    surfacePainter_ = SurfacePainter();
    if (surface_) {
        surface_->setChangedHook([this] { surfaceChanged(); });
        surfacePainter_.sync(*surface_, scale_);
    }
    update();
}

void FormWidget::surfaceChanged() {
    // Only the text that went or came is repainted, not the whole window.
    const QRectF changed = surfacePainter_.sync(*surface_, scale_);
    if (!changed.isEmpty()) update(SurfacePainter::pixelArea(changed, scale_).translated(designLeft_, 0));
}

QRect FormWidget::designArea() const {
    return {designLeft_, 0, pixels(DesignWidth, scale_), pixels(DesignHeight, scale_)};
}

namespace {

// The program's full-screen windows as they were last shown, the last on
// top.
std::vector<QPointer<FormWidget>>& fullScreenStack() {
    static std::vector<QPointer<FormWidget>> stack;
    return stack;
}

void leaveStack(FormWidget* form) {
    auto& stack = fullScreenStack();
    std::erase_if(stack, [form](const QPointer<FormWidget>& f) { return f.isNull() || f == form; });
}

}  // namespace

void FormWidget::uncoverTop() {
    auto& stack = fullScreenStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it && (*it)->isVisible()) {
            (*it)->setCovered(false);
            return;
        }
}

bool FormWidget::event(QEvent* e) {
    // A repaint asked for while the window is covered waits until it shows
    // again (it would make the buffer anew).
    if (covered_ && e->type() == QEvent::UpdateRequest) return true;
    // Brought to the front by the window system.
    if (e->type() == QEvent::WindowActivate) setCovered(false);
    return QWidget::event(e);
}

void FormWidget::setCovered(bool covered) {
    if (covered == covered_) return;
    covered_ = covered;
    if (covered) {
        // The window system's requests to paint it say that a part of it
        // shows after all.
        if (QWindow* native = windowHandle()) native->installEventFilter(this);
        if (isVisible()) shrinkBuffer();
    } else {
        update();
        // The request of a repaint that waited may be spent.
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    }
}

bool FormWidget::shrinkBuffer() {
    // A buffer of another size than the window's is painted whole, at the
    // window's size, before it is shown again.
    QBackingStore* store = backingStore();
    if (!store || store->size().width() <= 1) return false;
    store->resize(QSize(1, 1));
    return true;
}

void FormWidget::showOnTop() {
    setCovered(false);
    leaveStack(this);
    fullScreenStack().emplace_back(this);
}

void FormWidget::coverOthers() {
    // Only those it stands over whole: a sizable one, restored by the user,
    // leaves parts of them in sight.
    for (const QPointer<FormWidget>& other : fullScreenStack())
        if (other && other != this && other->isVisible() && frameGeometry().contains(other->geometry()))
            other->setCovered(true);
}

void FormWidget::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return;  // the window system's own doing
    // The full-screen window beneath, if any, shows now, unless the handler
    // that hid this one shows another on top.
    leaveStack(this);
    QMetaObject::invokeMethod(qApp, [] { uncoverTop(); }, Qt::QueuedConnection);
    // A hidden window lets go of its screen buffer at once, and of its
    // native window soon after (the native window may be delivering the
    // event whose handler hid it); showing it again makes new ones.
    setCovered(false);
    shrinkBuffer();
    QMetaObject::invokeMethod(
        this, [this] { if (isHidden() && testAttribute(Qt::WA_WState_Created)) destroy(); }, Qt::QueuedConnection);
}

void FormWidget::setBackground(QColor c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
}

void FormWidget::place(QWidget* w, TwipRect rect, const DesignFont& font) {
    placed_.push_back(Placed{w, rect, font, true});
    w->installEventFilter(this);
    apply(placed_.back());
}

void FormWidget::place(QWidget* w, TwipRect rect) {
    placed_.push_back(Placed{w, rect, designFont_, false});
    w->installEventFilter(this);
    apply(placed_.back());
}

void FormWidget::apply(const Placed& p) {
    if (!p.widget) return;
    const auto px = [this](int twips) { return pixels(twips, scale_); };
    int left = 0;
    int width = p.rect.width;
    // Controls inside other controls stand relative to those.  The form's
    // own end at the design canvas's right edge, as on a screen of its
    // proportions (a bar across the top is drawn wider than the canvas).
    if (p.widget->parentWidget() == this && kind_ == WindowKind::Maximized) {
        left = designLeft_;
        if (p.rect.left < DesignWidth) width = std::min(width, DesignWidth - p.rect.left);
    }
    const QRect geometry(left + px(p.rect.left), px(p.rect.top), std::max(1, px(width)), std::max(1, px(p.rect.height)));
    p.widget->setGeometry(geometry);
    // A control that starts left of the canvas (a bar hiding its edge) shows
    // nothing of itself beside the canvas.
    if (left > 0 && p.rect.left < 0)
        p.widget->setMask(QRect(QPoint(left - geometry.left(), 0), geometry.size()));
    else if (!p.widget->mask().isEmpty())
        p.widget->clearMask();
    p.widget->setFont(fontFor(p.hasFont ? p.font : designFont_));
}

void FormWidget::relayout() {
    setFont(fontFor(designFont_));
    for (const auto& p : placed_) apply(p);
    update();
}

void FormWidget::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (fixedScale_ || kind_ != WindowKind::Maximized) return;
    const double s = std::max(1.0 / 15.0, std::min(width() / double(DesignWidth), height() / double(DesignHeight)));
    const int left = centredLeft(width(), s);
    if (std::fabs(s - scale_) > 1e-9 || left != designLeft_) {
        scale_ = s;
        designLeft_ = left;
        relayout();
    }
}

void FormWidget::closeEvent(QCloseEvent* e) {
    if (closeBox_ && onCloseRequest) {
        e->ignore();  // the window object decides (it unloads the window)
        onCloseRequest();
        return;
    }
    e->ignore();  // no control box: a close request is refused
}

bool FormWidget::eventFilter(QObject* watched, QEvent* event) {
    // A request to paint a window that counts as covered: a part of it shows
    // (a window over it was made smaller, or went), and it is painted whole;
    // unless the window system has said since that it is wholly covered (its
    // requests come late), and the request is dropped.
    if (event->type() == QEvent::Expose && covered_ && watched == windowHandle() && windowHandle()->isExposed()) {
        if (hiddenOnServer_) return true;
        setCovered(false);
    }
    // Key preview: the window sees key releases before its controls.
    if (event->type() == QEvent::KeyRelease && onKeyUp && isEnabled()) {
        // Key events go to the focused control first; a release that it
        // lets pass travels up through its parents, and is seen only once.
        auto* ke = static_cast<QKeyEvent*>(event);
        if (!ke->isAutoRepeat() && watched == focusWidget()) onKeyUp(ke->key(), ke->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

void FormWidget::keyReleaseEvent(QKeyEvent* e) {
    // Only a release aimed at the window itself: one that a control let pass
    // was seen by the preview already.
    const QWidget* focus = focusWidget();
    if (onKeyUp && !e->isAutoRepeat() && isEnabled() && (focus == nullptr || focus == this))
        onKeyUp(e->key(), e->modifiers());
    QWidget::keyReleaseEvent(e);
}

void FormWidget::changeEvent(QEvent* e) {
    // Qt has written its form of the caption by now; ours replaces it.
    if (e->type() == QEvent::WindowTitleChange && testAttribute(Qt::WA_WState_Created)) writeNativeCaption(*this);
    QWidget::changeEvent(e);
}

void FormWidget::prepareFrame() {
    winId();
    FrameRules rules;
    rules.closeBox = closeBox_;
    rules.resizable = resizable_;
    // A maximized window with a fixed border stays where it is; a sizable
    // one may be maximized again after the user restored it.
    rules.movable = kind_ == WindowKind::Dialog || resizable_;
    rules.maximizable = kind_ == WindowKind::Maximized && resizable_;
    writeFrameRules(*this, rules);
    holdFrameRules(*this, rules);
    writeNativeCaption(*this);
    writeWindowRole(*this);
    watchCovering();
}

void FormWidget::watchCovering() {
    if (kind_ != WindowKind::Maximized) return;
    // Wholly covered, by any window, it holds no buffer; as soon as a part
    // of it shows it is painted whole.
    hiddenOnServer_ = false;
    watchVisibility(*this, [self = QPointer<FormWidget>(this)](bool covered) {
        if (!self) return;
        self->hiddenOnServer_ = covered;
        if (self->isVisible()) self->setCovered(covered);
    });
}

void FormWidget::showMaximizedWindow(QRect restored) {
    if (isVisible()) return;  // placed when it first showed, and it stays
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : geometry();
    prepareFrame();
    if (resizable_) {
        // The window manager maximizes it, and gives it back its own place
        // when the user restores it: the place it had before, with its frame.
        // Without a window manager maximizing does not resize: the geometry
        // is the screen's.
        const std::optional<QMargins> frame = askFrameExtents(*this);
        setGeometry(frame ? restored.marginsRemoved(*frame) : area);
        showMaximized();
        return;
    }
    // The window manager's frame (a title bar, edges) fits on the screen
    // too; without one the window covers the whole area.
    const QRect client = area.marginsRemoved(askFrameExtents(*this).value_or(QMargins()));
    setFixedSize(client.size());
    setGeometry(client);
    show();
}

void FormWidget::showDialogWindow(QPoint place, QSize size) {
    prepareFrame();
    if (!resizable_) setFixedSize(size);
    // The frame's top left stands at the place; the frame is known only
    // from the window manager, before the window shows.
    const QMargins frame = askFrameExtents(*this).value_or(QMargins());
    setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
    show();
}

void FormWidget::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    QPainter painter(this);
    if (surface_) {
        painter.translate(designLeft_, 0);
        surfacePainter_.paint(painter, scale_, e->rect().translated(-designLeft_, 0));
        painter.translate(-designLeft_, 0);
    }
    if (kind_ == WindowKind::Dialog) {  // an edge of its own where no window manager draws one
        painter.setPen(QPen(QColor(64, 64, 64), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

Window::~Window() { delete form_; }

void Window::load() {
    if (form_) return;
    form_ = new FormWidget(kind(), hasCloseBox(), isResizable());
    form_->setObjectName(QString::fromLatin1(name()));
    if (kind() == WindowKind::Dialog) form_->setFixedScale(screenScale());
    build(*form_);
    afterBuild();
    onLoad();
}

void Window::show() {
    load();
    if (!form_) return;  // the load handler unloaded it
    if (kind() == WindowKind::Maximized) {
        form_->showOnTop();
        form_->showMaximizedWindow(onScreen(restoredRect()));
        form_->coverOthers();
    } else {
        // At its place on the design, wherever the design stands.
        const QRect place = onScreen(dialogRect());
        // Kept above the window it stands over, which is disabled meanwhile.
        if (QWidget* over = owner()) {
            form_->winId();
            if (form_->windowHandle() && over->windowHandle()) form_->windowHandle()->setTransientParent(over->windowHandle());
        }
        form_->showDialogWindow(place.topLeft(), place.size());
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) form_->raise();
    form_->activateWindow();
    services_.traceLine(std::string("show ") + name());
}

void Window::hide() {
    if (form_) form_->hide();
}

void Window::unload() {
    if (!form_) return;
    form_->setSurface(nullptr);  // the window object lets its surface go next
    onUnload();
    FormWidget* f = form_;
    form_ = nullptr;
    f->hide();
    f->deleteLater();  // a handler of this window may still be running
}

void Window::setEnabled(bool on) {
    if (form_) form_->setEnabled(on);
}

void Window::setCaption(const std::string& text) {
    // Captions are plain text: "[*]" would otherwise be taken as the
    // window's modified mark and vanish.
    QString title = QString::fromStdString(text);
    title.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    form()->setWindowTitle(title);
}

std::string Window::caption() const {
    if (!form_) return {};
    QString title = form_->windowTitle();
    title.replace(QStringLiteral("[*][*]"), QStringLiteral("[*]"));
    return title.toStdString();
}

}  // namespace quiz
