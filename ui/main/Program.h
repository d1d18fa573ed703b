#pragma once

#include "app/AppState.h"
#include "app/Documents.h"

#include <QString>

#include <memory>

class Desktop;
class MainForm;
class Prompts;

// The running program: the one application state, the document operations and the main
// window, started in a fixed order.
class Program
{
public:
    Program(Prompts &prompts, Desktop &desktop);
    ~Program();

    // Start-up: completes the help-file path, prepares the preview file and its template,
    // makes the window and an empty document, opens the file the command-line text names and
    // shows the window when asked to.
    void Main(const QString &arguments, const QString &programFolder, const QString &tempFolder,
              bool show = true);

    AppState State;
    Documents DocumentOperations;
    std::unique_ptr<MainForm> Window;

private:
    Prompts &m_prompts;
    Desktop &m_desktop;
};
