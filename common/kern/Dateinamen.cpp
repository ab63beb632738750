/*
 * Builds the names and paths of a position's files from one table of fixed spellings. Every name
 * comes from the Dateiname overload that takes a number; the other functions put a directory in
 * front or a load case code and position suffix behind it. The parts are joined as they are, with
 * no separator added, so directories must arrive ending in "/" and suffixes starting with their
 * point. Nothing here touches the disk.
 */
#include "Dateinamen.h"

namespace {

// One row gives stamm + number (if mitLastfall) + endung.
struct Dateieintrag {
    Datei datei;
    const char* stamm;
    // The number need not be a load case: for GMC it is the boundary's, for Ausgabe the level's.
    bool mitLastfall;
    // Needed only where text follows the number, as in "SummeLF3.bin". Names without a number
    // carry their extension in stamm, as "Federn.bin" does.
    const char* endung;
};

// Looked up by the datei field, not by position, so the order of rows need not follow the enum. A
// new Datei value needs a row here, or its name comes out empty. Upper and lower case matter on
// file systems that tell them apart: "KNOTEN2LF" but "Knoten3LF".
constexpr Dateieintrag k_Dateien[] = {
    {Datei::Parameter, "PARAMETER", false, ""},
    {Datei::Knoten1, "KNOTEN1", false, ""},
    {Datei::Elemente1, "ELEMENTE1", false, ""},
    {Datei::Feder1, "FEDER1", false, ""},
    {Datei::Info, "INFO", false, ""},
    {Datei::Knoten2LF, "KNOTEN2LF", true, ""},
    {Datei::Elemente2LF, "ELEMENTE2LF", true, ""},
    {Datei::Gleichlast, "Gleichlast", false, ""},
    {Datei::Knoten3LF, "Knoten3LF", true, ""},
    {Datei::Elemente3LF, "Elemente3LF", true, ""},
    {Datei::Knoten4LF, "Knoten4LF", true, ""},
    {Datei::Elemente4LF, "Elemente4LF", true, ""},
    {Datei::SummeLF, "SummeLF", true, ".bin"},
    {Datei::Federn, "Federn.bin", false, ""},
    {Datei::Innenkanten1, "Innenkanten1", false, ""},
    {Datei::Innenkanten2LF, "Innenkanten2LF", true, ""},
    {Datei::Innenkanten4LF, "Innenkanten4LF", true, ""},
    {Datei::Aussenkanten1, "Aussenkanten1", false, ""},
    {Datei::Aussenkanten2LF, "Aussenkanten2LF", true, ""},
    {Datei::Aussenkanten4LF, "Aussenkanten4LF", true, ""},
    {Datei::IrrKanten, "IrrKanten", false, ""},
    {Datei::IrrKanten2, "IrrKanten2", false, ""},
    {Datei::IrrKantenBin, "IrrKanten.bin", false, ""},
    {Datei::IrrKno, "IrrKno.bin", false, ""},
    {Datei::Recovery, "RECOVERY", false, ""},
    {Datei::OutputFem, "OUTPUTFEM.txt", false, ""},
    {Datei::OutputNonlinear, "OUTPUTNONLINEAR.txt", false, ""},
    {Datei::Astufen, "ASTUFEN", false, ""},
    {Datei::Randkraefte, "RANDKRAEFTE", false, ""},
    {Datei::Ext, "EXT", false, ""},
    {Datei::Dpfad, "DPFAD", false, ""},
    {Datei::Wdev, "WDEV", false, ""},
    {Datei::Einflussparameter, "EINFLUSSPARAMETER", false, ""},
    {Datei::Reclast, "RECLAST", false, ""},
    {Datei::OrgKnoten2LF, "ORG_KNOTEN2LF", true, ""},
    {Datei::OrgElemente2LF, "ORG_ELEMENTE2LF", true, ""},
    {Datei::OrgGleichlast, "ORG_Gleichlast", false, ""},
    {Datei::EchoG, "ECHO_G", false, ""},
    {Datei::Acadgeo, "ACADGEO", false, ""},
    {Datei::Extensio, "EXTENSIO", false, ""},
    {Datei::Geometry, "GEOMETRY", false, ""},
    {Datei::D1Txt, "D1.TXT", false, ""},
    {Datei::D1, "D1", false, ""},
    {Datei::Lastd, "LASTD", false, ""},
    {Datei::Dateien, "DATEIEN", false, ""},
    {Datei::Pvi, "PVI", false, ""},
    {Datei::PviTxt, "PVI.TXT", false, ""},
    {Datei::Ktemp, "KTEMP", false, ""},
    {Datei::Cmac, "CMAC", false, ""},
    {Datei::Ccurv, "CCURV", false, ""},
    {Datei::Ccurvsp, "CCURVSP", false, ""},
    {Datei::Cfixed, "CFIXED", false, ""},
    {Datei::Cwin, "CWIN", false, ""},
    {Datei::Pcad, "PCAD", false, ""},
    {Datei::Cxcurv, "CXCURV", false, ""},
    {Datei::Gmc, "GMC", true, ""},
    {Datei::Gmcx, "GMCX", false, ""},
    {Datei::Fecho, "FECHO", false, ""},
    {Datei::Moltumem1, "MOLTUMEM1", false, ""},
    {Datei::Fmargin, "FMARGIN", false, ""},
    {Datei::Fangen, "FANGEN", false, ""},
    {Datei::Cfail, "CFAIL", false, ""},
    {Datei::Ctrace, "CTRACE", false, ""},
    {Datei::Infotext, "INFOTEXT", false, ""},
    {Datei::Adaptionsparameter, "ADAPTIONSPARAMETER", false, ""},
    {Datei::Ausgabe, "Ausgabe", true, ".txt"},
    {Datei::Diary, "DIARY", false, ""},
    {Datei::Pl, "PL", false, ""},
    {Datei::Macro, "MACRO", false, ""},
    {Datei::Source, "SOURCE", false, ""},
    {Datei::Soutxt, "SOUTXT", false, ""},
    {Datei::Lload, "LLOAD", false, ""},
    {Datei::Lltxt, "LLTXT", false, ""},
    {Datei::Eload, "ELOAD", false, ""},
    {Datei::Eltxt, "ELTXT", false, ""},
    {Datei::Fixptl, "FIXPTL", false, ""},
    {Datei::Sbd, "SBD", false, ""},
    {Datei::Last, "LAST", false, ""},
    {Datei::D2Txt, "D2.TXT", false, ""},
    {Datei::D2, "D2", false, ""},
    {Datei::D2neud2, "D2NEUD2", false, ""},
    {Datei::D2log, "D2LOG", false, ""},
    {Datei::D2logw, "D2LOGW", false, ""},
    {Datei::EchoL, "ECHO_L", false, ""},
    {Datei::Eneu, "ENEU", false, ""},
    {Datei::Lfdel, "LFDEL", false, ""},
    {Datei::Acadlast, "ACADLAST", false, ""},
    {Datei::Timelw, "TIMELW", false, ""},
    {Datei::Timelast, "TIMELAST", false, ""},
    {Datei::Meml, "MEML", false, ""},
    {Datei::Olcpick, "OLCPICK", false, ""},
    {Datei::Mmryl, "MMRYL", false, ""},
};

} // namespace

