#include "platform/messagebox.h"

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

DesktopMessageBox desktopMessageBox;

} // namespace

template <> MessageBox* const Seam<MessageBox>::desktop_ = &desktopMessageBox;

} // namespace platform
