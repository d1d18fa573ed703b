#pragma once

#include <QLabel>

// A line of text that acts as a link: a hand pointer, no keyboard focus, a Click on release.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
