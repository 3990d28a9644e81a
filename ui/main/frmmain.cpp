#include "ui/main/frmmain.h"

#include "ui/main/compute.h"
#include "ui/main/maindesign.h"
#include "ui/main/statusclock.h"
#include "ui/credits/frmcredits.h"
#include "ui/common/maker.h"
#include "ui/common/placement.h"
#include "ui/record/recordactions.h"

#include <QComboBox>
#include <QFrame>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

namespace {

// Whether a key press carries characters, as a Windows key-press event would see it: Delete,
// Tab and Shift+Tab carry text on some systems but are keys, not characters, and arrows,
// function and modifier keys carry none.
bool carriesCharacters(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.key() != Qt::Key_Delete && key.key() != Qt::Key_Tab
        && key.key() != Qt::Key_Backtab;
}

QLabel* statusPanel(QStatusBar& bar, const char* name, int stretch)
{
    auto* panel = new QLabel(&bar);
    panel->setObjectName(QString::fromUtf8(name));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setIndent(2);
    panel->setMinimumWidth(ui::toPixels(1440));
    bar.addPermanentWidget(panel, stretch);
    return panel;
}

} // namespace

frmMain::frmMain(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    ui::setUpWindow(*this, {"frmMain", "Quillmark", 9375, 8415});

    controls_ = ui::buildControls(*this, mainwindow::design());
    for (int item = 1; item <= scoring::kItemCount; ++item)
        entryBoxes_[static_cast<std::size_t>(item - 1)] =
            findChild<QComboBox*>(QStringLiteral("Combo%1").arg(item));
    cmdCompute = findChild<QPushButton*>(QStringLiteral("cmdCompute"));
    cmdNew = findChild<QPushButton*>(QStringLiteral("cmdNew"));
    cmdExit = findChild<QPushButton*>(QStringLiteral("cmdExit"));
    cmdCredits = findChild<QPushButton*>(QStringLiteral("cmdCredits"));
    txtWarning = findChild<ui::MultiLineTextBox*>(QStringLiteral("txtWarning"));
    Text1 = findChild<ui::MultiLineTextBox*>(QStringLiteral("Text1"));
    Frame1 = findChild<QFrame*>(QStringLiteral("Frame1"));
    Frame2 = findChild<QFrame*>(QStringLiteral("Frame2"));
    StatusBar1 = findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
    buildStatusBar();

    setAttribute(Qt::WA_DeleteOnClose);
    for (QComboBox* box : entryBoxes_) {
        box->installEventFilter(this);
        // Ratings are digits; what an input method still hands over passes the key filter.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        box->lineEdit()->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
    connect(cmdCompute, &QPushButton::clicked, this, &frmMain::cmdCompute_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmMain::cmdNew_Click);
    connect(cmdCredits, &QPushButton::clicked, this, &frmMain::cmdCredits_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);
    record_ = new record::RecordActions(*this, *Frame1, entryBoxes_);

    // Placed on the screen when first shown: centred, where it fits.
    ui::placeOnScreen(*this);
    entryBoxes_[0]->setFocus();
}

void frmMain::buildStatusBar()
{
    QLabel* maker = statusPanel(*StatusBar1, "Panel1", 0);
    maker->setText(QStringLiteral("Brought To You By ") + QString::fromUtf8(maker::kSoftware));
    maker->setToolTip(QStringLiteral("See Credits for web links"));
    QLabel* date = statusPanel(*StatusBar1, "Panel2", 1);
    QLabel* time = statusPanel(*StatusBar1, "Panel3", 1);
    new StatusClock(*date, *time, this);
}

void frmMain::Combo_KeyPress(std::int16_t& KeyAscii)
{
    constexpr std::int16_t kBackspace = 8;
    if (KeyAscii == kBackspace)
        return;
    if (KeyAscii < '0' || KeyAscii > '5')
        KeyAscii = 0;
}

bool frmMain::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QComboBox*>(watched);
    if (!box || !box->lineEdit())
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::InputMethod) {
        // Input methods, dead keys and Compose sequences hand over finished text without a key
        // press. Text still being composed is never shown; a box holds only what was typed.
        typeCharacters(*box, static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!carriesCharacters(*key))
        return QWidget::eventFilter(watched, event);
    if (key->text().size() == 1) {
        auto KeyAscii = static_cast<std::int16_t>(key->text().front().unicode());
        Combo_KeyPress(KeyAscii);
        return KeyAscii == 0 || QWidget::eventFilter(watched, event);
    }
    // A press carrying several characters counts as that many typed characters.
    typeCharacters(*box, key->text());
    return true;
}

void frmMain::typeCharacters(QComboBox& box, const QString& characters)
{
    constexpr std::int16_t kBackspace = 8;
    for (const QChar character : characters) {
        auto KeyAscii = static_cast<std::int16_t>(character.unicode());
        Combo_KeyPress(KeyAscii);
        if (KeyAscii == kBackspace)
            box.lineEdit()->backspace();
        else if (KeyAscii != 0)
            box.lineEdit()->insert(QString(QChar(KeyAscii)));
    }
}

void frmMain::cmdCompute_Click()
{
    if (const auto accepted = mainwindow::compute(controls_))
        record_->resultsShown(accepted->entries, accepted->ratings, accepted->card,
                              accepted->cutOff, txtWarning->text());
}

void frmMain::cmdNew_Click()
{
    for (QWidget* control : controls_) {
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            line->clear();
        } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
            text->clear();
        } else if (auto* entry = qobject_cast<QComboBox*>(control)) {
            // Only the text goes: the list stays, for the drop-downs the instructions speak of.
            entry->setCurrentIndex(-1);
            entry->clearEditText();
        }
    }
    // The instructions come back with their panel rather than leaving it blank.
    Text1->setText(QString::fromUtf8(mainwindow::kInstructions));
    Frame1->hide();
    Frame2->show();
    txtWarning->setText(QString::fromUtf8(mainwindow::kStartAgainWarning));
}

void frmMain::cmdCredits_Click()
{
    frmCredits credits(this);
    credits.exec();
}

void frmMain::cmdExit_Click()
{
    close();
}
