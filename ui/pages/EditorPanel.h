#pragma once

#include "ui/pages/ColorArea.h"
#include "ui/pages/PageTable.h"

#include <QFrame>

#include <QIcon>

#include <array>
#include <functional>

class ActiveCheck;
class CSSBorder;
class CSSCheck;
class CSSColor;
class CSSPosition;
class CSSText;
class Desktop;
class LinkLabel;
class PropertyEditor;
class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QToolButton;
class RawCssPage;
class StyleWriteBack;
class TovelDivider;
class WelcomePanel;

// The right-hand panel of the main window (StyleEditPanel): the six page buttons, the six property pages built
// from the page table, the welcome note beneath them, the raw CSS page and the colour area.
// The window decides what is shown (it keeps the selection and the write-back, through which
// every edit of the panel goes); the panel loads its editors and switches pages.
class EditorPanel : public QFrame
{
    Q_OBJECT

public:
    static constexpr int PageCount = 6;

    // icon gives the pictures of the page buttons and the palette button by their keys.
    EditorPanel(StyleWriteBack &writeBack, Desktop &desktop,
                ColorArea::ColorChooser chooseColor,
                const std::function<QIcon(const QString &)> &icon, QWidget *parent = nullptr);
    ~EditorPanel() override;

    QWidget *StyleToolbar = nullptr;
    QFrame *StyleDivider = nullptr;
    WelcomePanel *Welcome = nullptr;
    std::array<QFrame *, PageCount> PropertyFrame{}; // pages 1 to 6 at indexes 0 to 5
    // Editor i of a kind is built from row i of its kind's page table.
    std::array<CSSText *, PageTable::kTextEditors> StyleText{};
    std::array<CSSColor *, PageTable::kColorEditors> StyleColor{};
    std::array<CSSCheck *, PageTable::kCheckEditors> StyleCheck{};
    std::array<CSSPosition *, PageTable::kPositionEditors> StylePosition{};
    CSSBorder *StyleBorder = nullptr;
    QCheckBox *TextJustifyCheck = nullptr;
    std::array<ActiveCheck *, 4> JustifyCheck{};
    std::array<TovelDivider *, 2> DividerBar{};
    std::array<LinkLabel *, 4> InfoButton{}; // in the order of the page table's links
    RawCssPage *RawCss = nullptr;
    ColorArea *Colors = nullptr;

    // The page button for pages 1 to 6.
    QAction *PageButton(int page) const;
    // The page that is showing, 1 to 6; 0 when none is.
    int VisiblePage() const;
    // Shows one page and hides the others, its button pressed; 0 hides them all, buttons
    // released.
    void ShowPage(int page);
    // Every editor and the raw CSS page loaded from the current style, and the alignment
    // controls set from its text-align; nothing is written back and nothing is reported.
    void LoadEditors();
    // The next enabled page after the one showing (step 1) or before it (step -1), round the
    // end, chosen as a click on its button chooses it.
    void StepPage(int step);

    int AlignmentIndex() const { return m_alignmentIndex; }

Q_SIGNALS:
    // A page button was pressed by the user (its page is showing already).
    void PageChosen(int page);
    // A "More Info..." link was clicked; the window shows the message.
    void InfoRequested(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreatePageButtons(const std::function<QIcon(const QString &)> &icon);
    void CreatePages(StyleWriteBack &writeBack);
    void CreateEditors(StyleWriteBack &writeBack);
    // The editors of every kind, texts first, then colours, toggles and positions.
    std::vector<PropertyEditor *> Editors() const;
    void CreateAlignment();
    // The toggles' and the alignment buttons' pictures in the panel's colours.
    void DrawPictures();
    void AlignmentClick(int index);
    void TextJustifyClick();
    // Writes the alignment of the button last clicked, or removes it, as the user's edit.
    void WriteAlignment(bool aligned);

    StyleWriteBack &m_writeBack;
    // Only the pressed page button is a Tab stop; the arrows move along the row.
    void PageButtonsFocus();

    QActionGroup *m_pageGroup = nullptr;
    std::array<QToolButton *, PageCount> m_pageTools{};
    int m_alignmentIndex = 0;
    bool m_loading = false; // the panel sets its own controls
};
