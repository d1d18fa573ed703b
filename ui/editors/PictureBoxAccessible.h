#pragma once

#include <QAccessibleWidget>
#include <QVector>

class PictureBox;

// What screen readers see of a picture box: its named areas as choices, one of them chosen.
class PictureBoxAccessible : public QAccessibleWidget
{
public:
    explicit PictureBoxAccessible(QWidget *widget);
    ~PictureBoxAccessible() override;

    // Makes picture boxes known to the accessibility layer; once is enough.
    static void Install();

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

private:
    PictureBox *Box() const;

    mutable QVector<QAccessible::Id> m_areaIds; // 0 for an area not asked for yet
};
