#pragma once
// The one spelling of every file of a position, and the position directory.
// A position's files lie in its directory: data path + "ZOZEVAV" + name + "/".
// Files of a load case carry its number behind the name ("KNOTEN2LF3").

#include <string>

enum class Datei {
    // model, written by the geometry editor
    Parameter,
    Knoten1,
    Elemente1,
    Feder1,
    Info,
    // load case, written by the load editor
    Knoten2LF,
    Elemente2LF,
    Gleichlast,
    // results of a run, written by the solver
    Knoten3LF,
    Elemente3LF,
    Knoten4LF,
    Elemente4LF,
    SummeLF,
    Federn,
    Innenkanten1,
    Innenkanten2LF,
    Innenkanten4LF,
    Aussenkanten1,
    Aussenkanten2LF,
    Aussenkanten4LF,
    IrrKanten,
    IrrKanten2,
    IrrKantenBin,
    IrrKno,
    Recovery,
    OutputFem,
    OutputNonlinear,
    Astufen,
    // boundary tractions of the dual problem, one record of 32 bytes per
    // outer edge
    Randkraefte,
    // the programs' shared state in the working folder: current position,
    // data path, screen size (written by the shell, EXT also by the geometry
    // editor)
    Ext,
    Dpfad,
    Wdev,
    // goal-oriented estimate: the goal definition, the node values of the dual
    // load case from fundamental solutions, and the copies of the user's load
    // case while the dual load case stands in its place
    Einflussparameter,
    Reclast,
    OrgKnoten2LF,
    OrgElemente2LF,
    OrgGleichlast,
    // geometry editor: per position (the echo files carry the position's
    // suffix, ".WAND1")
    EchoG,
    Acadgeo,
    Extensio,
    Geometry,
    D1Txt,
    D1,  // older name of the mesh listing, shown when D1.TXT is missing
    Lastd,
    Dateien,
    Pvi,
    PviTxt,
    Ktemp,
    // geometry editor: drawing files (CMAC ... PCAD, CXCURV carry the
    // position's suffix; GMC<n> the boundary's number, GMCX none)
    Cmac,
    Ccurv,
    Ccurvsp,
    Cfixed,
    Cwin,
    Pcad,
    Cxcurv,
    Gmc,
    Gmcx,
    // geometry editor: its working folder
    Fecho,
    Moltumem1,
    Fmargin,
    Fangen,
    Cfail,
    Ctrace,
    // adaptive run of the solver: its settings, the run report of each level
    // ("Ausgabe<k>.txt", the level's number behind the name)
    Adaptionsparameter,
    Ausgabe,
    // load editor: per position (DIARY, ECHO_L, LFDEL, ACADLAST, OLCPICK and
    // MMRYL carry the position's suffix), per load case (PL ... FIXPTL and SBD
    // carry the case's code and the suffix: Lastfalldateiname), the listing
    // D2.TXT ("D2" in DATEIEN) with its work copy and block logs, the echo's
    // work copy, the import's time stamps, and LAST and MEML in the working
    // folder
    Diary,
    Pl,
    Macro,
    Source,
    Soutxt,
    Lload,
    Lltxt,
    Eload,
    Eltxt,
    Fixptl,
    Sbd,
    Last,
    D2Txt,
    D2,
    D2neud2,
    D2log,
    D2logw,
    EchoL,
    Eneu,
    Lfdel,
    Acadlast,
    Timelw,
    Timelast,
    Meml,
    Olcpick,
    Mmryl,
};

// File name without directory; lastfall is appended where the file belongs to
// a load case.
std::string Dateiname(Datei datei, int lastfall = 0);
// Directory (ending in "/") followed by the file name.
std::string Dateipfad(const std::string& verzeichnis, Datei datei, int lastfall = 0);
// Name and path of a file that carries the position's suffix (the point and
// the position's name, ".WAND1") behind its name.
std::string Dateiname(Datei datei, const std::string& positionsendung);
std::string Dateipfad(const std::string& verzeichnis, Datei datei,
                      const std::string& positionsendung);

// Name and path of a load editor's file of one load case: the name, the
// case's code "0" + number ("PL01" for case 1, "PL012" for case 12) and the
// position's suffix ("PL01.P1").
std::string Lastfallkennung(int lastfall);
std::string Lastfalldateiname(Datei datei, int lastfall, const std::string& positionsendung);
std::string Lastfalldateipfad(const std::string& verzeichnis, Datei datei, int lastfall,
                              const std::string& positionsendung);

// Data path (ending in "/") + "ZOZEVAV" + position name + "/" (the path kept
// in Positionsverzeichnis of Pfade.h).
std::string BildePositionsverzeichnis(const std::string& datenpfad, const std::string& position);
