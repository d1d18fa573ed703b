/*
 * Holds the static tables the main window builds its menus, actions and file toolbar from, and the
 * rule that enables each command. Each table is a function-local static built on first use and
 * returned by reference, so its rows keep their addresses for the program's life. Captions and
 * tooltips are only marked for translation in the MainForm context and are translated where they
 * are read. Enabled combines a row's rule with a Situation the window fills in.
 */
#include "ui/main/CommandTable.h"

#include <QtGlobal>

#include <cstring>

// Compares the text, not the pointer, so a "-" from any source counts. Every row therefore needs a
// non-null caption.
bool Command::IsSeparator() const
{
    return std::strcmp(caption, "-") == 0;
}

namespace CommandTable {

namespace {

// Object names of the menus. Each command row names its menu with one of these, and Menus gives
// the same strings.
constexpr const char *kFile = "FileMenu";
constexpr const char *kEdit = "EditMenu";
constexpr const char *kStyle = "StyleMenu";
constexpr const char *kHelp = "HelpMenu";

Command Separator(const char *name, const char *menu)
{
    return Command(name, menu, "-", nullptr);
}

} // namespace

const std::vector<MenuEntry> &Menus()
{
    // StyleMenu is the only entry whose third field is true, so it alone is disabled as a whole
    // while a raw CSS edit is pending.
    static const std::vector<MenuEntry> menus = {
        {kFile, QT_TRANSLATE_NOOP("MainForm", "&File"), false},
        {kEdit, QT_TRANSLATE_NOOP("MainForm", "&Edit"), false},
        // A style whose text is being edited may not be left or changed another way.
        {kStyle, QT_TRANSLATE_NOOP("MainForm", "&Style"), true},
        {kHelp, QT_TRANSLATE_NOOP("MainForm", "&Help"), false},
    };
    return menus;
}

const std::vector<Command> &Commands()
{
    using Rule = CommandRule;
    // Rows are in menu order, and the file toolbar takes its buttons in this order too. Moving a
    // row that has a Button therefore moves its button and can change where the toolbar's
    // separators fall.
    static const std::vector<Command> commands = {
        Command("NewFileItem", kFile, QT_TRANSLATE_NOOP("MainForm", "&New"),
                &MainForm::FileNewCommand)
            .Button("New", "New", QT_TRANSLATE_NOOP("MainForm", "New stylesheet")),
        Command("NewFromClipboardItem", kFile, QT_TRANSLATE_NOOP("MainForm", "New from clipboard"),
                &MainForm::NewFromClipboard)
            .When(Rule::ClipboardHasText),
        Command("OpenFileItem", kFile, QT_TRANSLATE_NOOP("MainForm", "&Open..."),
                &MainForm::FileOpenCommand)
            .Keys("Ctrl+O")
            .Button("Open", "Open", QT_TRANSLATE_NOOP("MainForm", "Open stylesheet or HTML file")),
        Command("SaveFileItem", kFile, QT_TRANSLATE_NOOP("MainForm", "&Save"),
                &MainForm::FileSaveCommand)
            .Keys("Ctrl+S")
            .Button("Save", "Save", QT_TRANSLATE_NOOP("MainForm", "Save stylesheet")),
        Command("SaveFileAsItem", kFile, QT_TRANSLATE_NOOP("MainForm", "Save &as..."),
                &MainForm::FileSaveAsCommand),
        Separator("FileDiv1", kFile),
        Command("KeepFormattingItem", kFile,
                QT_TRANSLATE_NOOP("MainForm", "Keep Original &Formatting"),
                &MainForm::KeepFormattingCommand)
            .Checkable(),
        Separator("FileDiv2", kFile),
        Command("ExitItem", kFile, QT_TRANSLATE_NOOP("MainForm", "E&xit"),
                &MainForm::FileExitCommand),

        // Undo and redo wait for a raw CSS edit: the box keeps its own undo for the text.
        Command("UndoItem", kEdit, QT_TRANSLATE_NOOP("MainForm", "&Undo"), &MainForm::Undo)
            .Keys("Ctrl+Z")
            .Button("Undo", "Undo", QT_TRANSLATE_NOOP("MainForm", "Undo"))
            .Theme("edit-undo")
            .When(Rule::CanUndo)
            .WaitsForRawEdit(),
        Command("RedoItem", kEdit, QT_TRANSLATE_NOOP("MainForm", "&Redo"), &MainForm::Redo)
            .Keys("Ctrl+Shift+Z; Ctrl+Y")
            .Button("Redo", "Redo", QT_TRANSLATE_NOOP("MainForm", "Redo"))
            .Theme("edit-redo")
            .When(Rule::CanRedo)
            .WaitsForRawEdit(),

        // Ctrl+N belongs to New style; the File menu's New has no shortcut.
        Command("NewStyleItem", kStyle, QT_TRANSLATE_NOOP("MainForm", "&New style"),
                &MainForm::NewStyle)
            .Keys("Ctrl+N")
            .Button("AddStyle", "NewStyle", QT_TRANSLATE_NOOP("MainForm", "Add style"))
            .WaitsForRawEdit(),
        Command("RenameStyleItem", kStyle, QT_TRANSLATE_NOOP("MainForm", "Rena&me style"),
                &MainForm::RenameStyle)
            .Keys("F2")
            .When(Rule::StyleSelected)
            .WaitsForRawEdit(),
        Command("RemoveStyleItem", kStyle, QT_TRANSLATE_NOOP("MainForm", "&Remove style"),
                &MainForm::RemoveStyle)
            .Button("RemoveStyle", "RemoveStyle", QT_TRANSLATE_NOOP("MainForm", "Remove style"))
            .When(Rule::StyleOrBlockSelected)
            .WaitsForRawEdit(),
        Separator("StyleDiv1", kStyle),
        Command("PreviewStyleItem", kStyle, QT_TRANSLATE_NOOP("MainForm", "&Preview in browser"),
                &MainForm::PreviewInBrowser)
            .Keys("F11")
            .Button("Preview", "Preview",
                    QT_TRANSLATE_NOOP("MainForm", "Preview style in browser"))
            .When(Rule::StyleOrBlockSelected)
            .WaitsForRawEdit(),

        Command("HelpItem", kHelp, QT_TRANSLATE_NOOP("MainForm", "&Help Topics"),
                &MainForm::ShowHelp)
            .Keys("F1")
            .Button("Help", "Help", QT_TRANSLATE_NOOP("MainForm", "TovelStyle Help")),
        Separator("HelpDiv", kHelp),
        Command("AboutItem", kHelp, QT_TRANSLATE_NOOP("MainForm", "&About TovelStyle..."),
                &MainForm::ShowAbout),
    };
    return commands;
}

bool Enabled(const Command &command, const Situation &now)
{
    // A pending raw CSS edit overrides the rule: Undo is disabled while rawEditPending is true,
    // even with a step to undo.
    if (command.waitsForRawEdit && now.rawEditPending)
        return false;
    // Each rule reads one Situation flag, except StyleOrBlockSelected, which accepts either flag.
    // A row with Always and no wait is enabled in every situation.
    switch (command.rule) {
    case CommandRule::Always:
        return true;
    case CommandRule::StyleSelected:
        return now.styleSelected;
    case CommandRule::StyleOrBlockSelected:
        return now.styleSelected || now.blockSelected;
    case CommandRule::ClipboardHasText:
        return now.clipboardHasText;
    case CommandRule::CanUndo:
        return now.canUndo;
    case CommandRule::CanRedo:
        return now.canRedo;
    }
    // Reached only by a value outside the enum's listed rules, which is then disabled.
    return false;
}

} // namespace CommandTable
