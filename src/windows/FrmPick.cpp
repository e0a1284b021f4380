/*
 * Runs the topic window that opens a chapter run. Its load reads the launch text from the
 * clipboard into the run state, refusing and ending the program when the text won't split, and
 * copies the nine topic names from the profile into the rows. Each box toggle updates the run's
 * count of topics on and greys or restores the name, never letting the count fall below
 * MinTopicsOn. Continue writes every choice into the run, clears the names of topics left off,
 * shows the menu and disables this window.
 */
#include "windows/FrmPick.h"

#include "app/app.h"
#include "engine/common/launch.h"

namespace quiz {

FrmPick::FrmPick(App& app) : Window(app.services()), app_(app) {}

void FrmPick::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run().profile;
    form.setDesignFont({"MS Sans Serif", 12, true});
    form.setBackground(DesignGrey);

    Frame3D1 = new Frame3D(&form, "Select Topics:");
    form.place(Frame3D1, {0, 1200, 9600, 5775}, {"MS Sans Serif", 12, true});
    Frame3D1->setForeColor(DesignBlack);

    Panel3D3 = new Panel3D(Frame3D1);
    form.place(Panel3D3, {2160, 5040, 2655, 495}, {"Times New Roman", 12.75, true});
    Panel3D3->setCaption("  Click [x] to turn off topic");
    Panel3D3->setForeColor(DesignBlack);

    Command3D1 = new Command3D(Frame3D1, "&Continue");
    form.place(Command3D1, {8040, 4440, 1215, 495}, {"Times New Roman", 12, true});
    Command3D1->setForeColor(DesignBlue);
    Command3D2 = new Command3D(Frame3D1, "&Exit");
    form.place(Command3D2, {8040, 4920, 1215, 495}, {"Times New Roman", 12, true});
    Command3D2->setForeColor(DesignRed);

    // Placeholders of the two control arrays.
    Check3D1[0] = new Check3D(&form);
    form.place(Check3D1[0], {5760, 240, 255, 375});
    Check3D1[0]->hide();
    // Index 0 of each array is no topic, so indices 1..9 match the topic numbers used in the run
    // state.
    Panel3D1[0] = new Panel3D(&form);
    form.place(Panel3D1[0], {2760, 360, 255, 375});
    Panel3D1[0]->setCaption(" ");
    Panel3D1[0]->setVisible(profile.pickPlaceholderVisible);

    // Topic rows: the box, and over its right part the topic's name.
    for (int i = 1; i <= 9; ++i) {
        // Rows stand 480 twips apart: row 1 at 1800, row 9 at 1800 + 480 * 8 = 5640.
        const int top = 1800 + 480 * (i - 1);
        Check3D1[i] = new Check3D(&form);
        form.place(Check3D1[i], {2880, top, 3135, 495});
        // Checked before the handlers are connected at the end of build, so this raises no click.
        Check3D1[i]->setChecked(true);
        Panel3D1[i] = new Panel3D(&form);
        form.place(Panel3D1[i], {3240, top, 3375, 495});
        Panel3D1[i]->setForeColor(DesignBlack);
        Panel3D1[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }

    Panel3D2 = new Panel3D(&form);
    form.place(Panel3D2, profile.pickTitlePanel.place, {"Times New Roman", profile.pickTitlePanel.fontSize, true});
    Panel3D2->setCaption(profile.chapterTitle);
    Panel3D2->setForeColor(DesignRed);

    // Stacking, top to bottom: title, topic panels, check boxes, frame.
    Frame3D1->lower();
    for (int i = 1; i <= 9; ++i) Panel3D1[i]->raise();
    Panel3D2->raise();

    // Each box passes its own row number to the shared handler.
    for (int i = 1; i <= 9; ++i) connectHandler(Check3D1[i], &QCheckBox::toggled, &FrmPick::Check3D1_Click, i);
    connectHandler(Command3D1, &QPushButton::clicked, &FrmPick::Command3D1_Click);
    connectHandler(Command3D2, &QPushButton::clicked, &FrmPick::Command3D2_Click);
}

void FrmPick::afterBuild() {
    // Tab runs Continue, boxes 1 to 9 in order, then Exit.
    QWidget::setTabOrder(Command3D1, Check3D1[1]);
    for (int i = 1; i < 9; ++i) QWidget::setTabOrder(Check3D1[i], Check3D1[i + 1]);
    QWidget::setTabOrder(Check3D1[9], Command3D2);
    Command3D1->setFocus();
}

void FrmPick::onLoad() {
    // The launch text is read first; when it cannot be split, the program ends here.
    ParseLaunchText();
    RunState& run = app_.run();
    // Nine, matching the nine boxes that build leaves checked.
    run.topicsOnCount = 9;
    // The names are copied into the run, so Continue can clear those of topics left off without
    // touching the profile.
    for (int i = 1; i <= 9; ++i) run.topicNames[static_cast<size_t>(i)] = run.profile.topicNames[static_cast<size_t>(i)];
    for (int i = 1; i <= 9; ++i) Panel3D1[static_cast<size_t>(i)]->setCaption(run.topicNames[static_cast<size_t>(i)]);
}

void FrmPick::ParseLaunchText() {
    const std::string text = services().clipboard.text();
    const auto fields = splitLaunchText(text);
    if (!fields) {
        // Without the tag, or with too few "@" to split: refused the same way.
        services().messages.show(std::string(LaunchMessage));
        services().clipboard.clear();
        endProgram(0);
    }
    RunState& run = app_.run();
    run.launchTitle = fields->title;
    run.nameField = fields->nameField;
    run.firstName = fields->firstName;
    run.lastName = fields->lastName;
    setCaption(run.launchTitle);
}

void FrmPick::Check3D1_Click(int i) {
    RunState& run = app_.run();
    const auto idx = static_cast<size_t>(i);
    // Both tests read the same value, so exactly one branch runs: with nine on, unchecking box 3
    // leaves eight.
    if (!Check3D1[idx]->value()) {
        Panel3D1[idx]->setEnabled(false);
        run.topicsOnCount = static_cast<std::int16_t>(run.topicsOnCount - 1);
    }
    if (Check3D1[idx]->value()) {
        Panel3D1[idx]->setEnabled(true);
        run.topicsOnCount = static_cast<std::int16_t>(run.topicsOnCount + 1);
    }
    // If an uncheck takes the count to MinTopicsOn - 1, the box is checked again; the nested call
    // adds one back, and the line after sets the count to MinTopicsOn either way.
    if (run.topicsOnCount < MinTopicsOn) {
        Check3D1[idx]->setValue(true);  // raises this click again, nested
        run.topicsOnCount = MinTopicsOn;
    }
}

void FrmPick::Command3D1_Click() {
    RunState& run = app_.run();
    for (int i = 1; i <= 9; ++i) {
        const auto idx = static_cast<size_t>(i);
        const bool on = Check3D1[idx]->value();
        // -1 marks a topic on and 0 off in the run state.
        run.topicOn[idx] = on ? -1 : 0;
        // A topic left off keeps no name in the run.
        if (!on) run.topicNames[idx].clear();
    }
    app_.menu().showMenu();
    // The choice is made once: the window stays open beneath the others but
    // takes no more clicks, should the window system bring it back.
    setEnabled(false);
}

// Ends the program with exit status 0.
void FrmPick::Command3D2_Click() { endProgram(0); }

}  // namespace quiz
