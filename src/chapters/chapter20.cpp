// Chapter 20 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile20() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 20;
        p.chapterNumber = "20";
        return p;
    }();
    return profile;
}
}  // namespace quiz
