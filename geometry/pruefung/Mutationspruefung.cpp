// Mutation run over the files the geometry editor reads when it opens a
// position: the echo (the editor's own, and the solver's echo of a refined
// level with its model files and IrrKno.bin), the model files, FEDER1, and
// the settings files MOLTUMEM1, FMARGIN and FANGEN. Each case starts from a
// valid position, damages one file (a byte, a cut, swapped, doubled, dropped
// or inserted lines, a word replaced by NaN, an infinity, a huge, negative
// or broken number, a field of a binary record set to such a value, a model
// file missing), opens
// the position as the editor does and saves it without an edit.
//
// No case may crash (the sanitizer build runs it too). An echo the reader
// takes must be plainly the mesh it loaded: every count, coordinate, corner
// and material within its range, every plain number of a node or element
// card the value loaded, every block with the cards its counts announce. A
// save must write a position that opens again to the same mesh, with an
// IrrKno.bin (when there is one) whose hanging nodes lie at the middle of
// their sides; a refused echo leaves every file of the position as it was.
//
//   moltu2_mutation [cases [seed]]     exit code 0 when every case held
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dateiinhalt.h"
#include "Dateinamen.h"
#include "Dateischaden.h"
#include "Eingabehilfen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Geometrietesthilfen.h"
#include "Geometriezustand.h"
#include "Lagerung.h"
#include "Liniennetz.h"
#include "Modelldateien.h"
#include "Netzlinien.h"
#include "Regelnetz.h"
#include "Testposition.h"
#include "Zeichnungsdateien.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <locale.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct SUmgebung {
    std::string arbeit;
    std::string daten;
    std::string verzeichnis;  // position directory
};

void Beginne(const SUmgebung& u)
{
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = u.arbeit;
    WaehlePosition(u.daten, "MUT");
}

Bytes AlsBytes(const std::string& s)
{
    return Bytes(s.begin(), s.end());
}

// ---- the two valid positions

// A regular mesh of 6 x 4 elements with all four kinds of side support, as
// the editor saves it; the settings files of the working folder.
void ReglesNetz(const SUmgebung& u, Dateien& position, Dateien& arbeit)
{
    Beginne(u);
    geo::MASTERELEMENT = {1.0, 0.75, 6, 4, 3.0e7, 0.2, 0.25};
    geo::ErzeugeRegelnetz();
    auto lager = [](double xa, double ya, double xb, double yb, std::uint8_t code, float c) {
        for (int l = 1; l <= geo::AnzLinien; ++l) {
            geo::Liniensatz& s = geo::Linientabelle[l];
            if (std::fabs(s.x1 - xa) < 1e-9 && std::fabs(s.y1 - ya) < 1e-9 && std::fabs(s.x2 - xb) < 1e-9 &&
                std::fabs(s.y2 - yb) < 1e-9) {
                s.Lagerart = code;
                s.LagerGesetzt = 1;
                if (code == geo::CodeElastisch)
                    geo::SetzeFedersteifigkeit(s, c);
                geo::UebertrageLinienlager(static_cast<std::int16_t>(l));
            }
        }
    };
    lager(0, 0, 1, 0, geo::CodeStarr, 0);
    lager(5, 0, 6, 0, geo::CodeRolle, 0);
    lager(0, 0.75, 0, 1.5, geo::CodeElastisch, 4000.0f);
    lager(6, 2.25, 6, 3.0, geo::CodeFrei, 0);
    geo::SchreibeModelldateien();
    geo::SchreibeEinstellungen();
    position = LiesOrdner(u.verzeichnis);
    arbeit = LiesOrdner(u.arbeit);
    arbeit["FMARGIN"] = AlsBytes("0.004\n");
    Bytes fangen;
    CBinaerSchreiber s(fangen);
    s.F32(0.1f);
    s.I32(1);
    arbeit["FANGEN"] = fangen;
}

