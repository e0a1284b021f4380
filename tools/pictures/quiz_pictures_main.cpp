// quiz-pictures: writes the C++ source that embeds one chapter's pictures.
//
//   quiz-pictures <chapter NN> <picture folder> <output .cpp>
//
// Real metafiles in the picture folder (question-N.wmf, help-N.wmf,
// concept-N.wmf) replace the generated placeholder figures.
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <string>

#include "chapter_pictures.h"
#include "engine/common/profile.h"
#include "metafile_writer.h"

// Exits with 2 on a wrong argument count or an unknown chapter, with 1 when writing fails or
// anything throws, and with 0 once the output file is in place.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: quiz-pictures <chapter NN> <picture folder> <output .cpp>\n";
        return 2;
    }
    const std::string chapter = argv[1];
    try {
        const quiz::ChapterProfile* profile = nullptr;
        // The chapter argument must equal chapterNumber exactly, as a string; if several profiles
        // matched, the last one would be used.
        for (const auto* p : quiz::allChapterProfiles())
            if (p->chapterNumber == chapter) profile = p;
        if (!profile) {
            std::cerr << "quiz-pictures: there is no chapter " << chapter << "\n";
            return 2;
        }
        const auto pictures = quiz::pictures::chapterPictures(*profile, argv[2]);
        for (const auto& pic : pictures) {
            // Pictures with an empty source are skipped, so only pictures read from a file are
            // compared with their entry's size.
            if (pic.source.empty()) continue;
            const auto info = quiz::wmf::readPlaceableInfo(pic.bytes);
            const auto& place = profile->pictures(pic.window).entries[static_cast<std::size_t>(pic.index)]->place;
            // Allows up to 15 twips of difference in either dimension: a 1440-twip-wide metafile
            // passes against a 1450 entry but warns against 1460. A warning never stops the run.
            if (std::abs(info.widthTwips() - place.width) > 15 || std::abs(info.heightTwips() - place.height) > 15)
                std::cerr << "quiz-pictures: warning: " << pic.source.string() << " is " << info.widthTwips() << " x "
                          << info.heightTwips() << " twips, its entry " << place.width << " x " << place.height
                          << "; it shows at its own size\n";
        }
        const std::string source =
            quiz::pictures::pictureSource(*profile, pictures, quiz::pictures::noticePictureBytes());
        const std::string output = argv[3];
        // The text goes first to a .tmp file, and the output name is touched only by the rename,
        // so a failed write leaves any earlier output as it was.
        const std::string temp = output + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << source;
            // Closing before testing the stream makes the check cover the final flush as well as
            // the writes.
            out.close();
            if (!out) {
                std::cerr << "quiz-pictures: cannot write " << temp << "\n";
                return 1;
            }
        }
        if (std::rename(temp.c_str(), output.c_str()) != 0) {
            std::cerr << "quiz-pictures: cannot write " << output << "\n";
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "quiz-pictures: chapter " << chapter << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
