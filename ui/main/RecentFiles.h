#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class Documents;
class QAction;
class QMenu;

// The File menu's "Recent Files": up to eight documents opened or saved, the most recent
// first. A file that is no longer there is shown greyed out; "Remove Missing Files" and
// "Clear List" take entries away. The list lives in the registry store under the current
// user's key, so every start shows it.
class RecentFiles : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMaximum = 8;

    // Opens the document at a path: the window's own open, which first ends what is being
    // edited, as every other way of opening does.
    using Open = std::function<void(const QString &path)>;

    // Adds the submenu to fileMenu before the action named "FileDiv1" (the line above Exit),
    // or at the end; its items open documents through open, and documents tells this list of
    // every file opened or saved.
    RecentFiles(QMenu *fileMenu, Documents &documents, Open open, QObject *parent = nullptr);

    QMenu *Menu() const { return m_menu; }
    QStringList Paths() const { return m_paths; }
    // Puts the path first, once, and keeps the list at kMaximum.
    void Add(const QString &path);
    void RemoveMissing();
    void Clear();

    // The registry key of the list, and the list itself as the store holds it.
    static QString KeyPath();
    static QStringList Load();
    static void Save(const QStringList &paths);

private:
    void Rebuild();

    Open m_open;
    QMenu *m_menu = nullptr;
    QStringList m_paths;
};
