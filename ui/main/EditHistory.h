#pragma once

#include <QObject>
#include <QString>
#include <QUndoStack>

struct AppState;

// The open document's history of changes. The main window makes every change to the
// stylesheet through here, and each becomes one step that can be undone and redone. A step
// keeps only what it changed: a style's key and its declarations' text before and after, a
// style taken out whole, or a block's index and text; never the whole document, which can be
// tens of megabytes.
//
// The document's modified flag follows the history: it is clear exactly at the state that was
// last saved (or opened), so undoing back to it leaves nothing to save.
//
// Typing in one field is one step: the typed changes of one attribute of one style join the
// step before until EndTyping(), which the window calls when the field loses the focus, when
// the preview refresh comes, and before anything else.
class EditHistory : public QObject
{
    Q_OBJECT

public:
    // A style by its key, a block by its index, or a rule inside a block by the block's index
    // and its own among the block's rules; none of them for none.
    struct Place
    {
        QString key;
        int block = -1;
        int inner = -1;

        bool IsNone() const { return key.isEmpty() && block < 0; }
    };

    // What the window shows after a step was undone or redone: how the list changes, and
    // what becomes selected (with none, whatever the list selects once the change is made).
    struct Shown
    {
        // Inner: the rules of the block at select.block changed, in number or in text.
        enum class List { Same, StyleAdded, StyleRemoved, StyleRenamed, Blocks, Inner };
        List list = List::Same;
        QString key;    // the style added, removed or renamed, under its key as it stands now
        QString oldKey; // the key a renamed style had
        Place select;
    };

    explicit EditHistory(AppState &state, QObject *parent = nullptr);
    ~EditHistory() override;

    QUndoStack &Stack() { return m_stack; }

    // The changes. Each one is made on the current stylesheet and recorded as one step named
    // as the Edit menu shows it; a change that changes nothing records nothing.
    void ChangeAttribute(const QString &key, const QString &cssAttribute, const QString &value,
                         bool typing);
    void ReplaceDeclarations(const QString &key, const QString &text);
    void Rename(const QString &key, const QString &selector);
    // selectedBefore is shown again when the new style is undone.
    void AddStyle(const QString &selector, const Place &selectedBefore);
    void RemoveStyle(const QString &key);
    // False, and nothing changes, when the text is not one whole block (the model's rule).
    bool ReplaceBlock(int index, const QString &text);
    void RemoveBlock(int index);

    // Changes of a rule inside a block, each written into the block's text and recorded as the
    // block's text before and after. The rule's style stays the same object, but for AddInner
    // and RemoveInner, after which the block's rules are read again.
    void ChangeInner(int block, int inner, const QString &cssAttribute, const QString &value,
                     bool typing);
    void ReplaceInnerDeclarations(int block, int inner, const QString &text);
    void RenameInner(int block, int inner, const QString &selector);
    // The index of the new rule, -1 when it could not be added.
    int AddInner(int block, int parent, const QString &selector);
    void RemoveInner(int block, int inner);

    // The typing step that is open takes no more keys.
    void EndTyping();

    // Undoes or redoes one step; nothing when there is none.
    Shown Undo();
    Shown Redo();

    // A new document replaced the old one: the history starts empty. A document that was never
    // read from or written to a file (text from the clipboard) is modified even at its start.
    void Start(bool saved);
    // The document as it stands now is the one in its file.
    void MarkSaved();

private:
    void Record(QUndoCommand *step, bool typing);
    // Makes a change to the block's text (change returns the rule to show) and records it;
    // attribute and typing join typed changes of one attribute of one rule.
    template <typename Change>
    void RecordInner(const QString &name, int block, const QString &attribute, bool typing,
                     Change change);
    void FollowHistory();

    AppState &m_state;
    QUndoStack m_stack;
    // The stack's index just after the open typing step; -1 when none is open.
    int m_typingAt = -1;
};
