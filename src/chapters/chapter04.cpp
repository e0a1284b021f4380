// Chapter 04 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile04() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 4;
        p.chapterNumber = "04";
        return p;
    }();
    return profile;
}
}  // namespace quiz
