// Chapter 15 profile (placeholder until the real values are entered).
#include "common/profile.h"

namespace quiz {
const ChapterProfile& chapterProfile15() {
    static const ChapterProfile profile = [] {
        ChapterProfile p;
        p.number = 15;
        p.chapterNumber = "15";
        return p;
    }();
    return profile;
}
}  // namespace quiz
