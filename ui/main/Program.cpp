/*
 * Starts the program in a fixed order and unhooks it on the way down. Main builds the shared
 * state's preview, the window, its placement and its recent-files menu, joins the document
 * operations to the window, then makes an empty document before any command-line file is opened.
 * The destructor clears both callbacks held by the document operations before the window is
 * destroyed.
 */
#include "ui/main/Program.h"

#include "app/Startup.h"
#include "ui/main/DesignFace.h"
#include "ui/main/MainForm.h"
#include "ui/main/RecentFiles.h"
#include "ui/main/WindowPlacement.h"

#include <QDir>

Program::Program(Prompts &prompts, Desktop &desktop)
    : DocumentOperations(State, prompts), m_prompts(prompts), m_desktop(desktop)
{
}

Program::~Program()
{
    // The document operations must not reach a window that is gone.
    DocumentOperations.setWindow(nullptr);
    // The file-used callback calls into the RecentFiles list, which the window owns and deletes
    // with itself.
    DocumentOperations.setFileUsed({});
}

void Program::Main(const QString &arguments, const QString &programFolder,
                   const QString &tempFolder, bool show)
{
    DesignFace::Load();
    Startup::CompleteHelpFilePath(State, programFolder);
    // The window's load step writes the welcome page, so the preview file comes first.
    Startup::PreparePreview(State, tempFolder);
    Window = std::make_unique<MainForm>(State, m_prompts, m_desktop, DocumentOperations);
    DocumentOperations.setWindow(Window.get());
    Placement = new WindowPlacement(Window.get());
    MainForm *window = Window.get();
    // Recent files open through the window's own OpenFile, so an open rename or pending edit ends
    // first.
    Recent = new RecentFiles(
        Window->FileMenu, DocumentOperations,
        [window](const QString &path) { window->OpenFile(path); }, window);
    DocumentOperations.NewDocument();
    if (show)
        Window->show();
    // An empty path from the command line opens nothing, and the empty document stays.
    OpenCommandLineFile(arguments);
}

void Program::OpenCommandLineFile(const QString &arguments)
{
    const QString path = Startup::CommandLinePath(arguments, QDir::currentPath());
    if (!path.isEmpty())
        DocumentOperations.OpenDocument(path);
}
