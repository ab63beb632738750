#pragma once
// The kinds of run the computation dialog starts, with their settings, for
// the tests that compare a run in a process that has run others before with
// the same run alone in a new process (the program dravolinek_einzellauf).

#include "Adaptionseinstellungen.h"
#include "Laufzustand.h"
#include "Rechenlauf.h"
#include "Uhr.h"
#include "Zieleinstellungen.h"

#include <string>

enum class Laufart {
    Linear,
    Adaptiv,
    Ziel,                   // goal-oriented adaptive, without fundamental solutions
    ZielMitGrundloesungen,  // goal-oriented adaptive, "mit Grundlösungen"
    Nichtlinear,
    NichtlinearAdaptiv,
};

inline constexpr Laufart k_Laufarten[] = {Laufart::Linear,      Laufart::Adaptiv,
                                          Laufart::Ziel,        Laufart::ZielMitGrundloesungen,
                                          Laufart::Nichtlinear, Laufart::NichtlinearAdaptiv};

inline const char* Name(Laufart art)
{
    switch (art) {
    case Laufart::Linear: return "Linear";
    case Laufart::Adaptiv: return "Adaptiv";
    case Laufart::Ziel: return "Ziel";
    case Laufart::ZielMitGrundloesungen: return "ZielMitGrundloesungen";
    case Laufart::Nichtlinear: return "Nichtlinear";
    case Laufart::NichtlinearAdaptiv: return "NichtlinearAdaptiv";
    }
    return "";
}

// The date every dated file of these runs carries: Thursday, 14 March 2024,
// 9:30.
inline constexpr SOrtszeit k_Laufdatum{2024, 3, 14, 9, 30, 0, 4};

// The settings of the dialog for the kind (all others at their start
// values, which the caller has set), and the options of its start.
inline SBerechnungsoptionen StelleEin(Laufart art, const std::string& verzeichnis)
{
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    o.hAdaption = art != Laufart::Linear && art != Laufart::Nichtlinear;
    o.nichtlinear = art == Laufart::Nichtlinear || art == Laufart::NichtlinearAdaptiv;
    g_MaxAdaptionsstufen = 2.0;
    g_MitFehlerschaetzung = art == Laufart::Ziel || art == Laufart::ZielMitGrundloesungen ? 1 : 0;
    MitGrundloesungen = art == Laufart::ZielMitGrundloesungen ? 1 : 0;
    AnzLastschritte = 2;
    return o;
}
