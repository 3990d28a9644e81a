// The summary of an accepted Compute in its three forms: plain text, HTML tables and the
// printed page (checked in the PDF it makes, as pdftotext and pdftoppm read it).
#include "ui/record/summary.h"
#include "ui/record/summarypage.h"
#include "scoring/checklist.h"
#include "tests/support/warningtexts.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>

namespace {

// One character per item, or the items' texts one by one.
QStringList entriesOf(const QString& digits)
{
    // Each character of the string becomes one entry, so "31" gives the entries "3" and "1"; rows
    // that need whole texts replace entries afterwards.
    QStringList entries;
    for (const QChar digit : digits)
        entries << QString(digit);
    return entries;
}

// Builds the summary the way the program would after Compute, so the expected texts depend only on
// the entries.
record::Summary summaryOf(const QStringList& entries)
{
    record::Summary summary;
    // Runs over the checklist's item count, not the list's size; QStringList::value gives an empty
    // string past the end, so a short list leaves the remaining items empty.
    for (int i = 0; i < scoring::kItemCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        summary.entries[index] = entries.value(i);
        // An entry that scoring::rating cannot read gets -99, so the card is still scored.
        summary.ratings[index] = scoring::rating(entries.value(i).toStdString()).value_or(-99);
    }
    // The card holds the cluster scores, the counts and the criteria that the grids below compare
    // against.
    summary.card = scoring::scoreChecklist(summary.ratings);
    // Chooses between the two sentences that forms() expects, keyed on the card's own
    // cutOffReached.
    summary.cutOffSentence = summary.card.cutOffReached
        ? QStringLiteral("The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached.")
        : QStringLiteral("Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) "
                         "has NOT been reached.");
    // A fixed moment keeps the "Scored with" line the same on every run.
    summary.computedAt = QDateTime(QDate(2026, 12, 13), QTime(14, 5, 30));
    summary.warning = kInitialWarning;
    // The version appears in the second line of every form, as "Scored with Quillmark 1.0.0".
    summary.version = "1.0.0";
    return summary;
}

// The lines of a text, each with its runs of blanks made one blank.
QStringList squeezed(const QString& text)
{
    QStringList lines;
    // For example "Total                                27          4" becomes "Total 27 4", so
    // the grid rows can be checked without knowing the column widths.
    for (QString line : text.split('\n'))
        lines << line.replace(QRegularExpression(" +"), " ").trimmed();
    return lines;
}

// A cell's text, its no-break spaces (how HTML keeps blanks) read as blanks.
QString cellText(QTextTable* table, int row, int column)
{
    // Selecting from the cell's first position to its last gives that cell's whole text and
    // nothing from its neighbours.
    QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
    cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText().replace(QChar(0xA0), ' ');
}

// The document's tables that have a border: the items and the results, not the lines to fill in.
QList<QTextTable*> tablesOf(const QTextDocument& document)
{
    QList<QTextTable*> tables;
    // Only frames directly under the root are looked at, and a border above zero picks out the two
    // data tables.
    for (QTextFrame* frame : document.rootFrame()->childFrames())
        if (auto* table = qobject_cast<QTextTable*>(frame); table && table->format().border() > 0)
            tables << table;
    return tables;
}

// Runs an outside tool and returns its standard output; on failure it returns a "FAILED: " text
// with the tool's errors, which the callers' checks then show in their message.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A run that takes over 60 seconds, crashes or exits with a non-zero code counts as failed.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return "FAILED: " + program + ' ' + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each *_data slot fills rows that QtTest then feeds to the slot of the same name, one run per
// row.
class SummaryTest : public QObject {
    Q_OBJECT

private slots:
    // The printed form follows the same rows; the plain text is checked whole once, below.
    void forms_data()
    {
        QTest::addColumn<QStringList>("entries");
        // Matched line by line against the unsqueezed plain text, so the leading blanks that
        // right-align the columns are checked too.
        QTest::addColumn<QStringList>("itemLines"); // item, rating, text as entered
        // Intrusions, Avoidance & Numbing, Hyperarousal and Total: score, Weathers count and
        // criterion, DSM-IV count and criterion.
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<bool>("reached");

        // Each of the five intrusion items gives 3, so its score is 15; all 5 exceed 2 and also 1,
        // and the total 51 reaches 50.
        QTest::newRow("all threes") << entriesOf("33333333333333333")
            << QStringList{"   1       3", "  17       3"}
            << QStringList{"15 5 YES 5 YES", "21 7 YES 7 YES", "15 5 YES 5 YES", "51 17 YES 17 YES"}
            << true;
        QTest::newRow("all ones") << entriesOf("11111111111111111")
            << QStringList{"   1       1", "   9       1"}
            << QStringList{"5 0 NO 0 NO", "7 0 NO 0 NO", "5 0 NO 0 NO", "17 0 NO 0 NO"} << false;
        // Intrusions 3+1+1+1+1 = 7 with one item above 2; Avoidance 3+3+2+1+1+1+1 = 12 with two
        // items above 2 but three above 1, where the grid's two criteria part ways.
        QTest::newRow("the rules disagree") << entriesOf("31111332111132111")
            << QStringList{"   1       3", "   8       2", "  13       3"}
            << QStringList{"7 1 YES 1 YES", "12 2 NO 3 YES", "8 1 NO 2 YES", "27 4 NO 6 YES"} << false;
        // 16×3 + 2 = 50, exactly the cut-off; Hyperarousal is 3+3+3+3+2 = 14 with 4 items above 2
        // and 5 above 1.
        QTest::newRow("sixteen threes and a two reach 50") << entriesOf("33333333333333332")
            << QStringList{"  17       2"}
            << QStringList{"15 5 YES 5 YES", "21 7 YES 7 YES", "14 4 YES 5 YES", "50 16 YES 17 YES"}
            << true;

        // Pasted texts that still yield ratings: "2.5" gives 2, " 3" gives 3, "\t4\r\n" gives 4,
        // "05" gives 5, and 40 blanks then "1" gives 1, per the expected lines.
        QStringList pasted = entriesOf("33333333333333333");
        pasted[1] = "2.5";
        pasted[2] = " 3";
        pasted[3] = "\t4\r\n";
        pasted[4] = "05";
        pasted[5] = QString(40, ' ') + "1";
        // Intrusions become 3+2+3+4+5 = 17; the entry with 40 blanks is shown as 23 blanks and an
        // ellipsis, as the cutting rules in enteredAs_data require.
        QTest::newRow("texts beside their ratings") << pasted
            << QStringList{"   1       3", "   2       2  \"2.5\"", "   3       3  \" 3\"",
                           "   4       4  \"\\t4\\r\\n\"", "   5       5  \"05\"",
                           "   6       1  \"" + QString(23, ' ') + "\u2026\"", "   7       3"}
            << QStringList{"17 4 YES 5 YES", "19 6 YES 6 YES", "15 5 YES 5 YES", "51 15 YES 16 YES"}
            << true;
    }

