// The three page draws: the question page, the help page of the question on
// screen and a concept page.  Each draws through the markup interpreter on
// the page window's surface and shows the pictures its header names.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/common/run_state.h"
#include "engine/common/random_clock.h"
#include "engine/content/content.h"
#include "engine/markup/markup.h"
#include "engine/markup/surface.h"

namespace quiz {

// Where each page starts, in twips from the top of the drawing area.
inline constexpr float QuestionPageTop = 2000.0f;
inline constexpr float HelpPageTop = 200.0f;
inline constexpr float ConceptPageTop = 1200.0f;

// Draws of an answer choice already placed, in a row, after which the
// question page gives up on the generator.  A sound generator never comes
// near it.
inline constexpr long MaxRepeatedChoiceDraws = 1'000'000;

// LastFirstChoiceLine (the highest line a choice row "(A)" may stand on)
// comes with the record layout, the concept tables with the content readers.

// The question page: moves the quiz to its next question and draws it.
// Sets questionNumber, choiceCount, choiceText, choiceOrder, correctChoice,
// lineIndex and pictureNumbers and counts the question as presented for its
// topic.  A record the page cannot draw within its tables (no "(A)" row, a
// row "(A)" past line 16, a picture number without a control, a topic
// outside 0 to 9) throws ContentError before anything changes; so does a
// generator that never completes the shuffle, with RunError.
void showNextQuestion(RunState& run, DrawingSurface& surface, PictureArray& pictures,
                      const std::function<void(const std::string&)>& setQuestionNumberPanel, Random& random);

// The help page of the question on screen (slot questionNumber).  Font
// settings carry over from the last help page drawn on the surface.
void showHelpPage(RunState& run, DrawingSurface& surface, PictureArray& pictures);

// Concept page `page` (1-based, the scroll bar's value) of `pages`, with the
// page panel text "3 of 13".  Font settings carry over from the last page.
void showConceptPage(RunState& run, const ConceptTable& pages, int page, DrawingSurface& surface,
                     PictureArray& pictures, const std::function<void(const std::string&)>& setPagePanel);

// "3 of 13".
std::string conceptPanelText(int page, int pageCount);

}  // namespace quiz
