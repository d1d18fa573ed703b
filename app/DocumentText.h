#pragma once

#include <QByteArray>
#include <QString>

// The text of a document file: bytes that are valid UTF-8 are read as UTF-8, anything else as
// Latin-1, so every byte keeps a character of its own.
QString DecodeDocumentText(const QByteArray &bytes);
