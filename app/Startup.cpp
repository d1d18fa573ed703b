#include "app/Startup.h"

#include "app/AppState.h"
#include "app/PreviewPage.h"
#include "model/TextHelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace Startup {

QString StripQuotes(const QString &text)
{
    const QChar quote = QLatin1Char('"');
    QString working = text.startsWith(quote) ? text.mid(1) : text;
    if (text.endsWith(quote))
        working.chop(1);
    return working;
}

QString CommandLinePath(const QString &arguments, const QString &workingFolder)
{
    const QString trimmed = TextHelpers::TrimSpaces(arguments).toString();
    // A lone quotation mark is both the first and the last character: nothing is left.
    if (trimmed == QLatin1String("\""))
        return {};
    const QString path = TextHelpers::TrimSpaces(StripQuotes(trimmed)).toString();
    if (path.isEmpty() || !QDir::isRelativePath(path))
        return path;
    return QDir::toNativeSeparators(QDir(workingFolder).absoluteFilePath(path));
}

void CompleteHelpFilePath(AppState &state, const QString &programFolder)
{
    if (state.HelpFilePath.contains(QDir::separator()))
        return;
    // The help pages sit beside the program in the build tree and in the data folder once
    // installed. When neither has the file, the path stays beside the program.
    const QDir folder(programFolder);
    const QString beside = folder.filePath(state.HelpFilePath);
    const QString installed =
        folder.filePath(QStringLiteral(TOVEL_HELP_FROM_PROGRAM "/") + state.HelpFilePath);
    const bool useInstalled = !QFileInfo::exists(beside) && QFileInfo::exists(installed);
    state.HelpFilePath =
        QDir::toNativeSeparators(QDir::cleanPath(useInstalled ? installed : beside));
}

void PreparePreview(AppState &state, const QString &tempFolder)
{
    // A temporary folder that does not exist (TMPDIR set to a folder that is gone) gives way to
    // the system's own.
    const QDateTime start = QDateTime::currentDateTime();
    for (const QString &folder : {TextHelpers::TrimSpaces(tempFolder).toString(), QStringLiteral("/tmp")}) {
        PreviewPage::RemoveStalePreviewFiles(folder, start);
        state.PreviewFilePath = PreviewPage::CreatePreviewFile(folder, &state.PreviewFile);
        if (!state.PreviewFilePath.isEmpty())
            break;
    }
    state.PreviewTemplate =
        PreviewPage::LoadResourceText(QStringLiteral("PreviewWindow"), QStringLiteral("File"));
}

} // namespace Startup
