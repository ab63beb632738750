/*
 * Moves one adaptation level between memory and the files of a position: it reads and checks the
 * solver's results, writes the model files for the next solve and formats the readable echo and
 * report header. A level owns neither its nodes nor its elements; it keeps the node pointer and a
 * list of leaf elements whose order is the element numbering in the files. LeseStufe fills the
 * objects from which the estimate is made, and SchaetzungEndlich then tells whether the figures
 * may be used. The elements must all be attached, and the hanging nodes known, before a level is
 * read, because their counts fix the expected file lengths.
 */
#include "Adaptionsstufe.h"

#include "Auswertung.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Lastfalltausch.h"
#include "Modellpruefung.h"
#include "Namenspruefung.h"
#include "Plattform.h"

#include <algorithm>
#include <cmath>
#include <iterator>

// Directory of the level read last; LeseStufe sets it even when the read then fails.
std::string g_Stufenpfad;
// One limit for all levels, as a fraction; 0 until a controller sets it.
double Adaptionsstufe::zul_rel_Fehler = 0.0;

// Clears the state that outlives a single level or controller, so that the next run starts without
// the path, error limit or load-case swap of the last one.
void AdaptionszustandZuruecksetzen()
{
    g_Stufenpfad.clear();
    Adaptionsstufe::SetzeZulRelFehler(0.0);
    LastfalltauschZuruecksetzen();
}

// The value of reserve only sets aside room; AnzElemente grows with each HaengeElementAn.
Adaptionsstufe::Adaptionsstufe(Knoten* kno, std::uint32_t anzKnoten, std::uint32_t reserve,
                               std::int32_t adaptionsArt)
    : AnzKnoten(anzKnoten), Kno(kno), AdaptionsArt(adaptionsArt)
{
    Elem.reserve(reserve);
}

// Drops the pointers without deleting anything, as the elements belong to the trees of the
// controller.
Adaptionsstufe::~Adaptionsstufe()
{
    std::fill(Elem.begin(), Elem.end(), nullptr);
    Elem.clear();
    Kno = nullptr;
}

// Keeps AnzElemente equal to the length of Elem. The call order fixes the numbering: the first
// element attached is element 1 and is stored at Elem[0].
bool Adaptionsstufe::HaengeElementAn(Element* element)
{
    Elem.push_back(element);
    ++AnzElemente;
    return true;
}

namespace {

// Reads the records of one result file. Reports why the file cannot be used
// (missing, shorter than the level needs) through grund.
class CErgebnisleser {
public:
    CErgebnisleser(const std::string& verzeichnis, std::int16_t lastfall)
        : m_Verzeichnis(verzeichnis), m_Lastfall(lastfall)
    {
    }

    // The file's bytes in b; false when it is missing or shorter than
    // mindestens bytes.
    bool Lese(Datei datei, std::size_t mindestens, Bytes& b)
    {
        // Noted before the file is opened, so that Melde names the file that was tried last,
        // whatever went wrong with it.
        m_Datei = datei;
        m_Name = Dateiname(datei, m_Lastfall);
        if (!LeseDatei(m_Verzeichnis + m_Name, b)) {
            m_Fehlt = true;
            m_Grund = "kann nicht geöffnet werden!";
            return false;
        }
        if (b.size() < mindestens) {
            m_Grund = "ist zu kurz für das Netz der Adaptionsstufe!";
            return false;
        }
        return true;
    }

    // Adds only the reason; the file it is reported for is the one last passed to Lese.
    void Fehler(const std::string& grund) { m_Grund = grund; }

