/*
 * Shows the date, and the time as hours and minutes, from the clock it was given, then arms a
 * single-shot timer for the start of the next minute, so each refresh schedules the next one.
 */
#include "ui/main/statusclock.h"

#include <QLabel>
#include <QLocale>

namespace {

// The system's short time format, hours and minutes only: its seconds go, with the separator
// before them.
QString hoursAndMinutesFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    // Each pass drops one run of s together with a ':' or '.' just before it, so "HH:mm:ss" loses
    // ":ss" and becomes "HH:mm".
    for (qsizetype at = format.indexOf(u's'); at >= 0; at = format.indexOf(u's')) {
        qsizetype end = at;
        while (end < format.size() && format[end] == u's')
            ++end;
        if (at > 0 && (format[at - 1] == u':' || format[at - 1] == u'.'))
            --at;
        format.remove(at, end - at);
    }
    return format;
}

} // namespace

StatusClock::StatusClock(QLabel& datePanel, QLabel& timePanel, QObject* parent, Clock clock)
    : QObject(parent), datePanel_(datePanel), timePanel_(timePanel), clock_(std::move(clock))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StatusClock::refresh);
    refresh();
}

void StatusClock::refresh()
{
    const QDateTime now = clock_();
    const QLocale locale = QLocale::system();
    datePanel_.setText(locale.toString(now.date(), QLocale::ShortFormat));
    timePanel_.setText(locale.toString(now.time(), hoursAndMinutesFormat()));

    const QTime time = now.time();
    // At 10:15:42.300 this waits 60000 − 42300 = 17700 ms, so the next refresh lands on 10:16:00.
    timer_.start(60'000 - (time.second() * 1000 + time.msec()));
}
