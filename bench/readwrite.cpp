// Reads stylesheets into the model and writes them back, and reports the speed and the peak
// memory. Usage:
//   tovel_bench_readwrite FILE...            each file, read from disk once, then timed
//   tovel_bench_readwrite --synthetic MB     a generated stylesheet of MB megabytes
// Peak memory is the process's maximum resident size, so run one large input per process.

#include "SyntheticStylesheet.h"

#include "app/AppState.h"
#include "app/DocumentText.h"
#include "tests/support/SilentPrompts.h"
#include "model/StyleSheetObject.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>

namespace {

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One read and write of the text; returns seconds. The stylesheet gets a text of its own, as
// it does when a file is opened, so the time holds no copy that the program never makes.
double ReadWrite(const QString &source, bool html, qsizetype &writtenSize, int &styles)
{
    AppState state;
    SilentPrompts prompts;
    state.DocumentIsHtml = html;
    state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
    QString text(source.constData(), source.size());
    QElapsedTimer timer;
    timer.start();
    state.CurrentStyleSheet->setCode(std::move(text));
    const QString written = state.CurrentStyleSheet->Code();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    writtenSize = written.size();
    styles = state.CurrentStyleSheet->Count();
    return seconds;
}

void Report(QTextStream &out, const QString &name, const QString &text, bool html, double megabytes)
{
    // The first run meets memory the process has never touched (page faults); later runs reuse
    // it. Both are shown: the first is what opening a file costs once, the best what it costs
    // in a program that has been running.
    const int runs = megabytes < 5 ? 10 : 3;
    double first = 0;
    double best = 1e9;
    qsizetype written = 0;
    int styles = 0;
    for (int i = 0; i < runs; ++i) {
        const double seconds = ReadWrite(text, html, written, styles);
        if (i == 0)
            first = seconds;
        best = std::min(best, seconds);
    }
    out << name << ": " << QString::number(megabytes, 'f', 2) << " MB, " << styles
        << " styles, read+write " << QString::number(best * 1000, 'f', 1) << " ms, "
        << QString::number(megabytes / best, 'f', 1) << " MB/s (first run "
        << QString::number(megabytes / first, 'f', 1) << " MB/s), peak "
        << QString::number(PeakResidentKiB() / 1024.0, 'f', 1) << " MiB ("
        << QString::number(PeakResidentKiB() / 1024.0 / megabytes, 'f', 2) << " x input)\n";
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    if (argc < 2) {
        out << "usage: " << argv[0] << " FILE... | --synthetic MB\n";
        return 2;
    }
    if (QByteArray(argv[1]) == "--synthetic" && argc > 2) {
        const double megabytes = QByteArray(argv[2]).toDouble();
        QString text = SyntheticStylesheet(qsizetype(megabytes * 1e6), 1);
        const double size = text.toUtf8().size() / 1e6;
        Report(out, QStringLiteral("synthetic"), text, false, size);
        return 0;
    }
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            out << argv[i] << ": cannot open\n";
            return 1;
        }
        const QByteArray bytes = file.readAll();
        const QString name = file.fileName();
        Report(out, name, DecodeDocumentText(bytes), name.endsWith(u".html") || name.endsWith(u".htm"),
               bytes.size() / 1e6);
    }
    return 0;
}
