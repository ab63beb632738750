#include "IrrKnoten.h"

#include "Dateinamen.h"
#include "Eingabehilfen.h"
#include "Modell.h"
#include "Plattform.h"
#include "Profilloeser.h"
#include "Tabellen.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

IrrKnotenZwang g_IrrKno;

void SeitenEndknoten(const Elementsatz& e, int s, int& a, int& b)
{
    switch (s) {
    case 1: a = e.knoten[1]; b = e.knoten[2]; break;
    case 2: a = e.knoten[2]; b = e.knoten[3]; break;
    case 3: a = e.knoten[4]; b = e.knoten[3]; break;
    default: a = e.knoten[1]; b = e.knoten[4]; break;
    }
}

// ---- IrrKnotenliste ----

IrrKnotenliste::IrrKnotenliste(std::uint32_t kapazitaet)
{
    KnotenNr.reserve(kapazitaet);
    ElementNr.reserve(kapazitaet);
    ElemKantenNr.reserve(kapazitaet);
}

void IrrKnotenliste::FuegeIrrKnotenHinzu(std::uint32_t knoten, std::uint32_t element,
                                         std::uint16_t seite)
{
    KnotenNr.push_back(knoten);
    ElementNr.push_back(element);
    ElemKantenNr.push_back(seite);
    ++AnzKnoten;
}

bool IrrKnotenliste::SchreibeIrrKno(const std::string& verzeichnis) const
{
    Bytes b;
    CBinaerSchreiber s(b);
    s.I32(static_cast<std::int32_t>(AnzKnoten));
    for (std::uint32_t w : KnotenNr)
        s.U32(w);
    for (std::uint32_t w : ElementNr)
        s.U32(w);
    for (std::uint16_t w : ElemKantenNr)
        s.U16(w);
    if (!SchreibeDateiAtomar(Dateipfad(verzeichnis, Datei::IrrKno), b)) {
        Meldung("Fehler: Datei \"IrrKno.bin\" kann nicht erstellt werden!");
        return false;
    }
    return true;
}

// ---- IrrKnotenZwang ----

void IrrKnotenZwang::Leere()
{
    AnzKnoten = 0;
    KnotenNr.assign(1, 0);
    ElementNr.assign(1, 0);
    ElemKantenNr.assign(1, 0);
    AnzFHG = 0;
    Abbildung.clear();
    Zwang.clear();
    m_Fehlerhaft = false;
}

namespace {

// Why the hanging nodes 1..n cannot belong to the mesh in the tables, or an
// empty text when they fit it: each node lies at the midpoint of its side and
// is no corner of its element, no node or side is named twice, and no end
// node of a side hangs itself.
std::string PruefeHaengendeKnoten(int n, const std::vector<std::int32_t>& knoten,
                                  const std::vector<std::int32_t>& elemente,
                                  const std::vector<std::uint16_t>& seiten)
{
    std::vector<std::uint8_t> haengt(static_cast<std::size_t>(g_Info.AnzKnoten) + 1, 0);
    std::set<std::pair<int, int>> belegteSeiten;
    for (int m = 1; m <= n; ++m) {
        if (haengt[static_cast<std::size_t>(knoten[m])])
            return FormatiereC("der Knoten %d ist mehrfach als hängender Knoten eingetragen.", knoten[m]);
        haengt[static_cast<std::size_t>(knoten[m])] = 1;
        if (!belegteSeiten.insert({elemente[m], seiten[m]}).second)
            return FormatiereC("die Seite %d des Elements %d trägt mehr als einen hängenden Knoten.",
                               static_cast<int>(seiten[m]), elemente[m]);
    }
    for (int m = 1; m <= n; ++m) {
        const int h = knoten[m];
        const int E = elemente[m];
        const int s = seiten[m];
        const Elementsatz& el = g_Elemente[E];
        for (int k = 1; k <= 4; ++k) {
            if (el.knoten[k] < 1 || el.knoten[k] > g_Info.AnzKnoten)
                return FormatiereC("das Element %d des hängenden Knotens %d verweist auf den Knoten %d, "
                                   "den es nicht gibt.",
                                   E, m, el.knoten[k]);
            if (el.knoten[k] == h)
                return FormatiereC("der hängende Knoten %d ist eine Ecke des Elements %d.", h, E);
        }
        int a = 0, b = 0;
        SeitenEndknoten(el, s, a, b);
        if (haengt[static_cast<std::size_t>(a)] || haengt[static_cast<std::size_t>(b)])
            return FormatiereC("die Seite %d des Elements %d endet am hängenden Knoten %d.", s, E,
                               haengt[static_cast<std::size_t>(a)] ? a : b);
        const Knotensatz& ka = g_Knoten[a];
        const Knotensatz& kb = g_Knoten[b];
        const Knotensatz& kh = g_Knoten[h];
        const double laenge = std::fabs(kb.x - ka.x) + std::fabs(kb.y - ka.y);
        const double toleranz = LageToleranz * laenge;
        const bool mitte = laenge > 0.0 && std::fabs(kh.x - (ka.x + kb.x) / 2.0) <= toleranz &&
                           std::fabs(kh.y - (ka.y + kb.y) / 2.0) <= toleranz;
        if (!mitte)
            return FormatiereC("der Knoten %d liegt nicht in der Mitte der Seite %d des Elements %d.", h, s, E);
    }
    return {};
}

} // namespace

