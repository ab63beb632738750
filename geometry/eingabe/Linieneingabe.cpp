/*
 * Holds the state shared by the drawn and the typed line input, puts it back to its starting
 * values in one call and turns typed text into numbers.
 */
#include "Linieneingabe.h"

#include <cstdlib>
#include <sstream>

namespace geo {

float FangX = 0.0f, FangY = 0.0f;
float AnfangX = 0.0f, AnfangY = 0.0f;
SPunkt StartGeraet;
std::int16_t AnzPolygonpunkte = 0;
std::int16_t AnzPolygonseiten = 0;
std::int16_t Linienmarke = 0;
int LetzterPunktInListe = 0;
SEckpunkte Eckpunkttabelle[MaxPolygonpunkte + 1];
std::int16_t TastaturZustand = 1;
float TastaturX = 0.0f, TastaturY = 0.0f;
std::int16_t Startlinie = 0;

void LinieneingabeZuruecksetzen()
{
    FangX = FangY = AnfangX = AnfangY = 0.0f;
    StartGeraet = {};
    AnzPolygonpunkte = AnzPolygonseiten = Linienmarke = 0;
    LetzterPunktInListe = 0;
    // The whole table is cleared, whatever the side count was.
    for (auto& e : Eckpunkttabelle)
        e = {};
    TastaturZustand = 1;
    TastaturX = TastaturY = 0.0f;
    Startlinie = 0;
}

float LeseTastaturzahl(const std::string& text)
{
    return static_cast<float>(std::atof(text.c_str()));
}

SKoordinaten ZerlegeKoordinaten(const std::string& text)
{
    SKoordinaten k;
    std::istringstream ein(text);
    // Extraction skips runs of blanks, so no word is empty: "3.5  2" gives x 3.5 and y 2. Further
    // words stay in woerter without touching x or y.
    for (std::string wort; ein >> wort;)
        k.woerter.push_back(wort);
    if (!k.woerter.empty())
        k.x = LeseTastaturzahl(k.woerter[0]);
    if (k.woerter.size() >= 2)
        k.y = LeseTastaturzahl(k.woerter[1]);
    return k;
}

} // namespace geo
