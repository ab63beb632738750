/*
 * Answers device queries with fixed numbers, so that code scaling by resolution or extent has
 * values to work with.
 */
#include "StummeZeichenflaeche.h"

namespace geo {

int CStummeZeichenflaeche::Geraetewert(Geraetekennung kennung) const
{
    switch (kennung) {
    case Geraetekennung::LogpixelsX:
    case Geraetekennung::LogpixelsY: return 96;
    // 1000 pixels over 265 mm are about 96 per inch, in line with the Logpixels values.
    case Geraetekennung::Horzres: return 1000;
    case Geraetekennung::Vertres: return 1000;
    case Geraetekennung::Horzsize:
    case Geraetekennung::Vertsize: return 265;
    }
    return 0;
}

} // namespace geo
