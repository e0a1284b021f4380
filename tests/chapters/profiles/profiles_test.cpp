// Every chapter profile against a table of the chapters' values typed in on
// its own, and the rules that tie the fields to each other and to the windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/common/profile.h"

namespace {

using quiz::ChapterProfile;
using quiz::PictureSet;
using quiz::PictureWindow;
using quiz::TwipRect;

// One window's picture set: its top index, its empty entries as a list of
// indexes and ranges ("0, 6-10, 29"), and an index without an entry (-1: none).
struct SetRow {
    // The highest index the set holds, compared with PictureSet::topIndex.
    int top;
    // Parsed by parseIndexes. Every index up to top that is not listed here must carry a picture.
    const char* empty;
    // Indexes start at 0, so the default -1 matches no index in the loops that check it.
    int missing = -1;
};

// One chapter's expected values in the same order as the profiles. The number field is a chapter
// number, and chapter 19 has no row.
struct ChapterRow {
    int number;
    const char* title;
    // The number of questions in the chapter's bank, checked against ChapterProfile::bankSize.
    int bankSize;
    int questionImageMax;
    int helpImageMax;
    int conceptPageCount;
    int conceptImageMax;
    // The column at which the report prints its two title lines.
    int reportTitleTab;
    const char* familyLine;
    // The number of leading spaces in familyLine, checked through leadingBlanks.
    int familyBlanks;
    const char* titleLine;
    // The number of leading spaces in titleLine; 0 when the title starts in the first column.
    int titleBlanks;
    // Topics 1 to 9 are stored at 0 to 8; the profile's topicNames holds them at 1 to 9 and keeps
    // slot 0 empty.
    std::array<const char*, 9> topics;
    SetRow question;
    SetRow help;
    SetRow conceptSet;
    // For chapter 1: 15 + 17 + 11 pictures in the question, help and concept sets give 43.
    int pictures;  // entries with a picture in the three sets together
};

// clang-format off
const ChapterRow kChapters[] = {
    {1, "Measurement", 153, 15, 17, 14, 11, 30, "   Torvale", 3, "    Measurement", 4,
     {" Fundamental Units", " Derived Units", " Equations", " Geometry", " Trigonometry", " Significant Figures",
      " Scientific Notation", " Graphs", " Metric Prefixes"},
     {15, "0"}, {17, "0"}, {11, "0"}, 43},
    {2, "Vectors", 145, 28, 14, 8, 9, 30, "   Torvale", 3, "      Vectors", 6,
     {" Scalars", " Vectors", " Vector Addition", " Vector Components", " Displacement Vectors", " Force Vectors",
      " Dot Product", " Cross Product", " Unit Vectors"},
     {28, "0"}, {14, "0"}, {9, "0"}, 51},
    {3, "Kinematics", 151, 34, 53, 13, 13, 30, "   Torvale", 3, "    Kinematics", 4,
     {" Speed", " Velocity", " Acceleration", " Constant Acceleration", " Acceleration of Gravity", " Free Fall",
      " Kinematic Equations", " Inst. Velocity/Acceleration", " Motion Graphs"},
     {34, "0, 6-10, 22-25, 29"}, {53, "0, 12-16, 21-22, 30-36, 39"}, {13, "0"}, 75},
    {4, "Force and Motion", 145, 37, 33, 8, 5, 30, "   Torvale", 3, "  Force and Motion", 2,
     {" Force and Mass", " Weight", " Newton's First Law", " Newton's Second Law", " Newton's Third Law",
      " Appl. of Newton's Laws", " Static Friction", " Kinetic Friction", " Incline Plane"},
     {37, "0, 5-8, 37"}, {37, "0, 2, 6, 8-16, 26-28, 33-37"}, {5, "0"}, 55},
    {5, "Motion in a Plane", 141, 18, 41, 10, 15, 30, "   Torvale", 3, " Motion in a Plane", 1,
     {" Uniform Circular Motion", " Centripetal Acceleration", " Centripetal Force", " Vert. Motion of a Projectile",
      " Horz. Motion of a Projectile", " Projectile Motion", " Newton's Law of Gravitation", " Kepler's Laws",
      " Motion of Satellites"},
     {18, "0-4, 7-10"}, {41, "0, 5-10, 12-29, 31-33, 41"}, {15, "0"}, 38},
    {6, "Work and Energy", 144, 18, 40, 10, 9, 30, "   Torvale", 3, "  Work and Energy", 2,
     {" Work", " Energy", " Kinetic Energy", " Potential Energy", " Gravitational Energy", " Spring Potential Energy",
      " Work Energy Theorem", " Conservation of Energy", " Power"},
     {18, "0"}, {40, "0-6, 8-15, 17-20, 22-27, 29-30, 32, 35-36, 38, 40"}, {9, "0"}, 36},
    {7, "Momentum", 159, 26, 28, 7, 6, 30, "   Torvale", 3, "     Momentum", 5,
     {" Momentum", " Change in Momentum", " Impulse", " Conservation of Momentum", " Collisions",
      " Elastic Collisions", " Inelastic Collisions", " Energy and Momentum", " Center of Mass"},
     {26, "0-6, 11-12, 21"}, {28, "0-6, 8-21, 23"}, {6, "0"}, 30},
    {8, "Rotation", 131, 13, 2, 17, 6, 30, "   Torvale", 3, "     Rotation", 5,
     {" Angular Measurement", " Angular Velocity", " Angular Acceleration", " Rotational Kinematics", " Torque",
      " Moment of Inertia", " Rotational Kinetic Energy", " Angular Momentum", " Cons. of Angular Momentum"},
     {13, "0"}, {2, "0"}, {6, "0"}, 21},
    {9, "Harmonic Oscillations", 151, 26, 18, 13, 12, 30, "    Torvale", 4, "Harmonic Oscillations", 0,
     {" Restoring Force", " Oscillations", " Simple Harmonic Motion", " Circular Motion Reference",
      " Position/Speed/accel.", " Elastic Energy", " Mass/Spring Oscillations", " Simple Pendulum",
      " Physical/Torsion Pendulum"},
     {26, "0"}, {18, "0"}, {12, "0"}, 56},
    {10, "Temperature", 142, 10, 4, 10, 4, 30, "   Torvale", 3, "    Temperature", 4,
     {" Temperature", " Thermal Expansion", " Thermal Stress", " Thermometers", " Ideal Gasses", " Ideal Gas Law",
      " Kinetic Theory of Gasses", " Molecular Speed", " Molecular Energy"},
     {10, "0"}, {4, "0"}, {4, "0"}, 18},
    {11, "Heat", 145, 7, 1, 11, 3, 30, "   Torvale", 3, "       Heat", 7,
     {" Heat Energy", " Specific Heat", " Calorimetry", " Mechanical Equiv. of Heat", " Heat of Fusion",
      " Heat of Vaporization", " Change of State", " Conduction", " Radiation"},
     {7, "0"}, {1, "0"}, {3, "0"}, 11},
    {12, "Thermodynamics", 157, 15, 11, 14, 12, 30, "   Torvale", 3, "  Thermodynamics", 2,
     {" Heat/Energy/Work", " 1st Law of Thermodynamics", " Heat Engines", " Carnot Cycle", " Adiabatic Process",
      " Isothermal Process", " PV Relationships", " 2nd Law of Thermodynamics", " Entropy"},
     {15, "0"}, {11, "0"}, {12, "0"}, 38},
    {13, "Wave Motion", 154, 13, 23, 11, 7, 30, "   Torvale", 3, "    Wave Motion", 4,
     {" Types of Waves", " Frequency and Wavelength", " Wave speed", " Wave Reflection", " Wave Refraction",
      " Interference of Waves", " Standing Waves", " Resonance", " Wave Energy"},
     {13, "0"}, {23, "0"}, {7, "0"}, 43},
    {14, "Sound", 145, 10, 17, 18, 18, 30, "   Torvale", 3, "       Sound", 7,
     {" Sound Waves", " Propagation of Sound", " Sound Intensity Level", " Sound Energy", " Interference of Waves",
      " Resonance of Sound", " Sound in Air Columns", " Doppler Effect", " Shock Waves"},
     {10, "0"}, {17, "0"}, {18, "0"}, 45},
    {15, "Electric Charge and Field", 162, 33, 4, 14, 9, 25, "      Torvale", 6, "Electric Charge and Field", 0,
     {" Electric Charges", " Insulators and Conductors", " Charging by Contact", " Electroscope", " Electric Force",
      " Coulomb's Law", " Electric Field", " Parallel Plates", " Charged Conductors"},
     {33, "0"}, {4, "0"}, {11, "0, 11", 10}, 46},
    {16, "Electric Potential", 152, 12, 1, 11, 6, 30, "   Torvale", 3, " Electric Potential", 1,
     {" Electric Potential", " Electric Potential and Field", " Electric Potential and Energy",
      " Potential of Conductors", " Potential of a Point Charge", " Potential between plates", " Capacitance",
      " Capacitors", " Energy Stored in Capacitors"},
     {12, "0"}, {1, "0"}, {6, "0"}, 19},
    {17, "Electric Current", 148, 11, 3, 12, 5, 30, "   Torvale", 3, " Electric Current", 1,
     {" Electric Current", " Electric Charge and Field", " Electric Conductors", " Resistivity", " Resistance",
      " Ohm's Law", " Electric Battery", " DC/AC Current", " Electric Power"},
     {11, "0"}, {3, "0"}, {5, "0"}, 19},
    // Open values of chapter 18 as this build fixes them: bank 150, limits
    // from the picture sets, title column 30.
    {18, "Electric Circuits", 150, 23, 26, 15, 13, 30, "   Torvale", 3, " Electric Circuits", 1,
     {" Closed Circuits", " Series Circuits", " Parallel Circuits", " Electromotive Force", " Kirchhoff's Rules",
      " Electric Meters and Motors", " Electric Power", " Series/Parallel Circuits", " RC Circuits"},
     {23, "0"}, {26, "0"}, {13, "0"}, 62},
    {20, "Electromagnetic Induction", 137, 26, 26, 7, 5, 25, "        Torvale", 8, "  Electromagnetic Induction", 2,
     {" Induced Electric Field", " Motional EMF", " Magnetic Flux", " Changing Magnetic Flux", " Faraday's Law",
      " Lenz's Law", " Generators", " Transformers", " Inductors"},
     {26, "0"}, {26, "0"}, {5, "0"}, 57},
    {21, "Alternating Currents", 141, 11, 13, 16, 9, 30, "   Torvale", 3, "Alternating Current", 0,
     {" Effective Current and Voltage", " Phase Relationships", " Inductive Reactance", " Capactive Reactance",
      " Impedance", " Resonance", " Energy in AC Circuits", " Transformers", " AC Circuits"},
     {11, "0"}, {13, "0"}, {9, "0"}, 33},
    {22, "Light", 147, 10, 15, 15, 9, 30, "   Torvale", 3, "       Light", 7,
     {" Propagation of Light", " Illumination", " Color", " Reflection", " Plane Mirror", " Refraction",
      " Dispersion", " Index of Refraction", " Internal Reflection"},
     {10, "0"}, {15, "0"}, {9, "0"}, 34},
    {23, "Lenses and Mirrors", 142, 27, 29, 15, 13, 30, "   Torvale", 3, "Lenses and Mirrors", 0,
     {" Convex Lenses", " Concave Lenses", " Convex Mirrors", " Concave Mirrors", " Lensmaker's Equation",
      " Real Images", " Virtual Images", " Magnification", " Optical Instruments"},
     {27, "0"}, {29, "0"}, {13, "0"}, 69},
    {24, "Light Waves", 145, 6, 6, 12, 10, 30, "   Torvale", 3, "    Light Waves", 4,
     {" Light Waves", " Interference", " Constructive Interference", " Destructive Interference", " Diffraction",
      " Double Slit Interference", " Thin Film Interference", " Air Wedge", " Diffraction Grating"},
     {7, "0, 7"}, {6, "0"}, {10, "0"}, 22},
    {25, "Relativity", 140, 10, 10, 12, 8, 30, "   Torvale", 3, "    Relativity", 4,
     {" Speed of Light", " Michelson-Morley Experiment", " Special Relativity", " Relativistic Velocities",
      " Time Dilation", " Length Contraction", " Relativistic Mass", " Mass and Energy", " Doppler Effect"},
     {10, "0"}, {10, "0"}, {8, "0"}, 28},
    {26, "Quantum Physics", 143, 4, 7, 16, 2, 30, "   Torvale", 3, "  Quantum Physics", 2,
     {" Quantum Physics", " Photoelectric Effect", " DeBroglie Wavelength", " Waves and Particles", " X-Rays",
      " Compton Effect", " Bohr Atom", " Hydrogen Atom", " Atomic Spectra"},
     {4, "0"}, {7, "0"}, {2, "0"}, 13},
    {27, "Nuclear Physics", 149, 1, 2, 15, 2, 30, "   Torvale", 3, "  Nuclear Physics", 2,
     {" Binding Energy", " Radioactivity", " Alpha Decay", " Beta Decay", " Gamma Decay", " Half-Life",
      " Nuclear Reaction", " Fission  and Fusion", " Nuclear Reactors"},
     {1, "0"}, {2, "0"}, {2, "0"}, 5},
};
// clang-format on

constexpr int kChapterCount = static_cast<int>(std::size(kChapters));

// "0, 6-10, 29" -> {0, 6, 7, 8, 9, 10, 29}
std::set<int> parseIndexes(const std::string& text) {
    // Splits the text on commas and reads each part as one index or as a first-last range.
    std::set<int> out;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        const auto dash = part.find('-');
        // std::stoi skips leading whitespace, so the blank after each comma does no harm. With no
        // dash, substr(0, npos) takes the whole part.
        const int first = std::stoi(part.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        // The range is inclusive at both ends: "22-25" inserts 22, 23, 24 and 25. A range whose
        // last is below its first inserts nothing.
        for (int i = first; i <= last; ++i) out.insert(i);
    }
    return out;
}

// Counts the spaces before the first other character: "    Measurement" gives 4.
int leadingBlanks(const std::string& s) { return static_cast<int>(s.find_first_not_of(' ')); }

// A linear search by chapter number. An unknown number, such as 19, throws instead of returning a
// wrong profile.
const ChapterProfile& profileOf(int number) {
    for (const ChapterProfile* p : quiz::allChapterProfiles())
        if (p->number == number) return *p;
    throw std::runtime_error("no profile for chapter " + std::to_string(number));
}

// Turns the parameter index into a test name with two digits, so index 2 gives "Chapter03" and
// names sort in chapter order.
std::string rowName(const testing::TestParamInfo<int>& info) {
    const int n = kChapters[info.param].number;
    return std::string("Chapter") + (n < 10 ? "0" : "") + std::to_string(n);
}

// The Concept case breaks to the return after the switch, so every enum value, even one out of
// range, gives a name.
const char* windowName(PictureWindow w) {
    switch (w) {
        case PictureWindow::Question: return "question";
        case PictureWindow::Help: return "help";
        case PictureWindow::Concept: break;
    }
    return "concept";
}

// The same switch shape as windowName: it maps a window to the profile field that limits its
// picture indexes.
int limitOf(const ChapterProfile& p, PictureWindow w) {
    switch (w) {
        case PictureWindow::Question: return p.questionImageMax;
        case PictureWindow::Help: return p.helpImageMax;
        case PictureWindow::Concept: break;
    }
    return p.conceptImageMax;
}

// The order Question, Help, Concept matches the sets[] array in PictureSetsMatchTheTable, which
// pairs the two by index.
constexpr PictureWindow kWindows[] = {PictureWindow::Question, PictureWindow::Help, PictureWindow::Concept};

// Checks the order of every profile against the table. Because chapter 19 is absent, index 17 is
// chapter 18 and index 18 is chapter 20; the spot checks at the end pin both sides of that gap.
TEST(ChapterProfiles, TwentySixChaptersInOrderWithoutNineteen) {
    const auto all = quiz::allChapterProfiles();
    ASSERT_EQ(all.size(), 26u);
    ASSERT_EQ(kChapterCount, 26);
    for (int i = 0; i < kChapterCount; ++i) {
        SCOPED_TRACE(kChapters[i].number);
        EXPECT_EQ(all[static_cast<size_t>(i)]->number, kChapters[i].number);
        EXPECT_NE(all[static_cast<size_t>(i)]->number, 19);
    }
    EXPECT_EQ(&quiz::chapterProfile03(), all[2]);
    EXPECT_EQ(&quiz::chapterProfile18(), all[17]);
    EXPECT_EQ(&quiz::chapterProfile20(), all[18]);
    EXPECT_EQ(&quiz::chapterProfile27(), all[25]);
}

// The parameter is an index into kChapters, not a chapter number; profile() finds the matching
// profile by number.
class ChapterRowTest : public testing::TestWithParam<int> {
protected:
    const ChapterRow& row() const { return kChapters[GetParam()]; }
    const ChapterProfile& profile() const { return profileOf(row().number); }
};

TEST_P(ChapterRowTest, NumbersTitleAndFileNamesMatchTheTable) {
    const ChapterRow& r = row();
    const ChapterProfile& p = profile();
    // Builds the two-digit chapter string by hand: 7 gives "07" and 20 gives "20".
    char nn[3] = {static_cast<char>('0' + r.number / 10), static_cast<char>('0' + r.number % 10), 0};
    EXPECT_EQ(p.chapterNumber, nn);
    EXPECT_EQ(p.questionBankFile, std::string("QGraf_") + nn + ".bin");
    EXPECT_EQ(p.bankIndexFile, std::string("QMark_") + nn + ".dat");
    // Only chapter 1 spells its concept file names in lower case; every other chapter starts them
    // with a capital C.
    if (r.number == 1) {
        EXPECT_EQ(p.conceptPagesFile, "cgraf_01.bin");
        EXPECT_EQ(p.conceptIndexFile, "cmark_01.dat");
    } else {
        EXPECT_EQ(p.conceptPagesFile, std::string("Cgraf_") + nn + ".bin");
        EXPECT_EQ(p.conceptIndexFile, std::string("Cmark_") + nn + ".dat");
    }

    EXPECT_EQ(p.chapterTitle, r.title);
    EXPECT_EQ(p.bankSize, r.bankSize);
    EXPECT_EQ(p.quizLength, 15);
    EXPECT_EQ(p.questionImageMax, r.questionImageMax);
    EXPECT_EQ(p.helpImageMax, r.helpImageMax);
    EXPECT_EQ(p.conceptPageCount, r.conceptPageCount);
    EXPECT_EQ(p.conceptImageMax, r.conceptImageMax);
    EXPECT_EQ(p.questionPictureSlots, 3);
    EXPECT_EQ(p.helpPictureSlots, 3);
    EXPECT_EQ(p.conceptPictureSlots, 7);
    EXPECT_EQ(p.reportTitleTab, r.reportTitleTab);
    // Every chapter prints nine topic rows except chapter 2, which prints eight.
    EXPECT_EQ(p.reportTopicRows, r.number == 2 ? 8 : 9);
}

TEST_P(ChapterRowTest, ReportLinesAndTopicNamesMatchTheTable) {
    const ChapterRow& r = row();
    const ChapterProfile& p = profile();
    EXPECT_EQ(p.reportFamilyLine, r.familyLine);
    // The text after the leading blanks is the same word in every row, so the blanks alone decide
    // where that line starts.
    EXPECT_EQ(leadingBlanks(p.reportFamilyLine), r.familyBlanks);
    EXPECT_EQ(p.reportFamilyLine.substr(static_cast<size_t>(r.familyBlanks)), "Torvale");
    EXPECT_EQ(p.reportTitleLine, r.titleLine);
    EXPECT_EQ(leadingBlanks(p.reportTitleLine), r.titleBlanks);

    // Slot 0 of topicNames is empty; topic t is compared with the table's entry t - 1.
    EXPECT_EQ(p.topicNames[0], "");
    for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(p.topicNames[static_cast<size_t>(t)], r.topics[static_cast<size_t>(t - 1)]);
    }
}

