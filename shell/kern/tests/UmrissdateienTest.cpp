// The outline files PGRAND and POLYGON: point lists taken only whole, counts
// within 0..1000, finite coordinates.

#include "Shelltest.h"

#include "Umrissdateien.h"

#include <cmath>
#include <limits>

using namespace zel;

namespace {

// Builds small binary outline files, has LeseUmrisslisten read them back, and checks three things
// together: the returned code, the lists and the messages recorded by plattform. The lists live in
// the fixture, so a test can fill them before a call and see whether the reader emptied them. A
// rejected file leaves no lists and exactly one message; a missing file leaves no lists and stays
// silent.
class UmrissdateienTest : public CShellTest {
protected:
    // One list: the count, then the pairs (x, y).
    static void Liste(CBinaerSchreiber& s, int anzahl, const std::vector<std::pair<float, float>>& punkte)
    {
        // The count is written as given, not taken from punkte.size(). This lets a test announce 3
        // points and deliver 2, or write a negative count.
        s.I16(static_cast<std::int16_t>(anzahl));
        for (const auto& [x, y] : punkte) {
            s.F32(x);
            s.F32(y);
        }
    }
    // Each call writes to the same path, so a second call in one test replaces the first file. The
    // check inside is EXPECT, because ASSERT needs a function that returns void.
    std::string Datei(const Bytes& b) const
    {
        const std::string pfad = prog.Pfad() + "POLYGON.WAND";
        EXPECT_TRUE(SchreibeDateiAtomar(pfad, b));
        return pfad;
    }
    std::vector<std::vector<Punktpaar>> listen;
};

TEST_F(UmrissdateienTest, ListenBisZumEndeDerDatei)
{
    Bytes b;
    CBinaerSchreiber s(b);
    Liste(s, 2, {{1.0F, 1.0F}, {3.0F, 1.5F}});
    Liste(s, 0, {});
    Liste(s, 3, {{5.0F, 1.0F}, {6.0F, 1.0F}, {6.0F, -3.25F}});
    const std::string pfad = Datei(b);
    // With false the reader goes on until the file ends; with true, further down, it stops after
    // the first list of the same file.
    ASSERT_EQ(LeseUmrisslisten(pfad, false, listen), Umrisslesung::Gelesen);
    ASSERT_EQ(listen.size(), 3U);
    EXPECT_EQ(listen[0].size(), 3U);  // element 0 unused
    EXPECT_FLOAT_EQ(listen[0][2].y, 1.5F);
    // A count of 0 still yields a list, holding just the unused element 0. Dropping it would shift
    // the lists that follow.
    EXPECT_EQ(listen[1].size(), 1U);
    EXPECT_FLOAT_EQ(listen[2][3].y, -3.25F);
    // the outline file: only its first list, what follows is not read
    ASSERT_EQ(LeseUmrisslisten(pfad, true, listen), Umrisslesung::Gelesen);
    ASSERT_EQ(listen.size(), 1U);
    EXPECT_FLOAT_EQ(listen[0][2].x, 3.0F);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(UmrissdateienTest, TausendPunkteUndEineLeereDatei)
{
    Bytes b;
    CBinaerSchreiber s(b);
    std::vector<std::pair<float, float>> p;
    for (int i = 0; i < 1000; ++i)
        p.emplace_back(static_cast<float>(i), 0.0F);
    Liste(s, 1000, p);
    ASSERT_EQ(LeseUmrisslisten(Datei(b), false, listen), Umrisslesung::Gelesen);
    ASSERT_EQ(listen.size(), 1U);
    // 1000 is the largest count allowed, and the unused element 0 makes it 1001 elements.
    EXPECT_EQ(listen[0].size(), 1001U);
    // an empty file: no list (a plate without openings)
    ASSERT_EQ(LeseUmrisslisten(Datei(Bytes{}), false, listen), Umrisslesung::Gelesen);
    EXPECT_TRUE(listen.empty());
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(UmrissdateienTest, EineFehlendeDateiIstStill)
{
    // Two stale lists go in first, so the empty result shows that the reader clears them even when
    // there is no file.
    listen.assign(2, {});
    EXPECT_EQ(LeseUmrisslisten(prog.Pfad() + "PGRAND.WAND", true, listen), Umrisslesung::Fehlt);
    EXPECT_TRUE(listen.empty());
    // a folder where the file should be
    std::filesystem::create_directories(prog.Pfad() + "PGRAND.ORDNER");
    EXPECT_EQ(LeseUmrisslisten(prog.Pfad() + "PGRAND.ORDNER", true, listen), Umrisslesung::Fehlt);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_TRUE(plattform.prozessenden.empty());
}

TEST_F(UmrissdateienTest, BeschaedigteDateienWerdenGanzAbgewiesen)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct SFall {
        const char* name;
        std::function<void(CBinaerSchreiber&)> schreibe;
        const char* meldung;  // after "Die Datei <path> "
    };
    // Several cases put a valid list before the damaged one: what was already read must not
    // survive. "zu kurz" announces 3 points and holds 2, "halbes Paar" has an x without its y, and
    // "einzelnes Byte" ends in half a count.
    const std::vector<SFall> faelle = {
        {"negative Punktzahl", [](CBinaerSchreiber& s) { Liste(s, 1, {{0, 0}}); Liste(s, -1, {{0, 0}}); },
         "enthält eine Punktzahl von -1; erlaubt sind 0 bis 1000."},
        {"1001 Punkte", [](CBinaerSchreiber& s) {
             // All 1001 points are really written, so the file is complete and only the count can
             // be the reason for the refusal.
             std::vector<std::pair<float, float>> p(1001, {1.0F, 2.0F});
             Liste(s, 1001, p);
         },
         "enthält eine Punktzahl von 1001; erlaubt sind 0 bis 1000."},
        {"kleinste Zahl", [](CBinaerSchreiber& s) { s.I16(-32768); },
         "enthält eine Punktzahl von -32768; erlaubt sind 0 bis 1000."},
        {"zu kurz", [](CBinaerSchreiber& s) { Liste(s, 1, {{0, 0}}); Liste(s, 3, {{1, 1}, {2, 2}}); },
         "ist unvollständig."},
        {"halbes Paar", [](CBinaerSchreiber& s) { s.I16(1); s.F32(1.0F); },
         "ist unvollständig."},
        {"einzelnes Byte", [](CBinaerSchreiber& s) { Liste(s, 1, {{0, 0}}); s.U8(7); },
         "ist unvollständig."},
        {"NaN", [nan](CBinaerSchreiber& s) { Liste(s, 2, {{0, 0}, {nan, 1}}); },
         "enthält eine ungültige Koordinate."},
        {"unendlich", [inf](CBinaerSchreiber& s) { Liste(s, 2, {{0, 0}, {1, -inf}}); },
         "enthält eine ungültige Koordinate."},
    };
    for (const auto& fall : faelle) {
        Bytes b;
        CBinaerSchreiber s(b);
        fall.schreibe(s);
        const std::string pfad = Datei(b);
        // The stale list makes the emptiness check below meaningful.
        listen.assign(1, std::vector<Punktpaar>(3));
        // Messages add up over the loop; without this the count of 1 would hold for the first case
        // only.
        plattform.meldungen.clear();
        EXPECT_EQ(LeseUmrisslisten(pfad, false, listen), Umrisslesung::Abgewiesen) << fall.name;
        EXPECT_TRUE(listen.empty()) << fall.name;
        ASSERT_EQ(plattform.meldungen.size(), 1U) << fall.name;
        EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + pfad + " " + fall.meldung) << fall.name;
        EXPECT_EQ(plattform.meldungen[0].titel, "Dateifehler") << fall.name;
    }
    // A damaged outline file is reported, but it does not end the program.
    EXPECT_TRUE(plattform.prozessenden.empty());
}

} // namespace
