// Mutation run over the files of a valid position, through the start
// handler as the start button runs it, for every kind of run: linear,
// adaptive (the four estimators), goal-oriented with and without "mit
// Grundlösungen", plain and adaptive geometrically nonlinear, and the
// goal-oriented nonlinear adaptive run. Each case damages one file (a byte, a
// cut, an appended tail, or a NaN, an infinity, an extreme or tiny number or
// an extreme integer in one field of one record): an input file before the
// run, or, in the adaptive runs, a result file of a level between its solve
// and its read-back, as a disk fault or another program would. No case may
// crash (the sanitizer build runs it too), and no case may end in
// "Berechnung wurde erfolgreich beendet." while a file the run wrote holds a
// number that is not finite.
//
//   dravolinek_mutation [cases [seed]]     exit code 0 when every case held
#include "Adaptionseinstellungen.h"
#include "Adaptionssteuerung.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Grundloesungslast.h"
#include "Laufdateipruefung.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Netze.h"
#include "Rechenlauf.h"
#include "Satzfelder.h"
#include "Tabellen.h"
#include "Testposition.h"
#include "Zieleinstellungen.h"
#include "Zielgroesse.h"
#include "Zielplatte.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// An input file: its name, its record size and fields (IrrKno.bin has none
// of fixed size and is handled as a list of int32 and uint16 values).
struct SEingabe {
    std::string name;
    std::size_t satzgroesse;
    std::vector<SFeldort> felder;
};

std::vector<SEingabe> Eingaben()
{
    return {
        {Dateiname(Datei::Parameter), Parametersatz::Groesse, Satzform<Parametersatz>().felder},
        {Dateiname(Datei::Knoten1), Knotensatz::Groesse, Satzform<Knotensatz>().felder},
        {Dateiname(Datei::Elemente1), Elementsatz::Groesse, Satzform<Elementsatz>().felder},
        {Dateiname(Datei::Feder1), Federsatz::Groesse, Satzform<Federsatz>().felder},
        {Dateiname(Datei::Knoten2LF, 1), Knotenlastsatz::Groesse, Satzform<Knotenlastsatz>().felder},
        {Dateiname(Datei::Elemente2LF, 1), Elementlastsatz::Groesse, Satzform<Elementlastsatz>().felder},
        {Dateiname(Datei::IrrKno), 0, {}},
    };
}

// The input files of the plate of the adaptive runs; the goal-oriented ones
// read EINFLUSSPARAMETER as well.
std::vector<SEingabe> Platteneingaben(bool ziel)
{
    std::vector<SEingabe> e = {
        {Dateiname(Datei::Parameter), Parametersatz::Groesse, Satzform<Parametersatz>().felder},
        {Dateiname(Datei::Knoten1), Knotensatz::Groesse, Satzform<Knotensatz>().felder},
        {Dateiname(Datei::Elemente1), Elementsatz::Groesse, Satzform<Elementsatz>().felder},
        {Dateiname(Datei::Knoten2LF, 1), Knotenlastsatz::Groesse, Satzform<Knotenlastsatz>().felder},
        {Dateiname(Datei::Elemente2LF, 1), Elementlastsatz::Groesse, Satzform<Elementlastsatz>().felder},
    };
    if (ziel)
        e.push_back({"EINFLUSSPARAMETER", Einflussparameter::Laenge, Satzform<Einflussparameter>().felder});
    return e;
}

// The files a level's read-back takes (and RANDKRAEFTE of the goal-oriented
// estimate).
std::vector<SEingabe> Stufendateien()
{
    return {
        {Dateiname(Datei::Knoten3LF, 1), Knotenergebnissatz::Groesse, Satzform<Knotenergebnissatz>().felder},
        {Dateiname(Datei::Knoten4LF, 1), 8, {{0, Feldart::F64}}},
        {Dateiname(Datei::Elemente1), Elementsatz::Groesse, Satzform<Elementsatz>().felder},
        {Dateiname(Datei::Elemente3LF, 1), Elementspannungssatz::Groesse, Satzform<Elementspannungssatz>().felder},
        {Dateiname(Datei::Elemente4LF, 1), Elementresiduensatz::Groesse, Satzform<Elementresiduensatz>().felder},
        {Dateiname(Datei::Info), 16, {{0, Feldart::I32}, {4, Feldart::I32}, {8, Feldart::I32}, {12, Feldart::I32}}},
        {Dateiname(Datei::Aussenkanten1), Kantensatz::Groesse, Satzform<Kantensatz>().felder},
        {Dateiname(Datei::Innenkanten1), Kantensatz::Groesse, Satzform<Kantensatz>().felder},
        {Dateiname(Datei::Aussenkanten4LF, 1), Kantensprungsatz::Groesse, Satzform<Kantensprungsatz>().felder},
        {Dateiname(Datei::Innenkanten4LF, 1), Kantensprungsatz::Groesse, Satzform<Kantensprungsatz>().felder},
        {Dateiname(Datei::IrrKantenBin), IrrKantenblock::Groesse, Satzform<IrrKantenblock>().felder},
        {Dateiname(Datei::Knoten2LF, 1), Knotenlastsatz::Groesse, Satzform<Knotenlastsatz>().felder},
        {Dateiname(Datei::Randkraefte), Randkraftsatz::Groesse, Satzform<Randkraftsatz>().felder},
    };
}