// For each window, the set's top index must match the table, each index up to it must exist except
// the one marked missing, and an entry carries a picture exactly when its index is not listed as
// empty. Chapter 15's concept set (top 11, empty 0 and 11, missing 10) gives 9 pictures, and with
// 33 question and 4 help pictures the sum is 46.
TEST_P(ChapterRowTest, PictureSetsMatchTheTable) {
    const ChapterRow& r = row();
    const ChapterProfile& p = profile();
    const SetRow* sets[] = {&r.question, &r.help, &r.conceptSet};
    int pictures = 0;
    for (int k = 0; k < 3; ++k) {
        const PictureWindow w = kWindows[k];
        SCOPED_TRACE(windowName(w));
        const PictureSet& set = p.pictures(w);
        const std::set<int> empty = parseIndexes(sets[k]->empty);
        ASSERT_EQ(set.topIndex(), sets[k]->top);
        for (int i = 0; i <= set.topIndex(); ++i) {
            SCOPED_TRACE(i);
            if (i == sets[k]->missing) {
                EXPECT_FALSE(set.has(i));
                continue;
            }
            ASSERT_TRUE(set.has(i));
            // For chapter 3's question set, entries 0, 6 to 10, 22 to 25 and 29 must be
            // placeholders, and every other index must hold a picture.
            EXPECT_EQ(set.entries[static_cast<size_t>(i)]->hasPicture, empty.count(i) == 0);
        }
        pictures += set.pictureCount();
    }
    EXPECT_EQ(pictures, r.pictures);
}

