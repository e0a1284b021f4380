// Printing a page window's image with its bars and buttons hidden for the
// moment of printing.
#pragma once

#include <QWidget>

#include <initializer_list>
#include <string>

namespace quiz {

class App;

// Hides `controls` in order, prints the window's image on the default
// printer, and shows them again in the same order.  A printer that fails
// says so in a message; the run goes on.
void printWindowPage(App& app, QWidget& window, std::initializer_list<QWidget*> controls, const std::string& documentName);

}  // namespace quiz
