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
#include "ui/main/ProgramIcon.h"
#include "ui/main/StyleListDelegate.h"
#include "ui/main/StyleNode.h"
#include "ui/main/ToolbarIcons.h"
#include "ui/pages/EditorPanel.h"
#include "ui/pages/RawCssPage.h"
#include "ui/pages/WelcomePanel.h"

#include <QActionGroup>
#include <QGuiApplication>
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
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>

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


// The file toolbar's buttons in order; a button without a key is a separator. Each button
// runs the menu item's own action, so the two are enabled together. The tooltip is also the
// button's name for screen readers, since the buttons show no caption.
struct FileButton
{
    const char *key;
    const char *menuItem;
    const char *icon;
    const char *tooltip;
};

const FileButton kFileButtons[] = {
    {"New", "NewFileItem", "New", QT_TRANSLATE_NOOP("MainForm", "New stylesheet")},
    {"Open", "OpenFileItem", "Open", QT_TRANSLATE_NOOP("MainForm", "Open stylesheet or HTML file")},
    {"Save", "SaveFileItem", "Save", QT_TRANSLATE_NOOP("MainForm", "Save stylesheet")},
    {nullptr, nullptr, nullptr, nullptr},
    {"AddStyle", "NewStyleItem", "NewStyle", QT_TRANSLATE_NOOP("MainForm", "Add style")},
    {"RemoveStyle", "RemoveStyleItem", "RemoveStyle",
     QT_TRANSLATE_NOOP("MainForm", "Remove style")},
    {nullptr, nullptr, nullptr, nullptr},
    {"Preview", "PreviewStyleItem", "Preview",
     QT_TRANSLATE_NOOP("MainForm", "Preview style in browser")},
    {nullptr, nullptr, nullptr, nullptr},
    {"Help", "HelpItem", "Help", QT_TRANSLATE_NOOP("MainForm", "TovelStyle Help")},
};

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
      m_documents(documents)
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
    Load();
}

MainForm::~MainForm() = default;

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
    for (const FileButton &button : kFileButtons) {
        if (!button.key) {
            FileToolbar->addSeparator();
            continue;
        }
        QAction *action = Action(QString::fromLatin1(button.menuItem));
        action->setIcon(ToolbarIcons::Icon(QString::fromLatin1(button.icon)));
        action->setToolTip(tr(button.tooltip));
        FileToolbar->addAction(action);
        QWidget *tool = FileToolbar->widgetForAction(action);
        tool->setObjectName(kToolbarPrefix + QString::fromLatin1(button.key));
        tool->setAccessibleName(action->toolTip());
        // Toolbar buttons take no focus by default; here Tab stops on them like on any control.
        tool->setFocusPolicy(Qt::TabFocus);
    }
    const int width = qMax(185, FileToolbar->sizeHint().width());
    FileToolbar->setGeometry(0, 3, width, 22);
}

void MainForm::CreateEditPanel()
{
    Panel = new EditorPanel(m_state, *this, m_desktop, &ColorArea::ChooseWithDialog,
                            &ToolbarIcons::Icon, Client);
    StyleEditPanel = Panel;
    StyleEditPanel->setGeometry(184, 3, 264, 277);
    Welcome = Panel->Welcome;
    StyleToolbar = Panel->StyleToolbar;
    StyleDivider = Panel->StyleDivider;
    PropertyFrame = Panel->PropertyFrame;
    connect(Panel, &EditorPanel::PageChosen, this, &MainForm::StyleToolbarClick);
    connect(Panel, &EditorPanel::Edited, this, [this] { m_state.DocumentModified = true; });
    connect(Panel, &EditorPanel::InfoRequested, this, [this](const QString &message) {
        m_prompts.Message(message, Prompts::Icon::Information, Prompts::Buttons::Ok, Title());
    });
    RawCssPage *raw = Panel->RawCss;
    connect(raw, &RawCssPage::RawCssDirtyChanged, this, [this](bool pending) {
        if (pending)
            SetStyleCommandsForPendingEdit();
    });
    connect(raw, &RawCssPage::Applied, this, [this] {
        UpdateSelection();
        m_state.DocumentModified = true;
        MarkNode(SelectedNode());
    });
    connect(raw, &RawCssPage::Cancelled, this, &MainForm::UpdateSelection);
    connect(raw, &RawCssPage::BlockApplied, this, &MainForm::ApplyBlock);
}

