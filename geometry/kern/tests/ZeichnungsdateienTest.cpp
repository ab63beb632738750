// The save of a drawing (the drawing files byte by byte, the save that keeps
// its unsaved state when the model files fail, the boundary build of the
// second mode) and the edits of the line network: joining lines, clearing
// the drawing, the input reset, the display settings, the older boundary
// routines.
#include "Geometrietest.h"

#include "AufzeichnendeZeichenflaeche.h"
#include "Geometriezustand.h"
#include "Linien.h"
#include "Liniennetz.h"
#include "Oeffnungen.h"
#include "Randverfolgung.h"
#include "Zeichnungsdateien.h"

#include <cmath>
#include <cstring>
#include <filesystem>

using namespace geo;

namespace {

// Reads a float from four bytes at any offset; the caller makes sure that they exist.
float F32(const Bytes& b, std::size_t stelle)
{
    CBinaerLeser l(b.data() + stelle, 4);
    return l.F32();
}

// Gives the eight bytes of a double as the writer stores them, for comparison with file contents.
Bytes Feld(double w)
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.F64(w);
    return b;
}

// Overwrites bytes in place and never lengthens the target, so it must already reach stelle plus
// the length of the source.
void Kopiere(Bytes& ziel, std::size_t stelle, const Bytes& quelle)
{
    std::copy(quelle.begin(), quelle.end(), ziel.begin() + static_cast<std::ptrdiff_t>(stelle));
}



} // namespace

TEST_F(GeometrieTest, ZeichnungsdateienNachFrischemStart)
{
    Linie(0, 0, 4, 0);
    Linie(4, 0, 4.04, 0);  // too short: gone before CMAC is written
    Linie(4, 0, 4, 3);
    Dicke = 0.2;
    Betonguete = 25;
    Projekttitel = "Wand Ä";
    // The count goes in as 3, while the save removes the short line of 0.04 from the table.
    // Afterwards two lines are left.
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 1), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(AnzLinien, 2);

    const Bytes cwin = Inhalt(Pfad(Datei::Cwin, ".WAND1"));
    ASSERT_EQ(cwin.size(), 16u);
    // The window that a drawing has after a fresh start; nothing in this test sets it.
    EXPECT_FLOAT_EQ(F32(cwin, 0), -3.0f);
    EXPECT_FLOAT_EQ(F32(cwin, 4), -2.0f);
    EXPECT_FLOAT_EQ(F32(cwin, 8), 50.0f);
    EXPECT_FLOAT_EQ(F32(cwin, 12), 30.0f);
    EXPECT_TRUE(std::filesystem::exists(Pfad(Datei::Cfixed, ".WAND1")));
    EXPECT_EQ(Inhalt(Pfad(Datei::Cfixed, ".WAND1")).size(), 0u);
    EXPECT_EQ(Inhalt(Pfad(Datei::Ccurv, ".WAND1")).size(), 0u);
    EXPECT_EQ(Inhalt(Pfad(Datei::Ccurvsp, ".WAND1")).size(), 0u);

    const Bytes cmac = Inhalt(Pfad(Datei::Cmac, ".WAND1"));
    ASSERT_EQ(cmac.size(), 2u * 72u);
    EXPECT_EQ(cmac[72 + 0], 0);  // Lagerart
    EXPECT_EQ(cmac[8], ' ');     // Lagerbuchstabe of a new line
    // Coordinates begin at offset 28 of a line record. The second record holds the line from (4,
    // 0) to (4, 3), which was drawn third and moved up.
    CBinaerLeser l(cmac.data() + 72 + 28, 32);
    EXPECT_EQ(l.F64(), 4.0);
    EXPECT_EQ(l.F64(), 0.0);
    EXPECT_EQ(l.F64(), 4.0);
    EXPECT_EQ(l.F64(), 3.0);

    // the header: every byte not listed is 0
    Bytes kopf(320, 0);
    kopf[16] = 25;
    kopf[22] = 3;  // the line count passed in, before the short line went
    kopf[24] = 1;
    const char titel[] = "Wand \x8E";
    // Copies six bytes, "Wand " and the umlaut in code page 850. The terminating zero is already
    // there from the fill.
    std::memcpy(kopf.data() + 34, titel, 6);
    Kopiere(kopf, 212, Feld(0.16));
    Kopiere(kopf, 228, Feld(0.2));
    Kopiere(kopf, 268, Feld(1.0));
    kopf[312] = 1;
    EXPECT_EQ(Inhalt(Pfad(Datei::Pcad, ".WAND1")), kopf);

    // the model files were written, the settings count as saved
    EXPECT_TRUE(std::filesystem::exists(Pfad(Datei::Parameter)));
    EXPECT_EQ(GespeicherterEinstellungsblock.Dicke, 0.2);

    // Byte 312 was 1 with a thickness of 0.2 and must fall to 0 without one.
    Dicke = 0.0;
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 1), 1);
    EXPECT_EQ(Inhalt(Pfad(Datei::Pcad, ".WAND1"))[312], 0);
}

