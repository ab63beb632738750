// The goal quantity: its dual loads do on a nodal field the work of the goal
// quantity of that field (point values inside an element, at a node, at a
// hanging node; cuts through whole elements), the search of the element that
// holds a point, the goal definition file, and the refusals.
#include "Adaptivumgebung.h"
#include "AdaptivTestlauf.h"
#include "Dateinamen.h"
#include "Laufzustand.h"
#include "Netze.h"
#include "Tabellenlader.h"
#include "Zielgroesse.h"

#include <cmath>
#include <functional>
#include <memory>

namespace {

constexpr double E = 1000.0, NU = 0.25, T = 0.1;

class ZielgroesseTest : public AdaptivTest {
protected:
    ZielgroesseTest() : kno(MaxKnotenobjekte) { ZielgroesseZuruecksetzen(); }
    ~ZielgroesseTest() override { ZielgroesseZuruecksetzen(); }

    // The position into the tables and the node objects.
    void Lade(const CPositionsbau& p)
    {
        LadeInTabellen(p);
        for (int n = 1; n <= p.AnzKnoten(); ++n)
            kno[n - 1].Geo = p.knoten[n];
    }
    // Work of the node loads of the node objects on the nodal field f.
    double Arbeit(const std::function<std::pair<double, double>(double, double)>& f) const
    {
        double w = 0.0;
        for (int n = 1; n <= g_Info.AnzKnoten; ++n) {
            const auto [u, v] = f(g_Knoten[n].x, g_Knoten[n].y);
            w += kno[n - 1].lc.knotenlast[1] * u + kno[n - 1].lc.knotenlast[2] * v;
        }
        return w;
    }
    int Belastet() const
    {
        int b = 0;
        for (int n = 1; n <= g_Info.AnzKnoten; ++n)
            if (kno[n - 1].lc.knotenlast[1] != 0.0 || kno[n - 1].lc.knotenlast[2] != 0.0)
                ++b;
        return b;
    }
    Zielgroesse& Punkt(int groesse, double x, double y)
    {
        g_Zielgroesse.Art = 0;
        g_Zielgroesse.Groesse = groesse;
        g_Zielgroesse.x = x;
        g_Zielgroesse.y = y;
        return g_Zielgroesse;
    }
    Zielgroesse& Schnitt(int groesse, double xs, double xe, double ys, double ye)
    {
        g_Zielgroesse.Art = 1;
        g_Zielgroesse.Groesse = groesse;
        g_Zielgroesse.xStart = xs;
        g_Zielgroesse.xEnde = xe;
        g_Zielgroesse.yStart = ys;
        g_Zielgroesse.yEnde = ye;
        return g_Zielgroesse;
    }
    void SchreibeDefinition(const Bytes& b)
    {
        ErzeugeVerzeichnis(Position());
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "EINFLUSSPARAMETER", b));
    }

    std::vector<Knoten> kno;
};

constexpr double s = 0.002;
const double C = E / (1 - NU * NU);
const double G = E / (2 * (1 + NU));

std::pair<double, double> Dehnung(double x, double) { return {s * x, 0.0}; }
std::pair<double, double> Querdehnung(double, double y) { return {0.0, s * y}; }
std::pair<double, double> Schub(double, double y) { return {s * y, 0.0}; }