void MainForm::SetStyleCommandsForPendingEdit()
{
    // Nothing may change or leave the style while its text is being edited: the other pages
    // and the Style menu, its actions themselves (a disabled menu would still run their
    // shortcuts), which the file toolbar's style buttons share.
    for (int page = 1; page <= 5; ++page)
        PageButton(page)->setEnabled(false);
    StyleMenu->setEnabled(false);
    for (QAction *action : StyleMenu->actions())
        action->setEnabled(false);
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
        // A drop-down's list is a window of its own and takes no part.
        if ((control->focusPolicy() & Qt::TabFocus) && control->window() == this)
            panel.append(control);
    }
    const auto place = [this](const QWidget *control) {
        const QPoint at = control->mapTo(StyleEditPanel, QPoint(0, 0));
        return std::make_pair(at.y(), at.x());
    };
    std::stable_sort(panel.begin(), panel.end(),
                     [&](const QWidget *a, const QWidget *b) { return place(a) < place(b); });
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

QAction *MainForm::AddMenuItem(QMenu *menu, const QString &name, const QString &caption,
                               const QKeySequence &shortcut, void (MainForm::*command)())
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    // Shortcuts work wherever the focus is in the window, the style list's editor included.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, command);
    return action;
}

void MainForm::CreateMenus()
{
    FileMenu = menuBar()->addMenu(tr("&File"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    connect(FileMenu, &QMenu::aboutToShow, this, &MainForm::FileMenuOpening);
    AddMenuItem(FileMenu, QStringLiteral("NewFileItem"), tr("&New"), {}, &MainForm::FileNewCommand);
    AddMenuItem(FileMenu, QStringLiteral("NewFromClipboardItem"), tr("New from clipboard"), {},
                &MainForm::NewFromClipboard);
    AddMenuItem(FileMenu, QStringLiteral("OpenFileItem"), tr("&Open..."),
                QKeySequence(Qt::CTRL | Qt::Key_O), &MainForm::FileOpenCommand);
    AddMenuItem(FileMenu, QStringLiteral("SaveFileItem"), tr("&Save"),
                QKeySequence(Qt::CTRL | Qt::Key_S), &MainForm::FileSaveCommand);
    AddMenuItem(FileMenu, QStringLiteral("SaveFileAsItem"), tr("Save &as..."), {},
                &MainForm::FileSaveAsCommand);
    FileMenu->addSeparator()->setObjectName(QStringLiteral("FileDiv1"));
    QAction *keep = AddMenuItem(FileMenu, QStringLiteral("KeepFormattingItem"),
                                tr("Keep Original &Formatting"), {},
                                &MainForm::KeepFormattingCommand);
    keep->setCheckable(true);
    FileMenu->addSeparator()->setObjectName(QStringLiteral("FileDiv2"));
    AddMenuItem(FileMenu, QStringLiteral("ExitItem"), tr("E&xit"), {}, &MainForm::FileExitCommand);

    StyleMenu = menuBar()->addMenu(tr("&Style"));
    StyleMenu->setObjectName(QStringLiteral("StyleMenu"));
    AddMenuItem(StyleMenu, QStringLiteral("NewStyleItem"), tr("&New style"),
                QKeySequence(Qt::CTRL | Qt::Key_N), &MainForm::NewStyle);
    AddMenuItem(StyleMenu, QStringLiteral("RenameStyleItem"), tr("Rena&me style"),
                QKeySequence(Qt::Key_F2), &MainForm::RenameStyle);
    AddMenuItem(StyleMenu, QStringLiteral("RemoveStyleItem"), tr("&Remove style"), {},
                &MainForm::RemoveStyle);
    StyleMenu->addSeparator()->setObjectName(QStringLiteral("StyleDiv1"));
    AddMenuItem(StyleMenu, QStringLiteral("PreviewStyleItem"), tr("&Preview in browser"),
                QKeySequence(Qt::Key_F11), &MainForm::PreviewInBrowser);

    HelpMenu = menuBar()->addMenu(tr("&Help"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AddMenuItem(HelpMenu, QStringLiteral("HelpItem"), tr("&Help Topics"),
                QKeySequence(Qt::Key_F1), &MainForm::ShowHelp);
    HelpMenu->addSeparator()->setObjectName(QStringLiteral("HelpDiv"));
    AddMenuItem(HelpMenu, QStringLiteral("AboutItem"), tr("&About TovelStyle..."), {},
                &MainForm::ShowAbout);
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
        const QString key = name.mid(kToolbarPrefix.size());
        for (const FileButton &button : kFileButtons) {
            if (button.key && key == QLatin1String(button.key))
                return findChild<QAction *>(QString::fromLatin1(button.menuItem));
        }
        return nullptr;
    }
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
    if (!node)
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
        auto *node = new StyleNode(label, int(i), m_look);
        if (m_state.CurrentStyleSheet->BlockModified(int(i)))
            SetMark(node, true);
        nodes.append(node);
    }
    return nodes;
}

int MainForm::BlockOf(const QTreeWidgetItem *node)
{
    return node ? node->data(0, kBlockRole).toInt() : -1;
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
    nodes += BlockNodes();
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
    const QScopedValueRollback<bool> updating(m_updating, true);
    QTreeWidgetItem *node = SelectedNode();
    m_currentBlock = BlockOf(node);
    const bool block = m_currentBlock >= 0;
    if (!node) {
        Panel->ShowPage(0);
        for (int page = 1; page <= 6; ++page)
            PageButton(page)->setEnabled(false);
        m_state.CurrentStyle = nullptr;
    } else {
        // The keyboard goes on from the selected entry, however it was selected.
        if (StyleList->currentItem() != node)
            StyleList->setCurrentItem(node, 0, QItemSelectionModel::NoUpdate);
        if (block) {
            // A block is edited as text only: its own page shows, the property pages stay shut.
            for (int page = 1; page <= 6; ++page)
                PageButton(page)->setEnabled(page == 6);
            Panel->ShowPage(6);
        } else if (!m_state.CurrentStyle) {
            for (int page = 1; page <= 6; ++page)
                PageButton(page)->setEnabled(true);
            Panel->ShowPage(1);
        } else {
            for (int page = 1; page <= 5; ++page)
                PageButton(page)->setEnabled(true);
        }
        m_state.CurrentStyle = block ? nullptr : m_state.CurrentStyleSheet->Style(NodeKey(node));
    }

    // The toolbar's style buttons run these same actions.
    const bool styleCurrent = m_state.CurrentStyle != nullptr;
    StyleMenu->setEnabled(true);
    Action(QStringLiteral("NewStyleItem"))->setEnabled(true);
    Action(QStringLiteral("RenameStyleItem"))->setEnabled(styleCurrent);
    for (const char *name : {"RemoveStyleItem", "PreviewStyleItem"})
        Action(QString::fromLatin1(name))->setEnabled(styleCurrent || block);

    if (!block) {
        CodeBox->setPlainText(styleCurrent ? m_state.CurrentStyle->Code() : QString());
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

void MainForm::ApplyBlock(const QString &typed)
{
    QString text = typed;
    if (m_state.DocumentLineBreaks == LineBreaks::CrLf)
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (!m_state.CurrentStyleSheet->setBlock(m_currentBlock, text)) {
        m_prompts.Message(tr("This text is not one complete block.  Check that it begins with "
                             "its heading, that every \"{\" has its \"}\", and that nothing "
                             "follows the last one."),
                          Prompts::Icon::Exclamation, Prompts::Buttons::Ok, Title());
        return;
    }
    m_state.DocumentModified = true;
    // The opening text may have changed: the list is rebuilt and the block selected again.
    const int block = m_currentBlock;
    UpdateStyleList();
    for (int i = 0; i < StyleList->topLevelItemCount(); ++i) {
        if (BlockOf(StyleList->topLevelItem(i)) == block) {
            StyleList->setCurrentItem(StyleList->topLevelItem(i));
            break;
        }
    }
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

void MainForm::UpdateStyle(const QString &cssAttribute, const QString &value, bool wait)
{
    if (m_updating || !m_state.CurrentStyle)
        return;
    m_state.CurrentStyle->setStyle(cssAttribute, value); // trims its blanks, removes when empty
    MarkNode(SelectedNode());
    if (wait)
        PreviewTimer->start();
    else
        PreviewTimerTick();
}

void MainForm::PreviewTimerTick()
{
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
    const QString name = m_state.CurrentStyleSheet->UniqueName(QStringLiteral(".NewClass"));
    QTreeWidgetItem *node = AddNode(*m_state.CurrentStyleSheet->Add(name));
    {
        // The pages keep the previous style until the new name is accepted or a node is
        // clicked.
        const QScopedValueRollback<bool> updating(m_updating, true);
        StyleList->addTopLevelItem(node);
        StyleList->scrollToItem(node);
        StyleList->setCurrentItem(node);
    }
    StyleList->editItem(node);
    m_state.DocumentModified = true;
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
    } else if (m_state.CurrentStyleSheet->Style(name)) {
        refusal = tr("There is already a style in this stylesheet with this name.  You cannot "
                     "have two styles with the same name.  Please choose a different name for "
                     "this style.");
    } else if (IsNumber(newString)) {
        refusal =
            tr("You cannot give this name to a style.  (The selector you typed is invalid.)");
    }
    if (refusal.isEmpty() && node) {
        if (StyleObject *style = m_state.CurrentStyleSheet->Style(NodeKey(node))) {
            style->setSelector(name);
            node->setData(0, kKeyRole, name);
            MarkNode(node);
            m_state.DocumentModified = true;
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
        m_state.CurrentStyleSheet->RemoveBlock(m_currentBlock);
        m_currentBlock = -1;
        UpdateStyleList();
        UpdateSelection();
        m_state.DocumentModified = true;
        return;
    }
    const QString selector = m_state.CurrentStyle->Selector();
    m_state.CurrentStyle = nullptr;
    m_state.CurrentStyleSheet->Remove(selector);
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
    m_state.DocumentModified = true;
}

void MainForm::NewFromClipboard()
{
    const QString text = m_desktop.ClipboardText();
    if (text.isEmpty())
        return;
    EndRename();
    if (m_documents.QuerySaveChanges())
        return;
    m_state.DocumentPath.clear();
    m_state.DocumentModified = true;
    m_documents.ReplaceStyleSheet();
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
    m_state.DocumentModified = false;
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
    for (const FileButton &button : kFileButtons) {
        if (button.key && key.compare(QLatin1String(button.key), Qt::CaseInsensitive) == 0)
            Action(QString::fromLatin1(button.menuItem))->trigger();
    }
}

void MainForm::FileNewCommand()
{
    EndRename();
    m_documents.NewDocument();
}

void MainForm::FileOpenCommand()
{
    EndRename();
    m_documents.OpenDocument(QString());
}

void MainForm::FileSaveCommand()
{
    EndRename();
    m_documents.SaveDocument();
}

void MainForm::FileSaveAsCommand()
{
    EndRename();
    m_documents.SaveDocumentAs();
}

void MainForm::FileExitCommand()
{
    close();
}

void MainForm::FileMenuOpening()
{
    Action(QStringLiteral("NewFromClipboardItem"))
        ->setEnabled(!m_desktop.ClipboardText().isEmpty());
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
    EndRename();
    if (m_documents.QuerySaveChanges()) {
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
        [this, path] {
            EndRename();
            m_documents.OpenDocument(path);
        },
        Qt::QueuedConnection);
}
