// The clock of the bounds on a picture's draw time, shared by the picture
// budget test and the picture fuzz target: the thread's CPU time (other
// processes on a busy machine do not count), and how much longer a build
// without optimization (the sanitizer build of the tests) may take, its
// own loops running several times slower.
#pragma once

#include <ctime>

namespace quiz::testing {

inline double threadCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

#if defined(__OPTIMIZE__)
inline constexpr double kDrawTimeAllowance = 1;
#else
inline constexpr double kDrawTimeAllowance = 5;
#endif

}  // namespace quiz::testing
