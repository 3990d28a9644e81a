#include "ui/splash/frmsplash.h"
#include "platform/error.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <limits>
#include <memory>
#include <new>

namespace {

// Stands in for the main window that the program's start names: a window of its own, destroyed
// when closed.
QWidget* loadStandInMainWindow()
{
    // Heap-made with WA_DeleteOnClose, so cleanup's close destroys it, and with the object name
    // mainWindow() looks for.
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("frmMain"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

QWidget* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "frmMain")
            return window;
    }
    return nullptr;
}

} // namespace

class FrmSplashTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so cleanup can destroy it after the windows, and init can replace it with a
    // fresh set.
    std::unique_ptr<PlatformDoubles> doubles_;

private slots:
    void init() { doubles_ = std::make_unique<PlatformDoubles>(); }

    void cleanup()
    {
        // Form_Load leaves two windows up by design; close them as the user would.
        for (QWidget* window : openWindows())
            window->close();
        // Polls the event loop until the closed windows are destroyed, so nothing outlives the
        // doubles that are reset next.
        QTRY_VERIFY(openWindows().isEmpty());
        doubles_.reset();
    }

    void defaultState()
    {
        // Only constructed, never loaded, so the form is still hidden and its timer still idle.
        frmSplash splash(loadStandInMainWindow);
        QCOMPARE(splash.objectName(), "frmSplash");
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash.windowType(), Qt::Tool); // kept out of the taskbar
        QVERIFY(splash.testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(splash.size(), QSize(526, 261));
        // Equal minimum and maximum sizes make the 526 by 261 size fixed.
        QCOMPARE(splash.minimumSize(), splash.maximumSize());
        QCOMPARE(splash.palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!splash.isVisible());

        auto* timer = splash.findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        QVERIFY(!timer->isActive());
        QCOMPARE(timer->interval(), 2000);
        QCOMPARE(timer->timerType(), Qt::PreciseTimer); // never early, never more than a tick late

        const auto* logo = splash.findChild<QLabel*>(QStringLiteral("picLogo"));
        QCOMPARE(logo->pixmap().size(), QSize(161, 161));
        QCOMPARE(logo->frameShadow(), QFrame::Sunken);

        const QString product = textOf(splash.findChild<QLabel*>(QStringLiteral("lblProductName")));
        const QString rest = textOf(splash.findChild<QLabel*>(QStringLiteral("Label3")));
        // Label3's text begins with a blank that is dropped when it is joined to the product
        // name's text.
        QVERIFY(rest.startsWith(' '));
        QCOMPARE(product + rest.mid(1), "Quillmark");
        QCOMPARE(textOf(splash.findChild<QLabel*>(QStringLiteral("Label1"))), "Veltrix");
    }

    // One row per label: its position inside fraMainFrame, its point size and its horizontal
    // alignment; the font family, bold and italic are the same for all and checked in labels().
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("place"); // in fraMainFrame, in pixels
        QTest::addColumn<double>("points");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::newRow("Label2") << "Label2" << QPoint(16, 16) << 14.25 << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("Label1") << "Label1" << QPoint(312, 32) << 24.0 << Qt::Alignment(Qt::AlignHCenter);
        QTest::newRow("lblProductName") << "lblProductName" << QPoint(259, 77) << 18.0
                                        << Qt::Alignment(Qt::AlignHCenter);
        QTest::newRow("Label3") << "Label3" << QPoint(259, 117) << 15.75 << Qt::Alignment(Qt::AlignHCenter);
        QTest::newRow("lblCopyright") << "lblCopyright" << QPoint(272, 160) << 14.25
                                      << Qt::Alignment(Qt::AlignLeft);
        QTest::newRow("lblCompanyName") << "lblCompanyName" << QPoint(280, 200) << 14.25
                                        << Qt::Alignment(Qt::AlignLeft);
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, place);
        QFETCH(double, points);
        QFETCH(Qt::Alignment, alignment);
        frmSplash splash(loadStandInMainWindow);
        auto* label = splash.findChild<QLabel*>(name);
        QCOMPARE(label->parentWidget()->objectName(), "fraMainFrame");
        QCOMPARE(label->pos(), place);
        QCOMPARE(label->font().family(), "Monotype Corsiva");
        QCOMPARE(label->font().pointSizeF(), points);
        QVERIFY(label->font().bold());
        QVERIFY(label->font().italic());
        // Only the horizontal bits are compared, so any vertical alignment flag does not matter.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, alignment);
        QCOMPARE(label->palette().color(QPalette::Window), QColor(Qt::white));
        QVERIFY(!label->text().isEmpty());
    }

    void geometry()
    {
        frmSplash splash(loadStandInMainWindow);
        QCOMPARE(splash.findChild<QWidget*>(QStringLiteral("fraMainFrame"))->geometry(), QRect(8, 8, 508, 241));
        QCOMPARE(splash.findChild<QWidget*>(QStringLiteral("picLogo"))->geometry(), QRect(63, 56, 164, 164));
        QCOMPARE(splash.findChild<QWidget*>(QStringLiteral("Label3"))->size(), QSize(245, 30));
    }

    // Without a title bar the window still has an edge: one pixel all round in the desktop's
    // frame colour, with the white window just inside it.
    void borderOnItsOwnEdge_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<bool>("onBorder");
        QTest::newRow("top left corner") << QPoint(0, 0) << true;
        QTest::newRow("top edge") << QPoint(263, 0) << true;
        QTest::newRow("right edge") << QPoint(525, 130) << true;
        QTest::newRow("bottom right corner") << QPoint(525, 260) << true;
        QTest::newRow("bottom edge") << QPoint(100, 260) << true;
        QTest::newRow("left edge") << QPoint(0, 200) << true;
        QTest::newRow("inside the top left corner") << QPoint(1, 1) << false;
        QTest::newRow("inside the right edge") << QPoint(524, 130) << false;
        QTest::newRow("inside the bottom edge") << QPoint(100, 259) << false;
    }

    void borderOnItsOwnEdge()
    {
        QFETCH(QPoint, point);
        QFETCH(bool, onBorder);
        frmSplash splash(loadStandInMainWindow);
        const QImage seen = splash.grab().toImage();
        QCOMPARE(seen.size(), QSize(526, 261));
        const QColor frame = QApplication::palette(&splash).color(QPalette::Dark);
        // Without this guard a white frame colour would let every row pass whatever was drawn.
        QVERIFY(frame != QColor(Qt::white));
        // Colours are compared by name(), which carries red, green and blue only, so alpha plays
        // no part.
        QCOMPARE(QColor(seen.pixel(point)).name(), (onBorder ? frame : QColor(Qt::white)).name());
    }

    // The logo is a JPEG: this fails where Qt's JPEG reader is missing.
    void logoLoads()
    {
        // A JPEG that cannot be read gives a null image of size 0 by 0, which fails the size
        // check.
        const QImage logo(QStringLiteral(":/logo.jpg"));
        QCOMPARE(logo.size(), QSize(161, 161));
        QVERIFY(logo.isGrayscale());
    }

    void formLoadBringsUpTheMainWindowBeneath()
    {
        // Made on the heap because its timer tick destroys it; the QPointer turns null once it has
        // been deleted.
        auto* splash = new frmSplash(loadStandInMainWindow);
        QPointer<frmSplash> alive(splash);
        // Starts true, so the check below passes only if the hook ran and found no main window at
        // that moment.
        bool mainExistedWhenMadeTopMost = true;
        doubles_->windowPositioner.onKeepOnTop = [&] {
            mainExistedWhenMadeTopMost = mainWindow() != nullptr;
        };

        splash->Form_Load();

        QVERIFY(splash->isVisible());
        // Form_Load makes exactly one keep-on-top request, for the splash's own window id.
        QCOMPARE(doubles_->windowPositioner.requests.size(), 1u);
        const auto& request = doubles_->windowPositioner.requests.front();
        QCOMPARE(request.window, splash->winId());
        QVERIFY(request.onTop);
        QVERIFY(!mainExistedWhenMadeTopMost);
        QWidget* main = mainWindow();
        QVERIFY(main && main->isVisible());
        QVERIFY(!main->parentWidget());
        auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer1"));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 2000);

        // Changing the interval of the running timer restarts it at one millisecond.
        timer->setInterval(1); // let the tick come now rather than in two seconds
        // The tick destroys the splash while the main window stays up.
        QTRY_VERIFY(!alive);
        QVERIFY(main->isVisible());
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    void startsEvenWhenTopMostFails()
    {
        // The positioner now reports failure; Form_Load must still show both windows, start the
        // timer and raise no message box.
        doubles_->windowPositioner.result = false;
        auto* splash = new frmSplash(loadStandInMainWindow);
        splash->Form_Load();
        QVERIFY(splash->isVisible());
        QVERIFY(mainWindow());
        QVERIFY(splash->findChild<QTimer*>(QStringLiteral("Timer1"))->isActive());
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    // The window id reaches the platform whole, even where ids do not fit in 32 bits.
    void setTopMostWindow_data()
    {
        // asked is what the positioner returns: the result is 1 only when top-most is asked and
        // the positioner succeeds, and 0 when it is not asked even though the positioner succeeds.
        QTest::addColumn<bool>("topMost");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("result");
        QTest::newRow("top-most, success") << true << true << 1;
        QTest::newRow("top-most, failure") << true << false << 0;
        QTest::newRow("not top-most gives 0") << false << true << 0;
    }

    void setTopMostWindow()
    {
        QFETCH(bool, topMost);
        QFETCH(bool, asked);
        QFETCH(int, result);
        doubles_->windowPositioner.result = asked;
        frmSplash splash(loadStandInMainWindow);
        // Near the top of WId's range, so on a 64-bit WId any narrowing to 32 bits would change
        // the id the positioner records.
        const WId handle = std::numeric_limits<WId>::max() - 4711;

        QCOMPARE(splash.SetTopMostWindow(handle, topMost), result);

        // The call reaches the positioner in both directions, with onTop carrying the flag.
        QCOMPARE(doubles_->windowPositioner.requests.size(), 1u);
        const auto& request = doubles_->windowPositioner.requests.front();
        QCOMPARE(request.window, handle);
        QCOMPARE(request.onTop, topMost);
    }

    // An error of the platform call comes back with the same number and description and the
    // procedure's name behind its source.
    void setTopMostWindowRaisesErrorsAgain_data()
    {
        // raisedSource is the thrown source with "+modAPIStuff/SetTopMostWindow" appended, e.g.
        // "user32" becomes "user32+modAPIStuff/SetTopMostWindow".
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("raisedSource");
        QTest::newRow("no source") << 453 << "" << "Can't find DLL entry point SetWindowPos in user32"
                                   << "+modAPIStuff/SetTopMostWindow";
        QTest::newRow("with a source") << 48 << "user32" << "Error in loading DLL"
                                       << "user32+modAPIStuff/SetTopMostWindow";
    }

    void setTopMostWindowRaisesErrorsAgain()
    {
        QFETCH(int, number);
        QFETCH(QString, source);
        QFETCH(QString, description);
        QFETCH(QString, raisedSource);
        doubles_->windowPositioner.onKeepOnTop = [&] {
            // Thrown from inside the positioner's call, so the error has to pass through
            // SetTopMostWindow to reach the catch below.
            throw platform::Error(number, source.toStdString(), description.toStdString());
        };
        frmSplash splash(loadStandInMainWindow);
        try {
            splash.SetTopMostWindow(1, true);
            // Reached only when SetTopMostWindow returns instead of throwing.
            QFAIL("no error raised");
        } catch (const platform::Error& error) {
            QCOMPARE(error.number(), number);
            QCOMPARE(QString::fromStdString(error.source()), raisedSource);
            QCOMPARE(QString::fromStdString(error.description()), description);
        }
    }

    void setTopMostWindowTrapsEveryKindOfError()
    {
        // A standard exception, not a platform::Error, is thrown from inside the call.
        doubles_->windowPositioner.onKeepOnTop = [] { throw std::bad_alloc(); };
        frmSplash splash(loadStandInMainWindow);
        try {
            splash.SetTopMostWindow(1, false);
            QFAIL("no error raised");
        } catch (const platform::Error& error) {
            // It comes back as a platform::Error numbered 7, with a source that is only the
            // procedure's name after the '+'.
            QCOMPARE(error.number(), 7);
            QCOMPARE(error.source(), "+modAPIStuff/SetTopMostWindow");
        }
    }
};

// The Q_OBJECT class is declared in this .cpp, so its moc output is included here.
QTEST_MAIN(FrmSplashTest)
#include "frmsplash_test.moc"
