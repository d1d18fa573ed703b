#pragma once

#include <QIcon>
#include <QString>

// The 16 x 16 pictures of the toolbars and the style list, drawn by the program: "Text", "Box",
// "Background", "Position", "Misc", "Other", "TovelPalette", "New", "Open", "Save", "Undo",
// "Redo", "NewStyle", "RemoveStyle", "Preview", "Help", "Style" and "Block". An unknown key
// gives an empty icon. The page buttons' pictures are drawn in the theme's button text and
// link colours of the moment.
namespace ToolbarIcons {

QIcon Icon(const QString &key);

} // namespace ToolbarIcons
