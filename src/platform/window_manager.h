// What the desktop's window manager is told about a top-level window: its
// caption exactly as given, and whether the user may move or resize it.  On
// X11 these are window properties that Qt writes in its own way (it appends
// the application's name to a caption, and an empty caption becomes the
// program's name; its hints always allow moving and resizing), so they are
// written here after Qt, with the window's role.  Elsewhere these do
// nothing.
#pragma once

#include <QMargins>

#include <optional>

class QWidget;

namespace quiz {

// How the window manager may change a window.
struct FrameRules {
    bool movable = true;
    bool resizable = true;
    bool maximizable = false;
    bool closeBox = false;
};

// Writes the window's title (its window handle's title) as the caption the
// window manager shows, exactly; an empty title gives an empty caption.
// Needs the native window: call it after it exists, and again after Qt
// changes the title.
void writeNativeCaption(QWidget& window);

// Writes the moves and resizes that the window manager may offer.
void writeFrameRules(QWidget& window, const FrameRules& rules);

// Names the window among the program's windows (its role), for the window
// manager's rules and for scripts: the window's object name.
void writeWindowRole(QWidget& window);

// The frame that a window manager puts around the window (left, top, right,
// bottom), asked before the window shows; nothing where no window manager
// answers.
std::optional<QMargins> askFrameExtents(QWidget& window);

}  // namespace quiz
