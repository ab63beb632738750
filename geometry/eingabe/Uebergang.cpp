/*
 * Saves and clears the model held in the global tables and fits the world window to the drawing.
 * The routines for picking, tracing and supports take no data from the model and return fixed
 * results.
 */
#include "Uebergang.h"

#include "Geometrietabellen.h"
#include "Modelldateien.h"
#include "Welt.h"

namespace geo {

int ScheibeFarbig = 0;

int SpeichereZeichnung(std::int16_t, int)
{
    // Copied before the files are written, so the kept settings change even when writing fails;
    // the result is that of SchreibeModelldateien.
    GespeicherterEinstellungsblock = Einstellungsblock;
    return SchreibeModelldateien();
}

int LoescheZeichnung()
{
    // Only the counts are reset; the records stay in the tables.
    AnzLinien = 0;
    AnzKnoten = 0;
    AnzElemente = 0;
    return 1;
}

int SetzeEingabeZurueck()
{
    return 0;
}

void SchreibeEinstellungen() {}

std::int16_t ZeichneGeometrie(CZeichenflaeche& dc, int unbenutzt, SRechteck rechteck, int breite, int hoehe,
                              std::int16_t zoomAktiv, int texthoehe, std::int16_t, float x1, float y1,
                              float x2, float y2)
{
    // Filled from index 1; FitWorld is given 5 points, the fifth repeating the first to close the
    // rectangle.
    Punktpaar p[6];
    // Without zoom the passed corners are replaced by the model's extents.
    if (!zoomAktiv) {
        x1 = ModelExtents.xmin;
        y1 = ModelExtents.ymin;
        x2 = ModelExtents.xmax;
        y2 = ModelExtents.ymax;
    }
    p[1] = {x1, y1};
    p[2] = {x2, y1};
    p[3] = {x2, y2};
    p[4] = {x1, y2};
    p[5] = {x1, y1};
    FitWorld(2, p, 5, 1.0, 1.0, 0, dc, unbenutzt, rechteck, breite, hoehe, texthoehe);
    return 1;
}

} // namespace geo

namespace geo {

std::int16_t Randzuglinien[278];

std::int16_t SucheLinieBeiPunkt(float&, float&, std::int16_t&, std::int16_t& gefunden, std::int16_t&,
                                std::int16_t&)
{
    // Set so that the caller does not read a result left from before.
    gefunden = 0;
    return 0;
}

std::int16_t VerfolgeRand(std::int16_t, float, float, std::int16_t& anzahl)
{
    anzahl = 0;
    return 0;
}

void WeiseLagerZu(CZeichenflaeche&, std::int16_t, std::int16_t) {}

int AktiviereLinienlager(std::int16_t)
{
    return 1;
}

} // namespace geo
