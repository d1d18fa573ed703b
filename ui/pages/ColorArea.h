#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

#include <functional>

class ColorTextBox;
class Desktop;
class QAction;
class QFrame;
class QIcon;
class QToolBar;
class TovelSwatch;

// The colour workbench at the foot of the style editor panel: a fixed palette of 32 colours,
// eight spare cells, the custom colour with its colour text, and a button that starts the
// colour-picker program TovelPalette with the custom colour. Colours leave the area by drag
// and drop or as copied text; nothing here touches the document.
//
// The area is placed on the editor panel at Place(), after the property pages so that its
// etched line stays on top of them. The window has nothing to connect.
class ColorArea : public QWidget
{
    Q_OBJECT
public:
    // Asks the user for a colour, starting from initial; an invalid colour when cancelled.
    using ColorChooser = std::function<QColor(const QColor &initial, QWidget *parent)>;

    // chooseColor stands in for TovelPalette where none is registered.
    ColorArea(Desktop &desktop, ColorChooser chooseColor, QWidget *parent = nullptr);

    // The area's place on the editor panel; its controls keep the panel's pixel places.
    static QRect Place();
    // The palette's colours, row by row, as a colour list.
    static QString PaletteColors();
    // The desktop's colour dialog, the chooser of the running program.
    static QColor ChooseWithDialog(const QColor &initial, QWidget *parent);

    // The picture on the launcher button (the toolbar image "TovelPalette").
    void setPaletteIcon(const QIcon &icon);
    QAction *TovelPaletteButton() const { return m_paletteButton; }

    // A click on the launcher button: starts TovelPalette with the custom colour, or lets the
    // user choose the custom colour when TovelPalette is not registered.
    void RunPalette();

    QFrame *ColorDivider = nullptr;
    TovelSwatch *Palette = nullptr;
    QFrame *CustomColorFrame = nullptr;
    TovelSwatch *TempColors = nullptr;
    TovelSwatch *CustomSwatch = nullptr;
    ColorTextBox *ColorBox = nullptr;
    QToolBar *TovelPaletteToolbar = nullptr;

private:
    void CreateControls();
    void PickColor(const QString &hexColor);
    void CustomColorChange(const QString &hexColor);
    void ColorBoxChange(const QString &text);

    Desktop &m_desktop;
    ColorChooser m_chooseColor;
    QAction *m_paletteButton = nullptr;
    bool m_updating = false; // the area is writing ColorBox itself
};
