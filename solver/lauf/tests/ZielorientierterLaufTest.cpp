// Goal-oriented adaptive runs and runs of the influence function through the
// start of a computation: the dual problem of every level, the goal fields of
// ASTUFEN, the user's load case in the files after the run, "Zeige Lösung",
// and the refusals before anything is written.
#include "AdaptiverLauf.h"
#include "Adaptionseinstellungen.h"
#include "Adaptivumgebung.h"
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Grundloesungen.h"
#include "Zielgroesse.h"
#include "ZielwertGrundloesung.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/stat.h>

namespace {

constexpr double E = 3e7, NU = 0.25, T = 0.3;
const std::string k_Erfolgreich = "Berechnung wurde erfolgreich beendet.";
const std::string k_Abgebrochen = "Die Berechnung wurde abgebrochen!";

class CStatus : public CAufzeichnendeStatusanzeige {
public:
    void SetzeRechtenStatus(const std::string& text) override
    {
        CAufzeichnendeStatusanzeige::SetzeRechtenStatus(text);
        if (beiRechtemStatus)
            beiRechtemStatus(text);
    }
    int Anzahl(const std::string& text) const
    {
        int n = 0;
        for (const auto& s : status)
            n += s == text;
        return n;
    }
    std::function<void(const std::string&)> beiRechtemStatus;
};

class ZielorientierterLaufTest : public AdaptivTest {
public:
    bool Starte()
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position();
        o.hAdaption = true;
        return StarteBerechnung(o, status, nullptr);
    }
    Bytes Datei(const std::string& name) const
    {
        Bytes b;
        LeseDatei(Position() + name, b);
        return b;
    }
    static double Double(const Bytes& b, std::size_t stelle)
    {
        double w = std::nan("");
        if (stelle + 8 <= b.size())
            std::memcpy(&w, b.data() + stelle, sizeof w);
        return w;
    }
    double Stufenfeld(const Bytes& a, int q, int f) const { return Double(a, 85 * q + 8 * f); }
    std::int32_t MitGrundloesungenFeld(const Bytes& a, int q) const
    {
        std::int32_t w = -1;
        std::memcpy(&w, a.data() + 85 * q + 81, 4);
        return w;
    }
    void Definition(std::int32_t art, std::int32_t groesse, double x, double y, double xs = 0, double xe = 0,
                    double ys = 0, double ye = 0)
    {
        Einflussparameter p;
        p.Art = art;
        p.Groesse = groesse;
        p.x = x;
        p.y = y;
        p.xStart = xs;
        p.xEnde = xe;
        p.yStart = ys;
        p.yEnde = ye;
        Bytes b;
        CBinaerSchreiber w(b);
        SchreibeSatz(w, p);
        ASSERT_TRUE(SchreibeDateiAtomar(Position() + "EINFLUSSPARAMETER", b));
    }
    // Every file of the position with its contents.
    std::map<std::string, Bytes> Stand() const
    {
        std::map<std::string, Bytes> m;
        for (const auto& e : std::filesystem::directory_iterator(Position()))
            if (e.is_regular_file())
                m[e.path().filename().string()] = Datei(e.path().filename().string());
        return m;
    }
    // The node records of the files now in the directory.
    struct SNetz {
        std::vector<Knotensatz> knoten;
        std::vector<Knotenlastsatz> last;
        std::vector<Knotenergebnissatz> ergebnis;
        std::vector<Elementlastsatz> elementlast;
        int nk = 0, ne = 0;
    };
    SNetz Netz() const
    {
        SNetz n;
        const Bytes p = Datei("PARAMETER");
        CBinaerLeser l(p);
        n.nk = l.I32();
        n.ne = l.I32();
        n.knoten.resize(n.nk + 1);
        n.last.resize(n.nk + 1);
        n.ergebnis.resize(n.nk + 1);
        n.elementlast.resize(n.ne + 1);
        LeseSaetze(Datei("KNOTEN1"), n.knoten.data(), n.nk);
        LeseSaetze(Datei("KNOTEN2LF1"), n.last.data(), n.nk);
        LeseSaetze(Datei("Knoten3LF1"), n.ergebnis.data(), n.nk);
        LeseSaetze(Datei("ELEMENTE2LF1"), n.elementlast.data(), n.ne);
        return n;
    }

