/*
 * Returns 0 for any profile and arguments, and does nothing else.
 */
#include "app/program.h"

namespace quiz {
int runChapterProgram(const ChapterProfile&, int, char**) { return 0; }
}  // namespace quiz
