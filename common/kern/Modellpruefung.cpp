#include "Modellpruefung.h"

#include "Eingabehilfen.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace {

// The shortest text that reads back as the same double, in the form %g
// gives the bounds: exponent form from 1e6 up and below 1e-4 ("2e+12",
// "1.0000000000000001e+12", "1.7976931348623157e+308"), decimals between
// ("0.6", "0.5000000000000001"). So a value just beyond a bound does not
// read like the bound.
std::string Genau(double wert)
{
    char text[32];
    std::to_chars_result r = std::to_chars(text, std::end(text), wert, std::chars_format::scientific);
    if (r.ec != std::errc{})
        return FormatiereC("%.17g", wert);
    // the decimal exponent of the shortest form ("5.000000000000001e-01": -1)
    const char* e = std::find(text, r.ptr, 'e');
    int exponent = 0;
    if (e != r.ptr && std::from_chars(e + (e[1] == '+' ? 2 : 1), r.ptr, exponent).ec == std::errc{} &&
        exponent >= -4 && exponent < 6)
        r = std::to_chars(text, std::end(text), wert, std::chars_format::fixed);
    return r.ec == std::errc{} ? std::string(text, r.ptr) : FormatiereC("%.17g", wert);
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
    else if (!(nue >= 0.0))
        fehler = FormatiereC("die Querdehnzahl %g (sie muss zwischen 0 und 0.5 liegen)", nue);
    else if (!(nue <= 0.5))
        fehler = FormatiereC("die Querdehnzahl %s (sie muss zwischen 0 und 0.5 liegen)", Genau(nue).c_str());
    if (fehler.empty())
        return {};
    return FormatiereC("Das Modell ist fehlerhaft: Element %d hat ", element) + fehler + ".";
}
