#include "Dateigruppe.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Temporaer(const std::string& pfad)
{
    return pfad + ".neu~";
}

bool SchreibeTemporaer(const std::string& pfad, const Bytes& inhalt)
{
    const std::string temp = Temporaer(pfad);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return false;
    bool gut = inhalt.empty() || std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
    gut = std::fflush(f) == 0 && gut;
    gut = std::fclose(f) == 0 && gut;
    return gut;
}

// A target that exists and is no regular file (a folder, say) cannot be
// replaced by a rename.
bool ZielErsetzbar(const std::string& pfad)
{
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) != 0)
        return true;
    return S_ISREG(st.st_mode);
}

} // namespace

void CDateigruppe::Hinzufuegen(const std::string& pfad, Bytes inhalt)
{
    m_Dateien.push_back({pfad, std::move(inhalt)});
}

void CDateigruppe::Hinzufuegen(const std::string& pfad, const std::string& inhalt)
{
    m_Dateien.push_back({pfad, Bytes(inhalt.begin(), inhalt.end())});
}

bool CDateigruppe::Schreibe(std::string* fehlpfad)
{
    const SEintrag* fehler = nullptr;
    for (const auto& d : m_Dateien) {
        if (!ZielErsetzbar(d.pfad) || !SchreibeTemporaer(d.pfad, d.inhalt)) {
            fehler = &d;
            break;
        }
    }
    if (!fehler) {
        for (const auto& d : m_Dateien) {
            if (std::rename(Temporaer(d.pfad).c_str(), d.pfad.c_str()) != 0) {
                fehler = &d;
                break;
            }
        }
    }
    if (fehler) {
        for (const auto& d : m_Dateien)
            ::unlink(Temporaer(d.pfad).c_str());
        if (fehlpfad)
            *fehlpfad = fehler->pfad;
        return false;
    }
    return true;
}
