#pragma once

#include "app/DocumentWindow.h"
#include "ui/editors/StyleWriteBack.h"
#include "ui/main/EditHistory.h"
#include "ui/main/StyleNode.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <QSet>

#include <array>

class Desktop;
class Documents;
class Prompts;
class QAction;
class QActionGroup;
class QFrame;
class QLabel;
class QMenu;
class QMimeData;
class QPlainTextEdit;
class QTimer;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWebEngineView;
class StyleObject;
class EditorPanel;
class StyleListDelegate;
class WelcomePanel;
struct AppState;

// The program's only document window: menus, the file toolbar, the style list, the editor
// panel, the preview pane and the code view. Controls sit at fixed places in the client area;
// the resize step moves the ones that follow the window's size.
//
// Every change to the document goes through the window's one edit path, the StyleWriteBack
// it implements, which records each change as one step of the document's history. The menus
// and the toolbar are made from one command table, and UpdateCommands alone enables them.
class MainForm : public QMainWindow, public DocumentWindow, public StyleWriteBack
{
    Q_OBJECT
public:
    MainForm(AppState &state, Prompts &prompts, Desktop &desktop, Documents &documents,
             QWidget *parent = nullptr);
    ~MainForm() override;

    // DocumentWindow
    void setCaption(const QString &caption) override;
    void ClearCodeBox() override;
    void UpdateStyleList() override;
    void UpdateSelection() override;
    void NavigatePreview(const QString &path) override;
    void DocumentReplaced() override;
    void DocumentSaved() override;
    // Shows again which entries were changed since the document was last saved.
    void UpdateMarks();

    // StyleWriteBack: the one edit path. Each change is one step of the history; undoing and
    // redoing it selects the style it changed and shows it again.
    const StyleObject *CurrentStyle() const override;
    void UpdateStyle(const QString &cssAttribute, const QString &value, bool wait) override;
    void ReplaceDeclarations(const QString &text) override;
    bool ReplaceBlock(const QString &text) override;
    void RenameStyleTo(const QString &key, const QString &selector) override;
    void AddStyle(const QString &selector) override;
    void DeleteStyle(const QString &key) override;

    // Commands, as the menus and toolbars run them (the command table names them).
    void FileToolbarClick(const QString &key);
    void FileNewCommand();
    void FileOpenCommand();
    void FileSaveCommand();
    void FileSaveAsCommand();
    // Opens the document at path, as a dropped or a recent file opens: an open rename and a
    // pending raw CSS edit end first.
    void OpenFile(const QString &path);
    // Reads its tick: a choice for the saves to come, kept in the registry store.
    void KeepFormattingCommand();
    void FileExitCommand();
    void Undo();
    void Redo();
    void NewStyle();
    void RenameStyle();
    void RemoveStyle();
    void NewFromClipboard();
    void PreviewInBrowser();
    void ShowHelp();
    void ShowAbout();
    void StyleToolbarClick(int page);

    // Enables every command, menu and page button by its rule, from the selection, the pending
    // raw CSS edit and the history; names the step that Undo and Redo would take.
    void UpdateCommands();
    // Ends an open rename and a pending raw CSS edit before the document is saved or left: the
    // edit is applied when it is whole text, else the user chooses between throwing it away
    // and going back to it. False when the user goes back: the caller stops.
    bool EndPendingEdits();

    // The end of an in-place rename of a node (the selected one when none is given): true when
    // the name is refused and the label keeps its text.
    bool AfterLabelEdit(const QString &newString, QTreeWidgetItem *node = nullptr);

    // The timers' ticks; tests call them instead of waiting.
    void ResortTimerTick();
    void PreviewTimerTick();

    // The path a drop would open: exactly one local item that is not a folder; else empty.
    static QString DroppedFilePath(const QMimeData *data);

    // Moves the controls that follow the client area's size.
    void ResizeStep();

    // The key of a style list node: the selector the style is filed under.
    static QString NodeKey(const QTreeWidgetItem *node);
    // The node the user selected; none until the user selects one.
    QTreeWidgetItem *SelectedNode() const;

