#pragma once
// The messages of one run of the example writer, which writes the whole
// position first into a draft inside a work folder of the position folder:
// every path of the draft is named by its place in the position folder
// (where the user looks for the file; the work folder is gone when the
// message is read), a file of the editors' working folders as a file of the
// run in the position folder.

#include "Plattform.h"

#include <string>

// The system's reason for the error number fehler, as every message of the
// tool gives it (strerror, in the language of the user's LC_MESSAGES).
std::string Grund(int fehler);

// The places of one run: the position folder, the work folder in it and the
// draft of the position in the work folder (each ending in "/").
struct SOrte {
    std::string verzeichnis, arbeit, entwurf;

    // The text with every path of the draft rewritten as the path of its
    // place in the position folder.
    std::string SchreibePfadeUm(std::string text) const;

    // The message for a file (pfad) that could not be written, with the
    // system's reason (error number fehler).
    std::string Anlegefehler(const std::string& pfad, int fehler) const;
};

// While it lives, the messages of the code that writes the draft (the
// editors' saves) go to the platform installed before it, their paths
// rewritten by orte.SchreibePfadeUm; it answers as that platform answers. The platform
// before comes back afterwards.
class CPositionsmeldungen final : public CPlattform {
public:
    explicit CPositionsmeldungen(const SOrte& orte);
    CPositionsmeldungen(const CPositionsmeldungen&) = delete;
    CPositionsmeldungen& operator=(const CPositionsmeldungen&) = delete;
    ~CPositionsmeldungen() override;

    Antwort Meldung(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol) override;
    Antwort MeldungMitVorgabe(const std::string& text, const std::string& titel, Knoepfe knoepfe, Symbol symbol,
                              Antwort vorgabe) override;
    void Signalton() override;
    void SpieleWav(const std::string& pfad) override;
    void ProzessBeenden(int code) override;
    void OeffneHilfe(const std::string& datei) override;

private:
    const SOrte& m_Orte;
    CPlattform& m_Vorher;
};
