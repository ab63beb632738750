// Whole runs through the start handler: input the solver cannot compute
// correctly ends with a message and "Die Berechnung wurde abgebrochen!",
// leaving every file of the position as it was; sound but soft systems still
// compute; and nothing of one run or position reaches the next.
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "Dateinamen.h"
#include "Elementmatrizen.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Linear.h"
#include "Netze.h"
#include "NichtlineareFormeln.h"
#include "Nichtlinear.h"
#include "Profilloeser.h"
#include "Rechenlauf.h"
#include "Testumgebung.h"
#include "Zerlegungsmeldung.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <limits>
#include <map>
#include <sys/stat.h>

namespace {

constexpr double k_NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double k_Unendlich = std::numeric_limits<double>::infinity();
const std::string k_IrrKnoBeschaedigt = "Die Datei \"IrrKno.bin\" ist beschädigt und wird nicht verwendet:\n";

// Every regular file of a directory with its bytes.
using Dateistand = std::map<std::string, Bytes>;

Dateistand Stand(const std::string& verzeichnis)
{
    Dateistand stand;
    if (DIR* d = opendir(verzeichnis.c_str())) {
        while (dirent* e = readdir(d)) {
            Bytes b;
            if (LeseDatei(verzeichnis + e->d_name, b))
                stand[e->d_name] = std::move(b);
        }
        closedir(d);
    }
    return stand;
}

std::vector<std::string> Namen(const Dateistand& stand)
{
    std::vector<std::string> namen;
    for (const auto& [name, inhalt] : stand)
        namen.push_back(name);
    return namen;
}

class RechenlaufTest : public SolverTest {
protected:

    bool Starte(const std::string& verzeichnis, int art = KonformesElement)
    {
        status = CAufzeichnendeStatusanzeige{};
        SBerechnungsoptionen o;
        o.verzeichnis = verzeichnis;
        o.elementart = art;
        return StarteBerechnung(o, status, &fortschritt);
    }

