// The program's message box: modal, captioned "Quillmark", showing a prompt as plain text with
// one plain OK button. showMessage() returns once the user has closed it.
#pragma once

#include "platform/seam.h"

#include <QString>

class QWidget;

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    // `owner` is the window the box stands over, or nullptr.
    virtual void showMessage(QWidget* owner, const QString& prompt) = 0;
};

template <>
MessageBox* const Seam<MessageBox>::desktop_;

inline void showMessage(QWidget* owner, const QString& prompt)
{
    Seam<MessageBox>::current().showMessage(owner, prompt);
}

} // namespace platform
