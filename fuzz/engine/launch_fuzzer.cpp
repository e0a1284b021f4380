// The launch text parser on any clipboard text.  A text it accepts must be
// the one the program menu would write for the fields it found.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/common/launch.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = quiz::fuzzing::asText(data, size);
    const auto fields = quiz::splitLaunchText(text);
    if (!fields) return 0;
    const bool sound = text.starts_with(quiz::LaunchTag) &&
                       quiz::makeLaunchText(fields->title, fields->firstName, fields->lastName) == text &&
                       fields->nameField == fields->firstName + "@" + fields->lastName &&
                       fields->title.find('@') == std::string::npos && fields->firstName.find('@') == std::string::npos;
    if (!sound) {
        std::fputs("quiz fuzz: the launch fields do not make up the launch text\n", stderr);
        std::abort();
    }
    return 0;
}
