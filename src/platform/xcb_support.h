// What the X11 parts of the platform layer share: Qt's own connection to
// the display, replies that free themselves, and atoms by name.  Include it
// only where QUIZ_HAVE_XCB and QT_CONFIG(xcb) hold.
#pragma once

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace quiz::xcb {

// Qt's connection to the display; none on another platform.
inline xcb_connection_t* qtConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

struct FreeReply {
    void operator()(void* p) const { std::free(p); }
};
// A reply (or event) from libxcb, freed when it goes.
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

// The atoms of `names`, asked for together (XCB_ATOM_NONE where one fails).
template <std::size_t N>
std::array<xcb_atom_t, N> internAtoms(xcb_connection_t* c, const std::array<const char*, N>& names) {
    std::array<xcb_intern_atom_cookie_t, N> cookies;
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> atoms;
    for (std::size_t i = 0; i < N; ++i) {
        const Reply<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = r ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    return atoms;
}

inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name) { return internAtoms<1>(c, {name})[0]; }

}  // namespace quiz::xcb
