#include "ui/main/MainForm.h"

#include "app/AppState.h"
#include "app/Desktop.h"
#include "app/Documents.h"
#include "app/FBRegistry.h"
#include "app/PreviewPage.h"
#include "app/Prompts.h"
#include "model/StyleSheetObject.h"
#include "model/TextHelpers.h"
#include "ui/main/AboutForm.h"
#include "ui/main/CommandTable.h"
#include "ui/main/ProgramIcon.h"
#include "ui/main/StyleListDelegate.h"
#include "ui/main/StyleNode.h"
#include "model/InnerRules.h"
#include "ui/main/ToolbarIcons.h"
#include "ui/editors/PropertyEditor.h"
#include "ui/pages/EditorPanel.h"
#include "ui/pages/RawCssPage.h"
#include "ui/pages/WelcomePanel.h"

#include <QActionGroup>
#include <QApplication>
#include <QPainter>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QHash>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kKeyRole = StyleNode::KeyRole;
constexpr int kBlockRole = StyleNode::BlockRole;

// Where the user's choices are kept in the registry store.
const QString kSettingsKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\TovelStyle");
const QString kKeepFormattingValue = QStringLiteral("KeepOriginalFormatting");

// The entry's picture with a small dot in its lower right corner, in the selection colour
// ringed with the base colour: the mark of an entry changed since the last save.
QIcon WithChangeMark(const QIcon &icon)
{
    QIcon marked;
    const QPalette palette = QGuiApplication::palette();
    for (const QSize &size : icon.availableSizes()) {
        for (const qreal scale : {1.0, 2.0}) {
            QPixmap picture = icon.pixmap(size, scale);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // In the picture's own units, whatever its pixel ratio.
            const QSizeF area = picture.deviceIndependentSize();
            const qreal d = area.width() * 0.5;
            const QRectF dot(area.width() - d, area.height() - d, d - 0.5, d - 0.5);
            painter.setPen(QPen(palette.color(QPalette::Base), area.width() / 16.0));
            painter.setBrush(palette.color(QPalette::Highlight));
            painter.drawEllipse(dot);
            painter.end();
            marked.addPixmap(picture);
        }
    }
    return marked;
}


const QString kToolbarPrefix = QStringLiteral("FileToolbar.");

QString Title()
{
    return MainForm::tr("TovelStyle");
}

bool IsNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^ *[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)? *$"));
    return number.match(text).hasMatch();
}

// The key a style is filed under in the stylesheet.
QString StyleKey(const StyleObject &style)
{
    return style.Key();
}

// The command whose file toolbar button has the key; none for an unknown key.
const Command *ToolbarCommand(const QString &key, Qt::CaseSensitivity cs)
{
    for (const Command &command : CommandTable::Commands()) {
        if (command.toolbarKey && key.compare(QLatin1String(command.toolbarKey), cs) == 0)
            return &command;
    }
    return nullptr;
}

QFont WindowFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

} // namespace

MainForm::MainForm(AppState &state, Prompts &prompts, Desktop &desktop, Documents &documents,
                   QWidget *parent)
    : QMainWindow(parent), m_state(state), m_prompts(prompts), m_desktop(desktop),
      m_documents(documents), m_history(state)
{
    setWindowTitle(Title());
    m_look.style = ToolbarIcons::Icon(QStringLiteral("Style"));
    m_look.block = ToolbarIcons::Icon(QStringLiteral("Block"));
    m_look.markedStyle = WithChangeMark(m_look.style);
    m_look.markedBlock = WithChangeMark(m_look.block);
    m_look.modified = tr("modified");
    setWindowIcon(ProgramIcon::Icon());
    setFont(WindowFont());
    setAcceptDrops(true);
    // The menus first: the file toolbar's buttons run their actions.
    CreateMenus();
    CreateControls();
    SetTabOrder();
    // A keyboard user starts in the list.
    StyleList->setFocus(Qt::OtherFocusReason);
    resize(528, 440);
    setMinimumSize(461, 400);
    // The history names the steps Undo and Redo take and decides whether there are any.
    connect(&m_history.Stack(), &QUndoStack::indexChanged, this, &MainForm::UpdateCommands);
    connect(&m_history.Stack(), &QUndoStack::cleanChanged, this, &MainForm::UpdateCommands);
    // Back at the saved state, no entry differs from what was saved.
    connect(&m_history.Stack(), &QUndoStack::cleanChanged, this, [this](bool clean) {
        if (clean && m_state.CurrentStyleSheet) {
            m_state.CurrentStyleSheet->MarkSaved();
            UpdateMarks();
        }
    });
    // Typing in a field is one step until the field loses the focus.
    connect(qApp, &QApplication::focusChanged, this, [this] { m_history.EndTyping(); });
    Load();
    UpdateCommands();
}

MainForm::~MainForm()
{
    // The history empties itself as it goes, and the controls hand the focus on as they go,
    // after the window's own fields those would report to.
    m_history.Stack().disconnect(this);
    disconnect(qApp, nullptr, this, nullptr);
}

