// Goal-oriented adaptive runs and runs of the influence function through the
// start of a computation, linear and geometrically nonlinear: the dual problem
// of every level, the goal fields of ASTUFEN, the user's load case in the
// files after the run, "Zeige Lösung", and the refusals before anything is
// written. The nonlinear run agrees with the linear one in the limit of small
// loads, and its dual problem is the tangent problem of the deformed state.
#include "AdaptiverLauf.h"
#include "Adaptionseinstellungen.h"
#include "Adaptivumgebung.h"
#include "Auswertung.h"
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Grundloesungen.h"
#include "Lauftest.h"
#include "Laufzustand.h"
#include "NichtlinearerLauf.h"
#include "NlLauf.h"
#include "NlNetze.h"
#include "Zielgroesse.h"
#include "Zielplatte.h"
#include "Zielpruefung.h"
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

class ZielorientierterLaufTest : public Lauftest {
public:
    bool Starte(bool nichtlinear = false, const std::string& position = "POS")
    {
        SBerechnungsoptionen o;
        o.verzeichnis = Position(position);
        o.hAdaption = true;
        o.nichtlinear = nichtlinear;
        return StarteBerechnung(o, status, nullptr);
    }
    static std::int32_t MitGrundloesungenFeld(const Bytes& a, int q) { return Int(a, 85 * q + 81); }
    void Definition(std::int32_t art, std::int32_t groesse, double x, double y, double xs = 0, double xe = 0,
                    double ys = 0, double ye = 0, const std::string& position = "POS")
    {
        Einflussparameter p = Punktziel(groesse, x, y);
        p.Art = art;
        p.xStart = xs;
        p.xEnde = xe;
        p.yStart = ys;
        p.yEnde = ye;
        ASSERT_TRUE(SchreibeZiel(Position(position), p));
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
    SNetz Netz(const std::string& position = "POS") const
    {
        SNetz n;
        const Bytes p = Datei("PARAMETER", position);
        CBinaerLeser l(p);
        n.nk = l.I32();
        n.ne = l.I32();
        n.knoten.resize(n.nk + 1);
        n.last.resize(n.nk + 1);
        n.ergebnis.resize(n.nk + 1);
        n.elementlast.resize(n.ne + 1);
        LeseSaetze(Datei("KNOTEN1", position), n.knoten.data(), n.nk);
        LeseSaetze(Datei("KNOTEN2LF1", position), n.last.data(), n.nk);
        LeseSaetze(Datei("Knoten3LF1", position), n.ergebnis.data(), n.nk);
        LeseSaetze(Datei("ELEMENTE2LF1", position), n.elementlast.data(), n.ne);
        return n;
    }

    CStatusMitHaken status;
};

void PruefeBenutzerlastfall(const ZielorientierterLaufTest::SNetz& n, const char* wo, double faktor = 1.0)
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
    EXPECT_LT(oben, -40.0 * 5 * faktor) << wo;
}

TEST_F(ZielorientierterLaufTest, JedeStufeLoestErstDasDualeProblem)
{
    Zielplatte().Schreibe(Position());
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
    Zielplatte().Schreibe(Position());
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
    CPositionsbau p = CPositionsbau::Rechtecknetz(6, 3, 3.0, 1.5, E, NU, T);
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
    Zielplatte().Schreibe(Position());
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
        Zielplatte().Schreibe(Position());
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
    Zielplatte().Schreibe(Position());
    g_MitFehlerschaetzung = 0;
    g_Einflussfunktion = 1;
    const auto vorher = Stand();
    EXPECT_FALSE(Starte());
    EXPECT_EQ(Stand(), vorher);
}

