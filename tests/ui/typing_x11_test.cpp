// Typing into an entry box on a real X server, through the X keyboard and Qt's own input
// context: a layout with dead keys, and a Compose key. The characters they make must pass the
// key filter like any other. Run by onxserver.py; xdotool plays the keys through XTEST.
#include "tests/support/mainwindowfixture.h"

#include <QProcess>
#include <QTest>

class TypingX11Test : public QObject, private MainWindowFixture {
    Q_OBJECT

private:
    static int run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(program, arguments);
        if (!process.waitForFinished(30000))
            return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), "xcb");
        // US international: the apostrophe key is a dead acute; right Alt is Compose.
        QCOMPARE(run("setxkbmap", {"-layout", "us", "-variant", "intl", "-option", "compose:ralt"}), 0);
    }

    void init()
    {
        setUp();
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    void cleanup() { tearDown(); }

    void keysThroughTheXKeyboard_data()
    {
        QTest::addColumn<QStringList>("keys"); // X key symbols, pressed and released in turn
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain digits") << QStringList{"1", "2", "6", "0"} << "120";
        QTest::newRow("dead acute then e between digits")
            << QStringList{"3", "dead_acute", "e", "4"} << "34";
        QTest::newRow("dead acute then space")
            << QStringList{"3", "dead_acute", "space", "4"} << "34";
        QTest::newRow("Compose minus minus period (en dash)")
            << QStringList{"3", "Multi_key", "minus", "minus", "period", "4"} << "34";
        QTest::newRow("Compose o c (copyright sign)")
            << QStringList{"2", "Multi_key", "o", "c", "5"} << "25";
        QTest::newRow("backspace after a dead key's letter")
            << QStringList{"3", "4", "dead_acute", "a", "BackSpace"} << "3";
    }

    void keysThroughTheXKeyboard()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, shown);
        auto* box = findControl<QComboBox>(window_.get(), QStringLiteral("Combo1"));
        box->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), box);

        // A last 5 marks the end: once it shows, every key before it has been handled.
        QCOMPARE(run("xdotool", QStringList{"key", "--delay", "30"} << keys << "5"), 0);
        QTRY_VERIFY(box->currentText().endsWith('5'));
        QCOMPARE(box->currentText(), shown + '5');
    }
};

QTEST_MAIN(TypingX11Test)
#include "typing_x11_test.moc"
