#include "ui/record/resultsaccessible.h"

#include "ui/record/recordactions.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QPointer>
#include <QWidget>

namespace record {
namespace {

class ResultsPanelAccessible : public QAccessibleWidget {
public:
    ResultsPanelAccessible(QWidget* panel, RecordActions* commands)
        : QAccessibleWidget(panel, QAccessible::Border), commands_(commands)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (commands_)
            names << RecordActions::kCopyName << RecordActions::kPrintName;
        return names;
    }

    // A disabled command stays listed, so its place does not move, and its description then
    // says to press Compute first; running it does nothing. A command runs once the request has
    // been answered: the print dialog would otherwise hold the answer until it closed.
    void doAction(const QString& name) override
    {
        if (QAction* action = command(name))
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(name);
    }

    QString localizedActionDescription(const QString& name) const override
    {
        if (const QAction* action = command(name))
            return action->text();
        return QAccessibleWidget::localizedActionDescription(name);
    }

    QStringList keyBindingsForAction(const QString& name) const override
    {
        if (const QAction* action = command(name))
            return {action->shortcut().toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(name);
    }

private:
    QAction* command(const QString& name) const
    {
        if (!commands_)
            return nullptr;
        if (name == RecordActions::kCopyName)
            return commands_->copyResults();
        if (name == RecordActions::kPrintName)
            return commands_->printResults();
        return nullptr;
    }

    QPointer<RecordActions> commands_;
};

RecordActions* commandsOf(QObject* object)
{
    return object ? object->findChild<RecordActions*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

QAccessibleInterface* resultsPanelInterface(const QString& /*className*/, QObject* object)
{
    if (RecordActions* commands = commandsOf(object); commands && object->isWidgetType())
        return new ResultsPanelAccessible(static_cast<QWidget*>(object), commands);
    return nullptr;
}

} // namespace

void exposeResultsPanel(QWidget& panel)
{
    static const bool installed = [] {
        QAccessible::installFactory(resultsPanelInterface);
        return true;
    }();
    (void)installed;
    // An interface made before the panel held its commands would be the plain one: drop it, and
    // the next look at the panel makes the one above.
    QAccessibleInterface* current = QAccessible::queryAccessibleInterface(&panel);
    if (current && !dynamic_cast<ResultsPanelAccessible*>(current))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(current));
}

} // namespace record
