// The pictures the build embeds in every chapter program: one per entry that
// carries a picture, at the entry's size; real metafiles from the chapter's
// picture folder in place of the generated ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/common/profile.h"
#include "pictures/chapter_pictures.h"
#include "pictures/metafile_writer.h"

namespace {

using namespace quiz;
using Bytes = std::vector<unsigned char>;
namespace fs = std::filesystem;

const PictureWindow kWindows[] = {PictureWindow::Question, PictureWindow::Help, PictureWindow::Concept};

// A temporary picture folder, removed at the end of the test.
class PictureFolder {
public:
    // The folder is named after the running test, and anything already there is removed first.
    // Each PictureFolder therefore starts empty, including the ones created one after another in
    // the refusal loop.
    PictureFolder() {
        path_ = fs::temp_directory_path() /
                ("quiz-pictures-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    // Removing the folder here means the next loop iteration in
    // RefusesFolderFilesThatReplaceNothingOrAreDamaged sees only its own file.
    ~PictureFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }
    // The stream closes when `out` leaves scope at the end of the call, so the file is complete
    // before chapterPictures reads the folder.
    void put(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    fs::path path_;
};

// The first two numbers of each place are used as left and top, and the last two as width and
// height. Entries with hasPicture false, such as question 0 and 3, must get no picture. Concept 2
// is nullopt, an index with no entry at all. Concept 3, at 150 by 150 twips... rather, at 150 by
// 90 twips, is the tiny entry a placeholder must still fit. Help 1 and 2 share one place.
ChapterProfile fixtureProfile() {
    ChapterProfile p;
    p.number = 3;
    p.chapterNumber = "03";
    p.questionPictures.entries = {PictureEntry{{7500, 6420, 195, 255}, false}, PictureEntry{{360, 3240, 6645, 900}, true},
                                  PictureEntry{{5460, 3480, 2565, 2145}, true}, PictureEntry{{60, 6300, 195, 255}, false}};
    p.helpPictures.entries = {PictureEntry{{6360, 4140, 135, 255}, false}, PictureEntry{{3390, 0, 4620, 2895}, true},
                              PictureEntry{{3390, 0, 4620, 2895}, true}};
    p.conceptPictures.entries = {PictureEntry{{8940, 6540, 195, 255}, false}, PictureEntry{{1140, 2880, 3720, 675}, true},
                                 std::nullopt, PictureEntry{{0, 0, 150, 90}, true}};
    return p;
}

// A bounding box of w by h at 1440 units per inch makes the size in twips equal w and h. For
// example, realMetafile(2565, 2145) matches question entry 2. The filled rectangle gives the file
// a drawing record before its end.
Bytes realMetafile(int w, int h) {
    wmf::MetafileWriter mf(0, 0, w, h, 1440);
    mf.selectObject(mf.createBrush(wmf::BrushSolid, {0, 0, 255}));
    mf.rectangle(0, 0, w, h);
    return mf.finish();
}

// Every entry with a picture has bytes whose bounding box is the entry's size
// in twips; no other entry has any.
void expectCoverage(const ChapterProfile& profile, const std::vector<pictures::ChapterPicture>& pics) {
    // The map is keyed by window and index, so a second picture for the same entry makes emplace
    // return false and fails.
    std::map<std::pair<PictureWindow, int>, const pictures::ChapterPicture*> byEntry;
    for (const auto& pic : pics) {
        EXPECT_TRUE(byEntry.emplace(std::make_pair(pic.window, pic.index), &pic).second)
            << "chapter " << profile.chapterNumber << ": " << pictures::windowStem(pic.window) << " " << pic.index
            << " twice";
    }
    std::size_t expected = 0;
    for (PictureWindow window : kWindows) {
        const PictureSet& set = profile.pictures(window);
        // The loop walks indices 0 to topIndex inclusive. An index is expected to have a picture
        // only when it has an entry and that entry's hasPicture is set. Concept 2 in the fixture
        // has no entry, so it must find nothing.
        for (int i = 0; i <= set.topIndex(); ++i) {
            const auto found = byEntry.find({window, i});
            const bool carries = set.has(i) && set.entries[static_cast<std::size_t>(i)]->hasPicture;
            SCOPED_TRACE("chapter " + profile.chapterNumber + " " + pictures::windowStem(window) + " " +
                         std::to_string(i));
            if (!carries) {
                EXPECT_EQ(found, byEntry.end());
                continue;
            }
            ++expected;
            ASSERT_NE(found, byEntry.end());
            // readPlaceableInfo throws runtime_error on a damaged header, so a broken picture
            // fails here. With 1440 units per inch, widthTwips equals the box width directly.
            const auto info = wmf::readPlaceableInfo(found->second->bytes);
            const TwipRect& place = set.entries[static_cast<std::size_t>(i)]->place;
            EXPECT_EQ(info.unitsPerInch, 1440);
            EXPECT_DOUBLE_EQ(info.widthTwips(), place.width);
            EXPECT_DOUBLE_EQ(info.heightTwips(), place.height);
        }
    }
    // Every picture in the map was matched to a carrying entry. Equal counts therefore leave no
    // picture at an index outside the walk, such as one beyond topIndex.
    EXPECT_EQ(pics.size(), expected);
}

TEST(ChapterPictures, EveryChapterHasAPictureForEachEntryThatCarriesOne) {
    for (const ChapterProfile* profile : allChapterProfiles()) {
        // With a folder that does not exist, nothing can replace the generated pictures, so every
        // source path stays empty.
        const auto pics = pictures::chapterPictures(*profile, "/nonexistent/picture/folder");
        expectCoverage(*profile, pics);
        for (const auto& pic : pics) EXPECT_TRUE(pic.source.empty());
    }
}

TEST(ChapterPictures, GeneratedPlaceholdersFitEvenTinyEntries) {
    const ChapterProfile p = fixtureProfile();
    expectCoverage(p, pictures::chapterPictures(p, "/nonexistent/picture/folder"));
    // A zero width and a width of 40000 twips are both refused. The metafile writer refuses the
    // same 40000 width for its box.
    EXPECT_THROW(pictures::placeholderPicture(PictureWindow::Help, 1, 0, 100), std::invalid_argument);
    EXPECT_THROW(pictures::placeholderPicture(PictureWindow::Help, 1, 100, 40000), std::invalid_argument);
}

TEST(ChapterPictures, PlaceholderIsLabelledWithItsWindowAndIndex) {
    const Bytes b = pictures::placeholderPicture(PictureWindow::Question, 7, 2565, 2145);
    // The label is stored as plain text in the bytes, so a search over the raw bytes finds it.
    const std::string text(b.begin(), b.end());
    EXPECT_NE(text.find("Question picture 7"), std::string::npos);
    const Bytes c = pictures::placeholderPicture(PictureWindow::Concept, 12, 150, 90);
    EXPECT_NE(std::string(c.begin(), c.end()).find("Concept picture 12"), std::string::npos);
}

TEST(ChapterPictures, NoticePictureIsItsFixedSize) {
    const auto info = wmf::readPlaceableInfo(pictures::noticePictureBytes());
    EXPECT_DOUBLE_EQ(info.widthTwips(), 1560);
    EXPECT_DOUBLE_EQ(info.heightTwips(), 1320);
}

TEST(ChapterPictures, RealMetafileReplacesTheGeneratedOne) {
    const ChapterProfile p = fixtureProfile();
    PictureFolder folder;
    const Bytes real = realMetafile(2565, 2145);
    // notes.txt is not a .wmf name, and the call below must not throw. Such files are therefore
    // ignored rather than refused.
    folder.put("question-2.wmf", real);
    folder.put("notes.txt", {'x'});
    const auto pics = pictures::chapterPictures(p, folder.path());
    expectCoverage(p, pics);
    for (const auto& pic : pics) {
        if (pic.window == PictureWindow::Question && pic.index == 2) {
            // The real file's bytes are embedded unchanged, and its path is recorded as the
            // source; every other entry keeps its generated picture.
            EXPECT_EQ(pic.bytes, real);
            EXPECT_EQ(pic.source, folder.path() / "question-2.wmf");
        } else {
            EXPECT_TRUE(pic.source.empty());
        }
    }
}

TEST(ChapterPictures, RefusesFolderFilesThatReplaceNothingOrAreDamaged) {
    const ChapterProfile p = fixtureProfile();
    Bytes damaged = realMetafile(4620, 2895);
    // Bytes 20 and 21 hold the placeable checksum, so flipping byte 20 makes the stored checksum
    // disagree with the header.
    damaged[20] ^= 0xFF;
    // Each case gets a folder holding only its one file. The error must name both that file and
    // the reason. question-3 has an entry without a picture, and concept-2 has no entry at all.
    const struct {
        const char* name;
        Bytes bytes;
        const char* reason;
    } cases[] = {
        {"help-1.wmf", damaged, "checksum"},
        {"question-3.wmf", realMetafile(195, 255), "no question picture entry 3"},  // an empty placeholder
        {"concept-2.wmf", realMetafile(100, 100), "no concept picture entry 2"},    // no entry at all
        {"question-x.wmf", realMetafile(100, 100), "not a picture name"},
        {"picture.wmf", realMetafile(100, 100), "not a picture name"},
    };
    for (const auto& c : cases) {
        PictureFolder folder;
        folder.put(c.name, c.bytes);
        try {
            pictures::chapterPictures(p, folder.path());
            // This is reached only if chapterPictures returned. Exceptions other than
            // runtime_error are not caught here and escape to fail the test.
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(ChapterPictures, SourceDefinesEveryPictureAndTheNotice) {
    const ChapterProfile p = fixtureProfile();
    const auto pics = pictures::chapterPictures(p, "/nonexistent/picture/folder");
    // The expected source has a chapterPicture(window, index) function that switches on index and
    // returns each byte array with its sizeof, plus a notice array.
    const std::string src = pictures::pictureSource(p, pics, pictures::noticePictureBytes());
    for (const char* expected :
         {"PictureBytes chapterPicture(PictureWindow window, int index)", "PictureBytes noticePicture()",
          "case 1: return {question_1, sizeof question_1};", "case 2: return {help_2, sizeof help_2};",
          "case 3: return {concept_3, sizeof concept_3};", "const unsigned char notice["}) {
        EXPECT_NE(src.find(expected), std::string::npos) << expected;
    }
    // Question entry 3 has hasPicture false, so no array may be generated for it.
    EXPECT_EQ(src.find("question_3"), std::string::npos);
}

}  // namespace
