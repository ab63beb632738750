// Mutation run over the files the load editor reads. Each case starts from a
// valid position with three stored load cases (header, point, line and
// boundary loads with their names, the listing D2.TXT and the echo ECHO_L
// with both logs, the archive copy ACADLAST, the solver's load files, the
// uniform load, the window EXTENSIO and the drawing scales MEML), damages
// one file (a byte, a cut, an appended tail, a field of a record set to NaN,
// an infinity, a huge, negative or out-of-range number, lines swapped,
// doubled, dropped or inserted, a word replaced, a block dropped, doubled or
// moved, a line end inside a name, the file missing) and runs the editor on
// it: the start-up, the drawing, Ctrl+S of case 1 (with the question before
// unread solver files answered by its default), or the import of a damaged
// ACADLAST; then a restart and a second Ctrl+S without an edit.
//
// No case may crash (the sanitizer build runs it too). No store may write a
// number that is not finite; no block of the listing or the echo that was
// intact before (the only block of its case, as stored) may change or go,
// and no case may have two blocks; the logs list the blocks of their files;
// every listed case whose header was intact stays listed; a model the
// editor refuses leaves every file as it was; and what a store wrote reads
// back and is stored again with the same bytes, without a message about it.
//
//   texpa_mutation [cases [seed]]     exit code 0 when every case held
#include "Dreifaelle.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Dateischaden.h"
#include "Satzfelder.h"
#include "Eingabehilfen.h"
#include "Import.h"
#include "Lastzeichnung.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string k_Endung = ".MUT";

// The drawing scales: eight floats.
struct SMeml {
    float w[8] = {};
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.w);
    }
};

// EXTENSIO: ten doubles.
struct SExtensio {
    double w[10] = {};
    template <typename F, typename S>
    static void Felder(F& f, S& r)
    {
        FelderVon(f, r.w);
    }
};

// ---- the files and how they are damaged

enum class Dateiart { Satz, Namen, Text, Echo, Log };

struct SZiel {
    std::string name;
    Dateiart art;
    SSatzform form;      // Satz: the record
    bool imArbeitsordner = false;
};

std::vector<SZiel> Ziele()
{
    std::vector<SZiel> z;
    auto satz = [&](const std::string& n, SSatzform f, bool arbeit = false) {
        z.push_back({n, Dateiart::Satz, std::move(f), arbeit});
    };
    satz("DIARY" + k_Endung, Satzform<Lastfallverzeichnis>());
    for (int n = 1; n <= 3; ++n) {
        const std::string k = "0" + std::to_string(n) + k_Endung;
        satz("PL" + k, Satzform<last::Lastfallkopfsatz>());
        satz("SOURCE" + k, Satzform<last::Punktlastsatz>());
        satz("LLOAD" + k, Satzform<last::Linienlastsatz>());
        satz("ELOAD" + k, Satzform<last::Randlastsatz>());
        for (const char* namen : {"SOUTXT", "LLTXT", "ELTXT"})
            z.push_back({namen + k, Dateiart::Namen, {}, false});
        satz("KNOTEN2LF" + std::to_string(n), Satzform<Knotenlastsatz>());
        satz("ELEMENTE2LF" + std::to_string(n), Satzform<Elementlastsatz>());
    }
    z.push_back({"D2.TXT", Dateiart::Text, {}, false});
    z.push_back({"ECHO_L" + k_Endung, Dateiart::Echo, {}, false});
    z.push_back({"ACADLAST" + k_Endung, Dateiart::Echo, {}, false});
    z.push_back({"D2LOG", Dateiart::Log, {}, false});
    z.push_back({"D2LOGW", Dateiart::Log, {}, false});
    satz("Gleichlast", Satzform<Gleichlastsatz>());
    satz("EXTENSIO" + k_Endung, Satzform<SExtensio>());
    satz("MEML", Satzform<SMeml>(), true);
    satz("PARAMETER", Satzform<Parametersatz>());
    satz("KNOTEN1", Satzform<Knotensatz>());
    satz("ELEMENTE1", Satzform<Elementsatz>());
    satz("INFO", Satzform<Infoblock>());
    return z;
}

class CMutator : public CDateischaden {
public:
    explicit CMutator(unsigned saat) : CDateischaden(saat) {}

