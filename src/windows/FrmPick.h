// The topic window: the chapter's nine topics, each with a check box.
#pragma once

#include <QPointer>

#include <array>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class FrmPick final : public Window, public TopicScreen {
public:
    explicit FrmPick(App& app);
    const char* name() const override { return "FrmPick"; }

    void showTopics() override { show(); }

    // Controls (valid while loaded).
    QPointer<Panel3D> Panel3D2;                 // chapter title
    QPointer<Frame3D> Frame3D1;                 // "Select Topics:"
    std::array<QPointer<Check3D>, 10> Check3D1{};         // 1..9; 0 hidden placeholder
    std::array<QPointer<Panel3D>, 10> Panel3D1{};         // 1..9 topic names; 0 placeholder
    QPointer<Panel3D> Panel3D3;                 // hint
    QPointer<Command3D> Command3D1;             // "&Continue"
    QPointer<Command3D> Command3D2;             // "&Exit"

    void ParseLaunchText();
    void Check3D1_Click(int index);
    void Command3D1_Click();
    void Command3D2_Click();

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;

private:
    App& app_;
};

}  // namespace quiz