TEST_F(ZielorientierterLaufTest, BlockierteSicherungLaesstDenLastfallStehen)
{
    Zielplatte().Schreibe(Position());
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

// The load sums of the solve that SummeLF<n>.bin holds.
Lastsummen Summen(const Bytes& b)
{
    Lastsummen summen;
    CBinaerLeser l(b);
    if (l.Reicht(Lastsummen::Groesse))
        LeseSatz(l, summen);
    return summen;
}

void PruefeKeinDualerZustand()
{
    EXPECT_EQ(DualesProblem, 0);
    EXPECT_EQ(DualerLauf, 0);
    EXPECT_TRUE(PrimaleVerschiebungen.empty());
}

// In the limit of small loads the goal-oriented nonlinear run is the linear
// one: the plate under its loads times 1e-6 (with a spring at its free top
// corner) is refined into the same levels as the linear run under the full
// loads, with 1e-6 times the linear goal value and estimated goal error and
// the same relative error, for a displacement and for a stress goal. The dual
// step leaves the user's load case in the files, and the primal results of
// the last level with the spring force -c v and the load sums of the primal
// solve (not those of the dual one).
TEST_F(ZielorientierterLaufTest, NichtlinearImGrenzfallKleinerLasten)
{
    struct SZiel {
        const char* was;
        std::int32_t groesse;
        double x, y;
    };
    const SZiel ziele[] = {{"uy", 4, 2.2, 0.9}, {"sxx", 0, 1.1, 0.6}};
    constexpr double f = 1e-6;
    constexpr float c = 1e5f;
    for (const SZiel& z : ziele) {
        SCOPED_TRACE(z.was);
        Zuruecksetzen();
        status = CStatusMitHaken{};
        for (const auto& [pos, faktor] : {std::pair<const char*, double>{"LIN", 1.0}, {"NL", f}}) {
            LoescheBaum(Position(pos));
            CPositionsbau p = Zielplatte(faktor);
            p.Feder(28, 0.0f, c);
            p.Schreibe(Position(pos));
            Definition(0, z.groesse, z.x, z.y, 0, 0, 0, 0, pos);
        }
        g_MitFehlerschaetzung = 1;
        g_MaxAdaptionsstufen = 2;
        ASSERT_TRUE(Starte(false, "LIN")) << plattform.Texte().front();
        status = CStatusMitHaken{};
        ASSERT_TRUE(Starte(true, "NL")) << plattform.Texte().front();
        EXPECT_TRUE(plattform.meldungen.empty());
        EXPECT_EQ(status.Anzahl("Löse duales Problem ..."), 3);
        PruefeKeinDualerZustand();

        const Bytes lin = Datei("ASTUFEN", "LIN");
        const Bytes nl = Datei("ASTUFEN", "NL");
        ASSERT_EQ(lin.size(), 3u * 85);
        ASSERT_EQ(nl.size(), lin.size());
        for (int q = 0; q < 3; ++q) {
            SCOPED_TRACE(q);
            for (int feld : {3, 4, 5, 7, 8, 9})  // nodes, elements, dofs, goal
                EXPECT_EQ(Stufenfeld(nl, q, feld), Stufenfeld(lin, q, feld)) << feld;
            EXPECT_EQ(nl[85 * q + 80], 1);
            EXPECT_EQ(MitGrundloesungenFeld(nl, q), 0);
            const double J = Stufenfeld(lin, q, 0);
            const double ee = Stufenfeld(lin, q, 1);
            EXPECT_NE(J, 0.0);
            EXPECT_NEAR(Stufenfeld(nl, q, 0), f * J, 1e-5 * f * std::fabs(J));
            EXPECT_NEAR(Stufenfeld(nl, q, 1), f * ee, 1e-4 * f * std::fabs(ee));
            EXPECT_NEAR(Stufenfeld(nl, q, 2), Stufenfeld(lin, q, 2), 1e-4 * Stufenfeld(lin, q, 2));
        }
        EXPECT_GT(Stufenfeld(nl, 2, 3), Stufenfeld(nl, 1, 3));
        EXPECT_GT(Stufenfeld(nl, 1, 3), 28.0);
        // each equilibrium converged in one Newton iteration: on level 0 the
        // rows of the unloaded state, the predictor and one iteration, on
        // each new mesh one row
        const auto tabellen = NlTabellen(NlProtokolltext(Position("NL")));
        ASSERT_EQ(tabellen.size(), 1u);
        std::vector<int> nummern;
        for (const SNlZeile& zeile : tabellen[0].zeilen)
            nummern.push_back(zeile.nr);
        EXPECT_EQ(nummern, (std::vector<int>{0, 1, 2, 0, 0}));

        // the last level's goal value is that of its primal results
        const SNetz n = Netz("NL");
        PruefeBenutzerlastfall(n, "nach dem Lauf", f);
        BerechnePunktwert(Position("NL"), z.x, z.y);
        EXPECT_DOUBLE_EQ(Stufenfeld(nl, 2, 0), z.groesse == 4 ? PunktUy : PunktSxx);
        // which hold the primal solve's spring force and load sums
        std::vector<Federsatz> federn(static_cast<std::size_t>(n.nk) + 1);
        LeseSaetze(Datei("Federn.bin", "NL"), federn.data(), n.nk);
        const double v = n.ergebnis[28].verformung[2];
        EXPECT_LT(v, 0.0);
        EXPECT_NEAR(federn[28].wert[5], -c * v, 1e-6 * c * std::fabs(v));
        const Lastsummen summen = Summen(Datei("SummeLF1.bin", "NL"));
        EXPECT_NEAR(summen.vektor[0][1], 0.0, 1e-15);
        EXPECT_NEAR(summen.vektor[0][2], -120.0 * f, 1e-12 * f);
        EXPECT_NEAR(summen.vektor[1][2], 120.0 * f, 1e-9 * f);
    }
}

// The dual problem of the nonlinear run is the tangent problem of its
// deformed state, loaded with the goal's derivative at that state. The bar
// (nu = 0) stretched homogeneously by 1.1 (tx = 115.5: S11 = E (1.1^2 - 1)/2
// = 105) answers an increment of the stretch with dT11 = (S11 + E 1.1^2)
// dlambda = 1315 dlambda per unit area, not with E = 1000. Goals at the
// centre (3.5, 0.5) of element 4:
//   ux: 1/4 on each node of element 4 in x, so elements 1 to 3 carry 1 and
//     element 4 carries 1/2: z = x / 1315 up to x = 3, then (3 + (x-3)/2) /
//     1315 (the linear one would end at 3.5 / 1000);
//   sxx: dSxx = E dExx = E 1.1 duz/dx, so -+E 1.1 / 2 = -+550 on the left and
//     right nodes of element 4 (the linear 500 would be the load of the
//     undeformed plate): element 4 carries 1100, z = 1100 (x-3) / 1315 there,
//     0 elsewhere.
// No lateral part in either. Afterwards the files hold the user's load case
// and the primal state with the load sums of its solve.
TEST_F(ZielorientierterLaufTest, NichtlinearesDualesProblemImGestrecktenZustand)
{
    struct SFall {
        const char* was;
        std::int32_t groesse;
        double links, rechts;  // x loads on the left and right nodes of element 4
        std::function<double(double)> z;
        double zielwert;  // ux = 0.1 x; Cauchy sxx = 1.1 S11
    };
    const SFall faelle[] = {
        {"ux", 3, 0.25, 0.25, [](double x) { return (x <= 3.0 ? x : 3.0 + (x - 3.0) / 2.0) / 1315.0; }, 0.35},
        {"sxx", 0, -550.0, 550.0, [](double x) { return x <= 3.0 ? 0.0 : 1100.0 * (x - 3.0) / 1315.0; }, 115.5},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        Zuruecksetzen();
        LoescheBaum(Position());
        status = CStatusMitHaken{};
        StabMitRollen(115.5, 0.0).Schreibe(Position());
        Definition(0, f.groesse, 3.5, 0.5);
        g_MitFehlerschaetzung = 1;
        Konvergenztoleranz = 1e-10;
        // the dual load case of level 0, in the files while the dual problem
        // is solved, and its results, in the files once the dual run has
        // written them
        SNetz dualerLastfall, dual;
        int schnittgroessen = -1;
        status.beiStatus = [&](const std::string& text) {
            if (text == "Löse duales Problem ..." && schnittgroessen < 0) {
                dualerLastfall = Netz();
                schnittgroessen = 0;
            } else if (text == "Berechne Schnittgrößen ..." && schnittgroessen >= 0 && ++schnittgroessen == 2) {
                dual = Netz();
            }
        };
        ASSERT_TRUE(Starte(true)) << plattform.Texte().front();
        EXPECT_TRUE(plattform.meldungen.empty());
        ASSERT_EQ(dual.nk, 10);
        ASSERT_EQ(dualerLastfall.nk, 10);
        for (int j = 1; j <= 10; ++j) {
            const double x = dual.knoten[j].x;
            EXPECT_NEAR(dual.ergebnis[j].verformung[1], f.z(x), 1e-12 * (1.0 + std::fabs(f.zielwert))) << j;
            EXPECT_NEAR(dual.ergebnis[j].verformung[2], 0.0, 1e-12 * (1.0 + std::fabs(f.zielwert))) << j;
            const double last = (j == 4 || j == 9) ? f.links : (j == 5 || j == 10) ? f.rechts : 0.0;
            EXPECT_NEAR(dualerLastfall.last[j].knotenlast[1], last, 1e-9) << j;
            EXPECT_NEAR(dualerLastfall.last[j].knotenlast[2], 0.0, 1e-9) << j;
        }
        EXPECT_EQ(dualerLastfall.elementlast[4].kantenlast[2][1], 0.0);

        const SNetz n = Netz();
        EXPECT_NEAR(n.ergebnis[5].verformung[1], 0.4, 1e-9);
        EXPECT_NEAR(n.ergebnis[10].verformung[2], 0.0, 1e-9);
        EXPECT_EQ(n.elementlast[4].kantenlast[2][1], 115.5);
        for (int j = 1; j <= 10; ++j)
            EXPECT_EQ(n.last[j].knotenlast[1], 0.0) << j;
        const Lastsummen summen = Summen(Datei("SummeLF1.bin"));
        EXPECT_NEAR(summen.vektor[0][1], 115.5, 1e-12);
        EXPECT_NEAR(summen.vektor[1][1], -115.5, 1e-8);
        // the goal value of level 0
        const Bytes a = Datei("ASTUFEN");
        ASSERT_EQ(a.size(), 85u);
        EXPECT_NEAR(Stufenfeld(a, 0, 0), f.zielwert, 1e-9 * f.zielwert);
        EXPECT_EQ(a[80], 1);
        PruefeKeinDualerZustand();
    }
}

// A goal-oriented nonlinear run whose dual step fails stops at once: one
// message, "Die Berechnung wurde abgebrochen!", the error block naming the
// load step, the user's load case in its files, the primal results of the
// level kept, and no dual state left. The swap cannot save the load case (a
// folder has the name of its copy), or the dual system cannot be solved (a
// spring is put on a held node once the level is in equilibrium).
TEST_F(ZielorientierterLaufTest, NichtlinearFehlschlagImDualenSchritt)
{
    struct SFall {
        const char* was;
        std::function<void(CStatusMitHaken&, const std::string&)> richte;  // status, directory
        const char* meldung;
        const char* grund;
    };
    const SFall faelle[] = {
        {"Sicherung blockiert",
         [](CStatusMitHaken&, const std::string& pos) {
             ASSERT_EQ(mkdir((pos + "ORG_ELEMENTE2LF1").c_str(), 0755), 0);
         },
         "Fehler: Die Sicherung des Lastfalls (Datei: \"ORG_ELEMENTE2LF1\")", "abgebrochen!\n"},
        {"duales System nicht lösbar",
         [](CStatusMitHaken& status, const std::string& pos) {
             status.beiStatus = [pos, erst = true](const std::string& text) mutable {
                 if (!erst || text != "Schreibe ASCII- und Binaerdateien ...")
                     return;
                 erst = false;
                 Bytes b;
                 CBinaerSchreiber w(b);
                 for (int j = 1; j <= 10; ++j) {
                     Federsatz feder;
                     feder.wert[1] = j == 1 ? 10.0f : 0.0f;
                     SchreibeSatz(w, feder);
                 }
                 ASSERT_TRUE(SchreibeDateiAtomar(pos + "FEDER1", b));
             };
         },
         "Federauflager dürfen nicht gelagert werden!",
         "abgebrochen, da das Gleichungssystem nicht gelöst werden konnte!"},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        Zuruecksetzen();
        LoescheBaum(Position());
        status = CStatusMitHaken{};
        plattform.meldungen.clear();
        StabMitRollen().Schreibe(Position());
        Definition(0, 3, 3.5, 0.5);
        g_MitFehlerschaetzung = 1;
        AnzLastschritte = 2;
        const Bytes elemente = Datei("ELEMENTE2LF1");
        f.richte(status, Position());
        EXPECT_FALSE(Starte(true));
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text.rfind(f.meldung, 0), 0u) << plattform.meldungen[0].text;
        EXPECT_EQ(status.status.back(), k_Abgebrochen);
        const std::string text = NlProtokolltext(Position());
        EXPECT_NE(text.find(std::string("\n\n*** ERROR ***\n\nDie Berechnung wurde beim 1. Lastschritt ") + f.grund),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("Die Ergebnisse des letzten Lastschrittes werden gespeichert."), std::string::npos);
        EXPECT_EQ(NlTabellen(text).size(), 1u);
        // the user's load case and the primal state of step 1 in the files:
        // under half the load, tx = 57.75, the stretch l with
        // E (l^3 - l) / 2 = 57.75
        double l = 1.0;
        for (int i = 0; i < 50; ++i)
            l -= (l * l * l - l - 0.1155) / (3.0 * l * l - 1.0);
        const SNetz n = Netz();
        for (int j = 1; j <= 10; ++j)
            for (int c = 1; c <= 2; ++c) {
                EXPECT_EQ(n.last[j].knotenlast[c], 0.0) << j;
                EXPECT_EQ(n.last[j].verformung[c], 0.0) << j;
            }
        EXPECT_EQ(n.elementlast[4].kantenlast[2][1], 115.5);
        EXPECT_EQ(Datei("ELEMENTE2LF1").size(), elemente.size());
        EXPECT_NEAR(n.ergebnis[5].verformung[1], 4.0 * (l - 1.0), 1e-5);
        EXPECT_EQ(Datei("ASTUFEN"), Bytes{});
        PruefeKeinDualerZustand();
    }
}

