// Numbers that are no numbers, or lie outside their field's range, in the
// files the load editor reads: a load file with such a number is refused
// like a damaged one (its message, its list empty, nothing of it stored
// again), a settings file's value is not used (the default stands, no
// message), a model the drawing cannot show ends the editor. Whatever was
// read, a store writes only finite numbers.
#include "Dreifaelle.h"

#include <ostream>

#include <functional>
#include <limits>

using namespace last;

namespace {

constexpr double k_NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double k_Inf = std::numeric_limits<double>::infinity();

// Overwrites bytes of a file at a place with a value's bytes.
template <typename T>
void Setze(const std::string& pfad, std::size_t stelle, T wert)
{
    Bytes b = Inhalt(pfad);
    ASSERT_LE(stelle + sizeof(T), b.size()) << pfad;
    std::memcpy(b.data() + stelle, &wert, sizeof(T));
    SchreibeDateiAtomar(pfad, b);
}

Bytes Doubles(std::initializer_list<double> werte)
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (double w : werte)
        s.F64(w);
    return b;
}

struct SZahlfall {
    const char* name;
    // damages a file of the three cases (position directory, working folder)
    std::function<void(const std::string& pos, const std::string& arbeit)> schaden;
    // the file the message names ("" for none)
    const char* gemeldet;
    // what the start made of it
    std::function<void()> pruefung;
    // what the message says after "ist beschädigt." (of the position
    // directory), when more
    std::function<std::string(const std::string& pos)> nachsatz = {};
};
void PrintTo(const SZahlfall& f, std::ostream* os) { *os << f.name; }

class ZahlenpruefungTest : public LastTest, public ::testing::WithParamInterface<SZahlfall> {};

// The three cases, one number damaged; the start, a store of case 1 and a
// restart, which shows no message: the store replaced what the start
// refused (so the refusal does not come back at every start).
TEST_P(ZahlenpruefungTest, UngueltigeZahlWirdNichtUebernommen)
{
    const SZahlfall& f = GetParam();
    SchreibePosition(PositionP());
    ASSERT_TRUE(Starte());
    ASSERT_TRUE(SpeichereDreiFaelle());
    Knotenlasten[15].knotenlast[2] = -4.0;
    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    f.schaden(Pos(), arbeit);

    plattform.meldungen.clear();
    ASSERT_TRUE(Starte());
    if (*f.gemeldet) {
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + Pos() + f.gemeldet + " ist beschädigt." +
                                                   (f.nachsatz ? f.nachsatz(Pos()) : std::string()));
        EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler");
    } else {
        EXPECT_TRUE(plattform.meldungen.empty());
    }
    EXPECT_EQ(Lastfallkopf.LFNr, 1);
    f.pruefung();

    SetzeNummer(1);
    ASSERT_EQ(SpeichereLastfall(), 1);
    EXPECT_EQ(NichtEndlichGespeichert(Pos(), ".P", 1), "");
    const Bytes meml = Inhalt(arbeit + "MEML");
    for (std::size_t i = 0; i + 4 <= meml.size(); i += 4) {
        float m = 0;
        std::memcpy(&m, meml.data() + i, 4);
        EXPECT_TRUE(std::isfinite(m)) << i;
    }

    plattform.meldungen.clear();
    ASSERT_TRUE(Starte());
    for (const SMeldung& m : plattform.meldungen)
        ADD_FAILURE() << m.text;
}

// The lists of case 1 as the start read them.
void Listen(int punkte, int linien, int rand)
{
    EXPECT_EQ(Lastfallkopf.AnzPunktlasten, punkte);
    EXPECT_EQ(Lastfallkopf.AnzLinienlasten, linien);
    EXPECT_EQ(Lastfallkopf.AnzRandlasten, rand);
}

