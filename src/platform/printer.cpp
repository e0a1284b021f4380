#include "platform/printer.h"

#include <QFontMetricsF>
#include <QPainter>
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
        QPainter& p = job.painter();
        const QRectF page = job.printer().pageLayout().paintRectPixels(job.printer().resolution());
        const QSize size = window.size();
        if (size.isEmpty()) {
            job.finish();
            return;
        }
        const double s = std::min(page.width() / size.width(), page.height() / size.height());
        p.scale(s, s);
        window.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        job.finish();
    }
};

}  // namespace

std::unique_ptr<Printer> makeQtPrinter() { return std::make_unique<QtPrinter>(); }

}  // namespace quiz