    CStatus status;
};

// The plate 3 x 1.5 m of 6 x 3 elements held on its left side, ty = -40 kN/m
// along its top.
CTestposition Platte()
{
    CTestposition p = CTestposition::Rechtecknetz(6, 3, 3.0, 1.5, E, NU, T);
    p.Lastfall(1);
    for (int j = 0; j <= 3; ++j)
        p.Lager(1 + 7 * j, true, true);
    for (int i = 13; i <= 18; ++i)
        p.Kantenlast(1, i, 3, 0.0, -40.0);
    return p;
}

void PruefeBenutzerlastfall(const ZielorientierterLaufTest::SNetz& n, const char* wo)
{
    // no node load, no prescribed displacement: the dual ones are gone
    for (int k = 1; k <= n.nk; ++k)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(n.last[k].knotenlast[c], 0.0) << wo << " Knoten " << k;
            EXPECT_EQ(n.last[k].verformung[c], 0.0) << wo << " Knoten " << k;
        }
    // the top edge load on every element along the top
    double oben = 0.0;
    for (int e = 1; e <= n.ne; ++e)
        oben += n.elementlast[e].kantenlast[3][2];
    EXPECT_LT(oben, -40.0 * 5) << wo;
}

TEST_F(ZielorientierterLaufTest, JedeStufeLoestErstDasDualeProblem)
{
    Platte().Schreibe(Position());
    Definition(0, 4, 2.2, 0.9);
    g_MitFehlerschaetzung = 1;
    g_MaxAdaptionsstufen = 2;
    // the dialog's globals are not the run's goal
    g_Groesse = 0;
    g_Zielx = 7.0;
    ASSERT_TRUE(Starte()) << (plattform.meldungen.empty() ? "" : plattform.meldungen[0].text);
    EXPECT_TRUE(plattform.meldungen.empty());
    const Bytes a = Datei("ASTUFEN");
    const int n = static_cast<int>(a.size() / 85);
    ASSERT_GE(n, 2);
    EXPECT_EQ(status.Anzahl("Löse duales Problem ..."), n);
    EXPECT_EQ(status.Anzahl("Lösen des Gleichungssystems ..."), 2 * n);
    for (int q = 0; q < n; ++q) {
        EXPECT_EQ(a[85 * q + 80], 1) << q;
        EXPECT_EQ(MitGrundloesungenFeld(a, q), 0);
        EXPECT_EQ(Stufenfeld(a, q, 7), 4.0);
        EXPECT_EQ(Stufenfeld(a, q, 8), 2.2);
        EXPECT_EQ(Stufenfeld(a, q, 9), 0.9);
    }
    // u_ENorm of the last level: its goal value, the primal uy at the point
    BerechnePunktwert(Position(), 2.2, 0.9);
    EXPECT_DOUBLE_EQ(Stufenfeld(a, n - 1, 0), PunktUy);
    EXPECT_LT(PunktUy, 0.0);
    EXPECT_EQ(DualerLauf, 0);
    PruefeBenutzerlastfall(Netz(), "nach dem Lauf");
    EXPECT_EQ(Datei("Gleichlast"), Bytes{});
    EXPECT_EQ(Datei("RANDKRAEFTE"), Bytes{});
}

