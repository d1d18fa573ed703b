#include "app/DocumentText.h"

#include "model/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <iterator>
#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/xattr.h>
#endif

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BEBom = QByteArrayLiteral("\xFE\xFF");
const QByteArray kUtf32LEBom = QByteArrayLiteral("\xFF\xFE\x00\x00");
const QByteArray kUtf32BEBom = QByteArrayLiteral("\x00\x00\xFE\xFF");

// A byte that its encoding cannot read stands in the text as the lone surrogate of this value
// plus the byte. Decoded text holds no other lone surrogate, so each one is a byte to write back.
constexpr char16_t kKeptByteBase = 0xDC00;

QChar KeptByte(quint8 byte)
{
    return QChar(char16_t(kKeptByteBase + byte));
}

// The byte a code point stands for when it is a kept byte; -1 otherwise. Half of a surrogate
// pair is part of a character, never a kept byte.
int KeptByteValue(char32_t c, qsizetype units)
{
    return units == 1 && c >= kKeptByteBase && c <= kKeptByteBase + 0xFF ? int(c - kKeptByteBase)
                                                                          : -1;
}

QChar *PutCodePoint(QChar *out, char32_t c)
{
    if (c > 0xFFFF) {
        *out++ = QChar(QChar::highSurrogate(c));
        *out++ = QChar(QChar::lowSurrogate(c));
    } else {
        *out++ = QChar(char16_t(c));
    }
    return out;
}

// The characters of the bytes 0x80 to 0x9F in Windows-1252. The five bytes it leaves undefined
// stand for the control characters of the same number.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString DecodeWindows1252(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = quint8(byte);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

// The byte that holds the character in Windows-1252; -1 when there is none.
int Windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < 32; ++i) {
        if (kWindows1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

void AppendEscape(QByteArray &out, char32_t c)
{
    out += '\\';
    out += QByteArray::number(uint(c), 16).toUpper();
    out += ' ';
}

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        const int kept = KeptByteValue(c, units);
        const int byte = units == 1 ? Windows1252Byte(char16_t(c)) : -1;
        if (kept >= 0)
            out += char(kept);
        else if (byte >= 0)
            out += char(byte);
        else
            AppendEscape(out, c);
    }
    return out;
}

