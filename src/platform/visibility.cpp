#include "platform/visibility.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
#include <map>

#include "platform/xcb_support.h"
#endif

namespace quiz {

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

struct Watched {
    QPointer<QWidget> widget;
    std::function<void(bool)> changed;
};

// The server's visibility reports of the watched native windows.
class VisibilityFilter final : public QAbstractNativeEventFilter {
public:
    std::map<xcb_window_t, Watched> watched;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_VISIBILITY_NOTIFY) return false;
        const auto* notify = static_cast<const xcb_visibility_notify_event_t*>(message);
        const auto it = watched.find(notify->window);
        if (it == watched.end()) return false;
        // Copied: the handler may watch again, which changes the table.
        Watched w = it->second;
        if (w.widget && static_cast<xcb_window_t>(w.widget->internalWinId()) == notify->window)
            w.changed(notify->state == XCB_VISIBILITY_FULLY_OBSCURED);
        return false;
    }
};

VisibilityFilter& filter() {
    static VisibilityFilter* f = [] {
        auto* made = new VisibilityFilter;  // lives as long as the application
        QCoreApplication::instance()->installNativeEventFilter(made);
        return made;
    }();
    return *f;
}

}  // namespace

void watchVisibility(QWidget& window, std::function<void(bool covered)> changed) {
    xcb_connection_t* c = xcb::qtConnection();
    if (!c) return;
    const auto w = static_cast<xcb_window_t>(window.winId());
    auto& table = filter().watched;
    // Native windows that went, or that the widget no longer has.
    std::erase_if(table, [&](const auto& entry) {
        const Watched& e = entry.second;
        return !e.widget || e.widget == &window || static_cast<xcb_window_t>(e.widget->internalWinId()) != entry.first;
    });
    table[w] = Watched{&window, std::move(changed)};
    // The server reports to the clients that ask: the program's own mask
    // with visibility added.
    const xcb::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr));
    if (!attributes) return;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_VISIBILITY_CHANGE;
    xcb_change_window_attributes(c, w, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

#else

void watchVisibility(QWidget&, std::function<void(bool)>) {}

#endif

}  // namespace quiz
