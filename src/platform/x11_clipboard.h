// The clipboard's text read straight from the X server.  Qt's own read asks
// every image format plug-in whether it reads the clipboard's formats, so
// a program that reads a line of text at its start loads them all (some
// milliseconds, and their pages for the whole run).
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quiz {

// The clipboard's text as the plain-text format gives it (UTF-8, else
// Latin-1; one closing NUL dropped), whole or sent in parts; an empty text
// where the clipboard has no owner or holds no text, where its owner does
// not answer within `timeout`, or where the text is larger than 16 MiB.
// Nothing where this read cannot stand in for Qt's: not on X11, no second
// connection to the display, an owner in this program, a text in neither
// format.
std::optional<std::string> readX11ClipboardText(std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace quiz