// Length of the well-formed UTF-8 sequence that starts at i; 0 when none does (overlong forms,
// surrogates and code points above U+10FFFF are not well formed).
int Utf8SequenceLength(const quint8 *in, qsizetype size, qsizetype i)
{
    const quint8 lead = in[i];
    if (lead < 0x80)
        return 1;
    int length = 0;
    quint8 low = 0x80;
    quint8 high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (size - i < length || in[i + 1] < low || in[i + 1] > high)
        return 0;
    for (int k = 2; k < length; ++k) {
        if ((in[i + k] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// UTF-8 with every byte outside a well-formed sequence kept. Counts the multi-byte sequences and
// the kept bytes, the evidence for reading the file as UTF-8 at all.
QString DecodeUtf8(QByteArrayView bytes, qsizetype &sequences, qsizetype &kept)
{
    sequences = 0;
    kept = 0;
    // No byte gives more than one UTF-16 unit, nor a four-byte sequence more than two.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    const auto *in = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const int length = Utf8SequenceLength(in, size, i);
        if (length == 0) {
            *out++ = KeptByte(in[i]);
            ++kept;
            ++i;
            continue;
        }
        char32_t c = length == 1 ? in[i] : in[i] & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (in[i + k] & 0x3F);
        out = PutCodePoint(out, c);
        if (length > 1)
            ++sequences;
        i += length;
    }
    text.resize(out - text.constData());
    return text;
}

// Reads UTF-16 or UTF-32 in units of the given size. A surrogate pair is one character; a unit
// that is no character on its own (a lone surrogate, a UTF-32 value beyond Unicode) and the
// bytes of an incomplete unit at the end are kept byte by byte.
QString DecodeUnits(QByteArrayView bytes, int unitSize, bool bigEndian, bool &anyKept)
{
    const auto *in = reinterpret_cast<const quint8 *>(bytes.data());
    const qsizetype size = bytes.size();
    const auto unitAt = [&](qsizetype at) {
        char32_t value = 0;
        for (int k = 0; k < unitSize; ++k)
            value = (value << 8) | in[at + (bigEndian ? k : unitSize - 1 - k)];
        return value;
    };
    // A unit gives at most as many characters as it has bytes.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    const auto keep = [&](qsizetype at, qsizetype count) {
        for (qsizetype k = 0; k < count; ++k)
            *out++ = KeptByte(in[at + k]);
        anyKept = true;
    };
    qsizetype i = 0;
    for (; i + unitSize <= size; i += unitSize) {
        const char32_t unit = unitAt(i);
        if (unitSize == 4) {
            if (unit > 0x10FFFF || QChar::isSurrogate(unit))
                keep(i, unitSize);
            else
                out = PutCodePoint(out, unit);
        } else if (QChar::isHighSurrogate(unit) && i + 2 * unitSize <= size
                   && QChar::isLowSurrogate(unitAt(i + unitSize))) {
            *out++ = QChar(char16_t(unit));
            *out++ = QChar(char16_t(unitAt(i + unitSize)));
            i += unitSize;
        } else if (QChar::isSurrogate(unit)) {
            keep(i, unitSize);
        } else {
            *out++ = QChar(char16_t(unit));
        }
    }
    if (i < size)
        keep(i, size - i);
    text.resize(out - text.constData());
    return text;
}

// UTF-8 after the byte-order mark given. Runs of characters go through Qt's encoder whole; only
// a kept byte or a lone surrogate, which it would turn into a question mark, is written here.
QByteArray EncodeUtf8(const QString &text, const QByteArray &bom)
{
    QByteArray out(bom);
    qsizetype plainFrom = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        if (units != 1 || !QChar::isSurrogate(c))
            continue;
        out += QStringView(text).sliced(plainFrom, i - plainFrom).toUtf8();
        plainFrom = i + 1;
        const int kept = KeptByteValue(c, units);
        if (kept >= 0)
            out += char(kept);
        else
            AppendEscape(out, c);
    }
    out += QStringView(text).sliced(plainFrom).toUtf8();
    return out;
}

void AppendUnit(QByteArray &out, char32_t unit, int unitSize, bool bigEndian)
{
    for (int k = 0; k < unitSize; ++k) {
        const int shift = 8 * (bigEndian ? unitSize - 1 - k : k);
        out += char((unit >> shift) & 0xFF);
    }
}

void AppendCodePoint(QByteArray &out, char32_t c, int unitSize, bool bigEndian)
{
    if (unitSize == 2 && c > 0xFFFF) {
        AppendUnit(out, QChar::highSurrogate(c), unitSize, bigEndian);
        AppendUnit(out, QChar::lowSurrogate(c), unitSize, bigEndian);
    } else {
        AppendUnit(out, c, unitSize, bigEndian);
    }
}

// UTF-16 (unit size 2) or UTF-32 (4) after the byte-order mark given.
QByteArray EncodeUnits(const QString &text, const QByteArray &bom, int unitSize, bool bigEndian)
{
    QByteArray out(bom);
    out.reserve(out.size() + unitSize * text.size());
    QByteArray keptRun;
    QByteArray keptTail;
    // A run of kept bytes that is not whole units can only have been an incomplete unit at the
    // end; written where it stands, it would shift every unit after it.
    const auto endKeptRun = [&] {
        const qsizetype whole = keptRun.size() - keptRun.size() % unitSize;
        out += QByteArrayView(keptRun).first(whole);
        keptTail += QByteArrayView(keptRun).sliced(whole);
        keptRun.clear();
    };
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        const int kept = KeptByteValue(c, units);
        if (kept >= 0) {
            keptRun += char(kept);
            continue;
        }
        endKeptRun();
        if (units == 1 && QChar::isSurrogate(c)) {
            QByteArray escape;
            AppendEscape(escape, c);
            for (const char letter : std::as_const(escape))
                AppendUnit(out, char32_t(letter), unitSize, bigEndian);
        } else {
            AppendCodePoint(out, c, unitSize, bigEndian);
        }
    }
    endKeptRun();
    out += keptTail;
    return out;
}

