/*
 * Builds the style-editing panel: a row of six page buttons, six stacked property pages filled
 * with editors placed from the PageTable rows, a welcome note beneath the pages and a colour area
 * on top. The page buttons are checkable actions in one exclusive group; choosing one shows its
 * page through ShowPage and emits PageChosen, and Ctrl+PageUp/PageDown and the arrow keys step
 * through the enabled pages with StepPage. LoadEditors pulls every control's value from the
 * write-back's current style while m_loading is raised, so the alignment handlers write nothing.
 * Only user clicks on the alignment controls write text-align back, through WriteAlignment.
 * Creation order sets the stacking: the welcome note first so the pages cover it, and the colour
 * area last so it stays above them.
 */
#include "ui/pages/EditorPanel.h"

#include "model/StyleObject.h"
#include "ui/editors/CSSBorder.h"
#include "ui/editors/CSSCheck.h"
#include "ui/editors/CSSColor.h"
#include "ui/editors/CSSPosition.h"
#include "ui/editors/CSSText.h"
#include "ui/editors/StyleWriteBack.h"
#include "ui/pages/EditorIcons.h"
#include "ui/pages/PageTable.h"
#include "ui/pages/RawCssPage.h"
#include "ui/pages/WelcomePanel.h"
#include "ui/widgets/ActiveCheck.h"
#include "ui/widgets/LinkLabel.h"
#include "ui/widgets/TovelDivider.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolButton>

#include <algorithm>

namespace {

// The texts of one page button: caption and tooltip are marked for translation and translated when
// the button is built, key makes the action's object name, and icon is the key handed to the icon
// callback.
struct PageButtonText
{
    const char *caption;
    const char *key;
    const char *icon;
    const char *tooltip;
};

// Entry i describes page i + 1; the size ties the table to PageCount. The fourth page is captioned
// "Size" but keyed "Position".
const PageButtonText kPageButtons[EditorPanel::PageCount] = {
    {QT_TRANSLATE_NOOP("EditorPanel", "Text"), "Text", "Text",
     QT_TRANSLATE_NOOP("EditorPanel", "Text properties")},
    {QT_TRANSLATE_NOOP("EditorPanel", "Box"), "Box", "Box",
     QT_TRANSLATE_NOOP("EditorPanel", "Box and paragraph properties")},
    {QT_TRANSLATE_NOOP("EditorPanel", "Back"), "Back", "Background",
     QT_TRANSLATE_NOOP("EditorPanel", "Background properties")},
    {QT_TRANSLATE_NOOP("EditorPanel", "Size"), "Position", "Position",
     QT_TRANSLATE_NOOP("EditorPanel", "Size and layout properties")},
    {QT_TRANSLATE_NOOP("EditorPanel", "Misc"), "Misc", "Misc",
     QT_TRANSLATE_NOOP("EditorPanel", "Miscellaneous properties")},
    {QT_TRANSLATE_NOOP("EditorPanel", "Other"), "Other", "Other",
     QT_TRANSLATE_NOOP("EditorPanel", "Other properties")},
};

// Translates in the panel's context; an empty text skips the lookup and gives an empty string, as
// for the text rows whose tooltip is "".
QString Tr(const char *text)
{
    return *text ? QCoreApplication::translate("EditorPanel", text) : QString();
}

// A caption as a screen reader says it: without its access-key marks.
QString Spoken(QString text)
{
    // Removes every '&', so "F&ont:" is spoken as "Font:".
    return text.remove(QLatin1Char('&'));
}

} // namespace

