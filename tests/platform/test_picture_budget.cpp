// Every saved picture of fuzz/regressions/metafile (pictures that once
// crashed the player or froze the window for seconds, and more of their
// kinds) draws in bounded time in the real picture control: under 100 ms
// at its natural size and under 400 ms at four times that, in a window of
// 1280 x 1024 pixels.
//
// The time is the thread's CPU time of the control's first draw, the best
// of three draws (a draw held up once, by the first use of a font face or
// by a busy machine, says nothing of the picture).  In a build without optimization (the
// sanitizer build of the tests) the bounds are five times as long
// (draw_clock.h), still far below the seconds that these pictures once
// took.
#include <QDir>
#include <QTest>

#include <algorithm>
#include <vector>

#include "engine/pictures/picture_bytes.h"
#include "platform/controls.h"
#include "platform/draw_clock.h"
#include "platform/form.h"

using namespace quiz;

namespace {

using quiz::testing::kDrawTimeAllowance;
using quiz::testing::threadCpuMilliseconds;

// The thread CPU time of drawing the picture in a fresh control of a
// 1280 x 1024 window whose scale is `scale` times the natural one.
double drawMilliseconds(const QByteArray& bytes, int scale) {
    FormWidget form(WindowKind::Dialog, false, false);
    form.setFixedScale(scale / 15.0);
    form.resize(1280, 1024);
    auto* control = new PictureControl(
        &form, PictureBytes{reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    const QSizeF natural = control->naturalSizeTwips();
    control->setGeometry(20, 20, std::max(1, qRound(natural.width() * scale / 15)),
                         std::max(1, qRound(natural.height() * scale / 15)));
    const double start = threadCpuMilliseconds();
    form.grab();
    return threadCpuMilliseconds() - start;
}

}  // namespace

class PictureBudgetTest : public QObject {
    Q_OBJECT

private slots:
    void savedPicturesDrawInBoundedTime_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("scale");
        QTest::addColumn<double>("bound");
        const QDir folder(QUIZ_METAFILE_REGRESSIONS);
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        QVERIFY2(names.size() >= 10, qPrintable(folder.path()));
        for (const QString& name : names) {
            QTest::addRow("%s at 1x", qPrintable(name)) << folder.filePath(name) << 1 << 100.0;
            QTest::addRow("%s at 4x", qPrintable(name)) << folder.filePath(name) << 4 << 400.0;
        }
    }

    void savedPicturesDrawInBoundedTime() {
        QFETCH(QString, file);
        QFETCH(int, scale);
        QFETCH(double, bound);
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray bytes = in.readAll();
        const double ms = std::min({drawMilliseconds(bytes, scale), drawMilliseconds(bytes, scale),
                                    drawMilliseconds(bytes, scale)});
        QVERIFY2(ms < bound * kDrawTimeAllowance,
                 qPrintable(QString("drawn in %1 ms of CPU, bound %2 ms").arg(ms, 0, 'f', 1).arg(bound * kDrawTimeAllowance)));
    }
};

QTEST_MAIN(PictureBudgetTest)
#include "test_picture_budget.moc"
