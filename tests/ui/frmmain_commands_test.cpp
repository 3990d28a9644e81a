// The main window's key filter and its commands Start Again, Credits / More Software and Exit.
#include "ui/main/frmmain.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"
#include "tests/support/usersview.h"
#include "tests/support/warningtexts.h"

#include <QClipboard>
#include <QDialog>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {

// One row's key press: the key code, the text the keyboard delivers with it, and modifiers that
// default to none, so most rows give only the first two fields.
struct Key {
    Qt::Key key;
    QString text; // what the keyboard delivers with it
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

} // namespace

// Registering Key lets it serve as a QTest data column, through addColumn<Key> and QFETCH(Key,
// key).
Q_DECLARE_METATYPE(Key)

class FrmMainCommandsTest : public QObject {
    Q_OBJECT

private:
    // Created in init before the window and reset in cleanup after it; tests read
    // messageBox.prompts to confirm that no message box was raised.
    std::unique_ptr<PlatformDoubles> doubles_;
    // A QPointer goes null once the window is destroyed, so the Exit and close-box tests can wait
    // for !window_, and cleanup's delete is then a no-op.
    QPointer<frmMain> window_;

    template <class T = QWidget>
    T* control(const QString& name)
    {
        return findControl<T>(window_.data(), name);
    }

    // Entry boxes are named Combo1 to Combo17 by item number, which is why enterAll runs from 1 to
    // 17.
    QComboBox* entryBox(int item) { return control<QComboBox>(QStringLiteral("Combo%1").arg(item)); }

    // The window must be active for the keyboard and input-method events in the keyboard tests to
    // reach the control that has the focus.
    void showActive()
    {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
    }

    // Presses a key as the keyboard does: through the window, to the control with the focus.
    void press(const Key& key) { pressKey(window_, key.key, key.text, key.modifiers); }

