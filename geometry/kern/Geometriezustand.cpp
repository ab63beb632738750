/*
 * Brings the global state of a position to a defined start. LadeZustand builds the paths first,
 * because the file reads depend on them, then resets the state, loads an echo or falls back to an
 * empty drawing, and finally records the settings block and checksum that stand for the saved
 * state. The readers of the settings files work on their own and replace missing or unusable input
 * with fixed values, while LeseFenster leaves the current window alone.
 */
#include "Geometriezustand.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Ebenengeometrie.h"
#include "Fenster.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <charconv>
#include <cmath>
#include <unistd.h>

namespace geo {

namespace {

// Accepts the ending with or without its dot: ".WAND1" and "WAND1" both give the name WAND1 and
// the ending ".WAND1", so a repeated call changes nothing.
void BaueVerzeichnisse()
{
    Positionsname = Positionsendung.empty() || Positionsendung[0] != '.' ? Positionsendung
                                                                         : Positionsendung.substr(1);
    // Asked for only while empty, so later loads keep the folder even if the process has changed
    // its own. If getcwd fails, a relative path is used.
    if (Programmverzeichnis.empty()) {
        char puffer[4096];
        if (::getcwd(puffer, sizeof puffer))
            Programmverzeichnis = std::string(puffer) + "/";
        else
            Programmverzeichnis = "./";
    }
    Positionsverzeichnis = BildePositionsverzeichnis(Datenpfad, Positionsname);
    Positionsendung = "." + Positionsname;
}

// Slots count from 0 and are 4 bytes wide, so slot 5 is bytes 20 to 23. The caller must have
// checked the length.
std::int32_t Wort(const Bytes& b, std::size_t nr)
{
    CBinaerLeser l(b.data() + 4 * nr, 4);
    return l.I32();
}

} // namespace

void ReserviereLinienpuffer()
{
    InitialisiereLinie(0);
}

void LeseEinstellungen()
{
    Bytes b;
    // 28 bytes hold the seven slots 0 to 6 read below; a shorter file counts as missing.
    if (!LeseDatei(Dateipfad(Programmverzeichnis, Datei::Moltumem1), b) || b.size() < 28) {
        FlacheSymbolleisten = 1;
        ::EndpunkteMarkieren = 1;
        ElementNumerierung = 0;
        Lagertext = 0;
        return;
    }
    EckenOption = Wort(b, 0);
    ::EndpunkteMarkieren = Wort(b, 1) != 0 ? 1 : 0;
    Lagertext = Wort(b, 2);
    ElementNumerierung = Wort(b, 3);
    // Slot 4, at byte 16, holds a float and so cannot go through Wort.
    CBinaerLeser l(b.data() + 16, 4);
    // a text factor that is not a positive number is not used
    if (const float f = l.F32(); std::isfinite(f) && f > 0.0f)
        ::Textfaktor = f;
    Eingabeschalter = Wort(b, 5);
    FlacheSymbolleisten = Wort(b, 6);
    // Slots 8 and 9 (element length, Poisson's ratio) are not taken back.
    Elementlaenge = 1.0;
    Querdehnzahl = 0.16;
}

void LeseToleranz()
{
    Bytes b;
    // A missing file gives the narrow tolerance 0.005, an unreadable one 0.05.
    if (!LeseDatei(Dateipfad(Programmverzeichnis, Datei::Fmargin), b)) {
        Punkttoleranz = 0.005f;
        return;
    }
    const std::string text(b.begin(), b.end());
    std::size_t i = text.find_first_not_of(" \t\r\n\f\v");
    float wert = 0.0f;
    bool gelesen = false;
    if (i != std::string::npos) {
        // from_chars takes neither leading blanks nor a plus sign, so both are skipped by hand. It
        // stops at the first foreign character: "0.02 m" gives 0.02, but "0,02" gives 0 and falls
        // back to 0.05.
        if (text[i] == '+')
            ++i;
        const auto r = std::from_chars(text.data() + i, text.data() + text.size(), wert);
        gelesen = r.ec == std::errc() && std::isfinite(wert) && wert > 0.0f;
    }
    // A file without a readable number (finite and above 0: two points
    // closer than 0 never coincide) gives the wider tolerance.
    Punkttoleranz = gelesen ? wert : 0.05f;
}

void LeseFangen()
{
    Bytes b;
    if (!LeseDatei(Dateipfad(Programmverzeichnis, Datei::Fangen), b) || b.size() < 8) {
        Fangradius = 0.05f;
        FangenEin = 1;
        return;
    }
    CBinaerLeser l(b);
    // a radius that is no number or below 0 is not used
    const float radius = l.F32();
    Fangradius = std::isfinite(radius) && radius >= 0.0f ? radius : 0.05f;
    FangenEin = l.I32();
}

void LeseFenster()
{
    Bytes b;
    if (!LeseDatei(Dateipfad(Positionsverzeichnis, Datei::Extensio, Positionsendung), b) ||
        b.size() < 8 * sizeof(double))
        return;
    CBinaerLeser l(b);
    // Index 0 stays unused, so that the indices match the value numbers 1 to 8.
    double w[9] = {};
    for (int i = 1; i <= 8; ++i)
        w[i] = l.F64();
    // a window the drawing cannot use is ignored like a short file
    if (!FensterBrauchbar(w[5], w[6], w[7], w[8]))
        return;
    SetzeZeichenfenster(static_cast<float>(w[5]), static_cast<float>(w[6]), static_cast<float>(w[7]),
                        static_cast<float>(w[8]));
    FensterAusExtensio = 1;
}

void LadeZustand()
{
    // 1. paths
    BaueVerzeichnisse();
    // 2.
    FensterAusExtensio = 0;
    SpurAn = 0;
    Einstellungsblock.ElementlaengeKopie = 1.0;
    Querdehnzahl = 0.16;
    Eps = 1e-6;
    pi = 4.0 * std::atan(1.0);
    AnzLinien = 0;
    // 3. to 5. once per run
    if (Erststart) {
        // Later loads skip this block and keep the settings of the running program.
        LeseEinstellungen();
        LeseToleranz();
        ReserviereLinienpuffer();
        Erststart = 0;
    }
    // 6. the echo
    const int art = WaehleEchoquelle();
    bool geladen = false;
    EchoAbgelehnt = 0;
    NetzAusEcho = 0;
    if (art == EchoAcadgeo || art == EchoEchoG) {
        // Defaults go in before the read, so there is a valid window and master element
        // underneath; the branch for a failed load sets them again.
        SetzeStandardFenster();
        SetzeMasterelementStandard();
        geladen = LeseEcho(art, Infotext) == 1;
        // Set only when an echo was chosen and could not be read; having no echo is not a refusal.
        EchoAbgelehnt = geladen ? 0 : 1;
    }
    if (geladen) {
        ScheibeDefiniert = 1;
        PasseFensterAnNetz();
    } else {
        Projekttitel.clear();
        ScheibeDefiniert = 0;
        YAchseNachOben = 1;
        SetzeStandardFenster();
        SetzeMasterelementStandard();
    }
    // 7. the state just loaded counts as saved
    GespeicherterEinstellungsblock = Einstellungsblock;
    pi = 4.0 * std::atan(1.0);
    // Taken after the echo or the defaults are in place, so that loading does not itself count as
    // a change.
    GespeichertePruefsumme = PruefsummeZeichnung(AnzLinien);
    // 8.
    if (DateiVorhanden(Dateipfad(Positionsverzeichnis, Datei::Geometry, Positionsendung))) {
        // The presence of the file is enough here, its content is not read; it marks the plate as
        // defined even when no echo was loaded.
        ScheibeDefiniert = 1;
        GeometrieMarke = 1;
        NetzVorhanden = 1;
    } else {
        NetzVorhanden = 0;
    }
    // 9., 10.
    LeseFangen();
    ::EndpunkteMarkieren = 0;
}

} // namespace geo
