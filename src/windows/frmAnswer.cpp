#include "windows/frmAnswer.h"
#include "windows/frmHelp.h"

#include "app/app.h"
#include "engine/pictures/picture_bytes.h"
#include "windows/FrmQuestion.h"
#include "engine/pages/pages.h"

namespace quiz {
namespace {

const QColor NoticeRed(255, 128, 128);

}  // namespace

frmAnswer::frmAnswer(App& app) : Window(app.platform), app_(app) {}

void frmAnswer::build(FormWidget& form) {
    form.setDesignFont({"MS Sans Serif", 8.25, true});
    form.setBackground(NoticeRed);
    form.setWindowTitle(QString::fromStdString(app_.run.profile.noticeCaption));

    Image1 = new PictureControl(&form, noticePicture());
    form.place(Image1, {420, 240, 1560, 1320});
    Label1 = new QLabel(&form);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setText(QStringLiteral("The Correct Answer is B"));
    form.place(Label1, {2460, 420, 1995, 915}, {"MS Sans Serif", 13.5, true});
    Command2 = new Command3D(&form, "&Help");
    form.place(Command2, {360, 1860, 1515, 615}, {"MS Sans Serif", 13.5, true});
    Command1 = new Command3D(&form, "&OK");
    form.place(Command1, {2640, 1860, 1515, 615}, {"MS Sans Serif", 13.5, true});

    QObject::connect(Command1, &QPushButton::clicked, Command1, [this] { handle([this] { Command1_Click(); }); });
    QObject::connect(Command2, &QPushButton::clicked, Command2, [this] { handle([this] { Command2_Click(); }); });
}

void frmAnswer::afterBuild() {
    QWidget::setTabOrder(Command2, Command1);
    Command2->setFocus();
}

void frmAnswer::Command1_Click() {
    FrmQuestion& q = *app_.question;
    if (app_.run.questionNumber < app_.run.profile.quizLength) {
        q.EnableAfterNotice();
        hide();
        q.NextQuestionAfterNotice();
    } else {
        q.OpenAnalysis();
        hide();
        q.hide();
        q.unload();
        unload();
    }
}

void frmAnswer::Command2_Click() {
    ShowHelpPage(app_);
    app_.help->show();
    hide();
}

QWidget* frmAnswer::owner() { return app_.question->isLoaded() ? app_.question->form() : nullptr; }


}  // namespace quiz