// The goal of a nonlinear run is refused before anything is written, as in
// the linear run; "mit Grundlösungen" is refused too (the fundamental
// solutions belong to the undeformed linear plate), and so is the influence
// function, a linear notion: its load is the goal's unit dual load (for a
// stress some E t, which a nonlinear run cannot carry).
TEST_F(ZielorientierterLaufTest, NichtlinearAbweisungenVorDemErstenSchreiben)
{
    struct SFall {
        const char* was;
        std::function<void(ZielorientierterLaufTest&)> richte;
        const char* meldung;
    };
    const SFall faelle[] = {
        {"keine Definition", [](ZielorientierterLaufTest&) {}, "Es wurde keine Einflussfunktion definiert"},
        {"Punkt außerhalb", [](ZielorientierterLaufTest& t) { t.Definition(0, 1, 3.5, 1.0); },
         "Der Punkt der Zielgröße"},
        {"mit Grundlösungen",
         [](ZielorientierterLaufTest& t) {
             t.Definition(0, 4, 2.2, 0.9);
             MitGrundloesungen = 1;
         },
         k_GrundloesungenNichtlinear},
        {"Einflussfunktion",
         [](ZielorientierterLaufTest& t) {
             t.Definition(0, 0, 2.2, 0.9);
             g_MitFehlerschaetzung = 0;
             g_Einflussfunktion = 1;
         },
         k_EinflussfunktionNichtlinear},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.was);
        LoescheBaum(Position());
        Zielplatte().Schreibe(Position());
        MitGrundloesungen = 0;
        g_MitFehlerschaetzung = 1;
        f.richte(*this);
        const auto vorher = Stand();
        plattform.meldungen.clear();
        EXPECT_FALSE(Starte(true));
        EXPECT_EQ(status.status.back(), k_Abgebrochen);
        ASSERT_EQ(plattform.meldungen.size(), 1u);
        EXPECT_EQ(plattform.meldungen[0].text.rfind(f.meldung, 0), 0u) << plattform.meldungen[0].text;
        EXPECT_EQ(Stand(), vorher);
    }
}