    // Shows why the level's results cannot be used.
    void Melde() const
    {
        // KNOTEN3LF is the first file LeseStufe asks for, so its absence is reported as having no
        // results at all rather than as one damaged file.
        if (m_Fehlt && m_Datei == Datei::Knoten3LF) {
            Meldung("Fehler: Es liegen keine Rechenergebnisse vor!\nDatei: \"Knoten3LF*\" kann "
                    "nicht geöffnet werden!");
            return;
        }
        Meldung("Fehler: Die Rechenergebnisse der Adaptionsstufe können nicht verwendet werden!\n"
                "Datei: \"" + m_Name + "\" " + m_Grund);
    }

private:
    std::string m_Verzeichnis;
    std::int16_t m_Lastfall;
    Datei m_Datei = Datei::Knoten3LF;
    std::string m_Name;
    std::string m_Grund;
    bool m_Fehlt = false;
};

// Does not check the length itself: the caller must have passed anzahl times the record size to
// Lese first.
template <typename Satz>
std::vector<Satz> LeseAlle(const Bytes& b, std::uint32_t anzahl)
{
    std::vector<Satz> saetze(anzahl);
    CBinaerLeser l(b);
    for (auto& s : saetze)
        LeseSatz(l, s);
    return saetze;
}

// Why a record that holds a NaN or an infinity cannot be used.
const char* const k_KeineZahl = "enthält keine gültige Zahl (NaN oder unendlich)!";

template <typename Satz>
bool AlleEndlich(const std::vector<Satz>& saetze)
{
    return std::all_of(saetze.begin(), saetze.end(), [](const Satz& s) { return SatzEndlich(s); });
}

// Element numbers count from 1 and sides from 1 to 4. The test for at least 1 comes before the
// cast, so a negative number is rejected and never compared as a large unsigned one.
bool ElementGueltig(std::int16_t element, std::int16_t seite, std::uint32_t anzElemente)
{
    return element >= 1 && static_cast<std::uint32_t>(element) <= anzElemente && seite >= 1 &&
           seite <= 4;
}

} // namespace