TEST_F(ZielorientierterLaufTest, GrundloesungenUndZeigeLoesung)
{
    Platte().Schreibe(Position());
    Definition(0, 4, 2.2, 0.9);
    g_MitFehlerschaetzung = 1;
    MitGrundloesungen = 1;
    g_ZeigeLoesung = 1;
    g_MaxAdaptionsstufen = 1;
    // the node loads of each level before its solve: the user's
    std::vector<SNetz> stufen;
    status.beiRechtemStatus = [&](const std::string& text) {
        if (text.rfind("Adaptionsstufe: \t", 0) == 0)
            stufen.push_back(Netz());
    };
    ASSERT_TRUE(Starte()) << (plattform.meldungen.empty() ? "" : plattform.meldungen[0].text);
    const Bytes a = Datei("ASTUFEN");
    ASSERT_EQ(a.size(), 2u * 85);
    EXPECT_EQ(status.Anzahl("Löse duales Problem ..."), 2);
    EXPECT_EQ(status.Anzahl("Lösen des Gleichungssystems ..."), 3);  // no primal solve on the last level
    for (int q = 0; q < 2; ++q) {
        EXPECT_EQ(a[85 * q + 80], 1);
        EXPECT_EQ(MitGrundloesungenFeld(a, q), 1);
        EXPECT_EQ(Stufenfeld(a, q, 8), 2.2);
    }
    // level 0: the goal value by reciprocal work, near the primal value
    ASSERT_EQ(stufen.size(), 1u);
    const double J0 = Stufenfeld(a, 0, 0);
    EXPECT_LT(J0, 0.0);
    // the last level holds the dual solution: its figures 0
    for (int f = 0; f < 7; ++f)
        EXPECT_EQ(Stufenfeld(a, 1, f), 0.0) << f;
    // its results: held nodes carry minus the kernel there
    const SNetz netz = Netz();
    int gehalten = 0;
    for (int k = 1; k <= netz.nk; ++k)
        for (int c = 1; c <= 2; ++c)
            if (netz.knoten[k].rb[c] == 1) {
                ++gehalten;
                EXPECT_DOUBLE_EQ(netz.ergebnis[k].verformung[c],
                                 -BerechneGrundloesungU(2, c, 2.2, 0.9, netz.knoten[k].x, netz.knoten[k].y));
            }
    EXPECT_GE(gehalten, 8);
    // and the load-case files hold the user's load case
    PruefeBenutzerlastfall(netz, "nach dem Lauf");
    PruefeBenutzerlastfall(stufen[0], "Stufe 1");
    EXPECT_EQ(DualerLauf, 0);
    // the tractions of the refined outline of the last level
    EXPECT_EQ(Datei("RANDKRAEFTE").size() % 32, 0u);
    EXPECT_GT(Datei("RANDKRAEFTE").size(), 32u * 18);
}

TEST_F(ZielorientierterLaufTest, EinflussfunktionAufJederStufe)
{
    // the load case of level 0 as the load editor leaves it: the dual load
    // of sxx at (2.2, 0.9) (written here by the goal quantity itself)
    CTestposition p = CTestposition::Rechtecknetz(6, 3, 3.0, 1.5, E, NU, T);
    p.Lastfall(1);
    for (int j = 0; j <= 3; ++j)
        p.Lager(1 + 7 * j, true, true);
    p.Knotenlast(1, 12, 1.0, 0.0);
    p.Schreibe(Position());
    Definition(0, 0, 2.2, 0.9);
    g_Einflussfunktion = 1;
    g_MaxAdaptionsstufen = 2;
    std::vector<SNetz> stufen;
    status.beiRechtemStatus = [&](const std::string& text) {
        if (text.rfind("Adaptionsstufe: \t", 0) == 0)
            stufen.push_back(Netz());
    };
    ASSERT_TRUE(Starte()) << (plattform.meldungen.empty() ? "" : plattform.meldungen[0].text);
    EXPECT_EQ(status.Anzahl("Löse duales Problem ..."), 0);
    ASSERT_GE(stufen.size(), 1u);
    stufen.push_back(Netz());
    // every refined level's node loads do the work of sxx: E/(1-nu^2) t s for
    // u = s x
    const double s = 0.001;
    for (std::size_t k = 0; k < stufen.size(); ++k) {
        const SNetz& n = stufen[k];
        double w = 0.0;
        for (int j = 1; j <= n.nk; ++j)
            w += n.last[j].knotenlast[1] * s * n.knoten[j].x;
        EXPECT_NEAR(w, E / (1 - NU * NU) * T * s, 1e-6) << k;
        EXPECT_GT(n.nk, 28) << k;
    }
    const Bytes a = Datei("ASTUFEN");
    EXPECT_EQ(a[80], 0);  // not a goal-oriented run
}

