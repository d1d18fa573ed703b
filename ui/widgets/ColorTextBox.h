#pragma once

#include <QLineEdit>

class QMimeData;

// A one-line box for colour text. Text dropped on it takes the place of the whole text rather
// than going in where it lands, and counts as an edit (textEdited and textChanged, undone with
// the rest). Whenever the box gains the focus its whole text is selected, also when a click
// gave it the focus. Its text starts three pixels in from the left.
class ColorTextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit ColorTextBox(QWidget *parent = nullptr);

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool Accepts(const QMimeData *data) const;

    // The click that gave the box the focus has placed the cursor by the time it is released;
    // the release selects the whole text again unless the click dragged out a selection.
    bool m_focusClick = false;
};