    CAufzeichnendeStatusanzeige status;
    CAufzeichnenderFortschritt fortschritt;
};

CPositionsbau Wand()
{
    return WandMitAllenEingaben();
}

struct SUngueltig {
    const char* name;
    std::function<CPositionsbau()> basis;  // a valid position, computed first
    std::function<void(CPositionsbau&)> modell;  // the damage to the model
    std::function<void(const std::string&)> dateien;  // to the files, when given
    std::string meldung;
    int art = KonformesElement;  // element of the second run
};

void Ungelagert(CPositionsbau& p)
{
    for (int k = 1; k <= p.AnzKnoten(); ++k) {
        p.Lager(k, false, false);
        p.Feder(k, 0.0f, 0.0f);
        p.Verschiebung(1, k, 0.0, 0.0);
    }
}

std::string Beschaedigt(const char* datei, int satz, const char* feld)
{
    return std::string("Die Datei ") + datei + " ist beschädigt: Satz " + std::to_string(satz) +
           " enthält im Feld \"" + feld + "\" keine gültige Zahl.";
}

const SUngueltig k_Ungueltig[] = {
    // systems without enough supports: the wall's free equations run from
    // node 1 to 16, then node 21 (its hanging nodes are not solved for); the
    // rigid motions that leave node 21 (3, 3) still turn about it and move
    // node 16 (6, 6) in y as well, so v16 stops. The two centre-point
    // elements have a pattern without energy that reaches v6.
    {"ungelagert", Wand, Ungelagert, {}, NichtPositivDefinit(16, 'y', "liegt Element 8")},
    {"Nichtkonform 2 x 1", Zweierplatte, [](CPositionsbau&) {}, {}, NichtPositivDefinit(6, 'y', "liegt Element 2"),
     NichtkonformesElement},
    // numbers that are not finite, in every kind of input
    {"Knoten 4 x NaN", Wand, [](CPositionsbau& p) { p.knoten[4].x = k_NaN; }, {},
     Beschaedigt("KNOTEN1", 4, "x")},
    {"Knoten 21 y unendlich", Wand, [](CPositionsbau& p) { p.knoten[21].y = k_Unendlich; }, {},
     Beschaedigt("KNOTEN1", 21, "y")},
    {"E-Modul NaN", Wand, [](CPositionsbau& p) { p.elemente[3].emodul = k_NaN; }, {},
     Beschaedigt("ELEMENTE1", 3, "E-Modul")},
    {"Querdehnzahl unendlich", Wand, [](CPositionsbau& p) { p.elemente[12].nue = k_Unendlich; }, {},
     Beschaedigt("ELEMENTE1", 12, "Querdehnzahl")},
    {"Dicke NaN", Wand, [](CPositionsbau& p) { p.elemente[1].t = -k_NaN; }, {},
     Beschaedigt("ELEMENTE1", 1, "Dicke")},
    {"Flächenlast NaN", Wand, [](CPositionsbau& p) { p.Flaechenlast(1, 9, k_NaN, 0.0); }, {},
     Beschaedigt("ELEMENTE2LF1", 9, "px")},
    {"Randlast minus unendlich", Wand, [](CPositionsbau& p) { p.Kantenlast(1, 7, 3, 0.0, -k_Unendlich); }, {},
     Beschaedigt("ELEMENTE2LF1", 7, "ty Seite 3")},
    {"Knotenlast NaN", Wand, [](CPositionsbau& p) { p.Knotenlast(1, 15, 2.0, k_NaN); }, {},
     Beschaedigt("KNOTEN2LF1", 15, "Knotenlast Py")},
    {"eingeprägte Verschiebung NaN", Wand, [](CPositionsbau& p) { p.Verschiebung(1, 2, 0.0, k_NaN); }, {},
     Beschaedigt("KNOTEN2LF1", 2, "eingeprägte Verschiebung v")},
    {"Federsteifigkeit NaN", Wand,
     [](CPositionsbau& p) { p.Feder(16, std::numeric_limits<float>::quiet_NaN(), 50.0f); }, {},
     Beschaedigt("FEDER1", 16, "cx")},
    {"Lagerkennung 2", Wand, [](CPositionsbau& p) { p.knoten[3].rb[1] = 2; }, {},
     "Die Datei KNOTEN1 ist beschädigt: Satz 3 hat die Lagerkennung 2 in x-Richtung (zulässig sind 0 und 1)."},
    // finite input whose results are not: stresses beyond the range of double
    {"Knotenlast 1e308", Wand, [](CPositionsbau& p) { p.Knotenlast(1, 15, 1e308, 0.0); }, {},
     "Die Berechnung hat keine gültigen Zahlen ergeben (NaN oder unendlich in OUTPUTFEM.txt).\n"
     "Es werden keine Ergebnisse gespeichert."},
    // an element that is no rectangle: node 4 of element 6 moved sideways
    {"Trapez", Wand, [](CPositionsbau& p) { p.knoten[13].x = 0.3; }, {},
     "Das Modell ist fehlerhaft: Element 6 ist kein Rechteck mit positiver Breite und Höhe,\n"
     "dessen Knoten links unten beginnend gegen den Uhrzeigersinn laufen."},
    // hanging nodes that do not fit the mesh
    {"hängender Knoten nicht in der Seitenmitte", Wand, [](CPositionsbau& p) { p.irrKnoten[0].seite = 1; }, {},
     k_IrrKnoBeschaedigt + "der Knoten 17 liegt nicht in der Mitte der Seite 1 des Elements 2."},
    {"hängender Knoten ist Ecke", Wand, [](CPositionsbau& p) { p.irrKnoten[0] = {7, 2, 3}; }, {},
     k_IrrKnoBeschaedigt + "der hängende Knoten 7 ist eine Ecke des Elements 2."},
    {"hängender Knoten doppelt", Wand, [](CPositionsbau& p) { p.irrKnoten.push_back(p.irrKnoten[1]); }, {},
     k_IrrKnoBeschaedigt + "der Knoten 18 ist mehrfach als hängender Knoten eingetragen."},
    {"Endknoten hängt selbst", Wand,
     [](CPositionsbau& p) {
         // a node in the middle of side 1 of e9, which ends at hanging node 17
         const int k = p.NeuerKnoten(2.5, 2.0);
         p.Lager(k, true, true);
         p.Haengend(k, 9, 1);
     },
     {}, k_IrrKnoBeschaedigt + "die Seite 1 des Elements 9 endet am hängenden Knoten 17."},
    {"IrrKno.bin zu lang", Wand, [](CPositionsbau&) {},
     [](const std::string& v) {
         Bytes b;
         ASSERT_TRUE(LeseDatei(v + "IrrKno.bin", b));
         b.push_back(0);
         b.push_back(0);
         ASSERT_TRUE(SchreibeDateiAtomar(v + "IrrKno.bin", b));
     },
     k_IrrKnoBeschaedigt + "sie ist länger als die 44 Bytes für 4 hängende Knoten."},
    {"IrrKno.bin eines früheren Netzes", Wand,
     [](CPositionsbau& p) {
         // meshed anew as 6 x 6 squares; IrrKno.bin of the refined mesh stays
         CPositionsbau neu = CPositionsbau::Rechtecknetz(6, 6, 6.0, 6.0, 1000.0, 0.25, 0.1);
         neu.Lastfall(1);
         for (int k = 1; k <= 7; ++k)
             neu.Lager(k, true, true);
         neu.irrKnoten = p.irrKnoten;
         p = neu;
     },
     {}, k_IrrKnoBeschaedigt + "der Knoten 17 liegt nicht in der Mitte der Seite 3 des Elements 2."},
    // tables of fixed capacity
    {"fünftes Element am Knoten", Wand, [](CPositionsbau& p) { p.NeuesElement(1, 2, 6, 5, 1000.0, 0.25, 0.1); },
     {}, "Am Knoten 6 treffen mehr als vier Elemente zusammen; das Netz ist fehlerhaft."},
};

TEST_F(RechenlaufTest, UngueltigeEingabeBrichtAbUndLaesstAlleDateienStehen)
{
    for (const SUngueltig& f : k_Ungueltig) {
        SCOPED_TRACE(f.name);
        const std::string v = Position(f.name);
        CPositionsbau p = f.basis();
        p.Schreibe(v);
        ASSERT_TRUE(Starte(v));  // all result files now exist
        f.modell(p);
        p.Schreibe(v);
        if (f.dateien)
            f.dateien(v);
        const Dateistand vorher = Stand(v);
        plattform.meldungen.clear();

        EXPECT_FALSE(Starte(v, f.art));
        EXPECT_EQ(plattform.Texte(), std::vector<std::string>{f.meldung});
        EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
        EXPECT_TRUE(Stand(v) == vorher) << "eine Datei wurde verändert";
    }
}

// More than 6000 outer edges within 3000 nodes: a checkerboard of unit
// squares over a 53 x 53 grid and, over it, 2 x 2 squares that share no side
// with one another. No node carries more than three elements; every node is
// held, so that no equation is left and nothing but the edge table stops it.
TEST_F(RechenlaufTest, MehrKantenAlsDieTabelleFasstBrichtAb)
{
    const int n = 53;
    CPositionsbau p;
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            p.NeuerKnoten(i, j);
    auto k = [&](int i, int j) { return 1 + i + (n + 1) * j; };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            if ((i + j) % 2 == 0)
                p.NeuesElement(k(i, j), k(i + 1, j), k(i + 1, j + 1), k(i, j + 1), 1000.0, 0.25, 0.1);
    for (int j = 0; j + 2 <= n; ++j)
        for (int i = 0; i + 2 <= n; ++i)
            if (i % 4 < 2 && j % 4 < 2)
                p.NeuesElement(k(i, j), k(i + 2, j), k(i + 2, j + 2), k(i, j + 2), 1000.0, 0.25, 0.1);
    ASSERT_LE(p.AnzKnoten(), MaxKnoten);
    ASSERT_LE(p.AnzElemente(), MaxElemente);
    ASSERT_GT(4 * p.AnzElemente(), MaxKanten);
    for (int i = 1; i <= p.AnzKnoten(); ++i)
        p.Lager(i, true, true);
    p.Lastfall(1);
    p.Schreibe(Position());
    const Dateistand vorher = Stand(Position());

    EXPECT_FALSE(Starte(Position()));
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{
                                     "Das Netz hat mehr als 6000 Kanten einer Art; es kann nicht ausgewertet werden."});
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    EXPECT_TRUE(Stand(Position()) == vorher);
}

