#pragma once
// Creating the folders of a data path level by level.
//
// A path that exists as a folder is taken as it is. Otherwise it is taken
// apart at each "/": the first part is the drive - for an absolute path the
// empty part before the first "/", which is the root "/"; for a relative path
// its first folder, relative to the program folder - and must exist ("Laufwerk
// %s existiert nicht!"); every later part is a folder made in the one before
// (an existing folder is no error); one that cannot be made or entered ends
// the creation with "Pfad %s kann nicht angelegt werden!" naming that part
// alone. Folders made before a failure stay. A path without "/" makes
// nothing. A path with a closing "/" that does not exist ends with the
// message for its empty last part after the named folders were made.
// Messages have the caption "Fehler". The working folder is never changed.

#include <string>

namespace zel {

struct SOrdnerkette {
    bool erfolg = false;
    // Folders were made level by level (the path was missing and held a "/").
    bool angelegt = false;
};

SOrdnerkette LegeOrdnerketteAn(const std::string& pfad);

} // namespace zel
