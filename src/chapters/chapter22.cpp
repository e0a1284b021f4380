// Chapter 22 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile22() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 22;
        p.chapterNumber = "22";
        return p;
    }();
    return profile;
}
}  // namespace quiz
