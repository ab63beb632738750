/*
 * Defines the editor's shared state and puts it back. Each variable here has its start value in
 * two places, its definition and EditorZuruecksetzen, and the two must agree, or a reset editor
 * behaves differently from a freshly started one.
 */
#include "Editorzustand.h"

#include "Eingabetabellen.h"
#include "Linieneingabe.h"

namespace geo {

int KnotenNumerierung = 0;
int SchalterE = 0;
std::string Hinweistext;
std::string Tastaturtext;

int AktuellerBefehl = 0;
int LagerModus = 0;
int ElementLoeschModus = 0;
int FensterLoeschModus = 0;
int ZoomModus = 0;
int WerkzeugAktiv = 0;
int LinienModus = 0;
int PolygonModus = 0;
int EinzellinienModus = 0;
int HilfslinieHModus = 0;
int HilfslinieVModus = 0;
int OeffnungsModus = 0;
int VerbindeModus = 0;
int Achsensperre = 0;
int SperreX = 0;
int SperreY = 0;
std::int16_t Eingabezustand = 0;
int GummirahmenSichtbar = 0;
// Off the drawing until the pointer first moves over it: a painting before
// that puts no crosshair into the corner of the view.
SPunkt Kreuzposition{-1, -1};
int KreuzNachzeichnen = 0;
SPunkt Cursorposition;
float PunktX = 0.0f;
float PunktY = 0.0f;
std::int16_t EscGedrueckt = 0;
// OnKeyDown uses just the difference of the two times, and only after EscGedrueckt has become 1,
// so the 0 here has no meaning of its own.
std::int64_t EscZeit1 = 0;
std::int64_t EscZeit2 = 0;
std::uint8_t GewaehlteLagerart = 0;
SPunkt Kontextpunkt;
int Kontextklick = 0;
int OeffnenKlick = 0;

int GanzerRandAngefordert = 0;
float Lagersteifigkeit = 1000.0f;

int EingabeGeaendert = 0;

void EditorZuruecksetzen()
{
    KnotenNumerierung = 0;
    SchalterE = 0;
    Hinweistext.clear();
    Tastaturtext.clear();
    AktuellerBefehl = 0;
    LagerModus = ElementLoeschModus = FensterLoeschModus = ZoomModus = WerkzeugAktiv = 0;
    LinienModus = PolygonModus = EinzellinienModus = HilfslinieHModus = HilfslinieVModus = 0;
    OeffnungsModus = VerbindeModus = Achsensperre = SperreX = SperreY = 0;
    Eingabezustand = 0;
    GummirahmenSichtbar = 0;
    Kreuzposition = {-1, -1};
    KreuzNachzeichnen = 0;
    Cursorposition = {};
    PunktX = PunktY = 0.0f;
    EscGedrueckt = 0;
    EscZeit1 = EscZeit2 = 0;
    GewaehlteLagerart = 0;
    Kontextpunkt = {};
    Kontextklick = 0;
    OeffnenKlick = 0;
    GanzerRandAngefordert = 0;
    Lagersteifigkeit = 1000.0f;
    EingabeGeaendert = 0;
    // The line input and the table kind are not defined here; they are reset too, so that no
    // half-done input outlives the reset.
    LinieneingabeZuruecksetzen();
    Tabellenart = 0;
}

} // namespace geo