TEST_F(RechenlaufTest, NichtSchreibbaresVerzeichnisHoechstensVierMeldungen)
{
    Wand().Schreibe(Position());
    ASSERT_TRUE(Starte(Position()));
    const Dateistand vorher = Stand(Position());
    // A folder in the place of every temporary file: nothing can be written,
    // as in a read-only directory (the tests run as root).
    for (const auto& [name, inhalt] : vorher)
        ErzeugeVerzeichnis(Position() + name + ".neu~/");
    plattform.meldungen.clear();

    EXPECT_FALSE(Starte(Position()));
    EXPECT_EQ(plattform.Texte(),
              (std::vector<std::string>{"Fehler: Datei \"ELEMENTE1\" kann nicht erstellt werden!",
                                        "Fehler: Datei \"SummeLF*.bin\" kann nicht erstellt werden!",
                                        "Fehler: Datei \"Federn.bin\" kann nicht erstellt werden!",
                                        "Fehler: Die folgenden Dateien können nicht erstellt werden:\n"
                                        "OUTPUTFEM.txt\nKNOTEN2LF1\nKnoten3LF1\nElemente3LF1\nINFO\n"
                                        "Innenkanten1\nInnenkanten2LF1\nInnenkanten4LF1\nIrrKanten\nIrrKanten2\n"
                                        "Aussenkanten1\nAussenkanten2LF1\nAussenkanten4LF1\nKnoten4LF1\n"
                                        "Elemente4LF1\nIrrKanten.bin"}));
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    for (const auto& [name, inhalt] : vorher) {
        Bytes jetzt;
        EXPECT_TRUE(LeseDatei(Position() + name, jetzt) && jetzt == inhalt) << name;
    }
}