std::uint32_t IrrKnotenZwang::LeseIrrKno(const std::string& verzeichnis)
{
    Leere();
    Bytes datei;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::IrrKno), datei))
        return 0;

    auto abweisen = [&](const std::string& grund) {
        Meldung("Die Datei \"IrrKno.bin\" ist beschädigt und wird nicht verwendet:\n" + grund);
        Leere();
        m_Fehlerhaft = true;
        return 0u;
    };

    CBinaerLeser l(datei);
    if (!l.Reicht(4))
        return abweisen("sie ist kürzer als 4 Bytes.");
    const std::int32_t n = l.I32();
    if (n < 0 || n > g_Info.AnzKnoten)
        return abweisen(FormatiereC("sie nennt %d hängende Knoten bei %d Knoten des Modells.", n,
                                    g_Info.AnzKnoten));
    if (!l.Reicht(static_cast<std::size_t>(n) * 10))
        return abweisen(FormatiereC("sie ist zu kurz für %d hängende Knoten.", n));
    if (l.Rest() != static_cast<std::size_t>(n) * 10)
        return abweisen(FormatiereC("sie ist länger als die %d Bytes für %d hängende Knoten.", 4 + 10 * n, n));

    std::vector<std::int32_t> knoten(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::int32_t> elemente(static_cast<std::size_t>(n) + 1, 0);
    std::vector<std::uint16_t> seiten(static_cast<std::size_t>(n) + 1, 0);
    for (int m = 1; m <= n; ++m)
        knoten[m] = l.I32();
    for (int m = 1; m <= n; ++m)
        elemente[m] = l.I32();
    for (int m = 1; m <= n; ++m)
        seiten[m] = l.U16();
    for (int m = 1; m <= n; ++m) {
        const bool gut = knoten[m] >= 1 && knoten[m] <= g_Info.AnzKnoten && elemente[m] >= 1 &&
                         elemente[m] <= g_Info.AnzElemente && seiten[m] >= 1 && seiten[m] <= 4;
        if (!gut)
            return abweisen(FormatiereC("der hängende Knoten %d nennt Knoten %d, Element %d, Seite %d.",
                                        m, knoten[m], elemente[m], static_cast<int>(seiten[m])));
    }
    if (const std::string grund = PruefeHaengendeKnoten(n, knoten, elemente, seiten); !grund.empty())
        return abweisen(grund);
    AnzKnoten = static_cast<std::uint32_t>(n);
    KnotenNr = std::move(knoten);
    ElementNr = std::move(elemente);
    ElemKantenNr = std::move(seiten);
    return AnzKnoten;
}

