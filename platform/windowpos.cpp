#include "platform/windowpos.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Keeps the top-most windows above every other window of the program. A window manager does
// that by itself for windows that ask to stay on top; without one (a bare X server) stacking
// follows only the order of showing and raising, so whenever another window comes up or is
// activated the top-most ones are raised again. Raising does not take the focus, so the window
// beneath stays usable.
class TopMostKeeper final : public QObject {
public:
    using QObject::QObject;

    void add(QWidget* window)
    {
        if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) {
            windows_.emplace_back(window);
            connect(window, &QObject::destroyed, this, [this, window] { remove(window); });
        }
        if (windows_.size() == 1)
            qApp->installEventFilter(this);
        window->raise();
    }

    void remove(QObject* window)
    {
        std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return !w || w == window; });
        if (windows_.empty())
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::Show || type == QEvent::WindowActivate || type == QEvent::ZOrderChange) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && !isTopMost(widget))
                raiseAll();
        }
        return false;
    }

private:
    bool isTopMost(QWidget* widget) const
    {
        return std::find(windows_.begin(), windows_.end(), widget) != windows_.end();
    }

    void raiseAll()
    {
        for (const QPointer<QWidget>& window : windows_) {
            if (window && window->isVisible())
                window->raise();
        }
    }

    std::vector<QPointer<QWidget>> windows_;
};

class DesktopWindowPositioner final : public WindowPositioner {
public:
    bool keepOnTop(WId id, bool onTop) override
    {
        QWidget* window = QWidget::find(id);
        if (!window || !window->isWindow())
            return false;

        // The native window is told directly, since changing a shown widget's flags would hide
        // it; the widget's own flags are brought in line without telling the window system twice.
        if (QWindow* native = window->windowHandle())
            native->setFlag(Qt::WindowStaysOnTopHint, onTop);
        window->overrideWindowFlags(onTop ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                          : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
        if (!keeper_)
            keeper_ = new TopMostKeeper(qApp);
        onTop ? keeper_->add(window) : keeper_->remove(window);
        return true;
    }

private:
    QPointer<TopMostKeeper> keeper_; // lives as long as the application
};

DesktopWindowPositioner desktopPositioner;

} // namespace

template <> WindowPositioner* const Seam<WindowPositioner>::desktop_ = &desktopPositioner;

} // namespace platform
