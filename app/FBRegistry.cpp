/*
 * Keeps an imitation of the registry in JSON files, one per hive, so that FBRegistry can open a
 * key by path and read, write, list and delete its values and subkeys. Each hive file holds a tree
 * in which a key object has a name, a keys array of subkeys, and a values array whose entries
 * carry a name, a type and data. Reads load the hive afresh on each call without locking. Every
 * change goes through ChangeHive, which locks, loads, edits through WithKey and writes the whole
 * file back. FBRegistry itself remembers only the open hive and key path, so setRootPath must
 * succeed before any other call does anything.
 */
#include "app/FBRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

#include <functional>

namespace {

// The hive names setRootPath accepts, compared with the first path part after it is uppercased.
const QStringList kHives = {
    QStringLiteral("HKEY_CLASSES_ROOT"), QStringLiteral("HKEY_CURRENT_USER"),
    QStringLiteral("HKEY_LOCAL_MACHINE"), QStringLiteral("HKEY_USERS"),
    QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
    QStringLiteral("HKEY_DYN_DATA")};

// A registry read fills a buffer of this many characters.
constexpr int kBufferSize = 32767;

// Field names of the key and value objects in a hive file, and the two type tags a value can
// carry.
const QString kName = QStringLiteral("name");
const QString kKeys = QStringLiteral("keys");
const QString kValues = QStringLiteral("values");
const QString kType = QStringLiteral("type");
const QString kData = QStringLiteral("data");
const QString kString = QStringLiteral("sz");
const QString kNumber = QStringLiteral("dword");

QString HiveFile(const QString &hive)
{
    // Each hive is stored as its name plus .json in the store folder, for example
    // HKEY_CURRENT_USER.json.
    return QDir(FBRegistry::StoreFolder()).filePath(hive + QStringLiteral(".json"));
}

enum class HiveState { Missing, Read, Damaged };

// Reads a hive. A file that is there but does not hold a JSON object (a stray byte, a cut end)
// is damaged; it reads as empty.
HiveState LoadHive(const QString &hive, QJsonObject &root)
{
    // root is emptied first, so a missing or damaged hive reads as an empty top key.
    root = QJsonObject();
    QFile file(HiveFile(hive));
    if (!file.exists())
        return HiveState::Missing;
    // A file that exists but cannot be opened also counts as damaged, so ChangeHive tries to set
    // it aside.
    if (!file.open(QIODevice::ReadOnly))
        return HiveState::Damaged;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON whose top level is an array or a scalar is damaged as well.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return HiveState::Damaged;
    root = document.object();
    return HiveState::Read;
}

QJsonObject LoadHive(const QString &hive)
{
    QJsonObject root;
    LoadHive(hive, root);
    return root;
}

bool SaveHive(const QString &hive, const QJsonObject &root)
{
    // QSaveFile writes to a temporary file and replaces the hive only on commit, so a failed save
    // leaves the old hive in place.
    QSaveFile file(HiveFile(hive));
    // Unbuffered, so a short write shows in write()'s count rather than vanishing at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = QJsonDocument(root).toJson();
    if (file.write(bytes) != bytes.size()) {
        // Drops the partly written temporary file so that the hive is not replaced.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Moves a damaged hive out of the way under a name of its own, never over an earlier one.
bool SetAside(const QString &hive)
{
    const QString path = HiveFile(hive);
    // Tries .damaged-1 through .damaged-999 and renames to the first free name; if all are taken
    // or the rename fails, the change is refused.
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + QStringLiteral(".damaged-%1").arg(n);
        if (!QFileInfo::exists(aside))
            return QFile::rename(path, aside);
    }
    return false;
}

// Reads, changes and writes a hive as one step that no other process can interleave with (a
// lock file beside the hive). A hive that did not parse is set aside first, never written
// over. change returns false when nothing is to be written.
bool ChangeHive(const QString &hive, const std::function<bool(QJsonObject &)> &change)
{
    // The store folder is created on the first change.
    if (!QDir().mkpath(FBRegistry::StoreFolder()))
        return false;
    QLockFile lock(HiveFile(hive) + QStringLiteral(".lock"));
    // Waits up to ten seconds for another holder of the lock; on timeout nothing is read or
    // written.
    if (!lock.tryLock(10000))
        return false;
    QJsonObject root;
    // A missing hive starts empty and is created by the save.
    if (LoadHive(hive, root) == HiveState::Damaged && !SetAside(hive))
        return false;
    // When change refuses, the hive file is not rewritten.
    return change(root) && SaveHive(hive, root);
}

int IndexByName(const QJsonArray &items, const QString &name)
{
    for (int i = 0; i < items.size(); ++i) {
        // Case-insensitive match on the name field, with the first match winning; used for both
        // key and value arrays.
        if (items[i].toObject().value(kName).toString().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Runs change on the key at path below key, creating missing keys when create is set. Returns
// false when a key is missing (and not created) or change refuses.
bool WithKey(QJsonObject &key, const QStringList &path, int depth, bool create,
             const std::function<bool(QJsonObject &)> &change)
{
    if (depth == path.size())
        return change(key);
    // QJsonObject and QJsonArray are values, so the subkey is copied out, changed, and written
    // back into keys and into key on the way up. For the path Software, X the walk finds Software
    // at depth 0 and X at depth 1, and calls change on X at depth 2.
    QJsonArray keys = key.value(kKeys).toArray();
    int at = IndexByName(keys, path[depth]);
    if (at < 0) {
        if (!create)
            return false;
        // A created key holds only its name; its keys and values arrays appear once something is
        // stored in them.
        keys.append(QJsonObject{{kName, path[depth]}});
        at = int(keys.size()) - 1;
    }
    QJsonObject sub = keys[at].toObject();
    // A refusal further down returns before anything is written back, so a read-only walk leaves
    // key unchanged.
    if (!WithKey(sub, path, depth + 1, create, change))
        return false;
    keys[at] = sub;
    key.insert(kKeys, keys);
    return true;
}

} // namespace

QString FBRegistry::StoreFolder()
{
    // When set and not empty, the environment variable replaces the standard folder entirely.
    const QString moved = qEnvironmentVariable("TOVELSTYLE_REGISTRY_DIR");
    if (!moved.isEmpty())
        return moved;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("TovelStyle/registry"));
}

FBRegistry::~FBRegistry()
{
    // Closing only clears members; nothing is written to the store here.
    Reset();
}

void FBRegistry::Reset()
{
    if (!m_open)
        return;
    m_open = false;
    m_rootPath.clear();
    m_hive.clear();
    m_keyPath.clear();
}

void FBRegistry::setRootPath(const QString &newValue)
{
    if (m_open)
        Reset();
    // Example: "hkey_current_user\Software\X\" loses its trailing backslash and gives the hive
    // HKEY_CURRENT_USER with the key path Software, X.
    QString path = newValue.trimmed();
    if (path.endsWith(u'\\'))
        path.chop(1);
    // Kept even when opening then fails, so RootPath reports what was asked for while IsOpen stays
    // false.
    m_rootPath = path;
    if (path.isEmpty())
        return;
    const qsizetype slash = path.indexOf(u'\\');
    // With no backslash, indexOf gives -1, and left(-1) returns the whole path as the hive name.
    const QString hive = path.left(slash).toUpper();
    if (!kHives.contains(hive))
        return;
    // A hive name alone opens the hive's own top key.
    const QStringList keyPath =
        slash < 0 ? QStringList() : path.mid(slash + 1).split(u'\\');
    // An empty segment, as from a doubled backslash, leaves the key closed.
    if (keyPath.contains(QString()))
        return;
    // Walks the path with create set and a change that always agrees, so missing keys are written
    // to the hive before the key counts as open.
    if (!ChangeHive(hive, [&](QJsonObject &root) {
            return WithKey(root, keyPath, 0, true, [](QJsonObject &) { return true; });
        }))
        return;
    m_open = true;
    m_hive = hive;
    m_keyPath = keyPath;
}

QString FBRegistry::Value(const QString &strValueName) const
{
    if (!m_open)
        return QString();
    QJsonObject root = LoadHive(m_hive);
    QJsonObject value;
    // Returning false keeps WithKey from writing anything back into the loaded copy.
    WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
        const QJsonArray values = key.value(kValues).toArray();
        const int at = IndexByName(values, strValueName);
        if (at >= 0)
            value = values[at].toObject();
        return false;
    });
    // A value that is not there leaves the read buffer as it was: all blanks.
    if (value.isEmpty())
        return QString(kBufferSize, u' ');
    // A number comes back as its four bytes, lowest first, one character each, with one trailing
    // zero dropped: 258 gives the characters 2, 1 and 0.
    if (value.value(kType).toString() == kNumber) {
        const quint32 number = quint32(value.value(kData).toInteger());
        QString bytes;
        for (int i = 0; i < 4; ++i)
            bytes += QChar(char16_t((number >> (8 * i)) & 0xFF));
        if (bytes.endsWith(QChar(u'\0')))
            bytes.chop(1);
        return bytes;
    }
    // Strings longer than the read buffer are cut to kBufferSize characters.
    return value.value(kData).toString().left(kBufferSize);
}

qint32 FBRegistry::ValueLong(const QString &strValueName) const
{
    if (!m_open)
        return 0;
    QJsonObject root = LoadHive(m_hive);
    qint32 result = 0;
    WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
        const QJsonArray values = key.value(kValues).toArray();
        const int at = IndexByName(values, strValueName);
        if (at < 0)
            return false;
        const QJsonObject value = values[at].toObject();
        if (value.value(kType).toString() == kNumber) {
            // Number data is stored as a JSON number and narrowed to 32 bits here.
            result = qint32(value.value(kData).toInteger());
        } else {
            // A string fits the four-byte buffer only when it is short; then its bytes show.
            const QByteArray bytes = value.value(kData).toString().toLatin1() + '\0';
            if (bytes.size() <= 4) {
                quint32 number = 0;
                for (int i = 0; i < bytes.size(); ++i)
                    number |= quint32(quint8(bytes[i])) << (8 * i);
                result = qint32(number);
            }
        }
        return false;
    });
    return result;
}

