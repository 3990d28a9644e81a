// The top level: untrapped errors are reported with their number and description, and the
// program then ends with a non-zero exit status. Runs under the program's own Application.
#include "app/application.h"
#include "platform/error.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"

#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <stdexcept>

namespace {

// An object whose event handler fails, as any of the program's handlers might.
class FailingHandler : public QObject {
public:
    bool event(QEvent*) override { throw platform::Error(13, "", "Type mismatch"); }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private:
    PlatformDoubles* doubles_ = nullptr;

private slots:
    void init() { doubles_ = new PlatformDoubles; }

    void cleanup()
    {
        delete doubles_;
        QVERIFY(openWindows().isEmpty());
    }

    // What Qt's own dialogs remember goes to a folder of the session's, not the user's.
    void keepsNoSettings()
    {
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        const QString written = QSettings(QSettings::UserScope, QStringLiteral("QtProject")).fileName();
        const QString usersFolder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QVERIFY2(!written.startsWith(usersFolder + QLatin1Char('/')), qPrintable(written));
    }

    // The splash window comes up top-most with the main window beneath it; closing both ends
    // the program normally.
    void startBringsUpTheMainWindowBeneathTheSplash()
    {
        QStringList shown;
        WId splashId = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* window : openWindows()) {
                if (window->isVisible())
                    shown << window->objectName();
                if (window->objectName() == "frmSplash")
                    splashId = window->winId();
            }
            for (QWidget* window : openWindows())
                window->close();
        });

        QCOMPARE(static_cast<Application*>(qApp)->start(), 0);

        shown.sort();
        QCOMPARE(shown, QStringList({"frmMain", "frmSplash"}));
        QCOMPARE(doubles_->windowPositioner.requests.size(), 1u);
        QCOMPARE(doubles_->windowPositioner.requests.front().window, splashId);
        QVERIFY(doubles_->windowPositioner.requests.front().onTop);
        QVERIFY(doubles_->messageBox.prompts.empty());
    }

    void errorInATimerTick()
    {
        QTimer::singleShot(0, [] { throw platform::Error(5, "", "Invalid procedure call or argument"); });

        QCOMPARE(qApp->exec(), 1);

        QCOMPARE(doubles_->messageBox.prompts,
                 std::vector<std::string>{"Run-time error '5':\n\nInvalid procedure call or argument"});
    }

    // The error unwinds through Qt's own button handling before it reaches the top level.
    void errorInAClickHandler()
    {
        QPushButton button;
        QObject::connect(&button, &QPushButton::clicked, [] { throw std::runtime_error("broken"); });
        QTimer::singleShot(0, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });

        QCOMPARE(qApp->exec(), 1);

        QCOMPARE(doubles_->messageBox.prompts, std::vector<std::string>{"Run-time error '51':\n\nbroken"});
    }

    void errorDuringStartUp()
    {
        doubles_->windowPositioner.onKeepOnTop = [] {
            throw platform::Error(453, "", "Can't find DLL entry point SetWindowPos in user32");
        };

        QCOMPARE(static_cast<Application*>(qApp)->start(), 1);

        QCOMPARE(doubles_->messageBox.prompts,
                 std::vector<std::string>{"Run-time error '453':\n\nCan't find DLL entry point SetWindowPos in user32"});
    }

    // An event handler's error during start-up is reported by the top level like any other,
    // and the program ends there instead of going on into its event loop.
    void errorFromAnEventHandlerDuringStartUp()
    {
        FailingHandler handler;
        doubles_->windowPositioner.onKeepOnTop = [&handler] {
            QEvent event(QEvent::User);
            QCoreApplication::sendEvent(&handler, &event);
        };
        QObject guard; // ends a wrongly started event loop, so the test fails rather than hangs
        QTimer::singleShot(5000, &guard, [] { qApp->exit(0); });

        QCOMPARE(static_cast<Application*>(qApp)->start(), 1);

        QCOMPARE(doubles_->messageBox.prompts,
                 std::vector<std::string>{"Run-time error '13':\n\nType mismatch"});
    }
};

int main(int argc, char** argv)
{
    Application application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
