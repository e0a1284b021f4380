// The pictures of one chapter program: for every entry of its three picture
// sets that carries a picture, either the real metafile from the chapter's
// picture folder or a generated placeholder figure at the entry's size; and
// the wrong-answer notice's picture.  Plain C++.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/common/profile.h"

namespace quiz::pictures {

struct ChapterPicture {
    PictureWindow window = PictureWindow::Question;
    int index = 0;
    std::vector<unsigned char> bytes;
    std::filesystem::path source;  // the real metafile used; empty when generated
};

// "question", "help" or "concept": the file name stem of a window's pictures.
const char* windowStem(PictureWindow window);

// A placeholder figure of exactly width x height twips, labelled with its
// window and index ("Question picture 7").  Throws std::invalid_argument for
// a size a metafile cannot carry.
std::vector<unsigned char> placeholderPicture(PictureWindow window, int index, int widthTwips, int heightTwips);

// The notice's picture: a red circle and a yellow triangle, 1560 x 1320 twips.
std::vector<unsigned char> noticePictureBytes();

// Every picture of the chapter in window and index order.  A file
// <folder>/<stem>-<index>.wmf replaces the generated picture of that entry;
// it must be a sound placeable metafile, and every .wmf file in the folder
// must name an entry that carries a picture.  Faults throw std::runtime_error
// naming the file and what was wrong.  The folder need not exist.
std::vector<ChapterPicture> chapterPictures(const ChapterProfile& profile, const std::filesystem::path& folder);

// The C++ source that defines quiz::chapterPicture and quiz::noticePicture
// with these bytes embedded.
std::string pictureSource(const ChapterProfile& profile, const std::vector<ChapterPicture>& pictures,
                          const std::vector<unsigned char>& notice);

}  // namespace quiz::pictures
