// Whether any part of a top-level window can be seen, as the window system
// reports it.  On X11 the server tells each window when it becomes wholly
// covered by other windows (of any program) and when a part of it shows
// again; elsewhere nothing is reported.
#pragma once

#include <functional>

class QWidget;

namespace quiz {

// Calls `changed` with true when the window's native window becomes wholly
// covered, and with false when a part of it shows again.  Call it after the
// native window is made (again); a widget is watched until it is destroyed.
void watchVisibility(QWidget& window, std::function<void(bool covered)> changed);

}  // namespace quiz
