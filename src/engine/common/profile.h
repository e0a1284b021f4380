// The chapter profile: everything that differs between the chapter programs.
// Each chapter program is built with exactly one profile; it is read-only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quiz {

// A rectangle in twips.
struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// One entry of a window's picture set.
struct PictureEntry {
    TwipRect place;           // left, top, width x height in twips
    bool hasPicture = false;  // false: an empty placeholder that draws nothing
};

// The picture set of one page window: entries 0 to topIndex.  An index
// without an entry (chapter 15's concept entry 10) holds std::nullopt.
struct PictureSet {
    std::vector<std::optional<PictureEntry>> entries;

    int topIndex() const { return static_cast<int>(entries.size()) - 1; }
    bool has(int index) const {
        return index >= 0 && index < static_cast<int>(entries.size()) && entries[static_cast<size_t>(index)].has_value();
    }
    int pictureCount() const {
        int n = 0;
        for (const auto& e : entries) n += (e && e->hasPicture) ? 1 : 0;
        return n;
    }
};

// Which window a picture set belongs to.
enum class PictureWindow { Question, Help, Concept };

// A title panel: its place and its font size (always "Times New Roman", bold).
struct TitlePanel {
    TwipRect place;
    double fontSize = 20.25;
};

struct ChapterProfile {
    int number = 0;             // 1 to 27, never 19
    std::string chapterNumber;  // two digits, "03"

    // Content file names, bare (looked up in the current folder).
    std::string questionBankFile;  // "QGraf_03.bin"
    std::string bankIndexFile;     // "QMark_03.dat"
    std::string conceptPagesFile;  // "Cgraf_03.bin" (chapter 01: lower case)
    std::string conceptIndexFile;  // "Cmark_03.dat"

    std::string chapterTitle;
    std::array<std::string, 10> topicNames;  // entries 1 to 9, each with a leading blank; 0 empty

    std::int16_t bankSize = 0;
    std::int16_t quizLength = 15;
    std::int16_t questionImageMax = 0;
    std::int16_t questionPictureSlots = 3;
    std::int16_t helpImageMax = 0;
    std::int16_t helpPictureSlots = 3;
    std::int16_t conceptPageCount = 0;
    std::int16_t conceptImageMax = 0;
    std::int16_t conceptPictureSlots = 7;

    std::string reportFamilyLine;  // "   Torvale"
    std::string reportTitleLine;   // "    Kinematics"
    std::int16_t reportTitleTab = 30;
    std::int16_t reportTopicRows = 9;

    PictureSet questionPictures;  // FrmQuestion Image1
    PictureSet helpPictures;      // frmHelp Image1
    PictureSet conceptPictures;   // frmConcept Cimage1

    // Window variants.
    TitlePanel pickTitlePanel;      // FrmPick Panel3D2
    TitlePanel menuTitlePanel;      // FrmMenu2 Panel3D5
    TitlePanel questionTitlePanel;  // FrmQuestion SSPanel1 (font 15.75; 18 in chapter 01)
    std::string menuTitle;              // FrmMenu2 Panel3D5 text ("Electric Currents" in 17)
    std::string menuQuizDescription;    // FrmMenu2 Panel3D2 text
    std::string menuExitDescription;    // FrmMenu2 Panel3D4 text
    std::string questionTitle;          // FrmQuestion SSPanel1 text ("Kinematics Quiz")
    bool pickPlaceholderVisible = true;  // FrmPick Panel3D1(0); hidden in chapter 01
    bool conceptHasControlBox = false;   // chapter 01
    bool conceptResizable = false;       // chapter 12
    double conceptFontSize = 12.0;       // 9.75 in chapter 02
    std::string noticeCaption = "Whoops!";  // " " in chapter 13

    const PictureSet& pictures(PictureWindow w) const {
        switch (w) {
            case PictureWindow::Question: return questionPictures;
            case PictureWindow::Help: return helpPictures;
            case PictureWindow::Concept: break;
        }
        return conceptPictures;
    }
};

// Every chapter's profile, for tools and tests (quiz_profiles library).
// A chapter program links only its own chapterNN.cpp.
const ChapterProfile& chapterProfile01();
const ChapterProfile& chapterProfile02();
const ChapterProfile& chapterProfile03();
const ChapterProfile& chapterProfile04();
const ChapterProfile& chapterProfile05();
const ChapterProfile& chapterProfile06();
const ChapterProfile& chapterProfile07();
const ChapterProfile& chapterProfile08();
const ChapterProfile& chapterProfile09();
const ChapterProfile& chapterProfile10();
const ChapterProfile& chapterProfile11();
const ChapterProfile& chapterProfile12();
const ChapterProfile& chapterProfile13();
const ChapterProfile& chapterProfile14();
const ChapterProfile& chapterProfile15();
const ChapterProfile& chapterProfile16();
const ChapterProfile& chapterProfile17();
const ChapterProfile& chapterProfile18();
const ChapterProfile& chapterProfile20();
const ChapterProfile& chapterProfile21();
const ChapterProfile& chapterProfile22();
const ChapterProfile& chapterProfile23();
const ChapterProfile& chapterProfile24();
const ChapterProfile& chapterProfile25();
const ChapterProfile& chapterProfile26();
const ChapterProfile& chapterProfile27();

// All 26 profiles in chapter order (defined in the quiz_profiles library).
std::vector<const ChapterProfile*> allChapterProfiles();

}  // namespace quiz
