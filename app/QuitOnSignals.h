#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the event loop normally when the program is asked to stop by a signal (SIGTERM at a
// desktop logout, SIGHUP when its terminal goes, SIGINT from Ctrl+C), so what follows the loop
// still runs: the preview file is removed. The signal handler only writes a byte into a pipe;
// the loop reads it and quits.
class QuitOnSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignals(QObject *parent = nullptr);
    ~QuitOnSignals() override;

private:
    void Quit();

    QSocketNotifier *m_notifier = nullptr;
};
