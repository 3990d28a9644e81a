// Test doubles for the desktop services of the platform layer, all of one shape: each keeps what
// the program asked of it, in order, and runs its on... hook, if set, while handling a request
// (the hook may throw, as a failing desktop call would). So no test blocks in a modal box,
// starts a browser or restacks real windows. PlatformDoubles puts all three in place for its
// lifetime and gives back whatever was in place before.
#pragma once

#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/windowpos.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class RecordingMessageBox final : public platform::MessageBox {
public:
    void showMessage(QWidget* owner, const QString& prompt) override
    {
        owners.push_back(owner);
        prompts.push_back(prompt.toStdString());
        if (onShow)
            onShow();
    }

    std::vector<QWidget*> owners;
    std::vector<std::string> prompts;
    std::function<void()> onShow; // runs while the "box" is open
};

class RecordingShell final : public platform::Shell {
public:
    void openAddress(const QString& address) override
    {
        addresses.push_back(address);
        if (onOpen)
            onOpen();
    }

    std::vector<QString> addresses;
    std::function<void()> onOpen;
};

class RecordingWindowPositioner final : public platform::WindowPositioner {
public:
    struct Request {
        WId window;
        bool onTop;
    };

    bool keepOnTop(WId window, bool onTop) override
    {
        requests.push_back({window, onTop});
        if (onKeepOnTop)
            onKeepOnTop();
        return result;
    }

    std::vector<Request> requests;
    std::function<void()> onKeepOnTop;
    bool result = true;
};

struct PlatformDoubles {
    RecordingMessageBox messageBox;
    RecordingShell shell;
    RecordingWindowPositioner windowPositioner;

private:
    platform::Seam<platform::MessageBox>::Replacement messageBoxInPlace_{messageBox};
    platform::Seam<platform::Shell>::Replacement shellInPlace_{shell};
    platform::Seam<platform::WindowPositioner>::Replacement positionerInPlace_{windowPositioner};
};