// Fields of IrrKno.bin: the count, n nodes, n elements (int32), n sides (uint16).
std::vector<SFeldort> IrrKnoFelder(const Bytes& datei)
{
    std::vector<SFeldort> felder{{0, Feldart::I32}};
    if (datei.size() < 4)
        return felder;
    const std::size_t n = (datei.size() - 4) / 10;
    for (std::size_t i = 0; i < 2 * n; ++i)
        felder.push_back({4 + 4 * i, Feldart::I32});
    for (std::size_t i = 0; i < n; ++i)
        felder.push_back({4 + 8 * n + 2 * i, Feldart::U16});
    return felder;
}

// --- damage ---------------------------------------------------------------

template <typename T>
void Setze(Bytes& b, std::size_t versatz, T wert)
{
    Bytes neu;
    CBinaerSchreiber s(neu);
    if constexpr (std::is_same_v<T, double>)
        s.F64(wert);
    else if constexpr (std::is_same_v<T, float>)
        s.F32(wert);
    else if constexpr (sizeof(T) == 4)
        s.U32(static_cast<std::uint32_t>(wert));
    else if constexpr (sizeof(T) == 2)
        s.U16(static_cast<std::uint16_t>(wert));
    else
        s.U8(static_cast<std::uint8_t>(wert));
    for (std::size_t i = 0; i < neu.size() && versatz + i < b.size(); ++i)
        b[versatz + i] = neu[i];
}

constexpr double k_Gleitwerte[] = {
    std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(), 1e300, -1e300, 1e-300, 4.9e-324, 0.0, -0.0, 1e30, -1.0};
constexpr std::int64_t k_Ganzwerte[] = {std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max(), -1, 0, 1, 2, 5,
                                        3000, 3001, 65535, 1 << 30};

class CMutator {
public:
    explicit CMutator(unsigned saat) : m_Zufall(saat) {}

    std::size_t Zahl(std::size_t grenze) { return grenze == 0 ? 0 : m_Zufall() % grenze; }

    // Damages one file of the position in place; returns what it did.
    std::string Beschaedige(const std::vector<SEingabe>& eingaben, std::vector<Bytes>& dateien)
    {
        const std::size_t d = Zahl(eingaben.size());
        return Beschaedige(eingaben[d], dateien[d]);
    }
    std::string Beschaedige(const SEingabe& e, Bytes& b)
    {
        char text[200];
        switch (Zahl(6)) {
        case 0: {  // one byte
            if (b.empty())
                return e.name + " (leer)";
            const std::size_t o = Zahl(b.size());
            b[o] = static_cast<std::uint8_t>(Zahl(256));
            std::snprintf(text, sizeof text, "%s: Byte %zu = %u", e.name.c_str(), o, b[o]);
            return text;
        }
        case 1: {  // cut
            const std::size_t l = Zahl(b.size() + 1);
            b.resize(l);
            std::snprintf(text, sizeof text, "%s: auf %zu Bytes gekürzt", e.name.c_str(), l);
            return text;
        }
        case 2: {  // a tail
            const std::size_t l = 1 + Zahl(e.satzgroesse > 0 ? 2 * e.satzgroesse : 20);
            for (std::size_t i = 0; i < l; ++i)
                b.push_back(static_cast<std::uint8_t>(Zahl(256)));
            std::snprintf(text, sizeof text, "%s: %zu Bytes angehängt", e.name.c_str(), l);
            return text;
        }
        default: {  // one field of one record
            const std::vector<SFeldort> felder = e.satzgroesse > 0 ? e.felder : IrrKnoFelder(b);
            const std::size_t saetze = e.satzgroesse > 0 ? b.size() / e.satzgroesse : 1;
            if (felder.empty() || saetze == 0)
                return e.name + " (kein Satz)";
            const std::size_t satz = Zahl(saetze);
            const SFeldort& f = felder[Zahl(felder.size())];
            const std::size_t o = satz * e.satzgroesse + f.stelle;
            const double g = k_Gleitwerte[Zahl(std::size(k_Gleitwerte))];
            const std::int64_t i = k_Ganzwerte[Zahl(std::size(k_Ganzwerte))];
            switch (f.art) {
            case Feldart::F64: Setze(b, o, g); break;
            case Feldart::F32: Setze(b, o, static_cast<float>(g)); break;
            case Feldart::I32: Setze(b, o, static_cast<std::int32_t>(i)); break;
            case Feldart::I16:
            case Feldart::U16: Setze(b, o, static_cast<std::uint16_t>(i)); break;
            case Feldart::U8: Setze(b, o, static_cast<std::uint8_t>(i)); break;
            }
            const bool gleit = f.art == Feldart::F64 || f.art == Feldart::F32;
            std::snprintf(text, sizeof text, "%s: Satz %zu, Byte %zu = %s", e.name.c_str(), satz + 1, f.stelle,
                          gleit ? std::to_string(g).c_str() : std::to_string(i).c_str());
            return text;
        }
        }
    }

private:
    std::mt19937 m_Zufall;
};