static void StoreValue(const QString &hive, const QStringList &keyPath, const QString &name,
                       const QJsonObject &value)
{
    // The key path is created again if it has been removed since the key was opened.
    ChangeHive(hive, [&](QJsonObject &root) {
        return WithKey(root, keyPath, 0, true, [&](QJsonObject &key) {
            QJsonArray values = key.value(kValues).toArray();
            const int at = IndexByName(values, name);
            // The whole value object is replaced, so a value's type can change between string and
            // number.
            QJsonObject stored = value;
            // A value keeps the letter case it was created with.
            stored.insert(kName, at >= 0 ? values[at].toObject().value(kName).toString() : name);
            if (at >= 0)
                values[at] = stored;
            else
                values.append(stored);
            key.insert(kValues, values);
            return true;
        });
    });
}

void FBRegistry::setValue(const QString &strValueName, const QString &strNewValue)
{
    // A string is stored with the string type tag and a number with the number tag; with no key
    // open, both setters do nothing.
    if (m_open)
        StoreValue(m_hive, m_keyPath, strValueName, {{kType, kString}, {kData, strNewValue}});
}

void FBRegistry::setValueLong(const QString &strValueName, qint32 lngNewValue)
{
    if (m_open)
        StoreValue(m_hive, m_keyPath, strValueName, {{kType, kNumber}, {kData, lngNewValue}});
}

