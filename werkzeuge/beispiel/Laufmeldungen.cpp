/*
 * Rewrites draft paths in messages to their places in the position folder. While a
 * CPositionsmeldungen lives, both message calls pass through SchreibePfadeUm on their way to the
 * earlier platform, and the other calls go on unchanged.
 */
#include "Laufmeldungen.h"

#include <cstring>

std::string Grund(int fehler)
{
    return std::strerror(fehler);
}

std::string SOrte::SchreibePfadeUm(std::string text) const
{
    // The search resumes behind the inserted path, so no text is rewritten twice: with a
    // verzeichnis of 4 characters, a hit at 10 continues at 14.
    for (std::size_t i = text.find(entwurf); i != std::string::npos; i = text.find(entwurf, i + verzeichnis.size()))
        text.replace(i, entwurf.size(), verzeichnis);
    return text;
}

std::string SOrte::Anlegefehler(const std::string& pfad, int fehler) const
{
    std::string datei = "Die Datei " + SchreibePfadeUm(pfad);
    // Draft files also begin with arbeit, hence the second test.
    if (pfad.starts_with(arbeit) && !pfad.starts_with(entwurf))
        datei = "Die Arbeitsdatei " + pfad.substr(pfad.rfind('/') + 1) + " des Laufs im Ordner " + verzeichnis;
    return datei + " kann nicht angelegt werden: " + Grund(fehler) + ".";
}

// m_Vorher is bound before the body installs this object; otherwise calls would be forwarded to
// itself without end. orte is kept by reference and must outlive the object.
CPositionsmeldungen::CPositionsmeldungen(const SOrte& orte) : m_Orte(orte), m_Vorher(Plattform())
{
    SetzePlattform(this);
}

CPositionsmeldungen::~CPositionsmeldungen()
{
    SetzePlattform(&m_Vorher);
}

Antwort CPositionsmeldungen::Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                                     Symbol symbol)
{
    return m_Vorher.Meldung(m_Orte.SchreibePfadeUm(text), titel, knoepfe, symbol);
}

Antwort CPositionsmeldungen::MeldungMitVorgabe(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                                               Symbol symbol, Antwort vorgabe)
{
    return m_Vorher.MeldungMitVorgabe(m_Orte.SchreibePfadeUm(text), titel, knoepfe, symbol, vorgabe);
}

void CPositionsmeldungen::Signalton()
{
    m_Vorher.Signalton();
}

void CPositionsmeldungen::SpieleWav(const std::string& pfad)
{
    m_Vorher.SpieleWav(pfad);
}

void CPositionsmeldungen::ProzessBeenden(int code)
{
    m_Vorher.ProzessBeenden(code);
}

void CPositionsmeldungen::OeffneHilfe(const std::string& datei)
{
    m_Vorher.OeffneHilfe(datei);
}
