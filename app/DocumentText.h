#pragma once

#include "app/AppState.h"

#include <QByteArray>
#include <QString>

// The text of a document file. A byte-order mark says UTF-16 (either byte order) or UTF-8 and
// is set aside and remembered; other bytes that are valid UTF-8 are read as UTF-8; anything
// else as Windows-1252, whose five undefined bytes become the control characters of the same
// number, so every byte keeps a character of its own.
QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding = nullptr);

// The bytes of a document in the encoding it was read in, byte-order mark included. A
// character the encoding cannot hold is written as a CSS escape ("\20AC "), so no character is
// lost and every other byte stays as it was.
QByteArray EncodeDocumentText(const QString &text, TextEncoding encoding);

// The line breaks a text was written with: LF when its first line break is a bare LF, CR LF
// otherwise (also for a text without any).
LineBreaks DetectLineBreaks(QStringView text);

// Reads a whole regular file; false when it is not one (a folder, a pipe, a device) or cannot
// be opened or read.
bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding);

// Writes a whole file. Where it can, the new text goes into a new file that takes the old
// one's mode and owner and replaces it only once complete, so a failed write leaves the old
// file as it was. A file with other hard links, or one whose folder takes no new file or whose
// owner a new file could not keep, is written in place instead, once the new bytes are ready
// and the room for them is reserved. False when the file could not be written whole.
bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding encoding);
