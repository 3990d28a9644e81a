// Keeps the status bar's date and time panels current: it shows the date and time now, then
// wakes again as the next minute begins, so the panels follow minute and midnight changes.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class QLabel;

class StatusClock : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    StatusClock(QLabel& datePanel, QLabel& timePanel, QObject* parent,
                Clock clock = &QDateTime::currentDateTime);

    // How long until the panels are brought up to date again.
    int msecsToNextRefresh() const { return timer_.isActive() ? timer_.interval() : -1; }

public slots:
    void refresh();

private:
    QLabel& datePanel_;
    QLabel& timePanel_;
    Clock clock_;
    QTimer timer_;
};
