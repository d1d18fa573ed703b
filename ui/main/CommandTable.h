#pragma once

// The handlers are members of the window; its whole type is known wherever a row is read.
#include "ui/main/MainForm.h"

#include <vector>

// When a command may run.
enum class CommandRule {
    Always,
    StyleSelected,        // a style is selected
    StyleOrBlockSelected, // a style or a block is selected
    ClipboardHasText,     // the clipboard holds text
    CanUndo,              // there is a step to undo
    CanRedo,              // there is a step to redo
};

// One command of the main window: its menu item, and its file toolbar button when it has a key.
// A row starts with Command(name, menu, caption, handler) and names every other field it sets:
//   Command("SaveFileItem", "FileMenu", "&Save", &MainForm::FileSaveCommand)
//       .Keys("Ctrl+S").Button("Save", "Save", "Save stylesheet")
// A row whose caption is "-" is a separator line in its menu.
struct Command
{
    using Run = void (MainForm::*)();

    const char *name = nullptr;       // the action's object name, as Action(name) finds it
    const char *menu = nullptr;       // the object name of the menu it stands in
    const char *caption = nullptr;    // with its access key
    const char *shortcuts = nullptr;  // portable key text, "; " between several
    const char *toolbarKey = nullptr; // the file toolbar button's key; none for no button
    const char *icon = nullptr;       // the program's own picture, by its ToolbarIcons key
    const char *themeIcon = nullptr;  // the desktop theme's picture, when the theme has one
    const char *tooltip = nullptr;    // the button's tooltip, which is also its spoken name
    CommandRule rule = CommandRule::Always;
    bool waitsForRawEdit = false;     // disabled while a raw CSS edit is pending
    bool checkable = false;           // a menu item with a tick; its handler reads the tick
    Run run = nullptr;

    constexpr Command(const char *name, const char *menu, const char *caption, Run run)
        : name(name), menu(menu), caption(caption), run(run)
    {
    }

    constexpr Command Keys(const char *keys) const
    {
        Command row = *this;
        row.shortcuts = keys;
        return row;
    }
    constexpr Command Button(const char *key, const char *picture, const char *tip) const
    {
        Command row = *this;
        row.toolbarKey = key;
        row.icon = picture;
        row.tooltip = tip;
        return row;
    }
    constexpr Command Theme(const char *themePicture) const
    {
        Command row = *this;
        row.themeIcon = themePicture;
        return row;
    }
    constexpr Command When(CommandRule when) const
    {
        Command row = *this;
        row.rule = when;
        return row;
    }
    constexpr Command WaitsForRawEdit() const
    {
        Command row = *this;
        row.waitsForRawEdit = true;
        return row;
    }
    constexpr Command Checkable() const
    {
        Command row = *this;
        row.checkable = true;
        return row;
    }

    bool IsSeparator() const;
};

// A menu of the menu bar.
struct MenuEntry
{
    const char *name;
    const char *caption;
    bool waitsForRawEdit; // the whole menu is disabled while a raw CSS edit is pending
};

namespace CommandTable {

// The menus in menu-bar order.
const std::vector<MenuEntry> &Menus();
// Every command in menu order. The file toolbar shows those with a key in the same order, a
// separator before a button whose menu differs from the previous button's or that follows a
// separator line of its menu.
const std::vector<Command> &Commands();

// What the enabling rules look at.
struct Situation
{
    bool styleSelected = false;
    bool blockSelected = false;
    bool clipboardHasText = false;
    bool canUndo = false;
    bool canRedo = false;
    bool rawEditPending = false;
};
bool Enabled(const Command &command, const Situation &now);

} // namespace CommandTable
