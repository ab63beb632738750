#include "Plattform.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Never waits for input: the text goes to standard error and the answer follows from the button
// set alone, Ja for both JaNein sets.
class CKonsolenplattform final : public CPlattform {
public:
    Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                    Symbol) override
    {
        std::fprintf(stderr, "[%s] %s\n", titel.c_str(), text.c_str());
        switch (knoepfe) {
        case Knoepfe::Ok:
        case Knoepfe::OkAbbrechen: return Antwort::Ok;
        default: return Antwort::Ja;
        }
    }
    void Signalton() override {}
    // _Exit runs no destructors or atexit handlers.
    void ProzessBeenden(int code) override { std::_Exit(code); }
};

CKonsolenplattform g_Konsolenplattform;
// Not owned: the installed object must outlive its use; null brings the console back.
CPlattform* g_Plattform = nullptr;
std::string g_Anwendungstitel;

} // namespace

CPlattform& Plattform()
{
    return g_Plattform ? *g_Plattform : g_Konsolenplattform;
}

void SetzePlattform(CPlattform* plattform)
{
    g_Plattform = plattform;
}

const std::string& Anwendungstitel()
{
    return g_Anwendungstitel;
}

void SetzeAnwendungstitel(const std::string& titel)
{
    g_Anwendungstitel = titel;
}

void Meldung(const std::string& text)
{
    Plattform().Meldung(text, g_Anwendungstitel, Knoepfe::Ok, Symbol::Keins);
}

Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol)
{
    return Plattform().Meldung(text, titel.empty() ? g_Anwendungstitel : titel, knoepfe, symbol);
}

void MeldeAnlegefehler(const std::string& pfad, Symbol symbol)
{
    Meldung("Die Datei " + pfad + " kann nicht angelegt werden.", "Fehler", Knoepfe::Ok, symbol);
}

Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol,
                Antwort vorgabe)
{
    return Plattform().MeldungMitVorgabe(text, titel.empty() ? g_Anwendungstitel : titel, knoepfe,
                                         symbol, vorgabe);
}
