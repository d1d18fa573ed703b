#pragma once

#include <QIcon>
#include <QTreeWidgetItem>

// An entry of the style list: a style under its key, or a block under its opening text. A list
// can hold hundreds of thousands, so an entry keeps only its label, its block and its mark, and
// answers the rest (the whole label as tooltip, its picture, "modified" for screen readers) from
// one look that every entry of the list shares. Entries sort by their labels, compared as the
// list compares texts.
class StyleNode : public QTreeWidgetItem
{
public:
    // The list's data roles beyond Qt's own.
    enum Role {
        KeyRole = Qt::UserRole,       // a style's key
        BlockRole = Qt::UserRole + 1, // a block's place among the blocks; -1 for a style
        MarkedRole = Qt::UserRole + 2 // changed since the document was last saved
    };

    struct Look
    {
        QIcon style;
        QIcon block;
        QIcon markedStyle;
        QIcon markedBlock;
        QString modified; // the accessible description of a marked entry
    };

    StyleNode(const QString &label, int block, const Look &look)
        : m_label(label), m_look(look), m_block(block)
    {
        setFlags(block < 0 ? flags() | Qt::ItemIsEditable : flags());
    }

    bool Marked() const { return m_marked; }
    void setMarked(bool marked)
    {
        m_marked = marked;
        emitDataChanged();
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return QTreeWidgetItem::data(column, role);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case Qt::ToolTipRole: // long selectors are cut short in the list
        case KeyRole:
            return m_label;
        case Qt::DecorationRole:
            return m_block < 0 ? (m_marked ? m_look.markedStyle : m_look.style)
                               : (m_marked ? m_look.markedBlock : m_look.block);
        case Qt::AccessibleDescriptionRole:
            return m_marked ? m_look.modified : QString();
        case BlockRole:
            return m_block;
        case MarkedRole:
            return m_marked;
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }
    // A style's label is its key, which the rename sets (trimmed) through KeyRole; the text as
    // typed, which the list's editor writes afterwards, does not replace it.
    void setData(int column, int role, const QVariant &value) override
    {
        if (column == 0 && (role == Qt::DisplayRole || role == Qt::EditRole))
            return;
        if (column == 0 && role == KeyRole) {
            m_label = value.toString();
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Every entry of the list is a StyleNode.
        return m_label < static_cast<const StyleNode &>(other).m_label;
    }

private:
    QString m_label;
    const Look &m_look;
    int m_block;
    bool m_marked = false;
};
