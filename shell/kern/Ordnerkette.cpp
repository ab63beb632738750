/*
 * Makes the missing folders of a path from left to right, one level per turn, and reports the
 * outcome through Meldung and the returned flags. LegeOrdnerketteAn tests the whole path first,
 * then requires its first part to exist and hands each later part to MacheOrdner, while aktuell
 * carries the path so far, closed with "/".
 */
#include "Ordnerkette.h"

#include "Plattform.h"
#include "Shellzustand.h"

#include <cerrno>
#include <sys/stat.h>

namespace zel {

namespace {

bool IstOrdner(const std::string& pfad)
{
    struct stat st {};
    return !pfad.empty() && ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Relative paths are taken from the program folder, never from the process's
// working folder.
std::string Absolut(const std::string& pfad)
{
    if (!pfad.empty() && pfad[0] == '/')
        return pfad;
    return Programmverzeichnis + pfad;
}

bool MacheOrdner(const std::string& pfad)
{
    // EEXIST also comes when a plain file bears the name, so the folder test decides in that case
    // too.
    if (::mkdir(pfad.c_str(), 0777) != 0 && errno != EEXIST)
        return false;
    return IstOrdner(pfad);
}

} // namespace

SOrdnerkette LegeOrdnerketteAn(const std::string& pfad)
{
    SOrdnerkette ergebnis;
    if (IstOrdner(Absolut(pfad))) {
        ergebnis.erfolg = true;
        return ergebnis;
    }
    if (pfad.find('/') == std::string::npos) {
        ergebnis.erfolg = true;
        return ergebnis;
    }
    std::string aktuell;
    std::size_t anfang = 0;
    int ebene = 0;
    while (true) {
        const std::size_t stelle = pfad.find('/', anfang);
        const std::string teil = pfad.substr(anfang, stelle == std::string::npos ? std::string::npos : stelle - anfang);
        if (ebene == 0) {
            const std::string laufwerk = teil + "/";
            // For "daten/a" this gives the program folder plus "daten/".
            aktuell = teil.empty() ? std::string("/") : Absolut(laufwerk);
            if (!IstOrdner(aktuell)) {
                Meldung("Laufwerk " + laufwerk + " existiert nicht!", "Fehler");
                return ergebnis;
            }
            ebene = 1;
        } else {
            const std::string naechster = aktuell + teil;
            // Without the test for an empty part, naechster would equal the existing folder
            // aktuell and pass.
            if (teil.empty() || !MacheOrdner(naechster)) {
                Meldung("Pfad " + teil + " kann nicht angelegt werden!", "Fehler");
                return ergebnis;
            }
            aktuell = naechster + "/";
        }
        if (stelle == std::string::npos)
            break;
        anfang = stelle + 1;
    }
    ergebnis.erfolg = true;
    ergebnis.angelegt = true;
    return ergebnis;
}

} // namespace zel
