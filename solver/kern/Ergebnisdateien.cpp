// The binary result files of a computed load case. Every file is written
// under a temporary name and renamed over the old one, so that a failure
// leaves the previous file as it was and never a half-written one.
#include "Auswertung.h"

#include "Dateinamen.h"
#include "IrrKnoten.h"
#include "Plattform.h"
#include "Tabellen.h"

#include <algorithm>

namespace {

class CErgebnisschreiber {
public:
    CErgebnisschreiber(const std::string& verzeichnis, std::int16_t lastfall)
        : m_Verzeichnis(verzeichnis), m_Lastfall(lastfall)
    {
    }

    // Writes one file; a failure is reported with the given text, or with
    // the file's own name when none is given.
    void Schreibe(Datei datei, const Bytes& inhalt, const char* meldung = nullptr)
    {
        const std::string name = Dateiname(datei, m_Lastfall);
        if (SchreibeDateiAtomar(m_Verzeichnis + name, inhalt))
            return;
        m_Fehler = true;
        Meldung(meldung ? std::string(meldung) : "Fehler: Datei \"" + name + "\" kann nicht erstellt werden!");
    }

    template <typename Satz>
    void Tabelle(Datei datei, const Satz* tabelle, int anzahl, const char* meldung = nullptr)
    {
        Schreibe(datei, SaetzeAlsBytes(tabelle, anzahl), meldung);
    }

    template <typename Satz>
    void Einzeln(Datei datei, const Satz& satz, const char* meldung = nullptr)
    {
        Bytes b;
        CBinaerSchreiber s(b);
        SchreibeSatz(s, satz);
        Schreibe(datei, b, meldung);
    }

    bool Fehler() const { return m_Fehler; }

private:
    std::string m_Verzeichnis;
    std::int16_t m_Lastfall;
    bool m_Fehler = false;
};

} // namespace

std::int16_t SchreibeErgebnisse(const std::string& verzeichnis, std::int16_t lastfall)
{
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;
    const int ni = g_Info.AnzInnenkanten;
    const int na = g_Info.AnzAussenkanten;
    const int nh = static_cast<int>(g_IrrKno.GibAnzKnoten());

    CErgebnisschreiber w(verzeichnis, lastfall);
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
        Bytes b;
        CBinaerSchreiber s(b);
        for (int i = 1; i <= nk; ++i)
            s.F64(g_Knoten4[i]);
        w.Schreibe(Datei::Knoten4LF, b);
    }
    w.Tabelle(Datei::Elemente4LF, g_Elementresiduen, ne);
    if (nh > 0) {
        const int bloecke = std::min(nh, static_cast<int>(g_IrrKantenblock.size()) - 1);
        w.Tabelle(Datei::IrrKantenBin, g_IrrKantenblock.data(), bloecke);
        g_IrrKantenblock.clear();
        g_IrrKantenblock.shrink_to_fit();
    }
    return w.Fehler() ? 0 : 1;
}
