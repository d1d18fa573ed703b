#pragma once

#include <QObject>
#include <QStringList>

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

    // Adds the submenu to fileMenu before the action named "FileDiv1" (the line above Exit),
    // or at the end; its items open documents through documents, which in turn tells this list
    // of every file opened or saved.
    RecentFiles(QMenu *fileMenu, Documents &documents, QObject *parent = nullptr);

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

    Documents &m_documents;
    QMenu *m_menu = nullptr;
    QStringList m_paths;
};
