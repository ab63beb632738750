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
// position is touched, the files move in by a rename within one file system,
// and nothing outside the position folder changes. Only when every file is
// written are the files in the position folder removed (results and
// refinement markers of earlier runs) and the new ones moved in; then the
// work folder is removed. Sub-folders of the position folder are left alone,
// and nothing outside the folder is touched (a position folder that is a link
// to another folder is refused). No temporary folder of the system is used.
//
// Exit codes: 0 written (a work folder that cannot be removed afterwards is
// named on standard error); 1 a folder or file could not be created, removed
// or written (the message names it and the system's reason): the files of the
// position folder are as they were, unless removing the old files or moving
// the new ones in failed (after every check has passed), and a position
// folder the run created is removed again; 2 a wrong call (a missing or
// surplus argument, a refused name or data path).

#include "Beispielecho.h"
#include "Beispiellastfall.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Kommandozeile.h"
#include "Modelldateien.h"
#include "Namenspruefung.h"

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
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

// The names of the ordinary files and links in the folder (a link, not what
// it points to), sorted; sub-folders and what is in them are not listed.
// False after a message naming the folder.
bool LiesDateien(const std::string& verzeichnis, std::vector<std::string>& namen)
{
    namen.clear();
    DIR* d = ::opendir(verzeichnis.c_str());
    if (!d) {
        const int fehler = errno;
        Melde("Der Ordner " + verzeichnis + " kann nicht gelesen werden: " + Grundtext(fehler) + ".");
        return false;
    }
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat st {};
        const std::string pfad = verzeichnis + name;
        if (::lstat(pfad.c_str(), &st) == 0 && (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)))
            namen.push_back(name);
    }
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    return true;
}

// Removes the ordinary files and links in the position folder; sub-folders
// and everything in them stay. False after a message naming the folder or
// the file that could not be removed.
bool LeereOrdner(const std::string& verzeichnis)
{
    std::vector<std::string> dateien;
    if (!LiesDateien(verzeichnis, dateien))
        return false;
    for (const std::string& name : dateien) {
        const std::string pfad = verzeichnis + name;
        if (::unlink(pfad.c_str()) != 0 && errno != ENOENT) {
            const int fehler = errno;
            Melde("Die Datei " + pfad + " kann nicht entfernt werden: " + Grundtext(fehler) + ".");
            return false;
        }
    }
    return true;
}

// Every new file can take its place in the position folder: no sub-folder
// there bears its name (the tool leaves sub-folders alone, and a file cannot
// be renamed over one). False after a message naming the first file that
// cannot be put there.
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
        if (fehler != 0) {
            Melde("Die Datei " + pfad + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
            return false;
        }
    }
    return true;
}

// The work folder of one run: a new hidden folder in the position folder,
// removed with everything in it at the latest when the object dies.
class CArbeitsordner {
public:
    CArbeitsordner() = default;
    CArbeitsordner(const CArbeitsordner&) = delete;
    CArbeitsordner& operator=(const CArbeitsordner&) = delete;
    ~CArbeitsordner() { Entferne(); }

    // Makes the folder in verzeichnis (ending in "/"). False after a
    // message naming it.
    bool LegeAn(const std::string& verzeichnis)
    {
        std::string muster = verzeichnis + ".beispielposition-XXXXXX";
        if (!::mkdtemp(muster.data())) {
            const int fehler = errno;
            Melde("Der Ordner " + muster + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
            return false;
        }
        m_Pfad = muster + "/";
        return true;
    }

    // Ends in "/".
    const std::string& Pfad() const { return m_Pfad; }

    // False after a message naming the folder that could not be removed.
    bool Entferne()
    {
        if (m_Pfad.empty())
            return true;
        const std::string pfad = m_Pfad;
        m_Pfad.clear();
        std::error_code fehler;
        std::filesystem::remove_all(pfad, fehler);
        if (fehler) {
            Melde("Der Ordner " + pfad + " kann nicht entfernt werden: " + Grundtext(fehler.value()) + ".");
            return false;
        }
        return true;
    }

private:
    std::string m_Pfad;
};

// A folder below the work folder. False after a message naming it.
bool LegeUnterordnerAn(const std::string& verzeichnis)
{
    const std::string ordner = verzeichnis.substr(0, verzeichnis.size() - 1);
    if (::mkdir(ordner.c_str(), 0777) != 0) {
        const int fehler = errno;
        Melde("Der Ordner " + verzeichnis + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
        return false;
    }
    return true;
}

// The whole position written into <datenpfad>ZOZEVAV<name>/ (in the work
// folder), the editors working in the folders given; its listing D1.TXT
// names the position folder ziel where the files go. False after a message
// naming what failed.
bool SchreibeAlles(const std::string& datenpfad, const std::string& name, const std::string& ziel,
                   const std::string& geometrieordner, const std::string& lastordner)
{
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, name);
    VergissSchreibfehler();
    bool gut = false;
    std::string fehlschlag;
    try {
        const CPositionsbau p = Beispielwandscheibe();
        p.Schreibe(verzeichnis);
        if (!SchreibeBeispielgeometrie(p, datenpfad, name, geometrieordner)) {
            fehlschlag = "Die Geometrie der Position kann nicht geschrieben werden.";
        } else {
            // The head of the listing names the folder of the position: the
            // save named the work folder's. Written again with the position
            // folder's name, from the geometry tables, which still hold the
            // position the save wrote.
            const std::string gespeichert = geo::Positionsverzeichnis;
            geo::Positionsverzeichnis = ziel;
            gut = SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::D1Txt), geo::D1Text());
            geo::Positionsverzeichnis = gespeichert;
            if (gut)
                gut = SchreibeBeispiellastfall(datenpfad, name, lastordner);  // says itself what failed
        }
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
        return false;
    }
    return gut && fehlschlag.empty();
}

// Writes the position into its folder verzeichnis (existing, ending in "/")
// by way of a work folder in it. The exit code of the program.
int SchreibePosition(const std::string& verzeichnis, const std::string& name)
{
    CArbeitsordner arbeit;
    if (!arbeit.LegeAn(verzeichnis))
        return 1;
    const std::string entwurf = BildePositionsverzeichnis(arbeit.Pfad(), name);
    const std::string geometrieordner = arbeit.Pfad() + "moltu2/";
    const std::string lastordner = arbeit.Pfad() + "texpa/";
    for (const std::string& ordner : {entwurf, geometrieordner, lastordner})
        if (!LegeUnterordnerAn(ordner))
            return 1;
    if (!SchreibeAlles(arbeit.Pfad(), name, verzeichnis, geometrieordner, lastordner))
        return 1;

    std::vector<std::string> neu;
    if (!LiesDateien(entwurf, neu) || !KoennenHinein(verzeichnis, neu))
        return 1;
    // From here on the position folder changes: a fresh position, without
    // results or refinement markers of earlier runs.
    if (!LeereOrdner(verzeichnis))
        return 1;
    for (const std::string& datei : neu) {
        if (std::rename((entwurf + datei).c_str(), (verzeichnis + datei).c_str()) != 0) {
            const int fehler = errno;
            Melde("Die Datei " + verzeichnis + datei + " kann nicht angelegt werden: " + Grundtext(fehler) + ".");
            return 1;
        }
    }
    // The position is written whatever this says.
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
    const int code = SchreibePosition(verzeichnis, name);
    if (code != 0) {
        // A position folder this run made goes again (only when empty).
        if (!vorhanden)
            ::rmdir(ordner.c_str());
        return code;
    }
    std::printf("Beispielposition geschrieben: %s\n", verzeichnis.c_str());
    return 0;
}
