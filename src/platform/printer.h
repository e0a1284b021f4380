// The printer: the analysis report as lines of text in a monospace font, and
// a window's image, on the system's default printer.
#pragma once

#include <memory>
#include <string>
#include <vector>

class QPainter;
class QRectF;
class QWidget;

namespace quiz {

struct PrintItem;

class Printer {
public:
    virtual ~Printer() = default;
    // Prints the items as one document and ends the job.  Throws
    // std::runtime_error, in plain words, when it cannot print.
    virtual void printItems(const std::vector<PrintItem>& items, const std::string& documentName) = 0;
    // Prints the image of a window (its client area as it now shows) and
    // ends the job.
    virtual void printWindow(QWidget& window, const std::string& documentName) = 0;
};

// Paints the image of a window, its client area as it now shows (its own
// drawing, its pictures and the controls not hidden), scaled to fit `page`
// and placed at its top left: text as text and drawings as lines, the way
// the window draws them.
void paintWindowImage(QWidget& window, QPainter& painter, const QRectF& page);

// The default printer of the system, through Qt's print support.
std::unique_ptr<Printer> makeQtPrinter();

}  // namespace quiz
