#include "platform/x11_clipboard.h"

#include <QGuiApplication>
#include <QString>

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
#include <poll.h>

#include <cerrno>
#include <cstdint>

#include "platform/xcb_support.h"
#endif

namespace quiz {

#if defined(QUIZ_HAVE_XCB) && QT_CONFIG(xcb)
namespace {

// The most read with one request, in 32-bit units (1 MiB), and the most
// text read at all: a clipboard text beyond that is no launch text.
constexpr std::uint32_t LongsPerRead = 1u << 18;
constexpr std::size_t MaxTextBytes = 16u << 20;

using xcb::Reply;

xcb_window_t selectionOwner(xcb_connection_t* c, xcb_atom_t selection) {
    const Reply<xcb_get_selection_owner_reply_t> r(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr));
    return r ? r->owner : xcb_window_t{XCB_WINDOW_NONE};
}

xcb_window_t firstRoot(xcb_connection_t* c) {
    const xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    return it.rem > 0 ? it.data->root : xcb_window_t{XCB_WINDOW_NONE};
}

// A connection of our own, so that the owner's answer comes to us and not
// to Qt's event reader; closed with its window when the read is done.
class Connection {
public:
    Connection() : c_(xcb_connect(nullptr, &screen_)) {}
    ~Connection() {
        if (window_ != XCB_WINDOW_NONE && !failed()) xcb_destroy_window(c_, window_);
        xcb_disconnect(c_);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    xcb_connection_t* get() const { return c_; }
    bool failed() const { return xcb_connection_has_error(c_) != 0; }

    xcb_screen_t* screen() const {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c_));
        for (int i = 0; i < screen_ && it.rem > 0; ++i) xcb_screen_next(&it);
        return it.rem > 0 ? it.data : nullptr;
    }

    // An unmapped window that receives the text.
    xcb_window_t window() {
        if (window_ == XCB_WINDOW_NONE) {
            xcb_screen_t* s = screen();
            if (!s) return XCB_WINDOW_NONE;
            window_ = xcb_generate_id(c_);
            const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, s->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                              XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        }
        return window_;
    }

private:
    int screen_ = 0;
    xcb_connection_t* c_;
    xcb_window_t window_ = XCB_WINDOW_NONE;
};

// Waits until `deadline` for an event of our connection that `wanted`
// accepts; false on none in time or a broken connection.
template <typename Wanted>
bool waitFor(Connection& x, Wanted wanted, std::chrono::steady_clock::time_point deadline) {
    xcb_connection_t* c = x.get();
    for (;;) {
        for (Reply<xcb_generic_event_t> event(xcb_poll_for_event(c)); event; event.reset(xcb_poll_for_event(c)))
            if (wanted(event.get())) return true;
        if (x.failed()) return false;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        if (poll(&fd, 1, static_cast<int>(left.count())) < 0 && errno != EINTR) return false;
    }
}

enum class Conversion { Done, Refused, NoAnswer, Failed };

// Asks the owner for the selection as `target` into `property` of our
// window and waits until `deadline` for its answer.
Conversion convert(Connection& x, xcb_atom_t selection, xcb_atom_t target, xcb_atom_t property,
                   std::chrono::steady_clock::time_point deadline) {
    xcb_connection_t* c = x.get();
    const xcb_window_t window = x.window();
    if (window == XCB_WINDOW_NONE) return Conversion::Failed;
    xcb_convert_selection(c, window, selection, target, property, XCB_CURRENT_TIME);
    xcb_flush(c);
    bool refused = false;
    const bool answered = waitFor(
        x,
        [&](const xcb_generic_event_t* event) {
            if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY) return false;
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            if (notify->requestor != window) return false;
            refused = notify->property == XCB_ATOM_NONE;
            return true;
        },
        deadline);
    if (!answered) return x.failed() ? Conversion::Failed : Conversion::NoAnswer;
    return refused ? Conversion::Refused : Conversion::Done;
}

