#include "Modelldateien.h"

#include "BinaerIO.h"
#include "Dateigruppe.h"
#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Kodierung.h"
#include "Netzlinien.h"
#include "Plattform.h"
#include "Uhr.h"
#include "Zahltext.h"

#include <algorithm>
#include <cerrno>
#include <tuple>
#include <vector>
#include <sys/stat.h>

namespace geo {

namespace {

int Begrenzt(int n)
{
    return n < 0 ? 0 : (n > MaxKnoten ? MaxKnoten : n);
}

template <typename Satz>
std::int16_t LeseTabelle(Datei datei, Satz* tabelle, int n)
{
    if (n < 0 || n > MaxKnoten)
        return 0;
    Bytes b;
    if (!LeseDatei(Dateipfad(Positionsverzeichnis, datei), b))
        return 0;
    return static_cast<std::int16_t>(LeseSaetze(b, tabelle, n));
}

template <typename Satz>
std::int16_t SchreibeTabelle(Datei datei, const Satz* tabelle, int n)
{
    n = Begrenzt(n);
    const std::string pfad = Dateipfad(Positionsverzeichnis, datei);
    if (!SchreibeDateiAtomar(pfad, SaetzeAlsBytes(tabelle, n))) {
        MeldeAnlegefehler(pfad, Symbol::Fehler);
        return 0;
    }
    return static_cast<std::int16_t>(n);
}

Bytes ParameterBytes(std::int32_t knoten, std::int32_t elemente)
{
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, Parametersatz{knoten, elemente});
    return b;
}

// The mesh in the tables is that of the position's model files: same
// counts, coordinates and corner nodes. No model files: false.
bool NetzWieInDateien(int nk, int ne)
{
    const std::string& v = Positionsverzeichnis;
    Bytes p, kb, eb;
    if (!LeseDatei(Dateipfad(v, Datei::Parameter), p) || p.size() != Parametersatz::Groesse ||
        !LeseDatei(Dateipfad(v, Datei::Knoten1), kb) ||
        kb.size() != static_cast<std::size_t>(nk) * Knotensatz::Groesse ||
        !LeseDatei(Dateipfad(v, Datei::Elemente1), eb) ||
        eb.size() != static_cast<std::size_t>(ne) * Elementsatz::Groesse)
        return false;
    Parametersatz zahlen;
    CBinaerLeser lp(p);
    LeseSatz(lp, zahlen);
    if (zahlen.AnzKnoten != nk || zahlen.AnzElemente != ne)
        return false;
    // KNOTEN1: x and y at bytes 4 and 12 of each record; ELEMENTE1:
    // knoten[1..4] at bytes 4 to 19
    for (int i = 1; i <= nk; ++i) {
        CBinaerLeser l(kb.data() + static_cast<std::size_t>(i - 1) * Knotensatz::Groesse + 4, 16);
        if (l.F64() != Knotentabelle[i].x || l.F64() != Knotentabelle[i].y)
            return false;
    }
    for (int i = 1; i <= ne; ++i) {
        CBinaerLeser l(eb.data() + static_cast<std::size_t>(i - 1) * Elementsatz::Groesse + 4, 16);
        for (int j = 1; j <= 4; ++j)
            if (l.I32() != Elementtabelle[i].knoten[j])
                return false;
    }
    return true;
}

// IrrKno.bin: int32 count, the node numbers (int32), the element numbers
// (int32), the side numbers (uint16).
Bytes IrrKnoBytes(const std::vector<SHaengenderKnoten>& h)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I32(static_cast<std::int32_t>(h.size()));
    for (const auto& k : h)
        s.I32(k.knoten);
    for (const auto& k : h)
        s.I32(k.element);
    for (const auto& k : h)
        s.U16(k.seite);
    return b;
}

// The file names exactly these hanging nodes, in any order.
bool IrrKnoNennt(const Bytes& datei, std::vector<SHaengenderKnoten> h)
{
    if (datei.size() != 4 + 10 * h.size())
        return false;
    CBinaerLeser l(datei);
    if (l.I32() != static_cast<std::int32_t>(h.size()))
        return false;
    std::vector<SHaengenderKnoten> d(h.size());
    for (auto& k : d)
        k.knoten = l.I32();
    for (auto& k : d)
        k.element = l.I32();
    for (auto& k : d)
        k.seite = l.U16();
    auto ordnung = [](const SHaengenderKnoten& a, const SHaengenderKnoten& b) {
        return std::tie(a.knoten, a.element, a.seite) < std::tie(b.knoten, b.element, b.seite);
    };
    std::sort(d.begin(), d.end(), ordnung);
    std::sort(h.begin(), h.end(), ordnung);
    return d == h;
}

