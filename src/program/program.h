// The chapter program: start-up with the chapter's profile.
#pragma once

#include "engine/common/profile.h"

namespace quiz {

// Runs one chapter program to its end; returns the process exit status.
int runChapterProgram(const ChapterProfile& profile, int argc, char** argv);

}  // namespace quiz
