// What a user does to a window through the keyboard, and what the user can see of it afterwards,
// for the window tests that compare a window's whole state before and after a step.
#pragma once

#include "tests/support/qtsupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <vector>

// A key pressed and released as the keyboard does it: delivered to the window, which passes it
// on to the control with the focus, so the window's own key handling takes part.
inline void pressKey(QWidget* window, Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::sendKeyEvent(QTest::Press, window->windowHandle(), key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, window->windowHandle(), key, text, modifiers);
}

// The details a comparison looks at beyond every control's text and whether it is hidden.
struct SeenDetails {
    bool listItems = false;   // a list box's items
    bool currentItem = false; // which of them is current
    bool textColour = false;  // a text box's text colour
};

// One line a control: its name and text, the details asked for, and " hidden" where it is.
inline QStringList seenState(const std::vector<QWidget*>& controls, SeenDetails details)
{
    QStringList seen;
    for (QWidget* control : controls) {
        QString line = control->objectName() + '=' + textOf(control);
        if (auto* box = qobject_cast<QComboBox*>(control)) {
            if (details.listItems) {
                for (int i = 0; i < box->count(); ++i)
                    line += '|' + box->itemText(i);
            }
            if (details.currentItem)
                line += QStringLiteral(" current %1").arg(box->currentIndex());
        }
        if (details.textColour && qobject_cast<QLineEdit*>(control))
            line += " in " + control->palette().color(QPalette::Text).name();
        if (control->isHidden())
            line += " hidden";
        seen << line;
    }
    return seen;
}
