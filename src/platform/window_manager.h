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

// How the window manager may change a window, and what its frame shows:
// always a title bar and a border; resize handles on a sizable window; the
// system menu and the close button where the window has a control box.  No
// window has a minimize or maximize button.
struct FrameRules {
    bool movable = true;
    bool resizable = true;
    bool maximizable = false;  // maximized by the program, and may be again
    bool closeBox = false;
};

// Writes the window's title (its window handle's title) as the caption the
// window manager shows, exactly; an empty title gives an empty caption.
// Needs the native window: call it after it exists, and again after Qt
// changes the title.
void writeNativeCaption(QWidget& window);

// Writes the moves and resizes that the window manager may offer, and the
// decorations of the frame, for window managers that honour them.
void writeFrameRules(QWidget& window, const FrameRules& rules);

// Holds the window to what the rules let the user do, wherever a window
// manager offers more (some draw minimize and maximize buttons on every
// frame, and minimize a dialog's owner with it): a window that the window
// manager minimizes comes back at once, one that it maximizes against the
// rules comes back as it was; and a window that is disabled while a dialog
// stands over it hands the activation on to that dialog, so the keys go
// where the student expects them.  Call it again on every show: it is kept
// once per window.
void holdFrameRules(QWidget& window, const FrameRules& rules);

// Names the window among the program's windows (its role), for the window
// manager's rules and for scripts: the window's object name.
void writeWindowRole(QWidget& window);

// The frame that a window manager puts around the window (left, top, right,
// bottom), asked before the window shows; nothing where no window manager
// answers.
std::optional<QMargins> askFrameExtents(QWidget& window);

}  // namespace quiz
