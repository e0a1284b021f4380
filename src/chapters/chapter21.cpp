// Chapter 21 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile21() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 21;
        p.chapterNumber = "21";
        return p;
    }();
    return profile;
}
}  // namespace quiz
