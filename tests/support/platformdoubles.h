// Test doubles for the desktop services of the platform layer. Each records what the program
// asked of it, so no test blocks in a modal box, starts a browser or restacks real windows.
// PlatformDoubles puts all three in place for its lifetime and the desktop's back afterwards.
#pragma once

#include "platform/messagebox.h"
#include "platform/shell.h"
#include "platform/windowpos.h"

#include <functional>
#include <string>
#include <vector>

class RecordingMessageBox final : public platform::MessageBox {
public:
    void show(std::string_view prompt) override
    {
        prompts.emplace_back(prompt);
        if (onShow)
            onShow();
    }

    std::vector<std::string> prompts;
    std::function<void()> onShow; // runs while the "box" is open
};

class RecordingShell final : public platform::Shell {
public:
    struct Call {
        std::int32_t owner;
        std::string operation;
        std::string file;
        std::string parameters;
        std::string directory;
        int showCommand;
    };

    std::intptr_t execute(std::int32_t owner, std::string_view operation, std::string_view file,
                          std::string_view parameters, std::string_view directory,
                          int showCommand) override
    {
        calls.push_back({owner, std::string(operation), std::string(file), std::string(parameters),
                         std::string(directory), showCommand});
        return result;
    }

    std::vector<Call> calls;
    std::intptr_t result = 42;
};

class RecordingWindowPositioner final : public platform::WindowPositioner {
public:
    struct Call {
        platform::WindowHandle window;
        platform::WindowHandle insertAfter;
        int x, y, width, height;
        unsigned flags;
    };

    std::int32_t setWindowPos(platform::WindowHandle window, platform::WindowHandle insertAfter,
                              int x, int y, int width, int height, unsigned flags) override
    {
        calls.push_back({window, insertAfter, x, y, width, height, flags});
        if (onCall)
            onCall();
        return result;
    }

    std::vector<Call> calls;
    std::int32_t result = 1;
    std::function<void()> onCall; // may throw, as a failing library call would
};

struct PlatformDoubles {
    PlatformDoubles()
    {
        platform::setMessageBox(&messageBox);
        platform::setShell(&shell);
        platform::setWindowPositioner(&windowPositioner);
    }
    ~PlatformDoubles()
    {
        platform::setMessageBox(nullptr);
        platform::setShell(nullptr);
        platform::setWindowPositioner(nullptr);
    }
    PlatformDoubles(const PlatformDoubles&) = delete;
    PlatformDoubles& operator=(const PlatformDoubles&) = delete;

    RecordingMessageBox messageBox;
    RecordingShell shell;
    RecordingWindowPositioner windowPositioner;
};
