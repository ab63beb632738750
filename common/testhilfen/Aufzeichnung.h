#pragma once
// Recording implementations of the platform interfaces for tests: every
// message, status text and progress step is kept; questions are answered
// from a queue (when it is empty: the default button a box names, else OK
// or Yes); the end of the process is
// recorded instead of performed.

#include "Plattform.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

struct SMeldung {
    std::string text;
    std::string titel;
    Knoepfe knoepfe = Knoepfe::Ok;
    Symbol symbol = Symbol::Keins;
    std::optional<Antwort> vorgabe;  // the default button a box names
};

class CAufzeichnendePlattform : public CPlattform {
public:
    Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                    Symbol symbol) override;
    Antwort MeldungMitVorgabe(const std::string& text, const std::string& titel, Knoepfe knoepfe,
                              Symbol symbol, Antwort vorgabe) override;
    void Signalton() override { ++signaltoene; }
    void SpieleWav(const std::string& pfad) override { klaenge.push_back(pfad); }
    void ProzessBeenden(int code) override { prozessenden.push_back(code); }
    void OeffneHilfe(const std::string& datei) override { hilfen.push_back(datei); }

    std::vector<std::string> Texte() const;

    std::vector<SMeldung> meldungen;
    std::deque<Antwort> antworten;
    int signaltoene = 0;
    std::vector<std::string> klaenge;  // WAV files played, in order
    std::vector<int> prozessenden;
    std::vector<std::string> hilfen;  // help files asked for
};

// Installs a recording platform for the lifetime of the object and sets the
// program title; the previous state comes back afterwards.
class CPlattformFuerTest : public CAufzeichnendePlattform {
public:
    explicit CPlattformFuerTest(const std::string& titel = "dravolinek");
    ~CPlattformFuerTest() override;

private:
    std::string m_AlterTitel;
};

class CAufzeichnendeStatusanzeige : public CStatusanzeige {
public:
    void SetzeStatus(const std::string& text) override { status.push_back(text); }
    void SetzeRechtenStatus(const std::string& text) override { rechterStatus.push_back(text); }
    std::vector<std::string> status;
    std::vector<std::string> rechterStatus;
};

class CAufzeichnenderFortschritt : public CFortschritt {
public:
    void SetzeBereich(int v, int b) override
    {
        von = v;
        bis = b;
    }
    void SetzePosition(int p) override { positionen.push_back(p); }
    int von = 0;
    int bis = 0;
    std::vector<int> positionen;
};
