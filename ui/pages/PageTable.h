#pragma once

#include <QCoreApplication>
#include <QPoint>
#include <QRect>

#include <array>
#include <cstddef>
#include <vector>

// The property pages as data: every editor with its page, place and configuration, the labels
// that name the toggles, the dividers and the "More Info..." links. The panel is built from
// these tables and the tests walk them.
namespace PageTable {

// Where an editor stands and what it edits.
struct Spot
{
    int page; // 1 to 5
    QRect place;
    const char *attribute;
};

// One table per kind of editor; row i builds the panel's editor i of that kind, so each table
// is as long as the panel's array of its kind.
struct TextRow
{
    Spot spot;
    const char *caption; // "&" marks the access key
    int indent;          // where the edit box starts
    const char *list;    // the drop-down's items, "|" between them
    const char *tooltip;
};

struct ColorRow
{
    Spot spot;
    const char *caption;
};

struct CheckRow
{
    Spot spot;
    const char *trueValue;
    const char *falseValue; // empty: switching off removes the attribute
    const char *icon;       // the picture's key
};

struct PositionRow
{
    Spot spot;
    const char *caption;
};

constexpr std::size_t kTextEditors = 19;
constexpr std::size_t kColorEditors = 2;
constexpr std::size_t kCheckEditors = 10;
constexpr std::size_t kPositionEditors = 1;

const std::array<TextRow, kTextEditors> &TextEditors();
const std::array<ColorRow, kColorEditors> &ColorEditors();
const std::array<CheckRow, kCheckEditors> &CheckEditors();
const std::array<PositionRow, kPositionEditors> &PositionEditors();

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

const std::vector<Label> &Labels();
const std::vector<Divider> &Dividers();
const std::vector<InfoLink> &InfoLinks();
const std::vector<Alignment> &Alignments();

// The alignment check box: only its box shows, its caption gives the access key.
constexpr QRect kTextJustifyCheck{160, 72, 13, 21};
constexpr const char *kTextJustifyCaption = QT_TRANSLATE_NOOP("EditorPanel", "&Alignment:");

} // namespace PageTable
