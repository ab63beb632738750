/*
 * Two text helpers that build their results in local strings; the cast to unsigned char keeps
 * bytes above 127 valid for std::isspace.
 */
#include "Textwoerter.h"

#include "Plattform.h"

#include <cctype>

namespace zel {

std::string OhneEndleerzeichen(std::string s)
{
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    return s;
}

std::string Zahlenliste(const std::vector<int>& zahlen)
{
    std::string t;
    for (std::size_t i = 0; i < zahlen.size(); ++i)
        t += (i ? ", " : "") + std::to_string(zahlen[i]);
    return t;
}

} // namespace zel