// The window texts and properties that some chapters set apart.
TEST_P(ChapterRowTest, WindowVariants) {
    const int n = row().number;
    const ChapterProfile& p = profile();
    const std::string title = row().title;

    EXPECT_EQ(p.menuTitle, n == 17 ? std::string("Electric Currents") : title);
    EXPECT_EQ(p.menuQuizDescription, (n == 1 || n == 4) ? "Scored Practice Exercise" : "Scored  Practice Exercise");
    EXPECT_EQ(p.menuExitDescription, n == 1 ? "&Exit Program" : "Exit Program");
    EXPECT_EQ(p.questionTitle, (n == 26 || n == 27) ? title : title + " Quiz");
    EXPECT_EQ(p.pickPlaceholderVisible, n != 1);
    EXPECT_EQ(p.conceptHasControlBox, n == 1);
    EXPECT_EQ(p.conceptResizable, n == 12);
    EXPECT_EQ(p.conceptFontSize, n == 2 ? 9.75 : 12.0);
    EXPECT_EQ(p.noticeCaption, n == 13 ? " " : "Whoops!");

    // The shared rectangle for the pick and menu title panels. Chapter 3's pick panel and chapter
    // 2's menu panel are the only exceptions.
    const TwipRect common{2300, 100, 5000, 1000};
    EXPECT_EQ(p.pickTitlePanel.place, (n == 3 ? TwipRect{0, 0, 9615, 1215} : common));
    EXPECT_EQ(p.pickTitlePanel.fontSize, n == 3 ? 18.0 : n == 25 ? 21.0 : 20.25);
    EXPECT_EQ(p.menuTitlePanel.place, (n == 2 ? TwipRect{180, 360, 9135, 975} : common));
    EXPECT_EQ(p.menuTitlePanel.fontSize, 20.25);

    // The question title panel may move by up to 120 twips across and 90 down between chapters,
    // but its size is fixed at 4545 by 375.
    const TwipRect& q = p.questionTitlePanel.place;
    EXPECT_GE(q.left, 2460);
    EXPECT_LE(q.left, 2580);
    EXPECT_GE(q.top, 60);
    EXPECT_LE(q.top, 150);
    EXPECT_EQ(q.width, 4545);
    EXPECT_EQ(q.height, 375);
    EXPECT_EQ(p.questionTitlePanel.fontSize, n == 1 ? 18.0 : 15.75);
    if (n == 3) {
        EXPECT_EQ(q.left, 2550);
        EXPECT_EQ(q.top, 90);
    }
}

