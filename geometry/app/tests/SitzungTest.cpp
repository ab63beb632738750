// Sessions on the real window as an engineer works: a plate meshed in the
// mesh dialog, supported by clicks on its edge in the support window, saved
// with Ctrl+S, and computed by the solver kernel from the saved files with a
// load case written beside them. The expected numbers are exact: uniform
// tension of a plate clamped at one edge with Poisson's ratio 0 has
// u = sigma / E x, v = 0, and the reactions balance the loads.

#include "Fenstertest.h"

#include "Adaptionseinstellungen.h"
#include "Adaptionsstufe.h"
#include "Beispiel.h"
#include "Berechnungsstart.h"
#include "Geometrieecho.h"
#include "Editorzustand.h"
#include "IrrKnoten.h"
#include "Geometrietabellen.h"
#include "LagerDlg.h"
#include "Laufzustand.h"
#include "Rechenlauf.h"
#include "Tabellen.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <cstring>

using namespace geo;
using namespace geofenster;

namespace {

// Rechne and the last test's rechne return the final status line, so comparing it with this text
// shows that a run went through to its end.
constexpr const char* k_Erfolg = "Berechnung wurde erfolgreich beendet.";

// The solver kernel keeps its results in globals such as g_Knotenergebnis that outlive a test. The
// constructor and the destructor both reset them, so no test starts from, or leaves behind, the
// state of another.
class Sitzung : public FensterTest {
protected:
    Sitzung() { SolverkernZuruecksetzen(Ruecksetzung::Alles); }
    ~Sitzung() override { SolverkernZuruecksetzen(Ruecksetzung::Alles); }

    // Runs one support session from the menu command to the end button; the points are plate
    // coordinates, so (0, 0.5) hits the middle of a left edge of height 1. A failing ASSERT leaves
    // only this helper, and the calling test goes on.
    void LagerBeiKlicks(std::initializer_list<std::pair<float, float>> punkte)
    {
        Befehl(ID_LAGER_SETZEN);
        rahmen->Leerlauf();
        EXPECT_EQ(rahmen->Hinweisleiste()->Feld()->palette().color(QPalette::Base), QColor(255, 255, 255));
        CLagerDlg* lager = Ansicht().Lagerfenster();
        ASSERT_NE(lager, nullptr);
        // No kind of support is chosen here, so the clicks below rely on this button being
        // preselected.
        EXPECT_TRUE(lager->Knopf(1009)->isChecked());  // "Starr"
        for (auto [x, y] : punkte)
            Klick(x, y);
        lager->findChild<QPushButton*>("1")->click();  // "E&nde"
        Leere();
        EXPECT_EQ(LagerModus, 0);
    }

    void Speichere()
    {
        QTest::keyClick(rahmen.get(), Qt::Key_S, Qt::ControlModifier);
        Leere();
    }

    // Load case 1 with node loads Px, written by the record writers.
    void Knotenlasten(std::initializer_list<std::pair<int, double>> lasten)
    {
        // Needs the editor's mesh still loaded, since the table sizes come from its counts.
        // Numbers start at 1, hence one slot more than there are nodes or elements.
        CPositionsbau p;
        p.knoten.resize(static_cast<std::size_t>(geo::AnzKnoten) + 1);
        p.federn.resize(p.knoten.size());
        p.elemente.resize(static_cast<std::size_t>(geo::AnzElemente) + 1);
        // With these four switched off, the parameters, nodes, elements and springs the editor
        // saved stay as they are, and the run really computes the editor's files.
        p.schreibeParameter = p.schreibeKnoten = p.schreibeElemente = p.schreibeFedern = false;
        for (auto [k, px] : lasten)
            p.Knotenlast(1, k, px, 0.0);
        p.Schreibe(Pos("P1"));
    }

