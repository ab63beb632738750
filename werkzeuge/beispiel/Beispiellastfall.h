#pragma once
// Load case 1 of the example position as the load editor stores it: the
// self weight as the uniform area load over the whole plate (the file
// Gleichlast, as the uniform-load command writes it) and the edge loads on
// the top edge as they stand in the solver's load files, stored through the
// load editor's own store, so that the directory DIARY lists the case and
// its header, listing, echo and logs describe it. The store writes the
// solver's load files KNOTEN2LF1 and ELEMENTE2LF1 again with the bytes they
// had.

#include <string>

// Expects the position's model and load files in <datenpfad>ZOZEVAV<name>/
// (CPositionsbau::Schreibe of Beispielwandscheibe). The load editor's
// working folder is programmordner (an existing folder, ending in "/"),
// where the store leaves its hand-off file LAST; it should be one of its
// own, not the caller's. False after a message on standard error when
// something could not be written.
bool SchreibeBeispiellastfall(const std::string& datenpfad, const std::string& name,
                              const std::string& programmordner);
