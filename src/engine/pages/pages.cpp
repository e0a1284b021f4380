/*
 * Draws the question, help and concept pages. Each first checks its record against the tables (the
 * choice or END line, the window's picture range and the header's picture numbers) and throws
 * before the page changes. It then resets the pictures, clears the surface, sets the page top and
 * feeds each line to drawMarkupLine, with one MarkupState that starts at None and carries from
 * line to line. The question page also shuffles its choices before drawing and stores the texts,
 * shuffled order and correct position in RunState. run.lineIndex walks the lines and stops at the
 * first line not drawn as text.
 */
#include "engine/pages/pages.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/common/errors.h"
#include "engine/common/numbers.h"

namespace quiz {
namespace {

constexpr int MaxPictureFields = 10;  // pictureNumbers 1..10

// Names the record being drawn in error messages.
std::string questionWhere(const RunState& run, int slot) {
    // With file "bank.txt" and quizOrder[3] = 17 this gives "bank.txt, question 17 (quiz slot 3)";
    // a bank number of 0 or below leaves out the question part.
    std::string where = run.profile.questionBankFile;
    if (where.empty()) where = "question bank";
    const int bankNumber = run.quizOrder[static_cast<std::size_t>(slot)];
    if (bankNumber > 0) where += ", question " + std::to_string(bankNumber);
    where += " (quiz slot " + std::to_string(slot) + ")";
    return where;
}

// The picture numbers a header names: the first `count` fields of the run
// (the window's picture slots).  Each number above 0 must name a control of
// the window.
std::array<std::int16_t, MaxPictureFields + 1> readPictureNumbers(std::string_view header, int count,
                                                                  PictureFields fields,
                                                                  const PictureArray& pictures,
                                                                  const std::string& where,
                                                                  std::string_view window) {
    std::array<std::int16_t, MaxPictureFields + 1> numbers{};
    // Slots 1..count are filled and index 0 stays 0. Numbers of 0 or below are stored without a
    // check and mean no picture.
    count = std::clamp(count, 0, MaxPictureFields);
    for (int i = 1; i <= count; ++i) {
        const int column = pictureFieldColumn(fields, i);
        const int number = headerField(header, column);
        if (number > 0 && !pictures.exists(number))
            throw ContentError(where + ": picture " + std::to_string(number) + " in header " +
                               fieldColumns(column) + " names no picture on the " + std::string(window));
        numbers[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(number);
    }
    return numbers;
}

// Every index from 0 to imageMax is a control of the window.
void checkPictureRange(const PictureArray& pictures, int imageMax, std::string_view window) {
    // A negative imageMax checks nothing. A missing control here throws RunError, as against the
    // ContentError of readPictureNumbers.
    for (int i = 0; i <= imageMax; ++i)
        if (!pictures.exists(i))
            throw RunError("The " + std::string(window) + " has no picture " + std::to_string(i) + ".");
}

// Hide 0..imageMax in rising order, then show the named pictures.
void resetPictures(PictureArray& pictures, int imageMax,
                   const std::array<std::int16_t, MaxPictureFields + 1>& numbers, int count,
                   RunState& run) {
    // Only 0..imageMax are hidden. run.pictureNumbers entries past count keep their old values,
    // and numbers of 0 or below are stored but not shown.
    for (int i = 0; i <= imageMax; ++i) pictures.hide(i);
    count = std::clamp(count, 0, MaxPictureFields);
    for (int i = 1; i <= count; ++i) {
        const auto n = numbers[static_cast<std::size_t>(i)];
        run.pictureNumbers[static_cast<std::size_t>(i)] = n;
        if (n > 0) pictures.show(n);
    }
}

// One draw of the shuffle: the integer part of r * n + 1, r and n in single
// precision.  A generator value just under 1 can round to 1 in single
// precision; it is kept under 1 so that the draw never passes n.
int drawChoice(Random& random, int n) {
    // NaN or negative values become 0. With n = 5 and r = 0.99999994, the largest float below 1,
    // value is 5.9999997 and the draw is 5; r = 0 gives 1.
    float r = static_cast<float>(random.next());
    if (!(r >= 0.0f)) r = 0.0f;
    if (r >= 1.0f) r = std::nextafter(1.0f, 0.0f);
    const double value = static_cast<double>(r) * static_cast<double>(static_cast<float>(n)) + 1.0;
    return std::clamp(static_cast<int>(std::floor(value)), 1, n);
}

// ChoiceOrder(1..n): a random permutation, each position drawn until it
// differs from every earlier one.  One reseed per question.  A generator
// that keeps giving taken values ends the run instead of freezing the screen.
std::array<std::int16_t, 6> shuffleChoices(Random& random, int n) {
    std::array<std::int16_t, 6> order{};
    // Index 0 of order is unused. repeats counts consecutive taken draws for one position only,
    // restarting at each j. With n = 1 there is a single draw and the order is {1}.
    random.reseed();
    order[1] = static_cast<std::int16_t>(drawChoice(random, n));
    for (int j = 2; j <= n; ++j) {
        long repeats = 0;
        int d = 0;
        for (;;) {
            d = drawChoice(random, n);
            if (std::find(order.begin() + 1, order.begin() + j, d) == order.begin() + j) break;
            if (++repeats >= MaxRepeatedChoiceDraws)
                throw RunError("The random number generator keeps giving answer choices already placed (" +
                               std::to_string(repeats) + " in a row); the question cannot be shown.");
        }
        order[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(d);
    }
    return order;
}

}  // namespace

void showNextQuestion(RunState& run, DrawingSurface& surface, PictureArray& pictures,
                      const std::function<void(const std::string&)>& setQuestionNumberPanel, Random& random) {
    const ChapterProfile& profile = run.profile;
    // The slot is the next one, but run.questionNumber changes only after every check and the
    // shuffle, so a throw leaves it and the screen as they were.
    const int slot = run.questionNumber + 1;
    if (slot < 1 || slot > MaxQuizSlots)
        throw RunError("The quiz has no question slot " + std::to_string(slot) + ".");
    const SlotLines& lines = run.questionLines[static_cast<std::size_t>(slot)];
    const std::string& header = lines[0];
    const std::string where = questionWhere(run, slot);

    // Check the record against the tables before anything changes.
    const int firstChoice = firstChoiceLine(lines);
    if (firstChoice == 0)
        throw ContentError(where + ": no choice row \"(A)\" among lines 1 to " + std::to_string(MaxRecordLines));
    if (firstChoice > LastFirstChoiceLine)
        throw ContentError(where + ": choice row \"(A)\" on line " + std::to_string(firstChoice) +
                           ", past line " + std::to_string(LastFirstChoiceLine));
    const int topic = headerTopic(header);
    if (!isRecordTopic(topic))
        throw ContentError(where + ": topic " + std::to_string(topic) + " in header " + fieldColumns(TopicColumn) +
                           " is outside 0 to 9");
    checkPictureRange(pictures, profile.questionImageMax, "question screen");
    const auto numbers = readPictureNumbers(header, profile.questionPictureSlots, QuestionPictureFields, pictures,
                                            where, "question screen");

    // The five rows from "(A)" on: the count is the last row that carries its
    // own label.  Shuffled here, before anything on screen changes, so that a
    // refusal leaves the page as it was.
    std::array<std::string, MaxChoices + 1> choiceText{};
    int choiceCount = 0;
    // Rows firstChoice..firstChoice+4 are read whatever they hold. Text is whatever follows the
    // label's length, or empty when the row is no longer than its label. choiceCount is the
    // highest i whose row carries label i, so an unlabelled row below it still counts as a choice.
    for (int i = 1; i <= MaxChoices; ++i) {
        const std::string& row = lines[static_cast<std::size_t>(firstChoice + i - 1)];
        const std::size_t labelLength = ChoiceLabels[static_cast<std::size_t>(i)].size();
        choiceText[static_cast<std::size_t>(i)] = row.size() > labelLength ? row.substr(labelLength) : std::string();
        if (isChoiceRow(row, i)) choiceCount = i;
    }
    const auto choiceOrder = shuffleChoices(random, choiceCount);

    run.questionNumber = static_cast<std::int16_t>(slot);
    // Only the font name is reset. Size and underline carry over from whatever the surface last
    // drew.
    surface.setFontName(std::string(NormalFontName));
    MarkupState state = MarkupState::None;
    resetPictures(pictures, profile.questionImageMax, numbers, profile.questionPictureSlots, run);

    surface.clear();
    run.lineIndex = 1;
    surface.setCurrentY(QuestionPageTop);
    if (setQuestionNumberPanel) setQuestionNumberPanel(signedNumberText(run.questionNumber));

    // The question text, up to the first choice row.
    while (run.lineIndex < firstChoice) {
        drawMarkupLine(surface, lines[static_cast<std::size_t>(run.lineIndex)], {}, state);
        ++run.lineIndex;
    }

    run.choiceText = choiceText;
    run.choiceCount = static_cast<std::int16_t>(choiceCount);
    run.choiceOrder = choiceOrder;
    // k is the position on screen and stored is the choice's number in the record. For choiceOrder
    // {3, 1, 2}, position 1 shows record choice 3 under label 1, and record choice 1 (the correct
    // one) lands at position 2, so correctChoice becomes 2.
    for (int k = 1; k <= choiceCount; ++k) {
        const int stored = run.choiceOrder[static_cast<std::size_t>(k)];
        if (stored == 1) run.correctChoice = static_cast<std::int16_t>(k);
        std::string prefix(ChoiceLabels[static_cast<std::size_t>(k)]);
        prefix += ' ';
        drawMarkupLine(surface, run.choiceText[static_cast<std::size_t>(stored)], prefix, state);
    }

    // The topic was checked to lie in 0 to 9, and the count is taken only once the page has been
    // drawn.
    run.presentedByTopic[static_cast<std::size_t>(topic)] += 1.0f;
}

void showHelpPage(RunState& run, DrawingSurface& surface, PictureArray& pictures) {
    const ChapterProfile& profile = run.profile;
    // The slot is not advanced. The picture numbers come from the question's header, while the
    // lines drawn are the help lines of the same slot.
    const int slot = run.questionNumber;
    if (slot < 1 || slot > MaxQuizSlots)
        throw RunError("No question is on screen to show its help (quiz slot " + std::to_string(slot) + ").");
    const std::string& header = run.questionLines[static_cast<std::size_t>(slot)][0];
    const SlotLines& lines = run.helpLines[static_cast<std::size_t>(slot)];
    const std::string where = questionWhere(run, slot);

    const int endLine = pageEndLine(lines);
    if (endLine == 0)
        throw ContentError(where + ": the help part has no \"END\" line within lines 1 to " +
                           std::to_string(MaxRecordLines));
    checkPictureRange(pictures, profile.helpImageMax, "help window");
    const auto numbers =
        readPictureNumbers(header, profile.helpPictureSlots, HelpPictureFields, pictures, where, "help window");

    MarkupState state = MarkupState::None;
    resetPictures(pictures, profile.helpImageMax, numbers, profile.helpPictureSlots, run);
    surface.clear();
    run.lineIndex = 1;
    surface.setCurrentY(HelpPageTop);
    while (run.lineIndex < endLine) {
        drawMarkupLine(surface, lines[static_cast<std::size_t>(run.lineIndex)], {}, state);
        ++run.lineIndex;
    }
}

std::string conceptPanelText(int page, int pageCount) {
    return std::to_string(page) + " of " + std::to_string(pageCount);
}

void showConceptPage(RunState& run, const ConceptTable& pages, int page, DrawingSurface& surface,
                     PictureArray& pictures, const std::function<void(const std::string&)>& setPagePanel) {
    const ChapterProfile& profile = run.profile;
    const int pageCount = profile.conceptPageCount;
    // The page must lie within both the chapter's page count and the table size.
    if (page < 1 || page > std::min<int>(pageCount, MaxConceptPages))
        throw RunError("There is no concept page " + std::to_string(page) + ".");
    const ConceptPageLines& lines = pages[static_cast<std::size_t>(page)];
    const std::string& header = lines[0];
    std::string where = profile.conceptPagesFile.empty() ? std::string("concept pages") : profile.conceptPagesFile;
    where += ", page " + std::to_string(page);

    const int endLine = pageEndLine(lines);
    if (endLine == 0)
        throw ContentError(where + ": no \"END\" line within lines 1 to " + std::to_string(MaxConceptLines));
    checkPictureRange(pictures, profile.conceptImageMax, "concept screen");
    const auto numbers = readPictureNumbers(header, profile.conceptPictureSlots, ConceptPictureFields, pictures,
                                            where, "concept screen");

    // The panel is set only after the checks pass, before any picture or text changes.
    if (setPagePanel) setPagePanel(conceptPanelText(page, pageCount));
    MarkupState state = MarkupState::None;
    resetPictures(pictures, profile.conceptImageMax, numbers, profile.conceptPictureSlots, run);
    surface.clear();
    run.lineIndex = 1;
    surface.setCurrentY(ConceptPageTop);
    while (run.lineIndex < endLine) {
        drawMarkupLine(surface, lines[static_cast<std::size_t>(run.lineIndex)], {}, state);
        ++run.lineIndex;
    }
}

}  // namespace quiz
