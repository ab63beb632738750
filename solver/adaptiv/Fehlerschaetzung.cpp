// Error estimation of an adaptation level: dispatch, residual estimators,
// traction jumps, spread of the element errors and free degrees of freedom.
#include "Adaptionsstufe.h"

#include "Dateinamen.h"
#include "Grundloesungslast.h"
#include "Laufzustand.h"
#include "Plattform.h"
#include "Zielwert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The residual-estimator data of the element for type 0, 1 or 2; null for
// any other type or when the element has none of that type.
Residuenschaetzer* Residuendaten(const Element& e, std::int32_t art)
{
    switch (art) {
    case 0: return e.GibBRMDaten();
    case 1: return e.GibJHDaten();
    case 2: return e.GibKellyDaten();
    default: return nullptr;
    }
}

// How RANDKRAEFTE could be read for a level.
enum class Randkraftdatei { Fehlt, Gelesen, KeineZahl };

// Reads RANDKRAEFTE of the directory for the level's anzahl outer edges. Used
// only when it holds exactly one record of 32 bytes for every outer edge of
// this level: a shorter or longer file belongs to another mesh. A file of
// the level that holds a NaN or an infinity is not used either, and says so.
Randkraftdatei LeseRandkraefte(const std::string& verzeichnis, std::uint32_t anzahl,
                               std::vector<Randkraftsatz>& kraefte)
{
    Bytes b;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Randkraefte), b))
        return Randkraftdatei::Fehlt;
    if (b.size() != static_cast<std::size_t>(anzahl) * Randkraftsatz::Groesse)
        return Randkraftdatei::Fehlt;
    std::vector<Randkraftsatz> neu(anzahl);
    CBinaerLeser l(b);
    for (Randkraftsatz& r : neu) {
        LeseSatz(l, r);
        for (int k = 1; k <= 2; ++k)
            if (!std::isfinite(r.tx[k]) || !std::isfinite(r.ty[k]))
                return Randkraftdatei::KeineZahl;
    }
    kraefte = std::move(neu);
    return Randkraftdatei::Gelesen;
}

} // namespace

double Adaptionsstufe::SchaetzeFehler()
{
    ee_ENorm = 0.0;
    ee_L2Norm = 0.0;
    u_ENorm = 0.0;
    u_L2Norm = 0.0;
    rel_EFehler = 0.0;
    rel_L2Fehler = 0.0;
    Mittelwert = 0.0;
    Standardabweichung = 0.0;
    omega = 0.0;
    AnzFHG = 0;
    UngueltigeDatei.clear();
    // A new estimate is of a new solution: its goal value is determined anew.
    ZielwertVergessen();
    // Without the results of the level's run there is nothing to estimate
    // from (LeseStufe has said why).
    if (!ErgebnisseGelesen)
        return 0.0;

    switch (AdaptionsArt) {
    case 0: SchaetzeBRM(); break;
    case 1: SchaetzeJH(); break;
    case 2: SchaetzeKelly(); break;
    case 3:
        ZZ = std::make_unique<ZZSchaetzer>(Elem, Kno, AnzKnoten, AnzElemente);
        ZZ->Schaetze(ee_ENorm, ee_L2Norm, u_ENorm, u_L2Norm, rel_EFehler, rel_L2Fehler);
        break;
    default: break;
    }
    BerechneOmega();
    ZaehleFreiheitsgrade();
    if (Zielorientiert && !DualerLauf) {
        BestimmeZielwert();
        u_ENorm = Zielwert;
    }
    return rel_EFehler;
}

void Adaptionsstufe::SchaetzeBRM()
{
    SchaetzeResiduen(0);
}

void Adaptionsstufe::SchaetzeJH()
{
    SchaetzeResiduen(1);
}

void Adaptionsstufe::SchaetzeKelly()
{
    SchaetzeResiduen(2);
}

