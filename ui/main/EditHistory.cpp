/*
 * Keeps the document's undo history on a QUndoStack and makes each stylesheet change through it.
 * Every public method first changes the sheet, then records a step that can apply or reverse that
 * change; since the change is already made, each step skips the first redo the stack runs on push.
 * Typed changes to one attribute join the open step while m_typingAt equals the stack index, and
 * any other change, undo, redo, save or new start ends that run. The stack's clean state drives
 * DocumentModified, and Undo and Redo return what the window should show afterwards.
 */
#include "ui/main/EditHistory.h"

#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "ui/pages/RawCssPage.h"

#include <utility>

namespace {

using Place = EditHistory::Place;
using Shown = EditHistory::Shown;
using List = EditHistory::Shown::List;

// Typed changes of one field join one step.
constexpr int kTypingId = 1;

// A change the edit path has already made when it records the step: the first redo, which the
// stack runs as it takes the step, has nothing left to do.
class Step : public QUndoCommand
{
public:
    Step(AppState &state, const QString &text) : QUndoCommand(text), m_state(state) {}

    // QUndoStack::push calls redo on the new step. m_made starts true, so that first call only
    // clears the flag, and every later redo applies the change.
    void redo() final
    {
        if (m_made) {
            m_made = false;
            return;
        }
        Apply(true);
    }
    void undo() final { Apply(false); }

    // What the window shows once the step was done again (forward) or undone.
    virtual Shown Showing(bool forward) const = 0;

protected:
    // Applies the change (forward) or reverses it on the current stylesheet. Each step looks up
    // its style or block by key or index every time rather than holding a pointer.
    virtual void Apply(bool forward) = 0;
    // The stylesheet of the open document: the history is started again whenever it is
    // replaced.
    StyleSheetObject &Sheet() const { return *m_state.CurrentStyleSheet; }

private:
    AppState &m_state;
    bool m_made = true;
};

// A style's declarations, as text before and after; an attribute's change, typing, or a raw
// edit of the whole text.
class DeclarationsStep : public Step
{
public:
    DeclarationsStep(AppState &state, const QString &text, QString key, QString attribute,
                     QString before, QString after, bool typing, bool continues)
        : Step(state, text), m_key(std::move(key)), m_attribute(std::move(attribute)),
          m_before(std::move(before)), m_after(std::move(after)), m_typing(typing),
          m_continues(continues)
    {
    }

    // Only typing steps share an id. QUndoStack tries mergeWith only between consecutive steps
    // with equal ids other than -1, so other changes never merge.
    int id() const override { return m_typing ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const DeclarationsStep *>(other);
        // Joins only a step typed in the same run, for the same style and the same attribute. A
        // new run in the same field after EndTyping stays its own step, because its m_continues is
        // false.
        if (!next || !next->m_continues || next->m_key != m_key || next->m_attribute != m_attribute)
            return false;
        // The joined step keeps the earliest before and the latest after. Keystrokes taking a
        // value from 0 to 1, 12 and then 123 leave one step from 0 to 123.
        m_after = next->m_after;
        // Typed back to what it was: the step goes.
        setObsolete(m_after == m_before);
        return true;
    }

    Shown Showing(bool) const override { return {List::Same, m_key, {}, {m_key}}; }

protected:
    void Apply(bool forward) override
    {
        if (StyleObject *style = Sheet().Style(m_key))
            style->setDeclarations(forward ? m_after : m_before);
    }

private:
    QString m_key;
    QString m_attribute; // empty for a raw edit
    QString m_before;
    QString m_after;
    bool m_typing;
    bool m_continues; // typed in the field of the open typing step
};

// A style's selector, and with it its key; the number that told a repeated rule apart comes
// back with the old name.
class RenameStep : public Step
{
public:
    using Name = StyleSheetObject::StyleName;

    RenameStep(AppState &state, QString oldKey, Name before, QString newKey, Name after)
        : Step(state, EditHistory::tr("Rename Style")), m_oldKey(std::move(oldKey)),
          m_newKey(std::move(newKey)), m_before(std::move(before)), m_after(std::move(after))
    {
    }

    // Going forward, the style now has the new key, and the old key is reported as the one it
    // replaced; undoing swaps them.
    Shown Showing(bool forward) const override
    {
        const QString &now = forward ? m_newKey : m_oldKey;
        return {List::StyleRenamed, now, forward ? m_oldKey : m_newKey, {now}};
    }

protected:
    void Apply(bool forward) override
    {
        // Forward renames the style found under its old key to the new name. Backward renames the
        // one under the new key back to the old name, with its old number.
        Sheet().Rename(forward ? m_oldKey : m_newKey, forward ? m_after : m_before);
    }

private:
    QString m_oldKey;
    QString m_newKey;
    Name m_before;
    Name m_after;
};

// A new style; undone, it is kept whole in the step until it is put back.
class AddStep : public Step
{
public:
    AddStep(AppState &state, QString key, Place selectedBefore)
        : Step(state, EditHistory::tr("New Style")), m_key(std::move(key)),
          m_selectedBefore(std::move(selectedBefore))
    {
    }