// Rules 1 to 3: each page draw hides entries 0 to its limit without asking
// whether they exist, and shows only entries that it has hidden before.
TEST_P(ChapterRowTest, PictureLimitsCoverEveryPicture) {
    // For each window: the limit must lie between 0 and the set's top index and be at most 53,
    // which is chapter 3's help limit, the highest in the table. Every index up to the limit must
    // exist, and every picture must lie between 1 and the limit. Chapter 15's missing concept
    // entry 10 passes because its limit is 9.
    const ChapterProfile& p = profile();
    for (PictureWindow w : kWindows) {
        SCOPED_TRACE(windowName(w));
        const PictureSet& set = p.pictures(w);
        const int limit = limitOf(p, w);
        EXPECT_GE(limit, 0);
        EXPECT_LE(limit, set.topIndex());
        EXPECT_LE(limit, 53);
        for (int i = 0; i <= limit; ++i) EXPECT_TRUE(set.has(i)) << "entry " << i << " missing below the limit";
        for (int i = 0; i <= set.topIndex(); ++i) {
            if (!set.has(i) || !set.entries[static_cast<size_t>(i)]->hasPicture) continue;
            EXPECT_GE(i, 1) << "entry " << i;
            EXPECT_LE(i, limit) << "entry " << i << " carries a picture above the limit";
        }
    }
}

