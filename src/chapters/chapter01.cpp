// Chapter 01 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile01() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 1;
        p.chapterNumber = "01";
        return p;
    }();
    return profile;
}
}  // namespace quiz
