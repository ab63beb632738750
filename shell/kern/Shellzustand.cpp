#include "Shellzustand.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Grundriss.h"
#include "Namenspruefung.h"
#include "Plattform.h"
#include "Weltzustand.h"
#include "Zustandsdateien.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace zel {

std::string PositionName;
std::string DatenpfadOhne;
std::int32_t GrundrissAn = 0;
float Textskalierung = 1.0F;
int ListeAnzahl = 0;
std::string ListePosition[MaxListe + 1];
std::string ListePfad[MaxListe + 1];
int ListeGeaendert = 0;

namespace {

bool g_StartordnerGemeldet = false;

constexpr std::size_t PscalaLaenge = 100;
constexpr std::size_t PscalaTextskalierung = 80;

std::string OhneLetztesZeichen(const std::string& text)
{
    return text.empty() ? text : text.substr(0, text.size() - 1);
}

// The lines of a text file, each without trailing white space; CR LF and LF.
std::vector<std::string> Zeilen(const Bytes& b)
{
    std::vector<std::string> zeilen = TeileInZeilen(b);
    for (std::string& zeile : zeilen)
        while (!zeile.empty() && (zeile.back() == ' ' || zeile.back() == '\t' || zeile.back() == '\r'))
            zeile.pop_back();
    return zeilen;
}

void LeseListep()
{
    ListeGeaendert = 1;
    ListeAnzahl = 0;
    Bytes b;
    if (!LeseDatei(Programmverzeichnis + "LISTEP", b))
        return;
    const std::vector<std::string> zeilen = Zeilen(b);
    // A name never holds "/"; a data path (without its closing "/") holds
    // one or is empty (the root). A line lost from the file thus shows as a
    // path where a name belongs, or as a name whose next line is a name
    // followed by a path: the pairing goes on one line further, so that
    // every pair after the gap is still read.
    auto pfadzeile = [&](std::size_t i) { return zeilen[i].empty() || zeilen[i].find('/') != std::string::npos; };
    for (std::size_t i = 0; i < zeilen.size() && ListeAnzahl < MaxListe;) {
        if (pfadzeile(i) || (i + 2 < zeilen.size() && !pfadzeile(i + 1) && pfadzeile(i + 2))) {
            ++i;
            continue;
        }
        const std::string& name = zeilen[i];
        const std::string pfad = i + 1 < zeilen.size() ? zeilen[i + 1] : std::string();
        i += 2;
        // an entry whose name or path the check refuses is left out
        if (!PruefePosition(name, pfad + "/").empty())
            continue;
        ++ListeAnzahl;
        ListePosition[ListeAnzahl] = name;
        ListePfad[ListeAnzahl] = pfad;
    }
}

bool SchreibeListe(bool gleicheAuslassen)
{
    std::string text;
    for (int k = 1; k <= std::min(ListeAnzahl, MaxListe); ++k) {
        if (gleicheAuslassen && k > 1 && ListePosition[k] == ListePosition[1] && ListePfad[k] == ListePfad[1])
            continue;
        text += ListePosition[k] + "\n" + ListePfad[k] + "\n";
    }
    return SchreibeDateiAtomar(Programmverzeichnis + "LISTEP", text);
}

void LesePscala()
{
    Bytes b;
    Textskalierung = 1.0F;
    Textfaktor = 1.0F;
    if (!LeseDatei(Programmverzeichnis + "PSCALA", b) || b.size() < PscalaLaenge)
        return;
    CBinaerLeser l(b.data() + PscalaTextskalierung, 8);
    const double wert = l.F64();
    // a scale that is no positive number of sensible size keeps the default
    // (one too small would draw the preview's texts 0 points high)
    if (wert >= 0.01 && wert <= 100.0)
        Textskalierung = static_cast<float>(wert);
    // the world texts of the drawing library take the same scale
    Textfaktor = Textskalierung;
}

} // namespace

void ZustandZuruecksetzen()
{
    PfadeZuruecksetzen();
    PositionName.clear();
    DatenpfadOhne.clear();
    GrundrissAn = 0;
    Textskalierung = 1.0F;
    ListeAnzahl = 0;
    for (int k = 0; k <= MaxListe; ++k) {
        ListePosition[k].clear();
        ListePfad[k].clear();
    }
    ListeGeaendert = 0;
    g_StartordnerGemeldet = false;
    GrundrissZuruecksetzen();
}

