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
// data path and the position folder are created when missing.
//
// The whole position is written first into a work folder of its own: a new
// hidden folder ".beispielposition-XXXXXX" in the position folder, taken as
// the data path of a position of the same name, with the editors' working
// folders beside it. So whatever can fail does so before a file of the
// position is touched, and nothing outside the position folder changes.
// Only when every file is written and every check has passed does the
// position folder change, whole or not at all: its files (ordinary files and
// links; a link is moved as itself, never followed), results and refinement
// markers of earlier runs among them, are moved aside into the store "alt/"
// of the work folder, then the new ones are moved in, each by a rename
// within one file system. When a step fails, what was moved is moved back
// (the new files out again, the old ones in), so that every old file is in
// its place with its bytes; should the system refuse to move one back, the
// work folder stays and the message says where the file lies. When all went
// well, the work folder is marked complete and goes, the old files with it.
// Sub-folders of the position folder are left alone, and so is every entry
// that bears a work folder's name: a sub-folder, or an entry that is neither
// a file nor a link (a named pipe, ...), where a new file goes is refused
// before anything moves. A position folder that is a link to another folder
// is refused. No temporary folder of the system is used.
//
// One run at a time: a run holds an exclusive lock (flock) on the position
// folder from before it makes its work folder to its end. A second run on
// the same folder finds the lock held, changes nothing and ends with code 1
// and a message; a file system that cannot lock the folder ends the run in
// the same way, with the reason. The lock goes with the process, a killed
// one too, so a work folder of an earlier run found while the lock is held
// belongs to a run that no longer runs (killed before it could remove it):
// it is removed, unless its run did not complete its swap and its store
// holds files (a run killed while moving files leaves there the only copies
// of the old position's files): such a folder stays and is named on
// standard error. Which folders are work folders, and how they are removed
// (by descriptor, never through a link), says Arbeitsordner.h.
//
// Messages name files and folders by their places in the position folder,
// never by a place in the work folder, which is gone when they are read (the
// editors' own messages as well); only a work folder that stays is named
// itself. A folder is named with its closing "/" in every message.
//
// Exit codes: 0 written (a work folder that cannot be removed, this run's
// afterwards or an earlier run's, or one that stays, is named on standard
// error); 1 nothing written: a folder or file could not be created, read,
// locked, moved or written, or another run is writing the position (the
// message names it and the system's reason); the files of the position
// folder are as they were (but for one the system refused to move back, as
// the message says), and a position folder the run created is removed
// again; 2 a wrong call (a missing or surplus argument, a refused name or
// data path).

#include "Beispielecho.h"
#include "Beispiellastfall.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Kommandozeile.h"
#include "Modelldateien.h"
#include "Namenspruefung.h"
#include "Arbeitsordner.h"
#include "Laufmeldungen.h"
#include "Positionstausch.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

void Melde(const std::string& text)
{
    std::fprintf(stderr, "%s\n", text.c_str());
}

// Creates the folder (ending in "/") and the folders above it that are
// missing. False after a message naming the folder that could not be
// created.
bool LegeOrdnerAn(const std::string& pfad)
{
    for (std::size_t i = 1; i < pfad.size(); ++i) {
        if (pfad[i] != '/' || pfad[i - 1] == '/')
            continue;
        const std::string teil = pfad.substr(0, i);
        if (::mkdir(teil.c_str(), 0777) != 0 && errno != EEXIST) {
            const int fehler = errno;
            Melde("Der Ordner " + teil + "/ kann nicht angelegt werden: " + Grund(fehler) + ".");
            return false;
        }
    }
    struct stat st {};
    const int fehler = ::stat(pfad.c_str(), &st) != 0 ? errno : S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    if (fehler != 0) {
        Melde("Der Ordner " + pfad + " kann nicht angelegt werden: " + Grund(fehler) + ".");
        return false;
    }
    return true;
}

// A position folder that is itself a link is refused: its files lie in
// another folder, which the tool would empty and write. False after the
// message.
bool IstEigenerOrdner(const std::string& verzeichnis)
{
    struct stat eigen {};
    const std::string ordner = verzeichnis.substr(0, verzeichnis.size() - 1);
    if (::lstat(ordner.c_str(), &eigen) == 0 && S_ISLNK(eigen.st_mode)) {
        Melde("Der Ordner " + verzeichnis + " ist ein Verweis auf einen anderen Ordner; die Beispielposition "
              "wird nur in einen eigenen Ordner geschrieben.");
        return false;
    }
    return true;
}