// Adds IrrKno.bin to the group when it does not name the hanging nodes of
// the mesh in the tables: written anew with them (0 when there are none, so
// that no list of an older mesh stays beside the new files). No file and no
// hanging node: nothing. Returns the hanging nodes.
std::vector<SHaengenderKnoten> PasseIrrKnoAn(CDateigruppe& gruppe)
{
    std::vector<SHaengenderKnoten> haengend = HaengendeKnoten();
    const std::string irrKno = Dateipfad(Positionsverzeichnis, Datei::IrrKno);
    Bytes alt;
    const bool altVorhanden = LeseDatei(irrKno, alt);
    if ((altVorhanden || !haengend.empty()) && !(altVorhanden && IrrKnoNennt(alt, haengend)))
        gruppe.Hinzufuegen(irrKno, IrrKnoBytes(haengend));
    return haengend;
}

// One model file written by a table on its own, with IrrKno.bin as the
// mesh needs it.
template <typename Satz>
std::int16_t SchreibeMitIrrKno(Datei datei, const Satz* tabelle, int n)
{
    n = Begrenzt(n);
    const std::string pfad = Dateipfad(Positionsverzeichnis, datei);
    CDateigruppe gruppe;
    gruppe.Hinzufuegen(pfad, SaetzeAlsBytes(tabelle, n));
    PasseIrrKnoAn(gruppe);
    std::string fehlpfad;
    if (!gruppe.Schreibe(&fehlpfad)) {
        MeldeAnlegefehler(fehlpfad, Symbol::Fehler);
        return 0;
    }
    return static_cast<std::int16_t>(n);
}

const char* const k_Wochentage[7] = {"Sonntag",    "Montag",  "Dienstag", "Mittwoch",
                                     "Donnerstag", "Freitag", "Samstag"};

} // namespace

void ErzeugePositionsverzeichnis()
{
    std::string pfad = Positionsverzeichnis;
    while (pfad.size() > 1 && pfad.back() == '/')
        pfad.pop_back();
    if (!pfad.empty())
        ::mkdir(pfad.c_str(), 0777);
}

std::int16_t LeseKnoten1(int n)
{
    return LeseTabelle(Datei::Knoten1, Knotentabelle, n);
}

std::int16_t LeseElemente1(int n)
{
    return LeseTabelle(Datei::Elemente1, Elementtabelle, n);
}

std::int16_t LeseFeder1(int n)
{
    return LeseTabelle(Datei::Feder1, Federtabelle, n);
}

std::int16_t SchreibeKnoten1(int n)
{
    return SchreibeMitIrrKno(Datei::Knoten1, Knotentabelle, n);
}

std::int16_t SchreibeElemente1(int n)
{
    return SchreibeMitIrrKno(Datei::Elemente1, Elementtabelle, n);
}

std::int16_t SchreibeFeder1(int n)
{
    return SchreibeTabelle(Datei::Feder1, Federtabelle, n);
}

int SchreibeParameter(std::int32_t knoten, std::int32_t elemente)
{
    const std::string pfad = Dateipfad(Positionsverzeichnis, Datei::Parameter);
    if (!SchreibeDateiAtomar(pfad, ParameterBytes(knoten, elemente))) {
        MeldeAnlegefehler(pfad, Symbol::Fehler);
        return 0;
    }
    return 2;
}

std::string DatumText()
{
    const SOrtszeit z = Uhr().Ortszeit();
    const char* tag = z.wochentag >= 0 && z.wochentag < 7 ? k_Wochentage[z.wochentag] : "";
    return FormatiereC("%s der %i. %i. %04i", tag, z.tag, z.monat, z.jahr);
}

