// Random sessions on the real main window, played through real key, input-method and mouse
// events: typing any characters into the entry boxes, pasting texts of up to 100 KB into entry
// and result boxes, choosing from the lists, and pressing Compute, Start Again and Credits in any
// order. Every box is followed by the text it should hold. After every Compute either the message
// box named the first refused box in control order and nothing on the window changed, or the
// results are those that a small model of the scoring rules gives (rulesmodel.h), written from
// the rules' words and sharing nothing with the scoring library.
//
// QUILLMARK_SESSIONS sets the number of sessions (a soak run takes thousands), QUILLMARK_SEED the
// first session's seed; session n plays from seed + n, and a failure names the seed that replays it.
#include "ui/main/frmmain.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/usersview.h"
#include "tests/support/warningtexts.h"
#include "tests/support/qtsupport.h"
#include "tests/support/rulesmodel.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPointer>
#include <QTest>

#include <array>
#include <random>

namespace {

using namespace rulesmodel;

const QString kNonAsciiLetters = QStringLiteral("\u00e9\u00c4\u00df\u00e7\u00f1\u00f8\u0142\u0416\u03bb\u03a9\u4e2d\u3042");
const QString kBlanks = QStringLiteral(" \t\r\n");
constexpr int kMaxLength = 32767; // a text box's limit, as on Windows

} // namespace

class FrmMainSessionsTest : public QObject {
    Q_OBJECT

private:
    std::mt19937 random_;
    std::unique_ptr<PlatformDoubles> doubles_;
    QPointer<frmMain> window_;
    std::array<QString, 17> entries_;  // what each entry box should hold, item 1 first
    QMap<QString, QString> results_;   // what each result box should hold
    QStringList fresh_;                // the window's state when it was created
    QString step_;                     // what the session was doing, for a failure's message
    int computed_ = 0, refused_ = 0;   // told at the end, to show what the sessions covered

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    bool chance(int percent) { return pick(1, 100) <= percent; }

    QComboBox* entryBox(int item) { return findControl<QComboBox>(window_.data(), QStringLiteral("Combo%1").arg(item)); }
    QLineEdit* resultBox(const QString& name) { return findControl<QLineEdit>(window_.data(), name); }
    bool resultsShown() { return !findControl(window_.data(), QStringLiteral("Frame1"))->isHidden(); }

    void press(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        pressKey(window_, key, text, modifiers);
    }

    void click(const char* name)
    {
        QWidget* button = findControl(window_.data(), QString::fromLatin1(name));
        QTest::mouseClick(window_->windowHandle(), Qt::LeftButton, {},
                          button->mapTo(window_.data(), button->rect().center()));
    }

    // Everything a user can see of the window, in one comparable list. (Which list item is
    // current is left out: Qt's combo box makes the item matching a typed text current when
    // the box loses the focus, which shows nowhere.)
    QStringList state() { return seenState(window_->controls(), {.listItems = true}); }

    QColor cutOffColour() { return resultBox(QStringLiteral("txt50"))->palette().color(QPalette::Text); }

    // A character a keyboard can deliver: digits, letters, signs, control characters, letters
    // of other alphabets.
    QChar randomCharacter()
    {
        switch (pick(0, 5)) {
        case 0:
        case 1:
            return QChar(u'0' + pick(0, 9));
        case 2:
            return QChar(pick(1, 31));
        case 3:
            return kNonAsciiLetters[pick(0, kNonAsciiLetters.size() - 1)];
        default:
            return QChar(pick(0x20, 0x7e));
        }
    }

    // What the box should hold after these characters were typed at its end.
    static void typeInto(QString& expected, const QString& characters)
    {
        for (QChar c : characters) {
            if (c == u'\b')
                expected.chop(1);
            else if (c >= u'0' && c <= u'5' && expected.size() < kMaxLength)
                expected += c;
        }
    }

    void typeOneCharacter(QString& expected)
    {
        const QChar c = randomCharacter();
        const ushort code = c.unicode();
        if (code == '\t')
            return; // a key that moves the focus, not a character
        if (code == '\b')
            press(Qt::Key_Backspace, QStringLiteral("\b"));
        else if (code == '\r')
            press(Qt::Key_Return, QStringLiteral("\r"));
        else if (code == 0x1b)
            press(Qt::Key_Escape, QString(c));
        else if (code >= 1 && code <= 26)
            press(Qt::Key(Qt::Key_A + code - 1), QString(c), Qt::ControlModifier);
        else if (code < 0x20)
            press(Qt::Key_unknown, QString(c), Qt::ControlModifier);
        else if (code < 0x7f)
            press(Qt::Key(QChar(c).toUpper().unicode()), QString(c));
        else
            press(Qt::Key_unknown, QString(c));
        typeInto(expected, QString(c));
    }

