// The baseline of the start-up and memory figures: a bare Qt program that
// shows one maximized window with one label, and does nothing else.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Physics Quiz"));
    label.setAlignment(Qt::AlignCenter);
    // The whole screen also where no window manager maximizes it.
    label.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    label.showMaximized();
    return QApplication::exec();
}
