// The help window: the help page of the question missed, and its OK back to
// the quiz.
#pragma once

#include <QPointer>

#include <memory>

#include "app/screens.h"
#include "engine/markup/surface.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class frmHelp final : public Window, public HelpScreen {
public:
    explicit frmHelp(App& app);
    const char* name() const override { return "frmHelp"; }
    ~frmHelp() override;

    QPointer<Command3D> Command1;  // "&OK"
    PictureArrayWidget* Image1 = nullptr;
    DrawingSurface* surface() { return surface_.get(); }

    void Command1_Click();
    // Draws the help page of the question on screen, loading the window.
    void ShowHelpPage();

    // What the notice and the analysis screen ask of the help window.
    void prepareHelp() override { load(); }
    void showHelp() override;

protected:
    WindowKind kind() const override { return WindowKind::Dialog; }
    bool isResizable() const override { return true; }
    TwipRect dialogRect() const override { return {300, 2340, 7890, 4695}; }
    QWidget* owner() override;
    void build(FormWidget& form) override;
    void onUnload() override;

private:
    App& app_;
    std::unique_ptr<DrawingSurface> surface_;
    std::unique_ptr<PictureArrayWidget> pictures_;
};

}  // namespace quiz
