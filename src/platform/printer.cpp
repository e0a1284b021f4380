#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <stdexcept>

#include "engine/results/report.h"

namespace quiz {
namespace {

// Opens the default printer; throws when there is none or it cannot start.
class PrintJob {
public:
    explicit PrintJob(const std::string& documentName) {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) throw std::runtime_error("There is no default printer.");
        printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        printer_->setDocName(QString::fromStdString(documentName));
        printer_->setFullPage(false);
        if (!painter_.begin(printer_.get()))
            throw std::runtime_error("The printer \"" + info.printerName().toStdString() + "\" could not start the job.");
    }
    ~PrintJob() {
        if (painter_.isActive()) painter_.end();
    }
    QPainter& painter() { return painter_; }
    QPrinter& printer() { return *printer_; }
    void finish() {
        if (!painter_.end()) throw std::runtime_error("The printer could not finish the job.");
    }

private:
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
};

class QtPrinter final : public Printer {
public:
    void printItems(const std::vector<PrintItem>& items, const std::string& documentName) override {
        PrintJob job(documentName);
        QPainter& p = job.painter();
        QFont font(QStringLiteral("Courier New"));
        font.setStyleHint(QFont::Monospace);
        font.setPointSizeF(10);
        p.setFont(font);
        const QFontMetricsF fm(font, &job.printer());
        const QRectF page = job.printer().pageLayout().paintRectPixels(job.printer().resolution());
        double y = fm.ascent();
        for (const std::string& line : renderReportText(items)) {
            if (y + fm.descent() > page.height()) {
                job.printer().newPage();
                y = fm.ascent();
            }
            p.drawText(QPointF(0, y), QString::fromStdString(line));
            y += fm.lineSpacing();
        }
        job.finish();
    }

    void printWindow(QWidget& window, const std::string& documentName) override {
        PrintJob job(documentName);
        const QRectF page = job.printer().pageLayout().paintRectPixels(job.printer().resolution());
        paintWindowImage(window, job.painter(), QRectF(QPointF(0, 0), page.size()));
        job.finish();
    }
};

}  // namespace

void paintWindowImage(QWidget& window, QPainter& painter, const QRectF& page) {
    const QSize size = window.size();
    if (size.isEmpty()) return;
    // Widgets painted straight onto a printer go through a screen-sized
    // pixmap; recorded into a picture first, text stays text, and lines and
    // pictures stay lines (a picture control draws its records, not its
    // screen image, when it is recorded).
    QPicture picture;
    {
        QPainter recorder(&picture);
        window.render(&recorder, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    const double s = std::min(page.width() / size.width(), page.height() / size.height());
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(s, s);
    painter.setClipRect(QRect(QPoint(), size), Qt::IntersectClip);
    // Playing a picture scales it from its own resolution to the device's;
    // both are in the window's pixels here.
    if (QPaintDevice* device = painter.device(); device && device->logicalDpiX() > 0 && device->logicalDpiY() > 0)
        painter.scale(picture.logicalDpiX() / double(device->logicalDpiX()),
                      picture.logicalDpiY() / double(device->logicalDpiY()));
    painter.drawPicture(QPointF(0, 0), picture);
    painter.restore();
}

std::unique_ptr<Printer> makeQtPrinter() { return std::make_unique<QtPrinter>(); }

}  // namespace quiz
