/*
 * Turns a Summary into two texts with the same content in the same order: title and scoring line,
 * three fill-in lines, the ratings table with each entry echoed through enteredAs, the results
 * grid, the cut-off sentence and the trimmed warning. plainText first builds every row as a string
 * list and sizes the columns with fit over all rows, header included. It then pads the cells with
 * alignedLine, and spanning centres the two rule names over their column pairs. html builds a
 * whole document and escapes the free texts. Both read only the Summary and the system locale.
 */
#include "ui/record/summary.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace record {
namespace {

const QString kChecklist = QStringLiteral("PTSD Checklist, military version (PCL-M)");
const QStringList kFillIns{QStringLiteral("Client:"), QStringLiteral("Clinician:"),
                           QStringLiteral("Signature:")};
const QString kFillInLine(40, QLatin1Char('_'));

// Rows 0 to 3, which gridRow maps to scorecard rows.
const std::array<QString, 4> kRowNames{
    QStringLiteral("Intrusions (items 1\u20135)"),
    QStringLiteral("Avoidance & Numbing (items 6\u201312)"),
    QStringLiteral("Hyperarousal (items 13\u201317)"),
    QStringLiteral("Total"),
};

// The results panel's own column headers; plain text has room only for the short ones, under
// the name of their rule.
const QStringList kGridHeaders{
    QStringLiteral("Score"), QStringLiteral("Number Of Items > 2"),
    QStringLiteral("Weathers et al. (1991) Criteria Met?"), QStringLiteral("Number Of Items > 1"),
    QStringLiteral("DSM-IV Criteria Met?")};
const QStringList kShortGridHeaders{QStringLiteral("Score"), QStringLiteral("Items > 2"),
                                    QStringLiteral("Criteria Met?"), QStringLiteral("Items > 1"),
                                    QStringLiteral("Criteria Met?")};

// A pasted entry may hold a megabyte of blanks around its digit; a line of the record may not.
constexpr qsizetype kLongestEntryShown = 24;

QString yesNo(bool met)
{
    return met ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString scoredLine(const Summary& summary)
{
    const QLocale locale = QLocale::system();
    return QStringLiteral("Scored with Quillmark %1 on %2 at %3")
        .arg(summary.version, locale.toString(summary.computedAt.date(), QLocale::LongFormat),
             locale.toString(summary.computedAt.time(), QLocale::ShortFormat));
}

// The grid's five cells of one row, in the panel's column order.
QStringList gridCells(const scoring::Row& row)
{
    // The order must match kGridHeaders and kShortGridHeaders: the score, then the count and
    // verdict for each rule.
    return {QString::number(row.score), QString::number(row.weathers.count), yesNo(row.weathers.met),
            QString::number(row.dsmIV.count), yesNo(row.dsmIV.met)};
}

const scoring::Row& gridRow(const scoring::Scorecard& card, std::size_t index)
{
    // Indexes below kClusterCount pick a cluster; any other index picks the total.
    return index < scoring::kClusterCount ? card.clusters[index] : card.total;
}

QString withoutTrailingBlanks(QString line)
{
    qsizetype end = line.size();
    // Only spaces are removed; they are the padding alignedLine adds after a left-aligned last
    // cell, such as an empty "As entered".
    while (end > 0 && line[end - 1] == QLatin1Char(' '))
        --end;
    line.truncate(end);
    return line;
}

struct Columns {
    std::vector<qsizetype> widths;
    std::vector<bool> right; // right-aligned
    static constexpr qsizetype kGap = 2;

    qsizetype start(std::size_t column) const
    {
        // Sum of the earlier widths and gaps: widths {2, 6, 10} give start(2) = 2+2+6+2 = 12.
        qsizetype at = 0;
        for (std::size_t c = 0; c < column; ++c)
            at += widths[c] + kGap;
        return at;
    }
};

Columns fit(const std::vector<QStringList>& rows, std::vector<bool> right)
{
    // Widths start at zero and grow to the longest cell; value() yields an empty string for a
    // missing cell, so a short row counts as width zero there.
    Columns columns{std::vector<qsizetype>(right.size(), 0), std::move(right)};
    for (const QStringList& row : rows)
        for (std::size_t c = 0; c < columns.widths.size(); ++c)
            columns.widths[c] = std::max(columns.widths[c], row.value(static_cast<qsizetype>(c)).size());
    return columns;
}

QString alignedLine(const QStringList& row, const Columns& columns)
{
    QString line;
    for (std::size_t c = 0; c < columns.widths.size(); ++c) {
        const QString cell = row.value(static_cast<qsizetype>(c));
        if (c > 0)
            line += QString(Columns::kGap, QLatin1Char(' '));
        // Justifying pads without cutting, and fit has already made each width at least as wide as
        // every cell.
        line += columns.right[c] ? cell.rightJustified(columns.widths[c])
                                 : cell.leftJustified(columns.widths[c]);
    }
    return withoutTrailingBlanks(line);
}

// `text` centred over columns first to last.
QString spanning(const QString& text, const Columns& columns, std::size_t first, std::size_t last,
                 QString line)
{
    const qsizetype from = columns.start(first);
    // The span runs from the first column's start to the last column's end, gaps included. With
    // widths 9 and 13 for columns 2 and 3 it is 9+2+13 = 24, so the 22-character "Weathers et al.
    // (1991)" starts one blank in; a wider text starts at the span's start.
    const qsizetype width = columns.start(last) + columns.widths[last] - from;
    const qsizetype at = from + std::max<qsizetype>(0, (width - text.size()) / 2);
    // leftJustified only pads, so a line that already reaches past the start is kept whole and the
    // text follows it.
    line = line.leftJustified(at);
    return line + text;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// Blanks kept as they stand, where HTML would fold them into one or drop them.
QString escapedKeepingBlanks(const QString& text)
{
    // Escaping comes first, so the inserted entities are not escaped again.
    return escaped(text).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
}

QString heading(const QString& text)
{
    return QStringLiteral("<h3 style=\"margin-top: 18px; margin-bottom: 5px\">%1</h3>\n").arg(escaped(text));
}

} // namespace

QString enteredAs(const QString& entry)
{
    // A lone digit 0–9 gives an empty cell; anything else, including blanks and empty text, is
    // shown quoted.
    if (entry.size() == 1 && entry[0] >= QLatin1Char('0') && entry[0] <= QLatin1Char('9'))
        return {};
    // Each character as it is shown; a long text is cut between characters, never inside an
    // escape, and ends in an ellipsis.
    QStringList shown;
    qsizetype length = 0;
    for (const QChar character : entry) {
        // Tab, CR and LF show as \t, \r and \n, other control characters as \x and two hex digits
        // (U+0007 as \x07), and the rest as they are.
        if (character == QLatin1Char('\t'))
            shown << QStringLiteral("\\t");
        else if (character == QLatin1Char('\r'))
            shown << QStringLiteral("\\r");
        else if (character == QLatin1Char('\n'))
            shown << QStringLiteral("\\n");
        else if (character.category() == QChar::Other_Control)
            shown << QStringLiteral("\\x%1").arg(character.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown << QString(character);
        length += shown.last().size();
        // Pieces come off the end until the length is at most 23, which leaves room for the
        // one-character ellipsis. 23 characters followed by a tab reach 25, so the \t comes off
        // and the ellipsis brings it to 24. A text of exactly 24 shown characters is kept whole.
        if (length > kLongestEntryShown) {
            while (length > kLongestEntryShown - 1) {
                length -= shown.last().size();
                shown.removeLast();
            }
            shown << QString(QChar(0x2026));
            break;
        }
    }
    // The quotes make leading and trailing blanks visible; an empty entry shows as a bare pair of
    // quotes.
    return QLatin1Char('"') + shown.join(QString()) + QLatin1Char('"');
}

QString plainText(const Summary& summary)
{
    QStringList lines{kChecklist, scoredLine(summary), QString()};
    // No label is longer than ten characters, so twelve leaves at least two blanks before the
    // line.
    const qsizetype labelWidth = 12;
    for (const QString& fillIn : kFillIns)
        lines << fillIn.leftJustified(labelWidth) + kFillInLine;

    lines << QString() << QStringLiteral("Ratings used");
    // The header row takes part in fit, so a header sets its column's width wherever it is longer
    // than the data.
    std::vector<QStringList> items{{QStringLiteral("Item"), QStringLiteral("Rating"),
                                    QStringLiteral("As entered")}};
    for (std::size_t i = 0; i < summary.entries.size(); ++i)
        items.push_back({QString::number(i + 1), QString::number(summary.ratings[i]),
                         enteredAs(summary.entries[i])});
    const Columns itemColumns = fit(items, {true, true, false});
    for (const QStringList& row : items)
        lines << alignedLine(row, itemColumns);

    lines << QString() << QStringLiteral("Results");
    // An empty first header sits above the row names, so every grid row has six cells.
    std::vector<QStringList> grid{QStringList{QString()} + kShortGridHeaders};
    for (std::size_t r = 0; r < kRowNames.size(); ++r)
        grid.push_back(QStringList{kRowNames[r]} + gridCells(gridRow(summary.card, r)));
    const Columns gridColumns = fit(grid, {false, true, true, false, true, false});
    // The inner call centres the Weathers name on an empty line, and the outer call appends DSM-IV
    // to that line; the left span must come first because spanning only pads forward.
    lines << spanning(QStringLiteral("DSM-IV"), gridColumns, 4, 5,
                      spanning(QStringLiteral("Weathers et al. (1991)"), gridColumns, 2, 3, {}));
    for (const QStringList& row : grid)
        lines << alignedLine(row, gridColumns);

    lines << QString() << summary.cutOffSentence << QString() << summary.warning.trimmed();
    // The join leaves no newline after the last line, so one is added, and every line ends with
    // "\n".
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString html(const Summary& summary)
{
    QString out = QStringLiteral(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>PCL-M results</title>\n"
        "<style>table { border-collapse: collapse; } "
        "th, td { border: 1px solid black; padding: 2px 6px; }</style></head>\n<body>\n");
    out += QStringLiteral("<h2>%1</h2>\n<p>%2</p>\n").arg(escaped(kChecklist), escaped(scoredLine(summary)));
    // Room to write by hand, the lines ruled one under the other.
    out += QStringLiteral("<table cellspacing=\"0\" style=\"border: none\">\n");
    for (const QString& fillIn : kFillIns)
        out += QStringLiteral("<tr><td style=\"border: none; padding: 22px 8px 0 0\">%1</td>"
                              "<td style=\"border: none; padding: 22px 0 0 0\">%2</td></tr>\n")
                   .arg(escaped(fillIn), kFillInLine);
    out += QStringLiteral("</table>\n");

    const QString table = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" "
                                         "style=\"border-collapse: collapse; margin-bottom: 6px\">\n");
    out += heading(QStringLiteral("Ratings used")) + table
        + QStringLiteral("<tr><th>Item</th><th>Rating</th><th>As entered</th></tr>\n");
    // The entry is escaped with its blanks kept, so spacing inside the quotes shows as typed; the
    // numbers need no escaping.
    for (std::size_t i = 0; i < summary.entries.size(); ++i)
        out += QStringLiteral("<tr><td align=\"right\">%1</td><td align=\"right\">%2</td><td>%3</td></tr>\n")
                   .arg(i + 1)
                   .arg(summary.ratings[i])
                   .arg(escapedKeepingBlanks(enteredAs(summary.entries[i])));
    out += QStringLiteral("</table>\n");

    out += heading(QStringLiteral("Results"))
        + QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\" "
                         "style=\"border-collapse: collapse; margin-bottom: 6px\">\n<tr><th></th>");
    for (const QString& header : kGridHeaders)
        out += QStringLiteral("<th>%1</th>").arg(escaped(header));
    out += QStringLiteral("</tr>\n");
    for (std::size_t r = 0; r < kRowNames.size(); ++r) {
        // nowrap keeps each row name on one line in the full-width table.
        out += QStringLiteral("<tr><th align=\"left\" style=\"white-space: nowrap\">%1</th>").arg(escaped(kRowNames[r]));
        for (const QString& cell : gridCells(gridRow(summary.card, r)))
            out += QStringLiteral("<td align=\"center\">%1</td>").arg(cell);
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n");

    out += QStringLiteral("<p><b>%1</b></p>\n<p>%2</p>\n</body></html>\n")
               .arg(escaped(summary.cutOffSentence), escaped(summary.warning.trimmed()));
    return out;
}

} // namespace record
