/*
 * These three strings start empty and are shared program-wide.
 */
#include "Pfade.h"

std::string Programmverzeichnis;
std::string Datenpfad;
std::string Positionsverzeichnis;

void PfadeZuruecksetzen()
{
    Programmverzeichnis.clear();
    Datenpfad.clear();
    Positionsverzeichnis.clear();
}