TEST_F(GeometrieTest, RaenderUndSchwerpunkteInDenZeichnungsdateien)
{
    VierLinienRechteck();
    // The four points run clockwise round the whole 4 by 3 rectangle, which puts the centroid at
    // (2, 1.5).
    ASSERT_EQ(Oeffnung({{4, 0}, {0, 0}, {0, 3}, {4, 3}}), 1);
    // Set by hand with no wall records behind it; the header is expected to carry the count as it
    // stands.
    AnzInnenwaende = 2;
    AnzPunktlager = 1;
    Punktlagertabelle[1] = {1.5f, 2.5f, {1, 2, 3, 4}};
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 1), 1);
    const Bytes ccurv = Inhalt(Pfad(Datei::Ccurv, ".WAND1"));
    ASSERT_EQ(ccurv.size(), 3044u);
    EXPECT_EQ(ccurv[1], 1);                          // an opening
    // Offset 282 holds the point count. Six bytes of numbers follow the marks, then 276 line
    // numbers of 2 bytes, so x starts at 836 and x[1] at 840.
    EXPECT_EQ(ccurv[2 + 276 + 4], 4);                // 4 points
    EXPECT_FLOAT_EQ(F32(ccurv, 2 + 276 + 6 + 552 + 4), 4.0f);  // x[1]
    const Bytes sp = Inhalt(Pfad(Datei::Ccurvsp, ".WAND1"));
    ASSERT_EQ(sp.size(), 8u);
    EXPECT_FLOAT_EQ(F32(sp, 0), 2.0f);
    EXPECT_FLOAT_EQ(F32(sp, 4), 1.5f);
    const Bytes cfixed = Inhalt(Pfad(Datei::Cfixed, ".WAND1"));
    // One point support takes 24 bytes, with x at 0 and y at 4.
    ASSERT_EQ(cfixed.size(), 24u);
    EXPECT_FLOAT_EQ(F32(cfixed, 4), 2.5f);
    const Bytes kopf = Inhalt(Pfad(Datei::Pcad, ".WAND1"));
    EXPECT_EQ(kopf[2], 1);   // boundaries
    EXPECT_EQ(kopf[6], 2);   // inner walls
    EXPECT_EQ(kopf[12], 1);  // point supports
    EXPECT_EQ(kopf[18], 1);  // openings
}

TEST_F(GeometrieTest, FehlgeschlagenesModellBleibtUngespeichert)
{
    ASSERT_EQ(Netz(2, 1), 1);
    // A folder under the file's name makes opening the file fail, which gives a write error
    // without touching access rights.
    ErzeugeVerzeichnis(Pfad(Datei::Feder1));  // a folder where FEDER1 goes
    Dicke = 0.3;
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 1), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pfad(Datei::Feder1) + " kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    // The saved copy of the settings is not brought up to date, so the drawing still counts as
    // changed.
    EXPECT_NE(GespeicherterEinstellungsblock.Dicke, 0.3);
}

