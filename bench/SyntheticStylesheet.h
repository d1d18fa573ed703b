#pragma once

#include <QString>

// A stylesheet of about the given number of characters that looks like real ones: classes, ids,
// descendants, groups and link states; longhands and the shorthands the reader expands; line
// breaks and indentation of both kinds. The same seed gives the same text. With comments
// false it holds no comment markers (and never style or head tags).
QString SyntheticStylesheet(qsizetype size, quint32 seed, bool comments = false);