    // Damages the file; the text says what was done. A file that is not
    // there is made of nothing.
    std::string Schade(const SZiel& z, Dateien& ordner)
    {
        if (Zahl(20) == 0) {
            ordner.erase(z.name);
            return "fehlt";
        }
        Bytes& b = ordner[z.name];
        switch (z.art) {
        case Dateiart::Satz: return Satzschaden(b, z.form);
        case Dateiart::Namen: return Namensschaden(b);
        case Dateiart::Text: return Textschaden(b, false);
        case Dateiart::Echo: return Textschaden(b, true);
        case Dateiart::Log: return Logschaden(b);
        }
        return {};
    }

private:
    std::string Rohschaden(Bytes& b)
    {
        switch (Zahl(3)) {
        case 0: return Byte(b);
        case 1: return Abschneiden(b);
        default: return Anhaengen(b, 40);
        }
    }

    template <typename T>
    static void Lege(Bytes& b, std::size_t stelle, T w)
    {
        std::memcpy(b.data() + stelle, &w, sizeof(T));
    }

    std::string Satzschaden(Bytes& b, const SSatzform& form)
    {
        const std::size_t saetze = form.groesse ? b.size() / form.groesse : 0;
        if (Zahl(3) == 0 || saetze == 0 || form.felder.empty())
            return Rohschaden(b);
        const std::size_t satz = static_cast<std::size_t>(Zahl(static_cast<int>(saetze)));
        const SFeldort& f = form.felder[static_cast<std::size_t>(Zahl(static_cast<int>(form.felder.size())))];
        const std::size_t stelle = satz * form.groesse + f.stelle;
        static const double reell[] = {std::numeric_limits<double>::quiet_NaN(),
                                       std::numeric_limits<double>::infinity(),
                                       -std::numeric_limits<double>::infinity(),
                                       1e300, -1e300, 3.0e38, 1e7, -1.0, 0.0, 1e-310, 2.5};
        static const long ganz[] = {-1, 0, 1, 2, 3, 4, 5, 99, 100, 255, 3000, 3001, 11551, 32767, -32768, 65537,
                                    2147483647L, -2147483647L - 1};
        const double r = reell[Zahl(static_cast<int>(std::size(reell)))];
        const long g = ganz[Zahl(static_cast<int>(std::size(ganz)))];
        switch (f.art) {
        case Feldart::F32: {
            // beyond the float range: an infinity of the same sign
            const float unendlich = std::numeric_limits<float>::infinity();
            const float w = std::fabs(r) <= std::numeric_limits<float>::max() || !std::isfinite(r)
                                ? static_cast<float>(r)
                                : (r > 0 ? unendlich : -unendlich);
            Lege(b, stelle, w);
            return FormatiereC("Satz %zu, Stelle %zu: %g (float)", satz + 1, f.stelle, static_cast<double>(w));
        }
        case Feldart::F64: Lege(b, stelle, r); return FormatiereC("Satz %zu, Stelle %zu: %g", satz + 1, f.stelle, r);
        case Feldart::I16: Lege(b, stelle, static_cast<std::int16_t>(g)); break;
        case Feldart::U16: Lege(b, stelle, static_cast<std::uint16_t>(g)); break;
        case Feldart::I32: Lege(b, stelle, static_cast<std::int32_t>(g)); break;
        case Feldart::U8: Lege(b, stelle, static_cast<std::uint8_t>(g)); break;
        }
        return FormatiereC("Satz %zu, Stelle %zu: %ld", satz + 1, f.stelle, g);
    }

    std::string Namensschaden(Bytes& b)
    {
        if (Zahl(2) == 0 || b.empty())
            return Rohschaden(b);
        // line ends and control characters inside a name
        const int i = Zahl(static_cast<int>(b.size()));
        const std::string einschub = Zahl(2) ? "\nLF 3\n" : "\r\n Lastfall 2 : x";
        for (std::size_t k = 0; k < einschub.size() && static_cast<std::size_t>(i) + k < b.size(); ++k)
            b[static_cast<std::size_t>(i) + k] = static_cast<std::uint8_t>(einschub[k]);
        return FormatiereC("Zeilenende im Namen bei %d", i);
    }