    // Computes load case 1 from the files on disk and returns the last status line, or an empty
    // string if the run reported nothing. The numbers themselves are left in the kernel's globals.
    std::string Rechne()
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Pos("P1");
        o.lastfall = 1;
        o.elementart = 1;
        CAufzeichnendeStatusanzeige status;
        RechneLinear(o, status, nullptr);
        return status.status.empty() ? std::string() : status.status.back();
    }

    // Copies four bytes in the machine's byte order, which avoids a misaligned read. Nothing
    // checks the range, so callers assert the size of the buffer first.
    static std::int32_t I32(const Bytes& b, std::size_t stelle)
    {
        std::int32_t w = 0;
        std::memcpy(&w, b.data() + stelle, 4);
        return w;
    }
};

// Splits at line feeds. A closing line feed adds no empty last line, but empty lines in between
// are kept: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::size_t a = 0;
    while (a < text.size()) {
        const std::size_t e = text.find('\n', a);
        z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
        // Without this exit, npos + 1 would wrap to 0 and the loop would start over at the
        // beginning of the text for ever.
        if (e == std::string::npos)
            break;
        a = e + 1;
    }
    return z;
}

// Compares whole lines, so the column spacing of the expected text counts too.
bool Enthaelt(const std::vector<std::string>& zeilen, const std::string& zeile)
{
    return std::find(zeilen.begin(), zeilen.end(), zeile) != zeilen.end();
}

TEST_F(Sitzung, ZweiMalEinsEingespanntGespeichertUndGerechnet)
{
    Starte("P1");
    // The sixth entry sets Poisson's ratio to 0, which the exact solution needs. The empty fields
    // keep the defaults, seen below in D1.TXT as E = 3.000E+07 and thickness 0.200.
    Netz({"1", "1", "2", "1", "", "0", ""});
    ASSERT_EQ(AnzElemente, 2);
    LagerBeiKlicks({{0.0f, 0.5f}});
    Speichere();
    // The message text after << is evaluated only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();

    const std::string p = Pos("P1");
    // Two 32-bit counts, low byte first: (2 + 1) x (1 + 1) = 6 nodes and 2 elements.
    EXPECT_EQ(Inhalt(p + "PARAMETER"), (Bytes{6, 0, 0, 0, 2, 0, 0, 0}));
    const Bytes knoten = Inhalt(p + "KNOTEN1");
    ASSERT_EQ(knoten.size(), 192u);
    for (int k = 1; k <= 6; ++k) {
        // Nodes 1 and 4 are the ends of the clicked edge x = 0. Each node has 32 bytes with its
        // two support flags last, so those of node 4 start at 32 x 3 + 24 = 120.
        const int gehalten = (k == 1 || k == 4) ? 1 : 0;
        EXPECT_EQ(I32(knoten, 32 * (k - 1) + 24), gehalten) << k;
        EXPECT_EQ(I32(knoten, 32 * (k - 1) + 28), gehalten) << k;
    }
    const Bytes elemente = Inhalt(p + "ELEMENTE1");
    ASSERT_EQ(elemente.size(), 1408u);
    EXPECT_EQ(Bytes(elemente.begin() + 692, elemente.begin() + 702), (Bytes{0, 0, 0, 0, 3, 0, 1, 0, 1, 1}));
    // A rigid support is kept in the node flags and not as a spring, so the 6 x 24 bytes stay
    // zero.
    EXPECT_EQ(Inhalt(p + "FEDER1"), Bytes(144, 0));
    const auto echo = Zeilen(Text(p + "ECHO_G.P1"));
    const auto lager = std::find(echo.begin(), echo.end(), "LAGER");
    ASSERT_NE(lager, echo.end());
    // Makes sure that the two lines read after LAGER exist.
    ASSERT_GE(echo.end() - lager, 3);
    EXPECT_EQ(*(lager + 1), "n  n  n  s");
    EXPECT_EQ(*(lager + 2), "n  n  n  n");
    const auto d1 = Zeilen(Text(p + "D1.TXT"));
    EXPECT_TRUE(Enthaelt(d1, "   1  x =  0.000  y =  0.000  cx =  0.000  cy =  0.000"));
    EXPECT_TRUE(Enthaelt(d1, "   1    1    2    3    4 3.000E+07   0.00 0.200"));
    EXPECT_EQ(Text(arbeit + "EXT"), ".P1" + std::string(78, '\0'));
    EXPECT_FALSE(Ansicht().Ansicht().Ungespeichert());

    // 100 kN at each node of the free edge: sigma = 200 / (1 x 0.2) = 1000
    Knotenlasten({{5, 100.0}, {6, 100.0}});
    ASSERT_EQ(Rechne(), k_Erfolg);
    for (int k = 1; k <= 6; ++k) {
        // u = sigma x / E = 1000 x / 3.0E+07 = x / 30000, so the free edge at x = 2 moves by about
        // 6.67E-05.
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], geo::Knotentabelle[k].x / 30000.0, 1e-15) << k;
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], 0.0, 1e-15) << k;
    }
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -100.0, 1e-8);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -100.0, 1e-8);
    for (int e = 1; e <= 2; ++e)
        EXPECT_NEAR(g_Elementspannung[e].mitte[WSxx], 1000.0, 1e-8) << e;
}

