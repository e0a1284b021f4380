/*
 * Lays out a question screen with a title panel, whose place, size and caption come from the
 * chapter profile, and a name panel that each load fills from the run state.
 */
#include "quiz/FrmQuestion.h"

#include "app/app.h"

namespace quiz {

FrmQuestion::FrmQuestion(App& app) : Window(app.platform), app_(app) {}

void FrmQuestion::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run.profile;
    form.setDesignFont({"Times New Roman", 12, true});
    form.setBackground(Qt::white);
    SSPanel1 = new Panel3D(&form);
    form.place(SSPanel1, profile.questionTitlePanel.place, {"Times New Roman", profile.questionTitlePanel.fontSize, true});
    SSPanel1->setCaption(profile.questionTitle);
    Panel3D2 = new Panel3D(&form);
    // Left without a caption here; onLoad fills it.
    form.place(Panel3D2, {2580, 540, 4515, 735}, {"MS Sans Serif", 13.5, true});
}

void FrmQuestion::onLoad() {
    setCaption(app_.run.launchTitle);
    // With both names empty the caption is a single space.
    Panel3D2->setCaption(app_.run.firstName + " " + app_.run.lastName);
}

}  // namespace quiz