// The uniform load of case 1 as its block of the echo holds it.
void GleichlastAusEcho()
{
    EXPECT_EQ(Lastfallkopf.GleichlastVorhanden, 1);
    EXPECT_EQ(Lastfallkopf.gx, 0.0);
    EXPECT_EQ(Lastfallkopf.gy, -3.0);
}
std::string NachsatzGleichlastAusEcho(const std::string& pos)
{
    return " Die Gleichlast (g_x = 0.000 kN/m², g_y = -3.000 kN/m²) wird aus dem Lastfall 1 der Datei " + pos +
           "ECHO_L.P übernommen und beim nächsten Speichern wieder in die Datei Gleichlast geschrieben.";
}

// The extents and centre of the drawing: those of the nodes of P.
void Ausdehnung(float xa, float xb, float xm, float ym)
{
    EXPECT_EQ(xmin, xa);
    EXPECT_EQ(xmax, xb);
    EXPECT_EQ(xmitte, xm);
    EXPECT_EQ(ymitte, ym);
}

INSTANTIATE_TEST_SUITE_P(
    Dateien, ZahlenpruefungTest,
    ::testing::Values(
        // SOURCE: Px of point load 1 (offset 8, float)
        SZahlfall{"SourceNaN", [](auto& p, auto&) { Setze(p + "SOURCE01.P", 8, static_cast<float>(k_NaN)); },
                  "SOURCE01.P", [] { Listen(0, 1, 1); }},
        // LLOAD: x_nach (offset 8, float), px[5] (offset 32 + 40, double)
        SZahlfall{"LloadUnendlich", [](auto& p, auto&) { Setze(p + "LLOAD01.P", 8, static_cast<float>(k_Inf)); },
                  "LLOAD01.P", [] { Listen(1, 0, 1); }},
        SZahlfall{"LloadTeilpunktNaN", [](auto& p, auto&) { Setze(p + "LLOAD01.P", 72, k_NaN); }, "LLOAD01.P",
                  [] { Listen(1, 0, 1); }},
        // ELOAD: x_Anfang (offset 0), Typ (offset 24, int16)
        SZahlfall{"EloadNaN", [](auto& p, auto&) { Setze(p + "ELOAD01.P", 0, static_cast<float>(k_NaN)); },
                  "ELOAD01.P", [] { Listen(1, 1, 0); }},
        SZahlfall{"EloadArt3000", [](auto& p, auto&) { Setze(p + "ELOAD01.P", 24, std::int16_t{3000}); },
                  "ELOAD01.P", [] { Listen(1, 1, 0); }},
        // PL: gx (offset 20), AnzTeilpunkte (offset 6): the header is not
        // read, so none of its lists
        SZahlfall{"KopfGleichlastNaN", [](auto& p, auto&) { Setze(p + "PL01.P", 20, k_NaN); }, "PL01.P",
                  [] {
                      Listen(0, 0, 0);
                      EXPECT_EQ(Lastfallkopf.Titel, "");
                  }},
        SZahlfall{"KopfTeilpunkteNegativ", [](auto& p, auto&) { Setze(p + "PL01.P", 6, std::int16_t{-1}); },
                  "PL01.P", [] { Listen(0, 0, 0); }},
        // KNOTEN2LF1: Py of node 15 (record 15, offset 40); ELEMENTE2LF1: py of
        // element 3 (record 3, offset 16)
        SZahlfall{"KnotenlastNaN", [](auto& p, auto&) { Setze(p + "KNOTEN2LF1", 14 * 72 + 40, k_NaN); },
                  "KNOTEN2LF1",
                  [] {
                      EXPECT_EQ(Knotenlasten[15].knotenlast[2], 0.0);
                      Listen(1, 1, 1);
                  }},
        SZahlfall{"ElementlastUnendlich", [](auto& p, auto&) { Setze(p + "ELEMENTE2LF1", 2 * 216 + 16, -k_Inf); },
                  "ELEMENTE2LF1",
                  [] {
                      for (int e = 1; e <= 8; ++e)
                          EXPECT_EQ(Elementlasten[e].flaechenlast[2], 0.0) << e;
                      EXPECT_EQ(Knotenlasten[15].knotenlast[2], -4.0);
                  }},
        // Gleichlast: the uniform load of case 1 (case 3's, 0 / -3 kN/m²) is
        // taken from its block of the echo instead
        SZahlfall{"GleichlastNaN", [](auto& p, auto&) { Setze(p + "Gleichlast", 8, k_NaN); }, "Gleichlast",
                  GleichlastAusEcho, NachsatzGleichlastAusEcho},
        // finite, but beyond the float range: 1e300 kN/m² times the plate's
        // 8 m² is no number the listing can show
        SZahlfall{"GleichlastRiesig", [](auto& p, auto&) { Setze(p + "Gleichlast", 0, 1e300); }, "Gleichlast",
                  GleichlastAusEcho, NachsatzGleichlastAusEcho},
        SZahlfall{"KnotenlastRiesig", [](auto& p, auto&) { Setze(p + "KNOTEN2LF1", 14 * 72 + 40, -1e300); },
                  "KNOTEN2LF1", [] { EXPECT_EQ(Knotenlasten[15].knotenlast[2], 0.0); }},
        // EXTENSIO (10 doubles, extents at 5..8): not used, the extents of
        // the nodes stand
        SZahlfall{"ExtensioVerkehrt",
                  [](auto& p, auto&) {
                      SchreibeDateiAtomar(p + "EXTENSIO.P", Doubles({0, 0, 0, 0, 5, 0, 1, 2, 3, 1}));
                  },
                  "", [] { Ausdehnung(0.0f, 4.0f, 2.0f, 1.0f); }},
        SZahlfall{"ExtensioJenseitsFloat",
                  [](auto& p, auto&) {
                      SchreibeDateiAtomar(p + "EXTENSIO.P", Doubles({0, 0, 0, 0, -1e300, 0, 1e300, 2, 0, 1}));
                  },
                  "", [] { Ausdehnung(0.0f, 4.0f, 2.0f, 1.0f); }},
        // MEML: a single-force scale of 0 becomes 1 (and MEML is written so)
        SZahlfall{"EinzelkraftmassstabNull",
                  [](auto&, auto& a) {
                      Bytes b(32, 0);
                      for (std::size_t i : {0u, 4u})
                          std::memcpy(b.data() + i, "\x00\x00\x00\x40", 4);  // 2.0f
                      SchreibeDateiAtomar(a + "MEML", b);
                  },
                  "", [] {
                      EXPECT_EQ(Massstaebe[0], 2.0f);
                      EXPECT_EQ(Massstaebe[2], 1.0f);
                  }},
        // MEML: a value the editor only carries becomes 0 when it is none
        SZahlfall{"MemlGetragenerWertUnendlich",
                  [](auto&, auto& a) {
                      Bytes b;
                      CBinaerSchreiber s(b);
                      for (float w : {1.0f, 1.0f, 1.0f, 4.0f, static_cast<float>(k_Inf), 6.0f,
                                      static_cast<float>(k_NaN), 8.0f})
                          s.F32(w);
                      SchreibeDateiAtomar(a + "MEML", b);
                  },
                  "", [] {
                      EXPECT_EQ(Massstaebe[3], 4.0f);
                      EXPECT_EQ(Massstaebe[4], 0.0f);
                      EXPECT_EQ(Massstaebe[6], 0.0f);
                  }}),
    [](const ::testing::TestParamInfo<SZahlfall>& info) { return std::string(info.param.name); });

// A node 1e308 m away passes the test for a finite number, but the drawing
// could not show it: the editor ends before its window, nothing written.
TEST_F(LastTest, KoordinateJenseitsDerZeichnungBeendetDenEditor)
{
    CPositionsbau p = PositionP();
    p.knoten[7].x = 1e308;
    SchreibePosition(p);
    EXPECT_FALSE(Starte());
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei KNOTEN1 ist beschädigt: Satz 7 enthält im Feld \"x\" den "
                                           "Wert 1e+308; Koordinaten liegen zwischen -1000000 und 1000000 m.");
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{1});
    // the bound itself is a coordinate the editor takes
    p.knoten[7].x = -1e6;
    SchreibePosition(p);
    EXPECT_TRUE(Starte());
    EXPECT_EQ(xmin, -1e6f);
}

} // namespace
