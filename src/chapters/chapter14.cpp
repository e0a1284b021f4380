// Chapter 14 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile14() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 14;
        p.chapterNumber = "14";
        return p;
    }();
    return profile;
}
}  // namespace quiz
