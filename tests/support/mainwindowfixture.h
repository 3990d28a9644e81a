// A fresh main window over fresh platform doubles for every test function of a window test.
// A test class inherits it beside QObject; its init() calls setUp() and its cleanup() calls
// tearDown(), which closes the window, gives the seams back as they were, and fails the test
// function if a top-level window of the program is still open, since a leaked window would
// stand in front of the next test function's window.
#pragma once

#include "ui/main/frmmain.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"

#include <QComboBox>
#include <QTest>

#include <memory>

class MainWindowFixture {
protected:
    std::unique_ptr<PlatformDoubles> doubles_;
    std::unique_ptr<frmMain> window_;

    void setUp()
    {
        doubles_ = std::make_unique<PlatformDoubles>();
        window_ = std::make_unique<frmMain>();
    }

    void tearDown()
    {
        window_.reset();
        doubles_.reset();
        QVERIFY(openWindows().isEmpty());
    }

    template <class T = QWidget>
    T* control(const QString& name)
    {
        return findControl<T>(window_.get(), name);
    }

    QComboBox* entryBox(int item) { return control<QComboBox>(QStringLiteral("Combo%1").arg(item)); }

    // One character of `ratings` into each entry box, item 1 first.
    void enter(const QString& ratings)
    {
        for (int item = 1; item <= 17; ++item)
            entryBox(item)->setEditText(ratings.mid(item - 1, 1));
    }

    void pressCompute() { QTest::mouseClick(control(QStringLiteral("cmdCompute")), Qt::LeftButton); }
};
