/*
 * Builds and runs the help dialog. build creates a 12-point drawing surface, a picture array from
 * the profile's help pictures and an OK button. ShowHelpPage loads the window and draws the help
 * page for the current run state; showHelp draws first and then shows. onUnload frees the surface
 * and pictures, and the next load rebuilds them. OK re-enables the quiz, hides the dialog, then
 * either moves to the next question or finishes the quiz with NoticeAtEnd::Left.
 */
#include "windows/frmHelp.h"

#include "app/app.h"
#include "engine/pages/pages.h"

namespace quiz {

frmHelp::frmHelp(App& app) : Window(app.services()), app_(app) {}

frmHelp::~frmHelp() = default;

// Uses the same owner as the wrong-answer notice: the quiz screen's dialog owner.
QWidget* frmHelp::owner() { return app_.quiz().dialogOwner(); }

void frmHelp::build(FormWidget& form) {
    form.setDesignFont({"Times New Roman", 12, true});
    form.setBackground(Qt::white);
    form.setWindowTitle(QStringLiteral("HELP !"));
    surface_ = std::make_unique<DrawingSurface>(services().metrics, FontSpec{"Times New Roman", 12, true, false});
    form.setSurface(surface_.get());
    // The picture array is built from the profile's help picture set and tagged as the Help
    // window.
    pictures_ = std::make_unique<PictureArrayWidget>(form, app_.run().profile.helpPictures, PictureWindow::Help);
    Image1 = pictures_.get();
    Command1 = new Command3D(&form, "&OK");
    form.place(Command1, {6840, 4080, 915, 495});
    Command1->setFocus();
    connectHandler(Command1, &QPushButton::clicked, &frmHelp::Command1_Click);
}

// Frees the pictures and surface in the same order as frmConcept and clears the raw Image1 alias.
void frmHelp::onUnload() {
    pictures_.reset();
    Image1 = nullptr;
    surface_.reset();
}

void frmHelp::ShowHelpPage() {
    load();
    showHelpPage(app_.run(), *surface_, *pictures_);
}

// Draws before showing, so the dialog appears with the page already on it.
void frmHelp::showHelp() {
    ShowHelpPage();
    show();
}

// Unlike the notice's OK, the quiz is re-enabled on both paths, and finishing passes
// NoticeAtEnd::Left.
void frmHelp::Command1_Click() {
    QuizScreen& quiz = app_.quiz();
    quiz.enableAfterNotice();
    hide();
    if (quiz.hasNextQuestion()) quiz.nextQuestionAfterNotice();
    else quiz.FinishQuiz(NoticeAtEnd::Left);
}

}  // namespace quiz
