#include "windows/frmHelp.h"

#include "app/app.h"
#include "engine/pages/pages.h"
#include "windows/FrmQuestion.h"

namespace quiz {

QWidget* frmHelp::owner() { return app_.question->isLoaded() ? app_.question->form() : nullptr; }

void ShowHelpPage(App& app) {
    frmHelp& help = *app.help;
    help.load();
    showHelpPage(app.run, *help.surface(), *help.Image1);
}

frmHelp::frmHelp(App& app) : Window(app.platform), app_(app) {}

frmHelp::~frmHelp() = default;

void frmHelp::build(FormWidget& form) {
    form.setDesignFont({"Times New Roman", 12, true});
    form.setBackground(Qt::white);
    form.setWindowTitle(QStringLiteral("HELP !"));
    surface_ = std::make_unique<DrawingSurface>(app_.services.metrics, FontSpec{"Times New Roman", 12, true, false});
    form.setSurface(surface_.get());
    pictures_ = std::make_unique<PictureArrayWidget>(form, app_.run.profile.helpPictures, PictureWindow::Help);
    Image1 = pictures_.get();
    Command1 = new Command3D(&form, "&OK");
    form.place(Command1, {6840, 4080, 915, 495});
    Command1->setFocus();
    QObject::connect(Command1, &QPushButton::clicked, Command1, [this] { handle([this] { Command1_Click(); }); });
}

void frmHelp::onUnload() {
    pictures_.reset();
    Image1 = nullptr;
    surface_.reset();
}

void frmHelp::Command1_Click() {
    FrmQuestion& q = *app_.question;
    q.EnableAfterNotice();
    hide();
    if (app_.run.questionNumber < app_.run.profile.quizLength) {
        q.NextQuestionAfterNotice();
    } else {
        q.OpenAnalysis();
        q.hide();
        q.unload();
    }
}

}  // namespace quiz
