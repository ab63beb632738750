#include "Modellpruefung.h"

#include "Eingabehilfen.h"

std::string PruefeModellzahlen(int anzKnoten, int anzElemente)
{
    if (anzKnoten >= 0 && anzKnoten <= MaxModellknoten && anzElemente >= 0 && anzElemente <= MaxModellelemente)
        return {};
    return FormatiereC("Das Modell kann nicht gelesen werden: PARAMETER nennt %d Knoten und "
                       "%d Elemente.\nZulässig sind jeweils 0 bis %d.",
                       anzKnoten, anzElemente, MaxModellknoten);
}

std::string PruefeElementknoten(int element, int knoten, int anzKnoten)
{
    if (knoten >= 1 && knoten <= anzKnoten)
        return {};
    return FormatiereC("Das Modell ist fehlerhaft: Element %d verweist auf den "
                       "Knoten %d, den es nicht gibt.",
                       element, knoten);
}
