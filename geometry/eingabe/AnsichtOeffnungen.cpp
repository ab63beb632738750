// Openings in the mesh: the two deletion modes of the drawing view, their
// undo by Z, and the shrinking of the window copy.
//
// Starting either mode saves the drawing and the model files; Z loads that
// state again as often as it is pressed. When the save at the start fails
// (its message names the file), the mode stays off, so that Z can never load
// files older than the drawing on the screen.

#include "Geometrieansicht.h"

#include "Editorzustand.h"
#include "Geometrietabellen.h"
#include "Geometriezustand.h"
#include "Liniennetz.h"
#include "Randverfolgung.h"
#include "Regelnetz.h"
#include "Zeichnungsdateien.h"

#include <algorithm>
#include <vector>

namespace geo {

void CMOLTUView::OnOeffnungenEinzeln()
{
    if (ElementLoeschModus == 0) {
        SetzeModiZurueck();
        WerkzeugAktiv = 1;
        MausEingabe = 1;
        ElementLoeschModus = 1;
        Eingabezustand = 0;
        AktuellerBefehl = ID_OEFFNUNGEN_EINZELN;
        Hinweistext = "Mausklick = Löschen von Elementen      Z = ZURÜCK      Leertaste = Ende der Eingabe";
        if (SpeichereZeichnung(AnzLinien, 1) != 1) {
            // nothing to go back to: the mode does not start
            SetzeModiZurueck();
            WerkzeugAktiv = 0;
            m_Fenster.Invalidiere();
        }
    } else {
        WerkzeugAktiv = 0;
        ElementLoeschModus = 0;
        ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
        Hinweistext = " ";
    }
}

void CMOLTUView::OnOeffnungenMehrere()
{
    if (FensterLoeschModus == 0) {
        SetzeModiZurueck();
        WerkzeugAktiv = 1;
        FensterLoeschModus = 1;
        Hinweistext = " Ziehen Sie ein Fenster auf! Alle Elemente, die ganz in dem Fenster liegen, werden gelöscht! ";
        AktuellerBefehl = ID_OEFFNUNGEN_MEHRERE;
        if (SpeichereZeichnung(AnzLinien, 1) != 1) {
            SetzeModiZurueck();
            WerkzeugAktiv = 0;
            m_Fenster.Invalidiere();
        }
    } else {
        SetzeModiZurueck();
        WerkzeugAktiv = 0;
        FensterLoeschModus = 0;
        Hinweistext.clear();
    }
}

void CMOLTUView::LoescheImFenster(float x1, float y1, float x2, float y2)
{
    Loeschfenster = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    Auswahlfenster = {Loeschfenster.x1, Loeschfenster.y1, Loeschfenster.x2, Loeschfenster.y2};
    ZoomAktiv = 0;
    // every element found first, then all deleted in one call
    std::vector<int> loeschliste;
    for (int e = 1; e <= AnzElemente; ++e)
        if (ElementImRechteck(e))
            loeschliste.push_back(e);
    LoescheElemente(loeschliste);
    if (!loeschliste.empty())
        EingabeGeaendert = 1;
    MausEingabe = 1;
    m_Fenster.Invalidiere();
    Hinweistext = " Z = Zurück";
}

void CMOLTUView::LoescheBeiKlick(SPunkt p)
{
    GeraetZuWelt(p, PunktX, PunktY);
    const std::int16_t e = SucheElementBeiPunkt(PunktX, PunktY);
    if (e > 0) {
        LoescheElement(e);
        EingabeGeaendert = 1;
    }
    MausEingabe = 1;
    m_Fenster.Invalidiere();
}

void CMOLTUView::LadeGespeichertenZustand()
{
    // as an open does it: the load expects an emptied drawing
    LoescheZeichnung();
    LadeZustand();
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnVerkleinern()
{
    const float cx = (Fensterkopie[0] + Fensterkopie[2]) * 0.5f;
    const float cy = (Fensterkopie[1] + Fensterkopie[3]) * 0.5f;
    Fensterkopie[0] = Fensterkopie[0] - cx;
    Fensterkopie[1] = Fensterkopie[1] - cy;
    Fensterkopie[2] = Fensterkopie[2] + cx;
    Fensterkopie[3] = Fensterkopie[3] + cy;
    Hinweistext = "Linker Mausklick zum Verkleinern!";
    m_Fenster.Invalidiere();
}

} // namespace geo
