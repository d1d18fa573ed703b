#pragma once

#include "app/AppState.h"

#include <QByteArray>
#include <QString>

// The text of a document file. A byte-order mark decides the encoding: UTF-8, UTF-16 or UTF-32
// (either byte order; FF FE 00 00 is UTF-32), and the mark is set aside and remembered, never
// left in the text. Without one, bytes that are valid UTF-8 are read as UTF-8, and so are bytes
// with invalid sequences when the valid multi-byte sequences are at least as many as the
// invalid bytes; anything else as Windows-1252, whose five undefined bytes become the control
// characters of the same number, so every byte keeps a character of its own.
//
// A byte that is not valid in a Unicode encoding (a stray byte in UTF-8, a lone surrogate's two
// bytes in UTF-16, an impossible unit's four in UTF-32, an incomplete unit at the end) becomes
// a kept byte: the lone surrogate U+DC00 plus its value, which the text of a valid file can never
// hold. keptBytes says whether there was one.
QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding = nullptr,
                           bool *keptBytes = nullptr);

// The bytes of a document in the encoding it was read in, byte-order mark included. A
// character the encoding cannot hold is written as a CSS escape ("\20AC "), so no character is
// lost and every other byte stays as it was. A kept byte is written as the byte it stands for;
// in UTF-16 and UTF-32, kept bytes that fill no whole unit go at the end of the file, where an
// incomplete unit came from, so they never shift the text after them. Bytes decoded and encoded
// again in the encoding found are the bytes that were read.
QByteArray EncodeDocumentText(const QString &text, TextEncoding encoding);

// The line breaks a text was written with: LF when its first line break is a bare LF, CR LF
// otherwise (also for a text without any).
LineBreaks DetectLineBreaks(QStringView text);

// Reads a whole regular file; false when it is not one (a folder, a pipe, a device) or cannot
// be opened or read. keptBytes as for DecodeDocumentText.
bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding,
                      bool &keptBytes);

// Writes a whole file. Where it can, the new text goes into a new file that takes the old
// one's mode, owner and extended attributes (its access control list among them; one that may
// not be set, such as a security label without the privilege, is left out) and replaces it only
// once complete, so a failed write leaves the old file as it was. A file with other hard links,
// a mount point, or one whose folder takes no new file or whose owner a new file could not
// keep, is written in place instead, once the new bytes are ready and the room for them is
// reserved. False when the file could not be written whole.
bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding encoding);

// True when the path names a mount point, as a file bound over another with a bind mount is:
// nothing can be renamed over it, so it can only be written in place.
bool IsMountPoint(const QString &path);