    std::string Logschaden(Bytes& b)
    {
        std::vector<std::int16_t> n;
        for (std::size_t i = 0; i + 1 < b.size(); i += 2)
            n.push_back(I16Bei(b, i));
        std::string was;
        switch (Zahl(5)) {
        case 0: return Rohschaden(b);
        case 1:
            if (n.size() > 1)
                std::reverse(n.begin() + 1, n.end());
            was = "umgekehrt";
            break;
        case 2:
            if (!n.empty())
                n[0] = static_cast<std::int16_t>(std::vector<int>{-1, 0, 100, 32767}[static_cast<std::size_t>(Zahl(4))]);
            was = FormatiereC("Anzahl %d", n.empty() ? 0 : n[0]);
            break;
        case 3:
            if (n.size() > 1)
                n.erase(n.begin() + 1 + Zahl(static_cast<int>(n.size()) - 1));
            if (!n.empty())
                --n[0];
            was = "Eintrag entfernt";
            break;
        default:
            n.push_back(static_cast<std::int16_t>(std::vector<int>{7, 1, 0, -5, 200}[static_cast<std::size_t>(Zahl(5))]));
            if (!n.empty())
                ++n[0];
            was = "Eintrag angehängt";
            break;
        }
        b.clear();
        CBinaerSchreiber s(b);
        for (std::int16_t x : n)
            s.I16(x);
        return was;
    }

    std::string Wort()
    {
        static const std::string worte[] = {"nan", "-nan", "inf", "-inf", "1e400", "-1", "0", "65537", "3000",
                                            "99999999999", "1,5", "1a", "", "LF", "LF 3", "TITEL", "GLEICHLAST",
                                            "LINIENLASTEN", "PUNKTLASTEN", "RANDLASTEN", "PUNKTLAGER", "Lastfall",
                                            ":", "-", "1" + std::string(60, '0'), "100", "2", "x"};
        return worte[Zahl(static_cast<int>(std::size(worte)))];
    }

    std::string Textschaden(Bytes& b, bool echo)
    {
        std::vector<std::string> z = TeileInZeilen(b);
        std::string was;
        switch (Zahl(12)) {
        case 0: return Rohschaden(b);
        case 1: was = Vertauschen(z); break;
        case 2: {
            const std::string k = std::to_string(1 + Zahl(3));
            std::string neu;
            switch (Zahl(4)) {
            case 0: neu = Wort(); break;
            case 1: neu = z.empty() ? "" : z[static_cast<std::size_t>(Zahl(static_cast<int>(z.size())))]; break;
            case 2: neu = echo ? "LF " + k : " Lastfall " + k + " : neu"; break;
            default: neu = echo ? "TITEL" : " " + std::string(74, '-'); break;
            }
            was = Einfuegen(z, neu);
            break;
        }
        case 3: was = Entfernen(z); break;
        case 4:
        case 5:
        case 6: was = ErsetzeWort(z, Wort(), echo ? "" : " ", " ", false); break;
        case 7: was = Verdoppeln(z); break;
        default: return Blockschaden(b, echo);
        }
        std::string t;
        for (const std::string& x : z)
            t += x + (Zahl(50) == 0 ? "\r\n" : "\n");
        b.assign(t.begin(), t.end());
        return was.empty() ? "unverändert" : was;
    }