    void forms()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, itemLines);
        QFETCH(QStringList, grid);
        QFETCH(bool, reached);
        const record::Summary summary = summaryOf(entries);
        const QString sentence = reached ? "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached."
                                         : "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been reached.";
        const QStringList rowNames{"Intrusions (items 1\u20135)", "Avoidance & Numbing (items 6\u201312)",
                                   "Hyperarousal (items 13\u201317)", "Total"};

        // Split without squeezing, so each expected item line must appear with its exact spacing.
        const QStringList lines = record::plainText(summary).split('\n');
        for (const QString& item : itemLines)
            QVERIFY2(lines.contains(item), qPrintable(item));
        const QStringList text = squeezed(record::plainText(summary));
        for (int r = 0; r < 4; ++r)
            QVERIFY2(text.contains(rowNames[r] + ' ' + grid[r]), qPrintable(grid[r]));
        QVERIFY(text.contains(sentence));

        QTextDocument document;
        document.setHtml(record::html(summary));
        const QList<QTextTable*> tables = tablesOf(document);
        // Exactly two bordered tables: the items first, then the results.
        QCOMPARE(tables.size(), 2);
        QTextTable* items = tables[0];
        // One header row above the 17 items.
        QCOMPARE(items->rows(), 18);
        QCOMPARE(items->columns(), 3);
        for (int i = 0; i < 17; ++i) {
            QCOMPARE(cellText(items, i + 1, 0), QString::number(i + 1));
            QCOMPARE(cellText(items, i + 1, 1), QString::number(summary.ratings[std::size_t(i)]));
            // The third column must show the same text that enteredAs gives, so the HTML and plain
            // forms agree.
            QCOMPARE(cellText(items, i + 1, 2), record::enteredAs(entries[i]));
        }
        QTextTable* results = tables[1];
        // One header row, then Intrusions, Avoidance & Numbing, Hyperarousal and Total.
        QCOMPARE(results->rows(), 5);
        QCOMPARE(results->columns(), 6);
        QCOMPARE(cellText(results, 0, 3), "Weathers et al. (1991) Criteria Met?");
        for (int r = 0; r < 4; ++r) {
            QStringList row;
            for (int c = 1; c < 6; ++c)
                row << cellText(results, r + 1, c);
            QCOMPARE(cellText(results, r + 1, 0), rowNames[r]);
            QCOMPARE(row.join(' '), grid[r]);
        }
        QVERIFY(document.toPlainText().contains(sentence));
    }

    void enteredAs_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("shown");
        // An entry that is a single digit gets no quoted text, which leaves the "As entered"
        // column empty.
        QTest::newRow("a digit") << "3" << "";
        QTest::newRow("a half") << "2.5" << "\"2.5\"";
        QTest::newRow("a leading blank") << " 3" << "\" 3\"";
        QTest::newRow("two digits") << "05" << "\"05\"";
        QTest::newRow("line breaks") << "3\r\n" << "\"3\\r\\n\"";
        QTest::newRow("a control character") << QString("3") + QChar(0x1b) << "\"3\\x1b\"";
        const QString twentyFour = "1." + QString(22, '0');
        // "1." and 22 zeros make 24 characters, the longest text shown without cutting.
        QTest::newRow("24 characters shown whole") << twentyFour << '"' + twentyFour + '"';
        // 26 characters are cut to their first 23 and an ellipsis.
        QTest::newRow("longer cut short") << twentyFour + "00" << '"' + twentyFour.left(23) + QChar(0x2026) + '"';
        // 21 characters, then an escape that would run past the 23rd: cut before it, not inside.
        const QString twentyOne = "1." + QString(19, '0');
        // The escape "\x1b" takes four characters and would take the text from 21 to 25, past 23,
        // so the cut comes after the 21st.
        QTest::newRow("cut before an escape") << twentyOne + QChar(0x1b) + "00"
                                              << '"' + twentyOne + QChar(0x2026) + '"';
    }

    void enteredAs()
    {
        QFETCH(QString, entry);
        QFETCH(QString, shown);
        QCOMPARE(record::enteredAs(entry), shown);
    }

    void plainTextWhole()
    {
        QStringList entries = entriesOf("31111332111132111");
        // A text that rates 1 but is not a plain digit, so its line carries the quoted text while
        // every score matches "the rules disagree".
        entries[1] = "1.0";
        const QString expected =
            "PTSD Checklist, military version (PCL-M)\n"
            "Scored with Quillmark 1.0.0 on Sunday, 13 December 2026 at 14:05:30\n"
            "\n"
            "Client:     ________________________________________\n"
            "Clinician:  ________________________________________\n"
            "Signature:  ________________________________________\n"
            "\n"
            "Ratings used\n"
            "Item  Rating  As entered\n"
            "   1       3\n"
            "   2       1  \"1.0\"\n"
            "   3       1\n"
            "   4       1\n"
            "   5       1\n"
            "   6       3\n"
            "   7       3\n"
            "   8       2\n"
            "   9       1\n"
            "  10       1\n"
            "  11       1\n"
            "  12       1\n"
            "  13       3\n"
            "  14       2\n"
            "  15       1\n"
            "  16       1\n"
            "  17       1\n"
            "\n"
            "Results\n"
            "                                          Weathers et al. (1991)            DSM-IV\n"
            "                                  Score  Items > 2  Criteria Met?  Items > 1  Criteria Met?\n"
            "Intrusions (items 1\u20135)                7          1  YES                    1  YES\n"
            "Avoidance & Numbing (items 6\u201312)     12          2  NO                     3  YES\n"
            "Hyperarousal (items 13\u201317)            8          1  NO                     2  YES\n"
            "Total                                27          4  NO                     6  YES\n"
            "\n"
            "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been reached.\n"
            "\n"
            + kInitialWarning.trimmed() + "\n";
        // Compared whole, so a change to any spacing, column or blank line fails here.
        QCOMPARE(record::plainText(summaryOf(entries)), expected);
    }

    // The moment of the press in the system's own format; the test runs once per locale.
    void scoredInTheSystemsFormat()
    {
        const QMap<QString, QString> byLocale{
            {"C", "Sunday, 13 December 2026 at 14:05:30"},
            {"de_DE", "Sonntag, 13. Dezember 2026 at 14:05"},
            {"en_US", "Sunday, December 13, 2026 at 2:05 PM"},
        };
        // A locale with no row fails with its name instead of being skipped.
        const QString name = QLocale::system().name();
        QVERIFY2(byLocale.contains(name), qPrintable("no row for " + name));
        const QStringList lines = record::plainText(summaryOf(entriesOf("33333333333333333"))).split('\n');
        // The second line of the plain text holds the press time.
        QCOMPARE(lines.value(1), "Scored with Quillmark 1.0.0 on " + byLocale[name]);
    }

    void printedPage_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("totalRow"); // as pdftotext reads it
        // The entries of "the rules disagree", so the Total row matches that row's grid.
        QTest::newRow("A4") << QPageSize::A4 << entriesOf("31111332111132111") << "Total 27 4 NO 6 YES";
        QStringList long_ = entriesOf("55555555555555555");
        // Every entry becomes 30 blanks and a 27-character number, so each shown text is cut
        // short.
        for (QString& entry : long_)
            entry = QString(30, ' ') + "5.0000000000000000000000000";
        // A small page with all-5 entries: 17×5 = 85, with all 17 items above both thresholds.
        QTest::newRow("A6, made smaller to fit") << QPageSize::A6 << entriesOf("55555555555555555")
                                                 << "Total 85 17 YES 17 YES";
        QTest::newRow("Letter, every text cut short") << QPageSize::Letter << long_ << "Total 85 17 YES 17 YES";
    }

    void printedPage()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QStringList, entries);
        QFETCH(QString, totalRow);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString pdf = folder.filePath("results.pdf");

        QPrinter printer(QPrinter::HighResolution);
        // Runs before the output settings, so the file name, PDF format and paper chosen below are
        // the ones in force when printing.
        record::setUpPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(paper));
        QVERIFY(record::printSummary(summaryOf(entries), printer));

        const QString info = run("pdfinfo", {pdf});
        // The page count is checked first: the summary must fit on one page on every paper.
        QVERIFY2(info.contains(QRegularExpression("^Pages: +1$", QRegularExpression::MultilineOption)), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("^Title: +PCL-M results$", QRegularExpression::MultilineOption)), qPrintable(info));

        // "-layout" keeps each table row on one line, and squeezing removes the blanks between the
        // columns.
        const QStringList text = squeezed(run("pdftotext", {"-layout", pdf, "-"}));
        const record::Summary summary = summaryOf(entries);
        for (const QString& line : {QString("PTSD Checklist, military version (PCL-M)"),
                                    QString("Scored with Quillmark 1.0.0 on Sunday, 13 December 2026 at 14:05:30"),
                                    QString("Client: ________________________________________"),
                                    QString("Ratings used"), QString("Results"), totalRow,
                                    summary.cutOffSentence}) {
            QVERIFY2(text.contains(line), qPrintable(line + "\n---\n" + text.join('\n')));
        }

        // Every word inside the page's margins: nothing runs off the paper.
        const QString boxes = run("pdftotext", {"-bbox", pdf, "-"});
        // Reads the page size, in points, from the bounding-box output.
        const QRegularExpression pageSize("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\"");
        const auto page = pageSize.match(boxes);
        QVERIFY(page.hasMatch());
        const double width = page.captured(1).toDouble();
        const double height = page.captured(2).toDouble();
        const QRegularExpression word("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<");
        // Counted so that a regular expression that matches no words cannot pass the margin check
        // by default.
        int words = 0;
        for (auto match = word.globalMatch(boxes); match.hasNext(); ++words) {
            const auto found = match.next();
            // Each word's box must lie at least 36 points inside every edge of the page.
            const double margin = 36; // points: half an inch, under the margins set up
            QVERIFY2(found.captured(1).toDouble() >= margin && found.captured(3).toDouble() <= width - margin
                         && found.captured(2).toDouble() >= margin && found.captured(4).toDouble() <= height - margin,
                     qPrintable(found.captured(0)));
        }
        QVERIFY(words > 100);

        // Black on white: rendered, the page has no colour at all.
        const QString png = folder.filePath("page");
        // pdftoppm adds ".png" to the name it is given, hence the suffix when loading below.
        QVERIFY(!run("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, png}).startsWith("FAILED"));
        QImage image(png + ".png");
        QVERIFY(!image.isNull());
        image = image.convertToFormat(QImage::Format_RGB32);
        int dark = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Red, green and blue must be equal in every pixel, so any coloured pixel fails.
                QVERIFY2(qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel),
                         qPrintable(QString("colour at %1,%2").arg(x).arg(y)));
                dark += qGray(pixel) < 128 ? 1 : 0;
            }
        }
        // At least one dark pixel shows that text was actually drawn, not just a blank page.
        QVERIFY(dark > 0);
        QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    }

    // The print command reports this to the user.
    void aPrinterThatRefusesGivesFalse()
    {
        QTemporaryDir folder;
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist inside the temporary folder, so the PDF file cannot be made
        // and printSummary must return false.
        printer.setOutputFileName(folder.filePath("no such folder/results.pdf"));
        QVERIFY(!record::printSummary(summaryOf(entriesOf("33333333333333333")), printer));
    }
};

QTEST_MAIN(SummaryTest)
#include "summary_test.moc"
