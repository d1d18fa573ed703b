/*
 * Builds a pseudo-random stylesheet from fixed tables of element names, words, link states and
 * declarations. One QRandomGenerator, seeded once, drives every choice in a fixed order of calls,
 * so a seed always yields the same text. SyntheticStylesheet appends rules until the text reaches
 * the requested size. Selector shapes each rule's selector, and Pick draws single table entries
 * for both.
 */
#include "SyntheticStylesheet.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

const char *const kElements[] = {"a", "body", "div", "p", "h1", "h2", "ul", "li", "table", "td",
                                 "span", "img", "input", "button", "nav", "section"};
const char *const kWords[] = {"menu", "header", "footer", "btn", "card", "title", "nav",
                              "item", "active", "Primary", "col-md-4", "text-muted", "row",
                              "form-control", "alert", "badge"};
const char *const kStates[] = {":link", ":visited", ":hover", ":active", ":focus",
                               ":first-child", "::before"};
const char *const kDeclarations[] = {
    "color: #333",
    "color: red",
    "background-color: #FFFFFF",
    "font-size: 14px",
    "font-family: \"Helvetica Neue\", Helvetica, Arial, sans-serif",
    "font: bold italic 12px/1.5 Verdana, sans-serif",
    "margin: 0",
    "margin: 1px 2px 3px 4px",
    "padding: 10px 15px",
    "padding: 0 0 0 20px",
    "border: 1px solid #ccc",
    "border-width: 1px 0 1px 0",
    "border-color: red green blue yellow",
    "background: #fff url(images/back.png) no-repeat fixed top left",
    "background-image: url(data:image/png;base64,iVBORw0KGgo=)",
    "list-style: square inside",
    "display: block",
    "position: relative",
    "z-index: 1000",
    "width: 100%",
    "line-height: 1.42857143",
    "text-decoration: none",
    "-webkit-transition: all .2s ease-in-out",
    "box-shadow: inset 0 1px 1px rgba(0, 0, 0, .075)",
    "Text-Align: CENTER",
    "cursor: pointer",
};

// N is deduced from the array, so entries added to a table are drawn with no count to update.
template <size_t N>
QString Pick(QRandomGenerator &rng, const char *const (&list)[N])
{
    return QString::fromLatin1(list[rng.bounded(quint32(N))]);
}

// serial keeps class and id names apart from rule to rule: with "card" and serial 7, shape 1 gives
// ".card7" and shape 2 gives "#card-7".
QString Selector(QRandomGenerator &rng, int serial)
{
    switch (rng.bounded(7)) {
    case 0:
        return Pick(rng, kElements);
    case 1:
        return u'.' + Pick(rng, kWords) + QString::number(serial);
    case 2:
        return u'#' + Pick(rng, kWords) + u'-' + QString::number(serial);
    case 3:
        return Pick(rng, kElements) + u'.' + Pick(rng, kWords) + u' ' + Pick(rng, kElements);
    case 4:
        return Pick(rng, kElements) + Pick(rng, kStates);
    case 5:
        // A group of two selectors split by a line break, the second a child combinator.
        return u'.' + Pick(rng, kWords) + QString::number(serial) + QStringLiteral(",\n.")
            + Pick(rng, kWords) + QStringLiteral(" > ") + Pick(rng, kElements);
    default:
        return u'.' + Pick(rng, kWords) + u'-' + Pick(rng, kWords) + Pick(rng, kStates);
    }
}

} // namespace

QString SyntheticStylesheet(qsizetype size, quint32 seed, bool comments)
{
    QRandomGenerator rng(seed);
    QString text;
    // The loop checks the size only before each rule, so the text ends on a whole rule, usually a
    // little past size.
    text.reserve(size + 512);
    for (int serial = 0; text.size() < size; ++serial) {
        // Line break and indent are drawn per rule, so one text mixes CRLF with LF and tabs with
        // two spaces.
        const bool crlf = rng.bounded(2) == 0;
        const QString eol = crlf ? QStringLiteral("\r\n") : QStringLiteral("\n");
        const QString indent = rng.bounded(3) == 0 ? QStringLiteral("\t") : QStringLiteral("  ");
        if (comments && rng.bounded(10) == 0)
            text += QStringLiteral("/* section ") + QString::number(serial) + QStringLiteral(" */")
                + eol;
        text += Selector(rng, serial) + QStringLiteral(" {") + eol;
        // bounded(8) gives 0 to 7, so each rule holds 1 to 8 declarations.
        const int count = 1 + int(rng.bounded(8));
        for (int i = 0; i < count; ++i)
            text += indent + Pick(rng, kDeclarations) + u';' + eol;
        text += u'}' + eol + eol;
    }
    return text;
}
