#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <vector>

// The property pages as data: every editor with its page, place and configuration, the labels
// that name the toggles, the dividers and the "More Info..." links. The panel is built from
// these tables and the tests walk them.
namespace PageTable {

enum class Kind { Text, Color, Check, Position };

struct Editor
{
    int page;  // 1 to 5
    Kind kind;
    int index; // its place in its kind's array: StyleText(index), StyleCheck(index), ...
    QRect place;
    const char *attribute;
    const char *caption;    // text, colour and position editors; "&" marks the access key
    const char *trueValue;  // toggles
    const char *falseValue; // toggles; empty: switching off removes the attribute
    int indent;             // text editors: where the edit box starts
    const char *list;       // text editors: the drop-down's items, "|" between them
    const char *tooltip;
    const char *icon;       // toggles: the picture's key
};

// The label to the left of a toggle; with "&", its access key moves to the toggle.
struct Label
{
    int page;
    QPoint at;
    const char *text;
    int check; // StyleCheck(check) it names
};

struct Divider
{
    int page;
    QRect place;
    const char *caption;
};

struct InfoLink
{
    int page;
    QPoint at;
    const char *name;
    const char *message;
};

// The alignment buttons of page 1: their places, tags (the CSS values) and pictures.
struct Alignment
{
    QRect place;
    const char *tag;
};

const std::vector<Editor> &Editors();
const std::vector<Label> &Labels();
const std::vector<Divider> &Dividers();
const std::vector<InfoLink> &InfoLinks();
const std::vector<Alignment> &Alignments();
// How many editors of a kind there are.
int Count(Kind kind);

// The alignment check box: only its box shows, its caption gives the access key.
constexpr QRect kTextJustifyCheck{160, 72, 13, 21};
constexpr const char *kTextJustifyCaption = QT_TRANSLATE_NOOP("EditorPanel", "&Alignment:");

} // namespace PageTable
