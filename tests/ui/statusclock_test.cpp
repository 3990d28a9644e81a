#include "ui/main/statusclock.h"

#include <QLabel>
#include <QTest>

class StatusClockTest : public QObject {
    Q_OBJECT

private slots:
    // The panels show the date and the time in hours and minutes, and wake when the next
    // minute begins, midnight included.
    void followsTheMinuteAndMidnight()
    {
        QDateTime now(QDate(2026, 12, 31), QTime(23, 59, 30, 250));
        QLabel date;
        QLabel time;
        StatusClock clock(date, time, nullptr, [&now] { return now; });

        QCOMPARE(date.text(), QLocale::system().toString(QDate(2026, 12, 31), QLocale::ShortFormat));
        QCOMPARE(time.text(), "23:59"); // the C locale's short time, without its seconds
        QCOMPARE(clock.msecsToNextRefresh(), 29'750);

        now = QDateTime(QDate(2027, 1, 1), QTime(0, 0, 0, 10));
        clock.refresh();

        QCOMPARE(date.text(), QLocale::system().toString(QDate(2027, 1, 1), QLocale::ShortFormat));
        QCOMPARE(time.text(), "00:00");
        QCOMPARE(clock.msecsToNextRefresh(), 59'990);
    }
};

QTEST_MAIN(StatusClockTest)
#include "statusclock_test.moc"
