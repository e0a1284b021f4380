/*
 * Reads and writes the launch text; splitting undoes makeLaunchText as long as the title and first
 * name hold no "@".
 */
#include "engine/common/launch.h"

namespace quiz {

std::optional<LaunchFields> splitLaunchText(std::string_view text) {
    if (text.size() < LaunchTag.size() || text.substr(0, LaunchTag.size()) != LaunchTag) return std::nullopt;
    std::string_view rest = text.substr(LaunchTag.size());
    const auto at1 = rest.find('@');
    if (at1 == std::string_view::npos) return std::nullopt;
    std::string_view nameField = rest.substr(at1 + 1);
    const auto at2 = nameField.find('@');
    if (at2 == std::string_view::npos) return std::nullopt;
    LaunchFields f;
    f.title = std::string(rest.substr(0, at1));
    f.nameField = std::string(nameField);
    f.firstName = std::string(nameField.substr(0, at2));
    // Everything after the second "@" is the last name, further "@" included; empty fields are
    // kept, so "PQM@@" gives four empty strings.
    f.lastName = std::string(nameField.substr(at2 + 1));
    return f;
}

std::string makeLaunchText(std::string_view title, std::string_view first, std::string_view last) {
    std::string s(LaunchTag);
    s += title;
    s += '@';
    s += first;
    s += '@';
    s += last;
    return s;
}

}  // namespace quiz
