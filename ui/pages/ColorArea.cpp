#include "ui/pages/ColorArea.h"

#include "app/Desktop.h"
#include "app/FBRegistry.h"
#include "model/TextHelpers.h"
#include "ui/widgets/ColorTextBox.h"
#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TovelSwatch.h"

#include <QAction>
#include <QColorDialog>
#include <QFileInfo>
#include <QFrame>
#include <QProcess>
#include <QScopedValueRollback>
#include <QToolBar>

#include <iterator>

namespace {

const QString kPaletteKey = FBRegistry::AppPathsKey() + QStringLiteral("TovelPalette.exe");

// The palette, row by row, eight colours a row. #C0E0FF stands in it twice.
const char *const kPaletteColors[] = {
    "#800000", "#604800", "#808000", "#008000", "#008080", "#000080", "#800080", "#000000",
    "#FF0000", "#FF8000", "#FFFF00", "#00FF00", "#00FFFF", "#0000FF", "#FF00FF", "#808080",
    "#FF8080", "#FFC000", "#FFFF80", "#80FFC0", "#C0E0FF", "#2080D0", "#FF80FF", "#C0C0C0",
    "#FFC0C0", "#FFF000", "#FFFFE0", "#E0FFE0", "#C0E0FF", "#30C0FF", "#F0C0FF", "#FFFFFF",
};
static_assert(std::size(kPaletteColors) == 32);

// Places on the editor panel, in pixels; the area begins at the top of the first.
struct ControlPlace
{
    const char *name;
    QRect place;
};
const ControlPlace kPlaces[] = {
    {"ColorDivider", {-3, 204, 280, 75}},
    {"Palette", {0, 213, 128, 65}},
    {"CustomColorFrame", {131, 204, 140, 75}},
    {"TempColors", {136, 213, 32, 65}},
    {"CustomSwatch", {186, 213, 40, 40}},
    {"ColorBox", {178, 258, 57, 19}},
    {"TovelPaletteToolbar", {240, 217, 23, 22}},
};
constexpr int kPanelWidth = 264;
constexpr int kPanelHeight = 277;
constexpr int kTop = 204;

// A frame without caption whose edges beyond the area are cut off, so that only the etched
// lines inside it show.
QFrame *EtchedFrame(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

TovelSwatch *Swatch(const QString &name, int size, int columns, int rows, const QString &colors,
                    QWidget *parent)
{
    auto *swatch = new TovelSwatch(parent);
    swatch->setObjectName(name);
    swatch->setSize(size);
    swatch->setColumns(columns);
    swatch->setRows(rows);
    swatch->setColors(colors);
    return swatch;
}

} // namespace

ColorArea::ColorArea(Desktop &desktop, ColorChooser chooseColor, QWidget *parent)
    : QWidget(parent), m_desktop(desktop), m_chooseColor(std::move(chooseColor))
{
    setObjectName(QStringLiteral("ColorArea"));
    setGeometry(Place());
    CreateControls();
    for (const ControlPlace &control : kPlaces) {
        if (auto *widget = findChild<QWidget *>(QLatin1String(control.name)))
            widget->setGeometry(control.place.translated(0, -kTop));
    }
}

QRect ColorArea::Place()
{
    return QRect(0, kTop, kPanelWidth, kPanelHeight - kTop);
}

QString ColorArea::PaletteColors()
{
    QStringList colors;
    for (const char *color : kPaletteColors)
        colors.append(QLatin1String(color));
    return colors.join(u'|');
}

QColor ColorArea::ChooseWithDialog(const QColor &initial, QWidget *parent)
{
    return QColorDialog::getColor(initial, parent, tr("Custom color"));
}

void ColorArea::CreateControls()
{
    // In the order they overlap: the frames beneath the cells they surround.
    ColorDivider = EtchedFrame(QStringLiteral("ColorDivider"), this);

    Palette = Swatch(QStringLiteral("Palette"), 16, 8, 4, PaletteColors(), this);
    Palette->setReadOnly(true);
    Palette->setAccessibleName(tr("Palette"));
    Palette->setAccessibleDescription(
        tr("Click a color to make it the custom color, or drag it onto a color box."));
    connect(Palette, &TovelSwatch::Click, this,
            [this](int, qint32, const QString &hexColor) { PickColor(hexColor); });

    CustomColorFrame = EtchedFrame(QStringLiteral("CustomColorFrame"), this);

    TempColors = Swatch(QStringLiteral("TempColors"), 16, 2, 4,
                        QStringList(8, QStringLiteral("#FFFFFF")).join(u'|'), this);
    TempColors->setAccessibleName(tr("Spare colors"));
    TempColors->setAccessibleDescription(
        tr("Drop a color here to keep it.  Click one to make it the custom color."));
    connect(TempColors, &TovelSwatch::Click, this,
            [this](int, qint32, const QString &hexColor) { PickColor(hexColor); });

    CustomSwatch = Swatch(QStringLiteral("CustomSwatch"), 40, 1, 1, QStringLiteral("#000000"), this);
    CustomSwatch->setAccessibleName(tr("Custom color"));
    CustomSwatch->setAccessibleDescription(
        tr("Drag it onto a color box, or drop a color here to make it the custom color."));
    connect(CustomSwatch, &TovelSwatch::Change, this,
            [this](int, const QString &, const QString &hexColor) { CustomColorChange(hexColor); });

    ColorBox = new ColorTextBox(this);
    ColorBox->setObjectName(QStringLiteral("ColorBox"));
    ColorBox->setText(QStringLiteral("#000000"));
    ColorBox->setAccessibleName(tr("Custom color text"));
    ColorBox->setAccessibleDescription(
        tr("Six hexadecimal digits, with or without #, set the custom color."));
    connect(ColorBox, &QLineEdit::textChanged, this, &ColorArea::ColorBoxChange);

    TovelPaletteToolbar = new QToolBar(this);
    TovelPaletteToolbar->setObjectName(QStringLiteral("TovelPaletteToolbar"));
    TovelPaletteToolbar->setIconSize(QSize(16, 16));
    TovelPaletteToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    TovelPaletteToolbar->setMovable(false);
    TovelPaletteToolbar->setFloatable(false);
    TovelPaletteToolbar->setContentsMargins(0, 0, 0, 0);
    m_paletteButton = TovelPaletteToolbar->addAction(QString());
    m_paletteButton->setObjectName(QStringLiteral("TovelPaletteToolbar.TovelPalette"));
    m_paletteButton->setToolTip(tr("Run TovelPalette, if installed on your computer."));
    connect(m_paletteButton, &QAction::triggered, this, &ColorArea::RunPalette);
    QWidget *button = TovelPaletteToolbar->widgetForAction(m_paletteButton);
    button->setAccessibleName(tr("Run TovelPalette"));
    button->setAccessibleDescription(
        tr("Starts TovelPalette with the custom color.  Without it, opens the color dialog."));
    // Tab stops on it like on any control.
    button->setFocusPolicy(Qt::TabFocus);
}

void ColorArea::setPaletteIcon(const QIcon &icon)
{
    m_paletteButton->setIcon(icon);
}

void ColorArea::PickColor(const QString &hexColor)
{
    CustomSwatch->setColors(hexColor);
    CustomColorChange(hexColor);
}

void ColorArea::CustomColorChange(const QString &hexColor)
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    ColorBox->setText(hexColor.toLower());
    ColorBox->selectAll();
}