void MainForm::CreateControls()
{
    Client = new QWidget(this);
    setCentralWidget(Client);
    Client->installEventFilter(this);

    MenuDividerBar = new QFrame(Client);
    MenuDividerBar->setFrameShape(QFrame::HLine);
    MenuDividerBar->setFrameShadow(QFrame::Sunken);
    MenuDividerBar->setGeometry(-3, 0, 2000, 2);

    CreateFileToolbar();

    // The label lies beneath the list and shows only while the list is hidden for a rebuild;
    // the rest of the time it is hidden too, so screen readers do not find it over the list.
    FakeStyleList = new QLabel(tr("Please wait..."), Client);
    FakeStyleList->setObjectName(QStringLiteral("FakeStyleList"));
    FakeStyleList->setEnabled(false);
    FakeStyleList->setFrameShape(QFrame::Box);
    FakeStyleList->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FakeStyleList->setGeometry(0, 26, 177, 254);
    FakeStyleList->hide();

    StyleList = new QTreeWidget(Client);
    StyleList->setObjectName(QStringLiteral("StyleList"));
    StyleList->setAccessibleName(tr("Style list"));
    StyleList->setGeometry(0, 26, 177, 254);
    StyleList->setHeaderHidden(true);
    StyleList->setRootIsDecorated(false);
    StyleList->setIndentation(12);
    StyleList->setColumnCount(1);
    StyleList->setSelectionMode(QAbstractItemView::SingleSelection);
    StyleList->setEditTriggers(QAbstractItemView::SelectedClicked |
                               QAbstractItemView::EditKeyPressed);
    StyleList->header()->setSortIndicator(0, Qt::AscendingOrder);
    StyleList->setSortingEnabled(true);
    StyleList->setIconSize(QSize(16, 16));
    m_listDelegate = new StyleListDelegate(
        [this](const QModelIndex &index, const QString &newString) {
            return AfterLabelEdit(newString, StyleList->itemFromIndex(index));
        },
        StyleList);
    StyleList->setItemDelegate(m_listDelegate);
    // The selection, not the keyboard focus, says which style is current: the list gives its
    // first entry the focus mark when it takes the focus, and that selects nothing. Mouse,
    // keyboard and screen readers all change the selection.
    connect(StyleList, &QTreeWidget::itemSelectionChanged, this, &MainForm::SelectedNodeChanged);
    // A click on the node that is already selected applies the selection again as well.
    StyleList->viewport()->installEventFilter(this);
    connect(StyleList, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *node) {
        if (node == m_nodeAtPress && !m_updating)
            UpdateSelection();
    });
    // A block's rules become entries when it is first opened.
    connect(StyleList, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem *node) {
        if (!node->parent() && node->childCount() == 0)
            FillInner(node);
    });

    CreateEditPanel();

    PreviewWindow = new QWebEngineView(Client);
    PreviewWindow->setObjectName(QStringLiteral("PreviewWindow"));
    PreviewWindow->setToolTip(tr("Style preview area"));
    PreviewWindow->setAccessibleName(PreviewWindow->toolTip());
    PreviewWindow->setGeometry(0, 284, 135, 153);
    // Document text must never run code in the preview.
    PreviewWindow->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    // A file dropped on the preview opens in the editor like anywhere else on the window; the
    // browser's own surface, made later, must not take it.
    PreviewWindow->setAcceptDrops(false);
    PreviewWindow->installEventFilter(this);
    PreviewWindow->setContextMenuPolicy(Qt::NoContextMenu);

    CodeBox = new QPlainTextEdit(Client);
    CodeBox->setObjectName(QStringLiteral("CodeBox"));
    CodeBox->setGeometry(192, 284, 249, 145);
    CodeBox->setReadOnly(true);
    // Read-only, yet reachable with Tab and readable with the cursor keys.
    CodeBox->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CodeBox->setFocusPolicy(Qt::StrongFocus);
    CodeBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    CodeBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CodeBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont code(QStringLiteral("Courier New"));
    code.setStyleHint(QFont::TypeWriter);
    code.setPointSizeF(8.25);
    CodeBox->setFont(code);
    CodeBox->viewport()->setCursor(Qt::ArrowCursor);
    CodeBox->setToolTip(tr("Displays the CSS code for this style."));
    // The tooltip is a sentence; screen readers get it as the description.
    CodeBox->setAccessibleName(tr("CSS code"));
    CodeBox->setAcceptDrops(false);

    ResortTimer = new QTimer(this);
    ResortTimer->setSingleShot(true);
    ResortTimer->setInterval(100);
    connect(ResortTimer, &QTimer::timeout, this, &MainForm::ResortTimerTick);
    PreviewTimer = new QTimer(this);
    PreviewTimer->setSingleShot(true);
    PreviewTimer->setInterval(1000);
    connect(PreviewTimer, &QTimer::timeout, this, &MainForm::PreviewTimerTick);
}

void MainForm::CreateFileToolbar()
{
    FileToolbar = new QToolBar(Client);
    FileToolbar->setObjectName(QStringLiteral("FileToolbar"));
    FileToolbar->setIconSize(QSize(16, 16));
    FileToolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    FileToolbar->setMovable(false);
    FileToolbar->setFloatable(false);
    FileToolbar->setContentsMargins(0, 0, 0, 0);
    // The buttons in the order of the menus, a separator where the menu changes or its own
    // separator line stands. Each button runs the menu item's own action, so the two are
    // enabled together.
    const char *lastMenu = nullptr;
    bool separatorSince = false;
    for (const Command &command : CommandTable::Commands()) {
        if (command.IsSeparator()) {
            separatorSince = true;
            continue;
        }
        if (!command.toolbarKey)
            continue;
        if (lastMenu && (separatorSince || std::strcmp(lastMenu, command.menu) != 0))
            FileToolbar->addSeparator();
        lastMenu = command.menu;
        separatorSince = false;
        QAction *action = Action(QString::fromLatin1(command.name));
        FileToolbar->addAction(action);
        QWidget *tool = FileToolbar->widgetForAction(action);
        tool->setObjectName(kToolbarPrefix + QString::fromLatin1(command.toolbarKey));
        // The buttons show no caption: the tooltip is the name screen readers say.
        tool->setAccessibleName(tr(command.tooltip));
        // Toolbar buttons take no focus by default; here Tab stops on them like on any control.
        tool->setFocusPolicy(Qt::TabFocus);
    }
    m_toolbarWidth = qMax(185, FileToolbar->sizeHint().width());
    FileToolbar->setGeometry(0, 3, m_toolbarWidth, 22);
}

void MainForm::CreateEditPanel()
{
    Panel = new EditorPanel(*this, m_desktop, &ColorArea::ChooseWithDialog, &ToolbarIcons::Icon,
                            Client);
    StyleEditPanel = Panel;
    StyleEditPanel->setGeometry(184, 3, 264, 277);
    Welcome = Panel->Welcome;
    StyleToolbar = Panel->StyleToolbar;
    StyleDivider = Panel->StyleDivider;
    PropertyFrame = Panel->PropertyFrame;
    connect(Panel, &EditorPanel::PageChosen, this, &MainForm::StyleToolbarClick);
    connect(Panel, &EditorPanel::InfoRequested, this, [this](const QString &message) {
        m_prompts.Message(message, Prompts::Icon::Information, Prompts::Buttons::Ok, Title());
    });
    RawCssPage *raw = Panel->RawCss;
    connect(raw, &RawCssPage::RawCssDirtyChanged, this, &MainForm::UpdateCommands);
    connect(raw, &RawCssPage::Cancelled, this, &MainForm::UpdateSelection);
}