TEST_F(ZielgroesseTest, PunktwerteLeistenIhreArbeit)
{
    Lade(NetzMitHaengendenKnotenAufAllenSeiten(E, NU, T));
    struct SFall {
        const char* ort;
        double x, y;
        int knoten;  // node at the point
        int elemente;  // elements whose nodes carry the load
    };
    // inside an element, on an interior node (four elements), on a hanging
    // node (two small elements and the large one)
    for (const SFall& f : {SFall{"Element", 4.6, 1.3, 0, 1}, SFall{"Knoten", 2.0, 2.0, 6, 4},
                           SFall{"haengend", 3.0, 2.0, 17, 3}, SFall{"Mitte", 3.0, 3.0, 21, 4}}) {
        struct SGroesse {
            int groesse;
            std::pair<double, double> (*feld)(double, double);
            double soll;
        };
        for (const SGroesse& g : {SGroesse{0, Dehnung, T * C * s}, SGroesse{1, Dehnung, T * C * NU * s},
                                  SGroesse{1, Querdehnung, T * C * s}, SGroesse{2, Schub, T * G * s},
                                  SGroesse{0, Schub, 0.0}, SGroesse{3, Dehnung, T * s * f.x},
                                  SGroesse{4, Querdehnung, T * s * f.y}}) {
            ASSERT_TRUE(Punkt(g.groesse, f.x, f.y).BerechneDualeLast(kno.data())) << f.ort;
            EXPECT_NEAR(Arbeit(g.feld), g.soll, 1e-12) << f.ort << " Größe " << g.groesse;
            EXPECT_EQ(g_Zielgroesse.KnotenNrAmPunkt, f.knoten) << f.ort;
        }
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZielgroesseTest, VerschiebungImElementBelastetSeineVierKnoten)
{
    Lade(NetzMitHaengendenKnotenAufAllenSeiten(E, NU, T));
    ASSERT_TRUE(Punkt(3, 4.6, 1.3).BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 4);
    double fx = 0.0, fy = 0.0;
    for (int m = 1; m <= 4; ++m) {
        fx += kno[g_Elemente[3].knoten[m] - 1].lc.knotenlast[1];
        fy += kno[g_Elemente[3].knoten[m] - 1].lc.knotenlast[2];
    }
    EXPECT_NEAR(fx, T, 1e-15);
    EXPECT_EQ(fy, 0.0);
    // at node 1 (0.3 of the way from x = 6, 0.65 from y = 0): (1-0.3)(1-0.65) t
    EXPECT_NEAR(kno[g_Elemente[3].knoten[1] - 1].lc.knotenlast[1], 0.7 * 0.35 * T, 1e-15);

    // an interior node of a regular part of the mesh: a quarter from each of
    // its four elements
    ASSERT_TRUE(Punkt(4, 2.0, 2.0).BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 1);
    EXPECT_NEAR(kno[5].lc.knotenlast[2], T, 1e-15);
}

TEST_F(ZielgroesseTest, SenkrechterSchnittDurchDreiElemente)
{
    // columns of width 1.5, rows of height 1; the cut at x = 2.0 starts on the
    // bottom of the column and ends inside its third element
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 3, 6.0, 3.0, E, NU, T);
    Lade(p);
    ASSERT_TRUE(Schnitt(0, 2.0, 2.0, 0.0, 2.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Dehnung), T * C * s * 3.0, 1e-12);  // the full heights, not 2.5
    EXPECT_EQ(Belastet(), 8);  // the two node columns of the three elements
    ASSERT_TRUE(Schnitt(1, 2.0, 2.0, 0.0, 2.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Schub), T * G * s * 3.0, 1e-12);
    // a horizontal cut through a row of four: width 6
    ASSERT_TRUE(Schnitt(2, 0.0, 6.0, 1.5, 1.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Querdehnung), T * C * s * 6.0, 1e-12);
    ASSERT_TRUE(Schnitt(3, 0.0, 4.0, 1.5, 1.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Dehnung), 0.0, 1e-12);
    EXPECT_NEAR(Arbeit([](double x, double) { return std::pair{0.0, s * x}; }), T * G * s * 4.5, 1e-12);
    EXPECT_TRUE(plattform.meldungen.empty());

    // the cut as the load editor writes it: from node 1 of the first to the
    // top of the last element
    ASSERT_TRUE(Schnitt(0, 2.0, 2.0, 0.0, 3.0).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Dehnung), T * C * s * 3.0, 1e-12);
}

