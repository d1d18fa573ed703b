// Opens a real stylesheet in the real window on the offscreen platform and prints, median and
// worst of many runs, the time from the open command to a filled style list, and the time of
// one selection change (every editor loaded, the code view and the raw box filled, the preview
// page written). Usage: tovel_bench_window [FILE] (default: the largest corpus stylesheet).

#include "support/FakeDesktop.h"
#include "support/SilentPrompts.h"
#include "ui/main/MainForm.h"
#include "ui/main/Program.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeWidget>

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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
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
    QTemporaryDir temp;
    QTemporaryDir registry;
    qputenv("TOVELSTYLE_REGISTRY_DIR", registry.path().toLocal8Bit());
    SilentPrompts prompts;
    FakeDesktop desktop;
    Program program(prompts, desktop);
    program.Main(QString(), QCoreApplication::applicationDirPath(), temp.path());
    MainForm &window = *program.Window;
    QTextStream out(stdout);

    std::vector<double> opens;
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer timer;
        timer.start();
        program.DocumentOperations.OpenDocument(path);
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents();
    }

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

    const Figures open = Summarise(opens);
    const Figures select = Summarise(selections);
    out << QFileInfo(path).fileName() << ": " << count << " entries\n"
        << "open to filled list: median " << QString::number(open.median, 'f', 1) << " ms, worst "
        << QString::number(open.worst, 'f', 1) << " ms (" << opens.size() << " runs)\n"
        << "selection change:    median " << QString::number(select.median, 'f', 2)
        << " ms, worst " << QString::number(select.worst, 'f', 2) << " ms (" << selections.size()
        << " runs)\n";
    program.State.DocumentModified = false;
    window.close();
    return 0;
}
