/*
 * Tests the credits window: its fixed look (size, window flags, child order, captions, fonts,
 * geometry), its tab order, that Escape and Return leave it open, and that each link button passes
 * its web address to the shell. Before each test, init makes fresh platform doubles, an owner
 * widget and a credits window parented to that owner. After each test, cleanup destroys them and
 * checks that no window is left open. Most link tests read the addresses recorded by the shell
 * double. The last test puts the desktop's own shell in place and catches the resulting URLs
 * through Qt URL handlers that deliver to UrlCatcher.
 */
#include "ui/credits/frmcredits.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/qtsupport.h"

#include <QDesktopServices>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// The window's direct children in the order findChildren returns them, which is the order they
// became children; defaultState compares against this whole list.
const QStringList kCreationOrder{
    "Label4", "Text3", "cmdVeltrixWebsite", "cmdASTSS", "Label6", "cmdISTSS", "Label5",
    "cmdACPMH", "cmdVictims", "Label2", "Text2", "cmdNCPTSDWebsite", "Label1", "Text1"};

// Every one of these must be neither default nor auto-default, so Return on the window presses
// none of them; onlyTheCloseBoxCloses depends on that.
const QStringList kButtons{"cmdVeltrixWebsite", "cmdNCPTSDWebsite", "cmdASTSS",
                           "cmdISTSS", "cmdACPMH", "cmdVictims"};

const QStringList kTextBoxes{"Text1", "Text2", "Text3"};

} // namespace

// Stands in for the browser: the desktop hands it the web addresses it would have opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Every URL delivered, in arrival order, with duplicates kept, so a test can tell one open
    // from two.
    QList<QUrl> received;

public slots:
    // QDesktopServices::setUrlHandler invokes this by name with a QUrl argument, so it must stay a
    // slot with this name and signature.
    void catchUrl(const QUrl& url) { received << url; }
};

class FrmCreditsTest : public QObject {
    Q_OBJECT

private:
    // Made new in init and reset in cleanup, after owner_, so the window is gone before the
    // doubles it may call.
    std::unique_ptr<PlatformDoubles> doubles_;
    std::unique_ptr<QWidget> owner_;
    // Deleted along with owner_. opensModallyOverItsOwner deletes it early and nulls it, so
    // nothing else may hold it across that test.
    frmCredits* credits_ = nullptr; // owned by owner_

    // A missing name ends the run at once through findControl rather than failing later on a null
    // pointer.
    template <class T = QWidget>
    T* control(const QString& name)
    {
        return findControl<T>(credits_, name);
    }

    // False when the window never becomes active. Focus and key tests need it active, because keys
    // go to the focused widget of the active window.
    bool showAndActivate()
    {
        credits_->show();
        credits_->activateWindow();
        return QTest::qWaitForWindowActive(credits_);
    }

private slots:
    void init()
    {
        doubles_ = std::make_unique<PlatformDoubles>();
        owner_ = std::make_unique<QWidget>();
        // Parenting it to owner_ is what lets cleanup delete it by resetting owner_ alone.
        credits_ = new frmCredits(owner_.get());
    }

    void cleanup()
    {
        owner_.reset();
        doubles_.reset();
        // openWindows ignores tool tips and combo popups, so this fails only on a real window left
        // behind, such as an unclosed modal.
        QVERIFY(openWindows().isEmpty());
    }