// A duplicate as the shell leaves it (ACADGEO, KNOTEN1 and ELEMENTE1, no
// PARAMETER): the mesh rebuilt from the archive is unsaved input, so "x"
// and the double Esc ask before they end the editor; saved once, it is not.
TEST_F(Sitzung, DuplikatFragtVorDemBeenden)
{
    Starte("P1");
    Netz({"1", "1", "2", "1", "", "0", ""});
    LagerBeiKlicks({{0.0f, 0.5f}});
    Speichere();
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    ASSERT_EQ(beendet, 1);
    ASSERT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    const std::string p1 = Pos("P1"), kopie = Pos("P1A");
    ErzeugeVerzeichnis(kopie);
    // The saved echo of P1 serves as the archive from which the copy's mesh is rebuilt.
    ASSERT_TRUE(SchreibeDateiAtomar(kopie + "ACADGEO.P1A", Inhalt(p1 + "ECHO_G.P1")));
    ASSERT_TRUE(SchreibeDateiAtomar(kopie + "KNOTEN1", Inhalt(p1 + "KNOTEN1")));
    ASSERT_TRUE(SchreibeDateiAtomar(kopie + "ELEMENTE1", Inhalt(p1 + "ELEMENTE1")));

    // Clears earlier messages and queues a single answer, so gefragt can insist on exactly one
    // question since this call. Call it before each attempt to leave.
    auto frage = [&](Antwort antwort) {
        plattform.meldungen.clear();
        plattform.antworten = {antwort};
    };
    auto gefragt = [&] {
        return plattform.meldungen.size() == 1 &&
               plattform.meldungen[0].text == "Sollen die Änderungen gespeichert werden?" &&
               plattform.meldungen[0].titel == "Speichern ?" &&
               plattform.meldungen[0].knoepfe == Knoepfe::JaNeinAbbrechen;
    };
    Neustart("P1A");
    ASSERT_EQ(AnzElemente, 2);
    frage(Antwort::Abbrechen);
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    EXPECT_TRUE(gefragt());
    EXPECT_EQ(beendet, 1);
    frage(Antwort::Nein);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    QTest::keyClick(&Ansicht(), Qt::Key_Escape);
    EXPECT_TRUE(gefragt());
    EXPECT_EQ(beendet, 2);
    // Answering no must write nothing; the next start also depends on this, as it needs the copy
    // without PARAMETER again.
    EXPECT_FALSE(DateiVorhanden(kopie + "PARAMETER"));

    Neustart("P1A");
    frage(Antwort::Ja);
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    EXPECT_TRUE(gefragt());
    EXPECT_EQ(beendet, 3);
    EXPECT_EQ(Inhalt(kopie + "PARAMETER"), Inhalt(p1 + "PARAMETER"));
    EXPECT_TRUE(DateiVorhanden(kopie + "ECHO_G.P1A"));

    Neustart("P1A");
    // The queued answer is cancel, so a question that should not come would also keep the editor
    // open and leave beendet at 3.
    frage(Antwort::Abbrechen);
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    EXPECT_EQ(beendet, 4);
}

