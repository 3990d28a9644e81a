#include "messagebox.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

class DesktopMessageBox final : public MessageBox {
public:
    void showMessage(QWidget* owner, const QString& prompt) override
    {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Quillmark"), prompt, QMessageBox::Ok,
                        owner);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        // Styles that put icons on dialog buttons would give OK a check mark; the box is plain.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
};

} // namespace

template <>
MessageBox& Seam<MessageBox>::desktop()
{
    static DesktopMessageBox box;
    return box;
}

} // namespace platform
