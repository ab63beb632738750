/*
 * Records each message box and answers it without showing anything. Both message methods draw on
 * one queue, antworten, so a test queues replies in the order the boxes appear, whichever method
 * raises them. CPlattformFuerTest installs itself as the platform on construction and removes
 * itself on destruction.
 */
#include "Aufzeichnung.h"

Antwort CAufzeichnendePlattform::Meldung(const std::string& text, const std::string& titel,
                                         Knoepfe knoepfe, Symbol symbol)
{
    // std::nullopt marks a box that named no default button.
    meldungen.push_back({text, titel, knoepfe, symbol, std::nullopt});
    if (!antworten.empty()) {
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    return (knoepfe == Knoepfe::Ok || knoepfe == Knoepfe::OkAbbrechen) ? Antwort::Ok : Antwort::Ja;
}

Antwort CAufzeichnendePlattform::MeldungMitVorgabe(const std::string& text, const std::string& titel,
                                                   Knoepfe knoepfe, Symbol symbol, Antwort vorgabe)
{
    meldungen.push_back({text, titel, knoepfe, symbol, vorgabe});
    if (!antworten.empty()) {
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
    return vorgabe;
}

std::vector<std::string> CAufzeichnendePlattform::Texte() const
{
    std::vector<std::string> t;
    for (const auto& m : meldungen)
        t.push_back(m.text);
    return t;
}

// The initialiser reads the old title before the body replaces it.
CPlattformFuerTest::CPlattformFuerTest(const std::string& titel) : m_AlterTitel(Anwendungstitel())
{
    SetzePlattform(this);
    SetzeAnwendungstitel(titel);
}

CPlattformFuerTest::~CPlattformFuerTest()
{
    SetzePlattform(nullptr);
    SetzeAnwendungstitel(m_AlterTitel);
}
