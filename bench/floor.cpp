// The least any Qt Widgets program of ours can cost: one empty top-level window the size of the
// main window, shown, and the event loop. startup.py measures it beside the real program, so
// what the toolkit costs on this machine is not counted against our own code, and gives it the
// main window's size as WIDTH HEIGHT. It runs until it is closed or killed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList size = QApplication::arguments();
    if (size.size() != 3)
        return 2;
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillmark floor"));
    window.setFixedSize(size[1].toInt(), size[2].toInt());
    window.show();
    return application.exec();
}