void MainForm::UpdateCommands()
{
    const QUndoStack &history = m_history.Stack();
    CommandTable::Situation now;
    now.styleSelected = m_state.CurrentStyle != nullptr;
    now.blockSelected = m_currentBlock >= 0;
    now.clipboardHasText = m_clipboardHasText;
    now.canUndo = history.canUndo();
    now.canRedo = history.canRedo();
    now.rawEditPending = Panel->RawCss->RawCssDirty();
    // Nothing may change or leave a style while its text is being edited: its other pages, the
    // Style menu and the actions themselves (a disabled menu would still run their shortcuts),
    // which the file toolbar's buttons share.
    for (const Command &command : CommandTable::Commands()) {
        if (command.IsSeparator())
            continue;
        QAction *action = Action(QString::fromLatin1(command.name));
        action->setEnabled(CommandTable::Enabled(command, now));
        // Undo and Redo name the step they take.
        const QString step = command.rule == CommandRule::CanUndo   ? history.undoText()
                             : command.rule == CommandRule::CanRedo ? history.redoText()
                                                                    : QString();
        if (command.rule == CommandRule::CanUndo || command.rule == CommandRule::CanRedo) {
            const QString caption = tr(command.caption);
            const QString tooltip = tr(command.tooltip);
            const QString named = tr("%1 %2", "Undo or Redo, then the step it takes");
            action->setText(step.isEmpty() ? caption : named.arg(caption, step));
            action->setToolTip(step.isEmpty() ? tooltip : named.arg(tooltip, step));
        }
    }
    for (const MenuEntry &entry : CommandTable::Menus())
        m_menus.value(QString::fromLatin1(entry.name))
            ->setEnabled(!(entry.waitsForRawEdit && now.rawEditPending));
    // A block is edited on the raw page alone.
    for (int page = 1; page <= 6; ++page) {
        PageButton(page)->setEnabled(page == 6 ? now.styleSelected || now.blockSelected
                                               : now.styleSelected && !now.rawEditPending);
    }
}

void MainForm::SetTabOrder()
{
    // Reading order: the file toolbar, the list, the editor panel from its page buttons down,
    // then the preview and the code view beneath them.
    QList<QWidget *> stops;
    for (QAction *action : FileToolbar->actions()) {
        if (!action->isSeparator())
            stops.append(FileToolbar->widgetForAction(action));
    }
    stops.append(StyleList);
    // The panel's controls top to bottom, and left to right along a line; those of the hidden
    // pages are passed over while they are hidden.
    QList<QWidget *> panel;
    for (QWidget *control : StyleEditPanel->findChildren<QWidget *>()) {
        // A drop-down's list is a window of its own and takes no part. The page buttons take
        // their places although only the pressed one is a stop.
        if (control->focusPolicy() != Qt::NoFocus && control->window() == this)
            panel.append(control);
    }
    // An editor's parts stay together, left to right: its tick box, then its field or button.
    const auto place = [this](QWidget *control) {
        QWidget *whole = control;
        for (QWidget *up = control; up && up != StyleEditPanel; up = up->parentWidget()) {
            if (qobject_cast<PropertyEditor *>(up)) {
                whole = up;
                break;
            }
        }
        // A toggle editor itself is its button, right of its tick box.
        const QPoint at = whole->mapTo(StyleEditPanel, QPoint(0, 0));
        const QPoint inner = control->mapTo(whole, QPoint(0, 0));
        return std::make_tuple(at.y(), at.x(), control == whole && whole != control->window(),
                               inner.x(), inner.y());
    };
    std::stable_sort(panel.begin(), panel.end(),
                     [&](QWidget *a, QWidget *b) { return place(a) < place(b); });
    stops += panel;
    // The preview hands the focus to the browser's surface, which comes some time after the
    // window; until then the preview is no stop, and the order is set again when it comes.
    // Both the view and its surface take their places.
    if (QWidget *surface = PreviewWindow->focusProxy()) {
        stops.append(PreviewWindow);
        stops.append(surface);
    }
    stops.append(CodeBox);
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops.at(i - 1), stops.at(i));
}

void MainForm::CreateMenus()
{
    for (const MenuEntry &entry : CommandTable::Menus()) {
        const QString name = QString::fromLatin1(entry.name);
        QMenu *menu = menuBar()->addMenu(tr(entry.caption));
        menu->setObjectName(name);
        m_menus.insert(name, menu);
    }
    FileMenu = m_menus.value(QStringLiteral("FileMenu"));
    EditMenu = m_menus.value(QStringLiteral("EditMenu"));
    StyleMenu = m_menus.value(QStringLiteral("StyleMenu"));
    HelpMenu = m_menus.value(QStringLiteral("HelpMenu"));
    connect(FileMenu, &QMenu::aboutToShow, this, &MainForm::FileMenuOpening);

    for (const Command &command : CommandTable::Commands()) {
        QMenu *menu = m_menus.value(QString::fromLatin1(command.menu));
        const QString name = QString::fromLatin1(command.name);
        if (command.IsSeparator()) {
            menu->addSeparator()->setObjectName(name);
            continue;
        }
        QAction *action = menu->addAction(tr(command.caption));
        action->setObjectName(name);
        m_actions.insert(name, action);
        if (command.shortcuts) {
            action->setShortcuts(QKeySequence::listFromString(QString::fromLatin1(command.shortcuts),
                                                              QKeySequence::PortableText));
        }
        // Shortcuts work wherever the focus is in the window, the style list's editor included.
        action->setShortcutContext(Qt::WindowShortcut);
        action->setCheckable(command.checkable);
        if (command.toolbarKey) {
            const QIcon drawn = ToolbarIcons::Icon(QString::fromLatin1(command.icon));
            action->setIcon(command.themeIcon
                                ? QIcon::fromTheme(QString::fromLatin1(command.themeIcon), drawn)
                                : drawn);
            action->setToolTip(tr(command.tooltip));
        }
        connect(action, &QAction::triggered, this, command.run);
    }
}

