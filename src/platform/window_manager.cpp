#include "platform/window_manager.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/xcb_support.h"
#endif

namespace quiz {

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

using xcb::Reply;

// The 32-bit values of a window property (empty when it is not there).
std::vector<uint32_t> cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> r(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 64), nullptr));
    if (!r || r->format != 32 || r->type != type) return {};
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(r.get()));
    return {v, v + xcb_get_property_value_length(r.get()) / 4};
}

xcb_window_t rootOf(xcb_connection_t* c, xcb_window_t w) {
    Reply<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr));
    return r ? r->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The native window, created if it does not exist yet.
xcb_window_t nativeWindow(QWidget& window) { return static_cast<xcb_window_t>(window.winId()); }

// A running window manager that supports `feature` (a _NET_SUPPORTED atom).
bool windowManagerSupports(xcb_connection_t* c, xcb_window_t root, xcb_atom_t feature) {
    const xcb_atom_t check = xcb::internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const auto child = cardinals(c, root, check, XCB_ATOM_WINDOW);
    if (child.empty()) return false;
    const auto self = cardinals(c, child[0], check, XCB_ATOM_WINDOW);  // a stale mark names no live window
    if (self.empty() || self[0] != child[0]) return false;
    for (uint32_t a : cardinals(c, root, xcb::internAtom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM))
        if (a == feature) return true;
    return false;
}

// Motif window manager hints: flags, functions, decorations, input mode,
// status.
constexpr uint32_t MwmHintsFunctions = 1u << 0;
constexpr uint32_t MwmHintsDecorations = 1u << 1;
constexpr uint32_t MwmFuncResize = 1u << 1;
constexpr uint32_t MwmFuncMove = 1u << 2;
constexpr uint32_t MwmFuncMaximize = 1u << 4;
constexpr uint32_t MwmFuncClose = 1u << 5;
constexpr uint32_t MwmDecorBorder = 1u << 1;
constexpr uint32_t MwmDecorResizeHandles = 1u << 2;
constexpr uint32_t MwmDecorTitle = 1u << 3;
constexpr uint32_t MwmDecorMenu = 1u << 4;

}  // namespace

void writeNativeCaption(QWidget& window) {
    xcb_connection_t* c = xcb::qtConnection();
    if (!c || !window.windowHandle()) return;
    const QByteArray title = window.windowHandle()->title().toUtf8();
    const xcb_window_t w = nativeWindow(window);
    const auto [name, utf8] = xcb::internAtoms<2>(c, {"_NET_WM_NAME", "UTF8_STRING"});
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, name, utf8, 8, static_cast<uint32_t>(title.size()),
                        title.constData());
    xcb_flush(c);
}

void writeFrameRules(QWidget& window, const FrameRules& rules) {
    xcb_connection_t* c = xcb::qtConnection();
    if (!c) return;
    const xcb_window_t w = nativeWindow(window);
    const xcb_atom_t hintsAtom = xcb::internAtom(c, "_MOTIF_WM_HINTS");
    std::vector<uint32_t> hints = cardinals(c, w, hintsAtom, hintsAtom);
    hints.resize(5, 0);  // keeps the input mode and status that Qt wrote
    uint32_t functions = 0;
    if (rules.movable) functions |= MwmFuncMove;
    if (rules.resizable) functions |= MwmFuncResize;
    if (rules.maximizable) functions |= MwmFuncMaximize;
    if (rules.closeBox) functions |= MwmFuncClose;
    // A title bar and a border; never a minimize or maximize button.
    uint32_t decorations = MwmDecorBorder | MwmDecorTitle;
    if (rules.resizable) decorations |= MwmDecorResizeHandles;
    if (rules.closeBox) decorations |= MwmDecorMenu;
    hints[0] |= MwmHintsFunctions | MwmHintsDecorations;
    hints[1] = functions;
    hints[2] = decorations;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, hintsAtom, hintsAtom, 32, 5, hints.data());
    xcb_flush(c);
}

void writeWindowRole(QWidget& window) {
    xcb_connection_t* c = xcb::qtConnection();
    if (!c) return;
    const QByteArray role = window.objectName().toLatin1();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, nativeWindow(window), xcb::internAtom(c, "WM_WINDOW_ROLE"),
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(role.size()), role.constData());
    xcb_flush(c);
}

std::optional<QMargins> askFrameExtents(QWidget& window) {
    xcb_connection_t* c = xcb::qtConnection();
    if (!c) return std::nullopt;
    const xcb_window_t w = nativeWindow(window);
    const xcb_window_t root = rootOf(c, w);
    const auto [request, extents] = xcb::internAtoms<2>(c, {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    if (root == XCB_WINDOW_NONE || !windowManagerSupports(c, root, request)) return std::nullopt;
    xcb_delete_property(c, w, extents);  // the answer must be about the hints as they are now
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = w;
    ask.type = request;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(c);
    // The window manager answers at once; it is given a second at most.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    do {
        const auto v = cardinals(c, w, extents, XCB_ATOM_CARDINAL);
        if (v.size() == 4) return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < until);
    return std::nullopt;
}

#else

void writeNativeCaption(QWidget&) {}
void writeFrameRules(QWidget&, const FrameRules&) {}
void writeWindowRole(QWidget&) {}
std::optional<QMargins> askFrameExtents(QWidget&) { return std::nullopt; }

#endif

namespace {

// Watches one window for the states and activations that its rules do not
// allow, and undoes them once the window system's event is over.
class FrameRuleKeeper final : public QObject {
public:
    explicit FrameRuleKeeper(QWidget& window) : QObject(&window), window_(window) {
        setObjectName(QStringLiteral("FrameRuleKeeper"));
        window.installEventFilter(this);
    }
    FrameRules rules;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != &window_) return false;
        if (e->type() == QEvent::WindowStateChange && window_.windowState() != allowed())
            QMetaObject::invokeMethod(this, [this] { restore(); }, Qt::QueuedConnection);
        else if (e->type() == QEvent::WindowActivate && !window_.isEnabled())
            QMetaObject::invokeMethod(this, [this] { activateDialogOver(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // The window's state without what its frame offers no button for.
    Qt::WindowStates allowed() const {
        Qt::WindowStates state = window_.windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen);
        if (!rules.maximizable) state &= ~Qt::WindowMaximized;
        return state;
    }

    void restore() {
        if (!window_.isVisible() || window_.windowState() == allowed()) return;
        window_.setWindowState(allowed());
        window_.raise();
        window_.activateWindow();
    }

    // A disabled window takes no input: the dialog over it, if one shows,
    // is the active window.
    void activateDialogOver() {
        if (window_.isEnabled() || !window_.isActiveWindow()) return;
        QWindow* own = window_.windowHandle();
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w == &window_ || !w->isVisible() || !w->isEnabled() || !w->windowHandle()) continue;
            if (w->windowHandle()->transientParent() != own) continue;
            w->raise();
            w->activateWindow();
            return;
        }
    }

    QWidget& window_;
};

}  // namespace

void holdFrameRules(QWidget& window, const FrameRules& rules) {
    auto* keeper = static_cast<FrameRuleKeeper*>(
        window.findChild<QObject*>(QStringLiteral("FrameRuleKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper) keeper = new FrameRuleKeeper(window);
    keeper->rules = rules;
}

}  // namespace quiz
