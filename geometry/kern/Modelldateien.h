#pragma once
// The mesh handed to the rest of the suite: the solver's model files
// PARAMETER, KNOTEN1, ELEMENTE1 and FEDER1 (raw little-endian records of the
// mesh tables, records 1..n), the text echo of the geometry, the mesh listing
// D1.TXT, and for a new position the load editor's bookkeeping files LASTD
// and DATEIEN.
//
// A save writes the echo, the four model files and the listing as one set:
// each under a temporary name, all renamed only once every one is written, so
// that a failure keeps the position's previous set whole.

#include <cstdint>
#include <string>

namespace geo {

// Readers: records 1..n of the position's file into the table; the number of
// records read (0 when the file is missing, the table then unchanged). A
// count outside 0..3000 reads nothing.
std::int16_t LeseKnoten1(int n);
std::int16_t LeseElemente1(int n);
std::int16_t LeseFeder1(int n);

// Writers on their own (the node and element tables): records 1..n; the
// number written, 0 after "Die Datei %s kann nicht angelegt werden.".
// KNOTEN1 and ELEMENTE1 bring IrrKno.bin along in the same file group when it
// does not name the hanging nodes of the mesh in the tables.
std::int16_t SchreibeKnoten1(int n);
std::int16_t SchreibeElemente1(int n);
std::int16_t SchreibeFeder1(int n);
// Creates the position directory (its parent must exist); an existing one
// is no error.
void ErzeugePositionsverzeichnis();

// PARAMETER; returns the number of values written (2, or 0 on failure).
int SchreibeParameter(std::int32_t knoten, std::int32_t elemente);

// "Dienstag der 3. 7. 2007": weekday, day, month and year of the clock.
std::string DatumText();
// Text of the mesh listing D1.TXT (code page 850).
std::string D1Text();
// Writes D1.TXT alone; false after its message.
bool SchreibeD1();

// The whole save: echo, PARAMETER, ELEMENTE1, KNOTEN1, FEDER1 and D1.TXT as
// one set, then LASTD and DATEIEN when missing. IrrKno.bin joins the set
// when it does not name the hanging nodes of the mesh written (a list of
// them, or none). A mesh other than that of the model files on disk drops
// the old mesh's hanging-node edges (IrrKanten.bin, IrrKanten, IrrKanten2)
// and, when no hanging node is left, the marker files of its adaptive run
// (ASTUFEN, ADAPTIONSPARAMETER), once the set is written. Creates the position
// directory when needed. Returns 1, or 0 after "Die Datei %s kann nicht
// angelegt werden." (caption "Fehler") with the old files kept.
int SchreibeModelldateien();

} // namespace geo
