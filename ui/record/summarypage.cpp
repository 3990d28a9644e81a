#include "ui/record/summarypage.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

#include <algorithm>

namespace record {

void setUpPrinter(QPrinter& printer)
{
    printer.setDocName(QStringLiteral("PCL-M results"));
    printer.setCreator(QStringLiteral("Quillmark"));
    printer.setColorMode(QPrinter::GrayScale);
    printer.setPageMargins(QMarginsF(20, 18, 20, 18), QPageLayout::Millimeter);
}

bool printSummary(const Summary& summary, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;

    QTextDocument page;
    // Laid out in the printer's own units, so points stay points on paper.
    page.documentLayout()->setPaintDevice(&printer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(10);
    page.setDefaultFont(font);
    page.setDocumentMargin(0);
    page.setHtml(html(summary));

    const QRectF area = printer.pageLayout().paintRectPixels(printer.resolution());
    page.setTextWidth(area.width());
    qreal scale = 1;
    if (page.size().height() > area.height()) {
        // Narrowing the text makes it taller again: lay out at the shrunk width once more.
        scale = area.height() / page.size().height();
        page.setTextWidth(area.width() / scale);
        scale = std::min(scale, area.height() / page.size().height());
    }
    painter.scale(scale, scale);
    page.drawContents(&painter, QRectF(QPointF(0, 0), area.size() / scale));
    return painter.end();
}

} // namespace record
