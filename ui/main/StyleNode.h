#pragma once

#include <QIcon>
#include <QTreeWidgetItem>

// An entry of the style list: a style under its key, a block under its opening text, or a rule
// inside a block (a style rule, or a group that holds rules) under its selector or head. A list
// can hold hundreds of thousands, so an entry keeps only its label, where it stands and its
// mark, and answers the rest (the whole label as tooltip, its picture, "modified" for screen
// readers) from one look that every entry of the list shares.
//
// Entries sort by their labels, compared as the list compares texts; blocks that share an
// opening ("@media print", "@media print (2)") sort in the order they stand in the stylesheet.
class StyleNode : public QTreeWidgetItem
{
public:
    // The list's data roles beyond Qt's own.
    enum Role {
        KeyRole = Qt::UserRole,        // a style's key
        BlockRole = Qt::UserRole + 1,  // a block's place among the blocks; -1 for a style
        MarkedRole = Qt::UserRole + 2, // changed since the document was last saved
        InnerRole = Qt::UserRole + 3   // a rule's place among its block's rules; -1 for none
    };

    struct Look
    {
        QIcon style;
        QIcon block;
        QIcon markedStyle;
        QIcon markedBlock;
        QString modified; // the accessible description of a marked entry
    };

    // A style (block -1), a block (inner -1), or the rule at inner inside the block; a rule is
    // a style rule unless group is set. opening, for a block, is its label without its number.
    StyleNode(const QString &label, int block, const Look &look, int inner = -1,
              bool group = false, const QString &opening = QString())
        : m_label(label), m_opening(opening.isNull() ? label : opening), m_look(look),
          m_block(block), m_inner(inner), m_styleLike(block < 0 || (inner >= 0 && !group))
    {
        setFlags(m_styleLike ? flags() | Qt::ItemIsEditable : flags());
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
            return m_styleLike ? (m_marked ? m_look.markedStyle : m_look.style)
                               : (m_marked ? m_look.markedBlock : m_look.block);
        case Qt::AccessibleDescriptionRole:
            return m_marked ? m_look.modified : QString();
        case BlockRole:
            return m_block;
        case MarkedRole:
            return m_marked;
        case InnerRole:
            return m_inner;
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
            m_opening = m_label;
            emitDataChanged();
            return;
        }
        QTreeWidgetItem::setData(column, role, value);
    }
    bool operator<(const QTreeWidgetItem &other) const override
    {
        // Every entry of the list is a StyleNode.
        const auto &that = static_cast<const StyleNode &>(other);
        if (m_opening != that.m_opening)
            return m_opening < that.m_opening;
        if (m_inner < 0 && that.m_inner < 0 && m_block >= 0 && that.m_block >= 0)
            return m_block < that.m_block;
        return m_label < that.m_label;
    }

private:
    QString m_label;
    QString m_opening; // what sorts the entry: its label, a block's without its number
    const Look &m_look;
    int m_block;
    int m_inner;
    bool m_styleLike; // a style, or a style rule inside a block: edited through the pages
    bool m_marked = false;
};
