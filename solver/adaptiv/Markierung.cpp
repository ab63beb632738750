// Marking of the elements of a level for refinement.
#include "Adaptionsstufe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Single-precision machine epsilon, used as an absolute amount.
constexpr double k_EpsMarkierung = std::numeric_limits<float>::epsilon();

} // namespace

std::int32_t Adaptionsstufe::MarkiereNachXsi(double VSchranke)
{
    const std::uint32_t n = AnzElemente;
    struct Paar {
        double wert;
        std::uint32_t index;
    };
    std::vector<Paar> liste(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        double xi = 0.0;
        if (Schaetzerdaten* d = Elem[i]->GibSchaetzerdaten(AdaptionsArt))
            xi = d->BerechneXsi(zul_rel_Fehler, ee_ENorm, u_ENorm, n);
        // The L2 counterpart of the recovery estimator, for the report; it
        // takes no part in the marking.
        if (AdaptionsArt == 3)
            if (ZZDaten* zz = Elem[i]->GibZZDaten())
                zz->BerechneXsiL2(zul_rel_Fehler, ee_L2Norm, u_L2Norm, n);
        liste[i] = {xi, i};
    }
    // Largest first; a value that is not a number (a failed estimate) goes
    // to the end and is never taken for one above 1.
    std::sort(liste.begin(), liste.end(), [](const Paar& p, const Paar& q) {
        if (std::isnan(p.wert))
            return false;
        if (std::isnan(q.wert))
            return true;
        return p.wert > q.wert;
    });

    std::uint32_t j = 0;
    while (j < n && liste[j].wert > 1.0)
        ++j;
    const double kd = std::floor(static_cast<double>(j) * VSchranke) - 1.0;
    // A bound above 100 % must not reach past the list.
    std::int64_t k = std::isnan(kd) ? -1 : static_cast<std::int64_t>(std::clamp(kd, -1.0, static_cast<double>(n) - 1.0));
    if (k < 0 && n > 0 && liste[0].wert > 1.0)
        k = 0;
    if (k >= 0) {
        const double schwelle = liste[static_cast<std::size_t>(k)].wert - k_EpsMarkierung;
        for (const Paar& p : liste) {
            if (!(p.wert >= schwelle))
                break;
            Elem[p.index]->SetzeAnzVerf(1);
        }
    }
    k += Schliesse();
    return static_cast<std::int32_t>(k + 1);
}

std::int32_t Adaptionsstufe::MarkiereNachEtaNeu(double)
{
    if (AdaptionsArt < 0 || AdaptionsArt > 3)
        return -1 + Schliesse();

    MaxEta = 0.0;
    for (Element* e : Elem) {
        const Element* vater = e->GibVater();
        if (!vater)
            continue;
        const Schaetzerdaten* d = e->GibSchaetzerdaten(AdaptionsArt);
        const Schaetzerdaten* dv = vater->GibSchaetzerdaten(AdaptionsArt);
        if (!d || !dv)
            continue;
        // Without an error of the father there is no ratio to predict from:
        // such a son gets no prediction and does not raise MaxEta (an
        // infinite MaxEta would stop every refinement).
        const double etaVater = dv->GibEeENorm();
        if (!(etaVater > 0.0))
            continue;
        const double eta = d->GibEeENorm();
        const double etaNeu = eta * eta / etaVater;
        e->SetzeEtaNeu(etaNeu);
        if (etaNeu > MaxEta)
            MaxEta = etaNeu;
    }
    std::int32_t anzahl = 0;
    for (Element* e : Elem) {
        const Schaetzerdaten* d = e->GibSchaetzerdaten(AdaptionsArt);
        if (d && d->GibEeENorm() > MaxEta) {
            e->SetzeAnzVerf(1);
            ++anzahl;
        }
    }
    return anzahl + Schliesse();
}

std::int32_t Adaptionsstufe::Schliesse()
{
    std::int32_t anzahl = 0;
    std::int32_t geaendert = 0;
    do {
        geaendert = 0;
        for (const Element* e : Elem) {
            if (e->GibAnzVerf() != 1)
                continue;
            for (int s = 0; s < 4; ++s) {
                for (int slot = 0; slot < e->GibAnzNElem(s); ++slot) {
                    Element* nb = e->GibNElem(s, slot);
                    if (nb && nb->GibAnzVerf() == 0 && e->GibVStufeNr() - nb->GibVStufeNr() >= 1) {
                        nb->SetzeAnzVerf(1);
                        ++geaendert;
                        ++anzahl;
                    }
                }
            }
        }
    } while (geaendert > 0);
    return anzahl;
}
