/*
 * Estimates the discretisation error of one mesh level by comparing element stresses with a
 * smoothed, continuous stress field. Schaetze drives the work: it prepares each element's matrices
 * and norms, solves one global system for the nodal stresses, interpolates these back into the
 * elements and sums the error norms. The steps hand their results on through members, so their
 * order is fixed: the corner table feeds the numbering, the numbering decides where both
 * assemblies write, and sigma_sq feeds the interpolation. Elements without ZZ data add nothing to
 * the sums, yet their corners still take part in the numbering.
 */
#include "ZZSchaetzer.h"

#include "Laufzustand.h"
#include "Plattform.h"
#include "Profilcholesky.h"
#include "Umnummerierung.h"

#include <algorithm>
#include <cmath>
#include <limits>

const char* const k_MeldungSingulaer =
    "Die Steifigkeitsmatrix ist singulär! Überprüfen Sie die Lagerbedingungen und die Plattendicke!";

namespace {

// Single-precision epsilon although the arithmetic is double. LoeseCholeskyVoll compares pivots
// with it directly, while LoeseProjektion passes it on as a factor relative to each row's
// diagonal.
constexpr double k_Eps = std::numeric_limits<float>::epsilon();

// Calls f(d, g, w) for each of the first anzahl elements that carries ZZ
// data: its data, its record and its corner values, with AktuellesElement
// set to its index (the nonlinear energy norm reads it).
template <typename F>
void FuerJedesZZElement(const std::vector<Element*>& elem, std::uint32_t anzahl, const Knoten* kno, F f)
{
    for (std::uint32_t i = 0; i < anzahl; ++i) {
        ZZDaten* d = elem[i]->GibZZDaten();
        if (!d)
            continue;
        AktuellesElement = static_cast<int>(i);
        f(d, elem[i]->Geo, GibEckwerte(*elem[i], kno));
    }
}

} // namespace

std::int16_t LoeseCholeskyVoll(int n, double* A, const double* B, int m, double* X)
{
    std::vector<double> y(static_cast<std::size_t>(std::max(n, 0)));
    // Zeroed before the factorisation, so the early return on a bad pivot needs no clean-up.
    std::fill(X, X + static_cast<std::ptrdiff_t>(n) * m, 0.0);
    auto a = [&](int i, int j) -> double& { return A[static_cast<std::size_t>(i) * n + j]; };
    for (int i = 0; i < n; ++i) {
        // Row i needs only finished rows above it and its own entries further left, so the factor
        // can overwrite A in place. For A = [4 2; 2 5] this gives L_00 = 2, L_10 = 2 / 2 = 1 and
        // L_11 = sqrt(5 - 1) = 2.
        for (int j = 0; j < i; ++j) {
            double s = a(i, j);
            for (int k = 0; k < j; ++k)
                s -= a(i, k) * a(j, k);
            a(i, j) = s / a(j, j);
        }
        double d = a(i, i);
        for (int j = 0; j < i; ++j)
            d -= a(i, j) * a(i, j);
        // The negated comparison also catches a NaN pivot, for which d >= k_Eps is false; d <
        // k_Eps would let it through to the square root.
        if (!(d >= k_Eps)) {
            Meldung(k_MeldungSingulaer);
            return 0;
        }
        a(i, i) = std::sqrt(d);
    }
    for (int c = 0; c < m; ++c) {
        // Forward substitution L y = b. With the factor 2, 1, 2 from above and b = (8, 12), y
        // becomes 8 / 2 = 4 and (12 - 1 * 4) / 2 = 4.
        for (int j = 0; j < n; ++j) {
            double s = B[static_cast<std::size_t>(j) * m + c];
            for (int k = 0; k < j; ++k)
                s -= a(j, k) * y[static_cast<std::size_t>(k)];
            y[static_cast<std::size_t>(j)] = s / a(j, j);
        }
        // Back substitution with the transposed factor, read as a(k, j) because the upper triangle
        // still holds the caller's input. The example ends with x_1 = 4 / 2 = 2 and x_0 = (4 - 1 *
        // 2) / 2 = 1.
        for (int j = n - 1; j >= 0; --j) {
            double s = y[static_cast<std::size_t>(j)];
            for (int k = j + 1; k < n; ++k)
                s -= a(k, j) * X[static_cast<std::size_t>(k) * m + c];
            X[static_cast<std::size_t>(j) * m + c] = s / a(j, j);
        }
    }
    return 1;
}

