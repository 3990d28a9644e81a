/*
 * Keeps one optional Summary and drives two window actions from it. resultsShown stores a Summary;
 * a change in any entry box, or the results panel being hidden, clears it; update() then sets both
 * actions' texts and enabled states to match. copy and print read only that stored Summary and
 * return early when there is none. Event filters on the panel and the window catch the hiding and
 * the context-menu requests.
 */
#include "ui/record/recordactions.h"

#include "ui/record/resultsaccessible.h"
#include "ui/record/summarypage.h"
#include "platform/messagebox.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>

namespace record {
namespace {

const QString kPressComputeFirst = QStringLiteral(": press Compute first");

} // namespace

// These texts are also the accessible action names that resultsaccessible.cpp compares against, so
// a change here changes both.
const QString RecordActions::kCopyName = QStringLiteral("Copy Results");
const QString RecordActions::kPrintName = QStringLiteral("Print Results\u2026");

RecordActions::RecordActions(QWidget& window, QWidget& resultsPanel,
                             std::span<QComboBox* const> entryBoxes)
    : QObject(&resultsPanel)
    , window_(window)
    , panel_(resultsPanel)
    , copy_(new QAction(this))
    , print_(new QAction(this))
{
    copy_->setObjectName(QStringLiteral("actCopyResults"));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    print_->setObjectName(QStringLiteral("actPrintResults"));
    print_->setShortcut(QKeySequence::Print);
    for (QAction* action : {copy_, print_})
        action->setShortcutContext(Qt::WindowShortcut);
    connect(copy_, &QAction::triggered, this, &RecordActions::copy);
    connect(print_, &QAction::triggered, this, &RecordActions::print);
    window.addActions({copy_, print_});
    // No summary exists yet, so both actions start disabled, with the press-Compute-first text.
    update();

    // Once an entry changes, the results on view no longer match the stored press, so the summary
    // is dropped.
    for (QComboBox* box : entryBoxes)
        connect(box, &QComboBox::currentTextChanged, this, &RecordActions::resultsGone);
    panel_.installEventFilter(this);
    window_.installEventFilter(this);

    // Runs after the QObject base has made this object a child of the panel, because the
    // accessible factory finds the commands among the panel's direct children.
    exposeResultsPanel(panel_);
    panel_.setAccessibleName(QStringLiteral("Results"));
    panel_.setAccessibleDescription(
        QStringLiteral("Copy Results (Ctrl+Shift+C) puts these results on the clipboard; Print "
                       "Results (Ctrl+P) prints them. Both are actions of this panel and are on "
                       "the menu of the right mouse button."));
}

void RecordActions::resultsShown(const std::array<QString, scoring::kItemCount>& entries,
                                 const scoring::Ratings& ratings, const scoring::Scorecard& card,
                                 const QString& cutOff, const QString& warning)
{
    // The time stamp is taken at the accepted press, not when the summary is later copied or
    // printed.
    summary_ = Summary{entries,
                       ratings,
                       card,
                       cutOff,
                       QDateTime::currentDateTime(),
                       warning,
                       QStringLiteral(QUILLMARK_VERSION)};
    update();
}

void RecordActions::resultsGone()
{
    summary_.reset();
    update();
}

void RecordActions::update()
{
    const bool available = summary_.has_value();
    // The disabled texts leave out the print name's ellipsis; the accessible layer reads these
    // texts as the action descriptions.
    copy_->setText(available ? kCopyName : QStringLiteral("Copy Results") + kPressComputeFirst);
    print_->setText(available ? kPrintName : QStringLiteral("Print Results") + kPressComputeFirst);
    copy_->setEnabled(available);
    print_->setEnabled(available);
}

void RecordActions::copy()
{
    if (!summary_)
        return;
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto* forms = new QMimeData;
    forms->setText(plainText(*summary_));
    forms->setHtml(html(*summary_));
    QGuiApplication::clipboard()->setMimeData(forms);
}

void RecordActions::print()
{
    if (!summary_)
        return;
    // A printer of this press only: the dialog's choices are gone when it is.
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    QPrintDialog dialog(&printer, &window_);
    dialog.setWindowTitle(QStringLiteral("Print Results"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    // The dialog runs its own event loop, and an entry change or a hide during it can clear the
    // summary, so it is checked again.
    if (dialog.exec() != QDialog::Accepted || !summary_)
        return;
    if (!printSummary(*summary_, printer))
        platform::showMessage(&window_, QStringLiteral("The results could not be printed."));
}

bool RecordActions::eventFilter(QObject* watched, QEvent* event)
{
    // isHidden() is true only after an explicit hide, so the panel going out of view with its
    // window, which also sends Hide, keeps the summary.
    if (watched == &panel_ && event->type() == QEvent::Hide && panel_.isHidden()) {
        resultsGone();
    } else if (watched == &window_ && event->type() == QEvent::ContextMenu) {
        // Reached only when the control under the pointer has no menu of its own.
        auto* menu = new QMenu(&window_);
        // A new menu is made for each request, and this frees it once it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addActions({copy_, print_});
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        event->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace record
