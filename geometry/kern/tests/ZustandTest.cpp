// The start-up load: settings files of the working folder, the echo or an
// empty drawing, the window file, the marker file, the checksum of the state
// just loaded, and supports that survive a save and a new start.
#include "Geometrietest.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Fenster.h"
#include "Geometrieecho.h"
#include "Geometriezustand.h"
#include "Lagerung.h"
#include "Modelldateien.h"
#include "Weltzustand.h"

using namespace geo;

namespace {

Bytes Slots(std::initializer_list<std::int32_t> werte, float textfaktor)
{
    Bytes b;
    CBinaerSchreiber s(b);
    int i = 0;
    for (std::int32_t w : werte) {
        if (i++ == 4)
            s.F32(textfaktor);
        s.I32(w);
    }
    return b;
}

// A fresh run of the program on the same position.
void NeuerLauf(const std::string& arbeit, const std::string& daten, const std::string& name)
{
    GeometrieUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    geo::Datenpfad = daten;
    geo::Positionsendung = "." + name;
}

} // namespace

TEST_F(GeometrieTest, EinstellungenAusMoltumem1)
{
    // slots: corner option, end marks, support text, element numbers, text
    // factor, input switch, flat tool bars, element length, Poisson's ratio
    Bytes b = Slots({1, 1, 1, 1, 0, 0}, 1.5f);
    CBinaerSchreiber s(b);
    s.F32(2.5f);
    s.F32(0.3f);
    ASSERT_EQ(b.size(), 36u);
    ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "MOLTUMEM1", b));
    LadeZustand();
    EXPECT_EQ(EckenOption, 1);
    EXPECT_EQ(Lagertext, 1);
    EXPECT_EQ(ElementNumerierung, 1);
    EXPECT_EQ(::Textfaktor, 1.5f);
    EXPECT_EQ(Eingabeschalter, 0);
    EXPECT_EQ(FlacheSymbolleisten, 0);
    EXPECT_EQ(::EndpunkteMarkieren, 0);  // set back by every load
    EXPECT_EQ(Elementlaenge, 1.0);
    EXPECT_EQ(Querdehnzahl, 0.16);
}

TEST_F(GeometrieTest, OhneMoltumem1)
{
    ElementNumerierung = 1;
    Lagertext = 1;
    LadeZustand();
    EXPECT_EQ(FlacheSymbolleisten, 1);
    EXPECT_EQ(ElementNumerierung, 0);
    EXPECT_EQ(Lagertext, 0);
    EXPECT_EQ(EckenOption, 0);
    EXPECT_EQ(::Textfaktor, 1.0f);
    EXPECT_EQ(Eingabeschalter, 1);
}

TEST_F(GeometrieTest, PunkttoleranzAusFmargin)
{
    struct SFall {
        const char* inhalt;  // nullptr: no file
        float toleranz;
    };
    const SFall faelle[] = {
        {"0.02", 0.02f}, {" 0.003\n", 0.003f}, {"", 0.05f}, {"abc", 0.05f}, {"nan", 0.05f},
        {"inf", 0.05f},  {"-1", 0.05f},  {"0", 0.05f},  {"-0.02", 0.05f}, {nullptr, 0.005f},
    };
    for (const auto& f : faelle) {
        GeometrieUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
        Position("WAND1");
        ::unlink((arbeit + "FMARGIN").c_str());
        if (f.inhalt)
            Schreibe(arbeit + "FMARGIN", f.inhalt);
        LadeZustand();
        EXPECT_EQ(Punkttoleranz, f.toleranz) << (f.inhalt ? f.inhalt : "keine Datei");
    }
}

// MOLTUMEM1 and FMARGIN once per run, FANGEN on every load.
TEST_F(GeometrieTest, EinstellungsdateienJeLauf)
{
    Schreibe(arbeit + "FMARGIN", "0.02");
    LadeZustand();
    EXPECT_EQ(Fangradius, 0.05f);
    EXPECT_EQ(FangenEin, 1);
    Schreibe(arbeit + "FMARGIN", "0.04");
    Bytes fangen;
    CBinaerSchreiber s(fangen);
    s.F32(0.2f);
    s.I32(0);
    ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "FANGEN", fangen));
    LadeZustand();
    EXPECT_EQ(Punkttoleranz, 0.02f);
    EXPECT_EQ(Fangradius, 0.2f);
    EXPECT_EQ(FangenEin, 0);
}

