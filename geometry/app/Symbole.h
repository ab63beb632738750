#pragma once
// The editor's own icons: the buttons of its two tool bars, drawn from
// simple shapes (16 by 16 pixels) in the colours of the application's
// palette whenever they are shown (Symbolmaler.h), and the program icon.

#include <QIcon>

namespace geofenster {

// The icon of a command; an empty icon for a command without one.
QIcon Befehlssymbol(int befehl);
QIcon Programmsymbol();

} // namespace geofenster