void FBRegistry::DeleteValue(const QString &strValueName)
{
    if (!m_open)
        return;
    // A missing key or value refuses the change, so the hive file is not rewritten.
    ChangeHive(m_hive, [&](QJsonObject &root) {
        return WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
            QJsonArray values = key.value(kValues).toArray();
            const int at = IndexByName(values, strValueName);
            if (at < 0)
                return false;
            values.removeAt(at);
            key.insert(kValues, values);
            return true;
        });
    });
}

void FBRegistry::DeleteKey(const QString &strKeyName)
{
    if (!m_open)
        return;
    ChangeHive(m_hive, [&](QJsonObject &root) {
        return WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
            QJsonArray keys = key.value(kKeys).toArray();
            const int at = IndexByName(keys, strKeyName);
            // A key that still has subkeys is refused.
            if (at < 0 || !keys[at].toObject().value(kKeys).toArray().isEmpty())
                return false;
            keys.removeAt(at);
            key.insert(kKeys, keys);
            return true;
        });
    });
}

void FBRegistry::GetAllValues(QList<std::pair<QString, QString>> &strArray) const
{
    if (!m_open)
        return;
    // With no key open, the caller's list is left untouched; otherwise it is cleared and filled in
    // the stored order.
    strArray.clear();
    QJsonObject root = LoadHive(m_hive);
    WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
        for (const QJsonValue &item : key.value(kValues).toArray()) {
            const QJsonObject value = item.toObject();
            const QJsonValue data = value.value(kData);
            strArray.append({value.value(kName).toString(),
                             value.value(kType).toString() == kNumber
                                 ? QString::number(data.toInteger())
                                 : data.toString()});
        }
        return false;
    });
    // A key path that is missing in the hive also gives the single empty pair.
    if (strArray.isEmpty())
        strArray.append({QString(), QString()});
}

void FBRegistry::GetAllSubkeys(QStringList &strArray) const
{
    if (!m_open)
        return;
    strArray.clear();
    QJsonObject root = LoadHive(m_hive);
    WithKey(root, m_keyPath, 0, false, [&](QJsonObject &key) {
        for (const QJsonValue &item : key.value(kKeys).toArray())
            strArray.append(item.toObject().value(kName).toString());
        return false;
    });
    // A missing key path also gives the single empty name.
    if (strArray.isEmpty())
        strArray.append(QString());
}