// Reads nodes, elements and INFO first, then the edges and, if the level has any, the hanging-node
// blocks. The first failing part stops the later ones and one message is shown at the end. Node
// and element records go straight into the shared objects, so after false these may hold a mix of
// old and new values and must not be estimated.
bool Adaptionsstufe::LeseStufe(const std::string& verzeichnis, std::int16_t lastfall, Knoten* kno)
{
    AnzFHG = 0;
    ErgebnisseGelesen = false;
    omega = 0.0;
    Mittelwert = 0.0;
    Standardabweichung = 0.0;
    g_Stufenpfad = verzeichnis;

    const std::uint32_t nk = AnzKnoten;
    const std::uint32_t ne = AnzElemente;
    CErgebnisleser leser(verzeichnis, lastfall);
    Bytes b;

    auto knotenUndElemente = [&]() {
        if (!leser.Lese(Datei::Knoten3LF, nk * Knotenergebnissatz::Groesse, b))
            return false;
        {
            CBinaerLeser l(b);
            for (std::uint32_t j = 0; j < nk; ++j) {
                LeseSatz(l, kno[j].pp);
                if (!SatzEndlich(kno[j].pp)) {
                    leser.Fehler(k_KeineZahl);
                    return false;
                }
            }
        }
        // One double of 8 bytes per node, without a record structure.
        if (!leser.Lese(Datei::Knoten4LF, nk * 8, b))
            return false;
        {
            CBinaerLeser l(b);
            for (std::uint32_t j = 0; j < nk; ++j) {
                kno[j].Wert4LF = l.F64();
                if (!std::isfinite(kno[j].Wert4LF)) {
                    leser.Fehler(k_KeineZahl);
                    return false;
                }
            }
        }
        if (!leser.Lese(Datei::Elemente1, ne * Elementsatz::Groesse, b))
            return false;
        {
            CBinaerLeser l(b);
            for (Element* e : Elem) {
                LeseSatz(l, e->Geo);
                if (!SatzEndlich(e->Geo)) {
                    leser.Fehler(k_KeineZahl);
                    return false;
                }
                // the material values the model check accepts (also a
                // stiffness the programs can compute with)
                const Elementsatz& g = e->Geo;
                // PruefeMaterial returns an empty text when the values are acceptable.
                if (!PruefeMaterial(0, g.emodul, g.nue, g.t).empty()) {
                    leser.Fehler(FormatiereC("enthält einen unzulässigen Materialwert (E-Modul und Dicke müssen "
                                             "größer als 0 und höchstens %g kN/m² und %g m sein, die "
                                             "Querdehnzahl zwischen 0 und 0.5 liegen)!",
                                             MaxEModul, MaxDicke));
                    return false;
                }
            }
        }
        // The node numbers later serve as 1-based indices, with node j at Kno[j-1]; a 0 or a
        // number above nk would reach outside the nodes of this level.
        for (const Element* e : Elem) {
            for (int k = 1; k <= 4; ++k) {
                if (e->Geo.knoten[k] < 1 || static_cast<std::uint32_t>(e->Geo.knoten[k]) > nk) {
                    leser.Fehler("nennt einen Knoten außerhalb des Netzes der Adaptionsstufe!");
                    return false;
                }
            }
        }
        if (!leser.Lese(Datei::Elemente3LF, ne * Elementspannungssatz::Groesse, b))
            return false;
        {
            CBinaerLeser l(b);
            for (Element* e : Elem) {
                LeseSatz(l, e->Spannung);
                if (!SatzEndlich(e->Spannung)) {
                    leser.Fehler(k_KeineZahl);
                    return false;
                }
            }
        }
        if (!leser.Lese(Datei::Elemente4LF, ne * Elementresiduensatz::Groesse, b))
            return false;
        {
            CBinaerLeser l(b);
            for (Element* e : Elem) {
                LeseSatz(l, e->Residuen);
                if (!SatzEndlich(e->Residuen)) {
                    leser.Fehler(k_KeineZahl);
                    return false;
                }
            }
        }
        // INFO: node and element count of the run, then the edge counts.
        if (!leser.Lese(Datei::Info, 16, b))
            return false;
        // The 16 bytes are four 32-bit counts, so they must be read in exactly this order.
        CBinaerLeser l(b);
        const std::int32_t knoten = l.I32();
        const std::int32_t elemente = l.I32();
        const std::int32_t innen = l.I32();
        const std::int32_t aussen = l.I32();
        // Files of a larger mesh pass every length check above, since those only demand a minimum;
        // comparing the counts is what detects them.
        if (knoten != static_cast<std::int32_t>(nk) || elemente != static_cast<std::int32_t>(ne)) {
            leser.Fehler("gehört zu einem anderen Netz als dem der Adaptionsstufe!");
            return false;
        }
        // Checked while still signed: a negative count would become a huge unsigned one and then
        // the size of the edge lists below.
        if (innen < 0 || innen > MaxKanten || aussen < 0 || aussen > MaxKanten) {
            leser.Fehler(FormatiereC("nennt %d innere und %d äußere Kanten (höchstens %d).", innen,
                                     aussen, MaxKanten));
            return false;
        }
        AnzInnenkanten = static_cast<std::uint32_t>(innen);
        AnzAussenkanten = static_cast<std::uint32_t>(aussen);
        return true;
    };
    bool gut = knotenUndElemente();

    // Runs after a failure too, so the lists always match the current edge counts, with zeroed
    // records for edges that were not read.
    Aussenkanten.assign(AnzAussenkanten, Kantensatz{});
    Aussenspruenge.assign(AnzAussenkanten, Kantensprungsatz{});
    Innenkanten.assign(AnzInnenkanten, Kantensatz{});
    Innenspruenge.assign(AnzInnenkanten, Kantensprungsatz{});

    const char* falscheSeite = "nennt ein Element oder eine Seite außerhalb des Netzes der Adaptionsstufe!";
    auto kanten = [&](Datei kantendatei, Datei sprungdatei, std::uint32_t anzahl, bool innen,
                      std::vector<Kantensatz>& k, std::vector<Kantensprungsatz>& s) {
        // A level without edges of this kind does not need the two files to exist.
        if (anzahl == 0)
            return true;
        if (!leser.Lese(kantendatei, anzahl * Kantensatz::Groesse, b))
            return false;
        std::vector<Kantensatz> neu = LeseAlle<Kantensatz>(b, anzahl);
        if (!AlleEndlich(neu)) {
            leser.Fehler(k_KeineZahl);
            return false;
        }
        for (const Kantensatz& ks : neu) {
            // An outer edge has an element on one side only, so entry 2 is checked just for inner
            // edges.
            if (!ElementGueltig(ks.element[1], ks.kante[1], ne) ||
                (innen && !ElementGueltig(ks.element[2], ks.kante[2], ne))) {
                leser.Fehler(falscheSeite);
                return false;
            }
        }
        // The edges are taken over before their jumps are read; if the jump file fails, the jumps
        // keep the zeroed records from assign.
        k = std::move(neu);
        if (!leser.Lese(sprungdatei, anzahl * Kantensprungsatz::Groesse, b))
            return false;
        std::vector<Kantensprungsatz> spruenge = LeseAlle<Kantensprungsatz>(b, anzahl);
        if (!AlleEndlich(spruenge)) {
            leser.Fehler(k_KeineZahl);
            return false;
        }
        s = std::move(spruenge);
        return true;
    };
    gut = gut && kanten(Datei::Aussenkanten1, Datei::Aussenkanten4LF, AnzAussenkanten, false,
                        Aussenkanten, Aussenspruenge);
    gut = gut && kanten(Datei::Innenkanten1, Datei::Innenkanten4LF, AnzInnenkanten, true,
                        Innenkanten, Innenspruenge);

    // The count comes from the level's own hanging nodes, not from a file: each has one block with
    // two edges, and both elements of each edge must exist. The blocks are taken over only when
    // every one passes, otherwise the list stays empty.
    const std::uint32_t nh = irrKno.GibAnzKnoten();
    if (gut && nh > 0) {
        IrrKantenbloecke.clear();
        if (leser.Lese(Datei::IrrKantenBin, nh * IrrKantenblock::Groesse, b)) {
            std::vector<IrrKantenblock> bloecke = LeseAlle<IrrKantenblock>(b, nh);
            if (!AlleEndlich(bloecke)) {
                leser.Fehler(k_KeineZahl);
                gut = false;
            }
            for (const IrrKantenblock& block : bloecke) {
                for (int m = 1; m <= 2; ++m) {
                    const Kantensatz& h = block.kante[m];
                    if (!ElementGueltig(h.element[1], h.kante[1], ne) ||
                        !ElementGueltig(h.element[2], h.kante[2], ne)) {
                        leser.Fehler(falscheSeite);
                        gut = false;
                    }
                }
            }
            if (gut)
                IrrKantenbloecke = std::move(bloecke);
        } else {
            gut = false;
        }
    }

    if (!gut)
        leser.Melde();
    ErgebnisseGelesen = gut;
    return gut;
}

