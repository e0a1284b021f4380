// The analysis window that closes every quiz.
#pragma once

#include <QPointer>

#include <array>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "engine/results/analysis.h"

namespace quiz {

class App;

class FrmStats final : public Window, public AnalysisScreen {
public:
    explicit FrmStats(App& app);
    const char* name() const override { return "FrmStats"; }

    QPointer<Frame3D> Frame3D1;  // "Analysis"
    QPointer<Panel3D> Panel3D2;  // column labels
    QPointer<Panel3D> Panel3D6;
    QPointer<Panel3D> Panel3D7;
    QPointer<Panel3D> Panel3D8;
    std::array<QPointer<Panel3D>, 9> Panel3D1{};  // topic names, rows 0..8
    std::array<QPointer<Panel3D>, 9> Panel3D3{};  // presented
    std::array<QPointer<Panel3D>, 9> Panel3D4{};  // answered correctly
    std::array<QPointer<Panel3D>, 9> Panel3D5{};  // percent correct
    QPointer<Panel3D> Panel3D9;   // "Trial No."
    QPointer<Panel3D> Panel3D10;  // trial number
    QPointer<Panel3D> Panel3D11;  // "Quiz Score"
    QPointer<Panel3D> Panel3D12;
    QPointer<Panel3D> Panel3D13;
    QPointer<Panel3D> Panel3D14;  // quiz score
    QPointer<Panel3D> Panel3D15;  // highest score
    QPointer<Panel3D> Panel3D16;  // average score
    QPointer<Panel3D> Panel3D17;
    QPointer<Panel3D> Panel3D18;  // average percent correct
    QPointer<Panel3D> Panel3D19;  // backdrop of the buttons
    QPointer<Command3D> Command3D3;  // "&Repeat Quiz"
    QPointer<Command3D> Command3D4;  // "&Options"
    QPointer<Command3D> Command3D2;  // "&Print"
    QPointer<Command3D> Command3D1;  // "&Exit"

    void ShowAnalysis();
    void Command3D1_Click();  // Exit
    void Command3D2_Click();  // Print
    void PrintAnalysisReport();
    void Command3D3_Click();  // Repeat Quiz
    void Command3D4_Click();  // Options

    // What the question screen asks of the analysis screen.
    void showQuizAnalysis() override;

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;

private:
    // The first steps of Repeat Quiz and Options: the next quiz drawn, the
    // help window loaded, this window hidden.
    void prepareNextQuiz();

    App& app_;
};

}  // namespace quiz