    // A whole block dropped, doubled or moved (the logs then disagree with
    // the file).
    std::string Blockschaden(Bytes& b, bool echo)
    {
        const std::string text(b.begin(), b.end());
        std::vector<std::size_t> anfang;
        for (const SGelesenerBlock& g : LiesBloecke(text, echo)) {
            const std::string kopf = g.text.substr(0, g.text.find('\n') + 1);
            const std::size_t ab = anfang.empty() ? 0 : anfang.back() + 1;
            const std::size_t p = text.find(kopf, ab);
            if (p != std::string::npos)
                anfang.push_back(p);
        }
        if (anfang.size() < 2)
            return "keine Blöcke";
        std::vector<std::string> teile;
        const std::string vorspann = text.substr(0, anfang[0]);
        for (std::size_t i = 0; i < anfang.size(); ++i)
            teile.push_back(text.substr(anfang[i], (i + 1 < anfang.size() ? anfang[i + 1] : text.size()) - anfang[i]));
        const int i = Zahl(static_cast<int>(teile.size()));
        const int j = Zahl(static_cast<int>(teile.size()));
        std::string was;
        switch (Zahl(3)) {
        case 0:
            teile.erase(teile.begin() + i);
            was = FormatiereC("Block %d entfernt", i + 1);
            break;
        case 1:
            teile.insert(teile.begin() + j, teile[static_cast<std::size_t>(i)]);
            was = FormatiereC("Block %d doppelt vor %d", i + 1, j + 1);
            break;
        default:
            std::swap(teile[static_cast<std::size_t>(i)], teile[static_cast<std::size_t>(j)]);
            was = FormatiereC("Blöcke %d und %d vertauscht", i + 1, j + 1);
            break;
        }
        std::string neu = vorspann;
        for (const std::string& t : teile)
            neu += t;
        b.assign(neu.begin(), neu.end());
        return was;
    }

};

// ---- the run

struct SUmgebung {
    std::string arbeit;
    std::string daten;
    std::string verzeichnis;
};

// The editor started on the position as the shell starts it (tables, the
// drawing library and the platform's records from the start); false when it
// asked to end.
bool Starte(const SUmgebung& u, CAufzeichnendePlattform& p)
{
    last::LasttabellenZuruecksetzen();
    ZeichnungZuruecksetzen();
    p.meldungen.clear();
    p.prozessenden.clear();
    last::Programmverzeichnis = u.arbeit;
    return !last::InitApplication(k_Endung + " @" + u.daten).has_value() && p.prozessenden.empty();
}

void Zeichne()
{
    CAufzeichnendeZeichenflaeche dc;
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    const float zoom[4] = {};
    last::ZeichneBelastung(dc, {0, 0, 500, 400}, 450, 360, 0, zoom, 80, 1);
}

// Ctrl+S of case 1: the question before unread solver files answered by its
// default. True when the case was stored.
bool SpeichereFallEins()
{
    if (!last::DarfLoeserdateienSchreiben(1))
        return false;
    last::Lastfallkopf.LFNr = 1;
    last::Lastfallkopf.LFKennung = "01";
    return last::SpeichereLastfall() == 1;
}

std::vector<int> Gelistet()
{
    std::vector<int> n;
    for (int i = 1; i <= last::LFVerzeichnis.AnzLF && i <= last::MaxLastfaelle; ++i)
        n.push_back(last::LFVerzeichnis.LFNr[i]);
    return n;
}

struct SFehler {
    long anzahl = 0;
    std::string fall;
    void operator()(const std::string& grund)
    {
        std::printf("%s: %s\n", fall.c_str(), grund.c_str());
        ++anzahl;
    }
};

} // namespace

