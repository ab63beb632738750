/*
 * Binds the shared readers and writers to the editor's global folders and position name, which are
 * read anew at each call.
 */
#include "Positionsdateien.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Geometrietabellen.h"
#include "Kodierung.h"
#include "Namenspruefung.h"
#include "Weltzustand.h"


namespace geo {

void SchreibeExt()
{
    ::SchreibeExt(Programmverzeichnis, Positionsendung);
}

std::optional<std::string> LeseDpfad()
{
    return ::LeseDpfad(Programmverzeichnis);
}

bool LeseD1(std::string& text, std::string& pfad)
{
    Bytes b;
    pfad = Dateipfad(Positionsverzeichnis, Datei::D1Txt);
    if (!LeseDatei(pfad, b)) {
        pfad = Dateipfad(Positionsverzeichnis, Datei::D1);
        if (!LeseDatei(pfad, b)) {
            // Emptied so that a listing from an earlier call does not outlive a failed read.
            text.clear();
            return false;
        }
    }
    text = Cp850ZuUtf8(std::string(b.begin(), b.end()));
    return true;
}

} // namespace geo
