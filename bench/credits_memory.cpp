// Resident memory across many openings of the credits window from the main window, each shown
// modally and closed again as a user would. Run it on a real X server, where windows carry
// their icons: xvfb-run -a credits_memory [OPENINGS].
#include "ui/main/frmmain.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

double residentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int openings = argc > 1 ? std::atoi(argv[1]) : 1000;
    int noArguments = 1;
    QApplication application(noArguments, argv);

    auto* main = new frmMain;
    main->show();
    QApplication::processEvents();

    // Closes each credits window as soon as it is up and painted.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* credits = QApplication::activeModalWidget())
            credits->close();
    });
    closer.start(0);

    const double beforeAny = residentMiB();
    main->cmdCredits_Click();
    const double afterFirst = residentMiB();
    for (int opening = 1; opening < openings; ++opening) {
        main->cmdCredits_Click();
        if ((opening + 1) % 100 == 0)
            std::printf("after %4d openings: %7.2f MiB\n", opening + 1, residentMiB());
    }
    const double afterAll = residentMiB();
    std::printf("resident before any opening %.2f MiB, after the first %.2f MiB, after %d %.2f MiB: "
                "%+.2f MiB since the first\n",
                beforeAny, afterFirst, openings, afterAll, afterAll - afterFirst);
    delete main;
    return 0;
}
