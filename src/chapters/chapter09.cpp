// Chapter 09 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile09() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 9;
        p.chapterNumber = "09";
        return p;
    }();
    return profile;
}
}  // namespace quiz