// Placeholders are small; entry 0 is always one, at its window's place.
TEST_P(ChapterRowTest, PlaceholdersAreSmallAndEntryZeroSitsInItsPlace) {
    // Entry 0 is a placeholder in every set. Its size depends on the window: 135 by 255 in help,
    // 375 by 315 near the top right of chapter 4's concept window, and 195 by 255 everywhere else.
    const int n = row().number;
    const ChapterProfile& p = profile();
    for (PictureWindow w : kWindows) {
        SCOPED_TRACE(windowName(w));
        const PictureSet& set = p.pictures(w);
        ASSERT_TRUE(set.has(0));
        const quiz::PictureEntry& zero = *set.entries[0];
        EXPECT_FALSE(zero.hasPicture);
        if (w == PictureWindow::Help) {
            EXPECT_EQ(zero.place.width, 135);
            EXPECT_EQ(zero.place.height, 255);
        } else if (w == PictureWindow::Concept && n == 4) {
            EXPECT_EQ(zero.place.width, 375);
            EXPECT_EQ(zero.place.height, 315);
            EXPECT_LT(zero.place.top, 1100) << "near the top";
            EXPECT_GT(zero.place.left, 7200) << "at the right";
        } else {
            EXPECT_EQ(zero.place.width, 195);
            EXPECT_EQ(zero.place.height, 255);
        }
        // Every placeholder, not only entry 0, must have a positive size no larger than 375 by 315
        // twips.
        for (int i = 0; i <= set.topIndex(); ++i) {
            if (!set.has(i) || set.entries[static_cast<size_t>(i)]->hasPicture) continue;
            const TwipRect& r = set.entries[static_cast<size_t>(i)]->place;
            EXPECT_GT(r.width, 0) << "entry " << i;
            EXPECT_GT(r.height, 0) << "entry " << i;
            EXPECT_LE(r.width, 375) << "entry " << i;
            EXPECT_LE(r.height, 315) << "entry " << i;
        }
    }
}