TEST_F(GeometrieTest, RandaufbauImZweitenModus)
{
    // outline 4 by 3, an opening 1 by 1 drawn counter-clockwise and stored
    // that way by hand, and an inner wall
    VierLinienRechteck();
    Linie(1, 1, 2, 1);
    Linie(2, 1, 2, 2);
    Linie(2, 2, 1, 2);
    Linie(1, 2, 1, 1);
    Linientabelle[2].LagerGesetzt = 1;
    Linientabelle[2].Lagerart = CodeElastisch;
    SetzeFedersteifigkeit(Linientabelle[2], 500.0f);
    Linie(3, 0.5, 3, 2.5);
    Linientabelle[9].Lagerart = CodeWand;
    Linientabelle[9].Wandwert1 = 11;
    // The opening is entered as boundary 1. The rebuild puts the outline first, so it is expected
    // as boundary 2 afterwards.
    AnzRaender = 1;
    AnzOeffnungen = 1;
    Randsatz& h = Randtabelle[1];
    h.IstOeffnung = 1;
    h.Oeffnungsnummer = 1;
    h.AnzPunkte = 4;
    const float hx[] = {1, 2, 2, 1}, hy[] = {1, 1, 2, 2};
    for (int j = 1; j <= 4; ++j) {
        h.x[j] = hx[j - 1];
        h.y[j] = hy[j - 1];
    }
    Elementlaenge = 1.0;

    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 2), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
    ASSERT_EQ(AnzRaender, 2);
    EXPECT_EQ(AnzOeffnungen, 1);
    const Randsatz& u = Randtabelle[1];
    EXPECT_EQ(u.IstOeffnung, 0);
    EXPECT_EQ(u.Umriss, 1);
    ASSERT_EQ(u.AnzPunkte, 4);
    EXPECT_FLOAT_EQ(u.x[1], 0.0f);
    EXPECT_FLOAT_EQ(u.x[2], 4.0f);
    EXPECT_EQ(u.Seitenlinie[2], 2);
    const Randsatz& o = Randtabelle[2];
    EXPECT_EQ(o.IstOeffnung, 1);
    // turned clockwise
    EXPECT_FLOAT_EQ(o.x[1], 1.0f);
    EXPECT_FLOAT_EQ(o.y[1], 2.0f);
    EXPECT_EQ(Randseitenzahl[1], 4);
    EXPECT_EQ(Randseitenzahl[2], 4);
    EXPECT_FLOAT_EQ(Randschwerpunkt[2].x, 1.5f);
    EXPECT_FALSE(std::filesystem::exists(Pfad(Datei::Cxcurv, ".WAND1")));

    const Bytes gmc1 = Inhalt(Pfad(Datei::Gmc, 1));
    ASSERT_EQ(gmc1.size(), 4u * 28u);
    CBinaerLeser l(gmc1);
    // Side lengths 4, 3, 4, 3 divided by the element length 1.0.
    const int teilungen[] = {4, 3, 4, 3};
    for (int j = 0; j < 4; ++j) {
        Randseitensatz s;
        LeseSatz(l, s);
        EXPECT_EQ(s.Teilungen, teilungen[j]) << j;
        EXPECT_EQ(s.Lagerart, j == 1 ? CodeElastisch : CodeStarr) << j;  // 3 without a support
        // The elastic side carries over the value that holds its stiffness; the unsupported sides
        // get 0.
        EXPECT_EQ(s.Wandwert1, j == 1 ? Linientabelle[2].Wandwert1 : 0) << j;
    }
    EXPECT_EQ(Inhalt(Pfad(Datei::Gmc, 2)).size(), 4u * 28u);
    EXPECT_EQ(Inhalt(Pfad(Datei::Ccurv, ".WAND1")).size(), 2u * 3044u);
    EXPECT_EQ(AnzInnenwaende, 1);
    EXPECT_EQ(Innenwandtabelle[1].Wandwert1, 11);
    EXPECT_EQ(Innenwandtabelle[1].Teilungen, 2);
    // The sides of all boundaries share one table. The outline fills 1 to 4, so the opening starts
    // at 5.
    EXPECT_FLOAT_EQ(static_cast<float>(Randseiten[5].x1), 1.0f);  // the opening's sides follow

    // without automatic division the edge files keep theirs
    AutoElementierung = 0;
    // Writes an edge file whose four records say 7 divisions, a number that lengths 4 and 3 would
    // not give. Reading 7 back proves that it was taken over.
    Bytes sieben;
    CBinaerSchreiber s(sieben);
    for (int j = 0; j < 4; ++j) {
        Randseitensatz r;
        r.Teilungen = 7;
        SchreibeSatz(s, r);
    }
    Schreibe(Pfad(Datei::Gmc, 1), std::string(sieben.begin(), sieben.end()));
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 2), 1);
    const Bytes neu = Inhalt(Pfad(Datei::Gmc, 1));
    CBinaerLeser l2(neu);
    Randseitensatz r;
    LeseSatz(l2, r);
    EXPECT_EQ(r.Teilungen, 7);
}

