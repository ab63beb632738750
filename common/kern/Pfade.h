#pragma once
// The paths every program keeps while it runs: its working folder, the data
// path of the open position and that position's directory. They are set at
// start-up and when another position is opened, and read wherever a file is
// named by path.
//
// - Programmverzeichnis: the working folder at start-up with "/" appended;
//   files opened by plain name (EXT, DPFAD, WDEV, settings files) lie there.
// - Datenpfad: the data path of the position, ending in "/".
// - Positionsverzeichnis: data path + "ZOZEVAV" + position name + "/"
//   (BildePositionsverzeichnis of Dateinamen.h builds it).

#include <string>

extern std::string Programmverzeichnis;   // working folder, ending in "/"
extern std::string Datenpfad;             // ending in "/"
extern std::string Positionsverzeichnis;  // data path + "ZOZEVAV" + name + "/"

// All three back to empty, their state at program load.
void PfadeZuruecksetzen();
