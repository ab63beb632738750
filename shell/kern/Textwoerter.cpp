#include "Textwoerter.h"

#include "Plattform.h"

#include <cctype>

namespace zel {

std::vector<std::string> Woerter(const std::string& text)
{
    std::vector<std::string> w;
    std::string z;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!z.empty())
                w.push_back(z);
            z.clear();
        } else {
            z.push_back(c);
        }
    }
    if (!z.empty())
        w.push_back(z);
    return w;
}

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
