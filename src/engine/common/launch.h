// The launch text that the program menu leaves on the clipboard:
// tag, title, "@", first name, "@", last name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quiz {

inline constexpr std::string_view LaunchTag = "PQM";
inline constexpr std::string_view LaunchMessage = "Program modules must be run from program menu.";

struct LaunchFields {
    std::string title;      // LaunchTitle
    std::string nameField;  // everything after the first "@"
    std::string firstName;
    std::string lastName;
};

// Splits a launch text.  Returns nothing when the text does not begin with
// the tag (letter case counts) or holds fewer than two "@" after it.
// Positions count characters; the text is UTF-8 from the clipboard and is
// split on "@" only, so multi-byte characters stay whole.
std::optional<LaunchFields> splitLaunchText(std::string_view text);

// The launch text for a title and two names (the program menu writes it).
std::string makeLaunchText(std::string_view title, std::string_view first, std::string_view last);

}  // namespace quiz
