#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line: --help and --version print and end the program; everything else
// is one document path, spaces included (the words are joined with blanks, as a desktop that
// passes an unquoted path splits it); "--" ends the options, so a file named "--help" opens too.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Action { Run, Help, Version, Error };

    struct Result
    {
        Action action = Action::Run;
        // Run: the path text, for Startup::CommandLinePath. Help, Version, Error: what to print.
        QString text;
    };

    // The arguments begin with the program's name.
    static Result Parse(const QStringList &arguments);

    // True when the arguments ask for --help or --version before any "--": the program then
    // prints and ends without opening a window, so it needs no display.
    static bool AsksForText(const QStringList &arguments);
};
