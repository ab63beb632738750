/*
 * Starts from 640 by 480, lets the three-argument LeseWdev replace it, then sets the globals.
 */
#include "Bildschirmgroesse.h"

#include "Weltzustand.h"
#include "Zustandsdateien.h"

#include <cstdint>

void LeseWdev(const std::string& programmverzeichnis)
{
    std::int32_t breite = 640;
    std::int32_t hoehe = 480;
    ::LeseWdev(programmverzeichnis, breite, hoehe);
    ScreenWidth = breite;
    ScreenHeight = hoehe;
}
