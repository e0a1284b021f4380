// The concept screen: the chapter's concept pages, one at a time, chosen
// with the scroll bar's arrows.
#pragma once

#include <QPointer>

#include <QScrollBar>

#include <memory>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "engine/content/content.h"
#include "engine/markup/surface.h"

namespace quiz {

class App;

class frmConcept final : public Window, public ConceptScreen {
public:
    explicit frmConcept(App& app);
    const char* name() const override { return "frmConcept"; }
    ~frmConcept() override;

    void showConcepts() override;

    QPointer<Command3D> Command3D2;  // "&Exit"
    QPointer<Command3D> Command3D1;  // "&Options"
    QPointer<Panel3D> Panel3D2;      // page panel: "3 of 13"
    QPointer<Frame3D> Frame3D2;      // "Screen"
    QPointer<Panel3D> Panel3D1;      // chapter title
    QPointer<Frame3D> Frame3D1;      // the top bar
    QPointer<QScrollBar> HScroll1;   // the page chooser
    QPointer<Panel3D> SSPanel1;      // "Physics Concepts"
    PictureArrayWidget* Cimage1 = nullptr;
    DrawingSurface* surface() { return surface_.get(); }

    void LoadConceptPages();
    // Draws the page that the scroll bar selects.
    void ShowConceptPage();
    void Command3D1_Click();  // Options
    void Command3D2_Click();  // Exit
    void HScroll1_Change();
    void PrintConceptPage(int keyCode, Qt::KeyboardModifiers shift);

    // How many times the concept files were read in this run.
    int readsOfConceptFiles() const { return reads_; }

protected:
    bool hasCloseBox() const override;
    bool isResizable() const override;
    // Chapter 12's sizable window, restored: its design place and size.
    TwipRect restoredRect() const override { return {60, 345, 9480, 6795}; }
    void build(FormWidget& form) override;
    void onLoad() override;
    void onUnload() override;

private:
    App& app_;
    ConceptTable pages_{};          // ConceptLines
    ConceptPositions positions_{};  // ConceptPositions
    std::unique_ptr<DrawingSurface> surface_;
    std::unique_ptr<PictureArrayWidget> pictures_;
    int reads_ = 0;
};

}  // namespace quiz