void SetzeProgrammverzeichnis(const std::string& ordner)
{
    Programmverzeichnis = ordner;
    if (Programmverzeichnis.empty() || Programmverzeichnis.back() != '/')
        Programmverzeichnis += "/";
}

std::string Positionsendung()
{
    return "." + PositionName;
}

void BildePositionsverzeichnis()
{
    Positionsverzeichnis = Datenpfad.empty() ? std::string() : ::BildePositionsverzeichnis(Datenpfad, PositionName);
}

void SetzeDatenpfad(const std::string& mitSchraegstrich)
{
    Datenpfad = mitSchraegstrich;
    DatenpfadOhne = OhneLetztesZeichen(Datenpfad);
    BildePositionsverzeichnis();
}

void LesePosition()
{
    if (const std::optional<std::string> endung = LeseExt(Programmverzeichnis))
        PositionName = endung->substr(1);
    else
        PositionName = "1";

    if (const std::optional<std::string> pfad = LeseDpfad(Programmverzeichnis); pfad && !pfad->empty()) {
        SetzeDatenpfad(*pfad);
        return;
    }
    const std::string fehler = PruefeDatenpfad(Programmverzeichnis);
    if (!fehler.empty()) {
        // The start folder cannot hold positions: no default data path.
        if (!g_StartordnerGemeldet) {
            g_StartordnerGemeldet = true;
            Meldung(fehler, k_Namensfehler);
        }
        SetzeDatenpfad("");
        return;
    }
    SetzeDatenpfad(Programmverzeichnis);
    SchreibeDpfadDatei();
}

int LesePositionsdaten()
{
    BildePositionsverzeichnis();
    LesePscala();
    NocmFehlt = PruefeNocm();
    LeseModell();
    LeseListep();
    const std::string io = Programmverzeichnis + "IO";
    if (!DateiVorhanden(io))
        return 0;
    EntferneDatei(io);
    return 1;
}

void SetzePositionVorne()
{
    for (int k = std::min(ListeAnzahl, MaxListe - 1); k >= 1; --k) {
        ListePosition[k + 1] = ListePosition[k];
        ListePfad[k + 1] = ListePfad[k];
    }
    ListeAnzahl = std::min(ListeAnzahl + 1, MaxListe);
    ListePosition[1] = PositionName;
    ListePfad[1] = DatenpfadOhne;
    ListeGeaendert = 1;
}

void SchreibeListep()
{
    SetzePositionVorne();
    SchreibeListe(true);
}

bool SchreibeListeGanz()
{
    return SchreibeListe(false);
}

std::string Listeneintrag(int k)
{
    return ListePosition[k] + "   " + ListePfad[k] + std::string(52, ' ');
}

void EntferneListeneintrag(int k)
{
    if (k < 1 || k > ListeAnzahl)
        return;
    for (int i = k; i < ListeAnzahl; ++i) {
        ListePosition[i] = ListePosition[i + 1];
        ListePfad[i] = ListePfad[i + 1];
    }
    if (ListeAnzahl > 1) {
        ListePosition[ListeAnzahl].clear();
        ListePfad[ListeAnzahl].clear();
        --ListeAnzahl;
    }
    ListeGeaendert = 1;
}

void PruefeDatei(const std::string& pfad)
{
    if (std::FILE* f = std::fopen(pfad.c_str(), "r")) {
        std::fclose(f);
        return;
    }
    Meldung("Der File " + pfad + " fehlt");
    Plattform().ProzessBeenden(-1);
}

int OeffneDatei(std::FILE*& datei, const char* modus, int erforderlich, const std::string& p1,
                const std::string& p2, const std::string& p3, const std::string& p4)
{
    std::string name = p1 + p2 + p3 + p4;
    // a plain name belongs to the program folder, never to the working folder
    if (!name.empty() && name.front() != '/')
        name = Programmverzeichnis + name;
    datei = name.empty() ? nullptr : std::fopen(name.c_str(), modus);
    if (datei != nullptr)
        return 1;
    if (erforderlich)
        BeendeWegenFehlenderDatei(name);
    return 0;
}

void BeendeWegenFehlenderDatei(const std::string& pfad)
{
    Meldung("Der File " + pfad + " fehlt");
    Plattform().ProzessBeenden(0);
}

bool SchreibeExtDatei()
{
    return SchreibeExt(Programmverzeichnis, Positionsendung());
}

bool SchreibeDpfadDatei()
{
    return SchreibeDpfad(Programmverzeichnis, Datenpfad);
}

} // namespace zel
