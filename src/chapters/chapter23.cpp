// Chapter 23 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile23() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 23;
        p.chapterNumber = "23";
        return p;
    }();
    return profile;
}
}  // namespace quiz