// elem is kept as a reference and must outlive the estimator. The element count is cut to the
// vector's size, so the loops cannot run past its end, and AnzZeiInzi may copy AnzElemente because
// that member is declared first.
ZZSchaetzer::ZZSchaetzer(const std::vector<Element*>& elem, Knoten* kno, std::uint32_t anzKnoten,
                         std::uint32_t anzElemente)
    : Elem(elem), Kno(kno), AnzElemente(std::min<std::uint32_t>(anzElemente, static_cast<std::uint32_t>(elem.size()))),
      AnzZeiInzi(AnzElemente), AnzFHG(anzKnoten), iinstu(static_cast<std::size_t>(anzKnoten) * 3, 0.0),
      sigma_sq(static_cast<std::size_t>(anzKnoten) * 3, 0.0)
{
}

void ZZSchaetzer::Schaetze(double& ee_ENorm, double& ee_L2Norm, double& u_ENorm, double& u_L2Norm,
                           double& rel_EFehler, double& rel_L2Fehler)
{
    ee_ENorm = ee_L2Norm = u_ENorm = u_L2Norm = rel_EFehler = rel_L2Fehler = 0.0;

    FuerJedesZZElement(Elem, AnzElemente, Kno, [&](ZZDaten* d, const Elementsatz& g, const SEckwerte& w) {
        d->SetzeAbmessungen(w.x[0], w.y[1], w.x[1], w.y[2]);
        d->BerechneMassenmatrix();
        d->BildeFormfunktionen();
        d->BerechneRechteSeite(g.emodul, g.nue, g.t, w.u, w.v);
        u_ENorm += d->BerechneEnergienorm(g.emodul, g.nue, g.t, w.u, w.v);
        u_L2Norm += d->BerechneSpannungsnorm(g.emodul, g.nue, w.u, w.v);
    });

    BildeInzidenz();
    AssembliereMassenmatrix();
    AssembliereRechteSeite();
    LoeseProjektion();
    BildeInterpolation();

    FuerJedesZZElement(Elem, AnzElemente, Kno, [&](ZZDaten* d, const Elementsatz& g, const SEckwerte& w) {
        d->BerechneFehler(g.emodul, g.nue, g.t, w.u, w.v, d->sigma_Intp);
        ee_ENorm += d->GibEeENorm();
        ee_L2Norm += d->GibEeL2Norm();
    });
    // The relative errors refer to the level's totals, so they need a pass of their own after the
    // last element has been summed.
    for (std::uint32_t i = 0; i < AnzElemente; ++i) {
        if (ZZDaten* d = Elem[i]->GibZZDaten()) {
            AktuellesElement = static_cast<int>(i);
            d->BerechneRelFehler(u_ENorm, ee_ENorm);
            d->BerechneRelL2Fehler(u_L2Norm, ee_L2Norm);
        }
    }
    // The guard gives 0 instead of 0 / 0 for a stress-free level. With ee = 1 and u = 3 the
    // relative error is 1 / 4 = 0.25.
    rel_EFehler = ee_ENorm + u_ENorm != 0.0 ? ee_ENorm / (ee_ENorm + u_ENorm) : 0.0;
    rel_L2Fehler = ee_L2Norm + u_L2Norm != 0.0 ? ee_L2Norm / (ee_L2Norm + u_L2Norm) : 0.0;
}

void ZZSchaetzer::BildeInzidenz()
{
    // One row per element, with or without ZZ data, so that row i always matches Elem[i]. The
    // corners sit in places 1 to 4 of Geo.knoten, hence the shift by one.
    Inzi_u.assign(AnzZeiInzi, {});
    for (std::uint32_t i = 0; i < AnzZeiInzi; ++i)
        for (std::uint32_t k = 0; k < AnzSpaInzi; ++k)
            Inzi_u[i][k] = Elem[i]->Geo.knoten[k + 1];
}

