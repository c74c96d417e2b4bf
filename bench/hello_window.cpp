// The peer of the program's start: a Qt Widgets window with a label, shown, and ended as soon as
// it has been shown; built with the program's own flags.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QLabel("hello"));
    window.resize(1024, 768);
    window.show();
    // Ended where the window has been shown, as the program is for the measure: neither takes its
    // window down.
    QTimer::singleShot(0, &app, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
    return app.exec();
}
