/*
 * Builds the chapter menu: a titled frame holding three buttons, each beside a panel describing
 * it, with the title and two of the descriptions taken from the chapter profile. Concepts opens
 * the concepts window and leaves the menu up, Quiz shows the question screen and hides the menu,
 * and Exit ends the program with status 0.
 */
#include "windows/FrmMenu2.h"

#include "app/app.h"

namespace quiz {

FrmMenu2::FrmMenu2(App& app) : Window(app.services()), app_(app) {}

void FrmMenu2::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run().profile;
    form.setDesignFont({"MS Sans Serif", 8.25, true});
    form.setBackground(DesignGrey);
    form.setWindowTitle(QStringLiteral(" "));

    Frame3D1 = new Frame3D(&form, "Options:");
    form.place(Frame3D1, {840, 1620, 7600, 4035}, {"Times New Roman", 14.25, true});
    Frame3D1->setForeColor(DesignBlack);

    Panel3D5 = new Panel3D(&form);
    form.place(Panel3D5, profile.menuTitlePanel.place, {"Times New Roman", profile.menuTitlePanel.fontSize, true});
    Panel3D5->setCaption(profile.menuTitle);
    Panel3D5->setForeColor(DesignRed);

    const DesignFont buttonFont{"Times New Roman", 12, true};
    // Makes one menu button in the shared 12-point font and its colour, and routes its click to
    // the given member handler.
    auto button = [&](QPointer<Command3D>& b, const char* caption, TwipRect r, QColor c, void (FrmMenu2::*click)()) {
        b = new Command3D(&form, caption);
        form.place(b, r, buttonFont);
        b->setForeColor(c);
        connectHandler(b, &QPushButton::clicked, click);
    };
    // Makes the black describing panel that sits to the right of a button, in the same font.
    auto panel = [&](QPointer<Panel3D>& p, const std::string& caption, TwipRect r) {
        p = new Panel3D(&form);
        form.place(p, r, buttonFont);
        p->setCaption(caption);
        p->setForeColor(DesignBlack);
    };
    button(Command3D1, "&Concepts", {1920, 2280, 1600, 500}, DesignBlue, &FrmMenu2::Command3D1_Click);
    panel(Panel3D1, "Review Basic Principles and Concepts", {3780, 2100, 4500, 855});
    button(Command3D2, "&Quiz", {1920, 3300, 1600, 500}, DesignBlue, &FrmMenu2::Command3D2_Click);
    panel(Panel3D2, profile.menuQuizDescription, {3840, 3120, 4425, 855});
    button(Command3D4, "&Exit", {1920, 4860, 1600, 500}, DesignRed, &FrmMenu2::Command3D4_Click);
    panel(Panel3D4, profile.menuExitDescription, {3840, 4860, 4365, 495});
    // Sends the frame to the bottom of the stacking so that it never covers the buttons and panels
    // placed over it.
    Frame3D1->lower();
}

// Tab runs Quiz, Exit, Concepts and round again; the Quiz button starts with the focus.
void FrmMenu2::afterBuild() {
    QWidget::setTabOrder(Command3D2, Command3D4);
    QWidget::setTabOrder(Command3D4, Command3D1);
    Command3D2->setFocus();
}

void FrmMenu2::onLoad() { setCaption(app_.run().launchTitle); }

void FrmMenu2::Command3D1_Click() { app_.concepts().showConcepts(); }

void FrmMenu2::Command3D2_Click() {
    app_.quiz().showQuiz();  // the first showing loads it, which draws the quiz
    // Hidden only after the quiz screen is asked to show, so the two are not both hidden in
    // between.
    hide();
}

// Ends the program with exit status 0.
void FrmMenu2::Command3D4_Click() { endProgram(0); }

}  // namespace quiz
