// Chapter 03 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile03() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 3;
        p.chapterNumber = "03";
        return p;
    }();
    return profile;
}
}  // namespace quiz
