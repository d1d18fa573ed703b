#pragma once

#include <QString>
#include <QStringView>

#include <algorithm>

// Text helpers shared by the stylesheet model. Keys compare without regard to letter case with
// ASCII folding; trimming removes space characters only, never tabs or line breaks.
namespace TextHelpers {

inline QChar FoldChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + 32)) : c;
}

// Removes the spaces at both ends; a space a backslash escapes is part of the text and stays.
QStringView TrimSpaces(QStringView text);
// Whether the character at i follows an odd number of backslashes.
bool EscapedAt(QStringView text, qsizetype i);

// The code point that starts at i, a surrogate pair taken whole; units says how many UTF-16
// units it takes (1 or 2).
inline char32_t CodePointAt(QStringView text, qsizetype i, qsizetype &units)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1].unicode());
    }
    units = 1;
    return c;
}

// The text with A-Z turned to a-z; shares the original when there is nothing to change.
QString FoldKey(const QString &text);

bool EqualsNoCase(QStringView a, QStringView b);

// Exact comparison, inline: the look-ups of names in the reader's hot loops call it.
inline bool SameText(QStringView a, QStringView b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// First occurrence of needle in text at or after from, comparing without regard to case;
// -1 when there is none.
qsizetype IndexOfNoCase(QStringView text, QStringView needle, qsizetype from = 0);

// The parts joined into one string with a single allocation. Parts are anything a QStringView
// can be made of, or single characters.
namespace Detail {
inline qsizetype PartSize(QStringView v) { return v.size(); }
inline qsizetype PartSize(QChar) { return 1; }
inline qsizetype PartSize(char16_t) { return 1; }
inline QChar *PutPart(QChar *out, QStringView v)
{
    std::copy(v.begin(), v.end(), out);
    return out + v.size();
}
inline QChar *PutPart(QChar *out, QChar c)
{
    *out = c;
    return out + 1;
}
inline QChar *PutPart(QChar *out, char16_t c)
{
    *out = QChar(c);
    return out + 1;
}
} // namespace Detail

template <typename... Parts>
QString Concat(const Parts &...parts)
{
    QString out((qsizetype(0) + ... + Detail::PartSize(parts)), Qt::Uninitialized);
    QChar *cursor = out.data();
    ((cursor = Detail::PutPart(cursor, parts)), ...);
    return out;
}

// Copies text to out and returns the position after it.
inline QChar *Put(QChar *out, QStringView text)
{
    std::copy(text.begin(), text.end(), out);
    return out + text.size();
}

// The first four characters of a text packed so that comparing two keys as numbers compares
// the texts' beginnings by character code (missing characters count as zero). Equal keys say
// nothing; the texts must then be compared in full.
inline quint64 PrefixKey(QStringView text)
{
    quint64 key = 0;
    for (qsizetype i = 0; i < 4; ++i)
        key = (key << 16) | (i < text.size() ? text[i].unicode() : 0u);
    return key;
}

// How often c occurs in text.
inline qsizetype CountChar(QStringView text, char16_t c)
{
    qsizetype count = 0;
    for (const QChar ch : text)
        count += ch.unicode() == c;
    return count;
}

// Every occurrence of from replaced by to, in one pass.
QString ReplaceAll(QString text, QChar from, QChar to);

} // namespace TextHelpers
