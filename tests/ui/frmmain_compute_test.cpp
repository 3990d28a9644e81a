// The main window's Compute command: what it shows for refused entries, the order in which the
// results arrive, what a window without one of its boxes keeps, and what it hands back.
#include "ui/main/compute.h"
#include "tests/support/mainwindowfixture.h"
#include "tests/support/usersview.h"
#include "tests/support/workedexamples.h"

#include <QTest>

#include <algorithm>
#include <stdexcept>

namespace {

// Every visible change Compute can make to a control, in the order it was made: a result box's
// text, its text colour, and a panel hidden or shown.
class WriteRecorder : public QObject {
public:
    explicit WriteRecorder(const std::vector<QWidget*>& controls)
    {
        for (QWidget* control : controls) {
            control->installEventFilter(this);
            if (auto* box = qobject_cast<QLineEdit*>(control)) {
                connect(box, &QLineEdit::textChanged, this,
                        [this, box] { writes << box->objectName() + " text"; });
            }
        }
    }

    QStringList writes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::PaletteChange)
            writes << watched->objectName() + " colour";
        else if (event->type() == QEvent::HideToParent)
            writes << watched->objectName() + " hidden";
        else if (event->type() == QEvent::ShowToParent)
            writes << watched->objectName() + " shown";
        return false;
    }
};

} // namespace

class FrmMainComputeTest : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    void enter(const examples::EntryTexts& entries)
    {
        for (int item = 1; item <= 17; ++item)
            entryBox(item)->setEditText(QString::fromStdString(entries[static_cast<std::size_t>(item - 1)]));
    }

    // What a user can see of every control: its text, a text box's text colour, and whether it
    // is hidden.
    QStringList state() { return seenState(window_->controls(), {.textColour = true}); }

    std::vector<QWidget*> controlsWithout(const QString& name)
    {
        std::vector<QWidget*> controls = window_->controls();
        std::erase_if(controls, [&name](const QWidget* control) { return control->objectName() == name; });
        return controls;
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void refusedPressShowsOneMessageAndChangesNothing_data()
    {
        QTest::addColumn<int>("example"); // in the shared table of refusals
        for (std::size_t i = 0; i < examples::kRefusalExamples.size(); ++i)
            QTest::newRow(examples::kRefusalExamples[i].name) << static_cast<int>(i);
    }

    // The window checks its entry boxes in the order of its control collection, which is the
    // order of the shared table's refusals.
    void refusedPressShowsOneMessageAndChangesNothing()
    {
        QFETCH(int, example);
        const examples::RefusalExample& row = examples::kRefusalExamples[static_cast<std::size_t>(example)];
        enter(row.entries());
        const QStringList before = state();

        pressCompute();

        QCOMPARE(doubles_->messageBox.prompts, std::vector<std::string>{std::string(row.message)});
        QCOMPARE(state(), before);
    }

    void resultsArriveInTheDocumentedOrder()
    {
        enter(examples::every("3"));
        WriteRecorder recorder(window_->controls());

        pressCompute();

        QCOMPARE(recorder.writes,
                 QStringList({"txtI text", "txtA text", "txtH text", "txtTotal text",
                              "txtItemI text", "txtCriteriaI text", "txtItemA text",
                              "txtCriteriaA text", "txtItemH text", "txtCriteriaH text",
                              "txtItemTotal text", "txtCriteriaTotal text",
                              "txt50 text", "txt50 colour",
                              "txtItemIDSM text", "txtCriteriaIDSM text", "txtItemADSM text",
                              "txtCriteriaADSM text", "txtItemHDSM text", "txtCriteriaHDSM text",
                              "txtItemTotalDSM text", "txtCriteriaTotalDSM text",
                              "Frame2 hidden", "Frame1 shown"}));
    }

    // A box that cannot be written ends the command there; what came before it stays written.
    void aMissingBoxStopsComputeAndKeepsWhatWasWritten()
    {
        enter(examples::every("3"));
        const QString colourBefore = control(QStringLiteral("txt50"))->palette().color(QPalette::Text).name();

        QVERIFY_THROWS_EXCEPTION(std::runtime_error, mainwindow::compute(controlsWithout("txt50")));

        QCOMPARE(textOf(control(QStringLiteral("txtCriteriaTotal"))), "YES");
        QCOMPARE(textOf(control(QStringLiteral("txt50"))), "");
        QCOMPARE(control(QStringLiteral("txt50"))->palette().color(QPalette::Text).name(), colourBefore);
        QCOMPARE(textOf(control(QStringLiteral("txtItemIDSM"))), "");
        QVERIFY(control(QStringLiteral("Frame1"))->isHidden());
        QVERIFY(!control(QStringLiteral("Frame2"))->isHidden());
    }

    void pressingTwiceGivesTheSameState()
    {
        enter(examples::every("4"));
        pressCompute();
        const QStringList first = state();

        pressCompute();

        QCOMPARE(state(), first);
        QVERIFY(doubles_->messageBox.prompts.empty());
        QVERIFY(!control(QStringLiteral("Frame1"))->isHidden());
    }

    // The collection handed in decides the check order: with item 1 put first, its empty box
    // is refused before item 2's out-of-range one.
    void checkOrderIsTheCollectionsOrder()
    {
        examples::EntryTexts entries = examples::every("3");
        entries[0] = "";
        entries[1] = "55";
        enter(entries);
        std::vector<QWidget*> itemOneFirst = controlsWithout("Combo1");
        itemOneFirst.insert(itemOneFirst.begin(), control(QStringLiteral("Combo1")));

        QVERIFY(!mainwindow::compute(itemOneFirst).has_value());

        QCOMPARE(doubles_->messageBox.prompts, std::vector<std::string>{"All boxes must contain data."});
    }

    void anAcceptedPressHandsBackWhatItReadAndWorkedOut()
    {
        enter(examples::every(" 3.5"));

        const auto accepted = mainwindow::compute(window_->controls());

        QVERIFY(accepted.has_value());
        for (const QString& text : accepted->entries)
            QCOMPARE(text, " 3.5");
        for (const scoring::Number rating : accepted->ratings)
            QCOMPARE(rating, scoring::Number{4});
        QCOMPARE(accepted->card.total.score, 68);
        QVERIFY(accepted->card == scoring::scoreChecklist(accepted->ratings));
        QCOMPARE(textOf(control(QStringLiteral("txtTotal"))), "68");
    }

    void aRefusedPressHandsBackNothing()
    {
        enter(examples::every("6"));

        QVERIFY(!mainwindow::compute(window_->controls()).has_value());
        QCOMPARE(doubles_->messageBox.prompts.size(), std::size_t{1});
    }
};

QTEST_MAIN(FrmMainComputeTest)
#include "frmmain_compute_test.moc"
