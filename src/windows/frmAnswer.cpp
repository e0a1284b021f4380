/*
 * Builds and runs the wrong-answer notice dialog: a picture, a line naming the correct letter, and
 * Help and OK buttons on a red background. showCorrectAnswer loads the dialog, writes the letter,
 * gives Help the focus and shows it. OK finishes the quiz when no question remains; otherwise it
 * re-enables the quiz, hides the notice and moves on. Help opens the help window and hides the
 * notice, and the help window's OK then carries the quiz on. The dialog's owner is whatever widget
 * the quiz screen reports as its dialog owner.
 */
#include "windows/frmAnswer.h"

#include "app/app.h"
#include "engine/pictures/picture_bytes.h"

namespace quiz {
namespace {

// The notice's background colour, as RGB 255, 128, 128.
const QColor NoticeRed(255, 128, 128);

}  // namespace

frmAnswer::frmAnswer(App& app) : Window(app.services()), app_(app) {}

void frmAnswer::build(FormWidget& form) {
    form.setDesignFont({"MS Sans Serif", 8.25, true});
    form.setBackground(NoticeRed);
    // The title comes from the chapter profile's noticeCaption, so it can differ by chapter.
    form.setWindowTitle(QString::fromStdString(app_.run().profile.noticeCaption));

    Image1 = new PictureControl(&form, noticePicture());
    form.place(Image1, {420, 240, 1560, 1320});
    Label1 = new QLabel(&form);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    // Design-time text only; showCorrectAnswer overwrites it at every showing.
    Label1->setText(QStringLiteral("The Correct Answer is B"));
    form.place(Label1, {2460, 420, 1995, 915}, {"MS Sans Serif", 13.5, true});
    Command2 = new Command3D(&form, "&Help");
    form.place(Command2, {360, 1860, 1515, 615}, {"MS Sans Serif", 13.5, true});
    Command1 = new Command3D(&form, "&OK");
    form.place(Command1, {2640, 1860, 1515, 615}, {"MS Sans Serif", 13.5, true});

    connectHandler(Command1, &QPushButton::clicked, &frmAnswer::Command1_Click);
    connectHandler(Command2, &QPushButton::clicked, &frmAnswer::Command2_Click);
}

// Help comes before OK in the tab order.
void frmAnswer::afterBuild() { QWidget::setTabOrder(Command2, Command1); }

void frmAnswer::showCorrectAnswer(char letter) {
    load();
    // The letter is read as Latin-1, so a char 'C' gives "The Correct Answer is C".
    Label1->setText(QStringLiteral("The Correct Answer is ") + QChar::fromLatin1(letter));
    // Help takes the focus at every showing, whichever button had it last:
    // a key that presses the focused button chooses Help.
    Command2->setFocus();
    show();
}

// Checks whether another question remains before doing anything else.
void frmAnswer::Command1_Click() {
    QuizScreen& quiz = app_.quiz();
    if (!quiz.hasNextQuestion()) {
        // When no question remains, this returns without the hide below and leaves the rest to
        // FinishQuiz with NoticeAtEnd::Closed.
        quiz.FinishQuiz(NoticeAtEnd::Closed);
        return;
    }
    // The quiz is re-enabled before the notice hides and before the next question is drawn.
    quiz.enableAfterNotice();
    hide();
    quiz.nextQuestionAfterNotice();
}

// The help page is shown before the notice hides; the help window's OK later advances or finishes
// the quiz.
void frmAnswer::Command2_Click() {
    app_.help().showHelp();
    hide();
}

QWidget* frmAnswer::owner() { return app_.quiz().dialogOwner(); }

}  // namespace quiz
