#pragma once
// The adaptive runs of the deep beam that dravolinek_lauf_bench times and
// dravolinek_laufdateien leaves on disk: the settings of a run and the goal
// of the goal-oriented run.

#include "Adaptionseinstellungen.h"
#include "Berechnungsstart.h"
#include "Zieleinstellungen.h"
#include "Zielplatte.h"

#include <string>

// The goal of the goal-oriented runs: uy at (1.3, 0.7) in the beam's lower
// part, near the left pad.
inline const Einflussparameter k_Wandtraegerziel = Punktziel(4, 1.3, 0.7);

// The settings as a new program has them, then up to maxStufen levels with
// the refinement bound and the allowed relative error (percent); the
// goal-oriented run "mit Fehlerschätzung" and "mit Grundlösungen". Returns the
// options of the run in verzeichnis.
inline SBerechnungsoptionen StelleWandtraegerlaufEin(const std::string& verzeichnis, double maxStufen, bool ziel,
                                                     double schranke, double zulFehler)
{
    SBerechnungsoptionen o;
    o.verzeichnis = verzeichnis;
    o.hAdaption = true;
    AdaptionseinstellungenZuruecksetzen();
    g_MaxAdaptionsstufen = maxStufen;
    g_Verfeinerungsschranke = schranke;
    g_ZulRelEnergiefehler = zulFehler;
    if (ziel) {
        g_MitFehlerschaetzung = 1;
        MitGrundloesungen = 1;
    }
    return o;
}