EditorPanel::EditorPanel(StyleWriteBack &writeBack, Desktop &desktop,
                         ColorArea::ColorChooser chooseColor, const std::function<QIcon(const QString &)> &icon,
                         QWidget *parent)
    : QFrame(parent), m_writeBack(writeBack)
{
    setFrameShape(QFrame::NoFrame);

    // Beneath the pages, so it shows only while every page is hidden.
    Welcome = new WelcomePanel(this);
    Welcome->setGeometry(0, 0, 264, 277);

    CreatePageButtons(icon);

    StyleDivider = new QFrame(this);
    StyleDivider->setFrameShape(QFrame::HLine);
    StyleDivider->setFrameShadow(QFrame::Sunken);
    // Sits in the gap between the button row (y 1 to 37) and the pages (from y 45); x -3 and width
    // 280 run it past both edges of the 264-pixel panel.
    StyleDivider->setGeometry(-3, 40, 280, 2);

    // Every editor built here is wired to the same write-back.
    CreatePages(writeBack);

    // After the pages: they fill their background down to the area's etched line, which
    // must stay on top of them.
    Colors = new ColorArea(desktop, std::move(chooseColor), this);
    Colors->setGeometry(ColorArea::Place());
    Colors->setPaletteIcon(icon(QStringLiteral("TovelPalette")));
}

EditorPanel::~EditorPanel() = default;