#ifdef Q_OS_UNIX
// Writes the bytes over the file's old content. Room for a longer text is reserved first, so
// a full disk or a size limit fails the save before the old text is touched.
bool WriteInPlace(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    const int fd = file.handle();
    if (bytes.size() > file.size()) {
        const int reserved = posix_fallocate(fd, 0, off_t(bytes.size()));
        if (reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL)
            return false;
    }
    if (file.write(bytes) != bytes.size() || !file.resize(bytes.size()))
        return false;
    return fsync(fd) == 0;
}

// Gives the new file the mode, owner and group of the file it replaces; false when the owner
// or group cannot be kept.
bool TakeOverIdentity(int fd, const struct stat &old)
{
    if (fchmod(fd, old.st_mode & 07777) != 0)
        return false;
    struct stat now{};
    if (fstat(fd, &now) != 0)
        return false;
    if (now.st_uid == old.st_uid && now.st_gid == old.st_gid)
        return true;
    return fchown(fd, old.st_uid, old.st_gid) == 0 && fchmod(fd, old.st_mode & 07777) == 0;
}
#endif

#ifdef Q_OS_LINUX
// Reads a list or value whose size is asked for first; it may grow before it is read, and then
// it is asked for again.
template <typename Read>
bool ReadSized(QByteArray &into, Read read)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const ssize_t size = read(nullptr, 0);
        if (size < 0)
            return false;
        into.resize(size);
        const ssize_t got = read(into.data(), size_t(into.size()));
        if (got >= 0) {
            into.resize(got);
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
    return false;
}

// Gives the new file every extended attribute of the file it replaces, its access control list
// (system.posix_acl_access) among them. It comes after the mode, which setting the list adjusts
// to match. An attribute the new file may not take (a security label without the privilege,
// say) is left out, and the new file keeps the one the system gave it.
void TakeOverAttributes(const QByteArray &from, int fd)
{
    QByteArray names;
    if (!ReadSized(names, [&](char *list, size_t size) {
            return listxattr(from.constData(), list, size);
        }))
        return;
    for (const QByteArray &name : names.split('\0')) {
        QByteArray value;
        if (name.isEmpty() || !ReadSized(value, [&](char *data, size_t size) {
                return getxattr(from.constData(), name.constData(), data, size);
            }))
            continue;
        fsetxattr(fd, name.constData(), value.constData(), size_t(value.size()), 0);
    }
}
#endif

} // namespace

QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding, bool *keptBytes)
{
    struct Mark
    {
        const QByteArray &bom;
        TextEncoding encoding;
        int unitSize;
        bool bigEndian;
    };
    // UTF-32's little-endian mark begins with UTF-16's, so it is looked for first.
    const Mark marks[] = {{kUtf32LEBom, TextEncoding::Utf32LE, 4, false},
                          {kUtf32BEBom, TextEncoding::Utf32BE, 4, true},
                          {kUtf16LEBom, TextEncoding::Utf16LE, 2, false},
                          {kUtf16BEBom, TextEncoding::Utf16BE, 2, true}};
    TextEncoding found = TextEncoding::Utf8;
    bool kept = false;
    QString text;
    const Mark *mark = std::find_if(std::begin(marks), std::end(marks),
                                    [&](const Mark &m) { return bytes.startsWith(m.bom); });
    if (mark != std::end(marks)) {
        found = mark->encoding;
        text = DecodeUnits(QByteArrayView(bytes).sliced(mark->bom.size()), mark->unitSize,
                           mark->bigEndian, kept);
    } else {
        const bool bom = bytes.startsWith(kUtf8Bom);
        qsizetype sequences = 0;
        qsizetype invalid = 0;
        // Only the first mark is set aside; a second one is text.
        text = DecodeUtf8(bom ? QByteArrayView(bytes).sliced(kUtf8Bom.size()) : bytes, sequences,
                          invalid);
        found = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        kept = invalid > 0;
        // A few stray bytes among characters that are plainly UTF-8 do not make the file
        // Windows-1252; bytes that are seldom valid UTF-8 do.
        if (!bom && invalid > sequences) {
            text = DecodeWindows1252(bytes);
            found = TextEncoding::Windows1252;
            kept = false;
        }
    }
    if (encoding)
        *encoding = found;
    if (keptBytes)
        *keptBytes = kept;
    return text;
}