TEST_F(ZielgroesseTest, SchnittDurchVerfeinerteElemente)
{
    // column x in [2, 4]: heights 2, 1, 1, 2 (with hanging nodes beside)
    Lade(NetzMitHaengendenKnotenAufAllenSeiten(E, NU, T));
    ASSERT_TRUE(Schnitt(0, 2.5, 2.5, 0.0, 5.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Dehnung), T * C * s * 6.0, 1e-12);
    // a start inside the first element: still every element of the row once
    ASSERT_TRUE(Schnitt(2, 0.5, 5.0, 3.5, 3.5).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Querdehnung), T * C * s * 6.0, 1e-12);
    ASSERT_TRUE(Schnitt(0, 3.5, 3.5, 1.9, 5.0).BerechneDualeLast(kno.data()));
    EXPECT_NEAR(Arbeit(Dehnung), T * C * s * 6.0, 1e-12);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZielgroesseTest, SchnittDerNichtVerfolgtWerdenKann)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 3, 6.0, 3.0, E, NU, T);
    Lade(p);
    // on a column boundary the probe walks up the left column and leaves the
    // mesh without meeting the end element
    EXPECT_FALSE(Schnitt(0, 1.5, 1.5, 0.0, 2.5).BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 0);
    // given from its upper end
    EXPECT_FALSE(Schnitt(0, 2.0, 2.0, 2.5, 0.2).BerechneDualeLast(kno.data()));
    // neither horizontal nor vertical
    EXPECT_FALSE(Schnitt(0, 1.0, 2.0, 0.5, 1.0).BerechneDualeLast(kno.data()));
    // an end outside the plate
    EXPECT_FALSE(Schnitt(2, 1.0, 7.0, 1.5, 1.5).BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 0);
    ASSERT_EQ(plattform.meldungen.size(), 4u);
    EXPECT_NE(plattform.meldungen[0].text.find("lässt sich nicht bis zu seinem Ende verfolgen"), std::string::npos);
    EXPECT_NE(plattform.meldungen[1].text.find("lässt sich nicht bis zu seinem Ende verfolgen"), std::string::npos);
    EXPECT_NE(plattform.meldungen[2].text.find("weder waagerecht noch senkrecht"), std::string::npos);
    EXPECT_NE(plattform.meldungen[3].text.find("außerhalb der Scheibe"), std::string::npos);
}

TEST_F(ZielgroesseTest, PunktAusserhalbUndKeineDefinition)
{
    Lade(NetzMitHaengendenKnotenAufAllenSeiten(E, NU, T));
    // loads of an earlier level go: every node of the mesh starts from 0
    for (int n = 0; n < g_Info.AnzKnoten; ++n)
        kno[n].lc.knotenlast[1] = 1.0;
    EXPECT_FALSE(Punkt(0, 7.0, 1.0).BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 0);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Der Punkt der Zielgröße (7.000, 1.000) liegt in keinem Element der Scheibe!\n"
              "Die Berechnung wird abgebrochen.");
    for (int n = 0; n < g_Info.AnzKnoten; ++n)
        kno[n].lc.knotenlast[2] = 1.0;
    g_Zielgroesse.Art = -1;
    EXPECT_TRUE(g_Zielgroesse.BerechneDualeLast(kno.data()));
    EXPECT_EQ(Belastet(), 0);
}

