/*
 * Out-of-line text helpers: space trimming that respects backslash escapes, ASCII case folding of
 * keys, comparison and search without regard to case, and replacement of one character. The
 * case-blind helpers all fold through the header's FoldChar, which changes only A-Z.
 */
#include "model/TextHelpers.h"

namespace TextHelpers {

bool EscapedAt(QStringView text, qsizetype i)
{
    qsizetype backslashes = 0;
    // Counts the unbroken run of backslashes just before i. For a, two backslashes and a space,
    // with i = 3, the run is 2, which is even, so the space is not escaped; at i = 0 the loop
    // never runs.
    while (i - backslashes > 0 && text[i - backslashes - 1] == u'\\')
        ++backslashes;
    return backslashes % 2 == 1;
}

QStringView TrimSpaces(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ')
        ++begin;
    // Only the end needs the escape test, because at the start a backslash is not a space and
    // stops the loop before any space it could escape.
    while (end > begin && text[end - 1] == u' ' && !EscapedAt(text, end - 1))
        --end;
    return text.mid(begin, end - begin);
}

static bool HasUpper(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= u'A' && c.unicode() <= u'Z')
            return true;
    }
    return false;
}

static void FoldInPlace(QString &text)
{
    for (QChar &c : text)
        c = FoldChar(c);
}

QString FoldKey(const QString &text)
{
    // Text without A-Z is returned untouched, so no folded copy is built.
    if (!HasUpper(text))
        return text;
    QString folded = text;
    FoldInPlace(folded);
    return folded;
}

bool EqualsNoCase(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldChar(a[i]) != FoldChar(b[i]))
            return false;
    }
    return true;
}

qsizetype IndexOfNoCase(QStringView text, QStringView needle, qsizetype from)
{
    const qsizetype n = needle.size();
    if (from < 0)
        from = 0;
    if (n == 0)
        return from <= text.size() ? from : -1;
    const QChar first = FoldChar(needle[0]);
    const bool letter = first.unicode() >= u'a' && first.unicode() <= u'z';
    // last is the final start at which the needle still fits. When the text is shorter than the
    // needle, last is negative and the loop never runs.
    const qsizetype last = text.size() - n;
    for (qsizetype i = from; i <= last; ++i) {
        if (!letter) {
            // A first character without case is found by the fast character search.
            i = text.indexOf(first, i);
            if (i < 0 || i > last)
                return -1;
        } else if (FoldChar(text[i]) != first) {
            continue;
        }
        qsizetype k = 1;
        while (k < n && FoldChar(text[i + k]) == FoldChar(needle[k]))
            ++k;
        if (k == n)
            return i;
    }
    return -1;
}

QString ReplaceAll(QString text, QChar from, QChar to)
{
    if (text.contains(from))
        text.replace(from, to);
    return text;
}

} // namespace TextHelpers