// Every picture lies in its window's page area: on the question window below
// the top bar and above the Exit button, on the help window inside its client
// area (chapter 03's two given help pictures reach a little past it), on the
// concept window below its top bar.
TEST_P(ChapterRowTest, PicturesLieInTheirWindowsPageArea) {
    // The tops and bottoms are each window's page area in twips. The right edge is checked for
    // every picture except chapter 3's help entries 1 and 2.
    const int n = row().number;
    const ChapterProfile& p = profile();
    struct Area {
        PictureWindow window;
        int top, right, bottom;
    };
    // Help pictures may start at the very top, since the help window has no top bar.
    const Area areas[] = {{PictureWindow::Question, 1395, 9600, 6240},
                          {PictureWindow::Help, 0, 7890, 4080},
                          {PictureWindow::Concept, 1100, 9480, 6795}};
    for (const Area& a : areas) {
        SCOPED_TRACE(windowName(a.window));
        const PictureSet& set = p.pictures(a.window);
        // The loop starts at 1 because entry 0 is always a placeholder.
        for (int i = 1; i <= set.topIndex(); ++i) {
            if (!set.has(i) || !set.entries[static_cast<size_t>(i)]->hasPicture) continue;
            const TwipRect& r = set.entries[static_cast<size_t>(i)]->place;
            SCOPED_TRACE(i);
            // Pictures are at least 600 twips each way, which keeps them apart from the small
            // placeholders.
            EXPECT_GE(r.width, 600);
            EXPECT_GE(r.height, 600);
            EXPECT_GE(r.left, 0);
            EXPECT_GE(r.top, a.top);
            EXPECT_LE(r.top + r.height, a.bottom);
            // Chapter 3's help entries 1 and 2 sit at left 3390 and are 4620 wide, so they end at
            // 8010, past the help area's right edge of 7890.
            const bool givenWide = n == 3 && a.window == PictureWindow::Help && (i == 1 || i == 2);
            if (!givenWide) {
                EXPECT_LE(r.left + r.width, a.right);
            }
        }
    }
}

