// The concept screen, and printing the question and concept pages with the
// Print Screen key.
#include <QBackingStore>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <optional>

#include "windows/frmConcept.h"
#include "windows/FrmMenu2.h"
#include "windows/FrmPick.h"
#include "windows/FrmQuestion.h"
#include "platform/fonts.h"
#include "support/windows/content_fixture.h"
#include "support/windows/window_support.h"

using namespace quiz;
using namespace quiz::testing;

namespace {

struct ConceptRun {
    explicit ConceptRun(const ChapterProfile& p) : profile(p), folder(profile), t(profile) {
        ok = t.start();
        QTest::mouseClick(t.windows->pick->Command3D1, Qt::LeftButton);
    }
    ChapterProfile profile;
    ContentFolder folder;
    TestRun t;
    bool ok = false;
    frmConcept& c() { return *t.windows->conceptScreen; }
    void concepts() { QTest::mouseClick(t.windows->menu->Command3D1, Qt::LeftButton); }
    // Clicks one of the scroll bar's arrows.
    void arrow(bool right) {
        QScrollBar* bar = c().HScroll1;
        const QPoint at = right ? QPoint(bar->width() - 4, bar->height() / 2) : QPoint(4, bar->height() / 2);
        QTest::mouseClick(bar, Qt::LeftButton, {}, at);
    }
};

// Blanks and line ends do not matter in a comparison of printed text.
QString withoutBlanks(QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); }

// A printed page as the real printer makes it: small, text in fonts, and
// no image of the window (a button's face may come from the style's
// images).
void checkVectorPage(const QByteArray& pdf, const QWidget& window) {
    QVERIFY2(pdf.size() < 200 * 1024, qPrintable(QStringLiteral("%1 bytes").arg(pdf.size())));
    QVERIFY2(pdf.contains("/FontFile2"), "the page holds no text");
    static const QRegularExpression image(QStringLiteral("/Subtype /Image\\s*/Width (\\d+)"));
    for (const auto& m : image.globalMatch(QString::fromLatin1(pdf)))
        QVERIFY2(m.captured(1).toInt() < window.width() / 2, qPrintable(m.captured(0)));
}

const char* const NoPdfToText = "pdftotext (poppler-utils) is not installed: the printed text is not checked";

// The text of a printed page as pdftotext reads it, without blanks; nothing
// where pdftotext is not installed.  A pdftotext that fails, or reads no
// text from a page that holds some, fails the test.
std::optional<QString> printedText(const QByteArray& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return std::nullopt;
    QProcess p;
    p.start(tool, {QStringLiteral("-"), QStringLiteral("-")});
    p.write(pdf);
    p.closeWriteChannel();
    const bool finished = p.waitForFinished(20000);
    const QString text = withoutBlanks(QString::fromUtf8(p.readAllStandardOutput()));
    [&] {
        QVERIFY2(finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 qPrintable(QStringLiteral("pdftotext failed: ") + QString::fromUtf8(p.readAllStandardError())));
        QVERIFY2(!text.isEmpty(), "pdftotext read no text from the printed page");
    }();
    return text;
}

// Every piece of text on the window's surface is on the printed page.
void checkSurfacePrinted(const DrawingSurface& surface, const QString& printed) {
    for (const TextRun& run : surface.runs())
        QVERIFY2(printed.contains(withoutBlanks(runText(run))), qPrintable(runText(run)));
}

}  // namespace

