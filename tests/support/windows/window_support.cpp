/*
 * Implements the fakes' recording methods and the lifetime of a TestRun. TestRun seeds the fake
 * clipboard, builds App on the shared services and ChapterWindows on App, and tears them down in
 * reverse order before draining posted deletes with settle. FakePrinter keeps, for each call, the
 * items, or the window's name, its hidden children and a PDF of its page.
 */
#include "support/windows/window_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QTemporaryDir>

namespace quiz::testing {

double ScriptedRandom::next() {
    if (!values.empty()) {
        const double v = values.front();
        values.pop_front();
        return v;
    }
    // Once the scripted values run out, this takes a linear congruential step that wraps at
    // unsigned width. The 24 bits above the low 8, divided by 2^24, give a value in [0, 1).
    state_ = state_ * 1103515245u + 12345u;
    return ((state_ >> 8) & 0xFFFFFF) / double(1 << 24);
}

void FakePrinter::printItems(const std::vector<PrintItem>& items, const std::string&) {
    // Throws before recording anything, so a failed print leaves reports unchanged.
    if (!failWith.empty()) throw std::runtime_error(failWith);
    reports.push_back(items);
}

void FakePrinter::printWindow(QWidget& window, const std::string&) {
    if (!failWith.empty()) throw std::runtime_error(failWith);
    windows.push_back(window.objectName().toStdString());
    std::vector<const QWidget*> hidden;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (!w->isVisibleTo(&window)) hidden.push_back(w);
    hiddenAtPrint.push_back(hidden);
    // A printer that writes PDF: the window reaches it as it reaches a real
    // printer.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("page.pdf"));
    {
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(file);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        paintWindowImage(window, painter, QRectF(QPointF(0, 0), pdf.pageLayout().paintRectPixels(pdf.resolution()).size()));
    }
    QFile written(file);
    written.open(QIODevice::ReadOnly);
    pages.push_back(written.readAll());
}

TestRun::TestRun(const ChapterProfile& profile, std::string launchText) {
    clipboard.content = std::move(launchText);
    app = std::make_unique<App>(profile, services);
    windows = std::make_unique<ChapterWindows>(*app);
}

TestRun::~TestRun() {
    // The windows go first because they were built on *app.
    windows.reset();
    app.reset();
    settle();
}

std::vector<QWidget*> visibleWindows() {
    std::vector<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.push_back(w);
    return out;
}

void settle() {
    // Deletes are sent both before and after processing, because handlers run during processing
    // may post more of them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

ScreenCheck screenCheck(QWidget& window) {
    const QImage onScreen = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return {onScreen, fresh.copy(QRect(QPoint(0, 0), onScreen.size()))};
}

}  // namespace quiz::testing