TEST_F(ZielorientierterLaufTest, ZielwertNullBeendetDenLauf)
{
    // uy at a held node: 0 in every solution
    Platte().Schreibe(Position());
    Definition(0, 4, 0.0, 0.5);
    g_MitFehlerschaetzung = 1;
    ASSERT_TRUE(Starte());
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Der Wert der Zielgröße ist 0: der relative Fehler der Zielgröße kann nicht "
                                       "bestimmt werden.\nDie adaptive Verfeinerung endet auf dieser Stufe."});
    const Bytes a = Datei("ASTUFEN");
    ASSERT_EQ(a.size(), 85u);
    for (int f = 0; f < 10; ++f)
        EXPECT_TRUE(std::isfinite(Stufenfeld(a, 0, f))) << f;
    Bytes bericht = Datei("Ausgabe0.txt");
    const std::string text(bericht.begin(), bericht.end());
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(Datei("Ausgabe1.txt"), Bytes{});
    PruefeBenutzerlastfall(Netz(), "nach dem Lauf");
}

TEST_F(ZielorientierterLaufTest, AbweisungenVorDemErstenSchreiben)
{
    struct SFall {
        const char* was;
        std::function<void(ZielorientierterLaufTest&)> richte;
        const char* meldung;
    };
    const SFall faelle[] = {
        {"keine Definition", [](ZielorientierterLaufTest&) {}, "Es wurde keine Einflussfunktion definiert"},
        {"Art -1", [](ZielorientierterLaufTest& t) { t.Definition(-1, -1, 1.0, 1.0); },
         "Es wurde keine Einflussfunktion definiert"},
        {"Punkt außerhalb", [](ZielorientierterLaufTest& t) { t.Definition(0, 1, 3.5, 1.0); },
         "liegt in keinem Element der Scheibe"},
        {"Schnitt auf einer Spaltengrenze",
         [](ZielorientierterLaufTest& t) { t.Definition(1, 0, 0, 0, 1.0, 1.0, 0.0, 1.2); },
         "lässt sich nicht bis zu seinem Ende verfolgen"},
        {"Grundlösung am Rand",
         [](ZielorientierterLaufTest& t) {
             t.Definition(0, 4, 3.0, 0.9);
             MitGrundloesungen = 1;
         },
         "Mit Grundlösungen darf der Zielpunkt nicht auf dem Rand"},
        {"Grundlösung am gelagerten Knoten",
         [](ZielorientierterLaufTest& t) {
             t.Definition(0, 4, 0.0, 0.5);
             MitGrundloesungen = 1;
         },
         "Mit Grundlösungen darf der Zielpunkt nicht auf dem Rand"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        LoescheBaum(Position());
        Platte().Schreibe(Position());
        MitGrundloesungen = 0;
        g_MitFehlerschaetzung = 1;
        f.richte(*this);
        const auto vorher = Stand();
        plattform.meldungen.clear();
        EXPECT_FALSE(Starte());
        EXPECT_EQ(status.status.back(), k_Abgebrochen);
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_NE(plattform.meldungen[0].text.find(f.meldung), std::string::npos) << plattform.meldungen[0].text;
        EXPECT_EQ(Stand(), vorher);
    }
    // the influence function alike
    LoescheBaum(Position());
    Platte().Schreibe(Position());
    g_MitFehlerschaetzung = 0;
    g_Einflussfunktion = 1;
    const auto vorher = Stand();
    EXPECT_FALSE(Starte());
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(ZielorientierterLaufTest, BlockierteSicherungLaesstDenLastfallStehen)
{
    Platte().Schreibe(Position());
    Definition(0, 4, 2.2, 0.9);
    g_MitFehlerschaetzung = 1;
    ASSERT_EQ(mkdir((Position() + "ORG_ELEMENTE2LF1").c_str(), 0755), 0);
    const Bytes knoten = Datei("KNOTEN2LF1");
    const Bytes elemente = Datei("ELEMENTE2LF1");
    EXPECT_FALSE(Starte());
    EXPECT_EQ(status.status.back(), k_Abgebrochen);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_NE(plattform.meldungen[0].text.find("\"ORG_ELEMENTE2LF1\""), std::string::npos);
    EXPECT_EQ(Datei("KNOTEN2LF1"), knoten);
    EXPECT_EQ(Datei("ELEMENTE2LF1"), elemente);
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_EQ(Datei("ASTUFEN"), Bytes{});
}

} // namespace
