// A small model of the checklist's scoring rules, written from the rules' own words and sharing
// nothing with the scoring library, so that a test can hold the program's results up against it:
// how a box's text is judged (empty, refused, or accepted with a rating), which message a refusal
// shows, and the texts the 21 result boxes then hold.
#pragma once

#include <QColor>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <array>
#include <utility>

namespace rulesmodel {

enum class Verdict { Empty, Refused, Accepted };

struct Judgement {
    Verdict verdict;
    int rating = 0;
};

inline bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// A box is accepted when its text is wholly one decimal number from 0 to 5 (sign, digits with
// at most one point, an exponent), blanks allowed around it; its rating is the number rounded
// to a whole one, an exact half to the even neighbour. Nothing but blanks is an empty box.
inline Judgement judge(const QString& text)
{
    qsizetype first = 0, end = text.size();
    while (first < end && isBlank(text[first]))
        ++first;
    while (end > first && isBlank(text[end - 1]))
        --end;
    if (first == end)
        return {Verdict::Empty};
    static const QRegularExpression number(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?)([0-9]+))?\\z"));
    const QRegularExpressionMatch parts = number.match(QStringView(text).mid(first, end - first));
    if (!parts.hasMatch() || parts.captured(2).size() + parts.captured(3).size() == 0)
        return {Verdict::Refused};

    // value = 0.digits × 10^magnitude, digits without leading or trailing zeros.
    QString digits = parts.captured(2) + parts.captured(3);
    qint64 exponent = 0;
    for (QChar d : parts.captured(5))
        exponent = std::min<qint64>(exponent * 10 + (d.unicode() - '0'), 1'000'000);
    if (parts.captured(4) == u"-")
        exponent = -exponent;
    qint64 magnitude = parts.captured(2).size() + exponent;
    while (digits.startsWith(u'0')) {
        digits.remove(0, 1);
        --magnitude;
    }
    while (digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.isEmpty())
        return {Verdict::Accepted, 0};
    if (parts.captured(1) == u"-" || magnitude > 1)
        return {Verdict::Refused};
    if (magnitude < 0)
        return {Verdict::Accepted, 0}; // below 0.1
    const int whole = magnitude == 1 ? digits[0].unicode() - '0' : 0;
    const QString fraction = digits.mid(magnitude);
    if (whole > 5 || (whole == 5 && !fraction.isEmpty()))
        return {Verdict::Refused};
    const int firstFraction = fraction.isEmpty() ? 0 : fraction[0].unicode() - '0';
    const bool beyondHalf = fraction.size() > 1;
    const bool up = firstFraction > 5 || (firstFraction == 5 && (beyondHalf || whole % 2 == 1));
    return {Verdict::Accepted, whole + (up ? 1 : 0)};
}

inline QString messageFor(Verdict verdict)
{
    return verdict == Verdict::Empty
        ? QStringLiteral("All boxes must contain data.")
        : QStringLiteral("Only scores between 0 and 5 are possible for any individual item.");
}

// The window's control order checks items 2 and 3 before item 1.
inline constexpr std::array<int, 17> kCheckOrder{2, 3, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};

struct Cluster {
    const char* code;
    int firstItem, lastItem, minimum;
};
inline constexpr std::array<Cluster, 3> kClusters{{{"I", 1, 5, 1}, {"A", 6, 12, 3}, {"H", 13, 17, 2}}};

inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);

// The 21 result boxes' texts for seventeen ratings, item 1 first.
inline QMap<QString, QString> resultsFor(const std::array<int, 17>& ratings)
{
    QMap<QString, QString> results;
    int total = 0;
    for (const auto& [rule, from] : {std::pair<QString, int>{"", 3}, {"DSM", 2}}) {
        int count = 0;
        bool everyCluster = true;
        for (const Cluster& cluster : kClusters) {
            int score = 0, symptoms = 0;
            for (int item = cluster.firstItem; item <= cluster.lastItem; ++item) {
                score += ratings[static_cast<std::size_t>(item - 1)];
                symptoms += ratings[static_cast<std::size_t>(item - 1)] >= from ? 1 : 0;
            }
            const QString code = QString::fromLatin1(cluster.code);
            results["txt" + code] = QString::number(score);
            results["txtItem" + code + rule] = QString::number(symptoms);
            const bool met = symptoms >= cluster.minimum;
            results["txtCriteria" + code + rule] = met ? "YES" : "NO";
            everyCluster = everyCluster && met;
            count += symptoms;
        }
        results["txtItemTotal" + rule] = QString::number(count);
        results["txtCriteriaTotal" + rule] = everyCluster ? "YES" : "NO";
    }
    for (int rating : ratings)
        total += rating;
    results["txtTotal"] = QString::number(total);
    results["txt50"] = total >= 50
        ? "The suggested total score cut-off of 50 (Weathers et al., 1991) has been reached."
        : "Warning: The suggested total score cut-off of 50 (Weathers et al., 1991) has NOT been reached.";
    return results;
}

} // namespace rulesmodel