    // When undone, the style is reported removed and the selection returns to where it was before
    // the style was added.
    Shown Showing(bool forward) const override
    {
        if (forward)
            return {List::StyleAdded, m_key, {}, {m_key}};
        return {List::StyleRemoved, m_key, {}, m_selectedBefore};
    }

protected:
    void Apply(bool forward) override
    {
        // The first forward pass is the skipped redo, so m_taken is read only after an undo has
        // filled it.
        if (forward)
            Sheet().PutBack(m_taken);
        else
            m_taken = Sheet().Take(m_key);
    }

private:
    QString m_key;
    Place m_selectedBefore;
    StyleSheetObject::TakenStyle m_taken;
};

// A removed style, kept whole in the step while it is out of the stylesheet.
class RemoveStep : public Step
{
public:
    // m_key is declared before m_taken, so it is initialised from taken.Key() before taken is
    // moved into m_taken. Swapping the two declarations would read from a moved-from object.
    RemoveStep(AppState &state, StyleSheetObject::TakenStyle taken)
        : Step(state, EditHistory::tr("Remove Style")), m_key(taken.Key()),
          m_taken(std::move(taken))
    {
    }

    Shown Showing(bool forward) const override
    {
        if (forward)
            return {List::StyleRemoved, m_key, {}, {}};
        return {List::StyleAdded, m_key, {}, {m_key}};
    }

protected:
    void Apply(bool forward) override
    {
        if (forward)
            m_taken = Sheet().Take(m_key);
        else
            Sheet().PutBack(m_taken);
    }

private:
    QString m_key;
    StyleSheetObject::TakenStyle m_taken;
};

// Holds a whole top-level block's text before and after, set back by index, and shown in the block
// list at that index.
class BlockStep : public Step
{
public:
    BlockStep(AppState &state, int index, QString before, QString after)
        : Step(state, EditHistory::tr("Apply CSS")), m_index(index), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }

    Shown Showing(bool) const override { return {List::Blocks, {}, {}, {{}, m_index}}; }

protected:
    void Apply(bool forward) override { Sheet().setBlock(m_index, forward ? m_after : m_before); }

private:
    int m_index;
    QString m_before;
    QString m_after;
};

// A removed block, kept in the step with its index so it can be put back where it was.
class RemoveBlockStep : public Step
{
public:
    RemoveBlockStep(AppState &state, StyleSheetObject::TakenBlock taken)
        : Step(state, EditHistory::tr("Remove Style")), m_taken(std::move(taken))
    {
    }

    Shown Showing(bool forward) const override
    {
        if (forward)
            return {List::Blocks, {}, {}, {}};
        return {List::Blocks, {}, {}, {{}, m_taken.index}};
    }

protected:
    void Apply(bool forward) override
    {
        if (forward)
            m_taken = Sheet().TakeBlock(m_taken.index);
        else
            Sheet().PutBackBlock(m_taken);
    }

private:
    StyleSheetObject::TakenBlock m_taken;
};

// A change inside a block: the block's text before and after, and the rule to show.
class InnerStep : public Step
{
public:
    InnerStep(AppState &state, const QString &text, int block, int inner, QString attribute,
              QString before, QString after, bool typing, bool continues)
        : Step(state, text), m_block(block), m_inner(inner), m_attribute(std::move(attribute)),
          m_before(std::move(before)), m_after(std::move(after)), m_typing(typing),
          m_continues(continues)
    {
    }

    int id() const override { return m_typing ? kTypingId : -1; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = dynamic_cast<const InnerStep *>(other);
        if (!next || !next->m_continues || next->m_block != m_block || next->m_inner != m_inner ||
            next->m_attribute != m_attribute)
            return false;
        m_after = next->m_after;
        setObsolete(m_after == m_before);
        return true;
    }

    Shown Showing(bool) const override { return {List::Inner, {}, {}, {{}, m_block, m_inner}}; }

protected:
    // The whole block's text is set, so a change to one inner rule is undone by restoring the
    // block exactly as it was.
    void Apply(bool forward) override { Sheet().setBlock(m_block, forward ? m_after : m_before); }

private:
    int m_block;
    int m_inner;
    QString m_attribute;
    QString m_before;
    QString m_after;
    bool m_typing;
    bool m_continues;
};

} // namespace

