// Whether a graphical session is there to show windows on.
#pragma once

#include <cstdlib>

namespace quiz {

// True when the environment names a display (X11 or Wayland) or a Qt
// platform of its own choosing.
inline bool haveDisplay() {
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
}

}  // namespace quiz