class ConceptsTest : public QObject {
    Q_OBJECT

private slots:
    void firstVisitDrawsPageOne() {
        ConceptRun r(chapterProfile03());
        QVERIFY(r.ok);
        r.t.app->run().questionNumber = 7;
        r.concepts();
        QVERIFY(r.c().isVisible());
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("1 of 13"));
        QCOMPARE(r.c().Panel3D1->text(), QStringLiteral("Kinematics"));
        QCOMPARE(r.c().SSPanel1->text(), QStringLiteral("Physics Concepts"));
        QCOMPARE(r.c().HScroll1->minimum(), 1);
        QCOMPARE(r.c().HScroll1->maximum(), 13);
        QCOMPARE(int(r.t.app->run().questionNumber), 0);
        QVERIFY(!r.c().surface()->runs().empty());
        QCOMPARE(r.c().surface()->runs().front().y, 1200.0);
        QVERIFY(r.c().Cimage1->isShown(1));  // page 1 names picture 1
        QCOMPARE(r.c().readsOfConceptFiles(), 1);
    }

    void arrowsStepThroughThePages() {
        ConceptRun r(chapterProfile03());
        r.concepts();
        r.arrow(false);  // at page 1 the left arrow does nothing
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("1 of 13"));
        r.arrow(true);
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("2 of 13"));
        QVERIFY(!r.c().Cimage1->isShown(1));  // the previous page's picture hidden
        for (int i = 0; i < 20; ++i) r.arrow(true);
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("13 of 13"));
        // Options, then Concepts again: the same page, no file read again.
        QTest::mouseClick(r.c().Command3D1, Qt::LeftButton);
        QVERIFY(r.t.windows->menu->isVisible());
        r.folder.removeFile(r.profile.conceptIndexFile);
        r.concepts();
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("13 of 13"));
        QCOMPARE(r.c().readsOfConceptFiles(), 1);
        QVERIFY(!r.t.control.ended());
    }

    void exitEndsTheProgram() {
        ConceptRun r(chapterProfile03());
        r.concepts();
        QTest::mouseClick(r.c().Command3D2, Qt::LeftButton);
        QVERIFY(r.t.control.ended());
        QCOMPARE(r.t.control.status(), 0);
    }

    void chapter01ClosesAndReadsAgain() {
        ConceptRun r(chapterProfile01());
        r.concepts();
        r.arrow(true);
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("2 of 14"));
        QVERIFY(r.c().form()->close() == false);  // the close request unloads it
        settle();
        QVERIFY(!r.c().isLoaded());
        r.concepts();
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("1 of 14"));
        QCOMPARE(r.c().readsOfConceptFiles(), 2);
    }

    void otherChaptersRefuseTheClose() {
        ConceptRun r(chapterProfile03());
        r.concepts();
        r.c().form()->close();
        settle();
        QVERIFY(r.c().isLoaded());
        QVERIFY(r.c().isVisible());
    }

    void windowsBeneathOrHiddenHoldNoScreenBuffer() {
        // Full-screen windows that cannot be seen let go of their screen
        // buffers (5 MB each on a 1280 x 1024 screen) and show whole again.
        ConceptRun r(chapterProfile03());
        r.concepts();
        QWidget* page = r.c().form();
        QWidget* menu = r.t.windows->menu->form();
        QVERIFY(QTest::qWaitForWindowExposed(page));
        QTest::mouseClick(r.c().Command3D1, Qt::LeftButton);  // Options: the menu over the page
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        settle();
        QVERIFY(page->isVisible());
        QVERIFY(page->backingStore()->size().width() <= 1);
        QTest::mouseClick(r.t.windows->menu->Command3D1, Qt::LeftButton);  // Concepts: the page again
        settle();
        QVERIFY(page->isVisible());
        QVERIFY(!screenCheck(*page).onScreen.isNull());
        QTRY_VERIFY(screenCheck(*page).onScreen == screenCheck(*page).drawnAfresh);
        // The topic window lies beneath both; the menu, hidden by the quiz,
        // has no native window at all until it shows again.
        QVERIFY(r.t.windows->pick->form()->backingStore()->size().width() <= 1);
        QTest::mouseClick(r.c().Command3D1, Qt::LeftButton);
        QTest::mouseClick(r.t.windows->menu->Command3D2, Qt::LeftButton);  // Quiz hides the menu
        settle();
        QVERIFY(!menu->isVisible());
        QVERIFY(!menu->testAttribute(Qt::WA_WState_Created));
        QCOMPARE(menu->backingStore(), nullptr);
    }

    void missingConceptFileEndsWithAReport() {
        ConceptRun r(chapterProfile03());
        r.folder.removeFile(r.profile.conceptPagesFile);
        r.concepts();
        QVERIFY(r.t.control.ended());
        QCOMPARE(r.t.control.status(), HandlerRunner::ErrorStatus);
        QVERIFY(QString::fromStdString(r.t.messages.shown.at(0)).contains("Cgraf_03.bin"));
    }

    void printScreenOnTheConceptScreen() {
        ConceptRun r(chapterProfile03());
        r.concepts();
        // Active, so that hiding the focused control would move the focus.
        QVERIFY(QTest::qWaitForWindowActive(r.c().form()));
        r.c().Command3D1->setFocus();
        QTest::keyClick(r.c().Command3D1, Qt::Key_Print);
        QCOMPARE(r.t.printer.windows.size(), size_t(1));
        const auto& hidden = r.t.printer.hiddenAtPrint[0];
        auto wasHidden = [&](const QWidget* w) { return std::find(hidden.begin(), hidden.end(), w) != hidden.end(); };
        for (const QWidget* w : std::initializer_list<const QWidget*>{r.c().Frame3D1, r.c().Frame3D2, r.c().Panel3D1, r.c().Panel3D2,
                                                                     r.c().Command3D1, r.c().Command3D2, r.c().HScroll1})
            QVERIFY(wasHidden(w));
        // The page itself prints, as text; the bars and buttons do not.
        checkVectorPage(r.t.printer.pages[0], *r.c().form());
        QVERIFY(!r.c().surface()->runs().empty());
        QVERIFY(r.c().Cimage1->isShown(1));
        const auto printed = printedText(r.t.printer.pages[0]);
        if (QTest::currentTestFailed()) return;
        QVERIFY(r.c().HScroll1->isVisible());
        QVERIFY(r.c().Command3D2->isVisible());
        QCOMPARE(r.c().Panel3D2->text(), QStringLiteral("1 of 13"));
        QCOMPARE(r.c().form()->focusWidget(), static_cast<QWidget*>(r.c().Command3D1));
        // Other keys print nothing.
        QTest::keyClick(r.c().Command3D1, Qt::Key_P);
        QCOMPARE(r.t.printer.windows.size(), size_t(1));

        if (!printed) QSKIP(NoPdfToText);
        checkSurfacePrinted(*r.c().surface(), *printed);
        QVERIFY(printed->contains(QStringLiteral("Conceptpicture1")));  // the picture's own text
        for (const char* gone : {"PhysicsConcepts", "1of13", "Options", "Exit", "Screen"})
            QVERIFY2(!printed->contains(QLatin1String(gone)), gone);
    }

    void printScreenOnTheQuestionScreen() {
        ConceptRun r(smallChapter(30));
        QTest::mouseClick(r.t.windows->menu->Command3D2, Qt::LeftButton);
        FrmQuestion& q = *r.t.windows->question;
        // Before Start: the start button stays; the focus moves to the answer box.
        QTest::keyClick(q.Command3D1, Qt::Key_Print);
        QCOMPARE(r.t.printer.windows.size(), size_t(1));
        const auto& hidden = r.t.printer.hiddenAtPrint[0];
        auto wasHidden = [&](const QWidget* w) { return std::find(hidden.begin(), hidden.end(), w) != hidden.end(); };
        for (const QWidget* w : std::initializer_list<const QWidget*>{q.Panel3D1, q.Panel3D2, q.Panel3D3, q.Panel3D4, q.Panel3D9,
                                                                     q.Frame3D3, q.SSPanel1, q.Command3D2, q.Text1})
            QVERIFY(wasHidden(w));
        QVERIFY(!wasHidden(q.Command3D1));
        checkVectorPage(r.t.printer.pages[0], *q.form());
        const auto beforeStart = printedText(r.t.printer.pages[0]);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(q.form()->focusWidget(), static_cast<QWidget*>(q.Text1));
        QVERIFY(q.Frame3D3->isVisible());
        QTest::mouseClick(q.Command3D1, Qt::LeftButton);
        QTest::keyClick(q.Text1, Qt::Key_Print);
        QCOMPARE(r.t.printer.windows.size(), size_t(2));
        // The question and its choices print as text, Greek letters too;
        // the name, the score and the buttons do not.
        checkVectorPage(r.t.printer.pages[1], *q.form());
        QVERIFY(!q.surface()->runs().empty());
        const auto question = printedText(r.t.printer.pages[1]);
        if (QTest::currentTestFailed()) return;
        QVERIFY(q.Command3D2->isVisible());
        QVERIFY(q.Panel3D3->isVisible());
        QCOMPARE(q.Panel3D3->text(), QStringLiteral("10"));  // no answer was taken
        // A failing printer says so and the quiz goes on.
        r.t.printer.failWith = "There is no default printer.";
        QTest::keyClick(q.Text1, Qt::Key_Print);
        QVERIFY(!r.t.control.ended());
        QCOMPARE(QString::fromStdString(r.t.messages.shown.at(0)),
                 QStringLiteral("The page could not be printed: There is no default printer."));
        QVERIFY(q.Frame3D3->isVisible());

        if (!beforeStart || !question) QSKIP(NoPdfToText);
        QCOMPARE(*beforeStart, QStringLiteral("StartQuiz"));
        checkSurfacePrinted(*q.surface(), *question);
        QVERIFY(question->contains(QStringLiteral("\u0394v/\u0394t")));
        for (const char* gone : {"Lovelace", "Score", "Exit", "StartQuiz", "Kinematics"})
            QVERIFY2(!question->contains(QLatin1String(gone)), gone);
    }
};

QTEST_MAIN(ConceptsTest)
#include "test_concepts.moc"