void MainForm::Load()
{
    {
        // The default value of the program's application-paths key names the program, so
        // other programs can find it; the key closes when the registry object goes.
        FBRegistry registry;
        registry.setRootPath(FBRegistry::AppPathsKey() + QStringLiteral("TovelStyle.exe"));
        registry.setValue(QString(),
                          QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
    }
    {
        FBRegistry settings;
        settings.setRootPath(kSettingsKey);
        m_state.KeepOriginalFormatting = settings.ValueLong(kKeepFormattingValue) != 0;
    }
    Action(QStringLiteral("KeepFormattingItem"))->setChecked(m_state.KeepOriginalFormatting);
    m_editPanelWidth = StyleEditPanel->width();
    m_editPanelBottom = StyleEditPanel->y() + StyleEditPanel->height();
    for (QFrame *page : PropertyFrame)
        page->move(0, page->y());
    StyleToolbar->setFont(StyleList->font());
    ResizeStep();
    PreviewPage::ShowWelcomePage(m_state, this);
}

QAction *MainForm::Action(const QString &name) const
{
    // A file toolbar button by its key runs its menu item's action.
    if (name.startsWith(kToolbarPrefix)) {
        const Command *command =
            ToolbarCommand(name.mid(kToolbarPrefix.size()), Qt::CaseSensitive);
        return command ? m_actions.value(QString::fromLatin1(command->name)) : nullptr;
    }
    if (QAction *command = m_actions.value(name))
        return command;
    return findChild<QAction *>(name);
}

QAction *MainForm::PageButton(int page) const
{
    return Panel->PageButton(page);
}

QString MainForm::NodeKey(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kKeyRole).toString() : QString();
}

QTreeWidgetItem *MainForm::SelectedNode() const
{
    const QList<QTreeWidgetItem *> selected = StyleList->selectedItems();
    return selected.isEmpty() ? nullptr : selected.constFirst();
}

// ---- DocumentWindow ----

void MainForm::setCaption(const QString &caption)
{
    setWindowTitle(caption);
}

void MainForm::ClearCodeBox()
{
    CodeBox->clear();
}

void MainForm::NavigatePreview(const QString &path)
{
    PreviewWindow->load(QUrl::fromLocalFile(path));
}

void MainForm::DocumentReplaced()
{
    m_history.Start(true);
}

void MainForm::DocumentSaved()
{
    m_history.MarkSaved();
    UpdateMarks();
}

QTreeWidgetItem *MainForm::AddNode(const StyleObject &style)
{
    const QString key = style.Key();
    auto *node = new StyleNode(key, -1, m_look);
    if (style.Modified())
        SetMark(node, true);
    return node;
}

void MainForm::SetMark(QTreeWidgetItem *node, bool marked) const
{
    auto *entry = static_cast<StyleNode *>(node);
    if (entry->Marked() == marked)
        return;
    if (marked)
        m_markedNodes.insert(node);
    else
        m_markedNodes.remove(node);
    entry->setMarked(marked);
}

void MainForm::MarkNode(QTreeWidgetItem *node)
{
    // A rule inside a block changes its block, which shows the mark.
    if (!node || InnerOf(node) >= 0)
        return;
    const int block = BlockOf(node);
    if (block >= 0) {
        SetMark(node, m_state.CurrentStyleSheet->BlockModified(block));
    } else if (const StyleObject *style = m_state.CurrentStyleSheet->Style(NodeKey(node))) {
        SetMark(node, style->Modified());
    }
}

void MainForm::UpdateMarks()
{
    // Only a marked entry can have changed: marks go at a save.
    const QSet<QTreeWidgetItem *> marked = m_markedNodes;
    for (QTreeWidgetItem *node : marked)
        MarkNode(node);
}

void MainForm::KeepFormattingCommand()
{
    // A choice for the saves to come: the document itself does not change.
    m_state.KeepOriginalFormatting = Action(QStringLiteral("KeepFormattingItem"))->isChecked();
    FBRegistry settings;
    settings.setRootPath(kSettingsKey);
    settings.setValueLong(kKeepFormattingValue, m_state.KeepOriginalFormatting ? 1 : 0);
}

QList<QTreeWidgetItem *> MainForm::BlockNodes() const
{
    // Each block under its opening text; repeated ones ("@font-face") are numbered in the
    // order they stand in the stylesheet.
    QList<QTreeWidgetItem *> nodes;
    QHash<QString, int> seen;
    const QStringList blocks = m_state.CurrentStyleSheet->Blocks();
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        const QString opening = StyleSheetObject::BlockOpening(blocks[i]);
        const int repeat = ++seen[opening];
        const QString label =
            repeat == 1 ? opening : opening + QStringLiteral(" (%1)").arg(repeat);
        auto *node = new StyleNode(label, int(i), m_look, -1, true, opening);
        // Rules inside it show when it is opened, made then.
        if (InnerRules::HasRules(blocks[i]))
            node->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
        if (m_state.CurrentStyleSheet->BlockModified(int(i)))
            SetMark(node, true);
        nodes.append(node);
    }
    return nodes;
}

int MainForm::BlockOf(const QTreeWidgetItem *node)
{
    return node && InnerOf(node) < 0 ? node->data(0, kBlockRole).toInt() : -1;
}

int MainForm::InnerOf(const QTreeWidgetItem *node)
{
    return node ? node->data(0, StyleNode::InnerRole).toInt() : -1;
}

QTreeWidgetItem *MainForm::BlockNode(int block) const
{
    if (block < 0)
        return nullptr;
    for (int i = 0; i < StyleList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = StyleList->topLevelItem(i);
        if (BlockOf(node) == block)
            return node;
    }
    return nullptr;
}

void MainForm::FillInner(QTreeWidgetItem *blockNode)
{
    const int block = BlockOf(blockNode);
    const std::vector<InnerRules::Rule> rules = m_state.CurrentStyleSheet->InnerRulesOf(block);
    std::vector<QTreeWidgetItem *> made;
    made.reserve(rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
        const InnerRules::Rule &rule = rules[i];
        auto *node = new StyleNode(rule.label, block, m_look, int(i), rule.group || rule.nests);
        QTreeWidgetItem *parent = rule.parent < 0 ? blockNode : made[size_t(rule.parent)];
        parent->addChild(node);
        made.push_back(node);
    }
}

