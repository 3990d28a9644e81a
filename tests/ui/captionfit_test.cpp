// Every text of every window shows whole in its control, whichever fonts the machine has: the
// designed families, or only DejaVu, which is wider and stands in for all of them. The font set
// is the run's (see tests/CMakeLists.txt); QUILLMARK_FONT_SET says which one to expect, so that
// a run that silently got other fonts fails instead of passing for the wrong reason.
#include "ui/common/controls.h"
#include "ui/common/design.h"
#include "ui/main/maindesign.h"
#include "tests/support/platformdoubles.h"
#include "tests/support/scenes.h"

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace {

QString fontSet()
{
    return qEnvironmentVariable("QUILLMARK_FONT_SET", QStringLiteral("designed"));
}

QString describe(const QWidget* control, const QRect& needed, const QRect& box)
{
    return QStringLiteral("%1 \"%2\" at %3 pt %4 needs %5x%6, has %7x%8")
        .arg(control->objectName(), textOf(control), QString::number(control->font().pointSizeF()),
             QFontInfo(control->font()).family())
        .arg(needed.width()).arg(needed.height()).arg(box.width()).arg(box.height());
}

// Where the text is drawn and how much room it takes there, each control as Qt draws it.
std::pair<QRect, QRect> neededAndBox(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        const QRect box = label->contentsRect();
        const int flags = static_cast<int>(label->alignment())
            | (label->wordWrap() ? Qt::TextWordWrap : 0);
        return {metrics.boundingRect(box, flags, label->text()), box};
    }
    if (auto* button = dynamic_cast<const ui::CaptionButton*>(control)) {
        const QRect box = button->captionArea();
        return {metrics.boundingRect(box, Qt::AlignCenter | Qt::TextWordWrap, button->text()), box};
    }
    if (auto* box = qobject_cast<const QLineEdit*>(control)) {
        // A line edit keeps 2 pixels clear at either side of its text.
        const QRect room =
            box->contentsRect().marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
        const QSize needed(metrics.horizontalAdvance(box->text()), metrics.height());
        return {QRect(room.topLeft(), needed), room};
    }
    auto* box = qobject_cast<const QTextEdit*>(control);
    // The laid-out document as shown. Every line with text must show down to its baseline (the
    // designed warning box leaves the tails of its last line's letters on its edge); an empty
    // line after a final line break shows nothing.
    QTextBlock last = box->document()->lastBlock();
    while (last.isValid() && last.text().trimmed().isEmpty())
        last = last.previous();
    const QTextLine line = last.layout()->lineAt(last.layout()->lineCount() - 1);
    const qreal baseline = box->document()->documentLayout()->blockBoundingRect(last).top()
        + line.y() + line.ascent();
    const int width = static_cast<int>(std::ceil(box->document()->idealWidth()));
    return {QRect(0, 0, width, static_cast<int>(std::ceil(baseline))), box->viewport()->rect()};
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

private:
    // The scenes are only built and read, never asked of the desktop, so one set of doubles
    // stands in for the whole run, in case a scene ever reaches a desktop service.
    PlatformDoubles doubles_;

private slots:

    void runsWithTheExpectedFonts()
    {
        const QString family = QFontInfo(ui::toQFont(ui::kWindowFont)).family();
        if (fontSet() == "designed")
            QCOMPARE(family, "Liberation Sans");
        else
            QVERIFY2(family.startsWith("DejaVu"), qPrintable(family));
    }

    void everyTextShowsWhole_data() { addSceneRows(); }
    void everyTextShowsWhole()
    {
        QFETCH(Scene, scene);
        const auto window = showScene(scene);
        const QWidgetList controls = textControls(*window);
        QVERIFY(!controls.isEmpty());
        for (const QWidget* control : controls) {
            const auto [needed, box] = neededAndBox(control);
            QVERIFY2(needed.width() <= box.width() && needed.height() <= box.height(),
                     qPrintable(describe(control, needed, box)));
            // Nor may a control run past the container that holds it (a label sized to its text).
            const QWidget* container = control->parentWidget();
            if (qobject_cast<const QLabel*>(control) && container != window.get()
                && !qobject_cast<const QStatusBar*>(container))
                QVERIFY2(container->contentsRect().contains(control->geometry()),
                         qPrintable(control->objectName() + " runs out of its container"));
        }
    }

    // Fitting a text changes its size only, never a control's place or size, and with the
    // designed fonts it changes nothing at all.
    void theDesignStays_data() { addSceneRows(false); }
    void theDesignStays()
    {
        QFETCH(Scene, scene);
        const auto window = showScene(scene);
        for (const ui::Design& design : mainwindow::design()) {
            const QWidget* control = findControl(window.get(), QString::fromUtf8(design.name));
            if (design.kind != ui::Kind::Line)
                QCOMPARE(control->geometry(), ui::toPixels(design.at));
            const double points = control->font().pointSizeF();
            QVERIFY2(fontSet() == "designed" ? points == design.font.points
                                             : points <= design.font.points,
                     qPrintable(control->objectName() + " at " + QString::number(points)));
        }
    }
};

QTEST_MAIN(CaptionFitTest)
#include "captionfit_test.moc"
