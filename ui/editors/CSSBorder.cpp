/*
 * Edits a style's border, margin and padding for all sides at once or for one side, chosen on an
 * 80-pixel picture of a box. A mouse release goes through SideAt, or a screen reader presses one
 * of the chooser's named areas; either way ChooseSide stores the side. Update then puts the side's
 * suffix in place of the "x" in each child's tag, reloads each child and repaints. m_tagged holds
 * the five children in reading order, and Tag, Update and the Change forwarding all walk it. The
 * chooser picture and the side caption depend on the palette and the chosen side, so Repaint runs
 * again on a palette change and FitLabel on a font change.
 */
#include "ui/editors/CSSBorder.h"

#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/PictureBox.h"
#include "ui/widgets/TovelDivider.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace {

// The text editors in reading order around the colour editor, which comes third.
struct TextChild
{
    QRect place;
    // Attribute name with an "x" where Update puts the chosen side's suffix, so "marginx" becomes
    // "margin" for all sides and "margin-left" for the left.
    const char *tag;
    // Choices handed to setList, separated by "|".
    const char *list;
    // Marked for translation in the CSSBorder context and translated by tr when the editor is
    // built.
    const char *caption;
};

// The text rows at y 92 and y 140 leave the row at y 116 between them for the colour editor.
const TextChild kTextChildren[4] = {
    {{0, 92, 126, 21}, "borderx-width", "0|1px|2px|3px|0.5pt|1pt|3pt", QT_TRANSLATE_NOOP("CSSBorder", "Size:")},
    {{138, 92, 126, 21}, "borderx-style", "none|solid|dotted|dashed|double|groove|ridge|inset|outset",
     QT_TRANSLATE_NOOP("CSSBorder", "Style:")},
    {{0, 140, 126, 21}, "marginx", "0|1px|4px|8px|0.5in|1in|48pt", QT_TRANSLATE_NOOP("CSSBorder", "Margin:")},
    {{138, 140, 126, 21}, "paddingx", "0|1px|4px|8px|0.5in|1in|48pt", QT_TRANSLATE_NOOP("CSSBorder", "Padding:")},
};
constexpr int kTextIndent = 64;
const QRect kColorPlace(0, 116, 152, 21);
const char *const kColorTag = "borderx-color";

// Thin bars of every side, and the thick bar over the chosen one; both corners included.
struct Bars
{
    QRect thin;
    QRect thick;
};
// Indexed by side minus one, since side 0, all four sides, has no bar of its own.
const Bars kBars[CSSBorder::SideCount - 1] = {
    {QRect(QPoint(16, 8), QPoint(64, 9)), QRect(QPoint(16, 2), QPoint(64, 13))},    // top
    {QRect(QPoint(8, 16), QPoint(9, 64)), QRect(QPoint(2, 16), QPoint(13, 64))},    // left
    {QRect(QPoint(71, 16), QPoint(72, 64)), QRect(QPoint(66, 16), QPoint(77, 64))}, // right
    {QRect(QPoint(16, 71), QPoint(64, 72)), QRect(QPoint(16, 66), QPoint(64, 77))}, // bottom
};

// Where screen readers find the sides in the chooser.
const QRect kSideAreas[CSSBorder::SideCount] = {
    QRect(QPoint(17, 17), QPoint(63, 63)), QRect(QPoint(16, 0), QPoint(64, 15)),
    QRect(QPoint(0, 16), QPoint(15, 64)),  QRect(QPoint(65, 16), QPoint(79, 64)),
    QRect(QPoint(16, 65), QPoint(64, 79)),
};

// Side of the chooser picture in pixels; the chooser widget adds PictureBox::Edge on each side
// around it.
constexpr int kChooserInside = 80;
// A release this far from the chooser, or further, chooses nothing.
constexpr qreal kReleaseLimit = 264;

} // namespace

const std::array<CSSBorder::Side, CSSBorder::SideCount> &CSSBorder::Sides()
{
    // Captions and names are translated only where they are used, by tr in the constructor and in
    // Repaint; suffixes are used untranslated.
    static const std::array<Side, SideCount> sides = {{
        {"", QT_TR_NOOP("Uniform border:"), QT_TR_NOOP("All four sides")},
        {"-top", QT_TR_NOOP("Top border:"), QT_TR_NOOP("Top")},
        {"-left", QT_TR_NOOP("Left border:"), QT_TR_NOOP("Left")},
        {"-right", QT_TR_NOOP("Right border:"), QT_TR_NOOP("Right")},
        {"-bottom", QT_TR_NOOP("Bottom border:"), QT_TR_NOOP("Bottom")},
    }};
    return sides;
}

// The box's lines run at 16 and 64. Corners are tested first, then the inside, then the strip the
// point lies in, so (40, 5) chooses top and (100, 40) chooses right. Strips reach outward up to
// kReleaseLimit, so (200, 40) still chooses right, and a corner such as (200, 200) chooses all
// four sides.
int CSSBorder::SideAt(QPointF at)
{
    const qreal x = at.x(), y = at.y();
    if (x < 0 || y < 0 || x >= kReleaseLimit || y >= kReleaseLimit)
        return -1;
    if ((x < 16 || x > 64) && (y < 16 || y > 64))
        return 0; // a corner
    if (x > 16 && x < 64 && y > 16 && y < 64)
        return 0; // inside the box
    if (y < 16)
        return 1;
    if (x < 16)
        return 2;
    if (x > 64)
        return 3;
    if (y > 64)
        return 4;
    return 0; // on a line between a strip and the inside
}

