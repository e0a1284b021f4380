// Chapter 24 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile24() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 24;
        p.chapterNumber = "24";
        return p;
    }();
    return profile;
}
}  // namespace quiz
