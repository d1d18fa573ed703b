#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Opens one key of the per-user registry store by a full path that starts with a hive name,
// and reads and writes its values. Opening creates the key when it is missing. Nothing is ever
// reported: an operation on a class with no key open does nothing, reads give "" or 0.
//
// The store is one file per hive in StoreFolder(); the TOVELSTYLE_REGISTRY_DIR environment
// variable moves it (tests point it at a temporary folder). Key and value names compare
// without regard to letter case and keep the case they were created with; enumeration follows
// creation order.
class FBRegistry
{
public:
    FBRegistry() = default;
    ~FBRegistry();
    FBRegistry(const FBRegistry &) = delete;
    FBRegistry &operator=(const FBRegistry &) = delete;

    QString RootPath() const { return m_rootPath; }
    // Closes any open key, then opens (creating) the key the path names.
    void setRootPath(const QString &newValue);
    // Closes the open key; with none open, nothing changes.
    void Reset();

    // A missing value reads as blanks, a number value as its four bytes: callers trim.
    QString Value(const QString &strValueName) const;
    void setValue(const QString &strValueName, const QString &strNewValue);
    qint32 ValueLong(const QString &strValueName) const;
    void setValueLong(const QString &strValueName, qint32 lngNewValue);
    void DeleteValue(const QString &strValueName);
    // Deletes a subkey that has no subkeys of its own.
    void DeleteKey(const QString &strKeyName);
    // Name and data of every value; a key without values gives one empty pair.
    void GetAllValues(QList<std::pair<QString, QString>> &strArray) const;
    // Names of the subkeys; a key without subkeys gives one empty name.
    void GetAllSubkeys(QStringList &strArray) const;

    bool IsOpen() const { return m_open; }
    static QString StoreFolder();
    // The key under which programs register their paths: followed by a program's file name,
    // its default value is that program's full path.
    static QString AppPathsKey()
    {
        return QStringLiteral(
            "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\");
    }

private:
    bool m_open = false;
    QString m_rootPath;
    QString m_hive;
    QStringList m_keyPath;
};