void MainForm::RefillInner(int block)
{
    QTreeWidgetItem *blockNode = BlockNode(block);
    if (!blockNode)
        return;
    const QScopedValueRollback<bool> updating(m_updating, true);
    // The rules are read again from the block's new text; what was open stays open.
    QSet<int> open;
    for (QTreeWidgetItemIterator it(blockNode); *it && (*it == blockNode || (*it)->parent()); ++it) {
        if ((*it)->isExpanded() && InnerOf(*it) >= 0)
            open.insert(InnerOf(*it));
    }
    const bool wasOpen = blockNode->isExpanded();
    for (QTreeWidgetItem *child : blockNode->takeChildren())
        delete child;
    FillInner(blockNode);
    blockNode->setExpanded(wasOpen);
    for (QTreeWidgetItemIterator it(blockNode); *it && (*it == blockNode || (*it)->parent()); ++it) {
        if (open.contains(InnerOf(*it)))
            (*it)->setExpanded(true);
    }
    MarkNode(blockNode);
}

QTreeWidgetItem *MainForm::NodeOf(const EditHistory::Place &place) const
{
    if (place.IsNone())
        return nullptr;
    if (place.inner >= 0) {
        QTreeWidgetItem *blockNode = BlockNode(place.block);
        if (!blockNode)
            return nullptr;
        if (blockNode->childCount() == 0)
            const_cast<MainForm *>(this)->FillInner(blockNode);
        for (QTreeWidgetItemIterator it(blockNode); *it; ++it) {
            if (*it != blockNode && !(*it)->parent())
                break;
            if (InnerOf(*it) == place.inner) {
                // The way down to it opens.
                for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent())
                    up->setExpanded(true);
                return *it;
            }
        }
        return nullptr;
    }
    const auto holds = [&place](const QTreeWidgetItem *node) {
        const int block = BlockOf(node);
        return place.key.isEmpty() ? block == place.block : block < 0 && NodeKey(node) == place.key;
    };
    // Nearly always the selected entry, found without a walk over a long list.
    if (QTreeWidgetItem *selected = SelectedNode(); selected && holds(selected))
        return selected;
    for (int i = 0; i < StyleList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *node = StyleList->topLevelItem(i);
        if (holds(node))
            return node;
    }
    return nullptr;
}

void MainForm::UpdateStyleList()
{
    const QScopedValueRollback<bool> updating(m_updating, true);
    FakeStyleList->show();
    StyleList->hide();
    StyleList->setSortingEnabled(false);
    StyleList->clear();
    m_markedNodes.clear();
    QList<QTreeWidgetItem *> nodes;
    const std::vector<StyleObject *> styles = m_state.CurrentStyleSheet->NewEnum();
    nodes.reserve(qsizetype(styles.size()));
    for (const StyleObject *style : styles)
        nodes.append(AddNode(*style));
    const QList<QTreeWidgetItem *> blocks = BlockNodes();
    nodes += blocks;
    // Room for the arrows only when a block holds rules to show.
    StyleList->setRootIsDecorated(std::any_of(blocks.begin(), blocks.end(), [](const QTreeWidgetItem *node) {
        return node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    }));
    StyleList->addTopLevelItems(nodes);
    StyleList->setSortingEnabled(true);
    StyleList->show();
    FakeStyleList->hide();
}

void MainForm::SelectedNodeChanged()
{
    if (!m_updating)
        UpdateSelection();
}

void MainForm::UpdateSelection()
{
    // Typing goes on in a new step once another selection has been made.
    m_history.EndTyping();
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        ApplySelection();
    }
    UpdateCommands();
}

void MainForm::ApplySelection()
{
    QTreeWidgetItem *node = SelectedNode();
    m_currentBlock = BlockOf(node);
    m_innerBlock = -1;
    m_currentInner = -1;
    m_state.CurrentCondition.clear();
    StyleObject *inner = nullptr;
    if (const int at = InnerOf(node); at >= 0) {
        // A style rule inside a block is edited as a style, under its groups' condition; a
        // group or a rule that nests rules, as its whole block.
        const int holder = node->data(0, kBlockRole).toInt();
        inner = m_state.CurrentStyleSheet->InnerStyle(holder, at);
        if (inner) {
            m_innerBlock = holder;
            m_currentInner = at;
            const std::vector<InnerRules::Rule> rules =
                m_state.CurrentStyleSheet->InnerRulesOf(holder);
            m_state.CurrentCondition = InnerRules::Condition(
                m_state.CurrentStyleSheet->Blocks().value(holder), rules, at);
        } else {
            m_currentBlock = holder;
        }
    }
    const bool block = m_currentBlock >= 0;
    if (!node) {
        Panel->ShowPage(0);
        m_state.CurrentStyle = nullptr;
    } else {
        // The keyboard goes on from the selected entry, however it was selected.
        if (StyleList->currentItem() != node)
            StyleList->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
        // A block is edited as text only: its own page shows, the property pages stay shut. A
        // style selected after none starts on the first page, another keeps the page showing.
        if (block)
            Panel->ShowPage(6);
        else if (!m_state.CurrentStyle)
            Panel->ShowPage(1);
        m_state.CurrentStyle = block   ? nullptr
                               : inner ? inner
                                       : m_state.CurrentStyleSheet->Style(NodeKey(node));
    }

    if (!block) {
        CodeBox->setPlainText(m_state.CurrentStyle ? m_state.CurrentStyle->Code() : QString());
        LoadEditors();
        PreviewPage::ShowStylePreview(m_state, this);
        return;
    }
    const QString text = m_state.CurrentStyleSheet->Blocks().value(m_currentBlock);
    CodeBox->setPlainText(text);
    PreviewTimer->stop();
    Panel->RawCss->LoadBlock(text);
    // The sample page, in the browser's own look: a block styles no sample.
    StyleObject sample;
    sample.setSelector(StyleSheetObject::BlockOpening(text));
    const QScopedValueRollback<StyleObject *> current(m_state.CurrentStyle, &sample);
    PreviewPage::ShowStylePreview(m_state, this);
}

