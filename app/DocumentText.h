#pragma once

#include "app/AppState.h"

#include <QByteArray>
#include <QString>

// The text of a document file: bytes that are valid UTF-8 are read as UTF-8 (a leading
// byte-order mark is set aside and remembered), anything else as Latin-1, so every byte keeps
// a character of its own.
QString DecodeDocumentText(const QByteArray &bytes, TextEncoding *encoding = nullptr);

// The bytes of a document in the encoding it was read in. Text that Latin-1 cannot hold is
// written as UTF-8 instead, and encoding says so afterwards, so no character is lost.
QByteArray EncodeDocumentText(const QString &text, TextEncoding &encoding);

// Reads a whole file; false when it cannot be opened or read.
bool ReadDocumentFile(const QString &path, QString &text, TextEncoding &encoding);

// Writes a whole file through a temporary copy that replaces the old file only once it is
// complete, so a failed write leaves the old file as it was.
bool WriteDocumentFile(const QString &path, const QString &text, TextEncoding &encoding);
