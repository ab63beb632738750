// Marking by the criteria "xi" and "eta_neu" on levels built in memory.
#include "Adaptionsstufe.h"
#include "Laufzustand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>

namespace {

// A level of unconnected elements whose marking values are given: with a
// permissible error of 1 and level sums whose mean is 1, xi = sqrt(ee).
class Markierungsstufe {
public:
    explicit Markierungsstufe(const std::vector<double>& xi, std::int32_t art = 1)
        : stufe(nullptr, 0, static_cast<std::uint32_t>(xi.size()), art)
    {
        for (double w : xi) {
            elemente.push_back(std::make_unique<Element>(art));
            if (Schaetzerdaten* d = elemente.back()->GibSchaetzerdaten(art))
                d->SetzeEeENorm(std::isnan(w) ? w : w * w);
            stufe.HaengeElementAn(elemente.back().get());
        }
        stufe.ee_ENorm = static_cast<double>(xi.size());
        stufe.u_ENorm = 0.0;
        Adaptionsstufe::SetzeZulRelFehler(1.0);
    }
    std::set<int> Markierte() const
    {
        std::set<int> m;
        for (std::size_t i = 0; i < elemente.size(); ++i)
            if (elemente[i]->GibAnzVerf() == 1)
                m.insert(static_cast<int>(i) + 1);
        return m;
    }
    std::vector<std::unique_ptr<Element>> elemente;
    Adaptionsstufe stufe;
};

class MarkierungTest : public ::testing::Test {
protected:
    MarkierungTest() { RechenlaufzustandZuruecksetzen(); }
    ~MarkierungTest() override { RechenlaufzustandZuruecksetzen(); }
};

TEST_F(MarkierungTest, NachXsi)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> xi;
        double schranke;
        std::set<int> markiert;
        int anzahl;
    } faelle[] = {
        {{3, 0.5, 2, 1.5, 0.9}, 1.0, {1, 3, 4}, 3},
        {{3, 0.5, 2, 1.5, 0.9}, 0.0, {1}, 1},
        {{1.2, 5, 3, 2, 4, 0.1}, 0.5, {2, 5}, 2},
        {{1.0, 0.5, 0.0}, 1.0, {}, 0},
        // a tie within the single-precision epsilon of the k-th value is
        // marked as well, without counting
        {{4, 2, 2 + 5e-8, 2, 1.1}, 0.5, {1, 2, 3, 4}, 2},
        {{4, 2, 2 + 1e-6, 1.1}, 0.5, {1, 3}, 2},
        // a failed value is never taken for one above 1
        {{nan, 3, 2}, 1.0, {2, 3}, 2},
        // a bound above 100 % stays within the list
        {{3, 2}, 5.0, {1, 2}, 2},
    };
    for (const auto& f : faelle) {
        Markierungsstufe m(f.xi);
        EXPECT_EQ(m.stufe.MarkiereNachXsi(f.schranke), f.anzahl) << f.xi.size() << " " << f.schranke;
        EXPECT_EQ(m.Markierte(), f.markiert) << f.xi.size() << " " << f.schranke;
    }
}

TEST_F(MarkierungTest, XsiOhneSchaetzerartMarkiertNichts)
{
    Markierungsstufe m({3, 2}, 7);
    EXPECT_EQ(m.stufe.MarkiereNachXsi(1.0), 0);
    EXPECT_TRUE(m.Markierte().empty());
}

TEST_F(MarkierungTest, EtaNeuAufStufe0MarkiertJedenPositivenIndikator)
{
    Markierungsstufe m({0.5, 0.0, 2.0});
    EXPECT_EQ(m.stufe.MarkiereNachEtaNeu(0.3), 2);
    EXPECT_EQ(m.Markierte(), (std::set<int>{1, 3}));
    EXPECT_EQ(m.stufe.GibMaxEta(), 0.0);
}

TEST_F(MarkierungTest, EtaNeuMitVaeternOhneFehler)
{
    // Sons of two fathers: F with indicator 0 (no prediction for its son),
    // G with indicator 4. eta_neu of G's son: 1 * 1 / 4 = 0.25 = MaxEta; every
    // element with indicator above that is marked.
    Element F(1), G(1);
    F.GibJHDaten()->SetzeEeENorm(0.0);
    G.GibJHDaten()->SetzeEeENorm(4.0);
    Element a(1, &F, 0), b(1, &G, 0), c(1, &G, 1);
    a.GibJHDaten()->SetzeEeENorm(1.0);
    b.GibJHDaten()->SetzeEeENorm(1.0);
    c.GibJHDaten()->SetzeEeENorm(0.2);
    a.SetzeEtaNeu(-1.0);
    Adaptionsstufe s(nullptr, 0, 3, 1);
    for (Element* e : {&a, &b, &c})
        s.HaengeElementAn(e);
    EXPECT_EQ(s.MarkiereNachEtaNeu(0.0), 2);
    EXPECT_EQ(s.GibMaxEta(), 0.25);
    EXPECT_EQ(a.GibEtaNeu(), -1.0);  // not set
    EXPECT_EQ(b.GibEtaNeu(), 0.25);
    EXPECT_NEAR(c.GibEtaNeu(), 0.01, 1e-16);
    EXPECT_EQ(a.GibAnzVerf(), 1);
    EXPECT_EQ(b.GibAnzVerf(), 1);
    EXPECT_EQ(c.GibAnzVerf(), 0);
}

TEST_F(MarkierungTest, EtaNeuUnbekannteArt)
{
    Markierungsstufe m({2.0}, 4);
    EXPECT_EQ(m.stufe.MarkiereNachEtaNeu(0.0), -1);
    EXPECT_TRUE(m.Markierte().empty());
}

TEST_F(MarkierungTest, HuelleUeberZweiStufenUndLeereSlots)
{
    // A marked element of depth 2 beside one of depth 1, which borders one of
    // depth 0: both coarser ones are marked, the equal one is not. An empty
    // slot 0 is passed over.
    Element wurzel(1), vater(1);
    Element mittel(1, &wurzel, 0);
    Element fein(1, &mittel, 1), gleich(1, &mittel, 2);
    fein.SetzeNachbar(1, 0, &mittel);  // depth 1 across side 2
    fein.SetzeNachbar(2, 1, &gleich);  // slot 0 left empty
    mittel.SetzeNachbar(3, 0, &vater);
    Adaptionsstufe s(nullptr, 0, 4, 1);
    for (Element* e : {&vater, &mittel, &fein, &gleich})
        s.HaengeElementAn(e);
    Adaptionsstufe::SetzeZulRelFehler(1.0);
    fein.GibJHDaten()->SetzeEeENorm(9.0);
    s.ee_ENorm = 4.0;
    EXPECT_EQ(s.MarkiereNachXsi(1.0), 3);
    EXPECT_EQ(fein.GibAnzVerf(), 1);
    EXPECT_EQ(mittel.GibAnzVerf(), 1);
    EXPECT_EQ(vater.GibAnzVerf(), 1);
    EXPECT_EQ(gleich.GibAnzVerf(), 0);
}

} // namespace
