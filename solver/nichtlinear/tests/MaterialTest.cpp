// St. Venant-Kirchhoff material matrix of plane stress and plane strain
// against hand-computed values, and the refusal of plane strain at nu = 0.5.
#include "Material.h"
#include "NlTestumgebung.h"

namespace {

using MaterialTest = NlTest;

// Each case fills D through the overload taking E, nu and law, then checks the 3 x 3 block at
// indices 1 to 3; row and column 0 are not looked at.
TEST(Materialmatrix, Werte)
{
    struct Fall {
        double E, nu;
        int gesetz;
        // Worked for E = 1, nu = 0.25: law 0 gives d11 = 1 / (1 - 0.0625) = 16/15 and d12 = 0.25 *
        // d11 = 4/15; law 1 gives d11 = 0.75 / (1.25 * 0.5) = 1.2 and d12 = 0.25 / 0.625 = 0.4.
        // Both share d33 = 1 / (2 * 1.25) = 0.4.
        double d11, d12, d33;
    } faelle[] = {
        {1000.0, 0.0, 0, 1000.0, 0.0, 500.0},  // nu = 0: both laws give E, 0, E/2
        {1000.0, 0.0, 1, 1000.0, 0.0, 500.0},
        {1.0, 0.25, 0, 16.0 / 15.0, 4.0 / 15.0, 0.4},
        {1.0, 0.25, 1, 1.2, 0.4, 0.4},
        {1.0, 0.5, 0, 4.0 / 3.0, 2.0 / 3.0, 1.0 / 3.0},  // finite like the linear element
        {1000.0, 0.3, 0, 1000.0 / 0.91, 300.0 / 0.91, 1000.0 / 2.6},
        {1000.0, 0.3, 1, 1000.0 * 0.7 / (1.3 * 0.4), 300.0 / (1.3 * 0.4), 1000.0 / 2.6},
    };
    for (const auto& f : faelle) {
        // Filled with 99 so that the zero coupling terms checked below must have been written by
        // the call.
        double D[4][4];
        for (auto& z : D)
            for (double& w : z)
                w = 99.0;
        SetzeMaterialmatrix(D, f.E, f.nu, f.gesetz);
        const double tol = 1e-14 * f.d11;
        EXPECT_NEAR(D[1][1], f.d11, tol) << f.nu << " " << f.gesetz;
        EXPECT_NEAR(D[2][2], f.d11, tol);
        EXPECT_NEAR(D[1][2], f.d12, tol);
        EXPECT_NEAR(D[2][1], f.d12, tol);
        EXPECT_NEAR(D[3][3], f.d33, tol);
        EXPECT_EQ(D[1][3], 0.0);
        EXPECT_EQ(D[2][3], 0.0);
        EXPECT_EQ(D[3][1], 0.0);
        EXPECT_EQ(D[3][2], 0.0);
    }
}

// Law 2 is neither of the two known laws; the check covers all 16 entries, so a single stray write
// fails it.
TEST(Materialmatrix, AnderesGesetzLaesstDUnberuehrt)
{
    double D[4][4];
    for (auto& z : D)
        for (double& w : z)
            w = 7.0;
    SetzeMaterialmatrix(D, 1000.0, 0.25, 2);
    for (auto& z : D)
        for (double w : z)
            EXPECT_EQ(w, 7.0);
}

// The overload with an element number takes the law from Materialgesetz at the time of the call,
// so switching it changes the next result.
TEST_F(MaterialTest, ElementUndEinstellung)
{
    CPositionsbau p = EinzelelementF1();
    LadeInTabellen(p);
    double D[4][4] = {};
    Materialgesetz = 1;
    SetzeMaterialmatrix(D, 1);
    EXPECT_NEAR(D[1][1], 1000.0 * 1.2, 1e-12);
    Materialgesetz = 0;
    SetzeMaterialmatrix(D, 1);
    EXPECT_NEAR(D[1][1], 1000.0 * 16.0 / 15.0, 1e-12);
}

// nu = 0.5 makes the plane strain divisor 1 - 2 nu zero. NaN must be refused too, though it
// compares false with any limit.
TEST_F(MaterialTest, EbenerVerzerrungszustandVerlangtNuUnterEinhalb)
{
    struct Fall {
        int gesetz;
        double nu;
        bool gut;
    } faelle[] = {{1, 0.5, false}, {1, 0.6, false}, {1, 0.4999, true}, {0, 0.5, true}, {1, std::nan(""), false}};
    for (const auto& f : faelle) {
        plattform.meldungen.clear();
        CPositionsbau p = CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 1000.0, 0.25, 0.1);
        p.elemente[2].nue = f.nu;  // the second element only
        LadeInTabellen(p);
        Materialgesetz = f.gesetz;
        EXPECT_EQ(PruefeMaterialgesetz(), f.gut) << f.gesetz << " " << f.nu;
        if (f.gut) {
            EXPECT_TRUE(plattform.meldungen.empty());
        } else {
            // ASSERT, because the next check indexes the first message.
            ASSERT_EQ(plattform.meldungen.size(), 1u);
            EXPECT_EQ(plattform.meldungen[0].text,
                      "Ebener Verzerrungszustand: die Querdehnzahl muss kleiner als 0.5 sein!");
        }
    }
}

} // namespace
