#pragma once
// Small pieces of the shell's texts: a line without its trailing white
// space and a list of numbers (the words of a line: Woerter, common core).

#include "Eingabehilfen.h"

#include <string>
#include <vector>

namespace zel {

// The text without white space at its end.
std::string OhneEndleerzeichen(std::string s);

// The numbers joined by ", " ("1, 4, 10"); empty for none.
std::string Zahlenliste(const std::vector<int>& zahlen);


} // namespace zel
