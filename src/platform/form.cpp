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
#include "platform/window_manager.h"

namespace quiz {

double screenScale() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 1.0 / 15.0;
    const QRect area = screen->availableGeometry();
    return std::max(1.0 / 15.0, std::min(area.width() / double(DesignWidth), area.height() / double(DesignHeight)));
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
    if (!changed.isEmpty()) update(SurfacePainter::pixelArea(changed, scale_));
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
    // A repaint asked for before the window was covered waits until it shows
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
        // Nor does it take the repaints that the window system asks for when
        // it shows for a moment, as one window gives way to another.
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
    for (const QPointer<FormWidget>& other : fullScreenStack())
        if (other && other != this && other->isVisible()) other->setCovered(true);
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
    const auto px = [this](int twips) { return static_cast<int>(std::lround(twips * scale_)); };
    p.widget->setGeometry(px(p.rect.left), px(p.rect.top), std::max(1, px(p.rect.width)), std::max(1, px(p.rect.height)));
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
    if (std::fabs(s - scale_) > 1e-9) {
        scale_ = s;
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
    // A covered window that has been on the screen before is painted whole
    // when it is uncovered, not at the window system's passing requests.
    if (event->type() == QEvent::Expose && covered_ && watched == windowHandle() && testAttribute(Qt::WA_Mapped))
        return true;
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
}

void FormWidget::showMaximizedWindow() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : geometry();
    if (resizable_) {
        // Without a window manager maximizing does not resize: the geometry
        // is set as well.
        setGeometry(area);
        prepareFrame();
        showMaximized();
        return;
    }
    if (isVisible()) return;  // placed when it first showed, and it stays
    prepareFrame();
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
    if (surface_) surfacePainter_.paint(painter, scale_, e->rect());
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
        form_->showMaximizedWindow();
        form_->coverOthers();
    } else {
        const TwipRect r = dialogRect();
        const double s = form_->scale();
        QPoint origin;
        if (QScreen* screen = QGuiApplication::primaryScreen()) origin = screen->availableGeometry().topLeft();
        const QSize size(static_cast<int>(std::lround(r.width * s)), static_cast<int>(std::lround(r.height * s)));
        // Kept above the window it stands over, which is disabled meanwhile.
        if (QWidget* over = owner()) {
            form_->winId();
            if (form_->windowHandle() && over->windowHandle()) form_->windowHandle()->setTransientParent(over->windowHandle());
        }
        form_->showDialogWindow(origin + QPoint(static_cast<int>(std::lround(r.left * s)), static_cast<int>(std::lround(r.top * s))), size);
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