// Values of the settings files that cannot be used are not used: the
// default stands, and nothing is said.
TEST_F(GeometrieTest, UnbrauchbareEinstellungen)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (float faktor : {0.0f, nan, inf, -1.5f, -0.0f}) {
        NeuerLauf(arbeit, daten, "WAND1");
        ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "MOLTUMEM1", Slots({1, 1, 1, 1, 0, 0}, faktor)));
        LadeZustand();
        EXPECT_EQ(::Textfaktor, 1.0f) << faktor;
        EXPECT_EQ(Lagertext, 1) << faktor;  // the other slots are taken
    }
    for (float radius : {nan, inf, -inf, -0.1f}) {
        NeuerLauf(arbeit, daten, "WAND1");
        Bytes fangen;
        CBinaerSchreiber s(fangen);
        s.F32(radius);
        s.I32(0);
        ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "FANGEN", fangen));
        LadeZustand();
        EXPECT_EQ(Fangradius, 0.05f) << radius;
        EXPECT_EQ(FangenEin, 0) << radius;
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(GeometrieTest, OhneEchoEinLeeresBlatt)
{
    Projekttitel = "alt";
    geo::YAchseNachOben = 0;
    MASTERELEMENT.nx = 3;
    ::ModelExtents = {1, 1, 2, 2};
    ::ZoomFactor = 7;
    LadeZustand();
    EXPECT_EQ(::ModelExtents.xmin, -3.0f);
    EXPECT_EQ(::ModelExtents.ymin, -2.0f);
    EXPECT_EQ(::ModelExtents.xmax, 50.0f);
    EXPECT_EQ(::ModelExtents.ymax, 30.0f);
    EXPECT_EQ(::ZoomFactor, 100);
    EXPECT_EQ(FensterAusExtensio, 0);
    EXPECT_EQ(Positionsname, "WAND1");
    EXPECT_EQ(geo::Positionsverzeichnis, daten + "ZOZEVAVWAND1/");
    EXPECT_EQ(Positionsendung, ".WAND1");
    EXPECT_EQ(Projekttitel, "");
    EXPECT_EQ(ScheibeDefiniert, 0);
    EXPECT_EQ(geo::YAchseNachOben, 1);
    EXPECT_EQ(MASTERELEMENT.nx, 10);
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(NetzVorhanden, 0);
    EXPECT_EQ(Erststart, 0);
    EXPECT_EQ(GespeichertePruefsumme, PruefsummeZeichnung(AnzLinien));
    EXPECT_DOUBLE_EQ(pi, 3.14159265358979323846);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(GeometrieTest, MitEchoUndMarke)
{
    ASSERT_EQ(Netz(2, 1), 1);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    Schreibe(Pfad(Datei::Geometry, ".WAND1"), "");
    NeuerLauf(arbeit, daten, "WAND1");
    // stale fixities and springs that the load clears
    for (int k = 1; k <= MaxKnoten; ++k) {
        Knotentabelle[k].rb[1] = 1;
        Federtabelle[k].wert[2] = 3.0f;
    }
    LadeZustand();
    EXPECT_EQ(Infotext, "ECHO_G.WAND1");
    EXPECT_EQ(ScheibeDefiniert, 1);
    EXPECT_EQ(GeometrieMarke, 1);
    EXPECT_EQ(NetzVorhanden, 1);
    EXPECT_EQ(AnzKnoten, 6);
    EXPECT_EQ(AnzLinien, 7);
    for (int k = 1; k <= MaxKnoten; ++k) {
        ASSERT_EQ(Knotentabelle[k].rb[1], 0) << k;
        ASSERT_EQ(Federtabelle[k].wert[2], 0.0f) << k;
    }
    EXPECT_EQ(GespeichertePruefsumme, PruefsummeZeichnung(AnzLinien));
    // the window fits the nodes exactly
    EXPECT_EQ(FensterAusExtensio, 1);
    EXPECT_EQ(::ModelExtents.xmin, 0.0f);
    EXPECT_EQ(::ModelExtents.ymin, 0.0f);
    EXPECT_EQ(::ModelExtents.xmax, 2.0f);
    EXPECT_EQ(::ModelExtents.ymax, 1.0f);
    EXPECT_EQ(::ZoomFactor, 500);
    // a changed support counts as unsaved
    SetzeLager(1, CodeStarr);
    EXPECT_NE(PruefsummeZeichnung(AnzLinien), GespeichertePruefsumme);
}

TEST_F(GeometrieTest, FensterAusExtensio)
{
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    Bytes b;
    CBinaerSchreiber s(b);
    for (double w : {0.0, 0.0, 0.0, 0.0, -1.0, -2.0, 20.0, 12.0})
        s.F64(w);
    ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Extensio, ".WAND1"), b));
    ::ZoomFactor = 7;
    LeseFenster();
    EXPECT_EQ(FensterAusExtensio, 1);
    EXPECT_EQ(Fensterkopie[0], -1.0f);
    EXPECT_EQ(Fensterkopie[1], -2.0f);
    EXPECT_EQ(Fensterkopie[2], 20.0f);
    EXPECT_EQ(Fensterkopie[3], 12.0f);
    EXPECT_EQ(::ModelExtents.xmin, -1.0f);
    EXPECT_EQ(::ModelExtents.ymin, -2.0f);
    EXPECT_EQ(::ModelExtents.xmax, 20.0f);
    EXPECT_EQ(::ModelExtents.ymax, 12.0f);
    EXPECT_EQ(::ZoomFactor, 100);  // 21 m by 14 m

    // seven doubles are not a window
    GeometrieUndZeichnungZuruecksetzen();
    SetzeStandardFenster();
    Position("WAND1");
    b.resize(7 * 8);
    ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Extensio, ".WAND1"), b));
    LeseFenster();
    EXPECT_EQ(FensterAusExtensio, 0);
    EXPECT_EQ(Fensterkopie[0], -3.0f);
    EXPECT_EQ(Fensterkopie[3], 30.0f);
    EXPECT_EQ(::ModelExtents.xmax, 50.0f);
}