    QString randomCharacters(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += randomCharacter();
        return text;
    }

    // Puts the focus in a box with the caret at the end of its text.
    void focusAtEnd(QWidget* box)
    {
        focus(box);
        press(Qt::Key_End, QString());
    }

    // As a click into the box would: the window comes back to the front if a closed window
    // left it inactive.
    void focus(QWidget* box)
    {
        if (!window_->isActiveWindow()) {
            window_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window_));
        }
        box->setFocus();
        QVERIFY(box->hasFocus());
    }

    void typeIntoEntry()
    {
        const int item = pick(1, 17);
        step_ = QStringLiteral("typing into Combo%1").arg(item);
        QComboBox* box = entryBox(item);
        QString& expected = entries_[static_cast<std::size_t>(item - 1)];
        focusAtEnd(box);
        switch (pick(0, 3)) {
        case 0: { // one press carrying several characters, as some layouts send
            const QString characters = randomCharacters(pick(2, 4)).remove(u'\t');
            press(Qt::Key_unknown, characters);
            typeInto(expected, characters);
            break;
        }
        case 1: { // an input method's commit, with or without text still being composed
            const QString commit = randomCharacters(pick(0, 3));
            QInputMethodEvent event(chance(50) ? randomCharacters(2) : QString(), {});
            event.setCommitString(commit);
            QCOMPARE(QGuiApplication::focusObject(), box);
            QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
            typeInto(expected, commit);
            break;
        }
        default:
            for (int count = pick(1, 6); count > 0; --count)
                typeOneCharacter(expected);
        }
        QCOMPARE(box->currentText(), expected);
    }

    // Types one digit over each box's text, as a clinician entering a whole checklist would,
    // so that Compute has a fair chance of passing its check.
    void enterAllItems()
    {
        step_ = QStringLiteral("entering every item");
        for (int item = 1; item <= 17; ++item) {
            QComboBox* box = entryBox(item);
            focusAtEnd(box);
            press(Qt::Key_Home, QString());
            press(Qt::Key_End, QString(), Qt::ShiftModifier);
            const int digit = chance(98) ? pick(0, 5) : pick(6, 9);
            press(Qt::Key(Qt::Key_0 + digit), QString(QChar(u'0' + digit)));
            QString& expected = entries_[static_cast<std::size_t>(item - 1)];
            if (digit <= 5)
                expected = QString(QChar(u'0' + digit));
            QCOMPARE(box->currentText(), expected);
        }
    }

    void chooseFromList()
    {
        const int item = pick(1, 17);
        step_ = QStringLiteral("choosing from Combo%1's list").arg(item);
        QComboBox* box = entryBox(item);
        focus(box);
        const bool down = chance(70);
        const int index = box->currentIndex() + (down ? 1 : -1);
        press(down ? Qt::Key_Down : Qt::Key_Up, QString());
        if (index >= 0 && index < box->count())
            entries_[static_cast<std::size_t>(item - 1)] = box->itemText(index);
        QCOMPARE(box->currentText(), entries_[static_cast<std::size_t>(item - 1)]);
    }

    // A text to paste: mostly one a clinician might paste, some of them numbers in every form
    // the rules read, and now and then a long run of anything.
    QString randomPaste()
    {
        QString text;
        const auto blanks = [this] {
            QString around;
            for (int count = pick(0, 3); count > 0; --count)
                around += kBlanks[pick(0, 3)];
            return around;
        };
        switch (pick(0, 6)) {
        case 0:
            return QString(QChar(u'0' + pick(0, 9)));
        case 1:
            return blanks() + blanks();
        case 2: // a long run of anything
            return randomCharacters(chance(20) ? pick(20'000, 100'000) : pick(1, 2000));
        case 3:
            return randomCharacters(pick(1, 8));
        default: { // a number: sign, digits, point, exponent
            if (chance(15))
                text += chance(50) ? u'-' : u'+';
            for (int count = pick(0, 2); count > 0; --count)
                text += QChar(u'0' + pick(0, chance(70) ? 5 : 9));
            if (chance(50)) {
                text += u'.';
                for (int count = pick(0, 4); count > 0; --count)
                    text += QChar(u'0' + pick(0, 9));
            }
            if (chance(20)) {
                text += chance(50) ? u'e' : u'E';
                if (chance(50))
                    text += chance(50) ? u'-' : u'+';
                for (int count = pick(chance(90) ? 1 : 0, 2); count > 0; --count)
                    text += QChar(u'0' + pick(0, 9));
            }
            if (chance(5))
                text.insert(pick(0, text.size()), kBlanks[pick(0, 3)]);
            return blanks() + text + blanks();
        }
        }
    }

    // Pastes with Shift+Insert, after the text or over all of it.
    void pasteInto(QWidget* box, QString& expected)
    {
        const QString text = randomPaste();
        QGuiApplication::clipboard()->setText(text);
        focusAtEnd(box);
        if (chance(50)) {
            press(Qt::Key_Home, QString());
            press(Qt::Key_End, QString(), Qt::ShiftModifier);
            expected.clear();
        }
        expected += text.left(kMaxLength - expected.size());
        press(Qt::Key_Insert, QString(), Qt::ShiftModifier);
        QCOMPARE(textOf(box), expected);
    }

    void pasteIntoEntry()
    {
        const int item = pick(1, 17);
        step_ = QStringLiteral("pasting into Combo%1").arg(item);
        pasteInto(entryBox(item), entries_[static_cast<std::size_t>(item - 1)]);
    }

    void pasteIntoResult()
    {
        const QStringList names = results_.keys();
        const QString name = names[pick(0, names.size() - 1)];
        step_ = "pasting into " + name;
        pasteInto(resultBox(name), results_[name]);
    }

    void compute()
    {
        step_ = QStringLiteral("pressing Compute");
        const QStringList before = state();
        const QColor colourBefore = cutOffColour();
        const std::size_t promptsBefore = doubles_->messageBox.prompts.size();

        std::array<int, 17> ratings{};
        QString refusal;
        for (int item : kCheckOrder) {
            const Judgement judgement = judge(entries_[static_cast<std::size_t>(item - 1)]);
            if (judgement.verdict != Verdict::Accepted) {
                refusal = messageFor(judgement.verdict);
                break;
            }
            ratings[static_cast<std::size_t>(item - 1)] = judgement.rating;
        }

        click("cmdCompute");

        const auto& prompts = doubles_->messageBox.prompts;
        if (!refusal.isEmpty()) {
            ++refused_;
            QCOMPARE(prompts.size(), promptsBefore + 1);
            QCOMPARE(QString::fromStdString(prompts.back()), refusal);
            QCOMPARE(state(), before);
            QCOMPARE(cutOffColour(), colourBefore);
            return;
        }
        QCOMPARE(prompts.size(), promptsBefore);
        ++computed_;
        results_ = resultsFor(ratings);
        for (auto result = results_.cbegin(); result != results_.cend(); ++result)
            QCOMPARE(resultBox(result.key())->text(), result.value());
        QCOMPARE(cutOffColour(), results_["txt50"].startsWith("Warning") ? kBlue : kRed);
        QVERIFY(resultsShown());
        QVERIFY(findControl(window_.data(), QStringLiteral("Frame2"))->isHidden());
        // Entries, warning and instructions stay as they were.
        QStringList after = state();
        QStringList expected = before;
        for (int i = 0; i < expected.size(); ++i) {
            const QString name = expected[i].section('=', 0, 0);
            if (results_.contains(name) || name == "Frame1" || name == "Frame2")
                expected[i] = after[i];
        }
        QCOMPARE(after, expected);
    }

    void startAgain()
    {
        step_ = QStringLiteral("pressing Start Again");
        click("cmdNew");
        entries_.fill(QString());
        for (QString& text : results_)
            text.clear();
        // The window as created, with Start Again's warning; the lists stay for the drop-downs.
        QStringList expected = fresh_;
        for (QString& line : expected) {
            if (line.startsWith("txtWarning="))
                line = "txtWarning=" + kStartAgainWarning;
        }
        QCOMPARE(state(), expected);
    }

    void credits()
    {
        step_ = QStringLiteral("opening and closing the credits window");
        const QStringList before = state();
        QString opened;
        whenModalOpens([&opened](QWidget* window) {
            opened = window->objectName();
            window->close();
        });
        click("cmdCredits");
        QCOMPARE(opened, "frmCredits");
        QCOMPARE(openWindows().size(), 1);
        QCOMPARE(state(), before);
    }

    void playSession(quint32 seed)
    {
        random_.seed(seed);
        window_ = new frmMain;
        window_->show();
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        entries_.fill(QString());
        results_.clear();
        for (const char* name : {"txtI", "txtA", "txtH", "txtTotal", "txtItemI", "txtItemA",
                                    "txtItemH", "txtItemTotal", "txtCriteriaI", "txtCriteriaA",
                                    "txtCriteriaH", "txtCriteriaTotal", "txtItemIDSM", "txtItemADSM",
                                    "txtItemHDSM", "txtItemTotalDSM", "txtCriteriaIDSM",
                                    "txtCriteriaADSM", "txtCriteriaHDSM", "txtCriteriaTotalDSM", "txt50"})
            results_[QString::fromLatin1(name)] = QString();
        fresh_ = state();

        for (int action = pick(10, 60); action > 0; --action) {
            const int roll = pick(1, 100);
            if (roll <= 8)
                enterAllItems();
            else if (roll <= 40)
                typeIntoEntry();
            else if (roll <= 55)
                pasteIntoEntry();
            else if (roll <= 62)
                chooseFromList();
            else if (roll <= 70 && resultsShown())
                pasteIntoResult();
            else if (roll <= 90)
                compute();
            else if (roll <= 97)
                startAgain();
            else
                credits();
            if (QTest::currentTestFailed())
                return;
        }
        delete window_.data();
    }

