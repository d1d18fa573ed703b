#pragma once

#include <QString>

class Desktop;

// Hands a file path or a web address to the desktop, which opens it with the user's default
// program. The outcome is not examined.
void ShellOpen(Desktop &desktop, const QString &target);
