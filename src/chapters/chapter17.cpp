// Chapter 17 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile17() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 17;
        p.chapterNumber = "17";
        return p;
    }();
    return profile;
}
}  // namespace quiz
