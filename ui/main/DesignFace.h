#pragma once

// The window is laid out for Tahoma at 8.25 points: the captions fit their places in that face.
// Where no Tahoma is installed for every program, the metric-compatible one Debian ships for
// Windows programs (package fonts-wine, in a folder the system's font configuration does not
// index) is added for this program alone; without either, captions that do not fit are drawn
// narrowed. True when Tahoma is there to use.
namespace DesignFace {

bool Load();

} // namespace DesignFace