QImage CSSBorder::ChooserPicture(int side, const QPalette &palette)
{
    QImage picture(kChooserInside, kChooserInside, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (const Bars &bars : kBars)
        painter.fillRect(bars.thin, palette.color(QPalette::Button));
    // Side 0 highlights no bar; sides 1 to 4 take their bar from kBars at side minus one.
    if (side > 0)
        painter.fillRect(kBars[side - 1].thick, palette.color(QPalette::Highlight));
    return picture;
}

CSSBorder::CSSBorder(StyleWriteBack &writeBack, QWidget *parent)
    : QWidget(parent), BorderChooser(new PictureBox(this)), Label(new QLabel(this)),
      BorderLabel(new TovelDivider(this))
{
    setFont(PropertyEditor::EditorFont());
    setFixedSize(FixedSize);

    BorderChooser->setObjectName(QStringLiteral("BorderChooser"));
    BorderChooser->setGeometry(0, 0, kChooserInside + 2 * PictureBox::Edge,
                               kChooserInside + 2 * PictureBox::Edge);
    BorderChooser->setAccessibleName(tr("Border side"));
    QVector<PictureBox::Area> areas;
    // Area index equals side number, so the index that AreaPressed sends goes straight to
    // ChooseSide.
    for (int side = 0; side < SideCount; ++side)
        areas.append({kSideAreas[side], tr(Sides()[side].name)});
    BorderChooser->setAreas(areas);
    // SideAt gives -1 for a far release, which ChooseSide ignores.
    connect(BorderChooser, &PictureBox::MouseUp, this,
            [this](Qt::MouseButton, QPointF at) { ChooseSide(SideAt(at)); });
    connect(BorderChooser, &PictureBox::AreaPressed, this, &CSSBorder::ChooseSide);

    Label->setObjectName(QStringLiteral("Label"));
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label->setText(tr("Click the border that you wish to modify, or click inside the box to set "
                      "all four borders for the style."));
    Label->setGeometry(92, 8, 161, 44);

    BorderLabel->setObjectName(QStringLiteral("BorderLabel"));
    QFont bold = PropertyEditor::EditorFont();
    bold.setBold(true);
    BorderLabel->setFont(bold);
    BorderLabel->setGeometry(92, 68, 169, 17);

    // The colour editor is created and tagged just before the third text editor. So m_tagged runs
    // width, style, colour, margin, padding, while StyleText keeps only the four text editors at 0
    // to 3.
    for (int i = 0; i < 4; ++i) {
        const TextChild &child = kTextChildren[i];
        if (i == 2) {
            StyleColor = new CSSColor(writeBack, this);
            StyleColor->setObjectName(QStringLiteral("StyleColor"));
            StyleColor->setGeometry(kColorPlace);
            m_tagged.emplace_back(StyleColor, QString::fromLatin1(kColorTag));
        }
        CSSText *text = new CSSText(writeBack, this);
        text->setObjectName(QStringLiteral("StyleText%1").arg(i));
        text->setList(QString::fromLatin1(child.list));
        text->setCaption(tr(child.caption));
        text->setIndent(kTextIndent);
        text->setGeometry(child.place);
        StyleText[i] = text;
        m_tagged.emplace_back(text, QString::fromLatin1(child.tag));
    }
    // Every child's Change is forwarded, so this one signal covers edits in all five children.
    for (const auto &[child, tag] : m_tagged)
        connect(child, &PropertyEditor::Change, this, &CSSBorder::Change);
    // Attribute names are set only by Update; here the note is fitted and side 0 is painted.
    FitLabel();
    Repaint();
}

QString CSSBorder::Tag(const PropertyEditor *child) const
{
    // Linear search; a child not made here gets an empty tag.
    for (const auto &[tagged, tag] : m_tagged) {
        if (tagged == child)
            return tag;
    }
    return QString();
}

void CSSBorder::ChooseSide(int side)
{
    // Choosing the side already chosen reloads nothing.
    if (side < 0 || side == m_side)
        return;
    m_side = side;
    Update();
}

void CSSBorder::Update()
{
    const QString suffix = QString::fromLatin1(Sides()[m_side].suffix);
    for (const auto &[child, tag] : m_tagged) {
        // The tag is copied first because replace works in place. With the top side,
        // "borderx-width" becomes "border-top-width"; with side 0 it becomes "border-width".
        child->setAttributeName(QString(tag).replace(u'x', suffix));
        // Each child reloads only after its new name is set, so it reads the chosen side's value.
        child->Update();
    }
    Repaint();
}

void CSSBorder::Repaint()
{
    // The picture is rebuilt from the current palette on every call, which is why a palette change
    // calls here.
    BorderChooser->Canvas() = ChooserPicture(m_side, palette());
    BorderChooser->setChosenArea(m_side);
    BorderChooser->update();
    BorderLabel->setCaption(tr(Sides()[m_side].caption));
}

void CSSBorder::FitLabel()
{
    // The design height holds the note in the design font; a wider face gets the rows it
    // needs, down to the divider beneath.
    const int room = BorderLabel->y() - Label->y();
    // With the note at y 8 and the divider at y 68 the room is 60. A needed height of 52 gives 52,
    // 30 gives the design height 44, and 80 is cut to 60.
    Label->resize(Label->width(), std::max(44, std::min(Label->heightForWidth(Label->width()), room)));
}

void CSSBorder::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        FitLabel();
    else if (event->type() == QEvent::PaletteChange)
        Repaint();
    QWidget::changeEvent(event);
}
