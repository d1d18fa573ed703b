#include "ui/pages/PageTable.h"

#include <QCoreApplication>

#include <algorithm>

namespace PageTable {

namespace {

constexpr Kind Text = Kind::Text;
constexpr Kind Color = Kind::Color;
constexpr Kind Check = Kind::Check;
constexpr Kind Position = Kind::Position;

const char *const kNoneZeroPx = "(none)|0px";

} // namespace

// Texts are marked for translation in the panel's context, written out so that lupdate finds
// them; the panel translates them.
const std::vector<Editor> &Editors()
{
    static const std::vector<Editor> editors = {
        // Page 1: text
        {1, Text, 0, {0, 0, 257, 21}, "font-family", QT_TRANSLATE_NOOP("EditorPanel", "F&ont:"), "", "", 80,
         "Verdana, Arial, Sans-Serif|Tahoma, Verdana, Arial, Sans-Serif|Times New Roman, Serif|"
         "Georgia, Times New Roman, Serif|Book Antiqua, Times New Roman, Serif|"
         "Comic Sans MS, Sans-Serif|Courier New, Courier|Trebuchet MS, Sans-Serif",
         QT_TRANSLATE_NOOP("EditorPanel", "The font to use.  Multiple fonts may be specified separated by commas."), ""},
        {1, Text, 1, {0, 24, 177, 21}, "font-size", QT_TRANSLATE_NOOP("EditorPanel", "Si&ze:"), "", "", 80,
         "6pt|8pt|10pt|12pt|14pt|16pt|18pt|24pt|36pt|48pt",
         QT_TRANSLATE_NOOP("EditorPanel", "The size of the font.  Numbers should be followed by units, such as pixels (px) or "
            "points (pt)."),
         ""},
        {1, Check, 0, {80, 49, 37, 19}, "font-weight", "", "bold", "normal", 0, "", "", "Bold"},
        {1, Check, 1, {120, 49, 37, 19}, "font-style", "", "italic", "normal", 0, "", "", "Italic"},
        {1, Check, 2, {160, 49, 37, 19}, "text-decoration", "", "underline", "none", 0, "", "",
         "Underline"},
        {1, Check, 3, {200, 49, 37, 19}, "font-variant", "", "small-caps", "normal", 0, "", "",
         "SmallCaps"},
        {1, Color, 0, {0, 72, 152, 21}, "color", QT_TRANSLATE_NOOP("EditorPanel", "&Color:"), "", "", 0, "", "", ""},
        {1, Text, 2, {0, 96, 126, 21}, "vertical-align", QT_TRANSLATE_NOOP("EditorPanel", "Sc&ript:"), "", "", 62,
         "(none)|sub|super", QT_TRANSLATE_NOOP("EditorPanel", "Subscript or superscript text."), ""},
        {1, Text, 4, {135, 96, 126, 21}, "text-indent", QT_TRANSLATE_NOOP("EditorPanel", "&Indent:"), "", "", 62,
         "(none)|.5in|16pt|32pt", "", ""},
        {1, Text, 6, {0, 140, 126, 21}, "line-height", QT_TRANSLATE_NOOP("EditorPanel", "&Line:"), "", "", 62,
         "(none)|100%|125%|150%|200%|7pt|12pt",
         QT_TRANSLATE_NOOP("EditorPanel", "The height of a line of text.  You can use percentages or absolute measurements."),
         ""},
        {1, Text, 5, {135, 140, 126, 21}, "letter-spacing", QT_TRANSLATE_NOOP("EditorPanel", "Le&tter:"), "", "", 62,
         "(none)|0pt|-1pt|1pt|2pt|4pt|8pt|16pt", QT_TRANSLATE_NOOP("EditorPanel", "The amount of space between letters."), ""},
        // Page 3: background
        {3, Color, 1, {0, 0, 152, 21}, "background-color", QT_TRANSLATE_NOOP("EditorPanel", "&Color:"), "", "", 0, "", "", ""},
        {3, Text, 3, {0, 24, 261, 21}, "background-image", QT_TRANSLATE_NOOP("EditorPanel", "&Image:"), "", "", 80,
         "url( imagename.gif )|none", QT_TRANSLATE_NOOP("EditorPanel", "Background image for this element."), ""},
        {3, Text, 7, {0, 48, 157, 21}, "background-repeat", QT_TRANSLATE_NOOP("EditorPanel", "&Repeat:"), "", "", 80,
         "repeat|no-repeat|repeat-x|repeat-y", "", ""},
        {3, Check, 5, {224, 49, 37, 19}, "background-attachment", "", "fixed", "scroll", 0, "", "",
         "Attach"},
        {3, Position, 0, {0, 72, 146, 66}, "background-position", QT_TRANSLATE_NOOP("EditorPanel", "&Position:"), "", "", 0, "",
         "", ""},
        // Page 4: size and layout
        {4, Check, 4, {136, 1, 37, 19}, "position", "", "absolute", "relative", 0, "", "",
         "Absolute"},
        {4, Text, 8, {0, 24, 121, 21}, "left", QT_TRANSLATE_NOOP("EditorPanel", "&Left:"), "", "", 60, kNoneZeroPx, "", ""},
        {4, Text, 9, {136, 24, 121, 21}, "width", QT_TRANSLATE_NOOP("EditorPanel", "&Width:"), "", "", 60, kNoneZeroPx, "", ""},
        {4, Text, 10, {0, 48, 121, 21}, "top", QT_TRANSLATE_NOOP("EditorPanel", "&Top:"), "", "", 60, kNoneZeroPx, "", ""},
        {4, Text, 11, {136, 48, 121, 21}, "height", QT_TRANSLATE_NOOP("EditorPanel", "Hei&ght:"), "", "", 60, kNoneZeroPx, "", ""},
        {4, Text, 12, {0, 80, 121, 21}, "z-index", QT_TRANSLATE_NOOP("EditorPanel", "&Z-index:"), "", "", 60, "(none)|0", "", ""},
        {4, Text, 13, {136, 80, 121, 21}, "float", QT_TRANSLATE_NOOP("EditorPanel", "Fl&oat:"), "", "", 60, "none|left|right", "",
         ""},
        {4, Text, 14, {0, 104, 169, 21}, "overflow", QT_TRANSLATE_NOOP("EditorPanel", "S&croll:"), "", "", 60,
         "auto|scroll|visible|hidden", "", ""},
        {4, Check, 6, {136, 137, 37, 19}, "visibility", "", "hidden", "visible", 0, "", "",
         "Invisible"},
        // Page 5: miscellaneous
        {5, Check, 7, {138, 1, 37, 19}, "display", "", "none", "", 0, "", "", "Hidden"},
        {5, Check, 8, {96, 25, 37, 19}, "page-break-before", "", "always", "auto", 0, "", "",
         "BreakBefore"},
        {5, Check, 9, {139, 25, 37, 19}, "page-break-after", "", "always", "auto", 0, "", "",
         "BreakAfter"},
        {5, Text, 15, {0, 48, 176, 21}, "cursor", QT_TRANSLATE_NOOP("EditorPanel", "&Cursor:"), "", "", 96,
         "auto|default|pointer|crosshair|text|wait|move|help|ne-resize", "", ""},
        {5, Text, 17, {0, 112, 128, 21}, "list-style-type", QT_TRANSLATE_NOOP("EditorPanel", "Style:"), "", "", 61,
         "none|disc|circle|square|decimal|lower-roman|upper-roman|lower-alpha|upper-alpha", "",
         ""},
        {5, Text, 18, {138, 112, 126, 21}, "list-style-position", QT_TRANSLATE_NOOP("EditorPanel", "Position:"), "", "", 61,
         "outside|inside", "", ""},
        {5, Text, 16, {0, 136, 264, 21}, "list-style-image", QT_TRANSLATE_NOOP("EditorPanel", "Image:"), "", "", 61,
         "(none)|url( imagename.gif )", "", ""},
    };
    return editors;
}

const std::vector<Label> &Labels()
{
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
    static const std::vector<Divider> dividers = {
        {1, {0, 121, 260, 17}, QT_TRANSLATE_NOOP("EditorPanel", "Spacing:")},
        {5, {0, 88, 265, 17}, QT_TRANSLATE_NOOP("EditorPanel", "List properties:")},
    };
    return dividers;
}

const std::vector<InfoLink> &InfoLinks()
{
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
    static const std::vector<Alignment> alignments = {
        {{176, 72, 21, 21}, "left"},
        {{197, 72, 21, 21}, "center"},
        {{218, 72, 21, 21}, "right"},
        {{239, 72, 21, 21}, "justify"},
    };
    return alignments;
}

int Count(Kind kind)
{
    const auto &editors = Editors();
    return int(std::count_if(editors.begin(), editors.end(),
                             [kind](const Editor &e) { return e.kind == kind; }));
}

} // namespace PageTable