// A refined mesh as the solver leaves it after an adaptive run: one element
// of 2/16 m beside four of 1/16 m, node 7 hanging on side 2 of element 1; the
// level echo (blocks LAGERE and MASTER), the model files and IrrKno.bin.
void VerfeinertesNetz(Dateien& position)
{
    const double k[][2] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}, {3, 2}, {4, 2}};
    const int e[][4] = {{1, 2, 3, 4}, {2, 5, 8, 7}, {5, 6, 9, 8}, {7, 8, 10, 3}, {8, 9, 11, 10}};
    const std::uint8_t b[][4] = {{3, 0, 0, 3}, {5, 0, 0, 0}, {5, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    std::string echo = "PARAMETER\n" + FormatiereC("%5i  %5i\n", 11, 5) + "KNOTEN\n";
    std::vector<Knotensatz> knoten(12);
    for (int i = 1; i <= 11; ++i) {
        knoten[static_cast<std::size_t>(i)].nknoten = i;
        // sixteenths of a metre: the echo's 3 decimals round 0.0625 and
        // 0.1875, so the exact coordinates come from KNOTEN1 only
        knoten[static_cast<std::size_t>(i)].x = k[i - 1][0] / 16.0;
        knoten[static_cast<std::size_t>(i)].y = k[i - 1][1] / 16.0;
        echo += FormatiereC("%5i  %10.3lf  %10.3lf\n", i, k[i - 1][0] / 16.0, k[i - 1][1] / 16.0);
    }
    for (int i : {1, 4})
        knoten[static_cast<std::size_t>(i)].rb[1] = knoten[static_cast<std::size_t>(i)].rb[2] = 1;
    for (int i : {2, 5, 6})
        knoten[static_cast<std::size_t>(i)].rb[2] = 1;
    echo += "ELEMENTE\n";
    std::vector<Elementsatz> elemente(6);
    for (int i = 1; i <= 5; ++i) {
        Elementsatz& s = elemente[static_cast<std::size_t>(i)];
        echo += FormatiereC("%5i  ", i);
        for (int j = 1; j <= 4; ++j) {
            s.knoten[j] = e[i - 1][j - 1];
            s.bcond[j] = b[i - 1][j - 1];
            echo += FormatiereC("%5i  ", s.knoten[j]);
        }
        s.emodul = 3.0e7;
        s.nue = 0.2;
        s.t = 0.25;
        echo += FormatiereC("%15.3E  %5.2f  %10.3lf\n", s.emodul, s.nue, s.t);
    }
    echo += "LAGERE\n";
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 4; ++j) {
            const std::uint8_t c = b[i - 1][j - 1];
            echo += FormatiereC("%c  ", c == 3 ? 's' : c == 5 ? 'r' : 'n');
        }
        echo += "\n";
    }
    echo += "MASTER\n" + FormatiereC("%10.3lf  %10.3lf  %5i %5i %15.3E  %5.2f  %5.2f", 0.0, 0.0, 0, 0, 0.0, 0.0, 0.0);
    position.clear();
    position["ECHO_G.MUT"] = AlsBytes(echo);
    Bytes p;
    CBinaerSchreiber ps(p);
    ps.I32(11);
    ps.I32(5);
    position[Dateiname(Datei::Parameter)] = p;
    position[Dateiname(Datei::Knoten1)] = SaetzeAlsBytes(knoten.data(), 11);
    position[Dateiname(Datei::Elemente1)] = SaetzeAlsBytes(elemente.data(), 5);
    position[Dateiname(Datei::Feder1)] = Bytes(11 * Federsatz::Groesse, 0);
    Bytes irr;
    CBinaerSchreiber is(irr);
    is.I32(1);
    is.I32(7);
    is.I32(1);
    is.U16(2);
    position[Dateiname(Datei::IrrKno)] = irr;
    position[Dateiname(Datei::Astufen)] = Bytes(85, 0);
}

// ---- damage

class CMutator : public CDateischaden {
public:
    using CDateischaden::CDateischaden;

