// The program's message box: modal, captioned "Quillmark", showing a prompt with one OK button.
// show() returns once the user has closed it.
#pragma once

#include <string_view>

namespace platform {

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(std::string_view prompt) = 0;
};

// The desktop's message box, or the one a test has put in its place.
MessageBox& messageBox();
// Puts `box` in the desktop's place; nullptr puts the desktop's back.
void setMessageBox(MessageBox* box);

} // namespace platform