bool MainForm::ApplyBlock(const QString &typed, bool report)
{
    QString text = typed;
    if (m_state.DocumentLineBreaks == LineBreaks::CrLf)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!m_history.ReplaceBlock(m_currentBlock, text)) {
        if (report) {
            m_prompts.Message(tr("This text is not one complete block.  Check that it begins "
                                 "with its heading, that every \"{\" has its \"}\", and that "
                                 "nothing follows the last one."),
                              Prompts::Icon::Exclamation, Prompts::Buttons::Ok, Title());
        }
        return false;
    }
    // The opening text may have changed: the list is rebuilt and the block selected again.
    const int block = m_currentBlock;
    UpdateStyleList();
    if (QTreeWidgetItem *node = NodeOf({QString(), block}))
        StyleList->setCurrentItem(node);
    UpdateSelection();
    return true;
}

void MainForm::RemoveBlock(int index)
{
    m_history.RemoveBlock(index);
    m_currentBlock = -1;
    UpdateStyleList();
    UpdateSelection();
}

void MainForm::LoadEditors()
{
    if (!m_state.CurrentStyle)
        return;
    // A typed change still waiting for its refresh is shown by the reload instead.
    PreviewTimer->stop();
    const QScopedValueRollback<bool> updating(m_updating, true);
    Panel->LoadEditors();
}

void MainForm::StyleToolbarClick(int page)
{
    Panel->ShowPage(page);
    // The raw CSS page always opens with the style's current text.
    if (page == 6)
        LoadEditors();
}

// ---- The edit path ----

const StyleObject *MainForm::CurrentStyle() const
{
    return m_state.CurrentStyle;
}

void MainForm::UpdateStyle(const QString &cssAttribute, const QString &value, bool wait)
{
    if (m_updating || !m_state.CurrentStyle)
        return;
    if (m_currentInner >= 0) {
        m_history.ChangeInner(m_innerBlock, m_currentInner, cssAttribute, value, wait);
        MarkNode(BlockNode(m_innerBlock));
        if (wait)
            PreviewTimer->start();
        else
            PreviewTimerTick();
        return;
    }
    // The style trims the value's blanks and removes the attribute for an empty one.
    const QString key = StyleKey(*m_state.CurrentStyle);
    m_history.ChangeAttribute(key, cssAttribute, value, wait);
    MarkNode(NodeOf({key}));
    if (wait)
        PreviewTimer->start();
    else
        PreviewTimerTick();
}

void MainForm::ReplaceDeclarations(const QString &text)
{
    if (!m_state.CurrentStyle)
        return;
    if (m_currentInner >= 0) {
        m_history.ReplaceInnerDeclarations(m_innerBlock, m_currentInner, text);
        MarkNode(BlockNode(m_innerBlock));
        UpdateSelection();
        return;
    }
    const QString key = StyleKey(*m_state.CurrentStyle);
    m_history.ReplaceDeclarations(key, text);
    UpdateSelection();
    MarkNode(NodeOf({key}));
}

bool MainForm::ReplaceBlock(const QString &text)
{
    return m_currentBlock >= 0 && ApplyBlock(text, true);
}

void MainForm::RenameStyleTo(const QString &key, const QString &selector)
{
    m_history.Rename(key, selector);
}

void MainForm::AddStyle(const QString &selector)
{
    m_history.AddStyle(selector, SelectedPlace());
}

void MainForm::DeleteStyle(const QString &key)
{
    m_history.RemoveStyle(key);
}

EditHistory::Place MainForm::SelectedPlace() const
{
    if (m_currentInner >= 0)
        return {QString(), m_innerBlock, m_currentInner};
    if (m_state.CurrentStyle)
        return {StyleKey(*m_state.CurrentStyle)};
    return {QString(), m_currentBlock};
}

void MainForm::Undo()
{
    EndRename();
    if (Panel->RawCss->RawCssDirty() || !m_history.Stack().canUndo())
        return;
    LetGoOfInnerStyle();
    ShowStep(m_history.Undo());
}

void MainForm::Redo()
{
    EndRename();
    if (Panel->RawCss->RawCssDirty() || !m_history.Stack().canRedo())
        return;
    LetGoOfInnerStyle();
    ShowStep(m_history.Redo());
}

void MainForm::ShowStep(const EditHistory::Shown &shown)
{
    using List = EditHistory::Shown::List;
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        switch (shown.list) {
        case List::Same:
            break;
        case List::StyleAdded:
            if (const StyleObject *style = m_state.CurrentStyleSheet->Style(shown.key))
                StyleList->addTopLevelItem(AddNode(*style));
            break;
        case List::StyleRemoved:
            if (QTreeWidgetItem *node = NodeOf({shown.key})) {
                // The list moves the selection to a neighbour, as when the style was removed.
                StyleList->setCurrentItem(node);
                m_markedNodes.remove(node);
                delete node;
            }
            break;
        case List::StyleRenamed:
            if (QTreeWidgetItem *node = NodeOf({shown.oldKey}))
                node->setData(0, kKeyRole, shown.key);
            break;
        case List::Blocks:
            UpdateStyleList();
            break;
        case List::Inner:
            RefillInner(shown.select.block);
            break;
        }
        // A style taken out of the stylesheet is current no more; the pages start again.
        const StyleObject *current = m_state.CurrentStyle;
        if (current && m_state.CurrentStyleSheet->Style(StyleKey(*current)) != current)
            m_state.CurrentStyle = nullptr;
        if (QTreeWidgetItem *node = NodeOf(shown.select))
            StyleList->setCurrentItem(node);
    }
    if (shown.list == List::StyleRenamed)
        ResortTimerTick();
    UpdateSelection();
    if (shown.list == List::Same || shown.list == List::StyleRenamed)
        MarkNode(NodeOf({shown.key}));
    if (QTreeWidgetItem *node = SelectedNode())
        StyleList->scrollToItem(node);
}

void MainForm::PreviewTimerTick()
{
    // The refresh ends a run of typing: the next key starts a new step.
    m_history.EndTyping();
    PreviewTimer->stop();
    // The selection may have been cleared while the timer ran.
    CodeBox->setPlainText(m_state.CurrentStyle ? m_state.CurrentStyle->Code() : QString());
    PreviewPage::ShowStylePreview(m_state, this);
}

void MainForm::ResortTimerTick()
{
    ResortTimer->stop();
    StyleList->setSortingEnabled(false);
    StyleList->setSortingEnabled(true);
    // The renamed entry may have moved far away; the user keeps it in sight.
    if (QTreeWidgetItem *node = SelectedNode())
        StyleList->scrollToItem(node);
}

// ---- Style commands ----

