// Chapter 27 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile27() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 27;
        p.chapterNumber = "27";
        return p;
    }();
    return profile;
}
}  // namespace quiz
