// The credits window, opened modally from the main window and thrown away when closed. Its
// controls are built from the design table in frmcredits.cpp; the six link buttons hand their
// web addresses to the desktop through platform::openAddress(), and the window stays open. Only
// the close box closes it: Escape is swallowed and no button is a default or cancel button.
#pragma once

#include <QDialog>

class frmCredits : public QDialog {
    Q_OBJECT
public:
    explicit frmCredits(QWidget* owner);

public slots:
    void cmdVeltrixWebsite_Click();
    void cmdNCPTSDWebsite_Click();
    void cmdASTSS_Click();
    void cmdISTSS_Click();
    void cmdACPMH_Click();
    void cmdVictims_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};