// Rules 4 and 5 and the bounds of the tables that the fields size.
TEST_P(ChapterRowTest, CountsStayWithinTheTablesTheySize) {
    // Each count must fit the table it sizes: the quiz draws quizLength questions from a bank of
    // at most 170, there are at most 20 concept pages, each window has 1 to 10 picture slots, and
    // the report has 1 to 9 topic rows.
    const ChapterProfile& p = profile();
    EXPECT_GE(p.bankSize, p.quizLength);
    EXPECT_LE(p.bankSize, 170);
    EXPECT_GE(p.quizLength, 1);
    EXPECT_LE(p.quizLength, 20);
    EXPECT_GE(p.conceptPageCount, 1);
    EXPECT_LE(p.conceptPageCount, 20);
    for (int slots : {p.questionPictureSlots, p.helpPictureSlots, p.conceptPictureSlots}) {
        EXPECT_GE(slots, 1);
        EXPECT_LE(slots, 10);
    }
    EXPECT_GE(p.reportTopicRows, 1);
    EXPECT_LE(p.reportTopicRows, 9);
}

// Both title lines print at the title column and end well inside the report's
// 71 columns (its widest line ends there), and every topic name fits the 33
// columns before the report's next column, so no row is pushed down.
TEST_P(ChapterRowTest, ReportTitleLinesAndTopicNamesFitTheirColumns) {
    const int n = row().number;
    const ChapterProfile& p = profile();
    // Only chapters 15 and 20 print their titles from column 25; every other chapter uses column
    // 30.
    EXPECT_EQ(p.reportTitleTab, (n == 15 || n == 20) ? 25 : 30);
    for (const std::string& line : {p.reportFamilyLine, p.reportTitleLine}) {
        SCOPED_TRACE(line);
        // The last column a line reaches is the tab plus its length minus 1. Chapter 15's
        // 25-character title at tab 25 ends at column 49.
        EXPECT_LE(p.reportTitleTab + static_cast<int>(line.size()) - 1, 71);
        EXPECT_NE(line.back(), ' ');
    }
    for (int t = 1; t <= 9; ++t) {
        const std::string& name = p.topicNames[static_cast<size_t>(t)];
        SCOPED_TRACE(name);
        // Each topic name starts with exactly one blank and has no trailing blank, and its length
        // stays under 33.
        EXPECT_EQ(leadingBlanks(name), 1);
        EXPECT_NE(name.back(), ' ');
        EXPECT_LT(static_cast<int>(name.size()), 33);
    }
}

// Runs each ChapterRowTest once per table row, with indexes 0 to 25, and names each run through
// rowName.
INSTANTIATE_TEST_SUITE_P(AllChapters, ChapterRowTest, testing::Range(0, kChapterCount), rowName);

// Edge cases that the rules above cover only in passing.

TEST(ChapterProfileEdges, Chapter27HasOneQuestionPictureAndTwoEach) {
    // Chapter 27 has the smallest question set: index 1 is its only picture, and its help and
    // concept sets hold two pictures each.
    const ChapterProfile& p = quiz::chapterProfile27();
    EXPECT_EQ(p.questionImageMax, 1);
    EXPECT_EQ(p.questionPictures.topIndex(), 1);
    EXPECT_TRUE(p.questionPictures.entries[1]->hasPicture);
    EXPECT_EQ(p.questionPictures.pictureCount(), 1);
    EXPECT_EQ(p.helpPictures.pictureCount(), 2);
    EXPECT_EQ(p.conceptPictures.pictureCount(), 2);
    // The double blank inside this topic name is part of the expected text.
    EXPECT_EQ(p.topicNames[8], " Fission  and Fusion");
}

// Index 10 is absent from the concept set, but the limit of 9 stops every draw before it. Index 11
// exists as a placeholder.
TEST(ChapterProfileEdges, Chapter15ConceptEntryTenIsMissingAndNeverReached) {
    const ChapterProfile& p = quiz::chapterProfile15();
    const PictureSet& c = p.conceptPictures;
    EXPECT_EQ(p.conceptImageMax, 9);
    ASSERT_EQ(c.topIndex(), 11);
    for (int i = 0; i <= 9; ++i) EXPECT_TRUE(c.has(i)) << i;
    EXPECT_FALSE(c.has(10));
    ASSERT_TRUE(c.has(11));
    EXPECT_FALSE(c.entries[11]->hasPicture);
    EXPECT_EQ(c.pictureCount(), 9);
}

// Above a window's limit, any entry that exists must be a placeholder. Chapter 4's help entries 34
// to 37 and chapter 24's question entry 7 are checked by name first, then the rule is checked for
// every profile and window, skipping absent indexes.
TEST(ChapterProfileEdges, EntriesAboveTheLimitAreEmptyPlaceholders) {
    const ChapterProfile& p04 = quiz::chapterProfile04();
    EXPECT_EQ(p04.helpImageMax, 33);
    ASSERT_EQ(p04.helpPictures.topIndex(), 37);
    for (int i = 34; i <= 37; ++i) {
        ASSERT_TRUE(p04.helpPictures.has(i));
        EXPECT_FALSE(p04.helpPictures.entries[static_cast<size_t>(i)]->hasPicture) << i;
    }
    const ChapterProfile& p24 = quiz::chapterProfile24();
    EXPECT_EQ(p24.questionImageMax, 6);
    ASSERT_EQ(p24.questionPictures.topIndex(), 7);
    EXPECT_FALSE(p24.questionPictures.entries[7]->hasPicture);
    for (const ChapterProfile* p : quiz::allChapterProfiles()) {
        for (PictureWindow w : kWindows) {
            const PictureSet& set = p->pictures(w);
            for (int i = limitOf(*p, w) + 1; i <= set.topIndex(); ++i) {
                if (!set.has(i)) continue;
                EXPECT_FALSE(set.entries[static_cast<size_t>(i)]->hasPicture)
                    << "chapter " << p->number << " " << windowName(w) << " entry " << i;
            }
        }
    }
}