EditHistory::EditHistory(AppState &state, QObject *parent) : QObject(parent), m_state(state)
{
    // Every push, undo, redo, merge, save and new start moves the index or the clean state.
    connect(&m_stack, &QUndoStack::indexChanged, this, &EditHistory::FollowHistory);
    connect(&m_stack, &QUndoStack::cleanChanged, this, &EditHistory::FollowHistory);
}

EditHistory::~EditHistory()
{
    // The steps go before the state they would otherwise still report to.
    m_stack.disconnect(this);
}

// DocumentModified is true whenever the stack is away from its clean index, including after
// undoing past a save.
void EditHistory::FollowHistory()
{
    m_state.DocumentModified = !m_stack.isClean();
}

// Example with the index at 3: a new typing step makes it 4, and the run stays open at 4. A joined
// step leaves it at 4, still open. A step typed back to its start is removed, the index falls to
// 3, and the run ends.
void EditHistory::Record(QUndoCommand *step, bool typing)
{
    const int at = m_stack.index();
    m_stack.push(step);
    // Appended or joined to the step before, the top step is the one being typed; a step typed
    // back to where it started is gone, and so is the typing.
    m_typingAt = typing && m_stack.index() >= at ? m_stack.index() : -1;
}

void EditHistory::ChangeAttribute(const QString &key, const QString &cssAttribute,
                                  const QString &value, bool typing)
{
    StyleObject *style = m_state.CurrentStyleSheet->Style(key);
    if (!style)
        return;
    // The step stores the whole declaration text before and after, rather than the single
    // attribute.
    const QString before = RawCssPage::DeclarationText(*style);
    style->setStyle(cssAttribute, value);
    const QString after = RawCssPage::DeclarationText(*style);
    // A typed change continues only while the typing step is still the top of the stack, as Record
    // left it. An undo, a redo or any other recorded change ends the run.
    const bool continues = typing && m_typingAt >= 0 && m_typingAt == m_stack.index();
    // If the text is unchanged and there is no run to join, nothing is recorded. Only a change not
    // made by typing also ends the run.
    if (before == after && !continues) {
        if (!typing)
            EndTyping();
        return;
    }
    Record(new DeclarationsStep(m_state, tr("Change %1").arg(cssAttribute), key, cssAttribute,
                                before, after, typing, continues),
           typing);
}

void EditHistory::ReplaceDeclarations(const QString &key, const QString &text)
{
    StyleObject *style = m_state.CurrentStyleSheet->Style(key);
    if (!style)
        return;
    const QString before = RawCssPage::DeclarationText(*style);
    style->setDeclarations(text);
    const QString after = RawCssPage::DeclarationText(*style);
    EndTyping();
    if (before == after)
        return;
    Record(new DeclarationsStep(m_state, tr("Apply CSS"), key, QString(), before, after, false,
                                false),
           false);
}

void EditHistory::Rename(const QString &key, const QString &selector)
{
    EndTyping();
    StyleSheetObject &sheet = *m_state.CurrentStyleSheet;
    const StyleObject *style = sheet.Style(key);
    if (!style)
        return;
    // Renamed where it stands in list order, so that undoing puts everything back as it was.
    const StyleSheetObject::StyleName before = StyleSheetObject::NameOf(*style);
    const StyleSheetObject::StyleName after{selector, -1};
    // Nothing is recorded when the name is exactly the same or when the sheet refuses the rename.
    if ((before.selector == after.selector && before.number == after.number) ||
        !sheet.Rename(key, after))
        return;
    // The new key is read from the style after the rename, since the key follows the new name.
    Record(new RenameStep(m_state, key, before, style->Key(), after), false);
}

void EditHistory::AddStyle(const QString &selector, const Place &selectedBefore)
{
    EndTyping();
    if (!m_state.CurrentStyleSheet->Add(selector))
        return;
    Record(new AddStep(m_state, selector, selectedBefore), false);
}

void EditHistory::RemoveStyle(const QString &key)
{
    EndTyping();
    // Taking the style out is the removal itself; a null result means no style had that key.
    StyleSheetObject::TakenStyle taken = m_state.CurrentStyleSheet->Take(key);
    if (taken.IsNull())
        return;
    Record(new RemoveStep(m_state, std::move(taken)), false);
}

bool EditHistory::ReplaceBlock(int index, const QString &text)
{
    EndTyping();
    StyleSheetObject &sheet = *m_state.CurrentStyleSheet;
    // value gives an empty text for an index out of range. A false return from setBlock means the
    // text was refused and nothing is recorded. True with unchanged text records nothing but still
    // counts as success.
    const QString before = sheet.Blocks().value(index);
    if (!sheet.setBlock(index, text))
        return false;
    const QString after = sheet.Blocks().value(index);
    if (after != before)
        Record(new BlockStep(m_state, index, before, after), false);
    return true;
}

