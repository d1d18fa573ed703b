#pragma once

#include <QDialog>

class Desktop;
class LinkLabel;
class QLabel;

// The About box: a banner, the legal notice, the maker's website and the version.
class AboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit AboutForm(Desktop &desktop, QWidget *parent = nullptr);

    QLabel *VersionLabel = nullptr;
    LinkLabel *WebLink = nullptr;
    LinkLabel *CloseButton = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Desktop &m_desktop;
};
