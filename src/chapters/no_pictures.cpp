// Pictures for a build without the picture generator: every entry empty.
#include "engine/pictures/picture_bytes.h"

namespace quiz {
PictureBytes chapterPicture(PictureWindow, int) { return {}; }
PictureBytes noticePicture() { return {}; }
}  // namespace quiz
