/*
 * Builds and runs the analysis window shown at the end of each quiz. build lays out a background
 * frame, four column headings, nine topic rows of four panels each, four summary label/value
 * pairs, a trial number and four buttons. onLoad fills the panels from the analysis view of the
 * run state. Print reads the summary values back from the panels and sends a report to the
 * printer. Repeat Quiz and Options both first draw the next quiz, load the help window and hide
 * this one through prepareNextQuiz; one then shows the quiz and the other the menu, and each
 * unloads this window.
 */
#include "windows/FrmStats.h"

#include "app/app.h"
#include "engine/results/report.h"

namespace quiz {

// Only stores the app; the controls are created in build, so the QPointer members stay null until
// then.
FrmStats::FrmStats(App& app) : Window(app.services()), app_(app) {}

void FrmStats::build(FormWidget& form) {
    form.setDesignFont({"MS Sans Serif", 8.25, true});
    form.setBackground(DesignGrey);
    // Left blank here; the caption is set from the analysis view in ShowAnalysis or from the
    // launch title in showQuizAnalysis.
    form.setWindowTitle(QString());

    Frame3D1 = new Frame3D(&form, "Analysis");
    // The frame covers the whole 9500 x 6800 twip layout. Because it is created first and lowered
    // at the end of build, every panel and button stays in front of it.
    form.place(Frame3D1, {0, 0, 9500, 6800}, {"MS Sans Serif", 16.5, true});
    // Each panel gets a bold font at the given point size, black text and its design rectangle in
    // twips, so the calls below differ only in place, size and caption.
    auto panel = [&](TwipRect r, double size, const std::string& caption) {
        auto* p = new Panel3D(&form);
        form.place(p, r, {"MS Sans Serif", size, true});
        p->setCaption(caption);
        p->setForeColor(DesignBlack);
        return p;
    };
    Panel3D2 = panel({330, 570, 3135, 555}, 12, "Question Topics");
    Panel3D6 = panel({3750, 330, 1515, 795}, 9.75, "Questions Presented");
    Panel3D7 = panel({5610, 330, 1515, 795}, 8.25, "Answered Correctly");
    Panel3D8 = panel({7470, 330, 1515, 795}, 8.25, "Percent  Correct");
    // Row k sits at top 1170 + 360k, so row 0 is at 1170 and row 8 at 4050. With a height of 405,
    // neighbouring rows overlap by 45 twips, and row 8 ends at 4455, above the summary block that
    // starts at 4650.
    for (int k = 0; k < 9; ++k) {
        const int top = 1170 + 360 * k;
        const auto i = static_cast<size_t>(k);
        Panel3D1[i] = panel({330, top, 3135, 405}, 12, "");
        // Only the topic-name column is left-aligned; the three number columns keep the panels'
        // default alignment.
        Panel3D1[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Panel3D3[i] = panel({3750, top, 1455, 405}, 12, "");
        Panel3D4[i] = panel({5610, top, 1515, 405}, 12, "");
        Panel3D5[i] = panel({7470, top, 1515, 405}, 12, "");
    }
    // The summary pairs step down by 480 twips (4650, 5130, 5610, 6090): each label is 3795 wide,
    // and its value panel to the right starts at 4350.
    Panel3D11 = panel({510, 4650, 3795, 405}, 12, "Quiz Score");
    Panel3D14 = panel({4350, 4650, 855, 405}, 12, "");
    Panel3D12 = panel({510, 5130, 3795, 405}, 12, "Highest Quiz Score");
    Panel3D15 = panel({4350, 5130, 855, 405}, 12, "");
    Panel3D13 = panel({510, 5610, 3795, 405}, 12, "Average Quiz Score");
    Panel3D16 = panel({4350, 5610, 855, 405}, 12, "");
    Panel3D17 = panel({510, 6090, 3795, 405}, 12, "Average Percent Correct");
    Panel3D18 = panel({4350, 6090, 855, 405}, 12, "");
    Panel3D9 = panel({6090, 4710, 1515, 405}, 12, "Trial No.");
    Panel3D10 = panel({7650, 4710, 855, 405}, 12, "");
    // A blank panel that spans 5670 to 9220 across and 5400 to 6480 down. The buttons are created
    // after it and placed inside those bounds, so they sit in front of it.
    Panel3D19 = panel({5670, 5400, 3550, 1080}, 8.25, "");

    const DesignFont buttonFont{"MS Sans Serif", 8.25, true};
    // Creates a button with the shared bold font and wires its clicked signal to the given member
    // handler through connectHandler.
    auto button = [&](const char* caption, TwipRect r, void (FrmStats::*click)()) {
        auto* b = new Command3D(&form, caption);
        form.place(b, r, buttonFont);
        connectHandler(b, &QPushButton::clicked, click);
        return b;
    };
    // Repeat Quiz spans 3280 twips, the same width as the row of three 1095-wide buttons below it
    // (5790 to 9075).
    Command3D3 = button("&Repeat Quiz", {5790, 5520, 3280, 405}, &FrmStats::Command3D3_Click);
    Command3D4 = button("&Options", {5790, 5920, 1095, 405}, &FrmStats::Command3D4_Click);
    Command3D2 = button("&Print", {6885, 5920, 1095, 405}, &FrmStats::Command3D2_Click);
    Command3D1 = button("&Exit", {7980, 5920, 1095, 405}, &FrmStats::Command3D1_Click);
    // Sends the frame behind all of its siblings, because it was created first and covers the
    // whole window.
    Frame3D1->lower();
}

// Tab order runs Repeat Quiz, Options, Print, Exit, and Repeat Quiz starts with the focus.
void FrmStats::afterBuild() {
    QWidget::setTabOrder(Command3D3, Command3D4);
    QWidget::setTabOrder(Command3D4, Command3D2);
    QWidget::setTabOrder(Command3D2, Command3D1);
    Command3D3->setFocus();
}

// Fills the panels each time the window loads, so a reloaded window shows the current run's
// figures.
void FrmStats::onLoad() { ShowAnalysis(); }

// The launch title is set after load(), so it replaces any caption set while loading.
void FrmStats::showQuizAnalysis() {
    load();
    setCaption(app_.run().launchTitle);
    show();
}

// Takes every text ready-made from showAnalysis; the window itself does no arithmetic. Rows past
// view.rows.size() are not touched and keep their earlier captions.
void FrmStats::ShowAnalysis() {
    const AnalysisView view = showAnalysis(app_.run());
    setCaption(view.caption);
    for (size_t k = 0; k < view.rows.size(); ++k) {
        Panel3D1[k]->setCaption(view.rows[k].topicName);
        Panel3D3[k]->setCaption(view.rows[k].presented);
        Panel3D4[k]->setCaption(view.rows[k].correct);
        Panel3D5[k]->setCaption(view.rows[k].percent);
    }
    Panel3D10->setCaption(view.trialNumber);
    Panel3D14->setCaption(view.summary.quizScore);
    Panel3D15->setCaption(view.summary.highestScore);
    Panel3D16->setCaption(view.summary.averageScore);
    Panel3D18->setCaption(view.summary.averagePercentCorrect);
}

// Exit ends the program with code 0 straight away.
void FrmStats::Command3D1_Click() { endProgram(0); }

void FrmStats::Command3D2_Click() { PrintAnalysisReport(); }

void FrmStats::PrintAnalysisReport() {
    // The summary values print as the panels show them.
    const SummaryTexts panels{Panel3D14->caption(), Panel3D15->caption(), Panel3D16->caption(), Panel3D18->caption()};
    // The report takes the run, the four summary texts and the services clock.
    const auto items = analysisReport(app_.run(), panels, services().clock);
    // Any std::exception from the printer becomes a message box, and the window stays open.
    try {
        services().printer.printItems(items, "Analysis " + app_.run().profile.chapterTitle);
    } catch (const std::exception& e) {
        // A printer that fails must not cost the student the run's statistics.
        services().messages.show(std::string("The report could not be printed: ") + e.what());
    }
}

// The quiz is prepared before the help window, and this window hides only after both calls return.
void FrmStats::prepareNextQuiz() {
    app_.quiz().prepareQuiz();  // draws the next quiz
    app_.help().prepareHelp();
    hide();
}

// The quiz is shown before this window unloads, so some window is always on screen.
void FrmStats::Command3D3_Click() {
    prepareNextQuiz();
    app_.quiz().showQuiz();
    unload();
}

// This window unloads before the menu is shown. The quiz drawn in prepareNextQuiz is the one the
// menu's Quiz choice later shows.
void FrmStats::Command3D4_Click() {
    prepareNextQuiz();
    unload();
    app_.menu().showMenu();  // its Quiz shows the quiz drawn here
}

}  // namespace quiz
