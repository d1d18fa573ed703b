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
    // A style by its key, or a block by its index; neither for none.
    struct Place
    {
        QString key;
        int block = -1;

        bool IsNone() const { return key.isEmpty() && block < 0; }
    };

    // What the window shows after a step was undone or redone: how the list changes, and
    // what becomes selected (with none, whatever the list selects once the change is made).
    struct Shown
    {
        enum class List { Same, StyleAdded, StyleRemoved, StyleRenamed, Blocks };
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
    void FollowHistory();

    AppState &m_state;
    QUndoStack m_stack;
    // The stack's index just after the open typing step; -1 when none is open.
    int m_typingAt = -1;
};
