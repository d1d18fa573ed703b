#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

// A picture box with the desktop's two-pixel sunken edge around a canvas that keeps what is
// drawn on it. Mouse positions are reported in pixels inside the edge.
//
// The owner may name areas of the canvas, such as the cells of a picker: screen readers find
// them as choices, know which one is chosen, and can press one. With areas the box takes the
// focus: the arrow keys move an outline to the nearest area that way, Space or Enter presses
// the outlined one.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr int Edge = 2;

    struct Area
    {
        QRect rect; // inside the edge
        QString name;
    };

    explicit PictureBox(QWidget *parent = nullptr);

    // The drawing, shown inside the edge from its top left corner; draw on it, then call
    // update().
    QImage &Canvas() { return m_canvas; }
    const QImage &Canvas() const { return m_canvas; }

    const QVector<Area> &Areas() const { return m_areas; }
    void setAreas(const QVector<Area> &areas);
    int ChosenArea() const { return m_chosen; }
    void setChosenArea(int index);
    // What a screen reader's press on an area does.
    void PressArea(int index);
    // The area the keyboard outlines; -1 when there are none.
    int FocusArea() const { return m_focusArea; }

Q_SIGNALS:
    void MouseDown(Qt::MouseButton button, QPointF at);
    void MouseMove(Qt::MouseButtons buttons, QPointF at);
    void MouseUp(Qt::MouseButton button, QPointF at);
    void AreaPressed(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // The nearest area from the outlined one in a direction (dx, dy one of -1, 0, 1), or -1.
    int Neighbour(int dx, int dy) const;

    QPointF Inside(const QMouseEvent *event) const;

    QImage m_canvas;
    QVector<Area> m_areas;
    int m_chosen = -1;
    int m_focusArea = -1;
};
