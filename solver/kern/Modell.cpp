#include "Modell.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Tabellen.h"

std::int16_t LeseModell(const std::string& verzeichnis, std::int16_t lastfall)
{
    Bytes datei;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Parameter), datei)) {
        Meldung("Ihr angegebener Datenpfad existiert nicht!");
        return 0;
    }
    if (datei.size() < Parametersatz::Groesse) {
        Meldung("Die Datei PARAMETER ist beschädigt: sie enthält keine Knoten- und "
                "Elementanzahl.");
        return 0;
    }
    Parametersatz parameter;
    CBinaerLeser leser(datei);
    LeseSatz(leser, parameter);
    if (parameter.AnzKnoten < 0 || parameter.AnzKnoten > MaxKnoten || parameter.AnzElemente < 0 ||
        parameter.AnzElemente > MaxElemente) {
        Meldung(FormatiereC("Das Modell kann nicht gelesen werden: PARAMETER nennt %d Knoten und "
                            "%d Elemente.\nZulässig sind jeweils 0 bis %d.",
                            parameter.AnzKnoten, parameter.AnzElemente, MaxKnoten));
        return 0;
    }
    g_Info.AnzKnoten = parameter.AnzKnoten;
    g_Info.AnzElemente = parameter.AnzElemente;
    const int nk = g_Info.AnzKnoten;
    const int ne = g_Info.AnzElemente;

    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten1), datei))
        LeseSaetze(datei, g_Knoten, nk);
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Elemente1), datei))
        LeseSaetze(datei, g_Elemente, ne);
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Elemente2LF, lastfall), datei)) {
        Meldung("Ihr angegebener Lastfall existiert nicht!");
        return 0;
    }
    LeseSaetze(datei, g_Elementlast, ne);
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Knoten2LF, lastfall), datei))
        LeseSaetze(datei, g_Knotenlast, nk);
    if (LeseDatei(Dateipfad(verzeichnis, Datei::Feder1), datei))
        LeseSaetze(datei, g_Federn, nk);
    return 1;
}

bool PruefeModell()
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        const Elementsatz& el = g_Elemente[e];
        for (int k = 1; k <= 4; ++k) {
            if (el.knoten[k] < 1 || el.knoten[k] > g_Info.AnzKnoten) {
                Meldung(FormatiereC("Das Modell ist fehlerhaft: Element %d verweist auf den "
                                    "Knoten %d, den es nicht gibt.",
                                    e, el.knoten[k]));
                return false;
            }
        }
        const double a = g_Knoten[el.knoten[2]].x - g_Knoten[el.knoten[1]].x;
        const double b = g_Knoten[el.knoten[3]].y - g_Knoten[el.knoten[2]].y;
        if (!(a > 0.0) || !(b > 0.0)) {
            Meldung(FormatiereC("Das Modell ist fehlerhaft: Element %d ist kein Rechteck mit "
                                "positiver Breite und Höhe,\ndessen Knoten links unten beginnend "
                                "gegen den Uhrzeigersinn laufen.",
                                e));
            return false;
        }
    }
    return true;
}
