/*
 * Builds and runs the concept-page window. build creates a drawing surface and a picture array
 * from the chapter profile, a scroll bar with one value per concept page, the chapter heading, a
 * page panel, and the Options and Exit buttons. onLoad reads the concept pages into pages_ and
 * positions_ and counts the read. showConcepts shows the window and draws the page the scroll bar
 * selects, and every scroll change redraws. onUnload frees the surface and pictures, and build
 * makes them again when the window loads next. A Print Screen key release prints the window with
 * its bars and buttons hidden.
 */
#include "windows/frmConcept.h"

#include "app/app.h"
#include "windows/screen_print.h"
#include "engine/pages/pages.h"

namespace quiz {

frmConcept::frmConcept(App& app) : Window(app.services()), app_(app) {}

frmConcept::~frmConcept() = default;

// Both window traits come from the chapter profile, so chapters differ here without code changes.
bool frmConcept::hasCloseBox() const { return app_.run().profile.conceptHasControlBox; }
bool frmConcept::isResizable() const { return app_.run().profile.conceptResizable; }

void frmConcept::build(FormWidget& form) {
    const ChapterProfile& profile = app_.run().profile;
    form.setDesignFont({"Times New Roman", profile.conceptFontSize, true});
    form.setBackground(Qt::white);
    form.setWindowTitle(QStringLiteral(" "));

    // The surface uses the profile's conceptFontSize, the same size as the form's design font set
    // above.
    surface_ = std::make_unique<DrawingSurface>(app_.services().metrics,
                                                FontSpec{"Times New Roman", profile.conceptFontSize, true, false});
    form.setSurface(surface_.get());
    // The picture array is built from the profile's concept picture set and tagged as the Concept
    // window.
    pictures_ = std::make_unique<PictureArrayWidget>(form, profile.conceptPictures, PictureWindow::Concept);
    // A raw alias of the owned array; onUnload sets it back to null when the array is freed.
    Cimage1 = pictures_.get();

    // Back to front: the top bar with the scroll bar and heading, the title,
    // the "Screen" frame with the page panel over the middle of the scroll
    // bar (only its arrows show), the two buttons.
    Frame3D1 = new Frame3D(&form, " ");
    // The bar starts 30 twips above and to the left of the form's origin.
    form.place(Frame3D1, {-30, -30, 16860, 1155});
    HScroll1 = new QScrollBar(Qt::Horizontal, Frame3D1);
    HScroll1->setStyle(designStyle());
    form.place(HScroll1, {400, 360, 1500, 615});
    // Values run from 1 to conceptPageCount, so for 14 pages the bar selects pages 1 to 14. Single
    // and page steps of 1 make each arrow or track click move exactly one page.
    HScroll1->setRange(1, profile.conceptPageCount);
    HScroll1->setValue(1);
    HScroll1->setSingleStep(1);
    HScroll1->setPageStep(1);
    SSPanel1 = new Panel3D(Frame3D1);
    form.place(SSPanel1, {3600, 30, 2400, 350}, {"Times New Roman", 12, true});
    SSPanel1->setCaption("Physics Concepts");
    Panel3D1 = new Panel3D(&form);
    form.place(Panel3D1, {2282, 420, 4961, 615}, {"Times New Roman", 18, true});
    Panel3D1->setCaption(profile.chapterTitle);
    Panel3D1->setForeColor(DesignRed);
    Frame3D2 = new Frame3D(&form, "Screen");
    form.place(Frame3D2, {595, 250, 1042, 750}, {"MS Sans Serif", 8.25, true});
    Frame3D2->setAutoFillBackground(true);
    Panel3D2 = new Panel3D(&form);
    form.place(Panel3D2, {695, 500, 843, 375}, {"MS Sans Serif", 9.75, true});
    Panel3D2->setCaption(" ");
    Panel3D2->setAutoFillBackground(true);
    Command3D1 = new Command3D(&form, "&Options");
    form.place(Command3D1, {7440, 420, 975, 615});
    Command3D2 = new Command3D(&form, "&Exit");
    form.place(Command3D2, {8400, 420, 975, 615});
    // Raising in list order stacks each control above the one before it. SSPanel1 and HScroll1 are
    // children of Frame3D1, so they move with it.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame3D1, Panel3D1, Frame3D2, Panel3D2, Command3D1, Command3D2}) w->raise();

    connectHandler(HScroll1, &QScrollBar::valueChanged, &frmConcept::HScroll1_Change);
    connectHandler(Command3D1, &QPushButton::clicked, &frmConcept::Command3D1_Click);
    connectHandler(Command3D2, &QPushButton::clicked, &frmConcept::Command3D2_Click);
    // Every key release reaches PrintConceptPage, which ignores all keys but Print.
    connectHandler(form.onKeyUp, &frmConcept::PrintConceptPage);
    // Only chapter 01's window has a close box: closing it unloads it.
    connectHandler(form.onCloseRequest, &frmConcept::unload);
}

void frmConcept::onLoad() { LoadConceptPages(); }

// ShowConceptPage calls load() itself, so the surface and pictures exist before it dereferences
// them.
void frmConcept::showConcepts() {
    show();
    ShowConceptPage();
}

// Frees the picture array and clears Cimage1 so it does not point at freed memory, then frees the
// surface.
void frmConcept::onUnload() {
    pictures_.reset();
    Cimage1 = nullptr;
    surface_.reset();
}

void frmConcept::LoadConceptPages() {
    RunState& run = app_.run();
    setCaption(run.launchTitle);
    // The table is emptied before each read, so no lines from an earlier load remain.
    pages_ = ConceptTable{};
    readConceptPages(run.profile, pages_, positions_);
    // Counts every read of the concept files; readsOfConceptFiles reports this count.
    ++reads_;
    run.questionNumber = 0;  // no quiz question is on screen
}

void frmConcept::ShowConceptPage() {
    load();
    // The scroll bar value is the 1-based page number. The callback writes the page text that
    // showConceptPage produces into the page panel.
    showConceptPage(app_.run(), pages_, HScroll1->value(), *surface_, *pictures_,
                    [this](const std::string& text) { Panel3D2->setCaption(text); });
}

// Each value change redraws, whether it came from an arrow, the track or a setValue call.
void frmConcept::HScroll1_Change() { ShowConceptPage(); }

// Options shows the menu and leaves this window loaded.
void frmConcept::Command3D1_Click() { app_.menu().showMenu(); }

void frmConcept::Command3D2_Click() { endProgram(0); }

// Only the Print key prints. All seven listed controls are hidden while printing, so only the page
// and its title bar text appear.
void frmConcept::PrintConceptPage(int keyCode, Qt::KeyboardModifiers) {
    if (keyCode != Qt::Key_Print) return;
    printWindowPage(app_, *form(), {Frame3D1, Frame3D2, Panel3D1, Panel3D2, Command3D1, Command3D2, HScroll1},
                    "Concept page");
}

}  // namespace quiz
