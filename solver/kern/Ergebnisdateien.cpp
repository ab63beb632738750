// The binary result files of a computed load case, and the test that they
// hold only finite numbers. Every file is written under a temporary name and
// renamed over the old one, so that a failure leaves the previous file as it
// was and never a half-written one.
#include "Auswertung.h"

#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Plattform.h"
#include "Tabellen.h"

#include <algorithm>
#include <cmath>

namespace {

// A failed write does not stop the series: m_Fehler records that something went wrong and the
// remaining files are still tried. MeldeSammlung reports only what has been collected up to its
// call, so it belongs after the last write.
class CErgebnisschreiber {
public:
    CErgebnisschreiber(const std::string& verzeichnis, std::int16_t lastfall)
        : m_Verzeichnis(verzeichnis), m_Lastfall(lastfall)
    {
    }

    // Writes one file. A failure is reported at once with the given text;
    // files without a text of their own are collected for one message at
    // the end (MeldeSammlung).
    void Schreibe(Datei datei, const Bytes& inhalt, const char* meldung = nullptr)
    {
        // The bare name is kept for the collected message, while the path is joined below without
        // adding a separator. The directory string therefore has to bring its own.
        const std::string name = Dateiname(datei, m_Lastfall);
        if (SchreibeDateiAtomar(m_Verzeichnis + name, inhalt))
            return;
        m_Fehler = true;
        if (meldung)
            Meldung(meldung);
        else
            m_Gesammelt.push_back(name);
    }

    // Takes over the names of files that could not be written before this object existed. A
    // non-empty list counts as a failure, so Fehler() is true afterwards even if every write made
    // here succeeds.
    void Sammle(const std::vector<std::string>& namen)
    {
        m_Gesammelt.insert(m_Gesammelt.end(), namen.begin(), namen.end());
        m_Fehler = m_Fehler || !namen.empty();
    }

    // One message for all collected files: a single file in the form of the
    // other write messages, several as a list.
    void MeldeSammlung() const
    {
        if (m_Gesammelt.size() == 1) {
            Meldung("Fehler: Datei \"" + m_Gesammelt.front() + "\" kann nicht erstellt werden!");
        } else if (m_Gesammelt.size() > 1) {
            std::string text = "Fehler: Die folgenden Dateien können nicht erstellt werden:";
            for (const std::string& name : m_Gesammelt)
                text += "\n" + name;
            Meldung(text);
        }
    }

    // anzahl does not count the unused record 0 of the 1-based tables: for g_IrrKantenblock the
    // caller passes at most size() - 1.
    template <typename Satz>
    void Tabelle(Datei datei, const Satz* tabelle, int anzahl, const char* meldung = nullptr)
    {
        Schreibe(datei, SaetzeAlsBytes(tabelle, anzahl), meldung);
    }

    template <typename Satz>
    void Einzeln(Datei datei, const Satz& satz, const char* meldung = nullptr)
    {
        // The record is serialised completely into memory first, because Schreibe replaces a file
        // in one step and needs its whole content.
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, satz);
        Schreibe(datei, b, meldung);
    }

    bool Fehler() const { return m_Fehler; }

private:
    std::string m_Verzeichnis;
    std::int16_t m_Lastfall;
    // Set by Schreibe and Sammle and never reset, so a single failure decides the result of the
    // whole series.
    bool m_Fehler = false;
    std::vector<std::string> m_Gesammelt;
};

// Looks at records 1 to anzahl and stops at the first bad one. Record 0 is not examined, and a
// count of 0 gives true, so an empty table passes.
template <typename Satz>
bool Endlich(const Satz* tabelle, int anzahl)
{
    for (int i = 1; i <= anzahl; ++i)
        if (!SatzEndlich(tabelle[i]))
            return false;
    return true;
}

// Overload for a single record; the missing count selects it.
template <typename Satz>
bool Endlich(const Satz& satz)
{
    return SatzEndlich(satz);
}

} // namespace

void MeldeKeineGueltigenZahlen(const std::string& datei)
{
    Meldung("Die Berechnung hat keine gültigen Zahlen ergeben (NaN oder unendlich in " + datei +
            ").\nEs werden keine Ergebnisse gespeichert.");
}

