#pragma once
// TEMPORARY: stand-ins for routines of the line network (drawing files,
// clearing, tracing, picking, the geometry drawing) until that work is merged.
// Removed with the merge.

#include "Zeichenflaeche.h"

#include <cstdint>

namespace geo {

extern int ScheibeFarbig;
extern std::int16_t Randzuglinien[278];
int SpeichereZeichnung(std::int16_t anzahl, int modus);
int LoescheZeichnung();
int SetzeEingabeZurueck();
void SchreibeEinstellungen();
std::int16_t ZeichneGeometrie(CZeichenflaeche& dc, int unbenutzt, SRechteck rechteck, int breite,
                              int hoehe, std::int16_t zoomAktiv, int texthoehe, std::int16_t flag,
                              float x1, float y1, float x2, float y2);
std::int16_t SucheLinieBeiPunkt(float& x, float& y, std::int16_t& a, std::int16_t& gefunden,
                                std::int16_t& b, std::int16_t& c);
std::int16_t VerfolgeRand(std::int16_t modus, float x, float y, std::int16_t& anzahl);
void WeiseLagerZu(CZeichenflaeche& dc, std::int16_t linie, std::int16_t code);
int AktiviereLinienlager(std::int16_t linie);

} // namespace geo
