// Errors that end the run with the error report.  Nothing in the engine
// catches them; the platform layer turns them into a plain-words report.
#pragma once

#include <stdexcept>
#include <string>

namespace quiz {

// Anything wrong with a content file: the message names the file, the
// record or position, and what was wrong.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any other condition that ends the run (a quiz that cannot be drawn, a
// picture index without a control, ...).
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace quiz
