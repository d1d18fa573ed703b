/*
 * Holds the constant tables the editor panel is built from: one row per editor of each kind,
 * giving its page (1 to 6), its rectangle on that page, its CSS attribute, its caption and the
 * columns particular to its kind. A row's position in its table is the index of its editor, so
 * rows are not sorted by page. Each editor table is a function-local static constexpr array that
 * Complete checks at compile time. The labels, dividers, info links and alignment buttons are
 * static vectors, built on the first call and not checked.
 */
#include "ui/pages/PageTable.h"

#include <QCoreApplication>

namespace PageTable {

namespace {

// A row left out of a table is one with no attribute.
template <typename Row, std::size_t N>
constexpr bool Complete(const std::array<Row, N> &rows)
{
    // Each row must name an attribute.
    for (const Row &row : rows) {
        // A std::array given fewer initialisers than its size value-initialises the rest, leaving
        // a null attribute, so a missing row makes the static_assert below fail.
        if (!row.spot.attribute || !*row.spot.attribute)
            return false;
    }
    return true;
}

// The shared choice list of the left, width, top and height editors; choices are separated by '|'.
constexpr const char *kNoneZeroPx = "(none)|0px";

} // namespace

// Texts are marked for translation in the panel's context, written out so that lupdate finds
// them; the panel translates them.
const std::array<TextRow, kTextEditors> &TextEditors()
{
    // Column order: spot {page, rectangle, attribute}, caption, the value passed to setIndent, the
    // '|'-separated choice list and the tooltip; an empty tooltip gives an empty string.
    static constexpr std::array<TextRow, kTextEditors> rows = {{
        // 0: page 1
        {{1, {0, 0, 257, 21}, "font-family"}, QT_TRANSLATE_NOOP("EditorPanel", "F&ont:"), 80,
         "Verdana, Arial, Sans-Serif|Tahoma, Verdana, Arial, Sans-Serif|Times New Roman, Serif|"
         "Georgia, Times New Roman, Serif|Book Antiqua, Times New Roman, Serif|"
         "Comic Sans MS, Sans-Serif|Courier New, Courier|Trebuchet MS, Sans-Serif",
         QT_TRANSLATE_NOOP("EditorPanel", "The font to use.  Multiple fonts may be specified separated by commas.")},
        // 1: page 1
        {{1, {0, 24, 177, 21}, "font-size"}, QT_TRANSLATE_NOOP("EditorPanel", "Si&ze:"), 80,
         "6pt|8pt|10pt|12pt|14pt|16pt|18pt|24pt|36pt|48pt",
         QT_TRANSLATE_NOOP("EditorPanel", "The size of the font.  Numbers should be followed by units, such as pixels (px) or "
            "points (pt).")},
        // 2: page 1
        {{1, {0, 96, 126, 21}, "vertical-align"}, QT_TRANSLATE_NOOP("EditorPanel", "Sc&ript:"), 62,
         "(none)|sub|super",
         QT_TRANSLATE_NOOP("EditorPanel", "Subscript or superscript text.")},
        // 3: page 3
        {{3, {0, 24, 261, 21}, "background-image"}, QT_TRANSLATE_NOOP("EditorPanel", "&Image:"), 80,
         "url( imagename.gif )|none",
         QT_TRANSLATE_NOOP("EditorPanel", "Background image for this element.")},
        // 4: page 1
        {{1, {135, 96, 126, 21}, "text-indent"}, QT_TRANSLATE_NOOP("EditorPanel", "&Indent:"), 62,
         "(none)|.5in|16pt|32pt",
         ""},
        // 5: page 1
        {{1, {135, 140, 126, 21}, "letter-spacing"}, QT_TRANSLATE_NOOP("EditorPanel", "Le&tter:"), 62,
         "(none)|0pt|-1pt|1pt|2pt|4pt|8pt|16pt",
         QT_TRANSLATE_NOOP("EditorPanel", "The amount of space between letters.")},
        // 6: page 1
        {{1, {0, 140, 126, 21}, "line-height"}, QT_TRANSLATE_NOOP("EditorPanel", "&Line:"), 62,
         "(none)|100%|125%|150%|200%|7pt|12pt",
         QT_TRANSLATE_NOOP("EditorPanel", "The height of a line of text.  You can use percentages or absolute measurements.")},
        // 7: page 3
        {{3, {0, 48, 157, 21}, "background-repeat"}, QT_TRANSLATE_NOOP("EditorPanel", "&Repeat:"), 80,
         "repeat|no-repeat|repeat-x|repeat-y",
         ""},
        // 8: page 4
        {{4, {0, 24, 121, 21}, "left"}, QT_TRANSLATE_NOOP("EditorPanel", "&Left:"), 60,
         kNoneZeroPx,
         ""},
        // 9: page 4
        {{4, {136, 24, 121, 21}, "width"}, QT_TRANSLATE_NOOP("EditorPanel", "&Width:"), 60,
         kNoneZeroPx,
         ""},
        // 10: page 4
        {{4, {0, 48, 121, 21}, "top"}, QT_TRANSLATE_NOOP("EditorPanel", "&Top:"), 60,
         kNoneZeroPx,
         ""},
        // 11: page 4
        {{4, {136, 48, 121, 21}, "height"}, QT_TRANSLATE_NOOP("EditorPanel", "Hei&ght:"), 60,
         kNoneZeroPx,
         ""},
        // 12: page 4
        {{4, {0, 80, 121, 21}, "z-index"}, QT_TRANSLATE_NOOP("EditorPanel", "&Z-index:"), 60,
         "(none)|0",
         ""},
        // 13: page 4
        {{4, {136, 80, 121, 21}, "float"}, QT_TRANSLATE_NOOP("EditorPanel", "Fl&oat:"), 60,
         "none|left|right",
         ""},
        // 14: page 4
        {{4, {0, 104, 169, 21}, "overflow"}, QT_TRANSLATE_NOOP("EditorPanel", "S&croll:"), 60,
         "auto|scroll|visible|hidden",
         ""},
        // 15: page 5
        {{5, {0, 48, 176, 21}, "cursor"}, QT_TRANSLATE_NOOP("EditorPanel", "&Cursor:"), 96,
         "auto|default|pointer|crosshair|text|wait|move|help|ne-resize",
         ""},
        // 16: page 5
        {{5, {0, 136, 264, 21}, "list-style-image"}, QT_TRANSLATE_NOOP("EditorPanel", "Image:"), 61,
         "(none)|url( imagename.gif )",
         ""},
        // 17: page 5
        {{5, {0, 112, 128, 21}, "list-style-type"}, QT_TRANSLATE_NOOP("EditorPanel", "Style:"), 61,
         "none|disc|circle|square|decimal|lower-roman|upper-roman|lower-alpha|upper-alpha",
         ""},
        // 18: page 5
        {{5, {138, 112, 126, 21}, "list-style-position"}, QT_TRANSLATE_NOOP("EditorPanel", "Position:"), 61,
         "outside|inside",
         ""},
    }};
    // Checked at compile time, since the rows and Complete are constexpr.
    static_assert(Complete(rows), "a row for every editor of the kind");
    return rows;
}

const std::array<ColorRow, kColorEditors> &ColorEditors()
{
    // Both rows use the caption "&Color:", but they sit on different pages.
    static constexpr std::array<ColorRow, kColorEditors> rows = {{
        // 0: page 1
        {{1, {0, 72, 152, 21}, "color"}, QT_TRANSLATE_NOOP("EditorPanel", "&Color:")},
        // 1: page 3
        {{3, {0, 0, 152, 21}, "background-color"}, QT_TRANSLATE_NOOP("EditorPanel", "&Color:")},
    }};
    static_assert(Complete(rows), "a row for every editor of the kind");
    return rows;
}

const std::array<CheckRow, kCheckEditors> &CheckEditors()
{
    // Columns: spot, the value written when the toggle is set, the value when it is clear, and the
    // EditorIcons picture key. Every toggle box is 37 by 19.
    static constexpr std::array<CheckRow, kCheckEditors> rows = {{
        // 0: page 1
        {{1, {80, 49, 37, 19}, "font-weight"}, "bold", "normal", "Bold"},
        // 1: page 1
        {{1, {120, 49, 37, 19}, "font-style"}, "italic", "normal", "Italic"},
        // 2: page 1
        {{1, {160, 49, 37, 19}, "text-decoration"}, "underline", "none", "Underline"},
        // 3: page 1
        {{1, {200, 49, 37, 19}, "font-variant"}, "small-caps", "normal", "SmallCaps"},
        // 4: page 4
        {{4, {136, 1, 37, 19}, "position"}, "absolute", "relative", "Absolute"},
        // 5: page 3
        {{3, {224, 49, 37, 19}, "background-attachment"}, "fixed", "scroll", "Attach"},
        // 6: page 4
        {{4, {136, 137, 37, 19}, "visibility"}, "hidden", "visible", "Invisible"},
        // 7: page 5
        {{5, {138, 1, 37, 19}, "display"}, "none", "", "Hidden"},
        // 8: page 5
        {{5, {96, 25, 37, 19}, "page-break-before"}, "always", "auto", "BreakBefore"},
        // 9: page 5
        {{5, {139, 25, 37, 19}, "page-break-after"}, "always", "auto", "BreakAfter"},
    }};
    static_assert(Complete(rows), "a row for every editor of the kind");
    return rows;
}

const std::array<PositionRow, kPositionEditors> &PositionEditors()
{
    // A single row; its 66-pixel height is taller than the 21-pixel rows of the other kinds.
    static constexpr std::array<PositionRow, kPositionEditors> rows = {{
        // 0: page 3
        {{3, {0, 72, 146, 66}, "background-position"}, QT_TRANSLATE_NOOP("EditorPanel", "&Position:")},
    }};
    static_assert(Complete(rows), "a row for every editor of the kind");
    return rows;
}

const std::vector<Label> &Labels()
{
    // Columns: page, top-left corner, caption, and the index of the toggle that becomes the
    // label's buddy. "&Attach:" names toggle 5, background-attachment on page 3; "Styles:" has no
    // access key and takes toggle 0.
    static const std::vector<Label> labels = {
        {1, {18, 51}, QT_TRANSLATE_NOOP("EditorPanel", "Styles:"), 0},
        {3, {176, 51}, QT_TRANSLATE_NOOP("EditorPanel", "&Attach:"), 5},
        {4, {18, 4}, QT_TRANSLATE_NOOP("EditorPanel", "&Absolute positioning:"), 4},
        {4, {18, 140}, QT_TRANSLATE_NOOP("EditorPanel", "&Invisibility:"), 6},
        {5, {18, 4}, QT_TRANSLATE_NOOP("EditorPanel", "Hi&dden:"), 7},
        {5, {18, 27}, QT_TRANSLATE_NOOP("EditorPanel", "Page breaks:"), 8},
    };
    return labels;
}

const std::vector<Divider> &Dividers()
{
    // Columns: page, rectangle, caption. The two rows match DividerBar's two slots.
    static const std::vector<Divider> dividers = {
        {1, {0, 121, 260, 17}, QT_TRANSLATE_NOOP("EditorPanel", "Spacing:")},
        {5, {0, 88, 265, 17}, QT_TRANSLATE_NOOP("EditorPanel", "List properties:")},
    };
    return dividers;
}

const std::vector<InfoLink> &InfoLinks()
{
    // Columns: page, top-left corner, object name, message. The four rows match InfoButton's four
    // slots.
    static const std::vector<InfoLink> links = {
        {3, {192, 72}, "BackgroundInfoButton",
         QT_TRANSLATE_NOOP("EditorPanel", "The attach button will cause the background to stay in place while scrolling, "
            "instead of scrolling along with the document.  This is typically used for "
            "watermarks.")},
        {4, {184, 4}, "AbsoluteInfoButton",
         QT_TRANSLATE_NOOP("EditorPanel", "Absolute positioning will cause the Left and Top attributes to be relative to the "
            "upper-left corner of the document, instead of where the element would normally be "
            "placed.")},
        {4, {184, 140}, "InvisibilityInfoButton",
         QT_TRANSLATE_NOOP("EditorPanel", "Note:  Invisibility will leave a blank space in the document where the element "
            "would normally be displayed.  If this is not what you want, choose Hidden on the "
            "Miscellaneous Properies tab.")},
        {5, {184, 4}, "HiddenInfoButton",
         QT_TRANSLATE_NOOP("EditorPanel", "Note:  Hidden will not leave space in the document for the element.  If this is "
            "not what you want, choose Invisibility on the Position Properties tab.  Hidden is "
            "used in most situations, especially in collapsible lists.")},
    };
    return links;
}

const std::vector<Alignment> &Alignments()
{
    // Columns: rectangle on page 1, tag. The four buttons are 21 pixels wide and sit side by side
    // from x 176 to 260. The tags are both the text-align values written and the picture keys, and
    // the four rows fill JustifyCheck's four slots.
    static const std::vector<Alignment> alignments = {
        {{176, 72, 21, 21}, "left"},
        {{197, 72, 21, 21}, "center"},
        {{218, 72, 21, 21}, "right"},
        {{239, 72, 21, 21}, "justify"},
    };
    return alignments;
}

} // namespace PageTable