enum class Sperre { Gehalten, Besetzt, Fehlt };

// Takes the exclusive lock of the position folder (verzeichnis, ending in
// "/") without waiting; it holds until the process ends, through the
// descriptor of the folder (fd), by which the work folders are made and
// removed. Besetzt when another run holds it, Fehlt when the folder cannot
// be opened or locked, both after a message.
Sperre SperrePosition(const std::string& verzeichnis, int& ordnerFd)
{
    const std::string ordner = verzeichnis.substr(0, verzeichnis.size() - 1);
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        const int fehler = errno;
        Melde("Der Ordner " + verzeichnis + " kann nicht gelesen werden: " + Grund(fehler) + ".");
        return Sperre::Fehlt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int fehler = errno;
        ::close(fd);
        if (fehler == EWOULDBLOCK) {
            Melde("In den Ordner " + verzeichnis + " schreibt gerade ein anderer Lauf die Beispielposition; "
                  "dieser Lauf ändert nichts.");
            return Sperre::Besetzt;
        }
        Melde("Der Ordner " + verzeichnis + " kann nicht gesperrt werden: " + Grund(fehler) + ".");
        return Sperre::Fehlt;
    }
    ordnerFd = fd;  // stays open, and the lock with it
    return Sperre::Gehalten;
}

