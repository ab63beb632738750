#include "Modelldateien.h"

#include "BinaerIO.h"
#include "Dateigruppe.h"
#include "Dateinamen.h"
#include "Echo.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Uhr.h"

#include <cerrno>
#include <sys/stat.h>

namespace geo {

namespace {

void Schreibfehler(const std::string& pfad)
{
    Meldung("Die Datei " + pfad + " kann nicht angelegt werden.", "Fehler", Knoepfe::Ok,
            Symbol::Fehler);
}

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
        Schreibfehler(pfad);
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
    return SchreibeTabelle(Datei::Knoten1, Knotentabelle, n);
}

std::int16_t SchreibeElemente1(int n)
{
    return SchreibeTabelle(Datei::Elemente1, Elementtabelle, n);
}

std::int16_t SchreibeFeder1(int n)
{
    return SchreibeTabelle(Datei::Feder1, Federtabelle, n);
}

int SchreibeParameter(std::int32_t knoten, std::int32_t elemente)
{
    const std::string pfad = Dateipfad(Positionsverzeichnis, Datei::Parameter);
    if (!SchreibeDateiAtomar(pfad, ParameterBytes(knoten, elemente))) {
        Schreibfehler(pfad);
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
    for (int i = 1; i <= AnzKnoten; ++i) {
        const Knotensatz& k = Knotentabelle[i];
        const Federsatz& f = Federtabelle[i];
        t += FormatiereC("%s%3i  x = %6.3f  y = %6.3f  cx = %6.3f  cy = %6.3f\n", " ", i, k.x, k.y,
                         static_cast<double>(f.wert[1]), static_cast<double>(f.wert[2]));
    }
    t += " \n";
    t += " Elemente\n";
    t += " \n";
    t += " Knoten 1    2    3     4     E-Modul  nue   Dicke\n";
    t += " \n";
    for (int i = 1; i <= AnzElemente; ++i) {
        const Elementsatz& e = Elementtabelle[i];
        t += FormatiereC("%s%3i  %3i  %3i  %3i  %3i %6.3lE  %5.2f %5.3f\n", " ", i, e.knoten[1],
                         e.knoten[2], e.knoten[3], e.knoten[4], e.emodul, e.nue, e.t);
    }
    t += " \n";
    return t;
}

bool SchreibeD1()
{
    const std::string pfad = Dateipfad(Positionsverzeichnis, Datei::D1Txt);
    if (!SchreibeDateiAtomar(pfad, D1Text())) {
        Schreibfehler(pfad);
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
    gruppe.Hinzufuegen(Dateipfad(v, Datei::EchoG, Positionsendung), EchoText());
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Parameter), ParameterBytes(nk, ne));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Elemente1), SaetzeAlsBytes(Elementtabelle, ne));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Knoten1), SaetzeAlsBytes(Knotentabelle, nk));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::Feder1), SaetzeAlsBytes(Federtabelle, nk));
    gruppe.Hinzufuegen(Dateipfad(v, Datei::D1Txt), D1Text());
    std::string fehlpfad;
    if (!gruppe.Schreibe(&fehlpfad)) {
        Schreibfehler(fehlpfad);
        return 0;
    }

    // The load editor's files: created when missing, never changed.
    const std::string lastd = Dateipfad(v, Datei::Lastd);
    if (!DateiVorhanden(lastd)) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.I16(1);
        if (!SchreibeDateiAtomar(lastd, b)) {
            Schreibfehler(lastd);
            return 0;
        }
    }
    const std::string dateien = Dateipfad(v, Datei::Dateien);
    if (!DateiVorhanden(dateien)) {
        const std::string zeile = std::string(14, ' ') + "D1" + std::string(48, ' ') + "Abmessungen\n";
        if (!SchreibeDateiAtomar(dateien, zeile)) {
            Schreibfehler(dateien);
            return 0;
        }
    }
    return 1;
}

} // namespace geo
