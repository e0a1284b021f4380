// The wrong-answer notice, and the help window that its Help opens.
#pragma once

#include <QPointer>

#include <QLabel>

#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "render/surface.h"

namespace quiz {

class App;

class frmAnswer final : public Window {
public:
    explicit frmAnswer(App& app);
    const char* name() const override { return "frmAnswer"; }

    QPointer<PictureControl> Image1;
    QPointer<QLabel> Label1;     // "The Correct Answer is B"
    QPointer<Command3D> Command2;  // "&Help"
    QPointer<Command3D> Command1;  // "&OK"

    void Command1_Click();  // OK
    void Command2_Click();  // Help

protected:
    WindowKind kind() const override { return WindowKind::Dialog; }
    TwipRect dialogRect() const override { return {2340, 2580, 4935, 2745}; }
    QWidget* owner() override;
    void build(FormWidget& form) override;
    void afterBuild() override;

private:
    App& app_;
};

class frmHelp final : public Window {
public:
    explicit frmHelp(App& app);
    const char* name() const override { return "frmHelp"; }
    ~frmHelp() override;

    QPointer<Command3D> Command1;  // "&OK"
    PictureArrayWidget* Image1 = nullptr;
    DrawingSurface* surface() { return surface_.get(); }

    void Command1_Click();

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

// Draws the help page of the question on screen on the help window.
void ShowHelpPage(App& app);

}  // namespace quiz