QByteArray EncodeDocumentText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return EncodeWindows1252(text);
    case TextEncoding::Utf16LE:
        return EncodeUnits(text, kUtf16LEBom, 2, false);
    case TextEncoding::Utf16BE:
        return EncodeUnits(text, kUtf16BEBom, 2, true);
    case TextEncoding::Utf32LE:
        return EncodeUnits(text, kUtf32LEBom, 4, false);
    case TextEncoding::Utf32BE:
        return EncodeUnits(text, kUtf32BEBom, 4, true);
    case TextEncoding::Utf8WithBom:
        return EncodeUtf8(text, kUtf8Bom);
    case TextEncoding::Utf8:
        break;
    }
    return EncodeUtf8(text, QByteArray());
}

LineBreaks DetectLineBreaks(QStringView text)
{
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0)
        return LineBreaks::CrLf;
    return lf > 0 && text[lf - 1] == u'\r' ? LineBreaks::CrLf : LineBreaks::Lf;
}

bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding,
                      bool &keptBytes)
{
    // A pipe would wait for a writer for ever and a device may never end.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = DecodeDocumentText(bytes, &encoding, &keptBytes);
    return true;
}

bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding encoding)
{
    const QByteArray bytes = EncodeDocumentText(text, encoding);
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat old{};
    const bool exists = ::stat(name.constData(), &old) == 0;
    // Replacing a file with other hard links would part it from them; a mount point cannot be
    // replaced at all.
    if (exists && S_ISREG(old.st_mode) && (old.st_nlink > 1 || IsMountPoint(path)))
        return WriteInPlace(path, bytes);
#endif
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count
    // instead of being lost in the flush at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
#ifdef Q_OS_UNIX
        // A folder that takes no new file still lets a writable file be written in place.
        if (exists && S_ISREG(old.st_mode) && access(name.constData(), W_OK) == 0)
            return WriteInPlace(path, bytes);
#endif
        return false;
    }
#ifdef Q_OS_UNIX
    if (exists && S_ISREG(old.st_mode) && !TakeOverIdentity(file.handle(), old)) {
        file.cancelWriting();
        return WriteInPlace(path, bytes);
    }
#endif
#ifdef Q_OS_LINUX
    if (exists && S_ISREG(old.st_mode))
        TakeOverAttributes(name, file.handle());
#endif
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (file.commit())
        return true;
#ifdef Q_OS_UNIX
    // The rename is refused when the name is a mount point that was not recognised as one.
    if (errno == EBUSY && exists && S_ISREG(old.st_mode))
        return WriteInPlace(path, bytes);
#endif
    return false;
}

bool IsMountPoint(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
#if defined(Q_OS_LINUX) && defined(STATX_ATTR_MOUNT_ROOT)
    // Knows a file bound over another in the same file system, too.
    struct statx info{};
    if (statx(AT_FDCWD, name.constData(), 0, STATX_BASIC_STATS, &info) == 0
        && (info.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0)
        return (info.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
#endif
    // Without that, a file on another device than its folder's is the root of a mount.
    const QFileInfo file(path);
    const QString target = file.canonicalFilePath();
    struct stat own{};
    struct stat folder{};
    return !target.isEmpty() && ::stat(name.constData(), &own) == 0
           && ::stat(QFile::encodeName(QFileInfo(target).path()).constData(), &folder) == 0
           && own.st_dev != folder.st_dev;
#else
    Q_UNUSED(path);
    return false;
#endif
}
