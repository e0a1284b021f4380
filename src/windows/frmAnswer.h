// The wrong-answer notice: the right letter, Help and OK.
#pragma once

#include <QPointer>

#include <QLabel>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class frmAnswer final : public Window, public AnswerNotice {
public:
    explicit frmAnswer(App& app);
    const char* name() const override { return "frmAnswer"; }

    QPointer<PictureControl> Image1;
    QPointer<QLabel> Label1;     // "The Correct Answer is B"
    QPointer<Command3D> Command2;  // "&Help"
    QPointer<Command3D> Command1;  // "&OK"

    void Command1_Click();  // OK
    void Command2_Click();  // Help

    // What the question screen asks of the notice.
    void showCorrectAnswer(char letter) override;
    void hideNotice() override { hide(); }
    void unloadNotice() override { unload(); }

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
