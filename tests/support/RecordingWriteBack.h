#pragma once

#include "app/AppState.h"
#include "model/StyleObject.h"
#include "model/StyleSheetObject.h"
#include "ui/editors/StyleWriteBack.h"

#include <QStringList>

// Stands in for the main window's edit path: the current style is the application state's,
// and every change is made on the stylesheet at once, as the window makes it (a value trimmed,
// an empty one removing the attribute), with no history. Notes every attribute written as
// "attribute=value wait|now" and every other change by its name.
class RecordingWriteBack : public StyleWriteBack
{
public:
    explicit RecordingWriteBack(AppState &state) : m_state(state) {}

    QStringList calls;
    // The block ReplaceBlock replaces; -1 for none.
    int block = -1;

    const StyleObject *CurrentStyle() const override { return m_state.CurrentStyle; }

    void UpdateStyle(const QString &cssAttribute, const QString &value, bool wait) override
    {
        calls.append(cssAttribute + u'=' + value + (wait ? QStringLiteral(" wait") : QStringLiteral(" now")));
        if (m_state.CurrentStyle)
            m_state.CurrentStyle->setStyle(cssAttribute, value);
    }
    void ReplaceDeclarations(const QString &text) override
    {
        calls.append(QStringLiteral("declarations"));
        if (m_state.CurrentStyle)
            m_state.CurrentStyle->setDeclarations(text);
    }
    bool ReplaceBlock(const QString &text) override
    {
        calls.append(QStringLiteral("block"));
        return m_state.CurrentStyleSheet->setBlock(block, text);
    }
    void RenameStyleTo(const QString &key, const QString &selector) override
    {
        calls.append(QStringLiteral("rename"));
        if (StyleObject *style = m_state.CurrentStyleSheet->Style(key))
            style->setSelector(selector);
    }
    void AddStyle(const QString &selector) override
    {
        calls.append(QStringLiteral("add"));
        m_state.CurrentStyleSheet->Add(selector);
    }
    void DeleteStyle(const QString &key) override
    {
        calls.append(QStringLiteral("delete"));
        m_state.CurrentStyleSheet->Remove(key);
    }

private:
    AppState &m_state;
};