TEST_F(GeometrieTest, RandaufbauMitOffenemUmriss)
{
    Linie(0, 0, 4, 0);
    Linie(4, 0, 4, 3);
    // Two lines leave the outline open, so the second mode gives up with one message and never
    // gets to the model files.
    EXPECT_EQ(SpeichereZeichnung(AnzLinien, 2), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "cadNode");
    EXPECT_EQ(plattform.meldungen[0].titel, " RAND NICHT GESCHLOSSEN");
    EXPECT_FALSE(std::filesystem::exists(Pfad(Datei::Parameter)));
}

TEST_F(GeometrieTest, LinienVerbinden)
{
    struct SFall {
        std::vector<std::array<double, 4>> linien;
        int anzahl;  // lines afterwards
        const char* was;
    };
    // Joining needs exactly two line ends at the point, one line ending there and the other
    // starting there. The order in the table doesn't matter.
    const SFall faelle[] = {
        {{{0, 0, 1, 0}, {1, 0, 3, 0}}, 1, "joined"},
        {{{1, 0, 3, 0}, {0, 0, 1, 0}}, 1, "joined, in the other order"},
        {{{0, 0, 1, 0}, {1, 0, 3, 0}, {1, 0, 1, 5}}, 3, "three ends: left alone"},
        {{{1, 0, 0, 0}, {1, 0, 3, 0}}, 2, "both start at the point: left alone"},
        {{{0, 0, 1, 0}, {3, 0, 1, 0}}, 2, "both end at the point: left alone"},
        {{{1, 0, 1, 0}}, 1, "one line with both ends there: left alone"},
    };
    for (const auto& f : faelle) {
        GeometrieUndZeichnungZuruecksetzen();
        for (const auto& l : f.linien)
            Linie(l[0], l[1], l[2], l[3]);
        const Liniensatz vorher = Linientabelle[1];
        VerbindeLinien(1, 0);
        EXPECT_EQ(AnzLinien, f.anzahl) << f.was;
        // An unchanged count stands for "left alone", so the first record must be identical too.
        if (f.anzahl == static_cast<int>(f.linien.size())) {
            EXPECT_EQ(Bild(vorher), Bild(Linientabelle[1])) << f.was;
        }
    }

    // the joined line takes the support of the line from A
    GeometrieUndZeichnungZuruecksetzen();
    // An unrelated line comes first, so the joined pair lies at 2 and 3 and the result has to land
    // in record 2.
    Linie(5, 5, 6, 5);
    Linie(0, 0, 1, 0);
    Linie(1, 0, 3, 0);
    Liniensatz& a = Linientabelle[2];
    a.LagerGesetzt = 1;
    a.Lagerart = CodeElastisch;
    a.Stiftart = 2;
    SetzeBuchstabe(a, "E");
    SetzeFedersteifigkeit(a, 800.0f);
    a.Element = 4;
    Liniensatz& b = Linientabelle[3];
    // The second line has a support of its own, of another kind, which must not win over the
    // first.
    b.LagerGesetzt = 1;
    b.Lagerart = CodeFrei;
    // The point is off by 0.002 and 0.001, within the point tolerance of 0.005, and still picks
    // the shared end.
    VerbindeLinien(1.002f, 0.001f);
    ASSERT_EQ(AnzLinien, 2);
    const Liniensatz& neu = Linientabelle[2];
    EXPECT_DOUBLE_EQ(neu.x1, 0.0);
    EXPECT_DOUBLE_EQ(neu.x2, 3.0);
    EXPECT_DOUBLE_EQ(neu.y2, 0.0);
    EXPECT_EQ(neu.LagerGesetzt, 1);
    EXPECT_EQ(neu.Lagerart, CodeElastisch);
    EXPECT_EQ(neu.Stiftart, 2);
    EXPECT_EQ(Buchstabe(neu), "E");
    EXPECT_FLOAT_EQ(Federsteifigkeit(neu), 800.0f);
    EXPECT_EQ(neu.Element, 0);  // no single element side any more
    EXPECT_DOUBLE_EQ(GemerkteLinie[1].x2, 3.0);

    // without a support on the line from A the joined line has none
    GeometrieUndZeichnungZuruecksetzen();
    Linie(0, 0, 1, 0);
    Linie(1, 0, 3, 0);
    // Just the line leading away from the point has a support here, and it is dropped.
    Linientabelle[2].LagerGesetzt = 1;
    VerbindeLinien(1, 0);
    ASSERT_EQ(AnzLinien, 1);
    EXPECT_EQ(Linientabelle[1].LagerGesetzt, 0);
}

