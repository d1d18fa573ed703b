#pragma once

#include <QList>
#include <QObject>
#include <QRect>

class QWidget;

// Remembers the main window's size and position (and whether it was maximised) in the
// registry store under the current user's key, and restores them at the next start within
// the screens there are then. Saved whenever the window is asked to close.
class WindowPlacement : public QObject
{
    Q_OBJECT

public:
    // Restores the window's placement before it is shown, and watches it from then on.
    explicit WindowPlacement(QWidget *window);

    void Save() const;
    void Restore();

    static QString KeyPath();
    // The saved client rectangle brought within the screens' available areas: onto the screen
    // it overlaps most (the first when none), no larger than that screen and no smaller than
    // minimum. Null when nothing is saved.
    static QRect Fit(const QRect &saved, const QList<QRect> &screens, const QSize &minimum);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
};