TEST_F(Sitzung, VierMalZweiHalbmeterElemente)
{
    Starte("P1");
    Netz({"0.5", "0.5", "4", "2", "", "0", ""});
    ASSERT_EQ(AnzKnoten, 15);
    // The left edge consists of two element sides of 0.5, and each needs a click at its own
    // middle.
    LagerBeiKlicks({{0.0f, 0.25f}, {0.0f, 0.75f}});
    Speichere();
    EXPECT_TRUE(plattform.meldungen.empty());
    for (int k : {1, 4, 12})
        EXPECT_EQ(Knotentabelle[k].x, 0.0) << k;
    // The middle node collects half the load of both adjoining sides, the corners half of one. The
    // sum is again 200 kN on 1 x 0.2, so sigma stays 1000 and the displacements follow the same
    // formula.
    Knotenlasten({{9, 50.0}, {10, 100.0}, {15, 50.0}});
    ASSERT_EQ(Rechne(), k_Erfolg);
    for (int k = 1; k <= 15; ++k) {
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], geo::Knotentabelle[k].x / 30000.0, 1e-15) << k;
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], 0.0, 1e-15) << k;
    }
    EXPECT_NEAR(g_Knotenlast[1].lagerkraft[1], -50.0, 1e-8);
    EXPECT_NEAR(g_Knotenlast[4].lagerkraft[1], -100.0, 1e-8);
    EXPECT_NEAR(g_Knotenlast[12].lagerkraft[1], -50.0, 1e-8);
}

// "Ganzer Rand" with Elastisch keeps the stiffness typed in every line of the
// outline, so the springs survive the geometry core's rule.
TEST_F(Sitzung, GanzerRandElastischBehaeltDieFedern)
{
    Starte("P1");
    Netz({"1", "1", "2", "1", "", "", ""});
    Befehl(ID_LAGER_SETZEN);
    CLagerDlg* lager = Ansicht().Lagerfenster();
    ASSERT_NE(lager, nullptr);
    lager->Knopf(1011)->click();
    lager->Steifigkeitsfeld()->clear();
    QTest::keyClicks(lager->Steifigkeitsfeld(), "5000");
    lager->findChild<QPushButton*>("1008")->click();  // "Ganzer &Rand"
    Leere();
    EXPECT_EQ(GanzerRandAngefordert, 0);
    int randlinien = 0;
    for (int l = 1; l <= AnzLinien; ++l) {
        const Liniensatz& li = Linientabelle[l];
        if (li.Element == 0)
            continue;
        // Only sides on the outline may take the springs; the line between the two elements has to
        // stay without support.
        const bool aussen = Elementtabelle[li.Element].lage[li.Seite] == 1;
        EXPECT_EQ(li.Lagerart, aussen ? CodeElastisch : CodeKeins) << l;
        if (aussen) {
            ++randlinien;
            EXPECT_EQ(Federsteifigkeit(li), 5000.0f) << l;
        }
    }
    // Two sides each at the bottom and top, one each at the left and right.
    EXPECT_EQ(randlinien, 6);
    for (int k = 1; k <= AnzKnoten; ++k) {
        EXPECT_EQ(Knotentabelle[k].rb[1], 0) << k;
        // All six nodes of this mesh lie on the outline, so each must carry spring stiffness in at
        // least one direction while its rigid flag stays 0.
        EXPECT_GT(Federtabelle[k].wert[1] + Federtabelle[k].wert[2], 0.0f) << k;
    }
    EXPECT_TRUE(Ansicht().Ansicht().Ungespeichert());
}


