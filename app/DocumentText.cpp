#include "app/DocumentText.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool FitsLatin1(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

} // namespace

QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding)
{
    const bool bom = bytes.startsWith(kUtf8Bom);
    const QByteArray body = bom ? bytes.mid(kUtf8Bom.size()) : bytes;
    // A second mark after the first is text, so the decoder must not swallow it.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
    QString text = utf8(body);
    TextEncoding found = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    if (utf8.hasError()) {
        text = QString::fromLatin1(bytes);
        found = TextEncoding::Latin1;
    }
    if (encoding)
        *encoding = found;
    return text;
}

QByteArray EncodeDocumentText(const QString &text, TextEncoding &encoding)
{
    if (encoding == TextEncoding::Latin1) {
        if (FitsLatin1(text))
            return text.toLatin1();
        encoding = TextEncoding::Utf8;
    }
    if (encoding == TextEncoding::Utf8WithBom)
        return kUtf8Bom + text.toUtf8();
    return text.toUtf8();
}

bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding)
{
    if (QFileInfo(path).isDir())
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

bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding &encoding)
{
    TextEncoding written = encoding;
    const QByteArray bytes = EncodeDocumentText(text, written);
    QSaveFile file(path);
    // Unbuffered, so a short write (a full disk, a size limit) shows in write()'s count
    // instead of being lost in the flush at commit.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    encoding = written;
    return true;
}
