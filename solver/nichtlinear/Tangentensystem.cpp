#include "Tangentensystem.h"

#include "Element.h"
#include "Gleichungssystem.h"
#include "IrrKnoten.h"
#include "Laufzustand.h"
#include "Tabellen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

std::size_t AnzFhg()
{
    return 2 * static_cast<std::size_t>(g_Info.AnzKnoten);
}

// Makes sure the work vectors reach degree of freedom 2n.
void SichereArbeitsvektoren()
{
    const std::size_t n = AnzFhg() + 1;
    for (auto* v : {&du, &InnereKraefte, &AeussereLasten})
        if (v->size() < n)
            v->resize(n, 0.0);
}

double Zustand(std::size_t d)
{
    return g_Knotenergebnis[(d + 1) / 2].verformung[d % 2 == 1 ? 1 : 2];
}

// Internal forces of the current state: the element forces (with the element
// tangents when asked for) plus c u of every spring.
void InnereKraefteDesZustands(bool mitTangente)
{
    for (int e = 1; e <= g_Info.AnzElemente; ++e) {
        int fhg[9];
        ElementFreiheitsgrade(e, fhg);
        if (mitTangente) {
            for (auto& zeile : g_Elemente[e].esm)
                for (double& w : zeile)
                    w = 0.0;
            BerechneTangentenmatrix(e, fhg);
        } else {
            BerechneInnereKraefte(e, fhg);
        }
    }
    for (int i = 1; i <= g_Info.AnzKnoten; ++i)
        for (int c = 1; c <= 2; ++c)
            InnereKraefte[2 * static_cast<std::size_t>(i) - 2 + static_cast<std::size_t>(c)] +=
                static_cast<double>(g_Federn[i].wert[c]) * g_Knotenergebnis[i].verformung[c];
}

// Norm over the free degrees of freedom of r after condensing the hanging
// nodes' components onto their side's end nodes.
double KondensierteNorm(std::vector<double>& r)
{
    const int nd = static_cast<int>(AnzFhg());
    if (g_IrrKno.GibAnzKnoten() > 0) {
        const Zwangstransformation T = VolleZwangstransformation(nd);
        if (!T.Gueltig())
            return std::numeric_limits<double>::quiet_NaN();
        T.TransformiereZurueck(r.data());
    }
    double summe = 0.0;
    for (int i = 1; i <= g_Info.AnzKnoten; ++i)
        for (int c = 1; c <= 2; ++c)
            if (g_Knoten[i].rb[c] == 0) {
                const double w = r[2 * static_cast<std::size_t>(i) - 2 + static_cast<std::size_t>(c)];
                summe += w * w;
            }
    return std::sqrt(summe);
}

} // namespace

CNlArbeitsvektoren::CNlArbeitsvektoren()
{
    const std::size_t n = AnzFhg() + 1;
    du.assign(n, 0.0);
    InnereKraefte.assign(n, 0.0);
    AeussereLasten.assign(n, 0.0);
}

CNlArbeitsvektoren::~CNlArbeitsvektoren()
{
    std::vector<double>().swap(du);
    std::vector<double>().swap(InnereKraefte);
    std::vector<double>().swap(AeussereLasten);
}

void BerechneLastvektor()
{
    SichereArbeitsvektoren();
    BildeLastvektor(AeussereLasten.data());
}

std::int16_t LoeseTangentensystem(CFortschritt* fortschritt, double lambda, int flag)
{
    SichereArbeitsvektoren();
    const std::size_t nd = AnzFhg();

    InnereKraefteDesZustands(true);
    CDuenneMatrix K = BildeSteifigkeitsmuster();
    MontiereElementmatrizen(K);

    std::vector<double> F(nd + 1, 0.0);
    for (std::size_t d = 1; d <= nd; ++d)
        F[d] = DualesProblem ? AeussereLasten[d] : lambda * AeussereLasten[d] - InnereKraefte[d];
    if (!WendeZwangsbedingungenAn(K, F.data()))
        return 0;

    const SFreiheitsgrade fhg = BildeFreiheitsgrade();
    std::vector<double> feder;
    if (!LeseFedern(fhg, feder))
        return 0;
    std::vector<double> w(nd + 1, 0.0);
    if (flag == 0 && !LeseVorgaben(fhg, lambda, w))
        return 0;

    CDuenneMatrix Kr;
    std::vector<double> Fr;
    BildeReduziertesSystem(K, F.data(), fhg, feder, w, Kr, Fr);
    std::vector<double> ur;
    if (LoeseReduziertesSystem(Kr, Fr, fhg, w, ur, fortschritt) == 0)
        return 0;

    // The increment is 0 at supported degrees of freedom; the reactions see
    // the imposed values of this solve there.
    const std::vector<double> U = VollerVektor(ur, fhg, w);
    std::vector<double> federweg(nd + 1, 0.0);
    for (std::size_t d = 1; d <= nd; ++d) {
        du[d] = fhg.pos[d] > 0 ? U[d] : 0.0;
        federweg[d] = (DualesProblem ? 0.0 : Zustand(d)) + du[d];
    }
    SchreibeReaktionen(K, F.data(), U, fhg, feder, federweg);
    BildeLastsummen();
    return 1;
}

double BerechneResiduumNorm(double lambda)
{
    SichereArbeitsvektoren();
    InnereKraefteDesZustands(false);
    const std::size_t nd = AnzFhg();
    std::vector<double> r(nd + 1, 0.0);
    for (std::size_t d = 1; d <= nd; ++d)
        r[d] = InnereKraefte[d] - lambda * AeussereLasten[d];
    return KondensierteNorm(r);
}

double BerechneLastnorm(double lambda)
{
    SichereArbeitsvektoren();
    const std::size_t nd = AnzFhg();
    std::vector<double> r(nd + 1, 0.0);
    for (std::size_t d = 1; d <= nd; ++d)
        r[d] = lambda * AeussereLasten[d];
    return KondensierteNorm(r);
}

double BerechneNormDu()
{
    const std::size_t nd = std::min(AnzFhg(), du.empty() ? 0 : du.size() - 1);
    double summe = 0.0;
    for (std::size_t d = 1; d <= nd; ++d)
        summe += du[d] * du[d];
    return std::sqrt(summe);
}

void AddiereVorgabeinkrement(double anteil)
{
    const int nk = g_Info.AnzKnoten;
    for (int i = 1; i <= nk; ++i)
        for (int c = 1; c <= 2; ++c)
            g_Knotenergebnis[i].verformung[c] += anteil * g_Knotenlast[i].verformung[c];
    // A hanging node free in a direction lies at the mean of its side's end
    // nodes: when it did before, this moves it by the mean of their
    // increments; after the predictor, whose increment already holds its
    // share of the imposed values, it stays where it is.
    for (std::uint32_t m = 1; m <= g_IrrKno.GibAnzKnoten(); ++m) {
        const int h = g_IrrKno.GibKnotenNr(m);
        int a = 0, b = 0;
        SeitenEndknoten(g_Elemente[g_IrrKno.GibElementNr(m)], g_IrrKno.GibElemKantenNr(m), a, b);
        for (int c = 1; c <= 2; ++c)
            if (g_Knoten[h].rb[c] == 0)
                g_Knotenergebnis[h].verformung[c] =
                    (g_Knotenergebnis[a].verformung[c] + g_Knotenergebnis[b].verformung[c]) / 2.0;
    }
}
