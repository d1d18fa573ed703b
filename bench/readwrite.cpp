// Reads stylesheets into the model and writes them back, and reports the speed and the peak
// memory. Usage:
//   tovel_bench_readwrite FILE...            each file, read from disk once, then timed
//   tovel_bench_readwrite --synthetic MB     a generated stylesheet of MB megabytes
//   tovel_bench_readwrite --crafted RULES    rules in an order crafted against a quicksort
//                                            with a middle pivot
//   tovel_bench_readwrite --repeated RULES   one selector in every rule, each rule with a
//                                            property of its own
//   tovel_bench_readwrite --write-synthetic MB PATH   writes a generated stylesheet to PATH
//   tovel_bench_readwrite --open PATH        opens the file once as the program does (read,
//                                            decode, read into the model) and reports the time
//                                            and the peak memory against the file's size
// --keep before any of these reads and writes with the original formatting kept.
// Peak memory is the process's maximum resident size, so run one large input per process.

#include "SyntheticStylesheet.h"

#include "app/AppState.h"
#include "app/DocumentText.h"
#include "tests/support/SilentPrompts.h"
#include "model/StyleSheetObject.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <sys/resource.h>

#include <cmath>
#include <vector>

namespace {

long PeakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One read and write of the text; returns seconds. The stylesheet gets a text of its own, as
// it does when a file is opened, so the time holds no copy that the program never makes.
bool g_keep = false;

double ReadWrite(const QString &source, bool html, qsizetype &writtenSize, int &styles)
{
    AppState state;
    state.KeepOriginalFormatting = g_keep;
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

// The classic partition sort with the middle element as pivot, which the writer once used;
// kept here only as the yardstick for the crafted order.
template <typename Less>
void ClassicQuickSort(std::vector<int> &items, qsizetype low, qsizetype high, Less less)
{
    while (low < high) {
        const int pivot = items[size_t(low + (high - low) / 2)];
        qsizetype i = low;
        qsizetype j = high;
        while (i <= j) {
            while (less(items[size_t(i)], pivot) && i < high)
                ++i;
            while (less(pivot, items[size_t(j)]) && j > low)
                --j;
            if (i <= j)
                std::swap(items[size_t(i++)], items[size_t(j--)]);
        }
        if (j - low < high - i) {
            ClassicQuickSort(items, low, j, less);
            low = i;
        } else {
            ClassicQuickSort(items, i, high, less);
            high = j;
        }
    }
}

// Rules whose selectors come in the order that drives the classic sort quadratic: an adversary
// fixes each selector's rank only when a comparison needs it, always against the pivot.
QString CraftedStylesheet(int rules, qint64 &classicComparisons)
{
    std::vector<int> rank(size_t(rules), rules); // rules: not fixed yet
    int fixed = 0;
    int candidate = -1;
    std::vector<int> items(static_cast<size_t>(rules));
    for (int i = 0; i < rules; ++i)
        items[size_t(i)] = i;
    ClassicQuickSort(items, 0, rules - 1, [&](int x, int y) {
        int &rx = rank[size_t(x)];
        int &ry = rank[size_t(y)];
        if (rx == rules && ry == rules)
            (x == candidate ? rx : ry) = fixed++;
        if (rx == rules)
            candidate = x;
        else if (ry == rules)
            candidate = y;
        return rx < ry;
    });
    for (int &r : rank) {
        if (r == rules)
            r = fixed++;
    }
    classicComparisons = 0;
    std::vector<int> again = rank;
    ClassicQuickSort(again, 0, rules - 1, [&](int a, int b) {
        ++classicComparisons;
        return a < b;
    });
    QString text;
    for (int r : rank)
        text += QStringLiteral(".r%1 {color: red}\n").arg(r, 7, 10, QLatin1Char('0'));
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QTextStream out(stdout);
    if (argc > 1 && QByteArray(argv[1]) == "--keep") {
        g_keep = true;
        --argc;
        ++argv;
    }
    if (argc > 3 && QByteArray(argv[1]) == "--write-synthetic") {
        QFile file(QString::fromLocal8Bit(argv[3]));
        const QByteArray bytes =
            SyntheticStylesheet(qsizetype(QByteArray(argv[2]).toDouble() * 1e6), 1).toUtf8();
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() ? 0 : 1;
    }
    if (argc > 2 && QByteArray(argv[1]) == "--open") {
        // What opening costs, alone in its process: the peak is the opening's own.
        const QString path = QString::fromLocal8Bit(argv[2]);
        const double megabytes = QFileInfo(path).size() / 1e6;
        const long before = PeakResidentKiB();
        QElapsedTimer timer;
        timer.start();
        AppState state;
        state.KeepOriginalFormatting = g_keep;
        SilentPrompts prompts;
        state.CurrentStyleSheet = std::make_unique<StyleSheetObject>(state, prompts);
        QString text;
        TextEncoding encoding = TextEncoding::Utf8;
        bool keptBytes = false;
        if (!ReadDocumentFile(path, text, encoding, keptBytes))
            return 1;
        const double afterRead = (PeakResidentKiB() - before) / 1024.0;
        state.CurrentStyleSheet->setCode(std::move(text));
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        const double peak = (PeakResidentKiB() - before) / 1024.0;
        out << path << (g_keep ? " (original formatting kept)" : " (tidy)") << ": "
            << QString::number(megabytes, 'f', 2) << " MB, " << state.CurrentStyleSheet->Count()
            << " styles, opened in " << QString::number(ms, 'f', 1) << " ms, peak memory grew by "
            << QString::number(peak, 'f', 1) << " MiB ("
            << QString::number(peak / megabytes * 1.048576, 'f', 2) << " x the file; "
            << QString::number(afterRead / megabytes * 1.048576, 'f', 2)
            << " x after reading the file, before the stylesheet)\n";
        return 0;
    }
    if (argc < 2) {
        out << "usage: " << argv[0]
            << " FILE... | --synthetic MB | --crafted RULES | --repeated RULES\n";
        return 2;
    }
    if (QByteArray(argv[1]) == "--synthetic" && argc > 2) {
        const double megabytes = QByteArray(argv[2]).toDouble();
        QString text = SyntheticStylesheet(qsizetype(megabytes * 1e6), 1);
        const double size = text.toUtf8().size() / 1e6;
        Report(out, QStringLiteral("synthetic"), text, false, size);
        return 0;
    }
    if (QByteArray(argv[1]) == "--repeated" && argc > 2) {
        // One selector given again and again, each rule with a property of its own: the rules
        // merge into one style, which must not take a search of it per rule.
        const int rules = QByteArray(argv[2]).toInt();
        QString text;
        for (int i = 0; i < rules; ++i)
            text += QStringLiteral(".x { --p%1: %1; color: #%2 }\n")
                        .arg(i)
                        .arg(i, 6, 16, QLatin1Char('0'));
        Report(out, QStringLiteral("repeated"), text, false, text.toUtf8().size() / 1e6);
        return 0;
    }
    if (QByteArray(argv[1]) == "--crafted" && argc > 2) {
        const int rules = QByteArray(argv[2]).toInt();
        qint64 classic = 0;
        const QString text = CraftedStylesheet(rules, classic);
        out << "crafted order of " << rules << " rules: the classic middle-pivot sort makes "
            << classic << " comparisons on it (n log2 n = "
            << qint64(rules * std::log2(double(rules))) << ")\n";
        Report(out, QStringLiteral("crafted"), text, false, text.toUtf8().size() / 1e6);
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
