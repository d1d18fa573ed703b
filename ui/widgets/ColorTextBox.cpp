/*
 * Implements the box's select-on-focus and its whole-text drops. A focus event arms a flag that
 * the next mouse release reads, and all drag handlers share one acceptance test.
 */
#include "ui/widgets/ColorTextBox.h"

#include "ui/widgets/ColorValues.h"
#include "ui/widgets/TextDrops.h"

#include <QDragEnterEvent>
#include <QFocusEvent>
#include <QMimeData>
#include <QMouseEvent>

ColorTextBox::ColorTextBox(QWidget *parent) : QLineEdit(parent)
{
    ColorValues::SetEditMargins(this);
}

void ColorTextBox::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    selectAll();
    // Only a mouse focus arms the release check; a keyboard focus keeps selectAll's selection.
    m_focusClick = event->reason() == Qt::MouseFocusReason;
}

void ColorTextBox::focusOutEvent(QFocusEvent *event)
{
    m_focusClick = false;
    QLineEdit::focusOutEvent(event);
}

void ColorTextBox::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    // A drag that selected text keeps it; a plain click left only a cursor, so everything is
    // selected again.
    if (m_focusClick && !hasSelectedText())
        selectAll();
    m_focusClick = false;
}

bool ColorTextBox::Accepts(const QMimeData *data) const
{
    return TextDrops::HoldsPlainText(data) && !isReadOnly();
}

void ColorTextBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter runs the move test, so a refused drag is refused from the start.
    dragMoveEvent(event);
}

void ColorTextBox::dragMoveEvent(QDragMoveEvent *event)
{
    // Plain text is taken as a copy; nothing else is taken at all, files included. There is no
    // drop cursor to show, since the drop replaces the whole text.
    if (Accepts(event->mimeData()) && (event->possibleActions() & Qt::CopyAction)) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void ColorTextBox::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void ColorTextBox::dropEvent(QDropEvent *event)
{
    if (!Accepts(event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // With everything selected, insert replaces the whole text as a user edit.
    selectAll();
    insert(event->mimeData()->text());
}
