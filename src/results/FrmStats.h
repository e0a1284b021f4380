// The analysis window that closes every quiz.
#pragma once

#include <array>
#include <functional>

#include "platform/controls.h"
#include "platform/form.h"
#include "results/analysis.h"

namespace quiz {

class App;

class FrmStats final : public Window {
public:
    explicit FrmStats(App& app);
    const char* name() const override { return "FrmStats"; }

    Frame3D* Frame3D1 = nullptr;  // "Analysis"
    Panel3D* Panel3D2 = nullptr;  // column labels
    Panel3D* Panel3D6 = nullptr;
    Panel3D* Panel3D7 = nullptr;
    Panel3D* Panel3D8 = nullptr;
    std::array<Panel3D*, 9> Panel3D1{};  // topic names, rows 0..8
    std::array<Panel3D*, 9> Panel3D3{};  // presented
    std::array<Panel3D*, 9> Panel3D4{};  // answered correctly
    std::array<Panel3D*, 9> Panel3D5{};  // percent correct
    Panel3D* Panel3D9 = nullptr;   // "Trial No."
    Panel3D* Panel3D10 = nullptr;  // trial number
    Panel3D* Panel3D11 = nullptr;  // "Quiz Score"
    Panel3D* Panel3D12 = nullptr;
    Panel3D* Panel3D13 = nullptr;
    Panel3D* Panel3D14 = nullptr;  // quiz score
    Panel3D* Panel3D15 = nullptr;  // highest score
    Panel3D* Panel3D16 = nullptr;  // average score
    Panel3D* Panel3D17 = nullptr;
    Panel3D* Panel3D18 = nullptr;  // average percent correct
    Panel3D* Panel3D19 = nullptr;  // backdrop of the buttons
    Command3D* Command3D3 = nullptr;  // "&Repeat Quiz"
    Command3D* Command3D4 = nullptr;  // "&Options"
    Command3D* Command3D2 = nullptr;  // "&Print"
    Command3D* Command3D1 = nullptr;  // "&Exit"

    void ShowAnalysis();
    void Command3D1_Click();  // Exit
    void Command3D2_Click();  // Print
    void PrintAnalysisReport();
    void Command3D3_Click();  // Repeat Quiz
    void Command3D4_Click();  // Options

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;

private:
    App& app_;
};

}  // namespace quiz
