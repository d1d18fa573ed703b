#include "app/DocumentText.h"

#include "model/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray kUtf16LEBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BEBom = QByteArrayLiteral("\xFE\xFF");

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

QByteArray EncodeWindows1252(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units) {
        const char32_t c = TextHelpers::CodePointAt(text, i, units);
        const int byte = units == 1 ? Windows1252Byte(char16_t(c)) : -1;
        if (byte >= 0) {
            out += char(byte);
        } else {
            out += '\\';
            out += QByteArray::number(uint(c), 16).toUpper();
            out += ' ';
        }
    }
    return out;
}

// UTF-16 is taken unit by unit, without validation, so every unit comes back as it was.
QString DecodeUtf16(const QByteArray &bytes, bool bigEndian)
{
    const qsizetype units = bytes.size() / 2;
    QString text(units, Qt::Uninitialized);
    const auto *in = reinterpret_cast<const quint8 *>(bytes.constData());
    for (qsizetype i = 0; i < units; ++i) {
        const quint8 first = in[2 * i];
        const quint8 second = in[2 * i + 1];
        text[i] = QChar(char16_t(bigEndian ? (first << 8) | second : (second << 8) | first));
    }
    return text;
}

QByteArray EncodeUtf16(const QString &text, bool bigEndian)
{
    QByteArray out(bigEndian ? kUtf16BEBom : kUtf16LEBom);
    out.reserve(out.size() + 2 * text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const char high = char(u >> 8);
        const char low = char(u & 0xFF);
        out += bigEndian ? high : low;
        out += bigEndian ? low : high;
    }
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

} // namespace

QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding)
{
    TextEncoding found = TextEncoding::Utf8;
    QString text;
    const bool evenLength = bytes.size() % 2 == 0;
    if (evenLength && bytes.startsWith(kUtf16LEBom)) {
        found = TextEncoding::Utf16LE;
        text = DecodeUtf16(bytes.mid(kUtf16LEBom.size()), false);
    } else if (evenLength && bytes.startsWith(kUtf16BEBom)) {
        found = TextEncoding::Utf16BE;
        text = DecodeUtf16(bytes.mid(kUtf16BEBom.size()), true);
    } else {
        const bool bom = bytes.startsWith(kUtf8Bom);
        const QByteArrayView body = bom ? QByteArrayView(bytes).sliced(kUtf8Bom.size()) : bytes;
        // A second mark after the first is text, so the decoder must not swallow it.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
        text = utf8(body);
        found = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
        if (utf8.hasError()) {
            text = DecodeWindows1252(bytes);
            found = TextEncoding::Windows1252;
        }
    }
    if (encoding)
        *encoding = found;
    return text;
}

QByteArray EncodeDocumentText(const QString &text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1252:
        return EncodeWindows1252(text);
    case TextEncoding::Utf16LE:
        return EncodeUtf16(text, false);
    case TextEncoding::Utf16BE:
        return EncodeUtf16(text, true);
    case TextEncoding::Utf8WithBom:
        return kUtf8Bom + text.toUtf8();
    case TextEncoding::Utf8:
        break;
    }
    return text.toUtf8();
}

LineBreaks DetectLineBreaks(QStringView text)
{
    const qsizetype lf = text.indexOf(u'\n');
    if (lf < 0)
        return LineBreaks::CrLf;
    return lf > 0 && text[lf - 1] == u'\r' ? LineBreaks::CrLf : LineBreaks::Lf;
}

bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding)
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
    text = DecodeDocumentText(bytes, &encoding);
    return true;
}

bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding encoding)
{
    const QByteArray bytes = EncodeDocumentText(text, encoding);
#ifdef Q_OS_UNIX
    struct stat old{};
    const bool exists = ::stat(QFile::encodeName(path).constData(), &old) == 0;
    // Replacing a file with other hard links would part it from them.
    if (exists && S_ISREG(old.st_mode) && old.st_nlink > 1)
        return WriteInPlace(path, bytes);
#endif
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count
    // instead of being lost in the flush at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
#ifdef Q_OS_UNIX
        // A folder that takes no new file still lets a writable file be written in place.
        if (exists && S_ISREG(old.st_mode) && access(QFile::encodeName(path).constData(), W_OK) == 0)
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
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
