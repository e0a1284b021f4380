// Whether a graphical session is there to show windows on.
#pragma once

#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace quiz {

// True when the environment names a display (X11 or Wayland) or a Qt
// platform of its own choosing.  A local X display (":N") must also have
// its socket, so that a display left over from a finished session is
// reported in plain words rather than by the toolkit's abort.
inline bool haveDisplay() {
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (set("QT_QPA_PLATFORM") || set("WAYLAND_DISPLAY")) return true;
    if (!set("DISPLAY")) return false;
    const std::string display = std::getenv("DISPLAY");
    if (display.size() < 2 || display[0] != ':') return true;  // a remote or unusual display: let the toolkit try
    std::string number;
    for (size_t i = 1; i < display.size() && display[i] >= '0' && display[i] <= '9'; ++i) number += display[i];
    if (number.empty()) return true;
    struct stat info {};
    return ::stat(("/tmp/.X11-unix/X" + number).c_str(), &info) == 0;
}

}  // namespace quiz
