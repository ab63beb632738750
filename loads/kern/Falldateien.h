#pragma once
// The load editor's own store of one load case, read back: the header PL and
// the lists SOURCE/SOUTXT (point loads), LLOAD/LLTXT (free line loads) and
// ELOAD/ELTXT (boundary loads with their names). Everything is read and
// checked into a separate record first (counts within the tables, every
// number finite, boundary and segment numbers within 1..42 and 1..275, the
// list files present), so that nothing of a damaged file reaches the tables.

#include "Lasttabellen.h"

#include <string>
#include <vector>

namespace last {

struct SFalldaten {
    Lastfallkopfsatz kopf;
    std::vector<Punktlastsatz> punkte;       // 0-based, kopf.AnzPunktlasten entries
    std::vector<std::string> punktnamen;
    std::vector<Linienlastsatz> linien;
    std::vector<std::string> liniennamen;
    std::vector<Randlastsatz> randlasten;
    std::vector<std::string> randnamen;
};

// What went wrong while reading: the message and its caption; empty when
// everything could be read.
struct SLesefehler {
    std::string text;
    std::string titel;
    bool Vorhanden() const { return !text.empty(); }
};

// Files of a stored case: verzeichnis + name + kennung + endung.
std::string Falldateipfad(const std::string& verzeichnis, Datei datei, const std::string& kennung,
                          const std::string& endung);

// "Die Datei <pfad> ist beschädigt."
std::string Beschaedigt(const std::string& pfad);

// Whether a header or a record read from a file can be used: counts within
// the tables, every number finite and within ±MaxLastwert, boundary and
// segment numbers within the table, kinds of boundary loads 0..4, line
// loads of 0..10 pieces.
bool KopfBrauchbar(const Lastfallkopfsatz& kopf);
bool SatzBrauchbar(const Punktlastsatz& p);
bool SatzBrauchbar(const Linienlastsatz& l);
bool SatzBrauchbar(const Randlastsatz& r);

// Reads the header and the lists of the case. Returns false with the
// message in fehler when the header is missing ("Der File %s fehlt") or
// damaged; nothing of the case is read then. A list file that is damaged,
// or missing although the header counts records in it, leaves that list
// empty (its count 0) with the message in fehler, and the other lists are
// read. A list file shorter than the count gives the records it holds (the
// count follows).
bool LeseFalldaten(const std::string& verzeichnis, const std::string& kennung, const std::string& endung,
                   SFalldaten& daten, SLesefehler& fehler);

// The lists of the record into the tables from the given offsets on (0 to
// replace, the current counts to append): records, names, and the segment
// states of the boundary loads. The counts are set by the caller.
void UebertrageListen(const SFalldaten& daten, int abPunkt, int abLinie, int abRand);

} // namespace last
