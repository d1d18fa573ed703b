#pragma once

#include <QIcon>

// The program's own icon, the picture its desktop entry shows, at every size the icon theme
// gets: the window and the taskbar show the same.
namespace ProgramIcon {

QIcon Icon();

} // namespace ProgramIcon