std::string D1Text()
{
    std::string t;
    t.reserve(200 + 60 * static_cast<std::size_t>(AnzKnoten + AnzElemente));
    const std::string kopf = "Scheibenberechnung nach der Methode der Finiten Elemente Version 1.0 WINDOWS";
    const std::string striche(kopf.size(), '-');
    t += " " + kopf + "\n";
    t += " " + striche + "\n";
    t += " " + Utf8ZuCp850(Projekttitel) + "\n";
    t += " " + striche + "\n";
    std::string verzeichnis = Positionsverzeichnis;
    if (!verzeichnis.empty() && verzeichnis.back() == '/')
        verzeichnis.pop_back();
    const std::string datum = "Datum: " + DatumText() + "  " + Utf8ZuCp850(verzeichnis);
    t += " " + datum + "\n";
    t += " " + std::string(datum.size() + 1, '-') + "\n";
    t += " \n";
    t += " Knoten\n";
    t += " \n";
    // " %3i  x = %6.3f  y = %6.3f  cx = %6.3f  cy = %6.3f" per node, without
    // a format string (thousands of lines)
    for (int i = 1; i <= AnzKnoten; ++i) {
        const Knotensatz& k = Knotentabelle[i];
        const Federsatz& f = Federtabelle[i];
        t += ' ';
        HaengeGanzzahlAn(t, i, 3);
        t += "  x = ";
        HaengeFestkommaAn(t, k.x, 3, 6);
        t += "  y = ";
        HaengeFestkommaAn(t, k.y, 3, 6);
        t += "  cx = ";
        HaengeFestkommaAn(t, f.wert[1], 3, 6);
        t += "  cy = ";
        HaengeFestkommaAn(t, f.wert[2], 3, 6);
        t += '\n';
    }
    t += " \n";
    t += " Elemente\n";
    t += " \n";
    t += " Knoten 1    2    3     4     E-Modul  nue   Dicke\n";
    t += " \n";
    // " %3i  %3i  %3i  %3i  %3i %6.3lE  %5.2f %5.3f" per element
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        t += ' ';
        HaengeGanzzahlAn(t, i, 3);
        for (int k = 1; k <= 4; ++k) {
            t += "  ";
            HaengeGanzzahlAn(t, e.knoten[k], 3);
        }
        t += ' ';
        HaengeExponentAn(t, e.emodul, 3, 6);
        t += "  ";
        HaengeFestkommaAn(t, e.nue, 2, 5);
        t += ' ';
        HaengeFestkommaAn(t, e.t, 3, 5);
        t += '\n';
    }
    t += " \n";
    return t;
}

bool SchreibeD1()
{
    const std::string pfad = Dateipfad(Positionsverzeichnis, Datei::D1Txt);
    if (!SchreibeDateiAtomar(pfad, D1Text())) {
        MeldeAnlegefehler(pfad, Symbol::Fehler);
        return false;
    }
    return true;
}

int SchreibeModelldateien()
{
    ErzeugePositionsverzeichnis();
    const int nk = Begrenzt(AnzKnoten);
    const int ne = Begrenzt(AnzElemente);
    const std::string& v = Positionsverzeichnis;

    CDateigruppe gruppe;
    // the files of an adaptive run that belong to the mesh on disk
    const Datei adaptiv[] = {Datei::IrrKantenBin, Datei::IrrKanten, Datei::IrrKanten2, Datei::Astufen,
                             Datei::Adaptionsparameter};
    bool adaptivdateien = false;
    for (Datei d : adaptiv)
        adaptivdateien = adaptivdateien || DateiVorhanden(Dateipfad(v, d));
    const bool gleichesNetz = !adaptivdateien || NetzWieInDateien(nk, ne);
    gruppe.Hinzufuegen(Dateipfad(v, Datei::EchoG, Positionsendung), EchoText());
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Parameter), ParameterBytes(nk, ne));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Elemente1), SaetzeAlsBytes(Elementtabelle, ne));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Knoten1), SaetzeAlsBytes(Knotentabelle, nk));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Feder1), SaetzeAlsBytes(Federtabelle, nk));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::D1Txt), D1Text());
    // The hanging nodes of the mesh written: IrrKno.bin is kept while it
    // names them, else written anew.
    const std::vector<SHaengenderKnoten> haengend = PasseIrrKnoAn(gruppe);
    // A changed mesh: the hanging-node edges of the old mesh's results go,
    // and so do the marker files of its adaptive run once no hanging node
    // is left (the mesh is then a start mesh the solver may refine again).
    if (!gleichesNetz) {
        for (Datei d : {Datei::IrrKantenBin, Datei::IrrKanten, Datei::IrrKanten2})
            gruppe.Entferne(Dateipfad(v, d));
        if (haengend.empty()) {
            gruppe.Entferne(Dateipfad(v, Datei::Astufen));
            gruppe.Entferne(Dateipfad(v, Datei::Adaptionsparameter));
        }
    }
    std::string fehlpfad;
    if (!gruppe.Schreibe(&fehlpfad)) {
        MeldeAnlegefehler(fehlpfad, Symbol::Fehler);
        return 0;
    }

    // The load editor's files: created when missing, never changed.
    const std::string lastd = Dateipfad(v, Datei::Lastd);
    if (!DateiVorhanden(lastd)) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.I16(1);
        if (!SchreibeDateiAtomar(lastd, b)) {
            MeldeAnlegefehler(lastd, Symbol::Fehler);
            return 0;
        }
    }
    const std::string dateien = Dateipfad(v, Datei::Dateien);
    if (!DateiVorhanden(dateien)) {
        const std::string zeile = std::string(14, ' ') + "D1" + std::string(48, ' ') + "Abmessungen\n";
        if (!SchreibeDateiAtomar(dateien, zeile)) {
            MeldeAnlegefehler(dateien, Symbol::Fehler);
            return 0;
        }
    }
    return 1;
}

} // namespace geo
