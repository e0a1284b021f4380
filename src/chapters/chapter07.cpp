// Chapter 07 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile07() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 7;
        p.chapterNumber = "07";
        return p;
    }();
    return profile;
}
}  // namespace quiz