// Position A with node loads, a spring and RECOVERY, then position B without
// KNOTEN2LF1, FEDER1 and RECOVERY, in one process: B's files are exactly those
// B gives alone.
TEST_F(RechenlaufTest, ZweiPositionenNacheinanderWieJedeAllein)
{
    auto positionB = [] {
        CPositionsbau p = CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, 2000.0, 0.2, 0.2);
        p.Lastfall(1);
        for (int k = 1; k <= 3; ++k)
            p.Lager(k, true, true);
        p.Kantenlast(1, 3, 3, 1.0, -2.0);
        p.schreibeFedern = false;
        p.Lastfall(1).schreibeKnotenlast = false;
        return p;
    };
    const std::string a = Position("A");
    const std::string b = Position("B");
    positionB().Schreibe(b);
    ASSERT_TRUE(Starte(b));
    const Dateistand allein = Stand(b);
    EXPECT_EQ(allein.count("RECOVERY"), 0u);

    LoescheBaum(b);
    positionB().Schreibe(b);
    CPositionsbau posA = Wand();
    for (int k = 5; k <= 9; ++k)
        posA.Knotenlast(1, k, 1.0, 1.0);
    posA.Schreibe(a);
    Bytes recovery;
    CBinaerSchreiber s(recovery);
    s.F64(3.0);
    s.F64(3.0);
    s.I32(1);
    s.I32(0);
    ASSERT_TRUE(SchreibeDateiAtomar(a + "RECOVERY", recovery));

    ASSERT_TRUE(Starte(a));
    EXPECT_EQ(MitRecovery, 1);
    ASSERT_TRUE(Starte(b));
    EXPECT_EQ(MitRecovery, 0);
    const Dateistand danach = Stand(b);
    EXPECT_EQ(Namen(danach), Namen(allein));
    for (const auto& [name, inhalt] : allein) {
        const auto it = danach.find(name);
        EXPECT_TRUE(it != danach.end() && it->second == inhalt) << name;
    }
}

