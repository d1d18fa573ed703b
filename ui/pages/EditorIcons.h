#pragma once

#include <QPalette>
#include <QPixmap>
#include <QString>

// The pictures of the toggle editors (15 x 15, so a pressed toggle's shifted picture still
// fits its button) and of the alignment buttons (16 x 16), drawn by the program. Keys:
// "Bold", "Italic", "Underline", "SmallCaps", "Attach", "Absolute", "Invisible", "Hidden",
// "BreakBefore", "BreakAfter", and "left", "center", "right", "justify" for the alignments.
// An unknown key gives an empty picture. They are drawn in the colours of the palette given
// (its button text, link and base colours), so they show on a dark theme as on a light one.
namespace EditorIcons {

QPixmap Picture(const QString &key, const QPalette &palette);

} // namespace EditorIcons