    std::string Wort()
    {
        static const std::string worte[] = {
            "nan", "NaN", "inf", "-inf", "1e309", "-1e309", "1e400", "3.5e38", "12.7", ".", "-", "+", "-0",
            "0", "-1", "-0.25", "0.6", "1e-320", "99999999999", "2147483648", "3001", "65536", "1,5", "1.5m",
            "eeee", "s", "e", "f", "r", "n", "S", "x", "", "0x10", "1e3", "00000000000000000000007",
            "1" + std::string(400, '0'), "PARAMETER", "KNOTEN", "ELEMENTE", "LAGER", "LAGERE", "MASTER"};
        return worte[Zahl(static_cast<int>(std::size(worte)))];
    }

    // One damage of a text file; returns what was done.
    std::string Text(Bytes& b)
    {
        std::vector<std::string> zeilen;
        {
            std::string z;
            for (std::uint8_t c : b) {
                if (c == '\n') {
                    zeilen.push_back(z);
                    z.clear();
                } else {
                    z.push_back(static_cast<char>(c));
                }
            }
            if (!z.empty())
                zeilen.push_back(z);
        }
        const int n = static_cast<int>(zeilen.size());
        std::string was;
        switch (Zahl(10)) {
        case 0: return Byte(b, "\n\r ;.-e0");
        case 1: return Abschneiden(b);
        case 2: was = Vertauschen(zeilen); break;
        case 3: was = Einfuegen(zeilen, Zahl(2) ? Wort() : (n ? zeilen[static_cast<std::size_t>(Zahl(n))] : "")); break;
        case 4: was = Entfernen(zeilen); break;
        case 5:
        case 6:
        case 7: was = ErsetzeWort(zeilen, Wort(), "", "  ", true); break;
        case 8: was = Verdoppeln(zeilen); break;
        default: {  // a keyword line gets a blank, or loses its block
            std::vector<int> schluessel;
            for (int i = 0; i < n; ++i)
                if (!zeilen[static_cast<std::size_t>(i)].empty() &&
                    std::isupper(static_cast<unsigned char>(zeilen[static_cast<std::size_t>(i)][0])))
                    schluessel.push_back(i);
            if (!schluessel.empty()) {
                const int i = schluessel[static_cast<std::size_t>(Zahl(static_cast<int>(schluessel.size())))];
                zeilen[static_cast<std::size_t>(i)] += " ";
                was = FormatiereC("Schlüsselwort in Zeile %d mit Blank", i + 1);
            }
            break;
        }
        }
        std::string t;
        for (const auto& z : zeilen)
            t += z + "\n";
        b = AlsBytes(t);
        return was.empty() ? "unverändert" : was;
    }

