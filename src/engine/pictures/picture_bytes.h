// The bytes of the pictures that belong to the windows: each chapter
// program links exactly one definition of these (generated at build time
// from the chapter's picture set, with real metafiles where the chapter's
// picture folder has them).
#pragma once

#include <cstddef>

#include "engine/common/profile.h"

namespace quiz {

struct PictureBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
    bool empty() const { return size == 0; }
};

// The placeable metafile of a picture entry; empty for a placeholder.
PictureBytes chapterPicture(PictureWindow window, int index);

// The wrong-answer notice's picture (the same in every chapter).
PictureBytes noticePicture();

}  // namespace quiz