// The question placeholders 6 to 10 sit in a row at top 6300, stepping 180 twips to the right from
// left 60. Help entries 1 and 2 share one rectangle.
TEST(ChapterProfileEdges, Chapter03TellingEntries) {
    const ChapterProfile& p = quiz::chapterProfile03();
    struct Telling {
        PictureWindow window;
        int index;
        TwipRect place;
        bool picture;
    };
    const Telling entries[] = {
        {PictureWindow::Question, 1, {360, 3240, 6645, 900}, true},
        {PictureWindow::Question, 2, {5460, 3480, 2565, 2145}, true},
        {PictureWindow::Question, 0, {7500, 6420, 195, 255}, false},
        {PictureWindow::Question, 6, {60, 6300, 195, 255}, false},
        {PictureWindow::Question, 7, {240, 6300, 195, 255}, false},
        {PictureWindow::Question, 8, {420, 6300, 195, 255}, false},
        {PictureWindow::Question, 9, {600, 6300, 195, 255}, false},
        {PictureWindow::Question, 10, {780, 6300, 195, 255}, false},
        {PictureWindow::Help, 1, {3390, 0, 4620, 2895}, true},
        {PictureWindow::Help, 2, {3390, 0, 4620, 2895}, true},
        {PictureWindow::Help, 0, {6360, 4140, 135, 255}, false},
        {PictureWindow::Concept, 1, {1140, 2880, 3720, 675}, true},
        {PictureWindow::Concept, 0, {8940, 6540, 195, 255}, false},
    };
    for (const Telling& t : entries) {
        SCOPED_TRACE(std::string(windowName(t.window)) + " entry " + std::to_string(t.index));
        const PictureSet& set = p.pictures(t.window);
        ASSERT_TRUE(set.has(t.index));
        EXPECT_EQ(set.entries[static_cast<size_t>(t.index)]->place, t.place);
        EXPECT_EQ(set.entries[static_cast<size_t>(t.index)]->hasPicture, t.picture);
    }
}

// Chapter 21's report title line drops the final s that its chapter and menu titles have. Chapter
// 17's menu title adds an s that its chapter and question titles lack.
TEST(ChapterProfileEdges, TitlesThatDifferBetweenWindowsAndReport) {
    const ChapterProfile& p21 = quiz::chapterProfile21();
    EXPECT_EQ(p21.chapterTitle, "Alternating Currents");
    EXPECT_EQ(p21.menuTitle, "Alternating Currents");
    EXPECT_EQ(p21.reportTitleLine, "Alternating Current");

    const ChapterProfile& p17 = quiz::chapterProfile17();
    EXPECT_EQ(p17.menuTitle, "Electric Currents");
    EXPECT_EQ(p17.chapterTitle, "Electric Current");
    EXPECT_EQ(p17.questionTitle, "Electric Current Quiz");

    EXPECT_EQ(quiz::chapterProfile03().questionTitle, "Kinematics Quiz");
    EXPECT_EQ(quiz::chapterProfile26().questionTitle, "Quantum Physics");
    EXPECT_EQ(quiz::chapterProfile27().questionTitle, "Nuclear Physics");
}

// Question file names keep their capitals in every chapter; only chapter 1's concept files are in
// lower case.
TEST(ChapterProfileEdges, Chapter01ContentFileNames) {
    const ChapterProfile& p = quiz::chapterProfile01();
    EXPECT_EQ(p.questionBankFile, "QGraf_01.bin");
    EXPECT_EQ(p.bankIndexFile, "QMark_01.dat");
    EXPECT_EQ(p.conceptPagesFile, "cgraf_01.bin");
    EXPECT_EQ(p.conceptIndexFile, "cmark_01.dat");
    const ChapterProfile& p03 = quiz::chapterProfile03();
    EXPECT_EQ(p03.questionBankFile, "QGraf_03.bin");
    EXPECT_EQ(p03.bankIndexFile, "QMark_03.dat");
    EXPECT_EQ(p03.conceptPagesFile, "Cgraf_03.bin");
    EXPECT_EQ(p03.conceptIndexFile, "Cmark_03.dat");
}

// Chapter 2 still has a ninth topic name even though its report prints only eight rows.
TEST(ChapterProfileEdges, Chapter02ReportPrintsEightRowsOfNineTopics) {
    const ChapterProfile& p = quiz::chapterProfile02();
    EXPECT_EQ(p.reportTopicRows, 8);
    EXPECT_EQ(p.topicNames[9], " Unit Vectors");
}

}  // namespace