    // One damage of a binary file of records of the given size (0: none).
    std::string Binaer(Bytes& b, std::size_t satz)
    {
        switch (Zahl(4)) {
        case 0: return Byte(b);
        case 1: return Abschneiden(b);
        case 2: return Anhaengen(b, static_cast<int>(satz ? satz : 8));
        default: {  // a float or double field at a random aligned place
            if (b.size() < 8)
                return "zu kurz";
            static const double werte[] = {std::numeric_limits<double>::quiet_NaN(),
                                           std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity(), -1e6, 1e300, -1.0, 0.0, 1e-310};
            const double w = werte[Zahl(static_cast<int>(std::size(werte)))];
            const std::size_t stelle = 4 * static_cast<std::size_t>(Zahl(static_cast<int>(b.size() / 4)));
            Bytes feld;
            CBinaerSchreiber s(feld);
            if (Zahl(2) && stelle + 8 <= b.size())
                s.F64(w);
            else
                s.F32(static_cast<float>(w));
            std::copy(feld.begin(), feld.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
            return FormatiereC("%g bei %zu", w, stelle);
        }
        }
    }
};

// ---- checks

// The lines of a text; an unfinished last line loses a CR at its end too.
std::vector<std::string> Zeilen(const Bytes& b)
{
    std::vector<std::string> z = TeileInZeilen(b);
    if (!b.empty() && b.back() != '\n' && z.back().back() == '\r')
        z.back().pop_back();
    return z;
}

// Words of a card with n number fields: while there are more words than
// fields, a word among the first n that holds a character outside
// "0123456789-,.eE" is a unit or a remark and is left out ("2  1.5 m  2.0").
std::vector<std::string> Zahlworte(std::vector<std::string> w, std::size_t n)
{
    std::size_t k = 0;
    while (w.size() > n && k < n && k < w.size()) {
        if (w[k].find_first_not_of("0123456789-,.eE") != std::string::npos)
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
    return w;
}

std::vector<std::string> Worte(const std::string& z)
{
    std::vector<std::string> w;
    std::string s;
    for (char c : z + " ")
        if (c == ' ') {
            if (!s.empty())
                w.push_back(s);
            s.clear();
        } else {
            s += c;
        }
    return w;
}

// The word as a plain C number, read whole; false when it is none.
bool Klartext(const std::string& w, double& wert)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    if (w.empty() || w.find_first_of(",xXpP") != std::string::npos)
        return false;
    char* ende = nullptr;
    wert = strtod_l(w.c_str(), &ende, c);
    return *ende == '\0';
}

// Why the model loaded from the echo text is not plainly that text; empty
// when it is.
std::string PruefeAngenommen(const Bytes& echo)
{
    using namespace geo;
    if (AnzKnoten < 0 || AnzKnoten > MaxKnoten || AnzElemente < 0 || AnzElemente > MaxElemente)
        return "Anzahl außerhalb";
    for (int i = 1; i <= AnzKnoten; ++i) {
        const Knotensatz& k = Knotentabelle[i];
        if (!std::isfinite(k.x) || !std::isfinite(k.y))
            return FormatiereC("Knoten %d nicht endlich", i);
        for (int c = 1; c <= 2; ++c)
            if (k.rb[c] != 0 && k.rb[c] != 1)
                return FormatiereC("Knoten %d Lagerkennung %d", i, k.rb[c]);
        for (int c = 1; c <= 2; ++c)
            if (!(std::isfinite(Federtabelle[i].wert[c]) && Federtabelle[i].wert[c] >= 0.0f))
                return FormatiereC("Feder %d unbrauchbar", i);
    }
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        for (int j = 1; j <= 4; ++j) {
            if (e.knoten[j] < 1 || e.knoten[j] > AnzKnoten)
                return FormatiereC("Element %d Ecke %d", i, e.knoten[j]);
            const int c = e.bcond[j];
            if (c != 0 && c != 1 && c != 2 && c != 3 && c != 5)
                return FormatiereC("Element %d Seitencode %d", i, c);
        }
        if (!(e.emodul > 0.0 && std::isfinite(e.emodul)) || !(e.t > 0.0 && std::isfinite(e.t)) ||
            !(e.nue >= 0.0 && e.nue <= 0.5))
            return FormatiereC("Element %d Material", i);
    }
    // the blocks and their cards, read independently of the reader
    const std::vector<std::string> z = Zeilen(echo);
    static const char* const namen[] = {"PARAMETER", "KNOTEN", "ELEMENTE", "MASTERELEMENT", "LAGER", "LAGERE", "MASTER"};
    std::map<std::string, std::vector<std::string>> bloecke;
    std::string block;
    for (const std::string& zeile : z) {
        if (!zeile.empty() && zeile[0] == ';')
            continue;
        bool schluessel = false;
        for (const char* n : namen)
            if (zeile == n) {
                schluessel = true;
                if (!bloecke.count(n)) {
                    block = n;
                    bloecke[n];
                } else {
                    block = std::string("#") + n;  // a later block of that name is not read
                }
            }
        if (!schluessel && !block.empty() && !zeile.empty())
            bloecke[block].push_back(zeile);
    }
    auto karten = [&](const char* n) { return bloecke.count(n) ? static_cast<int>(bloecke[n].size()) : -1; };
    if (karten("PARAMETER") != 1)
        return "PARAMETER ohne genau eine Karte";
    if (AnzKnoten > 0 && karten("KNOTEN") != AnzKnoten)
        return FormatiereC("KNOTEN hat %d Karten für %d Knoten", karten("KNOTEN"), AnzKnoten);
    if (AnzElemente > 0 && karten("ELEMENTE") != AnzElemente)
        return FormatiereC("ELEMENTE hat %d Karten für %d Elemente", karten("ELEMENTE"), AnzElemente);
    const char* lager = bloecke.count("LAGER") ? "LAGER" : "LAGERE";
    if (bloecke.count(lager) && karten(lager) != AnzElemente)
        return FormatiereC("%s hat %d Karten für %d Elemente", lager, karten(lager), AnzElemente);
    if (bloecke.count("MASTERELEMENT") && karten("MASTERELEMENT") != 1)
        return "MASTERELEMENT ohne genau eine Karte";
    // every plain number of a node or element card is the value loaded (a
    // hanging node may have been put back at the middle of its side)
    for (int i = 1; i <= AnzKnoten; ++i) {
        const std::vector<std::string> w = Zahlworte(Worte(bloecke["KNOTEN"][static_cast<std::size_t>(i - 1)]), 3);
        if (w.size() != 3)
            return FormatiereC("Knotenkarte %d mit %zu Worten", i, w.size());
        double x = 0.0;
        if (Klartext(w[1], x) && x != Knotentabelle[i].x && std::fabs(x - Knotentabelle[i].x) > 1.5e-3)
            return FormatiereC("Knoten %d: x %s gelesen als %g", i, w[1].c_str(), Knotentabelle[i].x);
        if (Klartext(w[2], x) && x != Knotentabelle[i].y && std::fabs(x - Knotentabelle[i].y) > 1.5e-3)
            return FormatiereC("Knoten %d: y %s gelesen als %g", i, w[2].c_str(), Knotentabelle[i].y);
    }
    for (int i = 1; i <= AnzElemente; ++i) {
        const std::vector<std::string> w = Zahlworte(Worte(bloecke["ELEMENTE"][static_cast<std::size_t>(i - 1)]), 8);
        if (w.size() != 8)
            return FormatiereC("Elementkarte %d mit %zu Worten", i, w.size());
        for (int j = 1; j <= 4; ++j) {
            double c = 0.0;
            if (!Klartext(w[static_cast<std::size_t>(j)], c) || c != Elementtabelle[i].knoten[j])
                return FormatiereC("Element %d: Ecke %s gelesen als %d", i, w[static_cast<std::size_t>(j)].c_str(),
                                   Elementtabelle[i].knoten[j]);
        }
        double v = 0.0;
        const Elementsatz& e = Elementtabelle[i];
        if (Klartext(w[5], v) && std::fabs(v - e.emodul) > 5e-4 * std::fabs(v))
            return FormatiereC("Element %d: E %s gelesen als %g", i, w[5].c_str(), e.emodul);
        if (Klartext(w[6], v) && std::fabs(v - e.nue) > 5e-3)
            return FormatiereC("Element %d: nue %s gelesen als %g", i, w[6].c_str(), e.nue);
        if (Klartext(w[7], v) && std::fabs(v - e.t) > 5e-4)
            return FormatiereC("Element %d: t %s gelesen als %g", i, w[7].c_str(), e.t);
    }
    return {};
}

