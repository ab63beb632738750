// The view's clicks in the influence pick modes: the node or element under
// the click fills the definition values and its dialog; after the dialog's
// OK the mode ends.
#include "Lastfallansicht.h"

#include "Einfluss.h"
#include "Einflussfunktionen.h"
#include "Lastfangen.h"
#include "Lasttabellen.h"

#include <algorithm>

namespace last {

namespace {

// Size of element e from its corners 1, 2 and 4.
void SetzeElementgroesse(int e)
{
    const Elementsatz& el = Elementtabelle[e];
    auto ecke = [&](int l) -> const Knotensatz& {
        const int n = el.knoten[l];
        // A corner without a valid node number reads entry 0 of the table instead of an index
        // outside it.
        return Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
    };
    ElementA = ecke(2).x - ecke(1).x;
    ElementB = ecke(4).y - ecke(1).y;
}

} // namespace

void CTEXPA2View::Einflusspick(SPunkt p)
{
    if (ModusImKnoten == 1) {
        const std::int16_t k = KnotenImPickfeld(p);
        BildschirmZuWelt(Anfangspunkt, Klickpunkt[0], Klickpunkt[1]);
        std::int16_t e = 0;
        SucheElement(e, Klickpunkt[0], Klickpunkt[1]);
        // The element is needed as well as the node: its size goes into ElementA and ElementB,
        // from which WendeKnotenpunktAn computes the coefficients.
        if (k > 0 && e > 0 && k <= std::min(AnzKnoten, MaxKnoten)) {
            SetzeElementgroesse(e);
            EinflussKnoten = k;
            EinflussX = Knotentabelle[k].x;
            EinflussY = Knotentabelle[k].y;
            // Cleared before the dialog is shown and set again by WendeKnotenpunktAn, so a
            // cancelled dialog leaves no point marked as defined.
            EinflussPunktGesetzt = 0;
            SEinflussKnotenpunktDlg d = FuelleKnotenpunktDlg();
            if (m_Fenster.Zeige(d) == DialogOk)
                OnEinflussmodus(ID_IM_KNOTEN);
        }
    }
    // True when exactly one of the two section modes is on; with both set, no direction would be
    // determined.
    const bool schnitt = (ModusHorizontalerSchnitt ^ ModusVertikalerSchnitt) != 0;
    if (ModusImElement == 1 || schnitt) {
        BildschirmZuWelt(Anfangspunkt, Klickpunkt[0], Klickpunkt[1]);
        std::int16_t e = 0;
        SucheElement(e, Klickpunkt[0], Klickpunkt[1]);
        GewaehltesElement = e;
        if (e > 0) {
            SetzeElementgroesse(e);
            const Elementsatz& el = Elementtabelle[e];
            const int n1 = el.knoten[1] >= 1 && el.knoten[1] <= MaxKnoten ? el.knoten[1] : 0;
            EinflussElement = e;
            EinflussX = Klickpunkt[0];
            EinflussY = Klickpunkt[1];
            // Local coordinates count from corner 1 of the element, the origin of the strain
            // formulas.
            LokalX = Klickpunkt[0] - Knotentabelle[n1].x;
            LokalY = Klickpunkt[1] - Knotentabelle[n1].y;
            if (ModusImElement == 1) {
                EinflussPunktGesetzt = 0;
                SEinflussPunktwertDlg d = FuellePunktwertDlg();
                if (m_Fenster.Zeige(d) == DialogOk)
                    OnEinflussmodus(ID_IM_ELEMENT);
            } else {
                const int richtung = ModusHorizontalerSchnitt == 1 ? 0 : 1;
                // Has to run before the dialog is filled, which relies on SchnittElemente holding
                // the complete section. It uses the element size set above.
                SucheSchnittElemente(ElementA, ElementB, e, richtung);
                EinflussSchnittGesetzt = 0;
                SEinflussIntegralDlg d = FuelleIntegralDlg(richtung);
                if (m_Fenster.Zeige(d) == DialogOk)
                    OnEinflussmodus(richtung == 0 ? ID_HORIZONTALER_SCHNITT : ID_VERTIKALER_SCHNITT);
            }
        }
    }
    // Reached in every case, so the pick state is reset and the view redrawn even when the click
    // hit nothing or the dialog was cancelled.
    Ziehen = 0;
    PickLaeuft = 0;
    m_Fenster.Invalidiere();
}

} // namespace last