void ZZSchaetzer::Nummeriere()
{
    const std::uint32_t n = AnzFHG;
    // The nodes that share an element with each node, ascending and without
    // duplicates, in compressed form: first three places per element corner,
    // then each node's list sorted and closed up.
    std::vector<std::uint32_t> start(static_cast<std::size_t>(n) + 1, 0);
    // The 1-based node number used as index counts one place beyond the node's 0-based slot, so
    // the running sum below yields start positions directly. For elements (1,2,5,4) and (2,3,6,5),
    // node 1 gets 3 places and node 2 gets 6, so node 2 owns places 3 to 8.
    for (const auto& ecken : Inzi_u)
        for (int j = 0; j < 4; ++j)
            start[static_cast<std::size_t>(ecken[j])] += 3;
    for (std::uint32_t k = 0; k < n; ++k)
        start[k + 1] += start[k];
    std::vector<std::uint32_t> nachbar(start[n]);
    // Write position per node; once the lists are filled, ende[k] is one past the last entry of
    // list k.
    std::vector<std::uint32_t> ende(start.begin(), start.end() - 1);
    for (const auto& ecken : Inzi_u)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                if (j != k)
                    nachbar[ende[static_cast<std::size_t>(ecken[j] - 1)]++] = static_cast<std::uint32_t>(ecken[k] - 1);
    std::uint32_t frei = 0;
    for (std::uint32_t k = 0; k < n; ++k) {
        const auto anfang = nachbar.begin() + start[k];
        std::sort(anfang, nachbar.begin() + ende[k]);
        const auto schluss = std::unique(anfang, nachbar.begin() + ende[k]);
        // start[k] may be overwritten only now, after anfang has been taken from it. Since frei
        // never exceeds the old start, closing up moves lists to the left and leaves the later
        // ones intact. Node 2 of the example shrinks from six entries to the five neighbours 1, 3,
        // 4, 5, 6.
        start[k] = frei;
        frei = static_cast<std::uint32_t>(std::copy(anfang, schluss, nachbar.begin() + frei) - nachbar.begin());
    }
    start[n] = frei;
    nachbar.resize(frei);
    Neu = UmgekehrteCuthillMcKee(start, nachbar);
    Erste.assign(n, 0);
    for (std::uint32_t k = 0; k < n; ++k) {
        // A row begins at the smallest new number among the node and its neighbours. Everything
        // left of that is zero and stays zero during a Cholesky factorisation, so the factor fits
        // into the same storage.
        std::uint32_t erste = Neu[k];
        for (std::uint32_t z = start[k]; z < start[k + 1]; ++z)
            erste = std::min(erste, Neu[nachbar[z]]);
        Erste[Neu[k]] = erste;
    }
    Zeilenanfang.assign(static_cast<std::size_t>(n) + 1, 0);
    // Running sum of the row widths; the last entry is the total size. Erste = 0, 0, 1 gives
    // widths 1, 2, 2 and starts 0, 1, 3, 5.
    for (std::uint32_t i = 0; i < n; ++i)
        Zeilenanfang[i + 1] = Zeilenanfang[i] + (i - Erste[i] + 1);
}

void ZZSchaetzer::AssembliereMassenmatrix()
{
    // Needs Inzi_u, and sets Neu, which AssembliereRechteSeite relies on; the matrix therefore has
    // to be assembled first.
    Nummeriere();
    Au.assign(Zeilenanfang[AnzFHG], 0.0);
    for (std::uint32_t i = 0; i < AnzZeiInzi; ++i) {
        const ZZDaten* d = Elem[i]->GibZZDaten();
        if (!d)
            continue;
        for (int j = 0; j < 4; ++j) {
            const std::uint32_t r = Neu[static_cast<std::size_t>(Inzi_u[i][j] - 1)];
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t s = Neu[static_cast<std::size_t>(Inzi_u[i][k] - 1)];
                // Of the two visits (j, k) and (k, j) to a pair of different nodes just one has s
                // <= r, so the coupling enters the lower triangle once.
                if (s <= r)
                    Au[Platz(r, s)] += d->Au[j][k];
            }
        }
    }
}