// The example wall refined by an adaptive run of the solver (h-Adaption,
// settings as they start), opened in the editor's window, saved with Ctrl+S
// and left with x: the linear run of the saved position computes the
// adaptive run's last level again, with the same nodes, the same 30 held
// nodes and the same displacements.
TEST_F(Sitzung, VerfeinertesBeispielGeoeffnetGespeichertUndGerechnet)
{
    const std::string p = Pos("BEISPIEL");
    {
        const CPositionsbau b = Beispielwandscheibe();
        b.Schreibe(p);
        // EchoText takes no argument and works from the shared geometry state, so the mesh and
        // MASTERELEMENT must be set before it is called. The editor is reset only afterwards.
        UebernimmNetz(b);
        const SBeispielnetz n = BeispielRegelnetz();
        geo::MASTERELEMENT = {n.dx, n.dy, n.nx, n.ny, n.emodul, n.nue, n.dicke};
        ASSERT_TRUE(SchreibeDateiAtomar(p + "ECHO_G.BEISPIEL", geo::EchoText()));
        EditorUndZeichnungZuruecksetzen();
        geo::Programmverzeichnis = arbeit;
    }
    // Clears the kernel's tables, run state, irregular nodes and adaption state before each run,
    // so the second run cannot lean on what the adaptive one left in memory.
    auto rechne = [&](bool hAdaption) {
        TabellenZuruecksetzen();
        LaufzustandZuruecksetzen();
        g_IrrKno.Leere();
        AdaptionszustandZuruecksetzen();
        AdaptionseinstellungenZuruecksetzen();
        SBerechnungsoptionen o;
        o.verzeichnis = p;
        o.lastfall = 1;
        o.hAdaption = hAdaption;
        CAufzeichnendeStatusanzeige status;
        StarteBerechnung(o, status, nullptr);
        return status.status.empty() ? std::string() : status.status.back();
    };
    // Counts a node once, even if it is held in both directions.
    auto gehalten = [] {
        int n = 0;
        for (int k = 1; k <= g_Info.AnzKnoten; ++k)
            n += g_Knoten[k].rb[1] != 0 || g_Knoten[k].rb[2] != 0;
        return n;
    };
    ASSERT_EQ(rechne(true), k_Erfolg);
    const int knoten = g_Info.AnzKnoten;
    ASSERT_GT(knoten, 561);
    // Copies are needed because the second run overwrites g_Knotenergebnis.
    std::vector<double> u, v;
    for (int k = 1; k <= knoten; ++k) {
        u.push_back(g_Knotenergebnis[k].verformung[1]);
        v.push_back(g_Knotenergebnis[k].verformung[2]);
    }
    EXPECT_EQ(gehalten(), 30);
    const Bytes irrKno = Inhalt(p + "IrrKno.bin");
    ASSERT_GT(irrKno.size(), 4u);

    Starte("BEISPIEL");
    EXPECT_EQ(geo::AnzKnoten, knoten);
    Speichere();
    QTest::keyClick(&Ansicht(), Qt::Key_X);
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    // Opening and saving in the editor must leave this file of the adaptive run unchanged byte for
    // byte.
    EXPECT_EQ(Inhalt(p + "IrrKno.bin"), irrKno);
    // saved by the editor: its own echo with the LAGER block
    EXPECT_NE(Text(p + "ECHO_G.BEISPIEL").find("\nLAGER\n"), std::string::npos);

    ASSERT_EQ(rechne(false), k_Erfolg);
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    // Stops here if the counts differ, since the loop below indexes u and v, which start at 0,
    // with k - 1.
    ASSERT_EQ(g_Info.AnzKnoten, knoten);
    EXPECT_EQ(gehalten(), 30);
    for (int k = 1; k <= knoten; ++k) {
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[1], u[static_cast<std::size_t>(k - 1)], 1e-9) << k;
        EXPECT_NEAR(g_Knotenergebnis[k].verformung[2], v[static_cast<std::size_t>(k - 1)], 1e-9) << k;
    }
}

} // namespace

