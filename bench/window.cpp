// Opens a stylesheet in the real window on the offscreen platform and prints, median and worst
// of several runs, the time from the open command (in an empty window) to a filled style list,
// the time of one selection change (every editor loaded, the code view and the raw box filled,
// the preview page written), and the time of saving after a change to one rule; also how much
// the process's peak memory grew while the file was first opened, and the time of undoing and
// of redoing a change to one rule and a rename (each selects the rule again and shows it).
// Usage:
//   tovel_bench_window [--keep] [FILE | --synthetic MB]
// --keep opens and saves with the original formatting kept. The default file is the largest
// corpus stylesheet.

#include "SyntheticStylesheet.h"

#include "app/AppState.h"
#include "support/FakeDesktop.h"
#include "support/SilentPrompts.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

#include <sys/resource.h>

#include <algorithm>
#include <vector>

namespace {

struct Figures
{
    double median;
    double worst;
};

Figures Summarise(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

QString Ms(double value, int decimals = 1)
{
    return QString::number(value, 'f', decimals);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir temp;
    bool keep = false;
    double synthetic = 0;
    QString path;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        if (arg == "--keep")
            keep = true;
        else if (arg == "--synthetic" && i + 1 < argc)
            synthetic = QByteArray(argv[++i]).toDouble();
        else
            path = QString::fromLocal8Bit(arg);
    }
    if (synthetic > 0) {
        path = temp.filePath(QStringLiteral("synthetic.css"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(SyntheticStylesheet(qsizetype(synthetic * 1e6), 1).toUtf8()) < 0)
            return 1;
    }
    if (path.isEmpty()) {
        qint64 largest = -1;
        const QDir corpus(QStringLiteral(TOVEL_SHARED_CORPUS));
        for (const QFileInfo &file : corpus.entryInfoList({QStringLiteral("*.css")}, QDir::Files)) {
            if (file.size() > largest) {
                largest = file.size();
                path = file.filePath();
            }
        }
    }
    QTemporaryDir registry;
    qputenv("TOVELSTYLE_REGISTRY_DIR", registry.path().toLocal8Bit());
    SilentPrompts prompts;
    FakeDesktop desktop;
    Program program(prompts, desktop);
    program.Main(QString(), QCoreApplication::applicationDirPath(), temp.path());
    MainForm &window = *program.Window;
    program.State.KeepOriginalFormatting = keep;
    QTextStream out(stdout);
    const qint64 fileSize = QFileInfo(path).size();
    const int runs = fileSize > 5000000 ? 3 : 15;

    std::vector<double> opens;
    const long peakBefore = PeakResidentKiB();
    for (int run = 0; run < runs; ++run) {
        // Each open starts from an empty document, as opening a file at start-up does: the
        // time holds no tearing down of the one before.
        program.State.DocumentModified = false;
        program.DocumentOperations.NewDocument();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        program.DocumentOperations.OpenDocument(path);
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }
    const long peakGrowth = PeakResidentKiB() - peakBefore;

    std::vector<double> selections;
    const int count = window.StyleList->topLevelItemCount();
    for (int run = 0; run < 200 && count > 0; ++run) {
        QTreeWidgetItem *node = window.StyleList->topLevelItem((run * 37) % count);
        QElapsedTimer timer;
        timer.start();
        window.StyleList->setCurrentItem(node);
        selections.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }

    // Opening every block that holds rules: each one's entries are made on its first opening.
    double expandAll = 0;
    double expandWorst = 0;
    int expanded = 0;
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem *node = window.StyleList->topLevelItem(i);
        if (node->childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator)
            continue;
        QElapsedTimer timer;
        timer.start();
        node->setExpanded(true);
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        expandAll += ms;
        expandWorst = std::max(expandWorst, ms);
        ++expanded;
    }

    // A change to one rule, then Save: the file is written again each time.
    std::vector<double> saves;
    const QString copy = temp.filePath(QStringLiteral("saved.css"));
    QFile::remove(copy);
    QFile::copy(path, copy);
    program.DocumentOperations.OpenDocument(copy);
    for (int run = 0; run < 10 && count > 0; ++run) {
        window.StyleList->setCurrentItem(window.StyleList->topLevelItem((run * 101) % count));
        window.UpdateStyle(QStringLiteral("color"), QStringLiteral("#%1").arg(run, 6, 10, QLatin1Char('0')),
                           false);
        QElapsedTimer timer;
        timer.start();
        program.DocumentOperations.SaveDocument();
        saves.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    // A change to one rule and a rename, each undone and redone: the undo and the redo select
    // the rule and show it again; the rename moves its entry in the list.
    std::vector<double> undos[2];
    std::vector<double> redos[2];
    for (int run = 0; run < 20 && count > 0; ++run) {
        window.StyleList->setCurrentItem(window.StyleList->topLevelItem((run * 53) % count));
        if (!program.State.CurrentStyle)
            continue;
        if (run % 2 == 0)
            window.UpdateStyle(QStringLiteral("color"), QStringLiteral("#123456"), false);
        else
            window.AfterLabelEdit(QStringLiteral(".bench-renamed-%1").arg(run));
        QElapsedTimer timer;
        timer.start();
        window.Undo();
        undos[run % 2].push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        window.Redo();
        redos[run % 2].push_back(double(timer.nsecsElapsed()) / 1e6);
        window.Undo();
        QCoreApplication::processEvents();
    }

    const Figures open = Summarise(opens);
    const Figures select = Summarise(selections);
    const Figures save = Summarise(saves);
    out << QFileInfo(path).fileName() << " (" << Ms(fileSize / 1e6, 2) << " MB"
        << (keep ? ", original formatting kept" : ", tidy") << "): " << count << " entries\n"
        << "open to filled list: median " << Ms(open.median) << " ms, worst " << Ms(open.worst)
        << " ms (" << opens.size() << " runs)\n"
        << "selection change:    median " << Ms(select.median, 2) << " ms, worst "
        << Ms(select.worst, 2) << " ms (" << selections.size() << " runs)\n"
        << "opening blocks:      " << expanded << " blocks, " << Ms(expandAll) << " ms in all, worst "
        << Ms(expandWorst, 2) << " ms\n"
        << "save after one edit: median " << Ms(save.median) << " ms, worst " << Ms(save.worst)
        << " ms (" << saves.size() << " runs)\n"
        << "peak memory growth while opening: " << Ms(peakGrowth / 1024.0) << " MiB ("
        << Ms(peakGrowth * 1024.0 / double(fileSize), 2) << " x the file)\n";
    for (int kind = 0; kind < 2; ++kind) {
        if (undos[kind].empty())
            continue;
        const Figures undo = Summarise(undos[kind]);
        const Figures redo = Summarise(redos[kind]);
        out << (kind == 0 ? "undo of a change:    median " : "undo of a rename:    median ")
            << Ms(undo.median, 2) << " ms, worst " << Ms(undo.worst, 2) << " ms; redo: median "
            << Ms(redo.median, 2) << " ms, worst " << Ms(redo.worst, 2) << " ms ("
            << undos[kind].size() << " runs)\n";
    }
    program.State.DocumentModified = false;
    window.close();
    return 0;
}
