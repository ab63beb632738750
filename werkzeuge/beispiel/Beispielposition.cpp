// Writes the example position: a wall panel (deep beam) 8 m long and 4 m
// high of concrete, on two bearing pads at its bottom corners, under its self
// weight and a line load on its top edge, as load case 1; the geometry as
// the geometry editor's save leaves it (the echo ECHO_G.<NAME>, from which the
// editor loads the position, the model files, the listing D1.TXT, ...) and
// the load case as the load editor stores it.
//
//   beispielposition <Datenpfad/> <NAME>   writes <Datenpfad/>ZOZEVAV<NAME>/
//
// The name and the data path pass the programs' own check of position names
// and data paths (a missing closing "/" of the data path is added first). The
// data path and the position folder are created when missing. Before writing,
// the files in the position folder are removed (results and refinement
// markers of earlier runs); its sub-folders are left alone, and nothing
// outside the folder is touched (a position folder that is a link to
// another folder is refused).
//
// Exit codes: 0 written; 1 a folder or file could not be created, removed or
// written (the message names it and the system's reason); 2 a wrong call (a
// missing or surplus argument, a refused name or data path).

#include "Beispielecho.h"
#include "Beispiellastfall.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Kommandozeile.h"
#include "Namenspruefung.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void Melde(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::string Grundtext(int fehler)
{
    return std::strerror(fehler);
}

// Creates the folder and the folders above it that are missing. False after
// a message naming the folder that could not be created.
bool LegeOrdnerAn(const std::string& pfad)
{
    for (std::size_t i = 1; i < pfad.size(); ++i) {
        if (pfad[i] != '/' || pfad[i - 1] == '/')
            continue;
        const std::string teil = pfad.substr(0, i);
        if (::mkdir(teil.c_str(), 0777) != 0 && errno != EEXIST) {
            const int fehler = errno;
            Melde("Der Ordner " + teil + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
            return false;
        }
    }
    struct stat st {};
    const int fehler = ::stat(pfad.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (fehler != 0) {
        Melde("Der Ordner " + pfad + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
        return false;
    }
    return true;
}

// Removes the ordinary files and links in the position folder (a link, not
// what it points to); sub-folders and everything in them stay. A position
// folder that is itself a link is refused: its files lie in another folder,
// which the tool would empty and write. False after a message naming the
// folder or the file that could not be removed.
bool LeereOrdner(const std::string& verzeichnis)
{
    struct stat eigen {};
    const std::string ordner = verzeichnis.substr(0, verzeichnis.size() - 1);
    if (::lstat(ordner.c_str(), &eigen) == 0 && S_ISLNK(eigen.st_mode)) {
        Melde("Der Ordner " + verzeichnis + " ist ein Verweis auf einen anderen Ordner; die Beispielposition "
              "wird nur in einen eigenen Ordner geschrieben.");
        return false;
    }
    DIR* d = ::opendir(verzeichnis.c_str());
    if (!d) {
        const int fehler = errno;
        Melde("Der Ordner " + verzeichnis + " kann nicht gelesen werden: " + Grundtext(fehler) + ".");
        return false;
    }
    std::vector<std::string> dateien;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        const std::string pfad = verzeichnis + name;
        if (::lstat(pfad.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            dateien.push_back(pfad);
    }
    ::closedir(d);
    for (const std::string& pfad : dateien) {
        if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
            const int fehler = errno;
            Melde("Die Datei " + pfad + " kann nicht entfernt werden: " + Grundtext(fehler) + ".");
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The system's reasons in the user's language.
    std::setlocale(LC_MESSAGES, "");
    // An empty data path is no path at all, not the root folder.
    if (argc != 3 || argv[1][0] == '\0') {
        std::fprintf(stderr, "Aufruf: %s <Datenpfad/> <Position>\n", argv[0]);
        return 2;
    }
    const std::string datenpfad = DatenpfadMitSchraegstrich(argv[1]);
    const std::string name = argv[2];
    if (const std::string m = PruefePosition(name, datenpfad); !m.empty()) {
        Melde(m);
        return 2;
    }
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, name);
    // A fresh position: no results or refinement marker of earlier runs.
    if (!LegeOrdnerAn(verzeichnis) || !LeereOrdner(verzeichnis))
        return 1;

    VergissSchreibfehler();
    bool gut = false;
    std::string fehlschlag;
    try {
        const CTestposition p = Beispielwandscheibe();
        p.Schreibe(verzeichnis);
        if (!SchreibeBeispielgeometrie(p, datenpfad, name))
            fehlschlag = "Die Geometrie der Position kann nicht geschrieben werden.";
        else
            gut = SchreibeBeispiellastfall(datenpfad, name);  // says itself what failed
    } catch (const std::exception& e) {
        // The writer of the model files names the file; the message below
        // names it with the reason.
        if (LetzterSchreibfehler().fehler == 0)
            fehlschlag = e.what();
    }
    if (!fehlschlag.empty())
        Melde(fehlschlag);
    // Every file of the position must be there: a write that failed on the
    // way fails the whole, also one the editors' saves pass over in silence.
    if (const SSchreibfehler& f = LetzterSchreibfehler(); f.fehler != 0) {
        Melde("Die Datei " + f.pfad + " kann nicht angelegt werden: " + Grundtext(f.fehler) + ".");
        return 1;
    }
    if (!gut)
        return 1;
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
