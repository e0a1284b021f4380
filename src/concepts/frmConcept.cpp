/*
 * Builds the concept window from the run's chapter profile: the close box, resizing and design
 * font size come from profile fields, the title panel shows the chapter title in red, and loading
 * captions the window with the launch title.
 */
#include "concepts/frmConcept.h"

#include "app/app.h"

namespace quiz {

frmConcept::frmConcept(App& app) : Window(app.platform), app_(app) {}

bool frmConcept::hasCloseBox() const { return app_.run.profile.conceptHasControlBox; }
bool frmConcept::isResizable() const { return app_.run.profile.conceptResizable; }

void frmConcept::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run.profile;
    form.setDesignFont({"Times New Roman", profile.conceptFontSize, true});
    form.setBackground(Qt::white);
    Panel3D1 = new Panel3D(&form);
    form.place(Panel3D1, {2282, 420, 4961, 615}, {"Times New Roman", 18, true});
    Panel3D1->setCaption(profile.chapterTitle);
    Panel3D1->setForeColor(DesignRed);
    form.onCloseRequest = [this] { handle([this] { unload(); }); };
}

void frmConcept::onLoad() { setCaption(app_.run.launchTitle); }

void frmConcept::ShowConceptPage() {}

}  // namespace quiz
