#include "statusclock.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>

namespace {

// The system's short time format, hours and minutes only.
QString hoursAndMinutesFormat()
{
    QString format = QLocale::system().timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]?s+"));
    return format.remove(seconds);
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
    timer_.start(60'000 - (time.second() * 1000 + time.msec()));
}