int main(int argc, char** argv)
{
    const long faelle = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261217u;

    CPlattformFuerTest plattform("TEXPA");
    CTempVerzeichnis temp;
    SUmgebung u;
    u.arbeit = temp.Pfad() + "arbeit/";
    u.daten = temp.Pfad() + "daten/";
    u.verzeichnis = u.daten + "ZOZEVAVMUT/";
    ErzeugeVerzeichnis(u.arbeit);

    // The valid position: P of the tests, the three cases, a node force in
    // case 1, the archive copy of the echo, a window and drawing scales.
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, 1000.0, 0.25, 0.1);
    p.Lager(1, true, true);
    p.Lager(6, true, false);
    p.Lager(11, true, false);
    p.Schreibe(u.verzeichnis);
    if (!Starte(u, plattform) || !SpeichereDreiFaelle()) {
        std::printf("Die gültige Position lässt sich nicht anlegen.\n");
        return 1;
    }
    const Bytes gleichlast = Inhalt(u.verzeichnis + "Gleichlast");
    SetzeFall(1, "Fall 1");
    last::Knotenlasten[15].knotenlast[2] = -4.0;
    if (last::SpeichereLastfall() != 1)
        return 1;
    Dateien gut = LiesOrdner(u.verzeichnis);
    gut["Gleichlast"] = gleichlast;
    gut["ACADLAST" + k_Endung] = gut["ECHO_L" + k_Endung];
    {
        Bytes e;
        CBinaerSchreiber s(e);
        for (double w : {0.0, 0.0, 4.0, 2.0, 0.0, 0.0, 4.0, 2.0, 2.0, 1.0})
            s.F64(w);
        gut["EXTENSIO" + k_Endung] = e;
    }
    Dateien arbeitGut;
    {
        Bytes m;
        CBinaerSchreiber s(m);
        for (float w : {1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f})
            s.F32(w);
        arbeitGut["MEML"] = m;
    }
    // the blocks as stored
    std::map<std::string, std::map<int, std::string>> gespeichert;
    for (const auto& [name, echo] : {std::pair{std::string("D2.TXT"), false}, std::pair{"ECHO_L" + k_Endung, true}})
        for (const SGelesenerBlock& b : LiesBloecke(std::string(gut[name].begin(), gut[name].end()), echo))
            gespeichert[name][b.nummer] = b.text;

    const std::vector<SZiel> ziele = Ziele();
    CMutator mutator(saat);
    long abgelehnt = 0, gemeldet = 0, still = 0, gefragt = 0;
    SFehler fehler;
    for (long fall = 0; fall <= faelle; ++fall) {
        Dateien position = gut;
        Dateien arbeit = arbeitGut;
        std::string was = "unverändert";
        const SZiel* ziel = nullptr;
        if (fall > 0) {
            ziel = &ziele[static_cast<std::size_t>(mutator.Zahl(static_cast<int>(ziele.size())))];
            was = ziel->name + ": " + mutator.Schade(*ziel, ziel->imArbeitsordner ? arbeit : position);
        }
        fehler.fall = FormatiereC("Fall %ld (%s)", fall, was.c_str());
        SchreibeOrdner(u.verzeichnis, position);
        SchreibeOrdner(u.arbeit, arbeit);
        const Dateien vorher = LiesOrdner(u.verzeichnis);
        const bool import = ziel && ziel->name == "ACADLAST" + k_Endung;

        // what was intact before: blocks (the only one of their case, as
        // stored) and listed cases (their header as stored)
        std::map<std::string, std::set<int>> heileBloecke;
        for (const auto& [name, bloecke] : gespeichert) {
            const auto it = vorher.find(name);
            if (it == vorher.end())
                continue;
            const auto b = LiesBloecke(std::string(it->second.begin(), it->second.end()), name != "D2.TXT");
            for (const auto& [k, text] : bloecke) {
                int anzahl = 0;
                bool gleich = false;
                for (const SGelesenerBlock& g : b)
                    if (g.nummer == k) {
                        ++anzahl;
                        gleich = g.text == text;
                    }
                if (anzahl == 1 && gleich)
                    heileBloecke[name].insert(k);
            }
        }
        std::vector<int> heileFaelle;
        for (int k = 1; k <= 3; ++k) {
            const std::string pl = "PL0" + std::to_string(k) + k_Endung;
            if (vorher.count(pl) && vorher.at(pl) == gut.at(pl))
                heileFaelle.push_back(k);
        }

        // start-up and drawing
        if (!Starte(u, plattform)) {
            ++abgelehnt;
            if (LiesOrdner(u.verzeichnis) != vorher)
                fehler("abgelehntes Modell, aber Dateien verändert");
            continue;
        }
        ++(plattform.meldungen.empty() ? still : gemeldet);
        if (fall == 0 && !plattform.meldungen.empty())
            fehler("die unveränderte Position meldet " + plattform.meldungen[0].text);
        Zeichne();

        // Ctrl+S, or the import of the damaged archive
        bool gespeichertEins = false;
        if (import) {
            last::ImportiereAcadlast();
        } else {
            const std::size_t fragen = plattform.meldungen.size();
            gespeichertEins = SpeichereFallEins();
            if (plattform.meldungen.size() > fragen && plattform.meldungen.back().titel == "Achtung")
                ++gefragt;
            if (!gespeichertEins && LiesOrdner(u.verzeichnis) != vorher)
                fehler("nicht gespeichert, aber Dateien verändert");
        }
        const Dateien nachher = LiesOrdner(u.verzeichnis);
        for (int k = 1; k <= 3; ++k) {
            const std::string pl = "PL0" + std::to_string(k) + k_Endung;
            const bool neu = nachher.count(pl) && (!vorher.count(pl) || nachher.at(pl) != vorher.at(pl));
            if (neu || (k == 1 && gespeichertEins))
                if (const std::string g = NichtEndlichGespeichert(u.verzeichnis, k_Endung, k); !g.empty())
                    fehler("nicht endliche Zahl geschrieben: " + g);
        }
        for (const auto& [name, echo] : {std::pair{std::string("D2.TXT"), false}, std::pair{"ECHO_L" + k_Endung, true}}) {
            if (!nachher.count(name))
                continue;
            const auto b = LiesBloecke(std::string(nachher.at(name).begin(), nachher.at(name).end()), echo);
            std::map<int, int> anzahl;
            std::vector<std::int16_t> reihe;
            for (const SGelesenerBlock& g : b) {
                ++anzahl[g.nummer];
                reihe.push_back(static_cast<std::int16_t>(g.nummer));
            }
            for (const auto& [k, a] : anzahl)
                if (a > 1)
                    fehler(FormatiereC("%s: Lastfall %d hat %d Blöcke", name.c_str(), k, a));
            if (!import)
                for (int k : heileBloecke[name]) {
                    if (k == 1 && gespeichertEins)
                        continue;
                    bool da = false;
                    for (const SGelesenerBlock& g : b)
                        da = da || (g.nummer == k && g.text == gespeichert[name][k]);
                    if (!da)
                        fehler(FormatiereC("%s: der heile Block %d ist verändert oder verloren", name.c_str(), k));
                }
            if (gespeichertEins || import) {
                const Bytes log = nachher.count(echo ? "D2LOG" : "D2LOGW") ? nachher.at(echo ? "D2LOG" : "D2LOGW")
                                                                              : Bytes{};
                std::vector<std::int16_t> gelistet;
                for (std::size_t i = 2; i + 1 < log.size(); i += 2)
                    gelistet.push_back(I16Bei(log, i));
                if (gelistet != reihe || I16Bei(log, 0) != static_cast<std::int16_t>(reihe.size()))
                    fehler(std::string(echo ? "D2LOG" : "D2LOGW") + " stimmt nicht mit der Datei überein");
            }
        }
        const std::vector<int> liste = Gelistet();
        for (int k : heileFaelle)
            if (std::find(liste.begin(), liste.end(), k) == liste.end())
                fehler(FormatiereC("der gelistete Lastfall %d ist nicht mehr gelistet", k));

        // restart and a second Ctrl+S without an edit
        if (!Starte(u, plattform)) {
            fehler("der Neustart endet");
            continue;
        }
        for (const SMeldung& m : plattform.meldungen)
            for (const char* d : {"DIARY", "PL01", "SOURCE01", "LLOAD01", "ELOAD01", "KNOTEN2LF1 ", "ELEMENTE2LF1 "})
                if ((gespeichertEins || import) && (m.text + " ").find(d) != std::string::npos)
                    fehler("der Neustart meldet: " + m.text);
        const std::vector<int> wieder = Gelistet();
        if (std::find(wieder.begin(), wieder.end(), 1) == wieder.end())
            continue;
        Zeichne();
        // (the import clears the solver's load files and the uniform load
        // of what it imports, so only a Ctrl+S is repeated)
        if (!gespeichertEins)
            continue;
        if (!SpeichereFallEins()) {
            fehler("der zweite Speicher gelingt nicht");
            continue;
        }
        Dateien zweimal = LiesOrdner(u.verzeichnis);
        Dateien einmal = nachher;
        for (Dateien* d : {&zweimal, &einmal})
            d->erase("DIARY" + k_Endung);
        if (zweimal != einmal) {
            for (const auto& [name, inhalt] : zweimal)
                if (!einmal.count(name) || einmal.at(name) != inhalt)
                    fehler("der zweite Speicher ändert " + name);
        }
    }
    std::printf("%ld Fälle: %ld abgelehnt, %ld mit Meldung, %ld ohne, %ld mit der Frage vor dem Überschreiben, "
                "%ld Fehler\n",
                faelle, abgelehnt, gemeldet, still, gefragt, fehler.anzahl);
    return fehler.anzahl == 0 ? 0 : 1;
}