void MainForm::NewStyle()
{
    // A name still being typed for the last new style is that style's, before this one comes.
    EndRename();
    const QString name = m_state.CurrentStyleSheet->UniqueName(QStringLiteral(".NewClass"));
    if (NewInnerStyle(name))
        return;
    AddStyle(name);
    QTreeWidgetItem *node = AddNode(*m_state.CurrentStyleSheet->Style(name));
    {
        // The pages keep the previous style until the new name is accepted or a node is
        // clicked.
        const QScopedValueRollback<bool> updating(m_updating, true);
        StyleList->addTopLevelItem(node);
        StyleList->scrollToItem(node);
        StyleList->setCurrentItem(node);
    }
    StyleList->editItem(node);
}

bool MainForm::NewInnerStyle(const QString &name)
{
    // With a block that holds rules selected, or a rule inside one, the new rule goes inside:
    // into the group selected, or the one that holds the rule selected.
    QTreeWidgetItem *node = SelectedNode();
    const int inner = InnerOf(node);
    const int block = inner >= 0 ? node->data(0, kBlockRole).toInt() : BlockOf(node);
    if (block < 0 || !InnerRules::HasRules(m_state.CurrentStyleSheet->Blocks().value(block)))
        return false;
    int parent = -1;
    if (inner >= 0) {
        const std::vector<InnerRules::Rule> rules = m_state.CurrentStyleSheet->InnerRulesOf(block);
        const InnerRules::Rule &rule = rules[size_t(inner)];
        parent = rule.group || rule.nests ? inner : rule.parent;
    }
    LetGoOfInnerStyle();
    const int added = m_history.AddInner(block, parent, name);
    if (added < 0)
        return false;
    RefillInner(block);
    QTreeWidgetItem *made = NodeOf({QString(), block, added});
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        StyleList->scrollToItem(made);
        StyleList->setCurrentItem(made);
    }
    UpdateSelection();
    StyleList->editItem(made);
    return true;
}

void MainForm::LetGoOfInnerStyle()
{
    // The styles of rules inside a block are read again whenever the block's text is replaced.
    if (m_currentInner >= 0)
        m_state.CurrentStyle = nullptr;
}

void MainForm::RenameStyle()
{
    if (m_state.CurrentStyle && SelectedNode())
        StyleList->editItem(SelectedNode());
}

void MainForm::EndRename()
{
    // A name still being typed belongs to the document that is about to be saved or left.
    m_listDelegate->EndOpenEdit();
}

bool MainForm::AfterLabelEdit(const QString &newString, QTreeWidgetItem *node)
{
    // An edit can end because another node became current (a second New style), so the
    // edited node is not always the selected one.
    if (!node)
        node = SelectedNode();
    const QString name = TextHelpers::TrimSpaces(newString).toString();
    QString refusal;
    if (name.isEmpty()) {
        refusal = tr("You must give this style a name.");
    } else if (node && name == NodeKey(node)) {
        // The name did not change (the edit opened by a second click, F2 or New style, and
        // ended without typing): nothing happens, and the label keeps its text.
        return true;
    } else if (InnerOf(node) < 0 && m_state.CurrentStyleSheet->Style(name)) {
        refusal = tr("There is already a style in this stylesheet with this name.  You cannot "
                     "have two styles with the same name.  Please choose a different name for "
                     "this style.");
    } else if (IsNumber(newString)) {
        refusal =
            tr("You cannot give this name to a style.  (The selector you typed is invalid.)");
    }
    if (refusal.isEmpty() && node && InnerOf(node) >= 0) {
        // A rule inside a block: its selector changes in the block's text.
        m_history.RenameInner(node->data(0, kBlockRole).toInt(), InnerOf(node), name);
        node->setData(0, kKeyRole, name);
        MarkNode(BlockNode(node->data(0, kBlockRole).toInt()));
        UpdateSelection();
        ResortTimer->start();
        return false;
    }
    if (refusal.isEmpty() && node) {
        if (m_state.CurrentStyleSheet->Style(NodeKey(node))) {
            RenameStyleTo(NodeKey(node), name);
            node->setData(0, kKeyRole, name);
            MarkNode(node);
            UpdateSelection();
            ResortTimer->start();
            return false;
        }
    }
    if (refusal.isEmpty())
        return true;
    m_prompts.Message(refusal, Prompts::Icon::Exclamation, Prompts::Buttons::Ok, Title());
    return true;
}

void MainForm::RemoveStyle()
{
    if (!m_state.CurrentStyle && m_currentBlock < 0)
        return;
    if (m_prompts.Message(tr("Are you sure you wish to permanently remove this style from the "
                             "stylesheet?"),
                          Prompts::Icon::Question, Prompts::Buttons::YesNo, Title(),
                          Prompts::Answer::No) != Prompts::Answer::Yes)
        return;
    if (m_currentBlock >= 0) {
        RemoveBlock(m_currentBlock);
        return;
    }
    if (m_currentInner >= 0) {
        const int block = m_innerBlock;
        LetGoOfInnerStyle();
        m_history.RemoveInner(block, m_currentInner);
        RefillInner(block);
        if (QTreeWidgetItem *node = BlockNode(block))
            StyleList->setCurrentItem(node);
        UpdateSelection();
        return;
    }
    const QString selector = StyleKey(*m_state.CurrentStyle);
    m_state.CurrentStyle = nullptr;
    DeleteStyle(selector);
    {
        const QScopedValueRollback<bool> updating(m_updating, true);
        for (int i = 0; i < StyleList->topLevelItemCount(); ++i) {
            if (NodeKey(StyleList->topLevelItem(i)) == selector) {
                QTreeWidgetItem *node = StyleList->takeTopLevelItem(i);
                m_markedNodes.remove(node);
                delete node;
                break;
            }
        }
    }
    UpdateSelection();
}

