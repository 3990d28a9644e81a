/*
 * Checks the main window as created and after Compute: title, size, fonts, texts, colours,
 * geometry, creation order and tab order, plus the results for a shared table of worked examples.
 * init calls the fixture's setUp and cleanup its tearDown, so each test slot gets a new window and
 * no test sees another's entries or message-box prompts. The lists and colours in the anonymous
 * namespace hold the expectations: kCreationOrder is compared with the window's controls() list,
 * and kEntryBoxes and kResultBoxes drive the per-box checks and the expected tab rounds. Results
 * are checked by their text and by the colour of the cut-off line.
 */
#include "tests/support/mainwindowfixture.h"
#include "tests/support/warningtexts.h"
#include "tests/support/workedexamples.h"

#include <QStatusBar>
#include <QTest>

namespace {

// Items 2 and 3 come before item 1, then the buttons, the warning, the status bar, the panels with
// their contents, and the labels. This is the order in which Compute checks the items, as
// checksItemTwoBeforeItemOne shows.
const QStringList kCreationOrder = [] {
    QStringList names{"Combo2", "Combo3", "Combo1"};
    for (int item = 4; item <= 17; ++item)
        names << QStringLiteral("Combo%1").arg(item);
    names << "cmdCompute" << "cmdNew" << "cmdExit" << "cmdCredits" << "txtWarning" << "StatusBar1"
          << "Frame2" << "Text1" << "Frame1"
          << "txtItemHDSM" << "txtCriteriaHDSM" << "txtH" << "txtItemH" << "txtCriteriaH"
          << "txtItemIDSM" << "txtCriteriaIDSM" << "txtItemADSM" << "txtCriteriaADSM"
          << "txtItemTotalDSM" << "txtCriteriaTotalDSM" << "txt50" << "txtCriteriaTotal"
          << "txtItemTotal" << "txtCriteriaA" << "txtItemA" << "txtCriteriaI" << "txtItemI"
          << "txtTotal" << "txtI" << "txtA" << "Line1(1)" << "Label27" << "Label26" << "Line1(0)"
          << "Label21" << "Label20" << "Label19" << "Label18" << "Label23" << "Label24" << "Label25"
          << "Label2" << "Label3" << "Label1";
    // Label4 to Label17 follow Label1 to Label3 in number order, and the heading Label22 comes
    // last.
    for (int label = 4; label <= 17; ++label)
        names << QStringLiteral("Label%1").arg(label);
    names << "Label22";
    return names;
}();

// Order does not matter here: defaultState checks each box on its own. The tab round after Compute
// visits these boxes in a different order.
const QStringList kResultBoxes{
    "txtI", "txtA", "txtH", "txtTotal", "txtItemI", "txtItemA", "txtItemH", "txtItemTotal",
    "txtCriteriaI", "txtCriteriaA", "txtCriteriaH", "txtCriteriaTotal", "txtItemIDSM",
    "txtItemADSM", "txtItemHDSM", "txtItemTotalDSM", "txtCriteriaIDSM", "txtCriteriaADSM",
    "txtCriteriaHDSM", "txtCriteriaTotalDSM", "txt50"};

// Combo1 to Combo17 in item order, which also opens the tab order that both tab tests expect.
const QStringList kEntryBoxes = [] {
    QStringList names;
    for (int item = 1; item <= 17; ++item)
        names << QStringLiteral("Combo%1").arg(item);
    return names;
}();

// The two cut-off sentences differ only by the leading "Warning:" and the word NOT. The row's
// cutOffReached picks which one computeWorkedExamples expects.
const QString kReached =
    "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached.";
const QString kNotReached =
    "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been reached.";

// Navy is the starting text colour of most result boxes and of the warning. Red and blue are the
// two colours the cut-off line takes after a Compute.
const QColor kNavy(0, 0, 0x80);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);

} // namespace

class FrmMainTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    // Labels paint their text with WindowText and edit boxes with Text, so the cast chooses the
    // role. A button is read through Text.
    QColor textColour(const QString& name)
    {
        QWidget* box = control(name);
        return box->palette().color(qobject_cast<QLabel*>(box) ? QPalette::WindowText : QPalette::Text);
    }

    // Tabs from Combo1 round the window and back, naming each control that takes the focus.
    QStringList tabRound()
    {
        // Tab moves the focus only in an active window, so the round starts by activating it. If
        // activation fails, a one-item list makes the comparison fail with a readable reason.
        window_->show();
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            return {"window not active"};
        control(QStringLiteral("Combo1"))->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The cap of 60 presses is more than either expected round holds, so a round that never
        // comes back to Combo1 still ends.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
            if (visited.last() == "Combo1")
                break;
        }
        return visited;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void defaultState()
    {
        QCOMPARE(window_->objectName(), "frmMain");
        QCOMPARE(window_->windowTitle(), "Quillmark");
        // The size is fixed because minimum equals maximum, and the flags offer a minimize button
        // but no maximize.
        QCOMPARE(window_->size(), QSize(625, 561));
        QCOMPARE(window_->minimumSize(), window_->maximumSize());
        QVERIFY(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(window_->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window_->windowIcon().availableSizes().contains(QSize(32, 32)));

        for (const QString& name : kEntryBoxes) {
            auto* box = control<QComboBox>(name);
            QVERIFY(box->isEditable());
            QCOMPARE(box->currentText(), "");
            // The box is editable and starts with no current item, even though its list holds 1 to
            // 5.
            QCOMPARE(box->currentIndex(), -1);
            // With NoInsert, a typed text is never added to the list.
            QCOMPARE(box->insertPolicy(), QComboBox::NoInsert);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            QCOMPARE(items, QStringList({"1", "2", "3", "4", "5"}));
        }
        for (const QString& name : kResultBoxes) {
            auto* box = control<QLineEdit>(name);
            QCOMPARE(box->text(), "");
            // Result boxes take typing and focus. refusedPressLeavesEarlierResults relies on this
            // when it writes into txtH.
            QVERIFY(!box->isReadOnly());
            QVERIFY(!box->hasFrame());
            QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
            QCOMPARE(box->focusPolicy(), Qt::StrongFocus);
        }

        QVERIFY(control(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(!control(QStringLiteral("Frame2"))->isHidden());

        auto* warning = control<QTextEdit>(QStringLiteral("txtWarning"));
        QCOMPARE(textOf(warning), kInitialWarning);
        QVERIFY(warning->isReadOnly());
        // The warning takes the focus only on a click, which keeps it out of both tab rounds.
        QCOMPARE(warning->focusPolicy(), Qt::ClickFocus);
        QCOMPARE(textColour(QStringLiteral("txtWarning")), kNavy);

        auto* instructions = control<QTextEdit>(QStringLiteral("Text1"));
        QVERIFY(!instructions->isReadOnly());
        const QStringList lines = textOf(instructions).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 12); // eleven lines, each ended by CR LF
        QCOMPARE(lines[0], "Enter your data in the above boxes by selecting an option from each drop-down ");
        QCOMPARE(lines[2], "easier. Enter data in every box before selecting \"Compute\".");
        // The fourth line is empty and separates the paragraphs.
        QCOMPARE(lines[3], "");
        QCOMPARE(lines[5], "(Talbrin, Moskell& Verrant, 2001; Weathers et al., 1991, 1993).");
        QCOMPARE(lines[10], "the criteria for that specific item. ");

        QCOMPARE(textOf(control(QStringLiteral("cmdCompute"))), "Compute");
        QVERIFY(control(QStringLiteral("cmdCompute"))->font().bold());
        QCOMPARE(textOf(control(QStringLiteral("cmdNew"))), "Start Again");
        QVERIFY(!control(QStringLiteral("cmdNew"))->font().bold());
        QCOMPARE(textOf(control(QStringLiteral("cmdCredits"))), "Credits / More Software");
        QCOMPARE(textOf(control(QStringLiteral("cmdExit"))), "Exit");
        for (const char* name : {"cmdCompute", "cmdNew", "cmdExit", "cmdCredits"}) {
            auto* button = control<QPushButton>(name);
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
        }

        auto* heading = control<QLabel>(QStringLiteral("Label22"));
        QCOMPARE(heading->text(), "Quillmark");
        QCOMPARE(heading->font().pointSizeF(), 12.0);
        QVERIFY(heading->font().bold());
        QCOMPARE(control(QStringLiteral("Label1"))->font().family(), "MS Sans Serif");
        QCOMPARE(control(QStringLiteral("Label1"))->font().pointSizeF(), 8.25);
        QCOMPARE(textOf(control(QStringLiteral("Label24"))), "Avoidance & Numbing:");
        QCOMPARE(control<QLabel>(QStringLiteral("Label24"))->textFormat(), Qt::PlainText);

        // The status bar's text sits in a QLabel child named Panel1, which is found by name.
        auto* panel = control(QStringLiteral("StatusBar1"))->findChild<QLabel*>(QStringLiteral("Panel1"));
        QCOMPARE(panel->text(), "Brought To You By Veltrix Software");
        QCOMPARE(panel->toolTip(), "See Credits for web links");
    }

    void textColours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        for (const char* name : {"txtI", "txtA", "txtH", "txtItemI", "txtCriteriaIDSM", "txtItemHDSM"})
            QTest::newRow(name) << QString(name) << kNavy;
        for (const char* name : {"txtTotal", "txtItemTotal", "txtItemTotalDSM", "txtCriteriaTotalDSM",
                                 "Label18"})
            QTest::newRow(name) << QString(name) << kRed;
        QTest::newRow("txtCriteriaTotal") << "txtCriteriaTotal" << kBlue;
        // txt50 starts in the application's window-text colour and turns red or blue only after a
        // Compute. Label23 uses the button-text colour.
        QTest::newRow("txt50") << "txt50" << QApplication::palette().color(QPalette::WindowText);
        QTest::newRow("Label23") << "Label23" << QApplication::palette().color(QPalette::ButtonText);
    }

    void textColours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(textColour(name), colour);
    }

    void creationOrder()
    {
        QStringList names;
        // controls() lists the window's controls in creation order, so this comparison checks that
        // order.
        for (const QWidget* control : window_->controls())
            names << control->objectName();
        QCOMPARE(names, kCreationOrder);
    }

    // Twips become pixels at 15 to one, relative to the container: the window or a panel.
    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Combo1") << "Combo1" << "frmMain" << QRect(77, 35, 57, 21);
        QTest::newRow("Combo17") << "Combo17" << "frmMain" << QRect(539, 91, 57, 21);
        QTest::newRow("cmdCredits") << "cmdCredits" << "frmMain" << QRect(469, 175, 127, 22);
        QTest::newRow("Label22") << "Label22" << "frmMain" << QRect(63, 7, 358, 29);
        QTest::newRow("txtWarning") << "txtWarning" << "frmMain" << QRect(7, 476, 597, 55);
        QTest::newRow("StatusBar1") << "StatusBar1" << "frmMain" << QRect(0, 539, 625, 22);
        QTest::newRow("Frame2") << "Frame2" << "frmMain" << QRect(7, 231, 597, 241);
        QTest::newRow("Frame1") << "Frame1" << "frmMain" << QRect(8, 232, 597, 239);
        QTest::newRow("Text1") << "Text1" << "Frame2" << QRect(22, 53, 545, 148);
        // The row's name records a half-pixel position that has to round up.
        QTest::newRow("txtItemA rounds 217.5 up") << "txtItemA" << "Frame1" << QRect(218, 100, 29, 15);
        QTest::newRow("txtCriteriaHDSM") << "txtCriteriaHDSM" << "Frame1" << QRect(531, 132, 29, 21);
        QTest::newRow("txt50") << "txt50" << "Frame1" << QRect(56, 202, 527, 19);
        QTest::newRow("Label20") << "Label20" << "Frame1" << QRect(287, 13, 98, 31);
        QTest::newRow("Line1(1)") << "Line1(1)" << "Frame1" << QRect(392, 16, 1, 176);
        QTest::newRow("Line1(0)") << "Line1(0)" << "Frame1" << QRect(126, 161, 458, 1);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QString, container);
        QFETCH(QRect, pixels);
        QWidget* widget = control(name);
        // The parent is checked first because the expected rectangle is relative to it.
        QCOMPARE(widget->parentWidget()->objectName(), container);
        QCOMPARE(widget->geometry(), pixels);
    }

    // Six labels carry another item's caption; each caption stands beside its own item's box.
    void questionLabels_data()
    {
        QTest::addColumn<int>("item");
        for (int item = 1; item <= 17; ++item)
            QTest::addRow("item %d", item) << item;
    }

    void questionLabels()
    {
        QFETCH(int, item);
        QWidget* box = control(QStringLiteral("Combo%1").arg(item));
        // The test looks for a label placed directly on the window whose right() lies 7 to the
        // left of the box and whose top is 3 below the box's top. For Combo1 at (77, 35), that
        // means right() 70 and y 38. If several labels match, the last one found is kept.
        QLabel* beside = nullptr;
        for (QLabel* label : window_->findChildren<QLabel*>()) {
            if (label->parentWidget() == window_.get() && label->geometry().right() + 7 == box->x()
                && label->y() == box->y() + 3)
                beside = label;
        }
        QVERIFY(beside);
        QCOMPARE(beside->text(), QStringLiteral("Question %1:").arg(item));
        QCOMPARE(beside->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    }

    void tabOrderWithInstructionsShown()
    {
        // While the instructions show, Text1 is the only panel control reached by Tab, and
        // txtWarning's click-only focus keeps it out.
        QCOMPARE(tabRound(), QStringList(kEntryBoxes)
                                 << "cmdCompute" << "cmdNew" << "cmdExit" << "cmdCredits" << "Text1"
                                 << "Combo1");
    }

    void tabOrderWithResultsShown()
    {
        // A Compute hides the instructions panel, so Text1 drops out and the result boxes join the
        // round in their own order, not kResultBoxes'.
        enter(QStringLiteral("33333333333333333"));
        pressCompute();
        QCOMPARE(tabRound(), QStringList(kEntryBoxes)
                                 << "cmdCompute" << "cmdNew" << "cmdExit" << "cmdCredits" << "txtA"
                                 << "txtI" << "txtTotal" << "txtItemI" << "txtCriteriaI" << "txtItemA"
                                 << "txtCriteriaA" << "txtItemTotal" << "txtCriteriaTotal" << "txt50"
                                 << "txtCriteriaTotalDSM" << "txtItemTotalDSM" << "txtCriteriaADSM"
                                 << "txtItemADSM" << "txtCriteriaIDSM" << "txtItemIDSM"
                                 << "txtCriteriaH" << "txtItemH" << "txtH" << "txtCriteriaHDSM"
                                 << "txtItemHDSM" << "Combo1");
    }

    void computeWorkedExamples_data()
    {
        QTest::addColumn<int>("example"); // in the shared table of worked examples
        for (std::size_t i = 0; i < examples::kWorkedExamples.size(); ++i)
            QTest::newRow(examples::kWorkedExamples[i].name) << static_cast<int>(i);
    }

    void computeWorkedExamples()
    {
        QFETCH(int, example);
        const examples::WorkedExample& row = examples::kWorkedExamples[static_cast<std::size_t>(example)];

        // setEditText writes each entry directly, without key events, so only the scoring is under
        // test here.
        for (int item = 1; item <= 17; ++item)
            control<QComboBox>(QStringLiteral("Combo%1").arg(item))
                ->setEditText(QString::fromStdString(row.entries[static_cast<std::size_t>(item - 1)]));
        pressCompute();

        // Each row as score, Weathers count and criterion, DSM-IV count and criterion.
        const auto yesNo = [](bool met) { return met ? QStringLiteral("YES") : QStringLiteral("NO"); };
        const QStringList rowCodes{"I", "A", "H", "Total"};
        // For code A, the five names are txtA, txtItemA, txtCriteriaA, txtItemADSM and
        // txtCriteriaADSM. Joining the texts with spaces makes a failure show the whole row at
        // once.
        for (std::size_t r = 0; r < 4; ++r) {
            const QString code = rowCodes[static_cast<qsizetype>(r)];
            const QStringList names{"txt" + code, "txtItem" + code, "txtCriteria" + code,
                                    "txtItem" + code + "DSM", "txtCriteria" + code + "DSM"};
            QStringList shown;
            for (const QString& name : names)
                shown << textOf(control(name));
            const QStringList expected{QString::number(row.scores[r]),
                                       QString::number(row.weathers.counts[r]), yesNo(row.weathers.met[r]),
                                       QString::number(row.dsmIV.counts[r]), yesNo(row.dsmIV.met[r])};
            QCOMPARE(shown.join(' '), expected.join(' '));
        }
        QCOMPARE(textOf(control(QStringLiteral("txt50"))), row.cutOffReached ? kReached : kNotReached);
        QCOMPARE(textColour(QStringLiteral("txt50")), row.cutOffReached ? kRed : kBlue);
        QVERIFY(control(QStringLiteral("Frame2"))->isHidden());
        QVERIFY(!control(QStringLiteral("Frame1"))->isHidden());
        // A Compute that passes its check prompts nothing and leaves the entries as they were set.
        QVERIFY(doubles_->messageBox.prompts.empty());
        QCOMPARE(textOf(control(QStringLiteral("Combo1"))), QString::fromStdString(row.entries[0]));
    }

    void cutOffTurnsFromRedToBlue()
    {
        // Seventeen threes show a total of 51, at or above the cut-off, so the line is red.
        // Seventeen ones fall short, which turns it blue and gives the warning text.
        enter(QStringLiteral("33333333333333333"));
        pressCompute();
        QCOMPARE(textColour(QStringLiteral("txt50")), kRed);
        enter(QStringLiteral("11111111111111111"));
        pressCompute();
        QCOMPARE(textOf(control(QStringLiteral("txt50"))), kNotReached);
        QCOMPARE(textColour(QStringLiteral("txt50")), kBlue);
    }

    void refusedPressLeavesEarlierResults()
    {
        enter(QStringLiteral("33333333333333333"));
        pressCompute();
        // Emptying Combo9 makes the second Compute refuse. Overwriting txtH shows that a refused
        // press does not touch the result boxes.
        control<QComboBox>(QStringLiteral("Combo9"))->setEditText(QString());
        control<QLineEdit>(QStringLiteral("txtH"))->setText(QStringLiteral("typed by the user"));

        pressCompute();

        // There is only one prompt, from the second press. The first Compute's total of 51, the
        // red cut-off line and the shown results panel all survive the refusal.
        QCOMPARE(doubles_->messageBox.prompts, std::vector<std::string>{"All boxes must contain data."});
        QCOMPARE(textOf(control(QStringLiteral("txtTotal"))), "51");
        QCOMPARE(textOf(control(QStringLiteral("txtH"))), "typed by the user");
        QCOMPARE(textColour(QStringLiteral("txt50")), kRed);
        QVERIFY(!control(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(control(QStringLiteral("Frame2"))->isHidden());
    }

    // The real window's control order puts items 2 and 3 before item 1.
    void checksItemTwoBeforeItemOne()
    {
        enter(QStringLiteral("33333333333333333"));
        // Combo1 is empty and Combo2 is out of range, and the message names the range rule, which
        // proves Combo2 is checked first. Nothing is computed, so the results panel stays hidden
        // and txtTotal stays empty.
        control<QComboBox>(QStringLiteral("Combo1"))->setEditText(QString());
        control<QComboBox>(QStringLiteral("Combo2"))->setEditText(QStringLiteral("55"));

        pressCompute();

        QCOMPARE(doubles_->messageBox.prompts,
                 std::vector<std::string>{"Only scores between 0 and 5 are possible for any individual item."});
        QVERIFY(control(QStringLiteral("Frame1"))->isHidden());
        QCOMPARE(textOf(control(QStringLiteral("txtTotal"))), "");
    }
};

QTEST_MAIN(FrmMainTest)
#include "frmmain_test.moc"
