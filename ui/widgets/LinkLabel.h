#pragma once

#include <QLabel>

// A line of text that acts as a link: underlined in the theme's link colour, a hand pointer, a
// Click on release. It takes the focus, shows it, and Enter or Space clicks it.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