void EditorPanel::CreatePageButtons(const std::function<QIcon(const QString &)> &icon)
{
    // Six page buttons side by side, captions under their pictures, one pressed at a time.
    StyleToolbar = new QWidget(this);
    StyleToolbar->setObjectName(QStringLiteral("StyleToolbar"));
    StyleToolbar->setGeometry(0, 1, 264, 36);
    m_pageGroup = new QActionGroup(this);
    m_pageGroup->setExclusive(true);
    // Pages are counted from 1 so the lambdas capture the number that ShowPage, PageChosen and
    // PageButton use.
    for (int page = 1; page <= PageCount; ++page) {
        const PageButtonText &button = kPageButtons[page - 1];
        auto *action = new QAction(icon(QString::fromLatin1(button.icon)), Tr(button.caption), this);
        action->setObjectName(QStringLiteral("StyleToolbar.") + QString::fromLatin1(button.key));
        action->setToolTip(Tr(button.tooltip));
        action->setCheckable(true);
        // Every button starts disabled; StepPage passes over disabled ones.
        action->setEnabled(false);
        m_pageGroup->addAction(action);
        // triggered comes from a click, a shortcut or StepPage's trigger(), never from setChecked,
        // so ShowPage pressing a button does not emit PageChosen again.
        connect(action, &QAction::triggered, this, [this, page] {
            ShowPage(page);
            Q_EMIT PageChosen(page);
        });
        // The buttons are one option group: pressing the pressed one leaves it pressed. The
        // group sees to that for clicks; a screen reader's toggle goes round the group, so the
        // button is pressed again when it is released while no other one is pressed.
        connect(action, &QAction::toggled, this, [this, action, page](bool checked) {
            // A screen reader toggles a button without a click: the page follows it.
            if (checked && VisiblePage() != page && VisiblePage() != 0) {
                // Not while every page is hidden, and not for the page already showing, which is
                // the case when ShowPage itself pressed this button.
                ShowPage(page);
                Q_EMIT PageChosen(page);
            }
            // ShowPage(0) releases the buttons with the group's exclusivity turned off, so those
            // releases stop here and all buttons may end up released.
            if (checked || !m_pageGroup->isExclusive())
                return;
            // A released button with no other one pressed was the pressed one, so it is pressed
            // again.
            const QList<QAction *> buttons = m_pageGroup->actions();
            if (std::none_of(buttons.begin(), buttons.end(),
                             [](const QAction *other) { return other->isChecked(); }))
                action->setChecked(true);
        });
        // Each press or release moves the row's single Tab stop to the pressed button.
        connect(action, &QAction::toggled, this, &EditorPanel::PageButtonsFocus);
        auto *tool = new QToolButton(StyleToolbar);
        tool->setDefaultAction(action);
        tool->installEventFilter(this);
        // m_pageTools is indexed by page minus one; eventFilter finds the page buttons in it.
        m_pageTools[size_t(page - 1)] = tool;
        tool->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        tool->setAutoRaise(true);
        tool->setIconSize(QSize(16, 16));
        // Six buttons of 44 pixels fill the toolbar's 264-pixel width.
        tool->setGeometry((page - 1) * 44, 0, 44, 36);
    }
    // No button is pressed yet, so the first one becomes the Tab stop.
    PageButtonsFocus();

    // As in a tabbed dialog: the next and the previous page from anywhere in the panel.
    const auto stepKey = [this](const QKeySequence &key, int step) {
        auto *shortcut = new QShortcut(key, this);
        // The shortcuts work only while the focus is in the panel or one of its children.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step] { StepPage(step); });
    };
    stepKey(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
    stepKey(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
}

void EditorPanel::PageButtonsFocus()
{
    // The pressed button is the row's one stop; with none pressed, the first.
    const QAction *pressed = m_pageGroup->checkedAction();
    for (int page = 1; page <= PageCount; ++page) {
        QToolButton *tool = m_pageTools[size_t(page - 1)];
        if (!tool)
            continue;
        // With page 3 pressed, button 3 takes Tab focus and the others only click focus, so Tab
        // enters the row once.
        const bool stop = pressed ? PageButton(page) == pressed : page == 1;
        tool->setFocusPolicy(stop ? Qt::TabFocus : Qt::ClickFocus);
    }
}

void EditorPanel::StepPage(int step)
{
    const int from = VisiblePage();
    // With no page showing there is nothing to step from.
    if (from == 0)
        return;
    int page = from;
    // After PageCount steps the loop is back at from, so when no other button is enabled the check
    // below returns without a change.
    for (int tried = 0; tried < PageCount; ++tried) {
        // Adding PageCount keeps the left side of % non-negative. From page 6 with step 1: (5 + 1
        // + 6) % 6 + 1 = 1; from page 1 with step -1: (0 - 1 + 6) % 6 + 1 = 6.
        page = (page - 1 + step + PageCount) % PageCount + 1;
        if (PageButton(page)->isEnabled())
            break;
    }
    if (page == from)
        return;
    // The focus would be lost in the page that goes: it moves to the new page's button.
    QWidget *focus = focusWidget();
    // Taken before the switch, while the old page is still showing.
    const bool focusOnPage = focus && PropertyFrame[size_t(from - 1)]->isAncestorOf(focus);
    const bool focusOnButtons = focus && StyleToolbar->isAncestorOf(focus);
    // Goes through the same path as a click: the group presses the button and the triggered
    // handler shows the page and emits PageChosen.
    PageButton(page)->trigger();
    if (focusOnPage || focusOnButtons)
        m_pageTools[size_t(page - 1)]->setFocus(Qt::TabFocusReason);
}

bool EditorPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the six page buttons are handled.
    if (event->type() == QEvent::KeyPress
        && std::find(m_pageTools.begin(), m_pageTools.end(), watched) != m_pageTools.end()) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only unmodified keys; the keypad flag is allowed so keypad arrows count, while Ctrl or
        // Shift with an arrow passes through.
        if (!(key->modifiers() & ~Qt::KeypadModifier)) {
            switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                StepPage(-1);
                // Consuming the key keeps the tool button's own arrow handling from acting on it
                // as well.
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                StepPage(1);
                return true;
            default:
                break;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

void EditorPanel::CreatePages(StyleWriteBack &writeBack)
{
    for (int page = 0; page < PageCount; ++page) {
        // Index 0 to 5 holds pages 1 to 6, named PropertyFrame1 to PropertyFrame6.
        PropertyFrame[page] = new QFrame(this);
        PropertyFrame[page]->setObjectName(QStringLiteral("PropertyFrame%1").arg(page + 1));
        PropertyFrame[page]->setFrameShape(QFrame::NoFrame);
        // A page covers the welcome note beneath it.
        PropertyFrame[page]->setAutoFillBackground(true);
        // The pages start at y 45, just below the divider line at y 40.
        PropertyFrame[page]->setGeometry(0, 45, 265, 161);
        // All pages start hidden, so VisiblePage is 0 and the welcome note shows until ShowPage
        // picks a page.
        PropertyFrame[page]->hide();
    }

    // The editors come first: the labels below take toggles as buddies, and DrawPictures draws on
    // the toggles.
    CreateEditors(writeBack);

    // The border editor fills page 2 (index 1).
    StyleBorder = new CSSBorder(writeBack, PropertyFrame[1]);
    StyleBorder->setGeometry(0, 0, 264, 161);

    for (const PageTable::Label &row : PageTable::Labels()) {
        // row.page counts from 1, and row.check indexes StyleCheck for the buddy.
        auto *label = new QLabel(Tr(row.text), PropertyFrame[size_t(row.page - 1)]);
        label->move(row.at);
        label->adjustSize();
        // An access key on the label moves the focus to the toggle it names.
        label->setBuddy(StyleCheck[size_t(row.check)]->CheckBox);
    }

    // The counters fill DividerBar and InfoButton in table order.
    int divider = 0;
    for (const PageTable::Divider &row : PageTable::Dividers()) {
        auto *bar = new TovelDivider(PropertyFrame[size_t(row.page - 1)]);
        bar->setCaption(Tr(row.caption));
        bar->setGeometry(row.place);
        DividerBar[size_t(divider++)] = bar;
    }

    int link = 0;
    for (const PageTable::InfoLink &row : PageTable::InfoLinks()) {
        auto *info = new LinkLabel(tr("More Info..."), PropertyFrame[size_t(row.page - 1)]);
        info->setObjectName(QString::fromLatin1(row.name));
        info->setAlignment(Qt::AlignCenter);
        info->move(row.at);
        info->adjustSize();
        const QString message = Tr(row.message);
        // The message is translated once here and captured by value.
        connect(info, &LinkLabel::Click, this, [this, message] { Q_EMIT InfoRequested(message); });
        InfoButton[size_t(link++)] = info;
    }

    // Alignment comes before DrawPictures, which also draws the alignment buttons.
    CreateAlignment();
    DrawPictures();

    // The raw CSS page takes the sixth page (index 5).
    RawCss = new RawCssPage(writeBack, PropertyFrame[5]);
    RawCss->move(0, 0);
}

void EditorPanel::CreateEditors(StyleWriteBack &writeBack)
{
    // Maps a row's 1-based page to its frame.
    const auto page = [this](const PageTable::Spot &spot) {
        return PropertyFrame[size_t(spot.page - 1)];
    };
    // What every kind shares: its place, attribute and caption.
    const auto place = [](PropertyEditor *editor, const PageTable::Spot &spot,
                          const char *caption) {
        editor->setAttributeName(QString::fromLatin1(spot.attribute));
        // A null or empty caption leaves the editor's caption alone; toggles pass nullptr.
        if (caption && *caption)
            editor->setCaption(Tr(caption));
        editor->setGeometry(spot.place);
    };
    // Each loop runs over its array's size, which is the size of its page table, so editor i is
    // built from row i.
    for (size_t i = 0; i < StyleText.size(); ++i) {
        const PageTable::TextRow &row = PageTable::TextEditors()[i];
        // The chained assignment stores the editor in the array and keeps a typed local for the
        // calls below.
        auto *text = StyleText[i] = new CSSText(writeBack, page(row.spot));
        text->setIndent(row.indent);
        text->setList(QString::fromLatin1(row.list));
        text->setToolTipText(Tr(row.tooltip));
        place(text, row.spot, row.caption);
    }
    for (size_t i = 0; i < StyleColor.size(); ++i) {
        const PageTable::ColorRow &row = PageTable::ColorEditors()[i];
        place(StyleColor[i] = new CSSColor(writeBack, page(row.spot)), row.spot, row.caption);
    }
    for (size_t i = 0; i < StyleCheck.size(); ++i) {
        const PageTable::CheckRow &row = PageTable::CheckEditors()[i];
        auto *check = StyleCheck[i] = new CSSCheck(writeBack, page(row.spot));
        // The values the toggle stands for when set and when clear; the display row's clear value
        // is empty.
        check->setTrueValue(QString::fromLatin1(row.trueValue));
        check->setFalseValue(QString::fromLatin1(row.falseValue));
        place(check, row.spot, nullptr);
    }
    for (size_t i = 0; i < StylePosition.size(); ++i) {
        const PageTable::PositionRow &row = PageTable::PositionEditors()[i];
        place(StylePosition[i] = new CSSPosition(writeBack, page(row.spot)), row.spot, row.caption);
    }
}

// The border editor and the raw CSS page are not in this list; LoadEditors loads them separately.
std::vector<PropertyEditor *> EditorPanel::Editors() const
{
    std::vector<PropertyEditor *> editors;
    editors.insert(editors.end(), StyleText.begin(), StyleText.end());
    editors.insert(editors.end(), StyleColor.begin(), StyleColor.end());
    editors.insert(editors.end(), StyleCheck.begin(), StyleCheck.end());
    editors.insert(editors.end(), StylePosition.begin(), StylePosition.end());
    return editors;
}

void EditorPanel::CreateAlignment()
{
    QWidget *page = PropertyFrame[0];
    TextJustifyCheck = new QCheckBox(Tr(PageTable::kTextJustifyCaption), page);
    TextJustifyCheck->setObjectName(QStringLiteral("TextJustifyCheck"));
    // Only the box shows; the caption gives the access key and the spoken name.
    TextJustifyCheck->setGeometry(PageTable::kTextJustifyCheck);
    // The spoken name is the caption without its access-key mark.
    TextJustifyCheck->setAccessibleName(Spoken(TextJustifyCheck->text()));
    TextJustifyCheck->setAccessibleDescription(
        tr("Check to set the text alignment of the style to the button chosen beside it."));
    // clicked fires on user clicks only, not on setChecked from LoadEditors or AlignmentClick.
    connect(TextJustifyCheck, &QCheckBox::clicked, this, &EditorPanel::TextJustifyClick);
    const auto &alignments = PageTable::Alignments();
    for (size_t i = 0; i < alignments.size(); ++i) {
        const QString tag = QString::fromLatin1(alignments[i].tag);
        auto *button = new ActiveCheck(page);
        button->setObjectName(QStringLiteral("JustifyCheck") + QString::number(i));
        button->setGeometry(alignments[i].place);
        // The Tag property carries the text-align value; DrawPictures uses it as the picture key,
        // LoadEditors compares against it and WriteAlignment writes it.
        button->setProperty("Tag", tag);
        // The tag itself is shown untranslated in the tooltip.
        button->setToolTip(tr("Align text: %1").arg(tag));
        button->setAccessibleName(button->toolTip());
        // Each button captures its own index by value.
        connect(button, &ActiveCheck::Click, this, [this, i] { AlignmentClick(int(i)); });
        JustifyCheck[i] = button;
    }
}

void EditorPanel::DrawPictures()
{
    // The picture key is the icon column of the toggle's page-table row.
    for (size_t i = 0; i < StyleCheck.size(); ++i)
        StyleCheck[i]->setIcon(EditorIcons::Picture(
            QString::fromLatin1(PageTable::CheckEditors()[i].icon), palette()));
    // The tags "left", "center", "right" and "justify" are also the picture keys.
    for (ActiveCheck *button : JustifyCheck)
        button->setPicture(EditorIcons::Picture(button->property("Tag").toString(), palette()));
}

void EditorPanel::changeEvent(QEvent *event)
{
    // The StyleCheck[0] check keeps DrawPictures from running before the editors are built.
    QFrame::changeEvent(event);
    // A new theme: the pictures are drawn again in its colours.
    if (event->type() == QEvent::PaletteChange && StyleCheck[0])
        DrawPictures();
}

QAction *EditorPanel::PageButton(int page) const
{
    // Actions are listed in the order they were added, so page 1 sits at index 0; a page outside 1
    // to 6 gives nullptr from value().
    return m_pageGroup->actions().value(page - 1);
}

int EditorPanel::VisiblePage() const
{
    for (int page = 1; page <= PageCount; ++page) {
        // isVisibleTo(this) judges a page relative to the panel, so the answer holds even while
        // the panel itself is hidden.
        if (PropertyFrame[size_t(page - 1)]->isVisibleTo(this))
            return page;
    }
    return 0;
}

void EditorPanel::ShowPage(int page)
{
    for (int index = 1; index <= PageCount; ++index)
        PropertyFrame[size_t(index - 1)]->setVisible(index == page);
    if (page > 0) {
        // The exclusive group releases the other buttons, and their toggled handlers move the Tab
        // stop.
        PageButton(page)->setChecked(true);
        return;
    }
    // An exclusive group keeps one button pressed, so exclusivity is lifted while all are released
    // and then restored.
    m_pageGroup->setExclusive(false);
    for (QAction *button : m_pageGroup->actions())
        button->setChecked(false);
    m_pageGroup->setExclusive(true);
}

void EditorPanel::LoadEditors()
{
    // Without a current style nothing is loaded and the controls keep their old values.
    const StyleObject *style = m_writeBack.CurrentStyle();
    if (!style)
        return;
    // Raises m_loading for this scope and restores it on return, so the alignment handlers ignore
    // changes made while loading.
    const QScopedValueRollback<bool> loading(m_loading, true);
    for (PropertyEditor *editor : Editors())
        editor->Update();
    StyleBorder->Update();
    RawCss->Load();

    // A style without text-align shows the first alignment pressed and the box clear; a value
    // that is none of the four tags (letter case counts) shows none pressed and the box ticked.
    m_alignmentIndex = 0;
    const QString alignment = style->Style(u"text-align");
    for (size_t i = 0; i < JustifyCheck.size(); ++i) {
        const QString tag = JustifyCheck[i]->property("Tag").toString();
        // "center" presses button 1 alone; an empty value presses button 0; "Center" presses none
        // and still ticks the box.
        JustifyCheck[i]->setValue(tag == alignment || (i == 0 && alignment.isEmpty()));
    }
    TextJustifyCheck->setChecked(!alignment.isEmpty());
}

void EditorPanel::AlignmentClick(int index)
{
    // Ignores changes the panel makes to its own controls.
    if (m_loading)
        return;
    // The clicked button's value decides whether the alignment is written or removed.
    const bool pressed = JustifyCheck[size_t(index)]->Value();
    // At most one alignment button stays pressed.
    for (size_t i = 0; i < JustifyCheck.size(); ++i) {
        if (int(i) != index)
            JustifyCheck[i]->setValue(false);
    }
    {
        // The box follows the button without running TextJustifyClick.
        const QScopedValueRollback<bool> loading(m_loading, true);
        TextJustifyCheck->setChecked(pressed);
    }
    m_alignmentIndex = index;
    // A second click on the pressed button releases it and removes the alignment.
    WriteAlignment(pressed);
}

void EditorPanel::TextJustifyClick()
{
    if (m_loading)
        return;
    // The buttons keep their looks; the box writes the alignment last clicked, which is the
    // first one after a load.
    WriteAlignment(TextJustifyCheck->isChecked());
}

void EditorPanel::WriteAlignment(bool aligned)
{
    // m_alignmentIndex is always 0 to 3, an index into JustifyCheck.
    const QString tag = JustifyCheck[size_t(m_alignmentIndex)]->property("Tag").toString();
    // Unaligned writes an empty value for text-align.
    m_writeBack.UpdateStyle(QStringLiteral("text-align"), aligned ? tag : QString(), false);
}
