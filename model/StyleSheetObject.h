#pragma once

#include "model/StyleObject.h"

#include <QCoreApplication>
#include <QHash>
#include <QString>

#include <list>
#include <memory>
#include <vector>

struct AppState;
class Prompts;

// The stylesheet being edited: styles filed under their selectors, keys compared without
// regard to letter case, in insertion order (a refiled style moves to the end). The text of
// the page around the stylesheet lives in the application state, which this object reads and
// writes.
class StyleSheetObject
{
    Q_DECLARE_TR_FUNCTIONS(StyleSheetObject)

public:
    StyleSheetObject(AppState &state, Prompts &prompts);
    ~StyleSheetObject();
    StyleSheetObject(const StyleSheetObject &) = delete;
    StyleSheetObject &operator=(const StyleSheetObject &) = delete;

    // A new empty style filed under the selector; null when the selector is already in use.
    StyleObject *Add(const QString &cssSelector);
    bool Remove(const QString &cssSelector);
    StyleObject *Style(const QString &cssSelector) const;
    // The style at a 1-based position in list order; null when there is none.
    StyleObject *Style(int position) const;
    int Count() const { return int(m_styles.size()); }
    // The styles in list order.
    std::vector<StyleObject *> NewEnum() const;
    QString UniqueName(const QString &prefix) const;
    void Reset();

    // Files the style kept under oldSelector under newSelector instead, at the end of the
    // list. A style already filed under newSelector keeps its place and nothing moves.
    void RekeyStyle(const QString &oldSelector, const QString &newSelector);

    // The whole document as text: the page around the stylesheet for a web page, the rules in
    // sorted order, the rules' line breaks in the document's own form.
    QString Code() const;
    // Reads a document and adds its rules: for a web page the stylesheet of its first style
    // block, otherwise the whole text, whatever tags it mentions.
    void setCode(QString text);
    // Reads text that no file name classifies, such as the clipboard's: text that begins with
    // a tag is a web page whose first style block holds the stylesheet, the rest a stylesheet.
    // The page's surroundings are taken apart but never written back.
    void setPastedCode(QString text);

private:
    using StyleList = std::list<StyleObject>; // one allocation a style, stable addresses

    enum class HostPage { Stylesheet, NewStyleBlock, NotWrittenProperly };
    // Takes a page apart into HostPrefix, the stylesheet text (left in text) and HostSuffix.
    // A page that cannot hold a stylesheet is reported only when reportBadPage is set; without
    // it the whole text is read as a stylesheet.
    HostPage SplitHostPage(QString &text, bool reportBadPage);
    void ReadDocument(QString text, bool page);
    // Removes the comments of stylesheet text and reads its rules.
    void ReadStylesheetText(QString &text);
    // Reads the rules of one-line text; true when a rule body holds a nested block.
    bool ReadRules(QStringView text);

    static QString AddSortMarks(QString selector);

    AppState &m_state;
    Prompts &m_prompts;
    StyleList m_styles;
    QHash<QString, StyleList::iterator> m_index; // folded selector -> place in m_styles
};