    // The button name converts implicitly to a QString for control().
    void click(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

    // setEditText writes the text directly, without going through the key filter, so any rating
    // can be placed, including refused ones.
    void enterAll(const QString& rating)
    {
        for (int item = 1; item <= 17; ++item)
            entryBox(item)->setEditText(rating);
    }

    // Everything a user can see of the window's state, in one comparable list.
    QStringList state() { return seenState(window_->controls(), {.listItems = true, .currentItem = true}); }

private slots:
    // Runs before every test function, so each test starts with a newly created window and newly
    // created platform doubles.
    void init()
    {
        doubles_ = std::make_unique<PlatformDoubles>();
        window_ = new frmMain;
    }

    // The window is deleted while the doubles still exist; the doubles are reset afterwards, and
    // then no window may be left open.
    void cleanup()
    {
        delete window_.data();
        doubles_.reset();
        QVERIFY(openWindows().isEmpty());
    }

    // Each row gives the box's text and caret before the press, the press itself, and the text and
    // caret expected afterwards.
    void keyFilter_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<Key>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");

        // Digits 0 to 5 are accepted; for example, digit '3' gives Key_0 + 3 = Key_3 with text
        // "3", producing "3" with the caret at 1.
        for (char digit = '0'; digit <= '5'; ++digit) {
            QTest::addRow("digit %c inserts", digit)
                << "" << 0 << Key{Qt::Key(Qt::Key_0 + digit - '0'), QString(QChar(digit))}
                << QString(QChar(digit)) << 1;
        }
        // Nothing caps the length: "5" with the caret at 1, plus a typed 5, gives "55" with the
        // caret at 2.
        QTest::newRow("no length limit") << "5" << 1 << Key{Qt::Key_5, "5"} << "55" << 2;
        QTest::newRow("digit at the caret") << "24" << 1 << Key{Qt::Key_3, "3"} << "234" << 2;
        // Digits 6 to 9 leave both the text "3" and the caret at 1 unchanged.
        for (char digit = '6'; digit <= '9'; ++digit) {
            QTest::addRow("digit %c dropped", digit)
                << "3" << 1 << Key{Qt::Key(Qt::Key_0 + digit - '0'), QString(QChar(digit))} << "3" << 1;
        }
        QTest::newRow("letter dropped") << "3" << 1 << Key{Qt::Key_A, "a"} << "3" << 1;
        QTest::newRow("minus dropped") << "3" << 0 << Key{Qt::Key_Minus, "-"} << "3" << 0;
        QTest::newRow("plus dropped") << "3" << 0 << Key{Qt::Key_Plus, "+"} << "3" << 0;
        QTest::newRow("point dropped") << "3" << 1 << Key{Qt::Key_Period, "."} << "3" << 1;
        QTest::newRow("blank dropped") << "3" << 1 << Key{Qt::Key_Space, " "} << "3" << 1;
        QTest::newRow("accented letter dropped") << "3" << 1 << Key{Qt::Key_Eacute, "\u00e9"} << "3" << 1;
        QTest::newRow("Enter dropped") << "3" << 1 << Key{Qt::Key_Return, "\r"} << "3" << 1;
        QTest::newRow("Escape dropped") << "3" << 1 << Key{Qt::Key_Escape, "\x1b"} << "3" << 1;
        // keyFilter puts "4" on the clipboard, so an unchanged "3" shows that the paste shortcut
        // did not get through.
        QTest::newRow("Ctrl+V dropped, nothing pasted")
            << "3" << 1 << Key{Qt::Key_V, "\x16", Qt::ControlModifier} << "3" << 1;
        QTest::newRow("Ctrl+A dropped") << "34" << 1 << Key{Qt::Key_A, "\x01", Qt::ControlModifier} << "34" << 1;
        QTest::newRow("Backspace deletes before the caret") << "34" << 1 << Key{Qt::Key_Backspace, "\b"} << "4" << 0;
        QTest::newRow("Delete deletes after the caret") << "34" << 0 << Key{Qt::Key_Delete, "\x7f"} << "4" << 0;
        // Navigation keys carry empty text and are let through, so the caret moves while the text
        // stays the same.
        QTest::newRow("Left moves the caret") << "34" << 2 << Key{Qt::Key_Left, ""} << "34" << 1;
        QTest::newRow("Home moves the caret") << "34" << 2 << Key{Qt::Key_Home, ""} << "34" << 0;
        QTest::newRow("End moves the caret") << "34" << 0 << Key{Qt::Key_End, ""} << "34" << 2;
        QTest::newRow("F2 passes") << "34" << 0 << Key{Qt::Key_F2, ""} << "34" << 0;
        // A press may deliver several characters at once; "34" is inserted whole, leaving the
        // caret at 2.
        QTest::newRow("two digits in one press pass") << "" << 0 << Key{Qt::Key_3, "34"} << "34" << 2;
        // A press can carry several characters (a keyboard layout's or an input method's); each
        // is judged on its own, in order.
        QTest::newRow("a digit and a letter in one press: the digit goes in")
            << "" << 0 << Key{Qt::Key_3, "3a"} << "3" << 1;
        QTest::newRow("a letter then a digit in one press: the digit goes in")
            << "3" << 1 << Key{Qt::Key_A, "a4"} << "34" << 2;
        // Each character is judged on its own: from "1 -2" the blank and the minus are dropped,
        // leaving "12" with the caret at 2.
        QTest::newRow("digits around a blank and a sign in one press")
            << "" << 0 << Key{Qt::Key_unknown, "1 -2"} << "12" << 2;
        // Traced on "34" with the caret at 2: backspace gives "3" with the caret at 1, then 5
        // gives "35" with the caret at 2.
        QTest::newRow("backspace then a digit in one press")
            << "34" << 2 << Key{Qt::Key_unknown, "\b5"} << "35" << 2;
        // Traced on "34" with the caret at 2: 5 gives "345" with the caret at 3, then backspace
        // gives back "34" with the caret at 2.
        QTest::newRow("a digit then backspace in one press")
            << "34" << 2 << Key{Qt::Key_unknown, "5\b"} << "34" << 2;
        QTest::newRow("no character of the press passes")
            << "3" << 1 << Key{Qt::Key_unknown, "a\u00e9."} << "3" << 1;
    }

