// Settings that Qt's own dialogs write while the program runs land in a folder of the program's
// own, which goes when the program ends; the user's configuration folder is never written.
#include "platform/keptsettings.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class KeptSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void dialogsWriteNothingThatOutlivesTheProgram()
    {
        QTemporaryDir configuration;
        qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
        QString aside;
        {
            platform::SettingsKeptAside kept;
            aside = kept.folder();
            QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));

            // What the file dialog does with its folder and history when it closes.
            QSettings dialogs(QSettings::UserScope, QStringLiteral("QtProject"));
            dialogs.setValue(QStringLiteral("FileDialog/lastVisited"), QStringLiteral("file:///tmp"));
            dialogs.sync();
            QCOMPARE(dialogs.status(), QSettings::NoError);
            QVERIFY2(dialogs.fileName().startsWith(aside + QLatin1Char('/')), qPrintable(dialogs.fileName() + " not in " + aside));

            // And a real file dialog, closed again.
            QFileDialog chooser;
            chooser.show();
            chooser.reject();
        }
        QVERIFY(!QDir(aside).exists());
        QVERIFY(QDir(configuration.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
        QVERIFY(!QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
    }
};

QTEST_MAIN(KeptSettingsTest)
#include "keptsettings_test.moc"
