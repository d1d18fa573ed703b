#pragma once

#include <QWidget>

// The note on the editor panel that shows while no property page is visible: a box in the
// tooltip colours with a bold heading, a line under it and the centred help text.
class WelcomePanel : public QWidget
{
    Q_OBJECT
public:
    explicit WelcomePanel(QWidget *parent = nullptr);

    static QString Heading();
    static QString Text();

protected:
    void paintEvent(QPaintEvent *event) override;
};
