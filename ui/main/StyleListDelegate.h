#pragma once

#include <QPointer>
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

    // Ends an edit that is still open as Enter would: the typed text goes to the handler.
    void EndOpenEdit();

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;

private:
    LabelEditEnd m_handler;
    // The editor of the edit in progress; the view keeps a closed one until it is deleted.
    mutable QPointer<QWidget> m_openEditor;
    // The handler may show a message box, which takes the focus from the editor and would
    // end the same edit a second time.
    mutable bool m_ending = false;
};
