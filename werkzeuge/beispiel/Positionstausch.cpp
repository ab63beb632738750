/*
 * Swaps two sets of files by renames alone and undoes the swap when one fails. The list beiseite
 * and the count hinein record what has really moved, and the way back works from these two only.
 * The first failure stops the forward moves, while the way back tries every file and collects a
 * message for what stays misplaced.
 */
#include "Positionstausch.h"

#include "Laufmeldungen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

int Umbenenne(const std::string& von, const std::string& nach)
{
    return std::rename(von.c_str(), nach.c_str()) == 0 ? 0 : errno;
}

SPositionstausch TauschePosition(const std::string& verzeichnis, const std::vector<std::string>& alt,
                                 const std::string& entwurf, const std::vector<std::string>& neu,
                                 const std::string& ablage, const FUmbenennen& umbenennen)
{
    SPositionstausch t;
    std::vector<std::string> beiseite;  // the old files in the store
    std::size_t hinein = 0;             // the new files in the position folder
    bool gescheitert = false;
    for (const std::string& name : alt) {
        const int fehler = umbenennen(verzeichnis + name, ablage + name);
        // A vanished file is not noted in beiseite, so the way back does not look for it in the
        // store.
        if (fehler == ENOENT)
            continue;
        if (fehler != 0) {
            t.meldungen.push_back("Die Datei " + verzeichnis + name + " kann nicht entfernt werden: " +
                                  Grund(fehler) + ".");
            gescheitert = true;
            break;
        }
        beiseite.push_back(name);
    }
    while (!gescheitert && hinein < neu.size()) {
        const int fehler = umbenennen(entwurf + neu[hinein], verzeichnis + neu[hinein]);
        if (fehler != 0) {
            t.meldungen.push_back("Die Datei " + verzeichnis + neu[hinein] + " kann nicht angelegt werden: " +
                                  Grund(fehler) + ".");
            gescheitert = true;
        } else {
            // Counts successes only: if neu[2] fails, hinein stays 2 and the way back moves
            // neu[1], then neu[0].
            ++hinein;
        }
    }
    if (!gescheitert) {
        t.ersetzt = true;
        return t;
    }

    // Back, in the reverse order: the new files out again, then the old
    // ones in (an old file takes its place also where a new one of its name
    // could not be moved out).
    while (hinein-- > 0) {
        const std::string& name = neu[hinein];
        const int fehler = umbenennen(verzeichnis + name, entwurf + name);
        // No message when an old file of this name waits in the store: its rename below replaces
        // the new file, or reports its own failure.
        if (fehler != 0 && std::find(beiseite.begin(), beiseite.end(), name) == beiseite.end())
            t.meldungen.push_back("Die neue Datei " + verzeichnis + name + " kann nicht wieder entfernt werden: " +
                                  Grund(fehler) + ".");
    }
    for (auto i = beiseite.rbegin(); i != beiseite.rend(); ++i) {
        if (const int fehler = umbenennen(ablage + *i, verzeichnis + *i); fehler != 0) {
            t.meldungen.push_back("Die Datei " + verzeichnis + *i + " kann nicht zurückgelegt werden: " +
                                  Grund(fehler) + "; sie liegt in " + ablage + *i + ".");
            // The loop goes on, so one stuck file does not keep the others from returning; the
            // caller must then keep the store, which holds the old file.
            t.ablageBleibt = true;
        }
    }
    return t;
}
