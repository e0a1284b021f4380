// Chapter 06 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile06() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 6;
        p.chapterNumber = "06";
        return p;
    }();
    return profile;
}
}  // namespace quiz