// SummeLF with 3 gives "SummeLF" + "3" + ".bin" = "SummeLF3.bin". For a row without mitLastfall
// the number is ignored, so PARAMETER stays "PARAMETER" whatever is passed. Leaving the number out
// where the row wants one gives a 0, as in "KNOTEN2LF0".
std::string Dateiname(Datei datei, int lastfall)
{
    for (const auto& e : k_Dateien) {
        if (e.datei != datei)
            continue;
        std::string name = e.stamm;
        if (e.mitLastfall)
            name += std::to_string(lastfall);
        return name + e.endung;
    }
    // No row found: Dateipfad then returns the bare directory.
    return {};
}

std::string Dateipfad(const std::string& verzeichnis, Datei datei, int lastfall)
{
    return verzeichnis + Dateiname(datei, lastfall);
}

// Meant for rows without a number: the inner call passes none, so GMC with ".WAND1" would become
// "GMC0.WAND1". ECHO_G gives "ECHO_G.WAND1".
std::string Dateiname(Datei datei, const std::string& positionsendung)
{
    return Dateiname(datei) + positionsendung;
}

std::string Dateipfad(const std::string& verzeichnis, Datei datei,
                      const std::string& positionsendung)
{
    return verzeichnis + Dateiname(datei, positionsendung);
}

// The zero is a fixed prefix and not padding to a width: 1 gives "01", 12 gives "012".
std::string Lastfallkennung(int lastfall)
{
    // appended rather than "0" + text: GCC 12 at -O3 reports an overlapping
    // copy inside that operator+ which cannot happen
    std::string kennung = "0";
    kennung += std::to_string(lastfall);
    return kennung;
}

// The case goes in through Lastfallkennung and not through the table, so this suits rows with
// mitLastfall false: PL, 12 and ".P1" give "PL012.P1". A row with mitLastfall would put its own 0
// before the code.
std::string Lastfalldateiname(Datei datei, int lastfall, const std::string& positionsendung)
{
    return Dateiname(datei) + Lastfallkennung(lastfall) + positionsendung;
}

std::string Lastfalldateipfad(const std::string& verzeichnis, Datei datei, int lastfall,
                              const std::string& positionsendung)
{
    return verzeichnis + Lastfalldateiname(datei, lastfall, positionsendung);
}

// "/d/" and "WAND1" give "/d/ZOZEVAVWAND1/". The closing "/" lets Dateipfad append a file name
// directly.
std::string BildePositionsverzeichnis(const std::string& datenpfad, const std::string& position)
{
    return datenpfad + "ZOZEVAV" + position + "/";
}
