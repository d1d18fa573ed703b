#pragma once

#include "ui/editors/PropertyEditor.h"

#include <QImage>

#include <array>

class PictureBox;

// Edits a position attribute by one of nine cells of a 3 x 3 picker: the corners, the middle
// of each side and the centre, written as a pair of position words such as "top left". The
// picker writes when the mouse button is released on it.
class CSSPosition : public PropertyEditor
{
    Q_OBJECT
    Q_PROPERTY(QString Value READ Value WRITE setValue)
    Q_PROPERTY(bool Checked READ Checked WRITE setChecked)
    Q_PROPERTY(QString AttributeName READ AttributeName WRITE setAttributeName)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

public:
    static constexpr QSize FixedSize{146, 66};
    // The picker's picture: nine cells of 20 x 20 pixels with a line between neighbours.
    static constexpr int PictureSize = 62;
    static constexpr int CellPitch = 21;
    static constexpr int CenterCell = 4;

    // One black arrowhead of the picture: for each step of the outer coordinate from `from` to
    // `to`, the pixels whose other coordinate runs from low to high, each of the form
    // slope * outer + offset. Rows are outer when byRow, else columns.
    struct Arrowhead
    {
        bool byRow;
        int from, to;
        int lowSlope, lowOffset;
        int highSlope, highOffset;
    };
    static const std::array<Arrowhead, 8> &Arrowheads();
    // The words of cells 0 to 8, numbered column + 3 x row from the top left.
    static QString CellWords(int cell);
    // The picture with no cell chosen: white, light grey lines, black arrowheads.
    static QImage Background();
    // The picture as it shows a chosen cell: that cell's square inverted.
    static QImage Picture(int cell);

    CSSPosition(StyleWriteBack &writeBack, QWidget *parent = nullptr);

    PictureBox *const PositionBox;

    // The words of the chosen cell.
    QString Value() const { return CellWords(m_cell); }
    // Chooses the cell whose words the text is, trimmed and in any case; any other text
    // chooses the centre. Nothing is written back.
    void setValue(const QString &value);
    int Cell() const { return m_cell; }

    const std::vector<ConfigKey> &ConfigKeys() const override;

    QSize sizeHint() const override { return FixedSize; }

protected:
    QString ShownValue() const override { return Value(); }
    void ShowValue(const QString &value) override;
    void Restored() override;
    void NamesChanged() override;

private:
    void BoxDown(Qt::MouseButton button, QPointF at);
    void BoxMove(Qt::MouseButtons buttons, QPointF at);
    void BoxUp();
    void ChooseAt(QPointF at);
    void Repaint();

    int m_cell = CenterCell;
};
