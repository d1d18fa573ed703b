#pragma once

class QMimeData;

// What a drag offers to the text boxes. A drag from a file manager carries file addresses,
// and Qt offers those as text too; a text box leaves such a drag to the window, which opens
// files.
namespace TextDrops {

// True when the data names local files.
bool HoldsFiles(const QMimeData *data);
// True when the data holds text of its own (text/plain) and names no local file.
bool HoldsPlainText(const QMimeData *data);

} // namespace TextDrops
