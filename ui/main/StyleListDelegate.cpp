#include "ui/main/StyleListDelegate.h"

#include <QLineEdit>

StyleListDelegate::StyleListDelegate(LabelEditEnd handler, QObject *parent)
    : QStyledItemDelegate(parent), m_handler(std::move(handler))
{
}

void StyleListDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                     const QModelIndex &index) const
{
    auto *line = qobject_cast<QLineEdit *>(editor);
    if (!line || m_ending)
        return;
    const QString newString = line->text();
    m_ending = true;
    const bool cancel = m_handler(index, newString);
    m_ending = false;
    if (!cancel)
        model->setData(index, newString, Qt::EditRole);
}
