/*
 * Collects file contents and paths to delete, then hands the contents to SchreibeDateienAtomar in
 * one call and deletes only after that has succeeded.
 */
#include "Dateigruppe.h"

#include <sys/stat.h>
#include <unistd.h>

void CDateigruppe::Hinzufuegen(const std::string& pfad, Bytes inhalt)
{
    m_Dateien.push_back({pfad, std::move(inhalt)});
}

void CDateigruppe::Hinzufuegen(const std::string& pfad, const std::string& inhalt)
{
    m_Dateien.push_back({pfad, Bytes(inhalt.begin(), inhalt.end())});
}

void CDateigruppe::Entferne(const std::string& pfad)
{
    m_Entfernen.push_back(pfad);
}

bool CDateigruppe::Schreibe(std::string* fehlpfad)
{
    const int fehler = SchreibeDateienAtomar(m_Dateien);
    if (fehler < 0) {
        for (const std::string& pfad : m_Entfernen) {
            struct stat st {};
            // Runs after the renames, so a path both added and marked for removal ends up deleted.
            // A missing file is no error.
            if (::lstat(pfad.c_str(), &st) == 0 && !S_ISDIR(st.st_mode))
                ::unlink(pfad.c_str());
        }
        return true;
    }
    if (fehlpfad)
        *fehlpfad = m_Dateien[static_cast<std::size_t>(fehler)].pfad;
    return false;
}