    void defaultState()
    {
        QCOMPARE(credits_->objectName(), "frmCredits");
        QCOMPARE(credits_->windowTitle(), "Credits");
        QVERIFY(credits_->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(credits_->size(), QSize(598, 614));
        QCOMPARE(credits_->minimumSize(), credits_->maximumSize());

        const Qt::WindowFlags flags = credits_->windowFlags();
        // The mask keeps only the window type, so the hint flags checked below do not spoil this
        // comparison.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));

        QStringList created;
        for (const QWidget* child : credits_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            created << child->objectName();
        QCOMPARE(created, kCreationOrder);

        for (const QString& name : kTextBoxes)
            QVERIFY2(control<QTextEdit>(name)->isReadOnly(), qPrintable(name));
        auto* terms = control<QTextEdit>(QStringLiteral("Text1"));
        QCOMPARE(terms->frameShape(), QFrame::StyledPanel);
        QCOMPARE(terms->frameShadow(), QFrame::Sunken);
        QCOMPARE(control<QTextEdit>(QStringLiteral("Text2"))->frameShape(), QFrame::NoFrame);
        QCOMPARE(control<QTextEdit>(QStringLiteral("Text3"))->frameShape(), QFrame::NoFrame);
        QCOMPARE(terms->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(terms->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        // The terms keep the application's own base colour instead of a face of their own.
        QCOMPARE(terms->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

        for (const QString& name : kButtons) {
            auto* button = control<QPushButton>(name);
            QVERIFY2(!button->isDefault(), qPrintable(name));
            QVERIFY2(!button->autoDefault(), qPrintable(name));
        }
        // Plain text keeps markup from being read as rich text. NoFocus keeps tabbing off the
        // labels, which is why none appears in tabOrder's list.
        for (QLabel* label : credits_->findChildren<QLabel*>()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
        }
    }

    void captions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("product") << "Label4" << "Quillmark" << true;
        // The expected text keeps its CR LF, because textOf reads a text box's "text" property,
        // which carries those line ends.
        QTest::newRow("software citation")
            << "Text3" << "Ashdown, R. (2009). Veltrix Software: Quillmark.\r\nwww.veltrix.example"
            << false;
        QTest::newRow("maker's button")
            << "cmdVeltrixWebsite" << "Visit Veltrix Website For More Software" << true;
        QTest::newRow("ASTSS") << "cmdASTSS" << "ASTSS" << true;
        QTest::newRow("further information") << "Label6" << "Further Information On PTSD" << true;
        QTest::newRow("ISTSS") << "cmdISTSS" << "ISTSS" << true;
        QTest::newRow("organisations")
            << "Label5"
            << "Visit the Australian (ASTSS) or International (ISTSS) Society for Traumatic Stress "
               "Studies (ISTSS), the Australian Centre for Posttraumatic Mental Health (ACPMH), or "
               "the Victims' Web."
            << false;
        QTest::newRow("ACPMH") << "cmdACPMH" << "ACPMH" << true;
        QTest::newRow("Victims' Web") << "cmdVictims" << "Victims' Web" << true;
        QTest::newRow("checklist heading") << "Label2" << "PTSD Checklist" << true;
        QTest::newRow("checklist citation, ampersand kept")
            << "Text2"
            << "Weathers, F. W., Huska, J. A., & Keane, T. M. (1991). The PTSD Checklist Military "
               "Version (PCL-M). Boston, Mass: National Center for PTSD.\r\n"
            << false;
        QTest::newRow("NCPTSD") << "cmdNCPTSDWebsite" << "Visit NCPTSD Website" << true;
        QTest::newRow("licence heading") << "Label1" << "License:" << true;
    }

    void captions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QWidget* widget = control(name);
        QCOMPARE(textOf(widget), text);
        QCOMPARE(widget->font().bold(), bold);
        // font().family() returns the requested family, so this holds whatever fonts the machine
        // actually has.
        QCOMPARE(widget->font().family(), "MS Sans Serif");
        QCOMPARE(widget->font().pointSizeF(), 8.25);
    }

    void termsOfUse()
    {
        // A trailing CR LF leaves an empty last element. For example, "a\r\nb\r\n" splits into
        // "a", "b" and "".
        const QStringList lines = textOf(control(QStringLiteral("Text1"))).split(QStringLiteral("\r\n"));
        for (const char* heading : {"I. Summary", "II. Limitations", "II. a. Good Faith",
                                    "II. b. Warranty", "II.c. Liability",
                                    "II.d. Use of application in whole"})
            QVERIFY2(lines.contains(heading), heading);
        // Guarantees that the index lines.size() - 2 used below exists.
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.last(), ""); // the text ends with a line break
        QCOMPARE(lines[lines.size() - 2], "Copyright (C) 2009 Veltrix Software");
    }

    // The terms have no scroll bars, so every line must show whole and unwrapped.
    void termsFitTheirBox()
    {
        QVERIFY(showAndActivate());
        auto* terms = control<QTextEdit>(QStringLiteral("Text1"));
        QTextDocument* document = terms->document();
        // With both scroll bars off, any document height beyond the viewport would simply be cut
        // away.
        QVERIFY(document->size().height() <= terms->viewport()->height());
        // One laid-out line per block means no line of the terms wrapped.
        for (QTextBlock line = document->begin(); line.isValid(); line = line.next())
            QVERIFY2(line.layout()->lineCount() <= 1, qPrintable(line.text()));
        QCOMPARE(terms->verticalScrollBar()->value(), 0);
    }

    void geometry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("Label4") << "Label4" << QRect(7, 6, 316, 15);
        QTest::newRow("cmdVeltrixWebsite") << "cmdVeltrixWebsite" << QRect(434, 27, 141, 36);
        QTest::newRow("cmdVictims") << "cmdVictims" << QRect(434, 171, 141, 22);
        QTest::newRow("Label5") << "Label5" << QRect(7, 120, 390, 44);
        QTest::newRow("Text2") << "Text2" << QRect(7, 212, 421, 36);
        QTest::newRow("Text1") << "Text1" << QRect(7, 283, 582, 323);
    }

    void geometry()
    {
        QFETCH(QString, name);
        QFETCH(QRect, pixels);
        QCOMPARE(control(name)->geometry(), pixels);
    }

    void tabOrder()
    {
        QVERIFY(showAndActivate());
        QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Text1")));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // The size check lets the first Tab happen even though Text1 is already the last name. The
        // loop stops when focus comes back to Text1, or after 20 presses if the cycle never
        // returns there. The expected cycle takes nine presses and gives ten names.
        for (int step = 0; step < 20 && (visited.size() == 1 || visited.last() != "Text1"); ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"Text1", "cmdVeltrixWebsite", "cmdNCPTSDWebsite", "cmdISTSS",
                                       "cmdACPMH", "cmdVictims", "Text2", "Text3", "cmdASTSS",
                                       "Text1"}));
    }

    void onlyTheCloseBoxCloses_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::newRow("in the terms") << "Text1";
        QTest::newRow("on a button") << "cmdASTSS";
    }

    void onlyTheCloseBoxCloses()
    {
        QFETCH(QString, focus);
        QVERIFY(showAndActivate());
        control(focus)->setFocus();

        // Sent to the window handle so the key goes through the window to the focused control, as
        // a real keypress does.
        QTest::keyClick(credits_->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(credits_->windowHandle(), Qt::Key_Return);
        QVERIFY(credits_->isVisible());
        // An empty shell record shows Return did not click the focused button either.
        QVERIFY(doubles_->shell.addresses.empty());

        // close() returns true only when the window accepts the close.
        QVERIFY(credits_->close());
        QVERIFY(!credits_->isVisible());
    }

    void linkButtons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::newRow("maker") << "cmdVeltrixWebsite" << "https://www.veltrix.example";
        QTest::newRow("NCPTSD") << "cmdNCPTSDWebsite" << "https://www.ptsd.va.gov";
        QTest::newRow("ASTSS") << "cmdASTSS" << "https://www.astss.org.au";
        QTest::newRow("ISTSS") << "cmdISTSS" << "https://istss.org";
        // The address reaches the shell exactly as stored, with no scheme added;
        // desktopOpensWebAddress shows what the desktop then makes of it.
        QTest::newRow("ACPMH, without a scheme") << "cmdACPMH" << "www.phoenixaustralia.org";
        QTest::newRow("Victims' Web, final slash kept")
            << "cmdVictims" << "https://www.veltrix.example/victims/redirect.html/";
    }

    void linkButtons()
    {
        QFETCH(QString, name);
        QFETCH(QString, address);
        credits_->show();
        QVERIFY(QTest::qWaitForWindowExposed(credits_));

        // Clicked twice: each click must open the address once more, and the window must still be
        // open afterwards.
        QTest::mouseClick(control(name), Qt::LeftButton);
        QTest::mouseClick(control(name), Qt::LeftButton);

        QCOMPARE(doubles_->shell.addresses, (std::vector<QString>{address, address}));
        QVERIFY(credits_->isVisible());
    }

    // As the main window opens it: modal over its owner, gone once closed.
    void opensModallyOverItsOwner()
    {
        // Deleted so that the only credits window is the one built on the stack below.
        delete credits_;
        credits_ = nullptr;
        owner_->show();
        bool seen = false;
        // The handler runs from a polling timer inside exec's event loop. Closing the modal is
        // what lets exec return.
        whenModalOpens([&](QWidget* modal) {
            QCOMPARE(modal->objectName(), "frmCredits");
            QCOMPARE(modal->parentWidget(), owner_.get());
            QVERIFY(qobject_cast<QDialog*>(modal)->isModal());
            seen = true;
            modal->close();
        });
        {
            // The inner scope destroys the window before the checks, so findChildren below must
            // find no leftover child.
            frmCredits credits(owner_.get());
            credits.exec();
        }
        QVERIFY(seen);
        QVERIFY(owner_->findChildren<frmCredits*>().isEmpty());
        QCOMPARE(openWindows(), QWidgetList{owner_.get()});
    }

    // The window system chooses the place: the window is not moved, not even centred over its
    // owner as dialogs usually are.
    void placedByTheWindowSystem()
    {
        owner_->setGeometry(300, 200, 625, 561);
        owner_->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner_.get()));
        // Read before show and compared after; together with WA_Moved staying unset, this shows no
        // code moved the window.
        const QPoint unplaced = credits_->pos();
        credits_->show();
        QVERIFY(QTest::qWaitForWindowExposed(credits_));
        QVERIFY(!credits_->testAttribute(Qt::WA_Moved));
        QCOMPARE(credits_->pos(), unplaced);
    }

    // With the desktop's own shell: what reaches the browser, scheme added where there was none.
    void desktopOpensWebAddress_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QUrl>("url");
        QTest::newRow("ACPMH") << "cmdACPMH" << QUrl("http://www.phoenixaustralia.org");
        QTest::newRow("Victims' Web")
            << "cmdVictims" << QUrl("https://www.veltrix.example/victims/redirect.html/");
    }

    void desktopOpensWebAddress()
    {
        QFETCH(QString, name);
        QFETCH(QUrl, url);
        using ShellSeam = platform::Seam<platform::Shell>;
        // The desktop's own shell takes the place of the double here, so the click goes out
        // through QDesktopServices and reaches the handlers below.
        ShellSeam::Replacement desktopShell(ShellSeam::desktop());
        UrlCatcher browser;
        // Both schemes are routed to the catcher so that no real browser opens.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "catchUrl");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "catchUrl");

        QTest::mouseClick(control(name), Qt::LeftButton);

        // Handlers are removed before the comparisons, because a failing QCOMPARE returns early
        // and would otherwise leave them set for later tests.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(browser.received, QList<QUrl>{url});
        QCOMPARE(browser.received.first().host(), url.host());
    }
};

QTEST_MAIN(FrmCreditsTest)
#include "frmcredits_test.moc"
