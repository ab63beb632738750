#pragma once
// Small pieces of the shell's texts: the words of a line, a line without its
// trailing white space, a list of numbers, and the message for a file that
// cannot be written.

#include <string>
#include <vector>

namespace zel {

// The words of a text, separated by blanks and tabs.
std::vector<std::string> Woerter(const std::string& text);

// The text without white space at its end.
std::string OhneEndleerzeichen(std::string s);

// The numbers joined by ", " ("1, 4, 10"); empty for none.
std::string Zahlenliste(const std::vector<int>& zahlen);


} // namespace zel