void IrrKnotenZwang::BildeZwangsabbildung(const std::int32_t* folge, int m)
{
    if (m <= 0)
        return;
    AnzFHG = 2 * g_Info.AnzKnoten;
    Abbildung.assign(static_cast<std::size_t>(AnzFHG) + 1, 0);
    Zwang.assign(static_cast<std::size_t>(m), 0);

    std::vector<std::uint8_t> hangend(static_cast<std::size_t>(g_Info.AnzKnoten) + 1, 0);
    for (std::uint32_t h = 1; h <= AnzKnoten; ++h)
        hangend[static_cast<std::size_t>(KnotenNr[h])] = 1;

    for (int p = 1; p < m; ++p) {
        const int d = folge[p];
        if (d >= 1 && d <= AnzFHG) {
            Zwang[p] = hangend[static_cast<std::size_t>((d + 1) / 2)];
            Abbildung[d] = p;
        }
    }
}

std::int16_t IrrKnotenZwang::LoeseMitZwang(int m, const CDuenneMatrix& K, const double* F,
                                           double* u, CFortschritt* fortschritt,
                                           const CGleichungsorte* orte) const
{
    // Compact numbering of the positions that are not hanging.
    std::vector<int> kompakt(static_cast<std::size_t>(m), 0);
    std::vector<int> liste{0};
    for (int p = 1; p < m; ++p) {
        if (!Zwang[p]) {
            liste.push_back(p);
            kompakt[p] = static_cast<int>(liste.size()) - 1;
        }
    }
    const int nk = static_cast<int>(liste.size()) - 1;
    // The rows of those positions without the hanging columns, written in
    // place (at most as many entries as K has) and then cut to their length.
    std::vector<int> start(static_cast<std::size_t>(nk) + 2, 0);
    std::vector<int> spalte(K.AnzEintraege());
    std::vector<double> wert(K.AnzEintraege());
    std::vector<double> Fk(static_cast<std::size_t>(nk) + 1, 0.0);
    std::size_t z = 0;
    for (int i = 1; i <= nk; ++i) {
        const int p = liste[i];
        for (int q = K.Anfang(p); q < K.Ende(p); ++q) {
            const int j = kompakt[K.Spalte(q)];
            if (j > 0) {
                spalte[z] = j;
                wert[z] = K.Wert(q);
                ++z;
            }
        }
        start[static_cast<std::size_t>(i) + 1] = static_cast<int>(z);
        Fk[i] = F[p];
    }
    spalte.resize(z);
    wert.resize(z);
    const CDuenneMatrix Kk = CDuenneMatrix::AusZeilen(std::move(start), std::move(spalte), std::move(wert));
    std::vector<double> uk(static_cast<std::size_t>(nk) + 1, 0.0);
    // Equation i of the system without the hanging positions is position
    // liste[i] (nothing to say without orte).
    struct SOrteOhneZwang final : CGleichungsorte {
        const std::vector<int>& liste;
        const CGleichungsorte* orte;
        SOrteOhneZwang(const std::vector<int>& l, const CGleichungsorte* o) : liste(l), orte(o) {}
        std::string Ort(int gleichung) const override
        {
            return orte ? orte->Ort(liste[static_cast<std::size_t>(gleichung)]) : std::string();
        }
    };
    const SOrteOhneZwang ohneZwang(liste, orte);
    if (LoeseGleichungssystem(nk + 1, Kk, Fk.data(), uk.data(), fortschritt, &ohneZwang) == 0)
        return 0;
    for (int p = 1; p < m; ++p)
        u[p] = kompakt[p] > 0 ? uk[kompakt[p]] : 0.0;
    return 1;
}

void IrrKnotenZwang::ErgaenzeZwangsfreiheitsgrade(double* u, const Elementsatz* elemente,
                                                  const double* vorgaben) const
{
    for (std::uint32_t m = 1; m <= AnzKnoten; ++m) {
        const int h = KnotenNr[m];
        int a = 0, b = 0;
        SeitenEndknoten(elemente[ElementNr[m]], ElemKantenNr[m], a, b);
        for (int c = 1; c <= 2; ++c) {
            const int ph = GibAbbildung(2 * h - 2 + c);
            if (ph <= 0)
                continue;  // a supported hanging node keeps its value
            auto wert = [&](int knoten) {
                const int pos = GibAbbildung(2 * knoten - 2 + c);
                if (pos > 0)
                    return u[pos];
                return vorgaben ? vorgaben[2 * knoten - 2 + c] : g_Knotenlast[knoten].verformung[c];
            };
            u[ph] = (wert(a) + wert(b)) / 2.0;
        }
    }
}

