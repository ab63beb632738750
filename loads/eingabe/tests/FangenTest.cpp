// The searches of the picking on the mesh of P (4 x 2 squares of 1 m) and
// the pick tolerance.
#include "Lastansichttest.h"

#include "Lastfangen.h"

namespace {

class FangenTest : public AnsichtTest {
protected:
    void SetUp() override { StartePositionP(); }
};

struct SElementfall {
    float x, y;
    int element;
};

TEST_F(FangenTest, ElementUnterEinemPunkt)
{
    const SElementfall faelle[] = {
        {0.5f, 0.5f, 1},   // inside
        {3.5f, 1.5f, 8},
        {2.0f, 1.0f, 2},   // on node 8: the lowest element with that corner
        {1.0f, 0.5f, 2},   // on the side of 1 and 2: the higher number
        {2.5f, 1.0f, 7},   // on the side of 3 and 7
        {5.0f, 0.5f, 0},   // outside
        {-0.5f, 1.0f, 0},
    };
    for (const auto& f : faelle) {
        std::int16_t e = -1;
        last::SucheElement(e, f.x, f.y);
        EXPECT_EQ(e, f.element) << f.x << ", " << f.y;
    }
}

TEST_F(FangenTest, KanteNebenEinemPunkt)
{
    last::Fangtoleranz = 0.1f;
    struct SFall {
        float x, y;
        int element, seite;
    } const faelle[] = {
        {1.0f, 0.5f, 1, 2},   // shared side: the lower element number
        {4.0f, 0.5f, 4, 2},   // right edge, bottom row
        {4.0f, 1.5f, 8, 2},
        {0.5f, 0.02f, 1, 1},
        {0.5f, 0.5f, 0, 0},   // nothing within 0.1
    };
    for (const auto& f : faelle) {
        float x = f.x, y = f.y;
        std::int32_t e = 0, k = 0;
        EXPECT_EQ(last::SucheElementkante(x, y, e, k), f.element > 0 ? 1 : 0);
        EXPECT_EQ(e, f.element);
        EXPECT_EQ(k, f.seite);
    }
}

TEST_F(FangenTest, KnotenImRechteck)
{
    std::int16_t k = 0;
    last::SucheKnoten(1.9, 1.1, 2.1, 0.9, k);  // y corners upper first
    EXPECT_EQ(k, 8);
    last::SucheKnoten(1.9, 0.9, 2.1, 1.1, k);
    EXPECT_EQ(k, 8);
    last::SucheKnoten(2.1, 0.9, 1.9, 1.1, k);  // x corners exchanged: none
    EXPECT_EQ(k, 0);
}

TEST_F(FangenTest, FangtoleranzIstZehnGeraeteeinheitenInDerGroeberenRichtung)
{
    last::xmax = 10.0f;
    last::ymax = 5.0f;
    last::BerechneFangtoleranz(500, 400, 0, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(last::Fangtoleranz, 0.2f);
    // with a zoom window of 2 x 4 m
    last::BerechneFangtoleranz(500, 400, 1, 1.0f, 1.0f, 3.0f, 5.0f);
    EXPECT_FLOAT_EQ(last::Fangtoleranz, 0.1f);
}

TEST_F(FangenTest, FreieLinienlastWirdNurGefundenWennSieDasRechteckKreuzt)
{
    last::Lastfallkopf.AnzLinienlasten = 1;
    last::Linienlasten[1].x_von = 1.0f;
    last::Linienlasten[1].y_von = 1.0f;
    last::Linienlasten[1].x_nach = 3.0f;
    last::Linienlasten[1].y_nach = 1.0f;
    std::int16_t i = 0;
    last::SucheLinienlast(1.9f, 0.9f, 2.1f, 1.1f, i);
    EXPECT_EQ(i, 1);
    last::SucheLinienlast(1.9f, 1.5f, 2.1f, 1.7f, i);  // above it
    EXPECT_EQ(i, 0);
}

TEST_F(FangenTest, PunktlastImRechteck)
{
    last::Lastfallkopf.AnzPunktlasten = 2;
    last::Punktlasten[2].x = 2.0f;
    last::Punktlasten[2].y = 1.0f;
    last::Punktlasten[1].x = 3.0f;
    std::int16_t i = 0;
    last::SuchePunktlast(1.9f, 1.1f, 2.1f, 0.9f, i);
    EXPECT_EQ(i, 2);
}

TEST_F(FangenTest, RandpunktFaengtEndpunktOderLot)
{
    last::AnzRaender = 1;
    last::AnzAbschnitte[1] = 1;
    last::Randabschnitte[1][1] = {0.0f, 0.0f, 4.0f, 0.0f, 4.0f, 4, 0};
    float x = 3.95f, y = 0.05f;
    last::FangeRandpunkt(3.9f, -0.1f, 4.1f, 0.1f, x, y);
    EXPECT_EQ(x, 4.0f);
    EXPECT_EQ(y, 0.0f);
    x = 2.0f;
    y = 0.05f;
    last::FangeRandpunkt(1.9f, -0.1f, 2.1f, 0.1f, x, y);
    EXPECT_FLOAT_EQ(x, 2.0f);
    EXPECT_FLOAT_EQ(y, 0.0f);
    std::int16_t r = 0, a = 0, u = 0, v = 0;
    last::SucheRandabschnitt(1.9f, -0.1f, 2.1f, 0.1f, r, a, u, v);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(a, 1);
}

} // namespace
