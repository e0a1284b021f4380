// The chapter menu: Concepts, Quiz, Exit.
#pragma once

#include <QPointer>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

// Other windows reach the menu through its MenuScreen side, as Continue on the topic window does
// with showMenu.
class FrmMenu2 final : public Window, public MenuScreen {
public:
    explicit FrmMenu2(App& app);
    const char* name() const override { return "FrmMenu2"; }

    void showMenu() override { show(); }

    // These pointers become null once Qt deletes their controls, so they hold controls only while
    // the window is loaded.
    QPointer<Panel3D> Panel3D5;  // chapter title
    QPointer<Frame3D> Frame3D1;  // "Options:"
    QPointer<Command3D> Command3D1;  // "&Concepts"
    QPointer<Panel3D> Panel3D1;
    QPointer<Command3D> Command3D2;  // "&Quiz"
    QPointer<Panel3D> Panel3D2;
    QPointer<Command3D> Command3D4;  // "&Exit"
    QPointer<Panel3D> Panel3D4;

    void Command3D1_Click();  // Concepts
    void Command3D2_Click();  // Quiz
    void Command3D4_Click();  // Exit

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;

private:
    // The App must outlive this window.
    App& app_;
};

}  // namespace quiz
