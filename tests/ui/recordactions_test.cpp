// Copy Results and Print Results… on the real main window: when they are enabled, what the
// clipboard receives by each way of reaching them, the menus the window's surfaces offer, the
// print dialog, and what assistive technology finds on the results panel.
#include "ui/record/recordactions.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/usersview.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

namespace {

const QString kRatings = "31111332111132111"; // the worked example where the rules disagree
const QString kCopy = "Copy Results";
const QString kPrint = "Print Results\u2026";

// The lines of a text, each with its runs of blanks made one blank.
QStringList squeezed(const QString& text)
{
    QStringList lines;
    for (QString line : text.split('\n'))
        lines << line.replace(QRegularExpression(" +"), " ").trimmed();
    return lines;
}

QStringList texts(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions)
        names << action->text();
    return names;
}

} // namespace

class RecordActionsTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    record::RecordActions* commands() { return window_->findChild<record::RecordActions*>(); }
    QAction* copyAction() { return commands()->copyResults(); }
    QAction* printAction() { return commands()->printResults(); }

    void click(const char* button) { QTest::mouseClick(control(button), Qt::LeftButton); }

    // A key pressed as the keyboard does: through the window, to the control with the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
    {
        pressKey(window_.get(), key, text, modifiers);
    }

    // Runs one step of a user's session, by its word in a table below.
    void step(const QString& what)
    {
        if (what == "enter") {
            enter(kRatings);
        } else if (what == "compute") {
            click("cmdCompute");
        } else if (what == "type") { // retypes item 5 from the keyboard
            entryBox(5)->setFocus();
            press(Qt::Key_Backspace, Qt::NoModifier, "\b");
            press(Qt::Key_4, Qt::NoModifier, "4");
        } else if (what == "pick") { // picks "2" from item 9's list
            entryBox(9)->setCurrentIndex(1);
        } else if (what == "empty") {
            entryBox(9)->setEditText(QString());
        } else if (what == "again") {
            click("cmdNew");
        } else if (what == "typeResult") {
            control<QLineEdit>("txtTotal")->setText("99");
        } else {
            QFAIL(qPrintable("no step " + what));
        }
    }

    void showActive()
    {
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // Results of kRatings with item 2 entered as "2.5" and item 3 as " 3", with a result box
    // typed into afterwards.
    void computeWithTexts()
    {
        enter(kRatings);
        entryBox(2)->setEditText("2.5");
        entryBox(3)->setEditText(" 3");
        click("cmdCompute");
        control<QLineEdit>("txtTotal")->setText("99");
        control<QLineEdit>("txtCriteriaI")->setText("NO");
    }

    QAccessibleActionInterface* panelActions()
    {
        QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(control("Frame1"));
        return panel ? panel->actionInterface() : nullptr;
    }

    // The menu a right click on `target` at `at` opens, if it is a menu. The click goes to the
    // innermost widget there, as the window system's would (a text box's text area, say).
    QMenu* contextMenu(QWidget* target, QPoint at)
    {
        if (QWidget* inner = target->childAt(at)) {
            at = inner->mapFrom(target, at);
            target = inner;
        }
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    void closeMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void init()
    {
        setUp();
        QGuiApplication::clipboard()->clear();
    }

    void cleanup()
    {
        closeMenus();
        tearDown();
    }

    void enabledState_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("before any Compute") << QStringList{} << false;
        QTest::newRow("entries made, not computed") << QStringList{"enter"} << false;
        QTest::newRow("after Compute") << QStringList{"enter", "compute"} << true;
        QTest::newRow("after an entry is retyped") << QStringList{"enter", "compute", "type"} << false;
        QTest::newRow("after an entry is picked from its list") << QStringList{"enter", "compute", "pick"} << false;
        QTest::newRow("computed again after the edit") << QStringList{"enter", "compute", "type", "compute"} << true;
        QTest::newRow("after Start Again") << QStringList{"enter", "compute", "again"} << false;
        QTest::newRow("after a refused press") << QStringList{"enter", "compute", "empty", "compute"} << false;
        QTest::newRow("a refused press, then an accepted one")
            << QStringList{"enter", "empty", "compute", "enter", "compute"} << true;
        QTest::newRow("a result box typed into") << QStringList{"enter", "compute", "typeResult"} << true;
    }

    void enabledState()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        showActive();
        for (const QString& what : steps)
            step(what);

        QCOMPARE(copyAction()->isEnabled(), enabled);
        QCOMPARE(printAction()->isEnabled(), enabled);
        QCOMPARE(commands()->summary().has_value(), enabled);
        QCOMPARE(copyAction()->text(), enabled ? kCopy : "Copy Results: press Compute first");
        QCOMPARE(printAction()->text(), enabled ? kPrint : "Print Results: press Compute first");
        QAccessibleActionInterface* actions = panelActions();
        QVERIFY(actions);
        QCOMPARE(actions->localizedActionDescription(kCopy), copyAction()->text());

        // Disabled, the keys do nothing at all.
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text().isEmpty(), !enabled);
    }

    void copyResults_data()
    {
        QTest::addColumn<QString>("route");
        QTest::newRow("keys in an entry box") << "entry box";
        QTest::newRow("keys in a result box") << "result box";
        QTest::newRow("menu of a results label") << "label";
        QTest::newRow("menu of the window background") << "background";
        QTest::newRow("action of the results panel") << "accessible";
    }

    void copyResults()
    {
        QFETCH(QString, route);
        showActive();
        computeWithTexts();

        if (route == "entry box" || route == "result box") {
            control(route == "entry box" ? "Combo4" : "txtI")->setFocus();
            press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, "\x03");
        } else if (route == "accessible") {
            panelActions()->doAction(kCopy);
            QCoreApplication::processEvents(); // the action runs after the request is answered
        } else {
            QWidget* target = route == "label" ? control("Label18") : window_.get();
            QMenu* menu = contextMenu(target, route == "label" ? QPoint(5, 5) : QPoint(300, 5));
            QVERIFY(menu);
            QCOMPARE(texts(menu->actions()), QStringList({kCopy, kPrint}));
            menu->actions().first()->trigger();
        }

        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasText() && copied->hasHtml());
        const QString text = copied->text();
        QCOMPARE(text, record::plainText(*commands()->summary()));
        const QStringList lines = text.split('\n');
        QVERIFY(lines.contains("   2       2  \"2.5\""));
        QVERIFY(lines.contains("   3       3  \" 3\""));
        QVERIFY(lines.contains("   4       1"));
        // The results of the press, not what was typed into the result boxes since.
        QVERIFY(squeezed(text).contains("Intrusions (items 1\u20135) 10 2 YES 3 YES"));
        QVERIFY(squeezed(text).contains("Total 30 5 NO 8 YES"));
        QVERIFY(text.contains("Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) "
                              "has NOT been reached."));
        QVERIFY(text.contains(QRegularExpression("^Scored with Quillmark \\d+\\.\\d+\\.\\d+ on ",
                                                 QRegularExpression::MultilineOption)));
        QVERIFY(text.contains("WARNING: Please do not use this programme to self-diagnose."));

        const QString html = copied->html();
        QVERIFY(html.contains("<table"));
        QVERIFY(html.contains("<td>&quot;2.5&quot;</td>"));
        QVERIFY(html.contains("<td>&quot;&nbsp;3&quot;</td>"));
        QVERIFY(html.contains(QRegularExpression("Total</th>\\s*<td[^>]*>30</td>")));
        QVERIFY(!html.contains(">99<"));
    }

    // Ctrl+C keeps copying the selected text of the text box with the focus.
    void ctrlCCopiesTheSelection()
    {
        showActive();
        enter(kRatings);
        click("cmdCompute");
        auto* total = control<QLineEdit>("txtTotal");
        total->setFocus();
        total->selectAll();
        press(Qt::Key_C, Qt::ControlModifier, "\x03");
        QCOMPARE(QGuiApplication::clipboard()->text(), "27");
    }

    // The commands' menu comes up where the window has no menu of its own; the text boxes keep
    // their standard edit menu.
    void contextMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("ours");
        QTest::newRow("results panel") << "Frame1" << true;
        QTest::newRow("results label") << "Label23" << true;
        QTest::newRow("column header") << "Label20" << true;
        QTest::newRow("question label") << "Label7" << true;
        QTest::newRow("heading") << "Label22" << true;
        QTest::newRow("button") << "cmdCompute" << true;
        QTest::newRow("status bar") << "StatusBar1" << true;
        QTest::newRow("window background") << "frmMain" << true;
        QTest::newRow("result box") << "txtI" << false;
        QTest::newRow("cut-off sentence") << "txt50" << false;
        QTest::newRow("entry box") << "Combo1" << false;
        QTest::newRow("warning") << "txtWarning" << false;
    }

    void contextMenus()
    {
        QFETCH(QString, name);
        QFETCH(bool, ours);
        showActive();
        enter(kRatings);
        click("cmdCompute");

        QWidget* target = name == "frmMain" ? window_.get() : control(name);
        QMenu* menu = contextMenu(target, name == "frmMain" ? QPoint(300, 5) : QPoint(2, 2));
        QVERIFY(menu);
        const QStringList offered = texts(menu->actions());
        QCOMPARE(offered.contains(kCopy), ours);
        if (ours)
            QCOMPARE(offered, QStringList({kCopy, kPrint}));
        else
            QVERIFY(offered.filter("Copy").size() == 1);
    }

    // The menu, used and gone, leaves the window with its designed controls only.
    void noControlAdded()
    {
        showActive();
        enter(kRatings);
        click("cmdCompute");
        contextMenu(control("Label23"), QPoint(2, 2))->actions().first()->trigger();
        closeMenus();
        QVERIFY(!QGuiApplication::clipboard()->text().isEmpty());

        const std::vector<QWidget*>& designed = window_->controls();
        for (QWidget* panel : {static_cast<QWidget*>(window_.get()), control("Frame1"), control("Frame2")}) {
            for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(std::find(designed.begin(), designed.end(), child) != designed.end(),
                         qPrintable(child->metaObject()->className()));
        }
        QCOMPARE(window_->actions(), QList<QAction*>({copyAction(), printAction()}));
    }

    void printOpensTheDialog()
    {
        showActive();
        enter(kRatings);
        click("cmdCompute");
        QString seen;
        whenModalOpens([&seen](QWidget* modal) {
            if (qobject_cast<QPrintDialog*>(modal))
                seen = modal->windowTitle();
            static_cast<QDialog*>(modal)->reject();
        });
        press(Qt::Key_P, Qt::ControlModifier, "\x10");
        QCOMPARE(seen, "Print Results");
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    void accessibleResultsPanel()
    {
        QWidget* panel = control("Frame1");
        QCOMPARE(panel->accessibleName(), "Results");
        QVERIFY(panel->accessibleDescription().contains("Copy Results (Ctrl+Shift+C)"));
        QVERIFY(panel->accessibleDescription().contains("Print Results (Ctrl+P)"));
        QAccessibleActionInterface* actions = panelActions();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(kCopy));
        QVERIFY(actions->actionNames().contains(kPrint));
        QCOMPARE(actions->keyBindingsForAction(kCopy), QStringList{"Ctrl+Shift+C"});
        QCOMPARE(actions->keyBindingsForAction(kPrint), QStringList{"Ctrl+P"});
        // Still a panel like the instructions panel, for what finds it by its role.
        QCOMPARE(QAccessible::queryAccessibleInterface(panel)->role(),
                 QAccessible::queryAccessibleInterface(control("Frame2"))->role());
    }
};

QTEST_MAIN(RecordActionsTest)
#include "recordactions_test.moc"