void Adaptionsstufe::SchaetzeResiduen(std::int32_t art)
{
    if (!ErgebnisseGelesen)
        return;
    SetzeKantenspruenge(art);
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        Element& e = *Elem[i];
        Residuenschaetzer* d = Residuendaten(e, art);
        if (!d)
            continue;
        const SEckwerte w = GibEckwerte(e, Kno);
        AktuellesElement = static_cast<int>(i);
        d->SetzeAbmessungen(w.x[0], w.y[1], w.x[1], w.y[2]);
        u_ENorm += d->BerechneEnergienorm(e.Geo.emodul, e.Geo.nue, e.Geo.t, w.u, w.v);
        ee_ENorm += d->BerechneIndikator(e.Geo.emodul, e.Geo.nue, e.Last, e.Residuen);
    }
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        if (Residuenschaetzer* d = Residuendaten(*Elem[i], art)) {
            AktuellesElement = static_cast<int>(i);
            d->BerechneRelFehler(u_ENorm, ee_ENorm);
        }
    }
    rel_EFehler = RelativerFehler(ee_ENorm, u_ENorm, ee_ENorm);
}

void Adaptionsstufe::SetzeKantenspruenge()
{
    SetzeKantenspruenge(AdaptionsArt);
}

void Adaptionsstufe::SetzeKantenspruenge(std::int32_t art)
{
    if (art < 0 || art > 2 || !ErgebnisseGelesen)
        return;
    // Every estimate starts from zero jumps: sides that get none (held sides,
    // the second half of a whole side) keep nothing of an earlier estimate.
    for (Element* e : Elem)
        if (Residuenschaetzer* d = Residuendaten(*e, art))
            std::memset(d->Sprung, 0, sizeof d->Sprung);

    // The data of the element with the 1-based number nr of the level and its
    // side s (1..4); null outside the level.
    auto daten = [&](int nr, int s) -> Residuenschaetzer* {
        if (nr < 1 || static_cast<std::uint32_t>(nr) > AnzElemente || s < 1 || s > 4) {
            Meldung("Fehler in Datei Adaptionsstufe: ungültige Kantennummer!");
            return nullptr;
        }
        return Residuendaten(*Elem[static_cast<std::size_t>(nr - 1)], art);
    };
    auto element = [&](int nr) -> const Element& { return *Elem[static_cast<std::size_t>(nr - 1)]; };

    // Inner and hanging-node edges carry no load in the dual problem and in a
    // run with RECOVERY; for the Johnson-Hansbo and Kelly estimators only when
    // the run is goal-oriented as well.
    const bool ohneLasten =
        art == 0 ? (DualerLauf || MitRecovery) : (Zielorientiert && (DualerLauf || MitRecovery));
    auto last = [&](const Element& e, int s, int c) {
        return ohneLasten ? 0.0 : Lastfaktor * e.Last.kantenlast[s][c];
    };

    // The prescribed tractions of a goal-oriented run are read anew for every
    // estimate, so that none comes from another level or run.
    std::vector<Randkraftsatz> randkraefte;
    const Randkraftdatei datei = LeseRandkraefte(g_Stufenpfad, AnzAussenkanten, randkraefte);
    RandkraefteGelesen = datei == Randkraftdatei::Gelesen ? 1 : 0;
    if (datei == Randkraftdatei::KeineZahl)
        UngueltigeDatei = Dateiname(Datei::Randkraefte);
    enum class Quelle { Kantenlast, Randkraefte, Null };
    Quelle quelle = Quelle::Null;
    if (!Zielorientiert || (!MitRecovery && !DualerLauf))
        quelle = Quelle::Kantenlast;
    else if (RandkraefteGelesen && (DualerLauf || MitRecovery))
        quelle = Quelle::Randkraefte;

    for (std::uint32_t q = 0; q < AnzAussenkanten && q < Aussenkanten.size() && q < Aussenspruenge.size(); ++q) {
        const Kantensatz& ks = Aussenkanten[q];
        const Kantensprungsatz& T = Aussenspruenge[q];
        const int s = ks.kante[1];
        Residuenschaetzer* d = daten(ks.element[1], s);
        if (!d)
            continue;
        const Element& e = element(ks.element[1]);
        const std::uint8_t code = e.Geo.bcond[s];
        const bool waagerecht = s == 1 || s == 3;
        const bool mitX = code == LagerKeins || code == LagerFrei || (code == LagerRolle && waagerecht);
        const bool mitY = code == LagerKeins || code == LagerFrei || (code == LagerRolle && !waagerecht);
        for (int k = 1; k <= 2; ++k) {
            double gx = 0.0, gy = 0.0;
            if (quelle == Quelle::Kantenlast) {
                gx = Lastfaktor * e.Last.kantenlast[s][1];
                gy = Lastfaktor * e.Last.kantenlast[s][2];
            } else if (quelle == Quelle::Randkraefte) {
                gx = randkraefte[q].tx[k];
                gy = randkraefte[q].ty[k];
            }
            if (mitX)
                d->Sprung[0][s][1][k] = gx - T.sprung_x[k];
            if (mitY)
                d->Sprung[1][s][1][k] = gy - T.sprung_y[k];
        }
    }

    // The jumps of an edge shared by two elements go half to each element's
    // side. An edge that is half m (1, 2) of a side with a hanging node: the
    // small element stands at position m and its whole side is the half; the
    // large element holds both halves, each with the factor sqrt(1/2). m = 0:
    // a whole inner edge.
    const double wurzelHalb = std::sqrt(0.5);
    auto verteile = [&](const Kantensatz& ks, const Kantensprungsatz& T, int m) {
        for (int n = 1; n <= 2; ++n) {
            const int s = ks.kante[n];
            Residuenschaetzer* d = daten(ks.element[n], s);
            if (!d)
                continue;
            const Element& e = element(ks.element[n]);
            const bool ganz = m == 0 || n == m;
            const int haelfte = ganz ? 1 : m;
            const double f = ganz ? 0.5 : 0.5 * wurzelHalb;
            for (int k = 1; k <= 2; ++k) {
                d->Sprung[0][s][haelfte][k] = f * (last(e, s, 1) - T.sprung_x[k]);
                d->Sprung[1][s][haelfte][k] = f * (last(e, s, 2) - T.sprung_y[k]);
            }
        }
    };
    for (std::uint32_t q = 0; q < AnzInnenkanten && q < Innenkanten.size() && q < Innenspruenge.size(); ++q)
        verteile(Innenkanten[q], Innenspruenge[q], 0);
    const std::size_t anzHaengend = std::min<std::size_t>(irrKno.GibAnzKnoten(), IrrKantenbloecke.size());
    for (std::size_t h = 0; h < anzHaengend; ++h)
        for (int m = 1; m <= 2; ++m)
            verteile(IrrKantenbloecke[h].kante[m], IrrKantenbloecke[h].sprung[m], m);
}

void Adaptionsstufe::BerechneOmega()
{
    omega = 0.0;
    bool erstes = true;
    double kleinster = 0.0, groesster = 0.0;
    for (const Element* e : Elem) {
        const Schaetzerdaten* d = e->GibSchaetzerdaten(AdaptionsArt);
        if (!d)
            continue;
        const double r = d->GibRelEFehler();
        if (erstes || r < kleinster)
            kleinster = r;
        if (erstes || r > groesster)
            groesster = r;
        erstes = false;
    }
    if (!erstes && kleinster != 0.0)
        omega = std::sqrt(groesster / kleinster);
}

void Adaptionsstufe::ZaehleFreiheitsgrade()
{
    AnzFHG = 0;
    for (std::uint32_t j = 0; j < AnzKnoten; ++j)
        for (int r = 1; r <= 2; ++r)
            if (Kno[j].Geo.rb[r] == 0)
                ++AnzFHG;
}
