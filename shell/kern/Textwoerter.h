#pragma once
// Small pieces of the shell's text readers: the words of a line and a line
// without its trailing white space.

#include <string>
#include <vector>

namespace zel {

// The words of a text, separated by blanks and tabs.
std::vector<std::string> Woerter(const std::string& text);

// The text without white space at its end.
std::string OhneEndleerzeichen(std::string s);

} // namespace zel