// The square roots are tested in their own right: a relative error of -0.01 is finite, but its
// root is NaN. A file name already noted in UngueltigeDatei makes the answer false whatever the
// figures are.
bool Adaptionsstufe::SchaetzungEndlich() const
{
    const double figuren[] = {u_ENorm,     ee_ENorm,     u_L2Norm, ee_L2Norm,  rel_EFehler, rel_L2Fehler,
                              std::sqrt(rel_EFehler), std::sqrt(rel_L2Fehler), omega, MaxEta,
                              Mittelwert,  Standardabweichung};
    return UngueltigeDatei.empty() &&
           std::all_of(std::begin(figuren), std::end(figuren), [](double w) { return std::isfinite(w); });
}

// Without a noted input file the numbers overflowed in the estimate itself, so the report of level
// k is named, for example Ausgabe2.txt for k = 2.
std::string Adaptionsstufe::DateiDerUngueltigenZahl(unsigned k) const
{
    return UngueltigeDatei.empty() ? Dateiname(Datei::Ausgabe, static_cast<int>(k)) : UngueltigeDatei;
}

// Sets the level's figures to 0 so that no NaN or infinity can be passed on. UngueltigeDatei is
// kept, so a level with a noted file still counts as not finite.
void Adaptionsstufe::VerwirfSchaetzung()
{
    ee_ENorm = ee_L2Norm = u_ENorm = u_L2Norm = 0.0;
    rel_EFehler = rel_L2Fehler = omega = MaxEta = 0.0;
    Mittelwert = Standardabweichung = 0.0;
}

// Builds the contents of all model files in memory and hands them over in a single call, so
// nothing is written until the whole level has been formatted. The loads and reactions come from
// kno as they stand at the time of the call.
bool Adaptionsstufe::SchreibeStufe(const std::string& verzeichnis, std::int16_t lastfall, Knoten* kno)
{
    const std::uint32_t nk = AnzKnoten;
    std::vector<SDateiinhalt> dateien;
    // The returned reference holds only until the next call, because push_back may move the
    // entries. That is why each writer lives in its own block and ends before the next file is
    // begun.
    auto datei = [&](Datei d, int lf = 0) -> Bytes& {
        dateien.push_back({Dateipfad(verzeichnis, d, lf), {}});
        return dateien.back().inhalt;
    };
    {
        CBinaerSchreiber s(datei(Datei::Parameter));
        s.I32(static_cast<std::int32_t>(nk));
        s.I32(static_cast<std::int32_t>(AnzElemente));
    }
    {
        CBinaerSchreiber s(datei(Datei::Knoten1));
        for (std::uint32_t j = 0; j < nk; ++j)
            SchreibeSatz(s, kno[j].Geo);
    }
    {
        CBinaerSchreiber s(datei(Datei::Knoten2LF, lastfall));
        for (std::uint32_t j = 0; j < nk; ++j)
            SchreibeSatz(s, kno[j].lc);
    }
    {
        CBinaerSchreiber s(datei(Datei::Elemente1));
        for (const Element* e : Elem)
            SchreibeSatz(s, e->Geo);
    }
    {
        CBinaerSchreiber s(datei(Datei::Elemente2LF, lastfall));
        for (const Element* e : Elem)
            SchreibeSatz(s, e->Last);
    }
    {
        // The springs stay on their nodes: the records of the model in the
        // tables (without the forces of its run); nodes the refinement
        // created have none. A record for every node, so that the solver
        // never keeps springs of an earlier model.
        CBinaerSchreiber s(datei(Datei::Feder1));
        for (std::uint32_t j = 1; j <= nk; ++j) {
            Federsatz f;
            // A negative node count is raised to 0 before the cast, and MaxKnoten guards the
            // table. With 9 nodes in the tables and 14 in the level, nodes 10 to 14 get an empty
            // record.
            if (j <= static_cast<std::uint32_t>(std::max(g_Info.AnzKnoten, 0)) && j <= MaxKnoten) {
                f = g_Federn[j];
                // Entries 4 and 5 are the forces of the earlier run and would be wrong for the new
                // solve.
                f.wert[4] = 0.0f;
                f.wert[5] = 0.0f;
            }
            SchreibeSatz(s, f);
        }
    }

    // A result of 0 or more is the index of the file that failed, a negative one means success.
    // The message cuts the directory off the path and shows only the file name.
    const int fehler = SchreibeDateienAtomar(dateien);
    if (fehler >= 0) {
        const std::string& pfad = dateien[static_cast<std::size_t>(fehler)].pfad;
        Meldung("Fehler: Datei: \"" + pfad.substr(verzeichnis.size()) +
                "\" kann nicht gespeichert werden!");
        return false;
    }
    return true;
}