// ---- Zwangstransformation ----

Zwangstransformation::Zwangstransformation(int n, const IrrKnotenZwang& irr,
                                           const Elementsatz* elemente)
    : AnzFHG(n)
{
    for (int k = 1; k <= 5; ++k) {
        Gewicht[k].assign(static_cast<std::size_t>(n) + 1, 0.0);
        Index[k].assign(static_cast<std::size_t>(n) + 1, 0);
    }
    for (int p = 0; p <= n; ++p) {
        Gewicht[1][p] = 1.0;
        Index[1][p] = p;
    }
    for (std::uint32_t m = 1; m <= irr.GibAnzKnoten(); ++m) {
        const int h = irr.GibKnotenNr(m);
        int a = 0, b = 0;
        SeitenEndknoten(elemente[irr.GibElementNr(m)], irr.GibElemKantenNr(m), a, b);
        Gewicht[1][irr.GibAbbildung(2 * h - 1)] = 0.0;
        Gewicht[1][irr.GibAbbildung(2 * h)] = 0.0;
        const int paare[4][2] = {{2 * a - 1, 2 * h - 1}, {2 * a, 2 * h}, {2 * b - 1, 2 * h - 1}, {2 * b, 2 * h}};
        for (const auto& paar : paare) {
            const int pq = irr.GibAbbildung(paar[0]);
            const int pr = irr.GibAbbildung(paar[1]);
            int k = 2;
            while (k <= 5 && Gewicht[k][pq] != 0.0)
                ++k;
            if (k > 5) {
                if (m_Gueltig)
                    Meldung(FormatiereC("Am Knoten %d enden mehr als vier Seiten mit hängenden "
                                        "Knoten; das Netz ist fehlerhaft.",
                                        (paar[0] + 1) / 2));
                m_Gueltig = false;
                continue;
            }
            Gewicht[k][pq] = 0.5;
            Index[k][pq] = pr;
        }
    }
}

