// The least any Qt Widgets program of ours can cost: one empty top-level window the size of the
// main window, shown, and the event loop. startup.py measures it beside the real program, so
// what the toolkit costs on this machine is not counted against our own code. It runs until it
// is closed or killed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillmark floor"));
    window.setFixedSize(625, 561);
    window.show();
    return application.exec();
}