// Reads the whole of `property` of our window onto `bytes` and deletes it;
// its type in `type`.  False when it cannot be read or is not in bytes, or
// the text would pass MaxTextBytes.
bool readProperty(Connection& x, xcb_atom_t property, xcb_atom_t incr, xcb_atom_t& type, QByteArray& bytes) {
    xcb_connection_t* c = x.get();
    for (std::uint32_t offset = 0;;) {
        // The server deletes the property once a read reaches its end.
        const Reply<xcb_get_property_reply_t> part(xcb_get_property_reply(
            c, xcb_get_property(c, 1, x.window(), property, XCB_GET_PROPERTY_TYPE_ANY, offset, LongsPerRead), nullptr));
        if (!part) return false;
        type = part->type;
        if (type == incr) return true;  // the size of the text to come, in 32 bits
        if (part->format != 8 && type != XCB_ATOM_NONE) return false;
        const int length = xcb_get_property_value_length(part.get());
        const std::size_t total = static_cast<std::size_t>(bytes.size()) + static_cast<std::size_t>(length);
        if (total + part->bytes_after > MaxTextBytes) return false;
        bytes.append(static_cast<const char*>(xcb_get_property_value(part.get())), length);
        if (part->bytes_after == 0) return true;
        offset += static_cast<std::uint32_t>(length) / 4;
    }
}

// The text of a finished conversion: at once, or in parts (INCR), each
// part put into the property once we have deleted the one before, an
// empty part closing it.
std::optional<QByteArray> readText(Connection& x, xcb_atom_t property, xcb_atom_t incr, xcb_atom_t& type,
                                   std::chrono::steady_clock::time_point deadline) {
    QByteArray bytes;
    if (!readProperty(x, property, incr, type, bytes)) return std::nullopt;
    if (type != incr) return bytes;
    const xcb_window_t window = x.window();
    for (;;) {
        const bool newPart = waitFor(
            x,
            [&](const xcb_generic_event_t* event) {
                if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
                const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
                return notify->window == window && notify->atom == property &&
                       notify->state == XCB_PROPERTY_NEW_VALUE;
            },
            deadline);
        if (!newPart) return std::nullopt;
        const int before = static_cast<int>(bytes.size());
        if (!readProperty(x, property, incr, type, bytes) || type == incr) return std::nullopt;
        if (static_cast<int>(bytes.size()) == before) return bytes;
    }
}

}  // namespace

std::optional<std::string> readX11ClipboardText(std::chrono::milliseconds timeout) {
    xcb_connection_t* qt = xcb::qtConnection();
    if (!qt) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;

    Connection x;
    if (x.failed()) return std::nullopt;
    xcb_connection_t* c = x.get();
    const auto [clipboard, utf8, incr, property] =
        xcb::internAtoms<4>(c, {"CLIPBOARD", "UTF8_STRING", "INCR", "QUIZ_CLIPBOARD_TEXT"});
    if (clipboard == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE || incr == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return std::nullopt;

    // The same display as Qt's (atoms are the server's, so Qt's connection
    // knows ours), and an owner outside this program, whose answer would
    // wait for this very call to return.
    const xcb_window_t owner = selectionOwner(c, clipboard);
    if (firstRoot(c) != firstRoot(qt) || selectionOwner(qt, clipboard) != owner) return std::nullopt;
    if (owner == XCB_WINDOW_NONE) return std::string();
    const xcb_setup_t* qtSetup = xcb_get_setup(qt);
    if ((owner & ~qtSetup->resource_id_mask) == qtSetup->resource_id_base) return std::nullopt;

    Conversion conversion = convert(x, clipboard, utf8, property, deadline);
    if (conversion == Conversion::Refused) conversion = convert(x, clipboard, XCB_ATOM_STRING, property, deadline);
    switch (conversion) {
        case Conversion::Done: break;
        case Conversion::NoAnswer: return std::string();  // no text, as Qt has it
        case Conversion::Refused: return std::nullopt;     // a text in other formats: Qt knows more of them
        case Conversion::Failed: return std::nullopt;
    }

    // A text larger than the most read, or cut off by a slow owner, is no
    // launch text; one in a type other than the two is left to Qt.
    xcb_atom_t type = XCB_ATOM_NONE;
    std::optional<QByteArray> bytes = readText(x, property, incr, type, deadline);
    if (!bytes) return std::string();
    if (type != utf8 && type != XCB_ATOM_STRING) return std::nullopt;
    if (bytes->endsWith('\0')) bytes->chop(1);
    return (type == utf8 ? QString::fromUtf8(*bytes) : QString::fromLatin1(*bytes)).toStdString();
}

#else

std::optional<std::string> readX11ClipboardText(std::chrono::milliseconds) { return std::nullopt; }

#endif

}  // namespace quiz