// A goal value of 0 ends the refinement of a nonlinear run at its level,
// with one message and no infinite figure; the remaining load step is still
// computed, so the run ends at the full load.
TEST_F(ZielorientierterLaufTest, NichtlinearZielwertNullBeendetDieVerfeinerung)
{
    Zielplatte().Schreibe(Position());
    Definition(0, 4, 0.0, 0.5);  // uy at a held node
    g_MitFehlerschaetzung = 1;
    AnzLastschritte = 2;
    ASSERT_TRUE(Starte(true));
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Der Wert der Zielgröße ist 0: der relative Fehler der Zielgröße kann nicht "
                                       "bestimmt werden.\nDie adaptive Verfeinerung endet auf dieser Stufe."});
    const Bytes a = Datei("ASTUFEN");
    ASSERT_EQ(a.size(), 85u);
    for (int f = 0; f < 10; ++f)
        EXPECT_TRUE(std::isfinite(Stufenfeld(a, 0, f))) << f;
    EXPECT_EQ(Stufenfeld(a, 0, 3), 28.0);
    EXPECT_EQ(NlTabellen(NlProtokolltext(Position())).size(), 2u);
    const Lastsummen summen = Summen(Datei("SummeLF1.bin"));
    EXPECT_NEAR(summen.vektor[0][2], -120.0, 1e-9);
    EXPECT_NEAR(summen.vektor[1][2], 120.0, 1e-6);
    PruefeBenutzerlastfall(Netz(), "nach dem Lauf");
    PruefeKeinDualerZustand();
}

} // namespace
