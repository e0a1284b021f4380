// The question screen: one quiz.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class FrmQuestion final : public Window {
public:
    explicit FrmQuestion(App& app);

    Panel3D* SSPanel1 = nullptr;  // quiz title
    Panel3D* Panel3D2 = nullptr;  // name panel

protected:
    void build(FormWidget& form) override;
    void onLoad() override;

private:
    App& app_;
};

}  // namespace quiz
