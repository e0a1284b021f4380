// The wrong-answer notice, and the help window that its Help opens.
#pragma once

#include <QPointer>

#include <QLabel>

#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "engine/markup/surface.h"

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

}  // namespace quiz
