#pragma once

#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

// A picture box with the desktop's two-pixel sunken edge around a canvas that keeps what is
// drawn on it. Mouse positions are reported in pixels inside the edge.
//
// The owner may name areas of the canvas, such as the cells of a picker: screen readers find
// them as choices, know which one is chosen, and can press one.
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

private:
    QPointF Inside(const QMouseEvent *event) const;

    QImage m_canvas;
    QVector<Area> m_areas;
    int m_chosen = -1;
};
