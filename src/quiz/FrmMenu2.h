// The chapter menu: Concepts, Quiz, Exit.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class FrmMenu2 final : public Window {
public:
    explicit FrmMenu2(App& app);
    const char* name() const override { return "FrmMenu2"; }

    Panel3D* Panel3D5 = nullptr;  // chapter title
    Frame3D* Frame3D1 = nullptr;  // "Options:"
    Command3D* Command3D1 = nullptr;  // "&Concepts"
    Panel3D* Panel3D1 = nullptr;
    Command3D* Command3D2 = nullptr;  // "&Quiz"
    Panel3D* Panel3D2 = nullptr;
    Command3D* Command3D4 = nullptr;  // "&Exit"
    Panel3D* Panel3D4 = nullptr;

    void Command3D1_Click();  // Concepts
    void Command3D2_Click();  // Quiz
    void Command3D4_Click();  // Exit

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;

private:
    App& app_;
};

}  // namespace quiz