namespace {

// Every value other than the two named support types is shown as 'n'.
char Lagerbuchstabe(std::uint8_t bcond)
{
    if (bcond == LagerStarr)
        return 's';
    if (bcond == LagerRolle)
        return 'r';
    return 'n';
}

} // namespace

// Writes the mesh as readable text in the order nodes, elements, supports, with numbers counted
// from 1 as in the model files. The support rows carry no number, so their order alone ties them
// to the elements.
bool Adaptionsstufe::SchreibeEcho(const std::string& verzeichnis) const
{
    std::string t = "PARAMETER\n";
    t += FormatiereC("%5i  %5i\n", static_cast<int>(AnzKnoten), static_cast<int>(AnzElemente));
    t += "KNOTEN\n";
    for (std::uint32_t i = 1; i <= AnzKnoten; ++i)
        t += FormatiereC("%5i  %10.3lf  %10.3lf\n", static_cast<int>(i), Kno[i - 1].Geo.x,
                         Kno[i - 1].Geo.y);
    t += "ELEMENTE\n";
    for (std::uint32_t i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& g = Elem[i - 1]->Geo;
        t += FormatiereC("%5i  ", static_cast<int>(i));
        for (int k = 1; k <= 4; ++k)
            t += FormatiereC("%5i  ", g.knoten[k]);
        t += FormatiereC("%15.3E  %5.2f  %10.3lf\n", g.emodul, g.nue, g.t);
    }
    t += "LAGERE\n";
    for (const Element* e : Elem) {
        for (int k = 1; k <= 4; ++k)
            t += FormatiereC("%c  ", Lagerbuchstabe(e->Geo.bcond[k]));
        t += "\n";
    }
    t += "MASTER\n";
    // This row consists of constant zeros and takes nothing from the level.
    t += FormatiereC("%10.3lf  %10.3lf  %5i %5i %15.3E  %5.2f  %5.2f", 0.0, 0.0, 0, 0, 0.0, 0.0, 0.0);
    // the extension appended rather than "." + name: GCC 12 at -O3 reports an
    // overlapping copy inside that operator+ which cannot happen
    std::string endung = ".";
    endung += PositionsnameAusVerzeichnis(verzeichnis);
    return SchreibeDateiAtomar(verzeichnis + Dateiname(Datei::EchoG, endung), t);
}

// Appends to text instead of replacing it, so a caller can build one report from several levels.
void Adaptionsstufe::SchreibeStufenInfo(std::string& text, unsigned stufe) const
{
    text += FormatiereC("Adaptionsstufe:  %3u\n", stufe);
    text += "--------------------\n\n";
    text += FormatiereC("Anzahl Knoten:             %5u\n", AnzKnoten);
    text += FormatiereC("Anzahl Elemente:           %5u\n", AnzElemente);
    text += FormatiereC("Anzahl irregulärer Knoten: %5u\n\n", irrKno.GibAnzKnoten());
}