// IrrKno.bin of the position names hanging nodes of its mesh: count and
// size agree, each node lies at the middle of its side and is no corner.
std::string PruefeIrrKno(const std::string& v)
{
    using namespace geo;
    Bytes b;
    if (!LeseDatei(v + Dateiname(Datei::IrrKno), b))
        return {};
    CBinaerLeser l(b);
    if (!l.Reicht(4))
        return "IrrKno.bin kürzer als 4 Bytes";
    const std::int32_t n = l.I32();
    if (n < 0 || b.size() != 4 + 10 * static_cast<std::size_t>(n))
        return FormatiereC("IrrKno.bin: %d Knoten in %zu Bytes", n, b.size());
    std::vector<std::int32_t> h(static_cast<std::size_t>(n)), e(static_cast<std::size_t>(n));
    std::vector<std::uint16_t> s(static_cast<std::size_t>(n));
    for (auto& x : h)
        x = l.I32();
    for (auto& x : e)
        x = l.I32();
    for (auto& x : s)
        x = l.U16();
    for (std::size_t m = 0; m < h.size(); ++m) {
        if (h[m] < 1 || h[m] > AnzKnoten || e[m] < 1 || e[m] > AnzElemente || s[m] < 1 || s[m] > 4)
            return FormatiereC("IrrKno.bin: Eintrag %zu außerhalb", m + 1);
        const Elementsatz& el = Elementtabelle[e[m]];
        const Knotensatz& a = Knotentabelle[el.knoten[s[m]]];
        const Knotensatz& c = Knotentabelle[el.knoten[s[m] == 4 ? 1 : s[m] + 1]];
        const Knotensatz& k = Knotentabelle[h[m]];
        const double laenge = std::fabs(c.x - a.x) + std::fabs(c.y - a.y);
        if (!(laenge > 0) || std::fabs(k.x - (a.x + c.x) / 2) > 1e-6 * laenge ||
            std::fabs(k.y - (a.y + c.y) / 2) > 1e-6 * laenge)
            return FormatiereC("IrrKno.bin: Knoten %d nicht in der Mitte", h[m]);
        for (int j = 1; j <= 4; ++j)
            if (el.knoten[j] == h[m])
                return FormatiereC("IrrKno.bin: Knoten %d ist Ecke", h[m]);
    }
    return {};
}

