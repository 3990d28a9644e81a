// Helpers for the window tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>

#include <functional>

// The control of `window` with that object name; a missing control ends the test run at once,
// since every later step would only fail less clearly.
template <class T = QWidget>
T* findControl(const QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// The text a control shows, whatever its kind.
inline QString textOf(const QWidget* control)
{
    if (auto* box = qobject_cast<const QComboBox*>(control))
        return box->currentText();
    if (auto* box = qobject_cast<const QLineEdit*>(control))
        return box->text();
    if (auto* box = qobject_cast<const QTextEdit*>(control)) {
        // Our text boxes give their text with its CR LF line ends.
        const QVariant text = box->property("text");
        return text.isValid() ? text.toString() : box->toPlainText();
    }
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    return {};
}

// The program's windows still open: every top-level widget but Qt's own helpers (tool tips).
inline QWidgetList openWindows()
{
    QWidgetList windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->inherits("QTipLabel") && !widget->inherits("QComboBoxPrivateContainer"))
            windows.append(widget);
    }
    return windows;
}

// Runs `handle` on the next modal window to open (checking every 10 ms), so a test can drive
// a real modal dialog or message box that would otherwise wait for a user.
inline void whenModalOpens(std::function<void(QWidget*)> handle)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle = std::move(handle)] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            handle(modal);
        }
    });
    poll->start(10);
}
