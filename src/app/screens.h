// What the windows ask of one another, each window behind a small interface
// named for its part in the run.  A window reaches the others only through
// these (App hands them out), never through their controls; the window
// classes implement them, and whoever makes the windows attaches them to the
// App.
#pragma once

class QWidget;

namespace quiz {

// The topic window, shown at start-up.
class TopicScreen {
public:
    virtual void showTopics() = 0;

protected:
    ~TopicScreen() = default;
};

// The chapter menu, which the topic window, the concept screen and the
// analysis screen go back to.
class MenuScreen {
public:
    virtual void showMenu() = 0;

protected:
    ~MenuScreen() = default;
};

// The concept screen, opened from the menu.
class ConceptScreen {
public:
    // Shows the screen (its first showing reads the concept files) and the
    // page that its scroll bar selects.
    virtual void showConcepts() = 0;

protected:
    ~ConceptScreen() = default;
};

// What the end of a quiz does with the wrong-answer notice: the notice's
// own OK closes it with the quiz (hidden once the analysis shows, unloaded
// last); every other path leaves it as it is.
enum class NoticeAtEnd { Left, Closed };

// The question screen, as the menu, the notice, the help window and the
// analysis screen use it.
class QuizScreen {
public:
    // Loads the screen, which draws a new quiz; it stays hidden.
    virtual void prepareQuiz() = 0;
    // Shows the screen, loading it (and so drawing a quiz) if need be.
    virtual void showQuiz() = 0;
    // A question follows the one on screen.
    virtual bool hasNextQuestion() const = 0;
    // After the notice or the help window: the screen and its Exit button
    // enabled again.
    virtual void enableAfterNotice() = 0;
    // After the notice or the help window: the next question, a full timer
    // period and the focus back in the answer box.
    virtual void nextQuestionAfterNotice() = 0;
    // The end of a quiz, for every path that leads there.
    virtual void FinishQuiz(NoticeAtEnd notice) = 0;
    // The window that the notice and the help window stand over; none while
    // the screen is unloaded.
    virtual QWidget* dialogOwner() = 0;

protected:
    ~QuizScreen() = default;
};

// The wrong-answer notice.
class AnswerNotice {
public:
    // Names the right letter and shows the notice with Help holding the
    // focus, at every showing.
    virtual void showCorrectAnswer(char letter) = 0;
    // The two steps by which the end of a quiz closes the notice.
    virtual void hideNotice() = 0;
    virtual void unloadNotice() = 0;

protected:
    ~AnswerNotice() = default;
};

// The help window.
class HelpScreen {
public:
    // Loads the window, so that it waits for the next quiz's help pages.
    virtual void prepareHelp() = 0;
    // Draws the help page of the question on screen and shows the window.
    virtual void showHelp() = 0;

protected:
    ~HelpScreen() = default;
};

// The analysis screen that closes every quiz.
class AnalysisScreen {
public:
    // Loads the window (its load adds the quiz to the run's statistics),
    // captions it with the launch title and shows it.
    virtual void showQuizAnalysis() = 0;

protected:
    ~AnalysisScreen() = default;
};

// The windows of one run, as App hands them out.
struct Screens {
    TopicScreen* topics = nullptr;
    MenuScreen* menu = nullptr;
    ConceptScreen* concepts = nullptr;
    QuizScreen* quiz = nullptr;
    AnswerNotice* notice = nullptr;
    HelpScreen* help = nullptr;
    AnalysisScreen* analysis = nullptr;
};

}  // namespace quiz
