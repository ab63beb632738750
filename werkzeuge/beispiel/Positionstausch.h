#pragma once
// The last step of the example writer: the files of a position folder
// replaced by the files of a draft, whole or not at all. The old files (the
// ordinary files and links of the folder; a link is moved as itself, never
// followed) are first moved aside into a store, then the new ones are moved
// in from the draft. When a step fails, what was moved is moved back: the
// new files out again, the old ones back in, so that every old file is in
// the position folder with its bytes as before. Every step is a rename
// within one file system (draft and store lie in the position folder), done
// through the given function, so that a test can make any step fail.

#include <functional>
#include <string>
#include <vector>

// Renames von to nach (a link as itself; a file at nach is replaced); 0, or
// the system's error number.
using FUmbenennen = std::function<int(const std::string& von, const std::string& nach)>;
int Umbenenne(const std::string& von, const std::string& nach);

struct SPositionstausch {
    // The new files are in the position folder, the old ones in the store.
    bool ersetzt = false;
    // An old file could not be moved back and lies in the store, which
    // must stay (the messages name each such file and where it lies).
    bool ablageBleibt = false;
    // German messages; they name the files by their place in the position
    // folder, except where an old file now lies.
    std::vector<std::string> meldungen;
};

// Moves the files alt of the position folder verzeichnis into the folder
// ablage and then the files neu of the folder entwurf into verzeichnis
// (folders end in "/"; ablage holds none of the names alt). An old file that
// is gone already when it is to be moved aside is passed over. On a failure the
// first message names the file and the system's reason ("... kann nicht
// entfernt werden" while moving aside, "... kann nicht angelegt werden"
// while moving in); the files that were moved go back.
SPositionstausch TauschePosition(const std::string& verzeichnis, const std::vector<std::string>& alt,
                                 const std::string& entwurf, const std::vector<std::string>& neu,
                                 const std::string& ablage, const FUmbenennen& umbenennen = Umbenenne);
