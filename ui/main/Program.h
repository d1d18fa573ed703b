#pragma once

#include "app/AppState.h"
#include "app/Documents.h"

#include <QString>

#include <memory>

class Desktop;
class MainForm;
class Prompts;
class RecentFiles;
class WindowPlacement;

// The running program: the one application state, the document operations and the main
// window, started in a fixed order.
class Program
{
public:
    Program(Prompts &prompts, Desktop &desktop);
    ~Program();

    // Start-up: completes the help-file path, prepares the preview file and its template,
    // makes the window (its placement restored, the recent files in its File menu) and an
    // empty document, shows the window when asked to, then opens the file the command-line
    // text names.
    void Main(const QString &arguments, const QString &programFolder, const QString &tempFolder,
              bool show = true);
    // Opens the file the command-line text names, if it names one.
    void OpenCommandLineFile(const QString &arguments);

    AppState State;
    Documents DocumentOperations;
    std::unique_ptr<MainForm> Window;
    // Both belong to the window and go with it.
    RecentFiles *Recent = nullptr;
    WindowPlacement *Placement = nullptr;

private:
    Prompts &m_prompts;
    Desktop &m_desktop;
};
