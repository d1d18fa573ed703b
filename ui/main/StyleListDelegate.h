#pragma once

#include <QStyledItemDelegate>

#include <functional>

// Ends the style list's in-place label edits through one handler that may refuse the typed
// text; a refused edit leaves the label as it was.
class StyleListDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    // The handler gets the edited entry and the text as typed, and returns true to refuse it.
    using LabelEditEnd = std::function<bool(const QModelIndex &index, const QString &newString)>;

    StyleListDelegate(LabelEditEnd handler, QObject *parent = nullptr);

    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    LabelEditEnd m_handler;
    // The handler may show a message box, which takes the focus from the editor and would
    // end the same edit a second time.
    mutable bool m_ending = false;
};
