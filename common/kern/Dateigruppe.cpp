#include "Dateigruppe.h"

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
    const int fehler = SchreibeDateienAtomar(m_Dateien);
    if (fehler < 0)
        return true;
    if (fehlpfad)
        *fehlpfad = m_Dateien[static_cast<std::size_t>(fehler)].pfad;
    return false;
}
