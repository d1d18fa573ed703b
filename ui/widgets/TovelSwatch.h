#pragma once

#include <QPixmap>
#include <QVariantMap>
#include <QVector>
#include <QWidget>

class QMimeData;

// A grid of square colour cells. A cell can be clicked with either button, its colour dragged
// out as colour text, and colour text dropped on it to change it. From the keyboard the arrows
// move an outline among the cells, Space or Enter clicks the outlined one, Ctrl+C copies its
// colour text and Ctrl+V puts colour text into it as a drop does.
class TovelSwatch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString Colors READ Colors WRITE setColors)
    Q_PROPERTY(int Size READ Size WRITE setSize)
    Q_PROPERTY(int Columns READ Columns WRITE setColumns)
    Q_PROPERTY(int Rows READ Rows WRITE setRows)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
    Q_PROPERTY(qint32 Color READ Color WRITE setColor)

public:
    explicit TovelSwatch(QWidget *parent = nullptr);

    QString Colors() const;
    void setColors(const QString &colors);
    int Size() const { return m_size; }
    void setSize(int size);
    int Columns() const { return m_columns; }
    void setColumns(int columns);
    int Rows() const { return m_rows; }
    void setRows(int rows);
    bool ReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    qint32 Color() const { return m_colors.first(); }
    void setColor(qint32 color);

    int CellCount() const { return int(m_colors.size()); }
    // The colour of an existing cell.
    qint32 CellColor(int index) const { return m_colors.at(index); }
    // Where a cell lies in the control.
    QRect CellRect(int index) const { return QRect(CellOrigin(index), QSize(m_size, m_size)); }
    // Raises Click for a cell as a left click on it would; how screen readers pick a colour.
    void ClickCell(int index);

    // The cell at a pointer position, or -1.
    int HitTest(QPointF at) const;
    int HotIndex() const { return m_hot; }
    // The cell the keyboard outlines.
    int CurrentIndex() const { return m_current; }
    int PressedIndex() const { return m_pressed; }

    void WriteProperties(QVariantMap &bag) const;
    void ReadProperties(const QVariantMap &bag);

    QSize sizeHint() const override;

Q_SIGNALS:
    void Click(int swatch, qint32 color, const QString &hexColor);
    void RightClick(int swatch, qint32 color, const QString &hexColor);
    void Change(int swatch, const QString &color, const QString &hexColor);

protected:
    // Runs the drag of a cell's colour text and returns when it ends. Tests replace it, since a
    // real drag loop needs a live pointer.
    virtual Qt::DropAction ExecDrag(QMimeData *data);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void OnMouseMove(QPointF at, bool buttonHeld);
    void StartDrag();
    // Cell frame and colour, and the hot or pressed frame when it has one.
    void DrawCell(int index);
    void DrawCellBody(QPainter &painter, int index);
    void DrawCellFrame(QPainter &painter, int index);
    void RedrawAll();
    QPoint CellOrigin(int index) const;
    void DragOver(int target, const QMimeData *data, QDropEvent *event);
    // Colour text put into a cell, by a drop or a paste; false when the text is no colour.
    bool TakeColor(int cell, const QString &text);

    QVector<qint32> m_colors{0};
    int m_size = 16;
    int m_columns = 1;
    int m_rows = 1;
    bool m_readOnly = false;
    int m_hot = -1;
    int m_pressed = -1;
    int m_current = 0;
    QPixmap m_canvas; // the drawing, kept between paints
};