// The names of the ordinary files and links in the folder (a link, not what
// it points to), sorted; sub-folders and what is in them are not listed, nor
// any entry that bears a work folder's name (another run's or a user's:
// never moved or removed as a file of the position). 0, or the system's
// error number when the folder cannot be read.
int LiesDateien(const std::string& verzeichnis, std::vector<std::string>& namen)
{
    namen.clear();
    DIR* d = ::opendir(verzeichnis.c_str());
    if (!d)
        return errno;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == ".." || IstArbeitsordnername(name))
            continue;
        struct stat st {};
        const std::string pfad = verzeichnis + name;
        if (::lstat(pfad.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            namen.push_back(name);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    return 0;
}

// Every new file can take its place in the position folder: no sub-folder
// there bears its name (the tool leaves sub-folders alone, and a file cannot
// be renamed over one), nor anything else that is neither a file nor a
// link (which would be replaced without being moved aside first). False
// after a message naming the first file that cannot be put there.
bool KoennenHinein(const std::string& verzeichnis, const std::vector<std::string>& namen)
{
    for (const std::string& name : namen) {
        const std::string pfad = verzeichnis + name;
        struct stat st {};
        int fehler = 0;
        if (::lstat(pfad.c_str(), &st) != 0)
            fehler = errno == ENOENT ? 0 : errno;
        else if (S_ISDIR(st.st_mode))
            fehler = EISDIR;
        else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
            fehler = EEXIST;
        if (fehler != 0) {
            Melde("Die Datei " + pfad + " kann nicht angelegt werden: " + Grund(fehler) + ".");
            return false;
        }
    }
    return true;
}

// A folder below the work folder, which lies in the position folder
// verzeichnis. False after a message naming verzeichnis.
bool LegeUnterordnerAn(const std::string& ordner, const std::string& verzeichnis)
{
    if (::mkdir(ordner.substr(0, ordner.size() - 1).c_str(), 0777) != 0) {
        const int fehler = errno;
        Melde("Im Ordner " + verzeichnis + " kann kein Arbeitsordner angelegt werden: " + Grund(fehler) + ".");
        return false;
    }
    return true;
}

// The whole position written into the draft, the editors working in the
// folders given; its listing D1.TXT names the position folder. False after
// a message naming what failed.
bool SchreibeAlles(const SOrte& orte, const std::string& name, const std::string& geometrieordner,
                   const std::string& lastordner)
{
    CPositionsmeldungen meldungen(orte);
    VergissSchreibfehler();
    bool gut = false;
    std::string fehlschlag;
    try {
        const CPositionsbau p = Beispielwandscheibe();
        p.Schreibe(orte.entwurf);
        if (!SchreibeBeispielgeometrie(p, orte.arbeit, name, geometrieordner)) {
            fehlschlag = "Die Geometrie der Position kann nicht geschrieben werden.";
        } else {
            // The head of the listing names the folder of the position: the
            // save named the draft's. Written again with the position
            // folder's name, from the geometry tables, which still hold the
            // position the save wrote.
            const std::string gespeichert = geo::Positionsverzeichnis;
            geo::Positionsverzeichnis = orte.verzeichnis;
            gut = SchreibeDateiAtomar(Dateipfad(orte.entwurf, Datei::D1Txt), geo::D1Text());
            geo::Positionsverzeichnis = gespeichert;
            if (gut)
                gut = SchreibeBeispiellastfall(orte.arbeit, name, lastordner);  // says itself what failed
        }
    } catch (const std::exception& e) {
        // The writer of the model files names the file; the message below
        // names it with the reason.
        if (LetzterSchreibfehler().fehler == 0)
            fehlschlag = orte.SchreibePfadeUm(e.what());
    }
    if (!fehlschlag.empty())
        Melde(fehlschlag);
    // Every file of the position must be there: a write that failed on the
    // way fails the whole, also one the editors' saves pass over in silence.
    if (const SSchreibfehler& f = LetzterSchreibfehler(); f.fehler != 0) {
        Melde(orte.Anlegefehler(f.pfad, f.fehler));
        return false;
    }
    return gut && fehlschlag.empty();
}

// Writes the position into its folder verzeichnis (existing, locked, open
// as ordnerFd, ending in "/") by way of a work folder in it. The exit code
// of the program.
int SchreibePosition(int ordnerFd, const std::string& verzeichnis, const std::string& name)
{
    CArbeitsordner arbeit(Melde);
    if (!arbeit.LegeAn(ordnerFd, verzeichnis))
        return 1;
    const SOrte orte{verzeichnis, arbeit.Pfad(), BildePositionsverzeichnis(arbeit.Pfad(), name)};
    const std::string geometrieordner = arbeit.Pfad() + "moltu2/";
    const std::string lastordner = arbeit.Pfad() + "texpa/";
    // the store of the old files while the new ones move in
    const std::string ablage = arbeit.Pfad() + "alt/";
    for (const std::string& ordner : {orte.entwurf, geometrieordner, lastordner, ablage})
        if (!LegeUnterordnerAn(ordner, verzeichnis))
            return 1;
    if (!SchreibeAlles(orte, name, geometrieordner, lastordner))
        return 1;

    std::vector<std::string> neu, alt;
    if (const int fehler = LiesDateien(orte.entwurf, neu); fehler != 0) {
        Melde("Der Entwurf der Position im Ordner " + verzeichnis + " kann nicht gelesen werden: " +
              Grund(fehler) + ".");
        return 1;
    }
    if (!KoennenHinein(verzeichnis, neu))
        return 1;
    if (const int fehler = LiesDateien(verzeichnis, alt); fehler != 0) {
        Melde("Der Ordner " + verzeichnis + " kann nicht gelesen werden: " + Grund(fehler) + ".");
        return 1;
    }
    // From here on the position folder changes, whole or not at all: a
    // fresh position, without results or refinement markers of earlier runs.
    const SPositionstausch tausch = TauschePosition(verzeichnis, alt, orte.entwurf, neu, ablage);
    for (const std::string& meldung : tausch.meldungen)
        Melde(meldung);
    if (!tausch.ersetzt) {
        if (tausch.ablageBleibt)
            arbeit.Behalte();
        return 1;
    }
    // The position is written whatever this says. Should the removal stop
    // half way, the next run removes the rest: the mark says that the old
    // files in the store were replaced as asked.
    arbeit.MarkiereFertig();
    arbeit.Entferne();
    return 0;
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
    const std::string ordner = verzeichnis.substr(0, verzeichnis.size() - 1);
    struct stat st {};
    const bool vorhanden = ::lstat(ordner.c_str(), &st) == 0 || errno != ENOENT;
    if (!LegeOrdnerAn(verzeichnis) || !IstEigenerOrdner(verzeichnis))
        return 1;
    // A position folder this run made goes again after a failure (only when
    // empty), but not while another run holds it.
    int ordnerFd = -1;
    const Sperre sperre = SperrePosition(verzeichnis, ordnerFd);
    if (sperre != Sperre::Gehalten) {
        if (sperre == Sperre::Fehlt && !vorhanden)
            ::rmdir(ordner.c_str());
        return 1;
    }
    for (const std::string& meldung : RaeumeAlteArbeitsordnerAuf(ordnerFd, verzeichnis))
        Melde(meldung);
    const int code = SchreibePosition(ordnerFd, verzeichnis, name);
    if (code != 0) {
        if (!vorhanden)
            ::rmdir(ordner.c_str());
        return code;
    }
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