TEST_F(GeometrieTest, ZeichnungGeloescht)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(Oeffnung({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 1);
    AnzPunktlager = 3;
    FensterAusExtensio = 1;
    // Set against its default, since clearing must bring it back to 1 while the counts go to 0.
    AutoElementierung = 0;
    EXPECT_EQ(LoescheZeichnung(), 1);
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_EQ(AnzElemente, 0);
    EXPECT_EQ(AnzRaender, 0);
    EXPECT_EQ(AnzOeffnungen, 0);
    EXPECT_EQ(AnzPunktlager, 0);
    EXPECT_EQ(FensterAusExtensio, 0);
    EXPECT_EQ(AutoElementierung, 1);
    EXPECT_EQ(Randtabelle[1].AnzPunkte, 0);
    // a new line starts from a freshly initialised record
    ASSERT_TRUE(InitialisiereLinie(1));
    EXPECT_EQ(Linientabelle[1].Element, 0);
    EXPECT_EQ(Linientabelle[1].Seite, 0);
    EXPECT_EQ(Linientabelle[1].Knoten1, 0);
    EXPECT_EQ(Linientabelle[1].Knoten2, 0);
}

TEST_F(GeometrieTest, EingabeZurueckgesetzt)
{
    AnzHilfslinien = 5;
    Hilfslinientabelle[1] = {7.0f, 1};
    EXPECT_EQ(SetzeEingabeZurueck(), 0);
    // The reset leaves two guide lines, one for each direction; the old five and the value 7 are
    // gone.
    EXPECT_EQ(AnzHilfslinien, 2);
    EXPECT_FLOAT_EQ(Hilfslinientabelle[1].wert, 0.0f);
    EXPECT_EQ(Hilfslinientabelle[1].richtung, 0);
    EXPECT_EQ(Hilfslinientabelle[2].richtung, 1);

    // With this flag set, the reset takes the window from ModelExtents into Fensterkopie.
    FensterAusExtensio = 1;
    ::ModelExtents = {1, 2, 3, 4};
    SetzeEingabeZurueck();
    EXPECT_FLOAT_EQ(Fensterkopie[0], 1.0f);
    EXPECT_FLOAT_EQ(Fensterkopie[3], 4.0f);
}

TEST_F(GeometrieTest, AnzeigeeinstellungenGeschrieben)
{
    EckenOption = 1;
    ::EndpunkteMarkieren = 1;
    Lagertext = 1;
    ElementNumerierung = 1;
    ::Textfaktor = 1.5f;
    Eingabeschalter = 0;
    FlacheSymbolleisten = 1;
    Elementlaenge = 2.5;
    Querdehnzahl = 0.2;
    SchreibeEinstellungen();
    const Bytes b = Inhalt(arbeit + "MOLTUMEM1");
    ASSERT_EQ(b.size(), 36u);
    // Bytes 28 and 32 hold the first four of the eight bytes of each double. For 0.2 these are 9A
    // 99 99 99.
    const Bytes laenge = Feld(2.5), nue = Feld(0.2);
    EXPECT_EQ(Bytes(b.begin() + 28, b.begin() + 32), Bytes(laenge.begin(), laenge.begin() + 4));
    EXPECT_EQ(Bytes(b.begin() + 32, b.end()), Bytes(nue.begin(), nue.begin() + 4));

    // The reset puts the settings back, so the values read afterwards must come from the file. The
    // program folder is set again so that the file is found.
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    LeseEinstellungen();
    EXPECT_EQ(EckenOption, 1);
    EXPECT_EQ(::EndpunkteMarkieren, 1);
    EXPECT_EQ(Lagertext, 1);
    EXPECT_EQ(ElementNumerierung, 1);
    EXPECT_FLOAT_EQ(::Textfaktor, 1.5f);
    EXPECT_EQ(Eingabeschalter, 0);
    EXPECT_EQ(FlacheSymbolleisten, 1);

    // a file that cannot be written: nothing, no message
    std::filesystem::remove(arbeit + "MOLTUMEM1");
    // A folder in place of the file makes the write fail, and here that has to stay silent.
    ErzeugeVerzeichnis(arbeit + "MOLTUMEM1");
    SchreibeEinstellungen();
    EXPECT_TRUE(plattform.meldungen.empty());
}

// ---- the older boundary build

TEST_F(GeometrieTest, AelterUmrissverfolger)
{
    VierLinienRechteck();
    std::int16_t n = 0;
    EXPECT_EQ(VerfolgeUmriss(n), 1);
    EXPECT_EQ(n, 4);
    // Points count from 1, so the third is the corner opposite the start.
    EXPECT_FLOAT_EQ(Randzugpunkte[3].x, 4.0f);
    EXPECT_FLOAT_EQ(Randzugpunkte[3].y, 3.0f);
    ASSERT_EQ(SpeichereUmriss(n), 1);
    EXPECT_EQ(AnzRaender, 1);
    EXPECT_EQ(Randtabelle[1].Umriss, 1);
    EXPECT_FLOAT_EQ(Randschwerpunkt[1].x, 2.0f);
    std::int16_t anzahl = 0;
    KopiereRandInRandzug(1, anzahl);
    EXPECT_EQ(anzahl, 4);
    EXPECT_EQ(Randzuglinien[4], 4);
    // Slot 5 repeats the first point and closes the run of four sides.
    EXPECT_FLOAT_EQ(Randzugpunkte[5].x, 0.0f);

    // an open network: the first tracer leaves the points in CFAIL
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    Linie(0, 0, 4, 0);
    Linie(4, 0, 4, 3);
    EXPECT_EQ(VerfolgeUmriss(n), 0);
    // The plain tracer leaves no file behind; the variant called next writes one.
    EXPECT_FALSE(std::filesystem::exists(arbeit + "CFAIL"));
    EXPECT_EQ(VerfolgeUmrissMitProtokoll(n), 0);
    const Bytes b = Inhalt(arbeit + "CFAIL");
    // A 16-bit count and then two floats per point: 2 + 3 * 8 = 26 bytes. The third point starts
    // at 2 + 16.
    ASSERT_EQ(b.size(), 2u + 3u * 8u);
    EXPECT_EQ(b[0], 3);
    EXPECT_FLOAT_EQ(F32(b, 2 + 16), 4.0f);
    EXPECT_FLOAT_EQ(F32(b, 2 + 20), 3.0f);

    // a gap of 0.03 m is passed by the retry with 0.05 m
    GeometrieUndZeichnungZuruecksetzen();
    Linie(0, 0, 4, 0);
    Linie(4.03, 0, 4, 3);
    Linie(4, 3, 0, 3);
    Linie(0, 3, 0, 0);
    EXPECT_EQ(VerfolgeUmriss(n), 1);
    // The wider tolerance applies to the retry alone and must be back at 0.005 afterwards.
    EXPECT_FLOAT_EQ(Punkttoleranz, 0.005f);

    // The angle at the middle point is measured on the left of the path: straight on gives Pi, a
    // left turn Pi / 2, a right turn 3 Pi / 2. A leg of about 0.005 counts as no leg and gives 0.
    EXPECT_FLOAT_EQ(Eckwinkel(0, 0, 1, 0, 2, 0), static_cast<float>(::Pi));
    EXPECT_FLOAT_EQ(Eckwinkel(0, 0, 1, 0, 1, 1), static_cast<float>(::Pi / 2));
    EXPECT_FLOAT_EQ(Eckwinkel(0, 0, 1, 0, 1, -1), static_cast<float>(3 * ::Pi / 2));
    EXPECT_EQ(Eckwinkel(0, 0, 1, 0, 1.005f, 0), 0.0f);
    // Slot 0 stays empty because the points count from 1. Counter-clockwise order gives a positive
    // area, 2 * 2 / 2.
    Punktpaar dreieck[4] = {{}, {0, 0}, {2, 0}, {0, 2}};
    EXPECT_FLOAT_EQ(PolygonFlaeche(dreieck, 3), 2.0f);
}

TEST_F(GeometrieTest, OeffnungAmUmrissVerschmolzen)
{
    Linie(0, 0, 1, 0);  // 1
    Linie(1, 0, 2, 0);  // 2: shared with the opening
    Linie(2, 0, 4, 0);  // 3
    Linie(4, 0, 4, 3);
    Linie(4, 3, 0, 3);
    Linie(0, 3, 0, 0);
    Linie(2, 0, 2, 1);
    Linie(2, 1, 1, 1);
    Linie(1, 1, 1, 0);
    std::int16_t n = 0;
    ASSERT_EQ(VerfolgeRand(0, 0, 0, n), 1);
    ASSERT_EQ(n, 6);
    ASSERT_EQ(SpeichereUmriss(n), 1);
    Punktpaar loch[5] = {{}, {1, 0}, {1, 1}, {2, 1}, {2, 0}};
    ASSERT_EQ(SpeicherePolygonAlsRand(loch, 4), 1);  // clockwise: an opening
    EXPECT_EQ(AnzOeffnungen, 1);
    EXPECT_EQ(Linientabelle[8].Lagerart, CodeT);
    EXPECT_EQ(Buchstabe(Linientabelle[8]), "T");
    EXPECT_EQ(GemeinsameRandlinien(1), (std::vector<std::int16_t>{2}));

    // The argument is the boundary number: the outline is 1, the opening 2.
    EXPECT_EQ(VerschmelzeOeffnungMitUmriss(2), 1);
    EXPECT_EQ(AnzRaender, 1);
    EXPECT_EQ(AnzOeffnungen, 0);
    const Randsatz& u = Randtabelle[1];
    // Six outline sides and four of the opening, less the shared side in both: 6 + 4 - 2 = 8.
    ASSERT_EQ(u.AnzPunkte, 8);
    Punktpaar p[10];
    for (int j = 1; j <= 8; ++j)
        p[j] = {u.x[j], u.y[j]};
    // The square is cut out of the 4 by 3 outline, 12 - 1 = 11. Points run from slot 1.
    EXPECT_FLOAT_EQ(PolygonFlaeche(p, 8), 11.0f);
    for (int j = 1; j <= 8; ++j)
        EXPECT_NE(u.Seitenlinie[j], 2) << j;
}

TEST_F(GeometrieTest, AeltereRandroutinen)
{
    for (int k = 1; k <= 3; ++k) {
        // Clockwise unit squares at x = 10, 20 and 30, so each opening can be recognised by its
        // first x.
        Punktpaar p[5] = {{}, {10.0f * k, 0}, {10.0f * k, 1}, {10.0f * k + 1, 1}, {10.0f * k + 1, 0}};
        ASSERT_EQ(SpeicherePolygonAlsRand(p, 4), 1);
    }
    EXPECT_EQ(AnzOeffnungen, 3);
    EXPECT_EQ(SucheOeffnungsrand(2), 2);
    EntferneOeffnungMitNummer(2);
    EXPECT_EQ(AnzRaender, 2);
    EXPECT_EQ(AnzOeffnungen, 2);
    EXPECT_EQ(Randtabelle[2].Oeffnungsnummer, 2);  // the third became the second
    EXPECT_FLOAT_EQ(Randtabelle[2].x[1], 30.0f);
    EXPECT_EQ(SucheOeffnungsrand(3), 0);

    EXPECT_EQ(HaengePunktAnRand(1, 10.5f, -1.0f), 1);
    EXPECT_EQ(Randtabelle[1].AnzPunkte, 5);
    EXPECT_FLOAT_EQ(Randtabelle[1].y[5], -1.0f);
    // The new point took slot 5, so the repeated first point has to move on to slot 6.
    EXPECT_FLOAT_EQ(Randtabelle[1].x[6], 10.0f);  // closed again

    Linie(0, 0, 1, 0);
    Linie(1, 0, 2, 0);
    // The last four arguments are the line's former ends, here (0, 0) and (1, 0.004). That
    // difference is within the tolerance of 0.005; the 0.02 in the next call is not.
    EXPECT_EQ(LinieVerschoben(1, 0, 0, 1, 0.004f), 0);
    EXPECT_EQ(LinieVerschoben(1, 0, 0, 1, 0.02f), 1);
    Linientabelle[1].x2 = 1.5;  // moved from (1, 0)
    ZieheLinienendenNach(1, 0, 0, 1, 0);
    EXPECT_DOUBLE_EQ(Linientabelle[2].x1, 1.5);

    TeileLinie(2, 1.8f, 0);
    ASSERT_EQ(AnzLinien, 3);
    EXPECT_DOUBLE_EQ(Linientabelle[2].x2, 1.8f);
    EXPECT_DOUBLE_EQ(Linientabelle[3].x1, 1.8f);
    EXPECT_DOUBLE_EQ(Linientabelle[3].x2, 2.0);

    CAufzeichnendeZeichenflaeche dc;
    Linientabelle[1].LagerGesetzt = 1;
    EXPECT_EQ(ZeichneLinienOhneLager(dc, ::RedPen), 1);
    EXPECT_EQ(dc.Befehle(Befehlsart::Linie).size(), 2u);
    EXPECT_EQ(dc.befehle[0].stift, ::RedPen);
}