// A window of EXTENSIO the drawing cannot use is ignored like a short file:
// a value that is no number or lies beyond MaxKoordinate (1e6 m), sides
// reversed or of no width, also as floats; the standard window stands and
// nothing is said. A window reaching MaxKoordinate is taken.
TEST_F(GeometrieTest, UnbrauchbaresFensterAusExtensio)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        bool genommen;
    } faelle[] = {
        {"NaN links", nan, 0, 10, 10, false},
        {"NaN oben", 0, 0, 10, nan, false},
        {"unendlich", -inf, -inf, inf, inf, false},
        {"jenseits des float", -1e300, 0, 1e300, 10, false},
        {"knapp jenseits", 0, 0, 1e6 + 1, 10, false},
        {"x verkehrt", 5, 0, 1, 10, false},
        {"y verkehrt", 0, 10, 10, 0, false},
        {"ohne Breite", 1, 1, 1, 5, false},
        {"ohne Höhe", 1, 5, 4, 5, false},
        {"als float ohne Breite", 1, 0, 1 + 1e-12, 10, false},
        {"bis an die Grenze", -1e6, -1e6, 1e6, 1e6, true},
        {"klein", 0.5, 0.25, 0.75, 0.5, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        GeometrieUndZeichnungZuruecksetzen();
        SetzeStandardFenster();
        Position("WAND1");
        ErzeugeVerzeichnis(geo::Positionsverzeichnis);
        Bytes b;
        CBinaerSchreiber s(b);
        for (double w : {0.0, 0.0, 0.0, 0.0, f.x1, f.y1, f.x2, f.y2})
            s.F64(w);
        ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Extensio, ".WAND1"), b));
        LeseFenster();
        EXPECT_EQ(FensterAusExtensio, f.genommen ? 1 : 0);
        const float soll[4] = {f.genommen ? static_cast<float>(f.x1) : -3.0f,
                               f.genommen ? static_cast<float>(f.y1) : -2.0f,
                               f.genommen ? static_cast<float>(f.x2) : 50.0f,
                               f.genommen ? static_cast<float>(f.y2) : 30.0f};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Fensterkopie[i], soll[i]) << i;
        EXPECT_EQ(::ModelExtents.xmin, soll[0]);
        EXPECT_EQ(::ModelExtents.ymin, soll[1]);
        EXPECT_EQ(::ModelExtents.xmax, soll[2]);
        EXPECT_EQ(::ModelExtents.ymax, soll[3]);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