void Zwangstransformation::TransformiereSystem(CDuenneMatrix& K, double* F) const
{
    const int n = AnzFHG;
    const auto N = static_cast<std::size_t>(n);
    // Rows of T: for each degree of freedom i the positions p with
    // T[i][p] != 0 and their weights, compressed: the entries of i are
    // spalten[sStart[i]] .. spalten[sStart[i+1]-1], by ascending p.
    struct Anteil {
        int p;
        double w;
    };
    const double* g[6] = {};
    const std::int32_t* ix[6] = {};
    for (int k = 1; k <= 5; ++k) {
        g[k] = Gewicht[k].data();
        ix[k] = Index[k].data();
    }
    std::vector<int> sStart(N + 2, 0);
    // einfach[p]: column p of T is e_p with the weight 1 (p neither hangs nor
    // ends a side with a hanging node).
    std::vector<std::uint8_t> einfach(N + 1, 0);
    for (int p = 1; p <= n; ++p) {
        const bool nurErstes = (g[2][p] == 0.0) & (g[3][p] == 0.0) & (g[4][p] == 0.0) & (g[5][p] == 0.0);
        if (nurErstes && g[1][p] == 1.0 && ix[1][p] == p) {
            einfach[static_cast<std::size_t>(p)] = 1;
            ++sStart[static_cast<std::size_t>(p) + 1];
            continue;
        }
        for (int k = 1; k <= 5; ++k)
            if (g[k][p] != 0.0)
                ++sStart[static_cast<std::size_t>(ix[k][p]) + 1];
    }
    for (std::size_t k = 1; k < sStart.size(); ++k)
        sStart[k] += sStart[k - 1];
    std::vector<Anteil> spalten(static_cast<std::size_t>(sStart.back()));
    {
        std::vector<int> frei(sStart.begin(), sStart.end() - 1);
        for (int p = 1; p <= n; ++p) {
            if (einfach[static_cast<std::size_t>(p)]) {
                spalten[static_cast<std::size_t>(frei[static_cast<std::size_t>(p)]++)] = {p, 1.0};
                continue;
            }
            for (int k = 1; k <= 5; ++k)
                if (g[k][p] != 0.0)
                    spalten[static_cast<std::size_t>(frei[static_cast<std::size_t>(ix[k][p])]++)] = {p, g[k][p]};
        }
    }
    // gleich[j]: row j of T is e_j^T with the weight 1, so that column j of K
    // stays column j.
    std::vector<std::uint8_t> gleich(N + 1, 0);
    for (std::size_t j = 1; j <= N; ++j)
        gleich[j] = sStart[j + 1] - sStart[j] == 1 && spalten[static_cast<std::size_t>(sStart[j])].p == static_cast<int>(j) &&
                    spalten[static_cast<std::size_t>(sStart[j])].w == 1.0;

    // T^T K T, formed as the lower triangle and mirrored so that the result is
    // exactly symmetric; every diagonal place is kept, and every place a
    // product reaches. Each value is stored as 0.0 + sum, so that a sum of
    // -0.0 is kept as +0.0.
    //
    // A row p whose column of T is e_p and whose columns j of K all stay
    // where they are is the lower part of row p of K: each place receives the
    // single term 1 * 1 * K[p][j], and the diagonal is kept even when K does
    // not store it. It is copied straight into the result. Any other row is
    // summed in a dense row, over the degrees of freedom i with T[i][p] != 0
    // ascending, the stored columns j of row i of K ascending, each term
    // T[i][p] T[j][q] K[i][j], and kept aside until the result is laid out.
    //
    // First pass: the length of each lower row, the number of places (i, j),
    // i > j, of the lower triangle in each column j (row j's upper part), and
    // the rows summed.
    std::vector<int> unten(N + 1, 0);     // length of lower row p
    std::vector<int> oben(N + 2, 0);      // length of upper part of row j
    std::vector<int> beiseite(N + 1, -1); // summed row p: its first place in bSpalte
    std::vector<int> bSpalte;
    std::vector<double> bWert;
    std::vector<double> summe(N + 1, 0.0);
    std::vector<int> marke(N + 1, 0);  // the last summed row that reached place s
    std::vector<int> orte;
    for (int p = 1; p <= n; ++p) {
        const auto P = static_cast<std::size_t>(p);
        const int anfang = K.Anfang(p);
        const int ende = K.Ende(p);
        unsigned schlicht = einfach[P];
        int links = 0;  // columns left of p
        for (int q = anfang; q < ende; ++q) {
            const int j = K.Spalte(q);
            schlicht &= gleich[static_cast<std::size_t>(j)];
            links += j < p;
        }
        if (schlicht) {
            for (int q = anfang; q < anfang + links; ++q)
                ++oben[static_cast<std::size_t>(K.Spalte(q))];
            unten[P] = links + 1;
            continue;
        }

        // The places reached are marked with p; the diagonal place is always
        // kept.
        marke[P] = p;
        summe[P] = 0.0;
        orte.clear();  // the places reached left of p
        auto erreiche = [&](std::size_t s) {
            if (marke[s] != p) {
                marke[s] = p;
                summe[s] = 0.0;
                orte.push_back(static_cast<int>(s));
            }
        };
        // The degrees of freedom i with T[i][p] != 0 (at most five), ascending.
        Anteil zeile[5];
        int anzahl = 0;
        for (int k = 1; k <= 5; ++k) {
            if (Gewicht[k][p] == 0.0)
                continue;
            const Anteil a{Index[k][p], Gewicht[k][p]};
            int z = anzahl++;
            for (; z > 0 && zeile[z - 1].p > a.p; --z)
                zeile[z] = zeile[z - 1];
            zeile[z] = a;
        }
        for (int r = 0; r < anzahl; ++r) {
            const Anteil& ai = zeile[r];
            const int i = ai.p;
            for (int q = K.Anfang(i); q < K.Ende(i); ++q) {
                const double kij = K.Wert(q);
                const auto j = static_cast<std::size_t>(K.Spalte(q));
                if (gleich[j]) {
                    // T[j][j] = 1: the term is T[i][p] * 1 * K[i][j].
                    if (j > P)
                        continue;
                    erreiche(j);
                    summe[j] += ai.w * 1.0 * kij;
                    continue;
                }
                for (int t = sStart[j]; t < sStart[j + 1]; ++t) {
                    const Anteil& aj = spalten[static_cast<std::size_t>(t)];
                    if (aj.p > p)
                        continue;
                    const auto s = static_cast<std::size_t>(aj.p);
                    erreiche(s);
                    summe[s] += ai.w * aj.w * kij;
                }
            }
        }
        // The places reached, ascending, end with the diagonal.
        beiseite[P] = static_cast<int>(bSpalte.size());
        std::sort(orte.begin(), orte.end());
        orte.push_back(p);
        for (const int o : orte) {
            bSpalte.push_back(o);
            bWert.push_back(0.0 + summe[static_cast<std::size_t>(o)]);
        }
        for (std::size_t z = static_cast<std::size_t>(beiseite[P]); z + 1 < bSpalte.size(); ++z)
            ++oben[static_cast<std::size_t>(bSpalte[z])];
        unten[P] = static_cast<int>(bSpalte.size()) - beiseite[P];
    }

    // Second pass: row i of the result is its lower row followed by its upper
    // part; the places (i, j), i > j, of the lower rows are mirrored to
    // (j, i) in order of ascending i.
    std::vector<int> start(N + 2, 0);
    std::vector<int> frei(N + 1, 0);  // next place of row j's upper part
    for (std::size_t i = 1; i <= N; ++i) {
        frei[i] = start[i] + unten[i];
        start[i + 1] = frei[i] + oben[i];
    }
    std::vector<int> vSpalte(static_cast<std::size_t>(start[N + 1]));
    std::vector<double> vWert(vSpalte.size());
    for (int i = 1; i <= n; ++i) {
        const auto I = static_cast<std::size_t>(i);
        auto z = static_cast<std::size_t>(start[I]);
        auto lege = [&](int j, double wert) {
            vSpalte[z] = j;
            vWert[z] = wert;
            ++z;
            const auto spiegel = static_cast<std::size_t>(frei[static_cast<std::size_t>(j)]++);
            vSpalte[spiegel] = i;
            vWert[spiegel] = wert;
        };
        if (beiseite[I] < 0) {
            int q = K.Anfang(i);
            const int ende = K.Ende(i);
            for (; q < ende && K.Spalte(q) < i; ++q)
                lege(K.Spalte(q), 0.0 + K.Wert(q));
            vSpalte[z] = i;
            vWert[z] = q < ende && K.Spalte(q) == i ? 0.0 + K.Wert(q) : 0.0;
        } else {
            const auto b = static_cast<std::size_t>(beiseite[I]);
            const auto d = b + static_cast<std::size_t>(unten[I]) - 1;  // the diagonal
            for (std::size_t q = b; q < d; ++q)
                lege(bSpalte[q], bWert[q]);
            vSpalte[z] = i;
            vWert[z] = bWert[d];
        }
    }
    K = CDuenneMatrix::AusZeilen(std::move(start), std::move(vSpalte), std::move(vWert));
    TransformiereZurueck(F);
}

void Zwangstransformation::TransformiereZurueck(double* v) const
{
    const double* g[6] = {};
    const std::int32_t* ix[6] = {};
    for (int k = 1; k <= 5; ++k) {
        g[k] = Gewicht[k].data();
        ix[k] = Index[k].data();
    }
    std::vector<double> neu(static_cast<std::size_t>(AnzFHG) + 1, 0.0);
    for (int p = 1; p <= AnzFHG; ++p) {
        double s = 0.0;
        for (int k = 1; k <= 5; ++k)
            if (g[k][p] != 0.0)
                s += g[k][p] * v[ix[k][p]];
        neu[static_cast<std::size_t>(p)] = s;
    }
    for (int p = 1; p <= AnzFHG; ++p)
        v[p] = neu[static_cast<std::size_t>(p)];
}

Zwangstransformation VolleZwangstransformation(int nd)
{
    std::vector<std::int32_t> identitaet(static_cast<std::size_t>(nd) + 1);
    for (int d = 0; d <= nd; ++d)
        identitaet[d] = d;
    g_IrrKno.BildeZwangsabbildung(identitaet.data(), nd + 1);
    return Zwangstransformation(nd, g_IrrKno, g_Elemente);
}
