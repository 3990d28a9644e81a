#include "ui/common/placement.h"

#include "platform/session.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace ui {
namespace {

// Moves the window's controls together so that the form they make up stays centred however
// large the window becomes. The controls keep their parent and their places on the form.
class FormCentrer final : public QObject {
public:
    FormCentrer(QWidget& window, const QSize& form) : QObject(&window), window_(window), form_(form)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Resize)
            follow(window_.size());
        return false;
    }

private:
    void follow(const QSize& size)
    {
        const QPoint offset(std::max(0, (size.width() - form_.width()) / 2),
                            std::max(0, (size.height() - form_.height()) / 2));
        const QPoint shift = offset - offset_;
        if (shift.isNull())
            return;
        for (QWidget* control : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!control->isWindow())
                control->move(control->pos() + shift);
        }
        offset_ = offset;
    }

    QWidget& window_;
    const QSize form_;
    QPoint offset_;
};

} // namespace

QPoint centredPlace(const QRect& available, const QSize& window)
{
    const QPoint centred = available.center() - QRect(QPoint(), window).center();
    return {std::max(centred.x(), available.left()), std::max(centred.y(), available.top())};
}

void placeOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(centredPlace(screen->availableGeometry(), window.size()));
}

void holdSize(QWidget& window, const QSize& size)
{
    if (!platform::windowsMayBeResized()) {
        window.setFixedSize(size);
        return;
    }
    // A window fixed at its size breaks the Wayland protocol when the compositor maximises it,
    // as Qt's own title bar there lets the user do.
    window.setMinimumSize(size);
    window.resize(size);
    centreFormWhenGrown(window, size);
}

void centreFormWhenGrown(QWidget& window, const QSize& size)
{
    new FormCentrer(window, size);
}

} // namespace ui