void EditHistory::RemoveBlock(int index)
{
    EndTyping();
    StyleSheetObject::TakenBlock taken = m_state.CurrentStyleSheet->TakeBlock(index);
    if (taken.index < 0)
        return;
    Record(new RemoveBlockStep(m_state, std::move(taken)), false);
}

void EditHistory::EndTyping()
{
    // -1 matches no stack index, so the next typed change starts a new step.
    m_typingAt = -1;
}

EditHistory::Shown EditHistory::Undo()
{
    EndTyping();
    if (!m_stack.canUndo())
        return {};
    // The step is fetched before undoing, while the index still points just past it, because undo
    // moves the index down by one. Every step recorded here derives from Step.
    const auto *step = static_cast<const Step *>(m_stack.command(m_stack.index() - 1));
    m_stack.undo();
    return step->Showing(false);
}

EditHistory::Shown EditHistory::Redo()
{
    EndTyping();
    if (!m_stack.canRedo())
        return {};
    const auto *step = static_cast<const Step *>(m_stack.command(m_stack.index()));
    m_stack.redo();
    return step->Showing(true);
}

void EditHistory::Start(bool saved)
{
    EndTyping();
    // An empty stack keeps its clean state through clear(): it is set either way.
    m_stack.clear();
    // When saved, the empty history is clean and the document unmodified. Otherwise no index is
    // clean until a save, so the document counts as modified.
    if (saved)
        m_stack.setClean();
    else
        m_stack.resetClean();
}

void EditHistory::MarkSaved()
{
    EndTyping();
    // The current index becomes clean. Ending typing first makes later keystrokes start a new step
    // after the saved one instead of joining it.
    m_stack.setClean();
}

// Shared by the inner-rule changes. change edits the sheet and returns the inner rule to show, and
// the block's whole text before and after becomes the step.
template <typename Change>
void EditHistory::RecordInner(const QString &name, int block, const QString &attribute,
                              bool typing, Change change)
{
    StyleSheetObject &sheet = *m_state.CurrentStyleSheet;
    const QString before = sheet.Blocks().value(block);
    const int shown = change(sheet);
    const QString after = sheet.Blocks().value(block);
    const bool continues = typing && m_typingAt >= 0 && m_typingAt == m_stack.index();
    if (before == after && !continues) {
        if (!typing)
            EndTyping();
        return;
    }
    if (!typing)
        EndTyping();
    Record(new InnerStep(m_state, name, block, shown, attribute, before, after, typing, continues),
           typing);
}

void EditHistory::ChangeInner(int block, int inner, const QString &cssAttribute,
                              const QString &value, bool typing)
{
    RecordInner(tr("Change %1").arg(cssAttribute), block, cssAttribute, typing,
                [&](StyleSheetObject &sheet) {
                    if (StyleObject *style = sheet.InnerStyle(block, inner)) {
                        style->setStyle(cssAttribute, value);
                        // The rule is written back into its block with WriteInner before
                        // RecordInner reads the block's text after the change.
                        sheet.WriteInner(style);
                    }
                    return inner;
                });
}

void EditHistory::ReplaceInnerDeclarations(int block, int inner, const QString &text)
{
    RecordInner(tr("Apply CSS"), block, QString(), false, [&](StyleSheetObject &sheet) {
        if (StyleObject *style = sheet.InnerStyle(block, inner)) {
            style->setDeclarations(text);
            sheet.WriteInner(style);
        }
        return inner;
    });
}

void EditHistory::RenameInner(int block, int inner, const QString &selector)
{
    RecordInner(tr("Rename Style"), block, QString(), false, [&](StyleSheetObject &sheet) {
        if (StyleObject *style = sheet.InnerStyle(block, inner)) {
            style->setSelector(selector);
            sheet.WriteInner(style);
        }
        return inner;
    });
}

int EditHistory::AddInner(int block, int parent, const QString &selector)
{
    // Set by the lambda, which RecordInner always runs, to the index sheet.AddInner gives. That
    // index is also the rule the step shows.
    int added = -1;
    RecordInner(tr("New Style"), block, QString(), false, [&](StyleSheetObject &sheet) {
        added = sheet.AddInner(block, parent, selector);
        return added;
    });
    return added;
}

void EditHistory::RemoveInner(int block, int inner)
{
    RecordInner(tr("Remove Style"), block, QString(), false, [&](StyleSheetObject &sheet) {
        sheet.RemoveInner(block, inner);
        return -1;
    });
}
