// Chapter 11 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile11() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 11;
        p.chapterNumber = "11";
        return p;
    }();
    return profile;
}
}  // namespace quiz