// Left side fixed, bottom free, right side roller, top elastic 5000: saved,
// loaded in a new run and saved again, the supports and springs are the same
// bytes.
TEST_F(GeometrieTest, LagerUeberstehenNeustart)
{
    ASSERT_EQ(Netz(2, 1, 1.5, 2.0), 1);
    SetzeLager(LinieZwischen(0, 0, 0, 2), CodeStarr);
    SetzeLager(LinieZwischen(0, 0, 1.5, 0), CodeFrei);
    SetzeLager(LinieZwischen(1.5, 0, 3, 0), CodeFrei);
    SetzeLager(LinieZwischen(3, 0, 3, 2), CodeRolle);
    SetzeLager(LinieZwischen(0, 2, 1.5, 2), CodeElastisch, 5000.0f);
    SetzeLager(LinieZwischen(1.5, 2, 3, 2), CodeElastisch, 5000.0f);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    const Bytes knoten = Inhalt(Pfad(Datei::Knoten1));
    const Bytes federn = Inhalt(Pfad(Datei::Feder1));
    const Bytes elemente = Inhalt(Pfad(Datei::Elemente1));

    NeuerLauf(arbeit, daten, "WAND1");
    Senksteifigkeit = 0.0f;
    LadeZustand();
    EXPECT_TRUE(plattform.meldungen.empty());
    ASSERT_EQ(SchreibeModelldateien(), 1);
    // the same fixities (nknoten now holds the echo's node numbers)
    const Bytes neu = Inhalt(Pfad(Datei::Knoten1));
    ASSERT_EQ(neu.size(), knoten.size());
    for (std::size_t k = 0; k < 6; ++k)
        for (std::size_t b = 20; b < 32; ++b)
            EXPECT_EQ(neu[32 * k + b], knoten[32 * k + b]) << "Knoten " << k + 1;
    EXPECT_EQ(Inhalt(Pfad(Datei::Feder1)), federn);
    EXPECT_EQ(Inhalt(Pfad(Datei::Elemente1)), elemente);
    EXPECT_EQ(Federtabelle[KnotenBei(3, 2)].wert[2], 5000.0f);
    EXPECT_EQ(Knotentabelle[KnotenBei(3, 2)].rb[1], 1);
}

// A FEDER1 of another mesh is not taken for the elastic sides.
TEST_F(GeometrieTest, FremdeFeder1)
{
    ASSERT_EQ(Netz(2, 1), 1);
    SetzeLager(LinieZwischen(0, 1, 1, 1), CodeElastisch, 5000.0f);
    ASSERT_EQ(SchreibeModelldateien(), 1);
    ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Feder1), Bytes(5 * 24, 0)));
    NeuerLauf(arbeit, daten, "WAND1");
    LadeZustand();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
    EXPECT_EQ(Federtabelle[KnotenBei(1, 1)].wert[2], 0.0f);
    EXPECT_EQ(Linientabelle[LinieZwischen(0, 1, 1, 1)].Lagerart, CodeElastisch);
}

