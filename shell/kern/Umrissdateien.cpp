/*
 * Loads a binary file whole into memory, then walks it list by list, testing the remaining length
 * before each read. A file that can't be opened or read is reported only through the return value,
 * while damaged contents also bring up a message.
 */
#include "Umrissdateien.h"

#include "BinaerIO.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Shellzustand.h"

#include <cmath>
#include <cstdio>

namespace zel {

namespace {

bool LeseGanz(std::FILE* f, Bytes& inhalt)
{
    inhalt.clear();
    std::uint8_t puffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
        inhalt.insert(inhalt.end(), puffer, puffer + n);
    // fread returns 0 both at the end of the file and on an error; only ferror tells the two
    // apart.
    return std::ferror(f) == 0;
}

Umrisslesung Abweisen(const std::string& text)
{
    Meldung(text, "Dateifehler");
    return Umrisslesung::Abgewiesen;
}

} // namespace

Umrisslesung LeseUmrisslisten(const std::string& pfad, bool nurEine, std::vector<std::vector<Punktpaar>>& listen)
{
    listen.clear();
    std::FILE* f = nullptr;
    if (!OeffneDatei(f, "rb", 0, pfad))
        return Umrisslesung::Fehlt;
    Bytes inhalt;
    const bool gelesen = LeseGanz(f, inhalt);
    std::fclose(f);
    if (!gelesen)
        return Umrisslesung::Fehlt;

    // everything is checked into a list of its own first; the caller gets
    // the lists only when the whole file is sound
    std::vector<std::vector<Punktpaar>> neu;
    CBinaerLeser l(inhalt);
    while (l.Rest() > 0) {
        if (!l.Reicht(2))
            return Abweisen(FormatiereC("Die Datei %s ist unvollständig.", pfad.c_str()));
        const int n = l.I16();
        if (n < 0 || n > MaxUmrisspunkte)
            return Abweisen(FormatiereC("Die Datei %s enthält eine Punktzahl von %d; erlaubt sind 0 bis %d.",
                                        pfad.c_str(), n, MaxUmrisspunkte));
        // A point takes 8 bytes, so n = 3 needs 24 more. The count is at most 1000 here, so the
        // product can't overflow.
        if (!l.Reicht(static_cast<std::size_t>(n) * 8))
            return Abweisen(FormatiereC("Die Datei %s ist unvollständig.", pfad.c_str()));
        // Starts with the unused element 0, so a count of 0 still adds a list, of size 1.
        std::vector<Punktpaar> p(1);
        p.reserve(static_cast<std::size_t>(n) + 1);
        for (int i = 0; i < n; ++i) {
            Punktpaar q;
            q.x = l.F32();
            q.y = l.F32();
            if (!std::isfinite(q.x) || !std::isfinite(q.y))
                return Abweisen(FormatiereC("Die Datei %s enthält eine ungültige Koordinate.", pfad.c_str()));
            p.push_back(q);
        }
        neu.push_back(std::move(p));
        if (nurEine)
            break;
    }
    listen = std::move(neu);
    return Umrisslesung::Gelesen;
}

} // namespace zel
