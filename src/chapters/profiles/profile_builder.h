// Building blocks for the chapter profiles: the values that every chapter
// shares, and picture sets made from a top index and a list of empty entries.
// Only the chapterNN.cpp sources include this header.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/common/profile.h"

namespace quiz::chapters {

// One index or a closed range of indexes of a picture set: 29 or {6, 10}.
struct IndexSpan {
    int first;
    int last;
    IndexSpan(int index) : first(index), last(index) {}  // NOLINT: implicit on purpose
    IndexSpan(int from, int to) : first(from), last(to) {}
    bool contains(int index) const { return index >= first && index <= last; }
};

// Where the pictures and placeholders of each window go.  Pictures sit in the
// page area at the right, clear of the top bar and the buttons; placeholders
// are small and lie in a row near the lower edge.
struct WindowLayout {
    TwipRect zero;          // entry 0
    int placeholderLeft;    // first placeholder of the row (after entry 0)
    int placeholderStep;    // distance between placeholders in the row
    int placeholderTop;
    int placeholderWidth;
    int placeholderHeight;
    int pictureRight;       // right edge of the widest picture
    int pictureTop;         // highest top of a picture
    int pictureBottom;      // lowest bottom of a picture
    int pictureStagger;     // how far pictures step left of the right edge
};

inline const WindowLayout& layoutOf(PictureWindow window) {
    // Question window: top bar down to 1395, Exit button from 6240.
    static const WindowLayout questionWindow{{7500, 6420, 195, 255}, 60, 180, 6300, 195, 255, 9360, 1500, 6000, 120};
    // Help window: client area 7890 x 4695, OK button from 4080 down.
    static const WindowLayout helpWindow{{6360, 4140, 135, 255}, 60, 150, 4140, 135, 255, 7770, 120, 3960, 60};
    // Concept window: top bar down to about 1100, client area 9480 x 6795.
    static const WindowLayout conceptWindow{{8940, 6540, 195, 255}, 60, 180, 6540, 195, 255, 9240, 1200, 6300, 120};
    switch (window) {
        case PictureWindow::Question: return questionWindow;
        case PictureWindow::Help: return helpWindow;
        case PictureWindow::Concept: break;
    }
    return conceptWindow;
}

// The place of picture `index` of a window: a size from 1500 x 1000 to
// 3990 x 2500 twips (whole pixels), right-aligned with a small stagger, at a
// height that varies from picture to picture but stays in the page area.
inline TwipRect picturePlace(PictureWindow window, int index) {
    const WindowLayout& w = layoutOf(window);
    const int width = 1500 + ((index * 47) % 167) * 15;
    const int height = 1000 + ((index * 31) % 101) * 15;
    const int left = w.pictureRight - width - (index % 3) * w.pictureStagger;
    const int freeSteps = (w.pictureBottom - w.pictureTop - height) / 15;
    const int top = w.pictureTop + ((index * 23) % (freeSteps + 1)) * 15;
    return {left, top, width, height};
}

// A picture set with entries 0 to `top`: the entries named in `empty` are
// placeholders (entry 0 always is), every other entry carries a picture.
inline PictureSet pictureSet(PictureWindow window, int top, std::initializer_list<IndexSpan> empty) {
    const WindowLayout& w = layoutOf(window);
    PictureSet set;
    set.entries.resize(static_cast<size_t>(top) + 1);
    int placeholders = 0;
    for (int i = 0; i <= top; ++i) {
        bool isEmpty = (i == 0);
        for (const IndexSpan& span : empty) isEmpty = isEmpty || span.contains(i);
        PictureEntry entry;
        if (i == 0) {
            entry.place = w.zero;
        } else if (isEmpty) {
            entry.place = {w.placeholderLeft + w.placeholderStep * placeholders, w.placeholderTop, w.placeholderWidth,
                           w.placeholderHeight};
            ++placeholders;
        } else {
            entry.place = picturePlace(window, i);
            entry.hasPicture = true;
        }
        set.entries[static_cast<size_t>(i)] = entry;
    }
    return set;
}

// Moves entry `index` (which must exist) to `place`; whether it carries a picture stays.
inline void placeEntry(PictureSet& set, int index, TwipRect place) {
    set.entries.at(static_cast<size_t>(index)).value().place = place;
}

// Drops entry `index`, leaving a gap in the set.
inline void dropEntry(PictureSet& set, int index) { set.entries.at(static_cast<size_t>(index)).reset(); }

// The nine topic names, entries 1 to 9 (entry 0 stays empty).
inline std::array<std::string, 10> topicList(const std::array<std::string_view, 9>& names) {
    std::array<std::string, 10> list;
    for (size_t i = 0; i < names.size(); ++i) list[i + 1] = std::string(names[i]);
    return list;
}

// A profile with everything that chapters share filled in: the number and the
// content file names, the title and the window texts made from it, the common
// counts, the report's family line, and the common title panels.
inline ChapterProfile chapterBase(int number, std::string title) {
    ChapterProfile p;
    p.number = number;
    p.chapterNumber = std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)};
    p.questionBankFile = "QGraf_" + p.chapterNumber + ".bin";
    p.bankIndexFile = "QMark_" + p.chapterNumber + ".dat";
    p.conceptPagesFile = "Cgraf_" + p.chapterNumber + ".bin";
    p.conceptIndexFile = "Cmark_" + p.chapterNumber + ".dat";
    p.chapterTitle = std::move(title);

    p.quizLength = 15;
    p.questionPictureSlots = 3;
    p.helpPictureSlots = 3;
    p.conceptPictureSlots = 7;

    p.reportFamilyLine = "   Torvale";
    p.reportTitleTab = 30;
    p.reportTopicRows = 9;

    p.pickTitlePanel = {{2300, 100, 5000, 1000}, 20.25};
    p.menuTitlePanel = {{2300, 100, 5000, 1000}, 20.25};
    p.questionTitlePanel = {{2550, 90, 4545, 375}, 15.75};
    p.menuTitle = p.chapterTitle;
    p.menuQuizDescription = "Scored  Practice Exercise";
    p.menuExitDescription = "Exit Program";
    p.questionTitle = p.chapterTitle + " Quiz";
    p.pickPlaceholderVisible = true;
    p.conceptHasControlBox = false;
    p.conceptResizable = false;
    p.conceptFontSize = 12.0;
    p.noticeCaption = "Whoops!";
    return p;
}

}  // namespace quiz::chapters
