// Chapter 16 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile16() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 16;
        p.chapterNumber = "16";
        return p;
    }();
    return profile;
}
}  // namespace quiz
