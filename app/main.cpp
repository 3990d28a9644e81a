#include "ui/main/frmmain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    auto* window = new frmMain;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return application.exec();
}