TEST_F(ZielgroesseTest, ElementDesPunkts)
{
    Lade(CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, E, NU, T));
    EXPECT_EQ(LiegtImNetz(0.5, 0.5), 1);
    EXPECT_EQ(LiegtImNetz(1.5, 1.5), 4);
    // on the common side of 1 and 2: the higher number
    EXPECT_EQ(LiegtImNetz(1.0, 0.5), 2);
    EXPECT_EQ(LiegtImNetz(0.5, 1.0), 3);
    // on the outline
    EXPECT_EQ(LiegtImNetz(0.5, 0.0), 1);
    EXPECT_EQ(LiegtImNetz(2.0, 1.5), 4);
    // 0.0005 from the centre node: the first element with that corner
    EXPECT_EQ(LiegtImNetz(1.0005, 1.0), 1);
    EXPECT_EQ(LiegtImNetz(1.0, 0.9995), 1);
    EXPECT_EQ(LiegtImNetz(2.5, 1.0), 0);
    EXPECT_EQ(LiegtImNetz(-0.01, 1.0), 0);
    std::int16_t e = 7;
    LiegtImNetz(e, 1.2, 0.3);
    EXPECT_EQ(e, 2);
    const SZielpunkt o = OrtDesZielpunkts(1.0, 1.0);
    EXPECT_EQ(o.element, 1);
    EXPECT_EQ(o.knoten, 5);
    EXPECT_EQ(OrtDesZielpunkts(1.0, 0.5).knoten, 0);
    EXPECT_EQ(BildeBetrag(-2.5), 2.5);
}

TEST_F(ZielgroesseTest, DefinitionAusDerDatei)
{
    Zielgroesse z;
    EXPECT_EQ(z.LeseEinflussparameter(Position()), -1);  // no file
    Einflussparameter p;
    p.Art = 1;
    p.x = 1.0;
    p.y = 2.0;
    p.Groesse = 3;
    p.xStart = 0.5;
    p.xEnde = 4.0;
    p.yStart = p.yEnde = 2.5;
    Bytes b;
    CBinaerSchreiber w(b);
    SchreibeSatz(w, p);
    SchreibeDefinition(b);
    EXPECT_EQ(z.LeseEinflussparameter(Position()), 1);
    EXPECT_EQ(z.Groesse, 3);
    EXPECT_EQ(z.xStart, 0.5);
    EXPECT_EQ(z.xEnde, 4.0);
    EXPECT_EQ(z.yEnde, 2.5);
    EXPECT_EQ(z.x, 1.0);

    // unusable files: none defined
    struct SFall {
        const char* was;
        std::function<void(Einflussparameter&)> aendere;
        std::size_t laenge;
    };
    for (const SFall& f : {SFall{"kurz", [](Einflussparameter&) {}, 55},
                           SFall{"Art 2", [](Einflussparameter& q) { q.Art = 2; }, 56},
                           SFall{"Art -1", [](Einflussparameter& q) { q.Art = -1; }, 56},
                           SFall{"Größe 4 am Schnitt", [](Einflussparameter& q) { q.Groesse = 4; }, 56},
                           SFall{"Größe 5 am Punkt", [](Einflussparameter& q) { q.Art = 0; q.Groesse = 5; }, 56},
                           SFall{"Größe -1", [](Einflussparameter& q) { q.Groesse = -1; }, 56},
                           SFall{"NaN", [](Einflussparameter& q) { q.yStart = std::nan(""); }, 56},
                           SFall{"unendlich", [](Einflussparameter& q) { q.x = INFINITY; }, 56}}) {
        Einflussparameter q = p;
        f.aendere(q);
        Bytes c;
        CBinaerSchreiber wc(c);
        SchreibeSatz(wc, q);
        c.resize(f.laenge);
        SchreibeDefinition(c);
        EXPECT_EQ(z.LeseEinflussparameter(Position()), -1) << f.was;
    }
    // a longer file: the record at its start
    Bytes lang = b;
    lang.resize(80, 0);
    SchreibeDefinition(lang);
    EXPECT_EQ(z.LeseEinflussparameter(Position()), 1);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ZielgroesseTest, DualesProblemNimmtDieLinearisiertenFormeln)
{
    // about a state without displacement the linearised forms are the linear
    // ones
    Lade(CPositionsbau::Rechtecknetz(2, 2, 2.0, 2.0, E, NU, T));
    Zielgroesse linear;
    Zielgroesse dual;
    for (int g = 0; g < 3; ++g) {
        auto form = [&](Zielgroesse& z, bool d) {
            DualesProblem = d ? 1 : 0;
            switch (g) {
            case 0: z.DualeLastSxx(E, NU, 1.0, 1.0, 0.3, 0.6, 1); break;
            case 1: z.DualeLastSyy(E, NU, 1.0, 1.0, 0.3, 0.6, 1); break;
            default: z.DualeLastSxy(E, NU, 1.0, 1.0, 0.3, 0.6, 1); break;
            }
        };
        form(linear, false);
        form(dual, true);
        for (int i = 1; i <= 8; ++i)
            EXPECT_NEAR(dual.DualeLast[i], linear.DualeLast[i], 1e-9 * E) << g << " " << i;
        DualesProblem = 1;
        dual.DualeLastSxxI(E, NU, 1.0, 1.0, 0.3, 1);
        DualesProblem = 0;
        linear.DualeLastSxxI(E, NU, 1.0, 1.0, 0.3, 1);
        for (int i = 1; i <= 8; ++i)
            EXPECT_NEAR(dual.DualeLast[i], linear.DualeLast[i], 1e-9 * E) << i;
        DualesProblem = 1;
        dual.DualeLastSyxI(E, NU, 1.0, 1.0, 0.7, 1);
        DualesProblem = 0;
        linear.DualeLastSyxI(E, NU, 1.0, 1.0, 0.7, 1);
        for (int i = 1; i <= 8; ++i)
            EXPECT_NEAR(dual.DualeLast[i], linear.DualeLast[i], 1e-9 * E) << i;
    }
    // the displacement forms do not depend on the flag
    DualesProblem = 1;
    dual.DualeLastUx(E, NU, 1.0, 2.0, 0.25, 0.5);
    EXPECT_DOUBLE_EQ(dual.DualeLast[1], 0.75 * 0.75);
    EXPECT_DOUBLE_EQ(dual.DualeLast[5], 0.25 * 0.25);
    EXPECT_EQ(dual.DualeLast[2], 0.0);
    DualesProblem = 0;
}