private slots:
    void init() { doubles_ = std::make_unique<PlatformDoubles>(); }

    void cleanup()
    {
        delete window_.data();
        doubles_.reset();
    }

    // The model itself, on the rules' own examples, so that a fault in it shows as such.
    void model_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("rating");
        const auto row = [](const char* name, const QString& text, Verdict verdict, int rating) {
            QTest::newRow(name) << text << int(verdict) << rating;
        };
        row("nothing", "", Verdict::Empty, 0);
        row("blanks and line breaks", " \t\r\n", Verdict::Empty, 0);
        row("a digit", "3", Verdict::Accepted, 3);
        row("zero", "0", Verdict::Accepted, 0);
        row("leading zero", "05", Verdict::Accepted, 5);
        row("six", "6", Verdict::Refused, 0);
        row("fifty-five", "55", Verdict::Refused, 0);
        row("minus one", "-1", Verdict::Refused, 0);
        row("minus zero", "-0", Verdict::Accepted, 0);
        row("2.5 rates 2", "2.5", Verdict::Accepted, 2);
        row("3.5 rates 4", "3.5", Verdict::Accepted, 4);
        row("4.5 rates 4", "4.5", Verdict::Accepted, 4);
        row("4.9 rates 5", "4.9", Verdict::Accepted, 5);
        row("2.51 rates 3", "2.51", Verdict::Accepted, 3);
        row("0.5 rates 0", "0.5", Verdict::Accepted, 0);
        row("0.51 rates 1", ".51", Verdict::Accepted, 1);
        row("5.01", "5.01", Verdict::Refused, 0);
        row("5.000", "5.000", Verdict::Accepted, 5);
        row("exponent", "0.25e1", Verdict::Accepted, 2);
        row("exponent past five", "6E-0", Verdict::Refused, 0);
        row("negative exponent", "450e-2", Verdict::Accepted, 4);
        row("huge exponent", "1e999999999", Verdict::Refused, 0);
        row("tiny", "1e-999999999", Verdict::Accepted, 0);
        row("blanks around", " \t3\r\n", Verdict::Accepted, 3);
        row("blank inside", "0 3", Verdict::Refused, 0);
        row("letters after", "3abc", Verdict::Refused, 0);
        row("point alone", ".", Verdict::Refused, 0);
        row("exponent without digits", "3e", Verdict::Refused, 0);
        row("fullwidth digit", "\uff13", Verdict::Refused, 0);
        row("hexadecimal", "&H3", Verdict::Refused, 0);
    }

    void model()
    {
        QFETCH(QString, text);
        QFETCH(int, verdict);
        QFETCH(int, rating);
        const Judgement judgement = judge(text);
        QCOMPARE(int(judgement.verdict), verdict);
        if (judgement.verdict == Verdict::Accepted)
            QCOMPARE(judgement.rating, rating);
    }

    void randomSessions()
    {
        const int sessions = qEnvironmentVariableIsSet("QUILLMARK_SESSIONS")
            ? qEnvironmentVariableIntValue("QUILLMARK_SESSIONS") : 30;
        const quint32 firstSeed = qEnvironmentVariableIsSet("QUILLMARK_SEED")
            ? quint32(qEnvironmentVariable("QUILLMARK_SEED").toULong()) : 20091;
        for (int session = 0; session < sessions; ++session) {
            const quint32 seed = firstSeed + quint32(session);
            playSession(seed);
            if (QTest::currentTestFailed()) {
                qWarning("session %d failed while %s; replay it with QUILLMARK_SEED=%u "
                         "QUILLMARK_SESSIONS=1", session, qPrintable(step_), seed);
                return;
            }
        }
        qInfo("%d sessions from seed %u: %d Compute presses computed, %d refused", sessions,
              firstSeed, computed_, refused_);
    }
};

QTEST_MAIN(FrmMainSessionsTest)
#include "frmmain_sessions_test.moc"