// --- the kinds of run --------------------------------------------------------

enum class Lauf { Linear, Adaptiv, Ziel, ZielGrundloesungen, Nichtlinear, NlAdaptiv, NlZiel };

struct SLaufart {
    Lauf lauf;
    const char* name;
    bool adaptiv;
    bool nichtlinear;
    bool ziel;
};

constexpr SLaufart k_Laufarten[] = {
    {Lauf::Linear, "linear", false, false, false},
    {Lauf::Adaptiv, "adaptiv", true, false, false},
    {Lauf::Ziel, "zielorientiert", true, false, true},
    {Lauf::ZielGrundloesungen, "zielorientiert mit Grundlösungen", true, false, true},
    {Lauf::Nichtlinear, "nichtlinear", false, true, false},
    {Lauf::NlAdaptiv, "nichtlinear adaptiv", true, true, false},
    {Lauf::NlZiel, "nichtlinear zielorientiert", true, true, true},
};

// The settings of a run of the kind, partly drawn by the case.
void Einstellen(const SLaufart& art, CMutator& zufall)
{
    SolverkernZuruecksetzen(Ruecksetzung::Alles);
    AdaptivZuruecksetzen(Ruecksetzung::Alles);
    // Two levels and, one time in four, two load steps: enough for a level
    // that is refined and one that is read back after a refinement.
    g_MaxAdaptionsstufen = 2.0;
    g_AdaptionsArt = art.ziel ? 0.0 : static_cast<double>(zufall.Zahl(4));
    AnzLastschritte = zufall.Zahl(4) == 0 ? 2 : 1;
    if (art.ziel) {
        g_MitFehlerschaetzung = 1;
        MitGrundloesungen = art.lauf == Lauf::ZielGrundloesungen ? 1 : 0;
    }
}

struct SZaehler {
    long faelle = 0, erfolgreich = 0, abgebrochen = 0, zwischen = 0, fehler = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const long faelle = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 210;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20240611u;

    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
    const std::string wand = temp.Pfad() + "ZOZEVAVMUTATION/";
    const std::string platte = temp.Pfad() + "ZOZEVAVPLATTE/";
    WandMitAllenEingaben().Schreibe(wand);
    // The undamaged files of each position: the wall for the linear run, the
    // plate (with the goal's definition) for the others.
    const std::vector<SEingabe> wandEingaben = Eingaben();
    const std::vector<SEingabe> platteEingaben = Platteneingaben(true);
    std::vector<Bytes> wandOriginal(wandEingaben.size()), platteOriginal(platteEingaben.size());
    for (std::size_t d = 0; d < wandEingaben.size(); ++d)
        LeseDatei(wand + wandEingaben[d].name, wandOriginal[d]);
    Zielplatte().Schreibe(platte);
    SchreibeZiel(platte, Punktziel(3, 2.2, 0.9));  // ux at (2.2, 0.9)
    for (std::size_t d = 0; d < platteEingaben.size(); ++d)
        LeseDatei(platte + platteEingaben[d].name, platteOriginal[d]);
    const std::vector<SEingabe> stufendateien = Stufendateien();