void ZZSchaetzer::AssembliereRechteSeite()
{
    std::fill(iinstu.begin(), iinstu.end(), 0.0);
    for (std::uint32_t i = 0; i < AnzZeiInzi; ++i) {
        const ZZDaten* d = Elem[i]->GibZZDaten();
        if (!d)
            continue;
        for (int j = 0; j < 4; ++j) {
            const std::size_t r = Neu[static_cast<std::size_t>(Inzi_u[i][j] - 1)];
            for (int c = 0; c < 3; ++c)
                iinstu[r * 3 + static_cast<std::size_t>(c)] += d->iinst[j][c];
        }
    }
}

bool ZZSchaetzer::LoeseProjektion()
{
    const std::uint32_t n = AnzFHG;
    // Clears the stresses of an earlier solve, so that a failure leaves zeros and not old values.
    // The factorisation overwrites Au, so another solve needs a new assembly.
    std::fill(sigma_sq.begin(), sigma_sq.end(), 0.0);
    // Relative to each row's own diagonal: the entries of the mass matrix
    // scale with the element areas.
    if (ZerlegeProfil(Au, Erste, Zeilenanfang, k_Eps) < n) {
        Meldung(k_MeldungSingulaer);
        return false;
    }
    // The three stress components in the new numbering.
    std::vector<double> x[3];
    for (std::size_t c = 0; c < 3; ++c) {
        x[c].resize(n);
        for (std::uint32_t i = 0; i < n; ++i)
            x[c][i] = iinstu[static_cast<std::size_t>(i) * 3 + c];
    }
    // Taken after the resizing above, which would otherwise invalidate the pointers. LoeseProfil
    // replaces the right-hand sides by the solution through them.
    double* const spalten[3] = {x[0].data(), x[1].data(), x[2].data()};
    LoeseProfil(Au, Erste, Zeilenanfang, spalten);
    // Back from the matrix numbering to node order: the value of a node stands in row Neu[knoten].
    for (std::uint32_t knoten = 0; knoten < n; ++knoten)
        for (std::size_t c = 0; c < 3; ++c)
            sigma_sq[static_cast<std::size_t>(knoten) * 3 + c] = x[c][Neu[knoten]];
    return true;
}

void ZZSchaetzer::BildeInterpolation()
{
    for (std::uint32_t i = 0; i < AnzZeiInzi; ++i) {
        ZZDaten* d = Elem[i]->GibZZDaten();
        if (!d)
            continue;
        double phi[4][2][2];  // the shape functions' coefficients
        for (int j = 0; j < 4; ++j)
            for (unsigned kx = 0; kx <= 1; ++kx)
                for (unsigned ky = 0; ky <= 1; ++ky)
                    phi[j][kx][ky] = d->phiu[j].GibKoeff(kx, ky);
        // The interpolant is formed coefficient by coefficient as the sum of shape function times
        // nodal stress, so it uses the same local coordinates as phiu.
        for (int c = 0; c < 3; ++c) {
            double k[2][2] = {};
            for (int j = 0; j < 4; ++j) {
                const double wert = sigma_sq[static_cast<std::size_t>(Inzi_u[i][j] - 1) * 3 + static_cast<std::size_t>(c)];
                for (unsigned kx = 0; kx <= 1; ++kx)
                    for (unsigned ky = 0; ky <= 1; ++ky)
                        k[kx][ky] += phi[j][kx][ky] * wert;
            }
            Polynom& p = d->sigma_Intp[c];
            if (p.GibGradX() != 1 || p.GibGradY() != 1)
                p = Polynom(1, 1);
            for (unsigned kx = 0; kx <= 1; ++kx)
                for (unsigned ky = 0; ky <= 1; ++ky)
                    p.SetzeKoeff(kx, ky, k[kx][ky]);
        }
    }
}

double ZZSchaetzer::GibKnotenspannung(std::uint32_t n, int c) const
{
    if (n < 1 || n > AnzFHG || c < 0 || c > 2)
        return 0.0;
    return sigma_sq[static_cast<std::size_t>(n - 1) * 3 + static_cast<std::size_t>(c)];
}
