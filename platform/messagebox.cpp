#include "messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace platform {
namespace {

class DesktopMessageBox final : public MessageBox {
public:
    void show(std::string_view prompt) override
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmark"),
                        QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        box.exec();
    }
};

MessageBox* replacement = nullptr;

} // namespace

MessageBox& messageBox()
{
    static DesktopMessageBox desktop;
    return replacement ? *replacement : desktop;
}

void setMessageBox(MessageBox* box)
{
    replacement = box;
}

} // namespace platform