TEST_F(RechenlaufTest, VerfeinertesNetzGiltNurFuerSeinePosition)
{
    Wand().Schreibe(Position("A"));
    Wand().Schreibe(Position("B"));
    ASSERT_TRUE(SchreibeDateiAtomar(Position("A") + "ASTUFEN", std::string("1")));
    ASSERT_TRUE(Starte(Position("A")));
    EXPECT_EQ(g_NetzVerfeinert, 1);
    ASSERT_TRUE(Starte(Position("A")));  // stays set for its own position
    EXPECT_EQ(g_NetzVerfeinert, 1);
    ASSERT_TRUE(Starte(Position("B")));
    EXPECT_EQ(g_NetzVerfeinert, 0);
}

TEST_F(RechenlaufTest, ZuLangesVerzeichnisZaehltBytes)
{
    // 59 characters "Ä" are 118 bytes: with "/" and "/" 120 bytes are fine,
    // one more character is refused, before anything is read.
    std::string ae;
    for (int i = 0; i < 59; ++i)
        ae += "\xC3\x84";
    const std::string passt = "/" + ae + "/";
    ASSERT_EQ(passt.size(), 120u);
    EXPECT_FALSE(Starte(passt));
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{"Ihr angegebener Datenpfad existiert nicht!"});

    plattform.meldungen.clear();
    const std::string zuLang = "/x" + ae + "/";
    EXPECT_FALSE(Starte(zuLang));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + zuLang);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    EXPECT_EQ(plattform.signaltoene, 2);
}

TEST_F(RechenlaufTest, KnotenOhneFederHabenDieFederkraftPlusNull)
{
    Wand().Schreibe(Position());
    ASSERT_TRUE(Starte(Position()));
    Bytes federn;
    ASSERT_TRUE(LeseDatei(Position() + "Federn.bin", federn));
    ASSERT_EQ(federn.size(), 21 * 24u);
    for (int i = 1; i <= 21; ++i) {
        const std::uint8_t* kraft = federn.data() + 24 * (i - 1) + 16;
        if (i == 16) {
            EXPECT_NE(std::memcmp(kraft, "\0\0\0\0\0\0\0\0", 8), 0);
        } else {
            EXPECT_EQ(std::memcmp(kraft, "\0\0\0\0\0\0\0\0", 8), 0) << "Knoten " << i;
        }
    }
    // the nodes without a spring print "0.00" in the section of spring forces
    Bytes b;
    ASSERT_TRUE(LeseDatei(Position() + "OUTPUTFEM.txt", b));
    const std::string bericht(b.begin(), b.end());
    const std::size_t anfang = bericht.find("--- Federkr");
    const std::size_t ende = bericht.find("--- Schnittgr", anfang);
    ASSERT_NE(anfang, std::string::npos);
    const std::string abschnitt = bericht.substr(anfang, ende - anfang);
    for (int i = 1; i <= 21; ++i) {
        if (i != 16) {
            EXPECT_NE(abschnitt.find("\n" + std::to_string(i) + "\t0.00\t0.00\t\n"), std::string::npos) << i;
        }
    }
}

// The systems the pivot test must not refuse: the cantilever of length 40 h.
TEST_F(RechenlaufTest, SchlankerKragarmWirdBerechnet)
{
    struct SFall {
        int nx, ny, art;
        double faktor;  // deflection of the mesh over that of the beam
        double toleranz;
    } faelle[] = {
        // Centre-point elements have constant strain in each of the ny layers,
        // which leaves the bending stiffness EI (1 - 1/ny^2).
        {40, 4, NichtkonformesElement, 16.0 / 15.0, 0.02},
        {40, 8, NichtkonformesElement, 1.0, 0.02},
        // The exactly integrated rectangle stiffens in bending with elements
        // four times as long as high; it only has to be computed.
        {40, 4, KonformesElement, 0.0, 0.0},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.nx) + " x " + std::to_string(f.ny) + " Art " + std::to_string(f.art));
        TabellenZuruecksetzen();
        plattform.meldungen.clear();
        SKragarm::Modell(40, f.nx, f.ny).Schreibe(Position());
        ASSERT_TRUE(Starte(Position(), f.art));
        EXPECT_TRUE(plattform.meldungen.empty());
        const int spitze = (f.ny / 2) * (f.nx + 1) + f.nx + 1;
        const double v = -g_Knotenergebnis[spitze].verformung[2];
        if (f.faktor > 0.0) {
            EXPECT_NEAR(v / (f.faktor * SKragarm::Balkentheorie(40)), 1.0, f.toleranz);
        }
        EXPECT_GT(v, 0.0);
        EXPECT_NEAR(g_Lastsummen.vektor[0][2], -SKragarm::P, 1e-9);
        EXPECT_NEAR(g_Lastsummen.vektor[1][2], SKragarm::P, 1e-6);
        EXPECT_GT(KleinsterPivotquotient(), 100 * PivotSchwelle);
    }
}