void MainForm::NewFromClipboard()
{
    const QString text = m_desktop.ClipboardText();
    if (text.isEmpty())
        return;
    if (!EndPendingEdits() || m_documents.QuerySaveChanges())
        return;
    m_state.DocumentPath.clear();
    m_documents.ReplaceStyleSheet();
    // Never read from a file nor written to one: modified from its start on.
    m_history.Start(false);
    m_documents.UpdateTitle();
    CodeBox->clear();
    m_state.CurrentStyleSheet->setPastedCode(text);
    if (m_state.CurrentStyleSheet->Count() > 0) {
        UpdateStyleList();
        UpdateSelection();
        return;
    }
    // Words without a rule are no stylesheet: nothing of them is kept.
    m_documents.ReplaceStyleSheet();
    m_history.Start(true);
    UpdateStyleList();
    UpdateSelection();
    m_prompts.Message(tr("The clipboard did not contain any CSS style information."),
                      Prompts::Icon::Exclamation, Prompts::Buttons::Ok, Title());
}

void MainForm::PreviewInBrowser()
{
    m_desktop.OpenInBrowser(QUrl::fromLocalFile(m_state.PreviewFilePath).toString());
}

// ---- File commands, help, about ----

void MainForm::FileToolbarClick(const QString &key)
{
    // A button by its key, in any letter case; any other key does nothing.
    if (const Command *command = ToolbarCommand(key, Qt::CaseInsensitive))
        Action(QString::fromLatin1(command->name))->trigger();
}

void MainForm::FileNewCommand()
{
    if (EndPendingEdits())
        m_documents.NewDocument();
}

void MainForm::FileOpenCommand()
{
    if (EndPendingEdits())
        m_documents.OpenDocument(QString());
}

void MainForm::OpenFile(const QString &path)
{
    if (EndPendingEdits())
        m_documents.OpenDocument(path);
}

void MainForm::FileSaveCommand()
{
    if (EndPendingEdits())
        m_documents.SaveDocument();
}

void MainForm::FileSaveAsCommand()
{
    if (EndPendingEdits())
        m_documents.SaveDocumentAs();
}

bool MainForm::EndPendingEdits()
{
    EndRename();
    RawCssPage *raw = Panel->RawCss;
    if (!raw->RawCssDirty())
        return true;
    const bool style = m_state.CurrentStyle != nullptr;
    const bool block = m_currentBlock >= 0;
    const QString text = raw->AllStylesBox->toPlainText();
    if (style && RawCssPage::IsWholeDeclarations(text)) {
        raw->Apply();
        return true;
    }
    if (block && ApplyBlock(text, false))
        return true;
    // With the selection cleared the edit belongs to nothing that is shown, and the next
    // style loaded ends it anyway.
    if (style || block) {
        if (m_prompts.Message(tr("The text you are editing on the Other page is not complete: a "
                                 "brace or a comment is left open, or a brace closes too early.  "
                                 "Do you want to discard it?  Choose No to go back to it."),
                              Prompts::Icon::Question, Prompts::Buttons::YesNo, Title(),
                              Prompts::Answer::No) != Prompts::Answer::Yes) {
            Panel->ShowPage(6);
            raw->AllStylesBox->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    raw->Discard();
    return true;
}

void MainForm::FileExitCommand()
{
    close();
}

void MainForm::FileMenuOpening()
{
    // The clipboard tells nobody when it changes: it is read as the menu opens.
    m_clipboardHasText = !m_desktop.ClipboardText().isEmpty();
    UpdateCommands();
}

void MainForm::ShowHelp()
{
    // The help pages open in the web browser; a missing page is not handed to it.
    const QString help = m_state.HelpFilePath;
    if (QFileInfo(help).isFile() && m_desktop.OpenInBrowser(QUrl::fromLocalFile(help).toString()))
        return;
    m_prompts.Message(tr("There was a problem displaying help.  Either the help file is missing, "
                         "or no web browser is set up to open it.  The help file is %1")
                          .arg(help),
                      Prompts::Icon::Exclamation, Prompts::Buttons::Ok, Title());
}

void MainForm::ShowAbout()
{
    AboutForm about(m_desktop, this);
    about.exec();
}

// ---- Window events ----

void MainForm::ResizeStep()
{
    // Nothing moves while minimised, nor before the load step has read the panel's size.
    if (isMinimized() || m_editPanelWidth == 0)
        return;
    const int w = Client->width();
    const int h = Client->height();
    // The file toolbar ends where the panel begins; the buttons it cannot show then wait
    // behind its extension button.
    FileToolbar->resize(std::min(m_toolbarWidth, w - m_editPanelWidth), FileToolbar->height());
    StyleList->resize(w - m_editPanelWidth - 4, StyleList->height());
    FakeStyleList->resize(StyleList->width(), FakeStyleList->height());
    StyleEditPanel->move(w - m_editPanelWidth, StyleEditPanel->y());
    PreviewWindow->setGeometry(0, m_editPanelBottom + 4, w / 2 - 4, h - m_editPanelBottom - 4);
    CodeBox->setGeometry(w / 2, m_editPanelBottom + 4, w - w / 2, h - m_editPanelBottom - 4);
}

bool MainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Client && event->type() == QEvent::Resize)
        ResizeStep();
    if (event->type() == QEvent::MouseButtonPress && StyleList && watched == StyleList->viewport())
        m_nodeAtPress = SelectedNode();
    if (watched == PreviewWindow && event->type() == QEvent::ChildPolished) {
        if (auto *surface = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child())) {
            surface->setAcceptDrops(false);
            SetTabOrder();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Back from another program, which may have changed the open file. The question waits
    // until the activation is through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QMetaObject::invokeMethod(
            this, [this] { m_documents.WindowActivated(); }, Qt::QueuedConnection);
    }
}

void MainForm::closeEvent(QCloseEvent *event)
{
    if (!EndPendingEdits() || m_documents.QuerySaveChanges()) {
        event->ignore();
        return;
    }
    event->accept();
    m_state.DeletePreviewFile();
}

QString MainForm::DroppedFilePath(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    const QString path = QDir::toNativeSeparators(urls.constFirst().toLocalFile());
    return QFileInfo(path).isDir() ? QString() : path;
}

void MainForm::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void MainForm::dragMoveEvent(QDragMoveEvent *event)
{
    if (!DroppedFilePath(event->mimeData()).isEmpty()) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void MainForm::dropEvent(QDropEvent *event)
{
    const QString path = DroppedFilePath(event->mimeData());
    if (path.isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The file manager waits until the drop returns; the prompt and the notices of an open
    // come after that.
    QMetaObject::invokeMethod(
        this,
        [this, path] { OpenFile(path); },
        Qt::QueuedConnection);
}
