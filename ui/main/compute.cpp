#include "ui/main/compute.h"

#include "platform/messagebox.h"
#include "scoring/checklist.h"
#include "ui/common/contrast.h"
#include "ui/common/design.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QWidget>

#include <stdexcept>
#include <vector>

namespace mainwindow {
namespace {

const QString kYes = QStringLiteral("YES");
const QString kNo = QStringLiteral("NO");
const QString kCutOffReached = QStringLiteral(
    "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached.");
const QString kCutOffNotReached = QStringLiteral(
    "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been "
    "reached.");

// The row codes that result box names carry, in the order of a scorecard's clusters.
constexpr std::array<const char*, scoring::kClusterCount> kRowCodes{"I", "A", "H"};

// The item of an entry box, from its name Combo1 to Combo17; 0 for every other control.
int itemOf(const QWidget* control)
{
    if (!qobject_cast<const QComboBox*>(control))
        return 0;
    const QString name = control->objectName();
    const int item = name.startsWith(QLatin1String("Combo")) ? name.mid(5).toInt() : 0;
    const bool isItem = item >= 1 && item <= scoring::kItemCount
        && name == QStringLiteral("Combo%1").arg(item);
    return isItem ? item : 0;
}

// The entry texts and the check order, from one pass over the collection.
struct Reading {
    std::array<QString, scoring::kItemCount> texts;
    std::vector<int> checkOrder;
};

Reading readEntries(std::span<QWidget* const> controls)
{
    Reading reading;
    for (QWidget* control : controls) {
        if (const int item = itemOf(control)) {
            reading.texts[static_cast<std::size_t>(item - 1)] =
                static_cast<QComboBox*>(control)->currentText();
            reading.checkOrder.push_back(item);
        }
    }
    return reading;
}

// The controls results go to, found by name as each is written.
class Results {
public:
    explicit Results(std::span<QWidget* const> controls)
    {
        for (QWidget* control : controls)
            byName_.insert(control->objectName(), control);
    }

    void setText(const QString& name, const QString& text) { box(name).setText(text); }
    void setNumber(const QString& name, int value) { setText(name, QString::number(value)); }
    void setMet(const QString& name, bool met) { setText(name, met ? kYes : kNo); }

    void setTextColour(const QString& name, ui::Colour colour)
    {
        QLineEdit& target = box(name);
        QPalette scheme = target.palette();
        // Under a dark theme the designed red or blue is lightened until it reads on the box.
        scheme.setColor(QPalette::Text,
                        ui::readableOn(ui::toQColor(colour, scheme), scheme.color(QPalette::Base)));
        target.setPalette(scheme);
    }

    void setVisible(const QString& name, bool visible) { control(name).setVisible(visible); }

private:
    QWidget& control(const QString& name) const
    {
        QWidget* found = byName_.value(name);
        if (!found)
            throw std::runtime_error("the main window has no control " + name.toStdString());
        return *found;
    }

    QLineEdit& box(const QString& name) const
    {
        auto* found = qobject_cast<QLineEdit*>(&control(name));
        if (!found)
            throw std::runtime_error(name.toStdString() + " is not a result box");
        return *found;
    }

    QHash<QString, QWidget*> byName_;
};

const QString& cutOffSentence(const scoring::Scorecard& card)
{
    return card.cutOffReached ? kCutOffReached : kCutOffNotReached;
}

void writeScores(const scoring::Scorecard& card, Results& results)
{
    for (std::size_t k = 0; k < kRowCodes.size(); ++k)
        results.setNumber(QStringLiteral("txt") + kRowCodes[k], card.clusters[k].score);
    results.setNumber(QStringLiteral("txtTotal"), card.total.score);
}

// One rule's counts and criteria, cluster by cluster and then the whole checklist; `mark` is
// what the rule's box names end with.
void writeRule(const scoring::Scorecard& card, scoring::RuleResult scoring::Row::*rule,
               const QString& mark, Results& results)
{
    for (std::size_t k = 0; k < kRowCodes.size(); ++k) {
        const scoring::RuleResult& result = card.clusters[k].*rule;
        results.setNumber(QStringLiteral("txtItem") + kRowCodes[k] + mark, result.count);
        results.setMet(QStringLiteral("txtCriteria") + kRowCodes[k] + mark, result.met);
    }
    results.setNumber(QStringLiteral("txtItemTotal") + mark, (card.total.*rule).count);
    results.setMet(QStringLiteral("txtCriteriaTotal") + mark, (card.total.*rule).met);
}

// The sentence first, then its colour.
void writeCutOff(const scoring::Scorecard& card, Results& results)
{
    const QString txt50 = QStringLiteral("txt50");
    results.setText(txt50, cutOffSentence(card));
    results.setTextColour(txt50, card.cutOffReached ? ui::kRed : ui::kBlue);
}

} // namespace

std::optional<AcceptedCompute> compute(std::span<QWidget* const> controls)
{
    Reading reading = readEntries(controls);
    scoring::Entries entries;
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i] = reading.texts[i].toStdString();

    if (const auto refusal = scoring::firstRefusal(entries, reading.checkOrder)) {
        // The message box is owned by the window the controls stand in.
        QWidget* owner = controls.empty() ? nullptr : controls.front()->window();
        platform::showMessage(owner, QString::fromUtf8(refusal->message()));
        return std::nullopt;
    }

    AcceptedCompute accepted{std::move(reading.texts), scoring::ratingsOf(entries), {}, {}};
    accepted.card = scoring::scoreChecklist(accepted.ratings);
    accepted.cutOff = cutOffSentence(accepted.card);

    Results results(controls);
    writeScores(accepted.card, results);
    writeRule(accepted.card, &scoring::Row::weathers, QString(), results);
    writeCutOff(accepted.card, results);
    writeRule(accepted.card, &scoring::Row::dsmIV, QStringLiteral("DSM"), results);
    results.setVisible(QStringLiteral("Frame2"), false);
    results.setVisible(QStringLiteral("Frame1"), true);
    return accepted;
}

} // namespace mainwindow
