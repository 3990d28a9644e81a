// The main window. Its controls are built from the table in maindesign.cpp; the window keeps
// them in creation order as its control collection and keeps the ones its commands use as
// members. Compute hands the control collection to mainwindow::compute(), which reads the
// entries from it and writes the results back into it. Every character typed into an entry box
// passes Combo_KeyPress first, through an event filter on the box: single key presses, presses
// carrying several characters and the text input methods commit alike. Unloading the window
// (Exit or the close box) destroys it. The record commands Copy Results and Print Results… are
// a RecordActions attached to the window, told of every accepted Compute.
#pragma once

#include "scoring/scorecard.h"
#include "ui/common/controls.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class QComboBox;
class QFrame;
class QPushButton;
class QStatusBar;
namespace record {
class RecordActions;
}

class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

    // The window's controls in creation order, each panel before the controls that it holds.
    const std::vector<QWidget*>& controls() const { return controls_; }

    // The key filter shared by Combo1_KeyPress to Combo17_KeyPress: backspace and the digits
    // 0 to 5 pass; any other character code becomes 0, which drops the keystroke.
    static void Combo_KeyPress(std::int16_t& KeyAscii);

public slots:
    void cmdCompute_Click();
    void cmdNew_Click();
    void cmdCredits_Click();
    void cmdExit_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStatusBar();
    // Types each character that passes Combo_KeyPress into the box, in order.
    static void typeCharacters(QComboBox& box, const QString& characters);

    std::vector<QWidget*> controls_;
    std::array<QComboBox*, scoring::kItemCount> entryBoxes_{}; // by item, item 1 first
    QPushButton* cmdCompute = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdCredits = nullptr;
    ui::MultiLineTextBox* txtWarning = nullptr;
    ui::MultiLineTextBox* Text1 = nullptr;
    QFrame* Frame1 = nullptr;
    QFrame* Frame2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    record::RecordActions* record_ = nullptr;
};
