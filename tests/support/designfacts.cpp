// Writes what the Python tests and benchmarks need to know of the windows, as the windows
// themselves are built: each window's title and size, and the place of each named control in
// it, as JSON, by the window's objectName. The scripts that drive the real program from outside read this file, so a
// window's design is written only once, in its table.
//
// Usage: quillmark_designfacts OUTPUT.json
#include "ui/credits/frmcredits.h"
#include "ui/main/frmmain.h"
#include "ui/splash/frmsplash.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

QJsonObject describe(const QWidget& window)
{
    QJsonObject controls;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QPoint at = control->mapTo(&window, QPoint(0, 0));
        controls.insert(name, QJsonArray{at.x(), at.y(), control->width(), control->height()});
    }
    return {
        {QStringLiteral("title"), window.windowTitle()},
        {QStringLiteral("size"), QJsonArray{window.width(), window.height()}},
        {QStringLiteral("controls"), controls},
    };
}

} // namespace

int main(int argc, char** argv)
{
    // Nothing is shown: the windows are only built and measured.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quillmark_designfacts OUTPUT.json\n";
        return 2;
    }

    frmSplash splash([]() -> QWidget* { return nullptr; }); // its start-up sequence is not run
    frmMain main;
    frmCredits credits(nullptr);
    QJsonObject windows;
    for (const QWidget* window : {static_cast<QWidget*>(&splash), static_cast<QWidget*>(&main),
                                  static_cast<QWidget*>(&credits)})
        windows.insert(window->objectName(), describe(*window));

    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(QJsonDocument(windows).toJson()) < 0) {
        QTextStream(stderr) << "cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