TEST_F(ZielgroesseTest, ZielelementeFolgenDerVerfeinerung)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(3, 3, 3.0, 3.0, E, NU, T);
    for (int k : {1, 2, 3, 4})
        p.Lager(k, true, true);
    p.Kantenlast(1, 8, 3, 0.0, -1.0);
    CAdaptivTestlauf lauf(p, Position());
    ASSERT_TRUE(lauf.Starte());
    // a point at the centre of element 5 (1.5, 1.5)
    Zielgroesse& z = Punkt(0, 1.5, 1.5);
    z.SucheZielelemente(lauf.Kno(), lauf.Startelemente().data(), 9);
    EXPECT_EQ(z.AnzZielelemente, 1);
    EXPECT_EQ(z.Zielelemente[0], lauf.Startelemente()[4]);
    EXPECT_EQ(z.AnzZielknoten, 4);
    EXPECT_EQ(z.KnotenAmPunkt, nullptr);

    ASSERT_EQ(lauf.Markiere(0, {5}), 1);
    ASSERT_GT(lauf.Verfeinere(0), 0u);
    ASSERT_TRUE(lauf.Rechne());
    // the tables hold the refined mesh; its centre node is the goal point
    ASSERT_TRUE(z.AktualisiereZielelemente(lauf.Kno()));
    EXPECT_EQ(z.AnzZielelemente, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(z.Zielelemente[i]->GibVater(), lauf.Startelemente()[4]);
    ASSERT_NE(z.KnotenAmPunkt, nullptr);
    EXPECT_EQ(z.KnotenAmPunkt->Geo.x, 1.5);
    EXPECT_EQ(z.AnzZielknoten, 8);
    EXPECT_NE(z.KnotenNrAmPunkt, 0);
    // the dual load of the refined mesh does the work of sxx
    double w = 0.0;
    for (int n = 1; n <= g_Info.AnzKnoten; ++n)
        w += lauf.KnotenNr(n).lc.knotenlast[1] * s * g_Knoten[n].x;
    EXPECT_NEAR(w, T * C * s, 1e-12);
}

} // namespace
