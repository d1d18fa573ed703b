#pragma once

#include <QImage>
#include <QWidget>

#include <array>
#include <vector>

class CSSColor;
class CSSText;
class PictureBox;
class PropertyEditor;
class QLabel;
class StyleWriteBack;
class TovelDivider;

// Edits the border width, style and colour, the margin and the padding of a style, for all four
// sides at once or for one side: a picture of a box chooses the side, and four text editors
// and a colour editor are bound to that side's attributes.
class CSSBorder : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize FixedSize{264, 161};

    // Side 0 is all four sides at once, then top, left, right and bottom.
    struct Side
    {
        const char *suffix; // put in place of the "x" of each child's tag
        const char *caption;
        const char *name; // what screen readers call the side in the chooser
    };
    static constexpr int SideCount = 5;
    static const std::array<Side, SideCount> &Sides();
    // The side a release at a point inside the chooser's edge chooses; -1 for none.
    static int SideAt(QPointF at);
    // The chooser's picture with a side chosen.
    static QImage ChooserPicture(int side, const QPalette &palette);

    CSSBorder(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    PictureBox *const BorderChooser;
    QLabel *const Label;
    TovelDivider *const BorderLabel;
    std::array<CSSText *, 4> StyleText{};
    CSSColor *StyleColor = nullptr;

    int ChosenSide() const { return m_side; }
    // Each child's tag: its attribute name with "x" where the side goes.
    QString Tag(const PropertyEditor *child) const;

    // Binds the children to the chosen side's attributes and loads them from the current style.
    void Update();

    QSize sizeHint() const override { return FixedSize; }

Q_SIGNALS:
    // Raised for every Change of a child: the child has written to the style.
    void Change();

protected:
    void changeEvent(QEvent *event) override;

private:
    void ChooseSide(int side);
    void Repaint();
    void FitLabel();

    std::vector<std::pair<PropertyEditor *, QString>> m_tagged;
    int m_side = 0;
};