    QWidget *Client = nullptr;
    QFrame *MenuDividerBar = nullptr;
    QToolBar *FileToolbar = nullptr;
    QTreeWidget *StyleList = nullptr;
    QLabel *FakeStyleList = nullptr;
    EditorPanel *Panel = nullptr;
    QFrame *StyleEditPanel = nullptr; // the panel, as the window places it
    QWidget *StyleToolbar = nullptr;
    QFrame *StyleDivider = nullptr;
    std::array<QFrame *, 6> PropertyFrame{}; // pages 1 to 6 at indexes 0 to 5
    WelcomePanel *Welcome = nullptr;
    QWebEngineView *PreviewWindow = nullptr;
    QPlainTextEdit *CodeBox = nullptr;
    QTimer *ResortTimer = nullptr;
    QTimer *PreviewTimer = nullptr;

    QMenu *FileMenu = nullptr;
    QMenu *EditMenu = nullptr;
    QMenu *StyleMenu = nullptr;
    QMenu *HelpMenu = nullptr;

    // A menu item or toolbar button by its name ("SaveFileItem", "FileToolbar.Save", ...).
    QAction *Action(const QString &name) const;
    // The document's history of changes.
    EditHistory &History() { return m_history; }
    // The page toolbar's button for pages 1 to 6.
    QAction *PageButton(int page) const;

    bool Updating() const { return m_updating; }
    int EditPanelWidth() const { return m_editPanelWidth; }
    int EditPanelBottom() const { return m_editPanelBottom; }

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void CreateMenus();
    void CreateFileToolbar();
    void CreateEditPanel();
    void SetTabOrder();
    void Load();
    void FileMenuOpening();
    void EndRename();
    void SelectedNodeChanged();
    // UpdateSelection's work, while the window's own changes to its controls are ignored.
    void ApplySelection();
    void LoadEditors();
    // The blocks of the stylesheet as list nodes, and the block a node stands for (-1: none).
    QList<QTreeWidgetItem *> BlockNodes() const;
    static int BlockOf(const QTreeWidgetItem *node);
    // The index of the rule inside a block a node stands for (-1: none); its block is the
    // node's BlockRole.
    static int InnerOf(const QTreeWidgetItem *node);
    QTreeWidgetItem *BlockNode(int block) const;
    // Makes the entries of the rules inside a block, under its node.
    void FillInner(QTreeWidgetItem *blockNode);
    // Makes them again after the block's rules changed.
    void RefillInner(int block);
    // A new rule inside the block selected, or the block of the rule selected; false when no
    // such block is selected.
    bool NewInnerStyle(const QString &name);
    // Before a block's text is replaced: the style of the rule inside it that is current goes
    // with the old text, and is looked up again.
    void LetGoOfInnerStyle();
    // The block's new text, through the history; report tells the user when it is not whole.
    bool ApplyBlock(const QString &text, bool report);
    void RemoveBlock(int index);
    QTreeWidgetItem *AddNode(const StyleObject &style);
    // Shows whether the entry was changed since the last save: a dot on its picture, and
    // "modified" for screen readers.
    void SetMark(QTreeWidgetItem *node, bool marked) const;
    void MarkNode(QTreeWidgetItem *node);
    // The node of a style by its key, or of a block by its index; none when there is none.
    QTreeWidgetItem *NodeOf(const EditHistory::Place &place) const;
    // The style or block selected, as the history names it.
    EditHistory::Place SelectedPlace() const;
    // The list and the pages after a step was undone or redone.
    void ShowStep(const EditHistory::Shown &shown);

    AppState &m_state;
    Prompts &m_prompts;
    Desktop &m_desktop;
    Documents &m_documents;
    EditHistory m_history;
    // The menus and the commands' actions by their names.
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QAction *> m_actions;
    StyleListDelegate *m_listDelegate = nullptr;
    StyleNode::Look m_look; // what every entry of the style list shows alike
    // The entries that show the mark of a change since the last save.
    mutable QSet<QTreeWidgetItem *> m_markedNodes;
    int m_currentBlock = -1; // the block selected in the list, when a block is
    int m_innerBlock = -1;   // the block of the rule inside one that is selected
    int m_currentInner = -1; // that rule's index among the block's rules; -1: none selected
    QTreeWidgetItem *m_nodeAtPress = nullptr; // the selected node when the mouse went down
    bool m_updating = false;
    // Whether the clipboard held text when the File menu last opened; before it first opens,
    // New from clipboard is offered, and finds out for itself.
    bool m_clipboardHasText = true;
    int m_toolbarWidth = 0; // the file toolbar's width with every button showing
    int m_editPanelWidth = 0;
    int m_editPanelBottom = 0;
};
