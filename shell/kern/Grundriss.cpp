/*
 * Loads the mesh of the current position into global arrays and derives the box and ZoomFactor
 * from its nodes. LeseModell zeroes the counts, LeseModelldateien fills the arrays and checks
 * them, and only then does BerechneAusdehnung run. The counts are the shared sign of validity: a
 * failed read can leave new records in Knoten or Elemente, so read these only up to AnzKnoten and
 * AnzElemente.
 */
#include "Grundriss.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Ebenengeometrie.h"
#include "Plattform.h"
#include "Shellzustand.h"
#include "Weltzustand.h"

#include <cmath>
#include <filesystem>

namespace zel {

std::int32_t AnzKnoten = 0;
std::int32_t AnzElemente = 0;
Knotensatz Knoten[MaxModellknoten + 1];
Elementsatz Elemente[MaxModellelemente + 1];
SGrundrissbox Box;
std::int32_t NocmFehlt = 0;

namespace {

// What the last refusal message was shown for: the position directory and
// the sizes and times of its three files.
std::string g_GemeldeterStand;

std::string Dateistand(const std::string& verzeichnis)
{
    std::string stand = verzeichnis;
    for (Datei d : {Datei::Parameter, Datei::Knoten1, Datei::Elemente1}) {
        // With an error code these calls do not throw; a missing file adds "|-1:0", so its later
        // appearance changes the stamp.
        std::error_code fehler;
        const std::filesystem::path p = Dateipfad(verzeichnis, d);
        const auto groesse = std::filesystem::file_size(p, fehler);
        const auto zeit = std::filesystem::last_write_time(p, fehler);
        stand += "|" + std::to_string(fehler ? -1 : static_cast<long long>(groesse)) + ":" +
                 std::to_string(fehler ? 0 : zeit.time_since_epoch().count());
    }
    return stand;
}

void MeldeEinmal(const std::string& text, const std::string& verzeichnis)
{
    const std::string stand = Dateistand(verzeichnis);
    // Only the stamp is compared, not the text, so a repeated read of unchanged files stays
    // silent.
    if (stand == g_GemeldeterStand)
        return;
    g_GemeldeterStand = stand;
    Meldung(text);
}

bool LeseModelldateien(const std::string& verzeichnis)
{
    Bytes b;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Parameter), b) || b.size() < Parametersatz::Groesse)
        return false;
    Parametersatz p;
    CBinaerLeser l(b);
    LeseSatz(l, p);
    // This check has to precede LeseSaetze, which fills arrays of fixed size by these counts.
    if (const std::string fehler = PruefeModellzahlen(p.AnzKnoten, p.AnzElemente); !fehler.empty()) {
        MeldeEinmal(fehler, verzeichnis);
        return false;
    }
    if (p.AnzKnoten > 0) {
        if (!LeseDatei(Dateipfad(verzeichnis, Datei::Knoten1), b) ||
            LeseSaetze(b, Knoten, p.AnzKnoten) != p.AnzKnoten)
            return false;
        // The negated comparison also refuses NaN, for which a plain "greater than" test would be
        // false; exactly 1e6 still passes.
        for (int i = 1; i <= p.AnzKnoten; ++i)
            if (!(std::fabs(Knoten[i].x) <= MaxGrundrisskoordinate) ||
                !(std::fabs(Knoten[i].y) <= MaxGrundrisskoordinate))
                return false;
    }
    if (p.AnzElemente > 0) {
        if (!LeseDatei(Dateipfad(verzeichnis, Datei::Elemente1), b) ||
            LeseSaetze(b, Elemente, p.AnzElemente) != p.AnzElemente)
            return false;
        // The corners are checked against p.AnzKnoten because the global AnzKnoten is still 0 at
        // this point; it is set only after the last check.
        for (int e = 1; e <= p.AnzElemente; ++e)
            for (int k = 1; k <= 4; ++k)
                if (const std::string fehler = PruefeElementknoten(e, Elemente[e].knoten[k], p.AnzKnoten);
                    !fehler.empty()) {
                    MeldeEinmal(fehler, verzeichnis);
                    return false;
                }
    }
    AnzKnoten = p.AnzKnoten;
    AnzElemente = p.AnzElemente;
    return true;
}

void BerechneAusdehnung()
{
    if (AnzKnoten < 1)
        return;
    // The start values lie far outside the 1e6 limit on coordinates, so the first node replaces
    // all four. Nodes (0, 0) and (6, 4) give the box 0, 0, 6, 4.
    float xmin = 1e10F, ymin = 1e10F, xmax = -1e10F, ymax = -1e10F;
    for (int i = 1; i <= AnzKnoten; ++i) {
        const auto x = static_cast<float>(Knoten[i].x);
        const auto y = static_cast<float>(Knoten[i].y);
        if (x < xmin)
            xmin = x;
        if (x > xmax)
            xmax = x;
        if (y < ymin)
            ymin = y;
        if (y > ymax)
            ymax = y;
    }
    Box = {xmin, ymin, xmax, ymax};
    ZoomFactor = BerechneMassstab(xmin, ymin, xmax, ymax);
}

} // namespace

int LeseModell()
{
    YAxisUp = 1;
    YSign = 1;
    AnzKnoten = 0;
    AnzElemente = 0;
    if (Positionsverzeichnis.empty() || !LeseModelldateien(Positionsverzeichnis)) {
        AnzKnoten = 0;
        AnzElemente = 0;
        return 0;
    }
    if (AnzKnoten < 1)
        return 0;
    BerechneAusdehnung();
    return 1;
}

int PruefeNocm()
{
    return DateiVorhanden(Programmverzeichnis + "NOCM") ? 0 : 1;
}

void GrundrissZuruecksetzen()
{
    NocmFehlt = 0;
    AnzKnoten = 0;
    AnzElemente = 0;
    Box = {};
    // Without the stamp, a refusal already shown for the same files is shown again on the next
    // read.
    g_GemeldeterStand.clear();
}

} // namespace zel
