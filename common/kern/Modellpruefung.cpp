#include "Modellpruefung.h"

#include "Eingabehilfen.h"

#include <charconv>

namespace {

// The shortest text in exponent form that reads back as the same double
// ("2e+12", "1.0000000000000001e+12", "1.7976931348623157e+308"), so that a
// value just beyond a bound does not read like the bound.
std::string Genau(double wert)
{
    char text[32];
    const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert, std::chars_format::scientific);
    return fehler == std::errc{} ? std::string(text, ende) : FormatiereC("%.17g", wert);
}

} // namespace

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

std::string PruefeMaterial(int element, double emodul, double nue, double t)
{
    std::string fehler;
    if (!(emodul > 0.0))
        fehler = FormatiereC("den E-Modul %g (er muss größer als 0 sein)", emodul);
    else if (!(emodul <= MaxEModul))
        fehler = FormatiereC("den E-Modul %s (er darf höchstens %g kN/m² betragen)", Genau(emodul).c_str(),
                             MaxEModul);
    else if (!(t > 0.0))
        fehler = FormatiereC("die Dicke %g (sie muss größer als 0 sein)", t);
    else if (!(t <= MaxDicke))
        fehler = FormatiereC("die Dicke %s (sie darf höchstens %g m betragen)", Genau(t).c_str(), MaxDicke);
    else if (!(nue >= 0.0 && nue <= 0.5))
        fehler = FormatiereC("die Querdehnzahl %g (sie muss zwischen 0 und 0.5 liegen)", nue);
    if (fehler.empty())
        return {};
    return FormatiereC("Das Modell ist fehlerhaft: Element %d hat ", element) + fehler + ".";
}