void ColorArea::ColorBoxChange(const QString &text)
{
    if (m_updating)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Exactly six characters (the digits without "#") set the custom colour, which shows black
    // for text that is no colour; text of any other length leaves it as it is.
    if (text.size() == 6)
        CustomSwatch->setColors(text);
}

void ColorArea::RunPalette()
{
    QString command;
    {
        // Opening the key creates it when it is missing; it closes when the object goes.
        FBRegistry registry;
        registry.setRootPath(kPaletteKey);
        command = TextHelpers::TrimSpaces(registry.Value(QString())).toString();
    }
    if (command.isEmpty()) {
        const QColor chosen = m_chooseColor(ColorValues::ToQColor(CustomSwatch->Color()), this);
        if (!chosen.isValid())
            return;
        // As if the colour had been dropped on the custom cell.
        const QString hexColor = ColorValues::ColorToHex(ColorValues::FromQColor(chosen));
        CustomSwatch->setColors(hexColor);
        CustomColorChange(hexColor);
        return;
    }
    // The registered command is the program's path, as registered programs write it (blanks
    // and all), or a command line: a program and its arguments, quoted where they hold
    // blanks. It is started directly, never through a shell.
    QString program = command;
    QStringList arguments;
    if (!QFileInfo(command).isFile()) {
        arguments = QProcess::splitCommand(command);
        program = arguments.isEmpty() ? QString() : arguments.takeFirst();
    }
    if (program.isEmpty())
        return;
    arguments.append(QStringLiteral("*") + CustomSwatch->Colors());
    m_desktop.StartProgram(program, arguments);
}