    // Box 9 gets the focus and its text and caret are set before the press; the clipboard is
    // loaded so that a paste slipping through would show up in the text.
    void keyFilter()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(Key, key);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        showActive();
        QComboBox* box = entryBox(9);
        box->setFocus();
        box->setEditText(before);
        box->lineEdit()->setCursorPosition(cursor);
        QGuiApplication::clipboard()->setText(QStringLiteral("4"));

        press(key);

        QCOMPARE(box->currentText(), after);
        QCOMPARE(box->lineEdit()->cursorPosition(), cursorAfter);
        // The box's list holds five items; an accepted Enter would change that count.
        QCOMPARE(box->count(), 5); // Enter adds nothing to the list
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    // Text from an input method, a dead key or a Compose sequence arrives as an input-method
    // event, without a key press; its committed characters are judged one by one like typed
    // ones, and text still being composed never shows in the box.
    void inputMethodText_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("preedit");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cursorAfter");

        QTest::newRow("a committed digit goes in") << "" << 0 << "" << "3" << "3" << 1;
        QTest::newRow("a committed digit goes in at the caret") << "24" << 1 << "" << "3" << "234" << 2;
        QTest::newRow("a dead key's accented letter is dropped") << "3" << 1 << "" << "\u00e9" << "3" << 1;
        QTest::newRow("a Compose sequence's en dash is dropped") << "3" << 1 << "" << "\u2013" << "3" << 1;
        QTest::newRow("a committed 6 is dropped") << "3" << 1 << "" << "6" << "3" << 1;
        QTest::newRow("a fullwidth digit is dropped") << "3" << 1 << "" << "\uff14" << "3" << 1;
        // From "3é4x05", only 3, 4, 0 and 5 pass, keeping their order, which gives "3405" with the
        // caret at 4.
        QTest::newRow("mixed commit: only the digits 0 to 5 go in, in order")
            << "" << 0 << "" << "3\u00e94x05" << "3405" << 4;
        QTest::newRow("a committed backspace deletes before the caret") << "34" << 2 << "" << "\b" << "3" << 1;
        QTest::newRow("text being composed does not show") << "3" << 1 << "\u00b4" << "" << "3" << 1;
        QTest::newRow("composed digits do not show either") << "3" << 1 << "45" << "" << "3" << 1;
        QTest::newRow("commit with composing text: only the commit goes in")
            << "3" << 1 << "e" << "5" << "35" << 2;
    }

    void inputMethodText()
    {
        QFETCH(QString, before);
        QFETCH(int, cursor);
        QFETCH(QString, preedit);
        QFETCH(QString, commit);
        QFETCH(QString, after);
        QFETCH(int, cursorAfter);
        // A steady caret means the two grabs below can differ only in their text, never in the
        // blink phase of the caret.
        QApplication::setCursorFlashTime(0); // a steady caret, so two pictures can be compared
        showActive();
        QComboBox* box = entryBox(9);
        box->setFocus();
        QCOMPARE(QGuiApplication::focusObject(), box);
        // The expected picture is grabbed with the expected text and caret already in place; the
        // box is then reset to the starting state.
        box->setEditText(after);
        box->lineEdit()->setCursorPosition(cursorAfter);
        const QImage expectedLook = box->grab().toImage();
        box->setEditText(before);
        box->lineEdit()->setCursorPosition(cursor);

        // As the platform's input context delivers it: to the object with the focus.
        QList<QInputMethodEvent::Attribute> attributes;
        // A Cursor attribute is added only when there is preedit text, and it places the composing
        // caret at the end of that text.
        if (!preedit.isEmpty())
            attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, preedit.size(), 1);
        QInputMethodEvent event(preedit, attributes);
        event.setCommitString(commit);
        // Sent to the focus object, as a platform input context would send it; this is the box, as
        // checked just above.
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);

        QCOMPARE(box->currentText(), after);
        QCOMPARE(box->lineEdit()->cursorPosition(), cursorAfter);
        QCOMPARE(box->grab().toImage(), expectedLook); // nothing being composed is drawn
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    // The key filter must not swallow Tab or Shift+Tab, so the focus still moves from box 9 to box
    // 10 and back again.
    void tabAndShiftTabStillMoveTheFocus()
    {
        showActive();
        entryBox(9)->setFocus();
        press({Qt::Key_Tab, "\t"});
        QCOMPARE(QApplication::focusWidget(), entryBox(10));
        press({Qt::Key_Backtab, "\t", Qt::ShiftModifier});
        QCOMPARE(QApplication::focusWidget(), entryBox(9));
    }

    // Pasting and the drop-down list do not pass through the filter.
    void pasteAndListChoicePassUnfiltered()
    {
        showActive();
        QComboBox* box = entryBox(3);
        box->setFocus();
        QGuiApplication::clipboard()->setText(QStringLiteral("3abc"));
        // Shift+Insert pastes from the clipboard; "3abc" arrives unfiltered, letters included.
        press({Qt::Key_Insert, "", Qt::ShiftModifier});
        QCOMPARE(box->currentText(), "3abc");

        // The box's context menu pastes unfiltered too.
        QGuiApplication::clipboard()->setText(QStringLiteral(" x\u00e9"));
        // The unique_ptr owns the menu and deletes it at the end of the test.
        const std::unique_ptr<QMenu> menu(box->lineEdit()->createStandardContextMenu());
        QAction* paste = nullptr;
        for (QAction* action : menu->actions()) {
            // Removing '&' strips the mnemonic marker so that "&Paste" matches; if several actions
            // match, the last one wins.
            if (action->text().remove('&').startsWith("Paste"))
                paste = action;
        }
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        // The paste goes in at the caret, which sits at the end, so the text becomes "3abc"
        // followed by " xé".
        QCOMPARE(box->currentText(), "3abc x\u00e9");

        // Choosing list item 4 sets the text to "5" directly from the list, without the key
        // filter.
        box->setCurrentIndex(4);
        QCOMPARE(box->currentText(), "5");
    }

    void startAgainBeforeCompute()
    {
        const QStringList fresh = state();
        entryBox(4)->setEditText(QStringLiteral("2"));

        click("cmdNew");

        QCOMPARE(textOf(control(QStringLiteral("txtWarning"))), kStartAgainWarning);
        // The length is checked on its own as well, so a difference in the warning text is also
        // reported as a count.
        QCOMPARE(textOf(control(QStringLiteral("txtWarning"))).size(), 398);
        QVERIFY(control(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(!control(QStringLiteral("Frame2"))->isHidden());
        // Apart from the warning, the window is as it was created: entries empty with their
        // lists, instructions shown.
        QStringList expected = fresh;
        // Only the txtWarning entry is replaced; DotMatchesEverything lets the pattern span a
        // warning that runs over several lines.
        expected.replaceInStrings(QRegularExpression("^txtWarning=.*", QRegularExpression::DotMatchesEverythingOption),
                                  "txtWarning=" + kStartAgainWarning);
        QCOMPARE(state(), expected);
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    void startAgainAfterCompute()
    {
        enterAll(QStringLiteral("3"));
        click("cmdCompute");
        // Text typed by hand into a result box must be cleared by Start Again too.
        control<QLineEdit>(QStringLiteral("txtI"))->setText(QStringLiteral("typed"));

        click("cmdNew");

        for (const char* name : {"txtI", "txtA", "txtH", "txtTotal", "txtItemI", "txtCriteriaTotal",
                                 "txtItemTotalDSM", "txtCriteriaHDSM", "txt50"})
            QCOMPARE(textOf(control(name)), "");
        QVERIFY(control(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(!control(QStringLiteral("Frame2"))->isHidden());
        QVERIFY(textOf(control(QStringLiteral("Text1"))).startsWith("Enter your data"));
        for (int item = 1; item <= 17; ++item) {
            QCOMPARE(entryBox(item)->currentText(), "");
            // An index of -1 means no list item is selected, while a count of 5 shows the list
            // itself was kept.
            QCOMPARE(entryBox(item)->currentIndex(), -1);
            QCOMPARE(entryBox(item)->count(), 5);
        }
    }

    // A second Start Again must leave every visible part of the window exactly as the first one
    // left it.
    void startAgainTwiceIsStartAgainOnce()
    {
        enterAll(QStringLiteral("4"));
        click("cmdCompute");
        click("cmdNew");
        const QStringList once = state();
        click("cmdNew");
        QCOMPARE(state(), once);
    }

    void computeAfterStartAgainMatchesAFreshWindow()
    {
        enterAll(QStringLiteral("2"));
        click("cmdCompute");
        // This is the reference: a window with every item rated 2 and computed once.
        const QStringList fresh = state();

        enterAll(QStringLiteral("5"));
        click("cmdCompute");
        click("cmdNew");
        enterAll(QStringLiteral("2"));
        click("cmdCompute");

        QStringList expected = fresh;
        expected.replaceInStrings(QRegularExpression("^txtWarning=.*", QRegularExpression::DotMatchesEverythingOption),
                                  "txtWarning=" + kStartAgainWarning);
        QCOMPARE(state(), expected);
        // This test's state() does not record text colours, so the colour of txt50 is checked
        // separately.
        QCOMPARE(control(QStringLiteral("txt50"))->palette().color(QPalette::Text), QColor(0, 0, 255));
    }

    // The credits window opens modally over the main window, which takes no input meanwhile,
    // and is created afresh each time.
    void creditsOpensModallyOverTheMainWindow()
    {
        showActive();
        const QString warning = textOf(control(QStringLiteral("txtWarning")));
        QStringList seen;
        for (int opening = 0; opening < 2; ++opening) {
            // The handler receives the credits window, checks it, tries to reach the main window,
            // edits the credits text and then closes it; this happens once for each opening.
            whenModalOpens([this, &seen, &warning](QWidget* credits) {
                auto* terms = credits->findChild<QTextEdit*>(QStringLiteral("Text1"));
                seen << credits->objectName() + ": " + terms->toPlainText().section('\n', 0, 0);
                QCOMPARE(credits->parentWidget(), window_.data());
                QVERIFY(credits->isModal());
                // A click on Start Again does not reach the main window.
                QWidget* startAgain = control(QStringLiteral("cmdNew"));
                // The click lands at Start Again's centre through the main window's own handle;
                // the warning text staying unchanged shows that the click was blocked.
                QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                                  startAgain->mapTo(window_.data(), startAgain->rect().center()));
                QCOMPARE(textOf(control(QStringLiteral("txtWarning"))), warning);
                // Each opening must still begin with "I. Summary" even after this edit, which
                // shows that the credits window is made anew every time.
                terms->setPlainText(QStringLiteral("changed while open"));
                credits->close();
            });
            click("cmdCredits");
        }
        QCOMPARE(seen, QStringList({"frmCredits: I. Summary", "frmCredits: I. Summary"}));
        QCOMPARE(textOf(control(QStringLiteral("txtWarning"))), warning);
        // After both closings, no dialog remains as a child of the main window.
        QVERIFY(window_->findChildren<QDialog*>().isEmpty());
    }

    void exitUnloadsTheWindow()
    {
        window_->show();
        click("cmdExit");
        // QTRY_VERIFY polls until the QPointer becomes null, which allows for a deletion that
        // happens after the click returns.
        QTRY_VERIFY(!window_);
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    void closeBoxUnloadsTheWindow()
    {
        window_->show();
        window_->close();
        QTRY_VERIFY(!window_);
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because a Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(FrmMainCommandsTest)
#include "frmmain_commands_test.moc"