// Tests the tables in memory, not the files, and reports only the first bad entry in the order of
// the list below. It has to run before SchreibeErgebnisse, which empties g_IrrKantenblock;
// afterwards the blocks would pass unexamined.
bool ErgebnisseEndlich(std::int16_t lastfall)
{
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    const int ni = g_Info.AnzInnenkanten;
    const int na = g_Info.AnzAussenkanten;
    const int nh = static_cast<int>(g_IrrKno.GibAnzKnoten());
    // Record 0 of the vector is unused, hence size() - 1: with 3 hanging nodes and 4 records, 3
    // are tested. An empty vector gives -1, which the last entry of the list accepts as nothing to
    // test.
    const int bloecke = std::min(nh, static_cast<int>(g_IrrKantenblock.size()) - 1);

    // The stresses at the side midpoints have no entry of their own in the list; a bad value among
    // them is reported under OutputFem, together with g_Knoten.
    bool mitten = true;
    for (int e = 1; e <= ne; ++e)
        for (const auto& zeile : g_Kantenmittenspannung[e].wert)
            for (double w : zeile)
                mitten = mitten && std::isfinite(w);
    bool knoten4 = true;
    for (int i = 1; i <= nk; ++i)
        knoten4 = knoten4 && std::isfinite(g_Knoten4[i]);

    // All tests run while this array is initialised, even when the first has already failed. The
    // order of the entries only decides which file the message names.
    const struct {
        Datei datei;
        bool endlich;
    } pruefungen[] = {
        {Datei::OutputFem, mitten && Endlich(g_Knoten, nk)},
        {Datei::Elemente1, Endlich(g_Elemente, ne)},
        {Datei::SummeLF, Endlich(g_Lastsummen)},
        {Datei::Federn, Endlich(g_Federn, nk)},
        {Datei::Knoten2LF, Endlich(g_Knotenlast, nk)},
        {Datei::Knoten3LF, Endlich(g_Knotenergebnis, nk)},
        {Datei::Elemente3LF, Endlich(g_Elementspannung, ne)},
        {Datei::Innenkanten1, Endlich(g_Innenkanten, ni)},
        {Datei::Innenkanten2LF, Endlich(g_Innenkantenlast, ni)},
        {Datei::Innenkanten4LF, Endlich(g_Innenkantensprung, ni)},
        {Datei::IrrKanten, Endlich(g_IrrKanten, nh)},
        {Datei::Aussenkanten1, Endlich(g_Aussenkanten, na)},
        {Datei::Aussenkanten2LF, Endlich(g_Aussenkantenlast, na)},
        {Datei::Aussenkanten4LF, Endlich(g_Aussenkantensprung, na)},
        {Datei::Knoten4LF, knoten4},
        {Datei::Elemente4LF, Endlich(g_Elementresiduen, ne)},
        {Datei::IrrKantenBin, bloecke <= 0 || Endlich(g_IrrKantenblock.data(), bloecke)},
    };
    for (const auto& p : pruefungen) {
        if (!p.endlich) {
            MeldeKeineGueltigenZahlen(Dateiname(p.datei, lastfall));
            return false;
        }
    }
    return true;
}

// Returns 1 only if every write succeeded and nichtGeschrieben was empty, otherwise 0. A result of
// 0 does not mean that nothing was written, since each file is replaced independently of the
// others.
std::int16_t SchreibeErgebnisse(const std::string& verzeichnis, std::int16_t lastfall,
                                const std::vector<std::string>& nichtGeschrieben)
{
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    const int ni = g_Info.AnzInnenkanten;
    const int na = g_Info.AnzAussenkanten;
    const int nh = static_cast<int>(g_IrrKno.GibAnzKnoten());

    CErgebnisschreiber w(verzeichnis, lastfall);
    // Entered before the first write, so that the earlier failures head the common list.
    w.Sammle(nichtGeschrieben);
    // The first three files have a message of their own, shown at once. The later ones pass none
    // and end up in the message of MeldeSammlung.
    w.Tabelle(Datei::Elemente1, g_Elemente, ne, "Fehler: Datei \"ELEMENTE1\" kann nicht erstellt werden!");
    w.Einzeln(Datei::SummeLF, g_Lastsummen, "Fehler: Datei \"SummeLF*.bin\" kann nicht erstellt werden!");
    w.Tabelle(Datei::Federn, g_Federn, nk, "Fehler: Datei \"Federn.bin\" kann nicht erstellt werden!");
    w.Tabelle(Datei::Knoten2LF, g_Knotenlast, nk);
    w.Tabelle(Datei::Knoten3LF, g_Knotenergebnis, nk);
    w.Tabelle(Datei::Elemente3LF, g_Elementspannung, ne);
    w.Einzeln(Datei::Info, g_Info);
    w.Tabelle(Datei::Innenkanten1, g_Innenkanten, ni);
    w.Tabelle(Datei::Innenkanten2LF, g_Innenkantenlast, ni);
    w.Tabelle(Datei::Innenkanten4LF, g_Innenkantensprung, ni);
    w.Tabelle(Datei::IrrKanten, g_IrrKanten, nh);
    w.Tabelle(Datei::IrrKanten2, g_IrrKanten2, nh);
    w.Tabelle(Datei::Aussenkanten1, g_Aussenkanten, na);
    w.Tabelle(Datei::Aussenkanten2LF, g_Aussenkantenlast, na);
    w.Tabelle(Datei::Aussenkanten4LF, g_Aussenkantensprung, na);
    {
        // g_Knoten4 holds bare numbers instead of records, so they are written one by one rather
        // than through Tabelle.
        Bytes b;
        CBinaerSchreiber s(b);
        for (int i = 1; i <= nk; ++i)
            s.F64(g_Knoten4[i]);
        w.Schreibe(Datei::Knoten4LF, b);
    }
    w.Tabelle(Datei::Elemente4LF, g_Elementresiduen, ne);
    // Without hanging nodes this file is not written at all.
    if (nh > 0) {
        const int bloecke = std::min(nh, static_cast<int>(g_IrrKantenblock.size()) - 1);
        w.Tabelle(Datei::IrrKantenBin, g_IrrKantenblock.data(), bloecke);
        // clear() alone would keep the capacity; shrink_to_fit asks for the memory to be returned.
        // From here on the vector is empty, which BerechneKantenspruenge reads as a mesh without
        // such blocks, so the jumps must have been computed before.
        g_IrrKantenblock.clear();
        g_IrrKantenblock.shrink_to_fit();
    }
    w.MeldeSammlung();
    return w.Fehler() ? 0 : 1;
}