TEST_F(RechenlaufTest, PlatteNurAufWeichenFedernWirdBerechnet)
{
    // 4 m x 2 m, 8 x 4 elements, springs c = 1e-6 E t in x and y at every
    // node of the lower edge and nothing else holding it.
    const double E = 3.0e7, t = 0.25;
    CPositionsbau p = CPositionsbau::Rechtecknetz(8, 4, 4.0, 2.0, E, 0.2, t);
    p.Lastfall(1);
    const float c = static_cast<float>(1e-6 * E * t);
    for (int k = 1; k <= 9; ++k)
        p.Feder(k, c, c);
    for (int e = 25; e <= 32; ++e)  // the top row
        p.Kantenlast(1, e, 3, 1.0, 2.0);
    for (int art : {KonformesElement, NichtkonformesElement}) {
        SCOPED_TRACE(art);
        p.Schreibe(Position());
        ASSERT_TRUE(Starte(Position(), art));
        // the springs alone balance the load: 4 kN in x, 8 kN in y
        EXPECT_NEAR(g_Lastsummen.vektor[0][1], 4.0, 1e-12);
        EXPECT_NEAR(g_Lastsummen.vektor[0][2], 8.0, 1e-12);
        EXPECT_NEAR(g_Lastsummen.vektor[1][1], -4.0, 1e-6);
        EXPECT_NEAR(g_Lastsummen.vektor[1][2], -8.0, 1e-6);
        EXPECT_GT(KleinsterPivotquotient(), 100 * PivotSchwelle);
    }
}


// A deformed state is never evaluated in the linear way: without the formulas
// of the nonlinear analysis the evaluation is refused with its message, the
// run ends "abgebrochen" and no result file is written; a stress asked for all
// the same is not a number. With the formulas the same run is evaluated.
TEST_F(RechenlaufTest, VerformterZustandOhneFormelnVerweigert)
{
    const std::string v = Position();
    Wand().Schreibe(v);
    const std::vector<std::string> eingabe = Namen(Stand(v));
    SBerechnungsoptionen o;
    o.verzeichnis = v;
    BeginneLauf(v);
    GeometrischNichtlinear = 1;  // the fixture left the formulas out
    EXPECT_FALSE(RechneLinear(o, status, nullptr));
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, k_NichtlineareFormelnFehlen);
    EXPECT_EQ(status.status.back(), k_TextAbgebrochen);
    for (const std::string& name : Namen(Stand(v)))
        EXPECT_TRUE(std::find(eingabe.begin(), eingabe.end(), name) != eingabe.end() ||
                    name == "RECOVERY")
            << name << " geschrieben";
    EXPECT_TRUE(std::isnan(BerechneSpannungen(1, 0.0, 0.0).Sxx));
    EXPECT_TRUE(std::isnan(BerechneElementresiduumX(1)));
    EXPECT_TRUE(std::isnan(BerechneRandkraftY(1, 0.0, 1.0, 0.0, 1.0)));

    plattform.meldungen.clear();
    MeldeNichtlineareFormelnAn();
    BeginneLauf(v);
    GeometrischNichtlinear = 1;
    EXPECT_TRUE(RechneLinear(o, status, nullptr));
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(status.status.back(), k_TextErfolgreich);
}

} // namespace