// A FEDER1 stiffness that is not a finite number of at least 0 leaves its
// node without spring, with the note for a FEDER1 that does not fit; the
// save writes no such value back.
TEST_F(GeometrieTest, UnbrauchbareFedersteifigkeit)
{
    for (float wert : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), -1e6f}) {
        NeuerLauf(arbeit, daten, "WAND1");
        Position("WAND1");
        ASSERT_EQ(Netz(2, 1), 1);
        SetzeLager(LinieZwischen(0, 1, 1, 1), CodeElastisch, 5000.0f);
        ASSERT_EQ(SchreibeModelldateien(), 1);
        Bytes federn = Inhalt(Pfad(Datei::Feder1));
        ASSERT_EQ(federn.size(), 6u * 24u);
        for (int k : {KnotenBei(0, 1), KnotenBei(1, 1)}) {
            Bytes w;
            CBinaerSchreiber s(w);
            s.F32(wert);
            std::copy(w.begin(), w.end(), federn.begin() + 24 * (k - 1) + 8);
        }
        ASSERT_TRUE(SchreibeDateiAtomar(Pfad(Datei::Feder1), federn));

        NeuerLauf(arbeit, daten, "WAND1");
        plattform.meldungen.clear();
        LadeZustand();
        ASSERT_EQ(plattform.meldungen.size(), 1u) << wert;
        EXPECT_EQ(plattform.meldungen[0].titel, "Hinweis");
        EXPECT_EQ(Federtabelle[KnotenBei(0, 1)].wert[2], 0.0f) << wert;
        EXPECT_EQ(Federtabelle[KnotenBei(1, 1)].wert[2], 0.0f) << wert;
        EXPECT_EQ(Linientabelle[LinieZwischen(0, 1, 1, 1)].Lagerart, CodeElastisch);
        ASSERT_EQ(SchreibeModelldateien(), 1);
        const Bytes neu = Inhalt(Pfad(Datei::Feder1));
        ASSERT_EQ(neu.size(), 6u * 24u);
        CBinaerLeser l(neu);
        for (int i = 0; i < 6 * 6; ++i) {
            const float f = l.F32();
            EXPECT_TRUE(std::isfinite(f) && f >= 0.0f) << wert << " Feld " << i;
        }
    }
}

TEST_F(GeometrieTest, BeschaedigtesEchoGibtLeeresBlatt)
{
    ErzeugeVerzeichnis(geo::Positionsverzeichnis);
    Schreibe(Pfad(Datei::EchoG, ".WAND1"), "PARAMETER\n3001 0\n");
    LadeZustand();
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(AnzKnoten, 0);
    EXPECT_EQ(AnzLinien, 0);
    EXPECT_EQ(ScheibeDefiniert, 0);
    EXPECT_EQ(MASTERELEMENT.nx, 10);
    EXPECT_EQ(GespeichertePruefsumme, PruefsummeZeichnung(AnzLinien));
}

TEST_F(GeometrieTest, FensterAmNetz)
{
    ::ModelExtents = {1, 2, 3, 4};
    ::ZoomFactor = 7;
    PasseFensterAnNetz();  // no nodes: nothing changes
    EXPECT_EQ(::ModelExtents.xmax, 3.0f);
    EXPECT_EQ(::ZoomFactor, 7);
    EXPECT_EQ(FensterAusExtensio, 0);

    ASSERT_EQ(Netz(4, 2, 3.0, 4.0), 1);
    PasseFensterAnNetz();
    EXPECT_EQ(::ModelExtents.xmin, 0.0f);
    EXPECT_EQ(::ModelExtents.ymin, 0.0f);
    EXPECT_EQ(::ModelExtents.xmax, 12.0f);
    EXPECT_EQ(::ModelExtents.ymax, 8.0f);
    EXPECT_EQ(Fensterkopie[0], 0.0f);
    EXPECT_EQ(Fensterkopie[2], 12.0f);
    EXPECT_EQ(Fensterkopie[3], 8.0f);
    EXPECT_EQ(::ZoomFactor, 250);
    EXPECT_EQ(FensterAusExtensio, 1);

    SetzeStandardFenster();
    EXPECT_EQ(::ModelExtents.xmin, -3.0f);
    EXPECT_EQ(::ModelExtents.ymax, 30.0f);
    EXPECT_EQ(Fensterkopie[1], -2.0f);
    EXPECT_EQ(::ZoomFactor, 100);
}