    CMutator mutator(saat);
    constexpr std::size_t n = std::size(k_Laufarten);
    SZaehler zaehler[n];
    long fehler = 0;
    for (long fall = 0; fall < faelle + static_cast<long>(n); ++fall) {
        const std::size_t a = static_cast<std::size_t>(fall) % n;
        const SLaufart& art = k_Laufarten[a];
        const bool aufPlatte = art.lauf != Lauf::Linear;
        const std::string v = aufPlatte ? platte : wand;
        // Only the goal-oriented runs read EINFLUSSPARAMETER.
        std::vector<SEingabe> eingaben = aufPlatte ? Platteneingaben(art.ziel) : wandEingaben;
        std::vector<Bytes> dateien = aufPlatte ? platteOriginal : wandOriginal;
        dateien.resize(eingaben.size());
        Einstellen(art, mutator);

        // The first case of each kind is the undamaged position, which must
        // compute; then half of the cases of the adaptive runs damage a level.
        const bool unveraendert = fall < static_cast<long>(n);
        const bool zwischen = !unveraendert && art.adaptiv && mutator.Zahl(2) == 0;
        std::string was = unveraendert ? "unverändert" : zwischen ? "" : mutator.Beschaedige(eingaben, dateien);
        LoescheBaum(v);
        ErzeugeVerzeichnis(v);
        for (std::size_t d = 0; d < eingaben.size(); ++d)
            SchreibeDateiAtomar(v + eingaben[d].name, dateien[d]);

        bool beschaedigt = false;
        if (zwischen) {
            const std::uint32_t stufe = static_cast<std::uint32_t>(mutator.Zahl(2));
            const SEingabe& e = stufendateien[mutator.Zahl(stufendateien.size())];
            Adaptionssteuerung::VorDemLesenDerStufe = [&, stufe](const std::string& pfad, std::uint32_t k) {
                if (k != stufe || beschaedigt)
                    return;
                beschaedigt = true;
                Bytes b;
                LeseDatei(pfad + e.name, b);
                was = "Stufe " + std::to_string(k) + ", " + mutator.Beschaedige(e, b);
                SchreibeDateiAtomar(pfad + e.name, b);
            };
        }

        plattform.meldungen.clear();
        CAufzeichnendeStatusanzeige status;
        SBerechnungsoptionen optionen;
        optionen.verzeichnis = v;
        optionen.elementart = fall % 2 == 0 ? 1 : 2;
        optionen.hAdaption = art.adaptiv;
        optionen.nichtlinear = art.nichtlinear;
        const bool ok = StarteBerechnung(optionen, status, nullptr);
        Adaptionssteuerung::VorDemLesenDerStufe = nullptr;
        if (zwischen && !beschaedigt)
            was = "keine Stufe erreicht";

        SZaehler& z = zaehler[a];
        ++z.faelle;
        z.zwischen += zwischen ? 1 : 0;
        auto fehlerfall = [&](const std::string& grund) {
            std::printf("Fall %ld, %s (%s): %s\n", fall, art.name, was.c_str(), grund.c_str());
            ++z.fehler;
            ++fehler;
        };
        if (ok != (!status.status.empty() && status.status.back() == "Berechnung wurde erfolgreich beendet."))
            fehlerfall("Ergebnis und Statuszeile widersprechen sich");
        if (ok) {
            ++z.erfolgreich;
            // After damage between a level's solve and its read-back the
            // damaged result file may be the last one written; what the run
            // wrote from it is checked.
            const std::string grund = beschaedigt ? laufdateien::PruefeBerichte(v) +
                                                        laufdateien::PruefeText(v, Dateiname(Datei::OutputFem))
                                                  : laufdateien::PruefeErgebnisse(v) + laufdateien::PruefeBerichte(v);
            if (!grund.empty())
                fehlerfall("\"erfolgreich\", aber " + grund);
        } else {
            ++z.abgebrochen;
            if (unveraendert)
                fehlerfall("die unveränderte Position wurde nicht berechnet: " +
                           (plattform.meldungen.empty() ? std::string() : plattform.meldungen[0].text));
        }
    }
    SolverkernZuruecksetzen(Ruecksetzung::Alles);
    AdaptivZuruecksetzen(Ruecksetzung::Alles);
    long summe = 0;
    for (std::size_t a = 0; a < n; ++a) {
        const SZaehler& z = zaehler[a];
        summe += z.faelle;
        std::printf("%-34s %5ld Fälle (%4ld zwischen Lösung und Lesen der Stufe): %5ld berechnet, %5ld "
                    "abgebrochen, %ld Fehler\n",
                    k_Laufarten[a].name, z.faelle, z.zwischen, z.erfolgreich, z.abgebrochen, z.fehler);
    }
    std::printf("%ld Fälle, %ld Fehler\n", summe, fehler);
    return fehler == 0 ? 0 : 1;
}
