// The commands that take a result to the client's record: Copy Results (Ctrl+Shift+C) puts the
// summary on the clipboard as plain text and as an HTML table, and Print Results… (Ctrl+P)
// prints it through the print dialog.
//
// RecordActions attaches to a window that has an entry box per item and a results panel. The
// window tells it of each accepted Compute (resultsShown); from then until an entry box changes
// or the results panel is hidden, the summary of that press stands for what is on view and both
// commands are enabled; otherwise they are disabled and their text says to press Compute first.
// Both are actions of the window, so their keys work wherever the focus is in it; a right click
// (or the menu key) on the window's own surfaces, which have no menu of their own, offers them
// too; and assistive technology finds them as actions of the results panel (resultsaccessible.h),
// whose description says how to use them.
#pragma once

#include "ui/record/summary.h"

#include <QObject>

#include <optional>
#include <span>

class QAction;
class QComboBox;
class QWidget;

namespace record {

class RecordActions : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the results panel, as long as the panel does.
    RecordActions(QWidget& window, QWidget& resultsPanel, std::span<QComboBox* const> entryBoxes);

    QAction* copyResults() const { return copy_; }
    QAction* printResults() const { return print_; }

    // The summary the commands would use now, if any.
    const std::optional<Summary>& summary() const { return summary_; }

    // A Compute press was accepted with these entry texts (item 1 first), ratings and results,
    // and showed the cut-off sentence `cutOff`, while the window showed `warning`.
    void resultsShown(const std::array<QString, scoring::kItemCount>& entries,
                      const scoring::Ratings& ratings, const scoring::Scorecard& card,
                      const QString& cutOff, const QString& warning);

    static const QString kCopyName;
    static const QString kPrintName;

public slots:
    void copy();
    void print();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resultsGone();
    void update();

    QWidget& window_;
    QWidget& panel_;
    QAction* copy_;
    QAction* print_;
    std::optional<Summary> summary_;
};

} // namespace record
