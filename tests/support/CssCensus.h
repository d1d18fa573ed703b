#pragma once

#include <QMap>
#include <QSet>
#include <QString>

// Counts what a stylesheet holds, independently of the program's own reader: every at-rule by
// name (at any depth) and the distinct selectors of the top-level rules (blanks collapsed,
// letters folded). Comments and strings do not count.
struct CssCensus
{
    QMap<QString, int> atRules;
    QSet<QString> selectors;

    static CssCensus Of(const QString &text)
    {
        CssCensus census;
        QString prelude;
        int depth = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text[i];
            if (c == u'/' && i + 1 < n && text[i + 1] == u'*') {
                const qsizetype close = text.indexOf(QStringLiteral("*/"), i + 2);
                if (close < 0)
                    break;
                i = close + 1;
                continue;
            }
            if (c == u'"' || c == u'\'') {
                qsizetype j = i + 1;
                while (j < n && text[j] != c && text[j] != u'\n') {
                    if (text[j] == u'\\')
                        ++j;
                    ++j;
                }
                if (depth == 0)
                    prelude += text.mid(i, j + 1 - i);
                i = j;
                continue;
            }
            if (c == u'@') {
                qsizetype j = i + 1;
                while (j < n && (text[j].isLetterOrNumber() || text[j] == u'-' || text[j] == u'_'))
                    ++j;
                ++census.atRules[text.mid(i, j - i).toLower()];
            }
            if (c == u'{') {
                if (depth == 0) {
                    const QString selector = prelude.simplified().toLower();
                    if (!selector.startsWith(u'@'))
                        census.selectors.insert(selector);
                }
                ++depth;
            } else if (c == u'}') {
                if (depth > 0)
                    --depth;
                if (depth == 0)
                    prelude.clear();
            } else if (c == u';' && depth == 0) {
                prelude.clear();
            } else if (depth == 0) {
                prelude += c;
            }
        }
        return census;
    }
};
