#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The rules inside a block: the style rules of a conditional group (@media, @supports, @layer,
// @container, @scope, @document, nested to any depth) and the rules nested in a style rule
// ("a { &:hover { ... } }"). Rules inside other at-rules (@keyframes, @font-face, @page, ...)
// are not style rules and are not found.
namespace InnerRules {

struct Rule
{
    qsizetype start; // the first character of its selector or at-keyword, in the block's text
    qsizetype open;  // its "{"
    qsizetype end;   // after its "}"
    int parent;      // the index of the group or rule it stands in; -1: the block itself
    int depth;       // 1 for what stands in the block itself
    bool group;      // a conditional group: holds rules, has no declarations of its own
    bool nests;      // a style rule that holds rules: edited as text only
    QString label;   // the selector as written (comments and line breaks folded), or the head
};

// Whether the block is one whose rules are listed: a conditional group, or a style rule that
// nests rules.
bool HasRules(QStringView block);

// The rules inside the block, each group before what it holds, in the order they stand.
std::vector<Rule> Find(QStringView block);

// The condition a rule is read under: the heads of the groups around it, outermost first
// ("@media (min-width: 768px) and @supports (display: grid)"); empty when there is none.
QString Condition(QStringView block, const std::vector<Rule> &rules, int index);

// Whether only blanks stand before position at on its line.
bool StartsLine(QStringView text, qsizetype at);
// The blanks that stand before position at on its line, when only blanks do; else empty.
QString IndentAt(QStringView text, qsizetype at);

} // namespace InnerRules
