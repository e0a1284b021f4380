#include "windows/screen_print.h"

#include <vector>

#include "app/app.h"

namespace quiz {

void printWindowPage(App& app, QWidget& window, std::initializer_list<QWidget*> controls, const std::string& documentName) {
    // Hiding a control that has the focus moves it on; it comes back after.
    QWidget* focus = window.focusWidget();
    std::vector<std::pair<QWidget*, bool>> hidden;
    for (QWidget* w : controls) {
        hidden.emplace_back(w, !w->isHidden());
        w->hide();
    }
    std::string failure;
    try {
        app.services().printer.printWindow(window, documentName);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    for (auto& [w, wasShown] : hidden)
        if (wasShown) w->show();
    if (focus) focus->setFocus();
    if (!failure.empty()) app.services().messages.show("The page could not be printed: " + failure);
}

}  // namespace quiz