bool Fehlermeldung(const CAufzeichnendePlattform& p)
{
    for (const auto& m : p.meldungen)
        if (m.titel == "Fehler")
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const long faelle = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    const unsigned saat = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20261217u;

    CPlattformFuerTest plattform("ZELPAR");
    CTempVerzeichnis temp;
    SUmgebung u;
    LegeTestordnerAn(temp, u.arbeit, u.daten);
    u.verzeichnis = u.daten + "ZOZEVAVMUT/";

    Dateien regel, verfeinert, einstellungen;
    ReglesNetz(u, regel, einstellungen);
    VerfeinertesNetz(verfeinert);

    CMutator mutator(saat);
    long angenommen = 0, abgelehnt = 0, fehler = 0;
    for (long fall = 0; fall <= faelle; ++fall) {
        Dateien position = fall % 2 == 0 ? regel : verfeinert;
        Dateien arbeit = einstellungen;
        std::string was = "unverändert";
        if (fall > 1) {
            // which file: mostly the echo
            const int w = mutator.Zahl(20);
            const char* const binaer[] = {"PARAMETER", "KNOTEN1", "ELEMENTE1", "FEDER1", "IrrKno.bin"};
            const std::size_t groessen[] = {8, Knotensatz::Groesse, Elementsatz::Groesse, Federsatz::Groesse, 0};
            if (w < 11) {
                Bytes& echo = position[fall % 2 == 0 ? "ECHO_G.MUT" : "ECHO_G.MUT"];
                was = "ECHO_G: " + mutator.Text(echo);
            } else if (w < 16) {
                const int d = w - 11;
                if (position.count(binaer[d]) && mutator.Zahl(5) == 0) {
                    position.erase(binaer[d]);
                    was = std::string(binaer[d]) + " fehlt";
                } else if (position.count(binaer[d])) {
                    was = std::string(binaer[d]) + ": " + mutator.Binaer(position[binaer[d]], groessen[d]);
                }
            } else if (w == 16) {
                was = "MOLTUMEM1: " + mutator.Binaer(arbeit["MOLTUMEM1"], 4);
            } else if (w == 17) {
                was = "FANGEN: " + mutator.Binaer(arbeit["FANGEN"], 4);
            } else {
                was = "FMARGIN: " + mutator.Text(arbeit["FMARGIN"]);
            }
        }
        SchreibeOrdner(u.verzeichnis, position);
        SchreibeOrdner(u.arbeit, arbeit);
        const Dateien vorher = LiesOrdner(u.verzeichnis);

        Beginne(u);
        plattform.meldungen.clear();
        plattform.prozessenden.clear();
        geo::LadeZustand();
        auto melde = [&](const std::string& grund) {
            std::printf("Fall %ld (%s, %s): %s\n", fall, fall % 2 == 0 ? "Regelnetz" : "verfeinert", was.c_str(),
                        grund.c_str());
            ++fehler;
        };
        if (!plattform.prozessenden.empty()) {
            ++abgelehnt;
            continue;  // the program would have ended here
        }
        const bool abgewiesen = Fehlermeldung(plattform);
        if (abgewiesen) {
            ++abgelehnt;
            if (geo::AnzKnoten != 0 || geo::AnzElemente != 0 || geo::AnzLinien != 0)
                melde("abgelehntes Echo hinterlässt ein Netz");
        } else {
            ++angenommen;
            if (const std::string g = PruefeAngenommen(position["ECHO_G.MUT"]); !g.empty())
                melde("angenommen, aber " + g);
            if (!(std::isfinite(::Textfaktor) && ::Textfaktor > 0.0f) ||
                !(std::isfinite(geo::Fangradius) && geo::Fangradius >= 0.0f) ||
                !(std::isfinite(geo::Punkttoleranz) && geo::Punkttoleranz > 0.0f))
                melde("unbrauchbare Einstellung genommen");
            if (fall <= 1 && (geo::AnzKnoten == 0 || !plattform.meldungen.empty()))
                melde("die unveränderte Position lädt nicht sauber");
        }
        const int nk = geo::AnzKnoten, ne = geo::AnzElemente;
        std::vector<Knotensatz> knoten(geo::Knotentabelle + 1, geo::Knotentabelle + 1 + nk);
        std::vector<Elementsatz> elemente(geo::Elementtabelle + 1, geo::Elementtabelle + 1 + ne);

        // Ctrl+S without an edit
        if (geo::SpeichereZeichnung(geo::AnzLinien, 1) != 1) {
            melde("Speichern gescheitert");
            continue;
        }
        if (abgewiesen) {
            if (LiesOrdner(u.verzeichnis) != vorher)
                melde("Speichern nach abgelehntem Echo ändert die Position");
            continue;
        }
        if (const std::string g = PruefeIrrKno(u.verzeichnis); !g.empty())
            melde(g);
        // opens again to the same mesh
        Beginne(u);
        plattform.meldungen.clear();
        geo::LadeZustand();
        if (Fehlermeldung(plattform)) {
            melde("gespeicherte Position wird abgelehnt: " + plattform.meldungen[0].text);
            continue;
        }
        bool gleich = geo::AnzKnoten == nk && geo::AnzElemente == ne;
        for (int i = 1; gleich && i <= nk; ++i)
            gleich = geo::Knotentabelle[i].x == knoten[static_cast<std::size_t>(i - 1)].x &&
                     geo::Knotentabelle[i].y == knoten[static_cast<std::size_t>(i - 1)].y;
        for (int i = 1; gleich && i <= ne; ++i)
            for (int j = 1; j <= 4; ++j)
                gleich = gleich && geo::Elementtabelle[i].knoten[j] == elemente[static_cast<std::size_t>(i - 1)].knoten[j] &&
                         geo::Elementtabelle[i].bcond[j] == elemente[static_cast<std::size_t>(i - 1)].bcond[j];
        if (!gleich)
            melde("gespeicherte Position lädt ein anderes Netz");
    }
    std::printf("%ld Fälle: %ld angenommen, %ld abgelehnt, %ld Fehler\n", faelle, angenommen, abgelehnt, fehler);
    return fehler == 0 ? 0 : 1;
}
