/*
 * Remembers the label editor that is open so EndOpenEdit can finish it, and passes the typed text
 * through the handler before the model sees it; a refused text never reaches setData.
 */
#include "ui/main/StyleListDelegate.h"

#include <QLineEdit>
#include <QScopedValueRollback>

StyleListDelegate::StyleListDelegate(LabelEditEnd handler, QObject *parent)
    : QStyledItemDelegate(parent), m_handler(std::move(handler))
{
}

QWidget *StyleListDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                         const QModelIndex &index) const
{
    m_openEditor = QStyledItemDelegate::createEditor(parent, option, index);
    return m_openEditor;
}

void StyleListDelegate::destroyEditor(QWidget *editor, const QModelIndex &index) const
{
    if (editor == m_openEditor)
        m_openEditor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, index);
}

void StyleListDelegate::EndOpenEdit()
{
    if (QWidget *editor = m_openEditor) {
        // commitData leads to setModelData and the handler; closeEditor then closes the editor as
        // a submitted edit.
        Q_EMIT commitData(editor);
        Q_EMIT closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
    }
}

void StyleListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    // While the handler runs, a second commit, such as one from a message box taking the focus,
    // returns here without effect.
    if (!line || m_ending)
        return;
    const QString newString = line->text();
    bool cancel = true;
    {
        const QScopedValueRollback<bool> ending(m_ending, true);
        cancel = m_handler(index, newString);
    }
    // cancel starts as true; the model gets the text only when the handler returns false.
    if (!cancel)
        model->setData(index, newString, Qt::EditRole);
}
