// The concept screen.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace quiz {

class App;

class frmConcept final : public Window {
public:
    explicit frmConcept(App& app);

    Panel3D* Panel3D1 = nullptr;  // chapter title

    // Draws the page that the scroll bar selects.
    void ShowConceptPage();

protected:
    bool hasCloseBox() const override;
    bool isResizable() const override;
    void build(FormWidget& form) override;
    void onLoad() override;

private:
    App& app_;
};

}  // namespace quiz
