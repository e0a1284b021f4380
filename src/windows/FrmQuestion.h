// The question screen: one quiz, from its start button to the last
// question, with the answer keys, the score and the time penalty.
#pragma once

#include <QPointer>

#include <array>
#include <memory>

#include "app/screens.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/services.h"
#include "engine/quiz/quiz_draw.h"
#include "engine/markup/surface.h"

namespace quiz {

class App;

class FrmQuestion final : public Window, public QuizScreen {
public:
    explicit FrmQuestion(App& app);
    const char* name() const override { return "FrmQuestion"; }
    ~FrmQuestion() override;

    // Controls (valid while loaded).
    QPointer<Frame3D> Frame3D3;      // the bar across the top
    QPointer<Panel3D> SSPanel1;      // quiz title
    QPointer<Panel3D> Panel3D4;      // "Question"
    QPointer<Panel3D> Panel3D1;      // question number
    QPointer<Panel3D> Panel3D2;      // name panel
    QPointer<Panel3D> Panel3D9;      // "Score"
    QPointer<Panel3D> Panel3D3;      // the running score
    QPointer<Command3D> Command3D1;  // "&Start Quiz"
    QPointer<Command3D> Command3D2;  // "&Exit"
    QPointer<AnswerBox> Text1;       // the answer box
    Timer* Timer1 = nullptr;          // the time penalty
    PictureArrayWidget* Image1 = nullptr;
    DrawingSurface* surface() { return surface_.get(); }

    // Handlers.
    void StartQuiz();
    void Command3D1_KeyPress(int key);
    void Command3D2_Click();
    void HandleAnswerKey(int key);
    void TimePenalty();
    void DrawQuiz();
    void PrintQuestionPage(int keyCode, Qt::KeyboardModifiers shift);

    // Shared steps: the next question after a right answer or a pass, and
    // the end of a quiz, which every path to it calls.
    void AdvanceQuestion();
    void FinishQuiz(NoticeAtEnd notice) override;
    void ShowNextQuestion();

    // What the other windows ask of the screen.
    void prepareQuiz() override { load(); }
    void showQuiz() override { show(); }
    bool hasNextQuestion() const override;
    void enableAfterNotice() override;
    void nextQuestionAfterNotice() override;
    QWidget* dialogOwner() override { return isLoaded() ? form() : nullptr; }

    // The score, kept in the score panel's caption.
    double score() const;
    void setScore(double value);

protected:
    void build(FormWidget& form) override;
    void afterBuild() override;
    void onLoad() override;
    void onUnload() override;

private:
    void startPenaltyPeriod();

    App& app_;
    BankState bank_;  // outlives every unload
    std::unique_ptr<DrawingSurface> surface_;
    std::unique_ptr<Timer> timer_;
    std::unique_ptr<PictureArrayWidget> pictures_;
};

}  // namespace quiz
