/*
 * Turns commands, mouse and key events of the drawing view into changes of the shared model and
 * editor state, and paints the result. Each screen painting that gets as far as the drawing stores
 * its mapping and scale, and later clicks are converted with them, so they refer to what the user
 * sees. Mode commands set flags by which the mouse handlers choose between zoom, deletion and
 * support input. Changes to stored values are flagged, and the flag is consulted before another
 * position is opened or the editor ends.
 */
#include "Geometrieansicht.h"

#include "Dateinamen.h"
#include "Editorstart.h"
#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Fenster.h"
#include "Geometrietabellen.h"
#include "Hilfen.h"
#include "Lagerung.h"
#include "Namenspruefung.h"
#include "Plattform.h"
#include "Positionsdateien.h"
#include "Primitive.h"
#include "Regelnetz.h"
#include "Schrift.h"
#include "StummeZeichenflaeche.h"
#include "Tastencodes.h"
#include "Fangen.h"
#include "Geometriezeichnung.h"
#include "Linien.h"
#include "Liniennetz.h"
#include "Randverfolgung.h"
#include "Zeichnungsdateien.h"
#include "Uhr.h"
#include "Welt.h"
#include "Weltzustand.h"
#include "Geometriezustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace geo {

namespace {

constexpr const char* k_Neu = ".NEU";

// Compares the support and wall fields and leaves out the end points. The callers hold a copy of a
// line against the same line after an assignment, so giving a line the support it already has does
// not count as a change.
bool GleicheLinie(const Liniensatz& a, const Liniensatz& b)
{
    return a.Lagerart == b.Lagerart && a.Linienart == b.Linienart &&
           std::memcmp(a.Lagerbuchstabe, b.Lagerbuchstabe, sizeof a.Lagerbuchstabe) == 0 &&
           a.LagerGesetzt == b.LagerGesetzt && a.Stiftart == b.Stiftart && a.Wandwert1 == b.Wandwert1 &&
           a.Wandwert2 == b.Wandwert2;
}

// A line fails when it is neither within 1 percent of horizontal nor of
// vertical (single precision; the length raised to Eps).
bool Achsenparallel(const Liniensatz& l)
{
    const float dx = static_cast<float>(l.x2 - l.x1);
    const float dy = static_cast<float>(l.y2 - l.y1);
    // Example: dx 5 and dy 0.04 give 0.04 / 5 = 0.008, which passes; dx 5 and dy 0.1 give about
    // 0.02 and 1.0, both over 0.01, which fails. A line of no length is divided by Eps and passes.
    double laenge = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    if (laenge < Eps)
        laenge = Eps;
    return !(std::fabs(dy) / laenge > 0.01 && std::fabs(dx) / laenge > 0.01);
}

bool OrdnerVorhanden(const std::string& pfad)
{
    // With the error code the query does not throw; a path that is missing or cannot be examined
    // counts as no folder.
    std::error_code fehler;
    return std::filesystem::is_directory(pfad, fehler);
}

// Takes two opposite corners in any order: (5, 1) and (2, 4) become 2, 1, 5, 4. FensterEntartet
// relies on this, since it would take a negative width for an empty zoom window.
SWeltrechteck Geordnet(float x1, float y1, float x2, float y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

} // namespace

CMOLTUView::CMOLTUView(CAnsichtsfenster& fenster) : m_Fenster(fenster) {}

// ---------------------------------------------------------------- life cycle

void CMOLTUView::PreCreateWindow()
{
    // The start-up load has read the mesh from the echo and the springs from
    // FEDER1 (when it belongs to the mesh); KNOTEN1 and FEDER1 are not read
    // again, so that files of an earlier mesh cannot overwrite it.
    AktuellerBefehl = 0;
    SetzeModiZurueck();
    ZoomAktiv = 0;
    GeometrieMarke = 0;
    if (NetzVorhanden == 1)
        ScheibeFarbig = 0;
    ElementNumerierung = 0;
    KnotenNumerierung = 0;
}

void CMOLTUView::OnCreate()
{
    // Only the number is recorded; no mode starts. Space does nothing with it, because OnKeyDown
    // restarts just the support and the single-opening command.
    AktuellerBefehl = ID_TABELLARISCHE_EINGABE;
}

void CMOLTUView::OnDestroy()
{
    SchreibeEinstellungen();
}

void CMOLTUView::OnSetFocus()
{
    m_Fenster.Auffrischen();
}

// ---------------------------------------------------------------- painting

void CMOLTUView::OnDraw(CZeichenflaeche& dc)
{
    UebertrageZeichnungswerte();
    m_Fenster.SetzeTitel("Position " + Positionsname + "  Wandscheibe");
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    const int texthoehe = CAbbildung::Abschneiden(static_cast<double>(Textfaktor) * 80.0);
    // The page header comes before the change to the isotropic mode, so the scale of the drawing
    // does not apply to it.
    if (dc.Druckt())
        DrawPageHeader(dc, std::string(), texthoehe);
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    Clientbereich = m_Fenster.Clientrechteck();
    Zeichengroesse(dc, Clientbereich, Zeichenbreite, Zeichenhoehe);
    // Without width or height there is no scale to draw with. The painting stops here, and
    // m_Abbildung keeps the mapping of the last screen painting that got further.
    if (FensterEntartet())
        return;
    ZeichneGeometrie(dc, 0, Clientbereich, Zeichenbreite, Zeichenhoehe,
                     static_cast<std::int16_t>(ZoomAktiv), texthoehe, 0, ZoomFenster.x1, ZoomFenster.y1,
                     ZoomFenster.x2, ZoomFenster.y2);
    // If a print replaced these two values, GeraetZuWelt would convert the next clicks with the
    // printer's scale.
    if (!dc.Druckt()) {
        m_Abbildung = dc.Abbildung();
        m_Zoomfaktor = ZoomFactor;
    }
    dc.WaehleSchrift(FesteSchrift());
    ZeichneNummern(dc);
}

void CMOLTUView::ZeichneNummern(CZeichenflaeche& dc)
{
    if (ElementNumerierung == 1) {
        for (int e = 1; e <= AnzElemente; ++e) {
            const auto& k = Elementtabelle[e].knoten;
            double x = 0.0, y = 0.0;
            for (int j = 1; j <= 4; ++j) {
                // A corner number outside 1 to MaxKnoten falls back to row 0 of the node table
                // instead of reading past its end. The label stands at the mean of the four
                // corners: (0, 0), (2, 0), (2, 1) and (0, 1) give (1, 0.5).
                const int n = k[j] >= 1 && k[j] <= MaxKnoten ? k[j] : 0;
                x += Knotentabelle[n].x;
                y += Knotentabelle[n].y;
            }
            DrawWorldText(dc, x / 4.0, y / 4.0, FormatiereC("%i", e), 0.0);
        }
    }
    if (KnotenNumerierung == 1) {
        for (int k = 1; k <= AnzKnoten; ++k) {
            const Knotensatz& n = Knotentabelle[k];
            DrawWorldText(dc, n.x, n.y, FormatiereC("%i", k), 0.0);
            if (n.rb[1] == 1 || n.rb[2] == 1)
                ZeichnePunktmarke(dc, static_cast<float>(n.x), static_cast<float>(n.y), 4);
        }
    }
}

// Tells OnDraw whether the world window in use has no width or no height. It only notes the
// window; MeldeFensterfehler does the reporting, so no message appears in the middle of a
// painting.
bool CMOLTUView::FensterEntartet()
{
    SWeltrechteck w{ModelExtents.xmin, ModelExtents.ymin, ModelExtents.xmax, ModelExtents.ymax};
    if (ZoomAktiv) {
        // an empty zoom window is the drawing's own case: it draws nothing
        if (ZoomFenster.x2 - ZoomFenster.x1 < Eps || ZoomFenster.y2 - ZoomFenster.y1 < Eps)
            return false;
        w = ZoomFenster;
    }
    if (w.x1 != w.x2 && w.y1 != w.y2) {
        // A good window clears both notes, so the same bad window is reported again if it comes
        // back later.
        m_GemeldetesFenster.reset();
        m_ZuMelden.reset();
        return false;
    }
    // Repeated paintings of one bad window queue it once. An empty m_GemeldetesFenster differs
    // from every window, so the first one is queued.
    if (m_GemeldetesFenster != w)
        m_ZuMelden = w;
    return true;
}

void CMOLTUView::MeldeFensterfehler()
{
    if (!m_ZuMelden)
        return;
    const SWeltrechteck w = Geordnet(m_ZuMelden->x1, m_ZuMelden->y1, m_ZuMelden->x2, m_ZuMelden->y2);
    // Noted before DefineWorld shows its message: a painting during the message then finds the
    // window already reported. The unordered values are kept, because FensterEntartet compares
    // with those.
    m_GemeldetesFenster = m_ZuMelden;
    m_ZuMelden.reset();
    // refused: it reports the window and keeps the former one
    DefineWorld(2, w.x1, w.y1, w.x2, w.y2);
}

void CMOLTUView::OnPrepareDC(CZeichenflaeche& dc, CDruckinfo* druckinfo)
{
    if (!dc.Druckt())
        return;
    float breite = ModelExtents.xmax - ModelExtents.xmin;
    float hoehe = ModelExtents.ymax - ModelExtents.ymin;
    if (ZoomAktiv == 1) {
        breite = ZoomFenster.x2 - ZoomFenster.x1;
        hoehe = ZoomFenster.y2 - ZoomFenster.y1;
    }
    // A part 12 wide and 4 high gives 1 and orientation 2, landscape; equal sides give 0 and
    // orientation 1.
    LandscapePage = std::fabs(hoehe) < std::fabs(breite) ? 1 : 0;
    SetPrinterOrientation(dc, druckinfo, LandscapePage == 1 ? 2 : 1);
}

void CMOLTUView::ErneuereFadenkreuz(int x, int y)
{
    const SPunkt maus = m_Fenster.Mausposition();
    // The pointer must be within 100 pixels of the point in both directions for the XOR drawing;
    // at (150, 20) away the other call is used.
    if (std::abs(maus.x - x) < 100 && std::abs(maus.y - y) < 100)
        m_Fenster.XorFadenkreuz({x, y});
    else
        m_Fenster.Fadenkreuz({x, y});
    // A flip and not a plain 1: OnMouseMove asks for a refresh while this is 1, and the next call
    // here sets it back to 0, which ends the requests.
    KreuzNachzeichnen = KreuzNachzeichnen == 1 ? 0 : 1;
}

// ---------------------------------------------------------------- helpers

void CMOLTUView::SetzeModiZurueck()
{
    // WerkzeugAktiv and Eingabezustand are not touched, so callers set them themselves.
    // MausEingabe is cleared, so a command that wants mouse input must set it after this call.
    LagerModus = ElementLoeschModus = FensterLoeschModus = ZoomModus = 0;
    LinienModus = PolygonModus = EinzellinienModus = HilfslinieHModus = HilfslinieVModus = 0;
    OeffnungsModus = VerbindeModus = Achsensperre = SperreX = SperreY = 0;
    Hinweistext.clear();
    Tastaturtext.clear();
    MausEingabe = 0;
}

// Goes from pixels to logical units by the mapping OnDraw kept, then to metres by its scale:
// logical 250 at a factor of 100 is 2.5. The casts come before the division, which would otherwise
// risk dropping the fraction.
void CMOLTUView::GeraetZuWelt(SPunkt p, float& x, float& y) const
{
    const SPunkt l = m_Abbildung.ZuLogisch(p);
    x = static_cast<float>(l.x) / static_cast<float>(m_Zoomfaktor);
    y = static_cast<float>(l.y) / static_cast<float>(m_Zoomfaktor);
}

SPunkt CMOLTUView::WeltZuGeraet(float x, float y) const
{
    return m_Abbildung.ZuGeraet({CAbbildung::Abschneiden(static_cast<double>(m_Zoomfaktor) * x),
                                 CAbbildung::Abschneiden(static_cast<double>(m_Zoomfaktor) * y)});
}

// XOR drawing undoes itself: a second call with the same corners removes the frame. Every frame
// therefore has to be erased with exactly the corners it was drawn with.
void CMOLTUView::DrawXorRectangle(int x1, int y1, int x2, int y2)
{
    m_Fenster.XorRechteck({x1, y1}, {x2, y2});
}

// The first call removes the crosshair at the old place, the second draws it at the new one.
// Callers pass Kreuzposition as the old place; any other point would leave a stray cross behind. A
// new place of (-1, -1) takes it off the drawing.
void CMOLTUView::ZeichneFadenkreuz(int ox, int oy, int x, int y)
{
    m_Fenster.XorFadenkreuz({ox, oy});
    m_Fenster.XorFadenkreuz({x, y});
    Kreuzposition = {x, y};
}

void CMOLTUView::ZeichnePunktmarke(CZeichenflaeche& dc, float x, float y, std::int16_t art)
{
    const int lx = Logisch(x);
    const int ly = Logisch(y);
    // The pen is kept and put back, so the mark does not change how the caller's next lines look.
    const SStift alt = dc.Stift();
    if (art == 4)
        SelectLinePen(dc, 0);
    dc.Ellipse(lx - MarkerRadius[0], ly - MarkerRadius[1], lx + MarkerRadius[0], ly + MarkerRadius[1]);
    dc.WaehleStift(alt);
}

std::string CMOLTUView::FormatiereWert(std::int16_t art, std::int16_t stellen, float wert)
{
    return FormatiereZahl(art, stellen, wert);
}

// ---------------------------------------------------------------- unsaved input

bool CMOLTUView::Ungespeichert() const
{
    return EingabeGeaendert != 0 || NetzAusEcho != 0 || PruefsummeZeichnung(AnzLinien) != GespeichertePruefsumme;
}

// True means the caller may go on: nothing was unsaved, the user said no, or the save succeeded.
// Cancelling and a failed save both give false, so unsaved input is not dropped by accident.
bool CMOLTUView::FrageNachSpeichern()
{
    if (!Ungespeichert())
        return true;
    const Antwort a = Meldung("Sollen die Änderungen gespeichert werden?", "Speichern ?",
                              Knoepfe::JaNeinAbbrechen, Symbol::Frage);
    if (a == Antwort::Abbrechen)
        return false;
    // A position with the ending .NEU has no name of its own yet and must get one through
    // OnFileSaveAs.
    if (a == Antwort::Ja)
        return Positionsendung == k_Neu ? OnFileSaveAs() : Speichere();
    return true;
}

bool CMOLTUView::Speichere()
{
    // On failure nothing below runs, so the input still counts as unsaved and the question comes
    // again.
    if (SpeichereZeichnung(AnzLinien, 1) != 1)
        return false;
    SchreibeExt();
    GespeichertePruefsumme = PruefsummeZeichnung(AnzLinien);
    EingabeGeaendert = 0;
    return true;
}

// ---------------------------------------------------------------- position commands

bool CMOLTUView::OnFileNew()
{
    if (Meldung("Bildschirm löschen ?", Anwendungstitel(), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) !=
        Antwort::Ja)
        return false;
    LoescheZeichnung();
    SetzeStandardFenster();
    // This ending is what OnFileSave and FrageNachSpeichern look for to ask for a name before the
    // first save.
    Positionsendung = k_Neu;
    Positionsname = "NEU";
    m_Fenster.SetzeTitel("Position NEU");
    Positionsverzeichnis = BildePositionsverzeichnis(Datenpfad, Positionsname);
    SchreibeExt();
    ScheibeFarbig = 0;
    NetzVorhanden = 0;
    SetzeModiZurueck();
    // the drawing of the former position is gone: leaving asks to save
    EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
    return true;
}

void CMOLTUView::OnFileOpen()
{
    if (!FrageNachSpeichern())
        return;
    // Stays 1 when the folder choice is cancelled; the next OnLButtonUp clears it.
    OeffnenKlick = 1;
    std::string start = Positionsverzeichnis;
    if (!start.empty())
        start.pop_back();
    SPositionsordner gewaehlt;
    std::string datenpfad;
    // The choice is repeated until a folder passes all checks or the user cancels. The results
    // stay in local variables, so a cancelled choice leaves the present drawing and its names as
    // they are.
    for (;;) {
        std::string ordner;
        if (m_Fenster.Ordnerwahl(start, ordner) != 1)
            return;
        gewaehlt = PositionAusOrdner(ordner);
        if (!gewaehlt.gefunden) {
            Meldung(Positionsverzeichnis, "Kein Verzeichnis mit einer Position!");
            continue;
        }
        // The data path is read afresh and falls back to the present one when none is found. The
        // chosen folder must then lie in exactly this path.
        datenpfad = LeseDpfad().value_or(Datenpfad);
        if (const std::string m = PruefePosition(gewaehlt.name, datenpfad); !m.empty()) {
            Meldung(m, k_Namensfehler);
            continue;
        }
        if (gewaehlt.datenpfad != datenpfad) {
            Meldung(FormatiereC("Die Position liegt nicht im Datenpfad %s.", datenpfad.c_str()), k_Namensfehler);
            continue;
        }
        break;
    }
    // Ending and data path must be set before LadeZustand, which gets no arguments;
    // InitApplication keeps the same order.
    Positionsendung = "." + gewaehlt.name;
    Datenpfad = datenpfad;
    LoescheZeichnung();
    SetzeModiZurueck();
    SetzeStandardFenster();
    LadeZustand();
    SetzeEingabeZurueck();
    LinienModus = 0;
    MausEingabe = 0;
    ZoomAktiv = 0;
    OeffnenKlick = 0;
    if (NetzVorhanden == 1)
        ScheibeFarbig = 1;
    // Cleared after the load, since the drawing now comes from the opened position. A mesh rebuilt
    // from the echo still counts as unsaved through NetzAusEcho.
    EingabeGeaendert = 0;
    m_Fenster.Invalidiere();
}

bool CMOLTUView::OnFileSave()
{
    if (Positionsendung == k_Neu) {
        if (!OnFileSaveAs())
            return false;
        // OnFileSaveAs does not take the new checksum itself; without this line the drawing just
        // saved would still differ from its former value.
        GespeichertePruefsumme = PruefsummeZeichnung(AnzLinien);
        return true;
    }
    return Speichere();
}

bool CMOLTUView::OnFileSaveAs()
{
    std::string name = Positionsname;
    for (;;) {
        if (!m_Fenster.Speichernfenster(name))
            return false;
        if (const std::string m = PruefePosition(name, Datenpfad); !m.empty()) {
            Meldung(m, k_Namensfehler);
            continue;
        }
        // Only another position's existing folder asks before it is overwritten. Keeping the
        // present name saves without a question, and a no returns to the name window.
        if (name != Positionsname && OrdnerVorhanden(BildePositionsverzeichnis(Datenpfad, name)) &&
            Meldung(FormatiereC("Die Position %s gibt es schon. Soll sie überschrieben werden?", name.c_str()),
                    "Speichern", Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja)
            continue;
        break;
    }
    const std::string alterName = Positionsname;
    const std::string alteEndung = Positionsendung;
    const std::string altesVerzeichnis = Positionsverzeichnis;
    // SpeichereZeichnung is given no name, so the new one has to stand in the globals before the
    // call; the old values are kept to go back to.
    Positionsname = name;
    Positionsendung = "." + name;
    Positionsverzeichnis = BildePositionsverzeichnis(Datenpfad, Positionsname);
    if (SpeichereZeichnung(AnzLinien, 1) != 1) {
        // nothing was saved under the new name: the former position stays
        Positionsname = alterName;
        Positionsendung = alteEndung;
        Positionsverzeichnis = altesVerzeichnis;
        return false;
    }
    m_Fenster.SetzeTitel("Position " + Positionsname);
    NetzVorhanden = 0;
    SchreibeExt();
    EingabeGeaendert = 0;
    return true;
}

void CMOLTUView::OnAppExit()
{
    // m_Beendet is set before Beenden, so a further close request that arrives while the window
    // ends neither asks nor writes again. A cancelled question leaves it false, and the exit can
    // be tried later.
    if (m_Beendet || !FrageNachSpeichern())
        return;
    SchreibeEinstellungen();
    m_Beendet = true;
    m_Fenster.Beenden();
}

void CMOLTUView::OnDateiD1()
{
    std::string text, pfad;
    // Serves only as a test here: the text read is not handed to the window, but the path is used
    // in the message.
    if (!LeseD1(text, pfad)) {
        Meldung(FormatiereC("Es wurde noch keine Diskretisierung vorgenommen. Die Datei %s fehlt.", pfad.c_str()),
                "Fehlende Eingabe");
        return;
    }
    m_Fenster.D1fenster();
}

// ---------------------------------------------------------------- display, mesh and modes

void CMOLTUView::OnNumerierungKnoten()
{
    KnotenNumerierung = KnotenNumerierung == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnNumerierungElemente()
{
    ElementNumerierung = ElementNumerierung == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnScheibeFarbig()
{
    ScheibeFarbig = ScheibeFarbig == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnHochQuerformat()
{
    AutoOrientation = AutoOrientation == 0 ? 1 : 0;
}

void CMOLTUView::OnRahmen()
{
    PrintFrame = PrintFrame == 0 ? 1 : 0;
}

void CMOLTUView::OnGrundrissAnpassen()
{
    ZoomModus = 0;
    PasseFensterAnNetz();
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnGeometrie()
{
    OnNetz();
}

void CMOLTUView::OnNetz()
{
    if (m_Fenster.Netzfenster()) {
        // Only a result of 1 counts as a change. The view is fitted and zoom input ended in either
        // case, once the window was confirmed.
        if (ErzeugeRegelnetz() == 1)
            EingabeGeaendert = 1;
        OnGrundrissAnpassen();
    }
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnTabellarischeEingabe()
{
    SetzeModiZurueck();
    MausEingabe = 1;
    Eingabezustand = 0;
    m_Elementlaenge = static_cast<float>(Elementlaenge);
    // Defaults come in when the modulus is below 1 or the thickness is 0. Modulus and grade are
    // then both replaced, while thickness and Poisson's ratio keep values of at least Eps: modulus
    // 0 with thickness 0.3 becomes 30000000 with 0.3.
    if (EModul < 1.0 || Dicke == 0.0) {
        Betonguete = 25;
        EModul = 30000000.0;
        if (Dicke < Eps)
            Dicke = static_cast<double>(0.2f);
        if (Querdehnzahl < Eps)
            Querdehnzahl = static_cast<double>(0.16f);
    }
    AktuellerBefehl = ID_TABELLARISCHE_EINGABE;
}

void CMOLTUView::OnLagerSetzen()
{
    if (LagerModus == 0) {
        // Must come first: it clears LagerModus, MausEingabe and the hint, which are set below.
        SetzeModiZurueck();
        Lagertext = 1;
        MausEingabe = 1;
        WerkzeugAktiv = 1;
        LagerModus = 1;
        Eingabezustand = 0;
        m_Fenster.OeffneLagerfenster();
        ElementLoeschModus = 0;
        Hinweistext = " Wählen Sie eine Lagerart und klicken Sie auf die ensprechenden Abschnitte!";
        // Lets Space call this command again, which switches the mode off and on in turn.
        AktuellerBefehl = ID_LAGER_SETZEN;
    } else {
        WerkzeugAktiv = 0;
        LagerModus = 0;
        ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
        m_Fenster.SchliesseLagerfenster();
        Hinweistext.clear();
    }
}

void CMOLTUView::OnZoom()
{
    if (ZoomModus == 0) {
        ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
        ZoomModus = 1;
        WerkzeugAktiv = 1;
        MausEingabe = 1;
        // OnLButtonUp tests window deletion before it sets a zoom window, so with this flag left
        // on, the frame drawn for zooming would delete.
        FensterLoeschModus = 0;
        Hinweistext = " Linke Maustaste drücken! Gedrückt lassen! Fenster aufziehen! Loslassen!";
        AktuellerBefehl = ID_ZOOM;
    } else {
        ZoomModus = 0;
        LinienModus = 0;
        ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
        Hinweistext.clear();
        WerkzeugAktiv = 0;
        MausEingabe = 0;
        // Works like the key itself: an active zoom is given up and the view repainted; without
        // one it counts as a first Esc.
        OnKeyDown(VK_ESCAPE);
    }
}

// ---------------------------------------------------------------- private messages

void CMOLTUView::OnMausAusserhalb()
{
    ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
}

void CMOLTUView::OnFrameBeenden()
{
    OnAppExit();
}

void CMOLTUView::OnLagerEnde(int)
{
    m_Fenster.SchliesseLagerfenster();
    WerkzeugAktiv = 0;
    LagerModus = 0;
    Hinweistext.clear();
    m_Fenster.Invalidiere();
    Eingabezustand = 0;
}

void CMOLTUView::OnGanzerRand()
{
    if (GanzerRandAngefordert == 1) {
        std::int16_t anzahl = 0;
        const std::int16_t r = VerfolgeRand(0, 0.0f, 0.0f, anzahl);
        // With -1 no line is changed and the request stays set, so the next call tries again.
        if (r == -1)
            return;
        if (r == 0)
            --anzahl;
        // WeiseLagerZu wants a surface to draw on. This one is not the view's; the new supports
        // appear with the repaint at the end.
        CStummeZeichenflaeche dc;
        const std::uint8_t code = GewaehlteLagerart;
        for (int i = 1; i <= anzahl; ++i) {
            const std::int16_t l = Randzuglinien[i];
            if (l < 1 || l > AnzLinien)
                continue;
            // A copy from before the assignment, so that only a real difference sets
            // EingabeGeaendert.
            const Liniensatz vorher = Linientabelle[l];
            WeiseLagerZu(dc, l, code);
            // an elastic edge keeps its spring in the line, as a click gives it
            if (code == CodeElastisch)
                SetzeFedersteifigkeit(Linientabelle[l], Lagersteifigkeit);
            AktiviereLinienlager(l, code);
            if (!GleicheLinie(vorher, Linientabelle[l]))
                EingabeGeaendert = 1;
        }
        GanzerRandAngefordert = 0;
    }
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- input

void CMOLTUView::OnMouseMove(int flags, SPunkt p)
{
    // The line input is asked first. Whatever it answers, the cursor position and crosshair below
    // are still updated.
    if (LinieMouseMove(flags, p)) {
        // the line input's rubber line
    } else if (MausEingabe == 1) {
        // The left button must be the only thing held: with Shift, Ctrl or a second button the
        // comparison fails and the frame does not follow the pointer.
        if ((flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON) {
            DrawXorRectangle(Gummibandanfang.x, Gummibandanfang.y, Gummibandende.x, Gummibandende.y);
            Gummibandende = p;
            DrawXorRectangle(Gummibandanfang.x, Gummibandanfang.y, Gummibandende.x, Gummibandende.y);
            // Set here and not at the press, so OnLButtonUp can tell a drag from a plain click.
            GummirahmenSichtbar = 1;
        } else if (LagerModus == 1) {
            ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, p.x, p.y);
        }
    }
    if (WorldDefined == 0)
        return;
    Cursorposition = m_Abbildung.ZuLogisch(p);
    m_Fenster.MeldeCursorposition();
    // In support mode the call above may have moved the crosshair to p already. This one then
    // draws it there twice more, which cancels out, and it stays visible.
    ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, p.x, p.y);
    if (KreuzNachzeichnen == 1)
        m_Fenster.Auffrischen();
}

void CMOLTUView::OnLButtonDown(int flags, SPunkt p)
{
    if (LinieLButtonDown(flags, p))
        return;
    if (Eingabezustand != 0)
        return;
    Gummibandanfang = p;
    Gummibandende = p;
    // Draws a frame without size, so that the first move, which begins by erasing the old frame,
    // has one to erase.
    DrawXorRectangle(p.x, p.y, p.x, p.y);
    // Set without looking at the modes, so a drag opens a zoom window even when no zoom command
    // was given.
    MausEingabe = 1;
}

void CMOLTUView::OnLButtonUp(int, SPunkt p)
{
    if (OeffnenKlick == 1)
        OeffnenKlick = 0;
    if (MausEingabe == 1 && GummirahmenSichtbar == 1) {
        Clientbereich = m_Fenster.Clientrechteck();
        // Erases with Gummibandende, where the frame was last drawn; the release point p may
        // differ from it.
        DrawXorRectangle(Gummibandanfang.x, Gummibandanfang.y, Gummibandende.x, Gummibandende.y);
        const SPunkt p1 = Gummibandanfang;
        const SPunkt p2 = p;
        Eingabezustand = 0;
        GummirahmenSichtbar = 0;
        MausEingabe = 0;
        // A frame under 10 pixels in both directions is taken for a slip: 9 by 9 is dropped, 9 by
        // 30 counts. The flags are already cleared, so the next press starts afresh.
        if (std::abs(p1.x - p2.x) < 10 && std::abs(p1.y - p2.y) < 10)
            return;
        ZoomAktiv = 1;
        float x1, y1, x2, y2;
        GeraetZuWelt(p1, x1, y1);
        GeraetZuWelt(p2, x2, y2);
        if (FensterLoeschModus == 1) {
            LoescheImFenster(x1, y1, x2, y2);
            return;
        }
        // The drag may run in any direction, hence the ordering of the corners.
        ZoomFenster = Geordnet(x1, y1, x2, y2);
        if (ZoomModus == 1)
            Hinweistext = " ";
        m_Fenster.Invalidiere();
        return;
    }
    if (RuhenderKlick(p))
        return;
    if (MausEingabe == 1 && LagerModus == 1) {
        WeiseLagerDurchKlickZu(p);
        return;
    }
    if (MausEingabe == 1 && ElementLoeschModus == 1)
        LoescheBeiKlick(p);
}

void CMOLTUView::WeiseLagerDurchKlickZu(SPunkt p)
{
    // Finds the line at the click and gives it the support chosen in the support window. A click
    // that hits no line changes nothing but still repaints.
    GeraetZuWelt(p, PunktX, PunktY);
    std::int16_t a = 0, gefunden = 0, b = 0, c = 0;
    float x = PunktX, y = PunktY;
    const std::int16_t l = SucheLinieBeiPunkt(x, y, a, gefunden, b, c);
    if (l > 0 && l <= AnzLinien) {
        Liniensatz& linie = Linientabelle[l];
        const std::uint8_t code = GewaehlteLagerart;
        // Stays null for a code without a case, such as the start value when it matches none; the
        // line is then left alone.
        const char* buchstabe = nullptr;
        std::int16_t stift = 0;
        switch (code) {
        case CodeStarr: buchstabe = "S"; stift = 1; break;
        case CodeFrei: buchstabe = "F"; stift = 3; break;
        case CodeElastisch: buchstabe = "E"; stift = 2; break;
        case CodeRolle: buchstabe = "R"; stift = 6; break;
        // no button of the support window offers the last two
        case CodeWand: buchstabe = "W"; stift = 1; break;
        case CodeX: buchstabe = "T"; stift = 6; break;
        default: break;
        }
        if (buchstabe) {
            // Checked before the first field is written, so a refused line keeps its former
            // support completely.
            if ((code == CodeElastisch || code == CodeX) && !Achsenparallel(linie)) {
                Meldung(code == CodeElastisch ? "Diese Lagerbedingung nur bei achsenparallelen Abschnitten!"
                                              : "Nur bei achsenparallelen Abschnitten!",
                        "Fehler");
                return;
            }
            const Liniensatz vorher = linie;
            linie.Stiftart = stift;
            SetzeBuchstabe(linie, buchstabe);
            linie.Lagerart = code;
            linie.LagerGesetzt = 1;
            if (code == CodeElastisch)
                SetzeFedersteifigkeit(linie, Lagersteifigkeit);
            if (code == CodeWand) {
                // an inner wall takes the support window's two wall values,
                // which the window never sets
                linie.Linienart = 6;
                linie.Wandwert1 = 0;
                linie.Wandwert2 = 0;
            }
            // Gets only the line number, so the fields of the line must be complete before this
            // call.
            UebertrageLinienlager(l);
            if (!GleicheLinie(vorher, linie))
                EingabeGeaendert = 1;
        }
    }
    Eingabezustand = 0;
    // The support mode stays on and the mouse input with it, so the next click can give another
    // line its support.
    MausEingabe = 1;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnContextMenu(SPunkt bildschirm, SPunkt client, bool innerhalb)
{
    if (ElementLoeschModus == 1 || FensterLoeschModus == 1 || LinienModus == 1)
        return;
    if (!innerhalb)
        return;
    Kontextpunkt = bildschirm;
    Kontextklick = 1;
    // Also ends support and zoom input, because it resets the modes.
    OnTabellarischeEingabe();
    // The cross is removed at its old place before the position is overwritten; afterwards its
    // place would be lost.
    ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
    Kreuzposition = client;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnKeyDown(int taste)
{
    // A key the resting input has used does not count for the double Esc either.
    if (RuhendeTaste(taste)) {
        EscGedrueckt = 0;
        return;
    }
    if (taste == VK_ESCAPE) {
        // The Esc that leaves a zoom is not the first of a pair, so two quick presses in a zoomed
        // view do not end the editor.
        if (ZoomAktiv == 1) {
            ZoomAktiv = 0;
            m_Fenster.Invalidiere();
        } else if (EscGedrueckt == 1) {
            EscZeit2 = MonotoneUhr().Millisekunden();
            // Presses 400 ms apart give 0.4 and end the editor, after the question about unsaved
            // input. At 1500 ms the pair is dropped, and a third Esc starts a new one.
            if (static_cast<double>(EscZeit2 - EscZeit1) / 1000.0 < 1.0) {
                OnAppExit();
                return;
            }
            EscGedrueckt = 0;
        } else {
            m_Fenster.Auffrischen();
            EscGedrueckt = 1;
            EscZeit1 = MonotoneUhr().Millisekunden();
        }
        return;
    }
    // Any other key between two Esc presses breaks the pair.
    EscGedrueckt = 0;
    if (taste == VK_SPACE) {
        if (AktuellerBefehl == ID_LAGER_SETZEN)
            OnLagerSetzen();
        else if (AktuellerBefehl == ID_OEFFNUNGEN_EINZELN)
            OnOeffnungenEinzeln();
    }
    // Z acts only in the two deletion modes, where it loads the stored state again; elsewhere it
    // has no effect here.
    if (taste == 'Z') {
        if (ElementLoeschModus == 1) {
            OnOeffnungenEinzeln();
            LadeGespeichertenZustand();
        }
        if (FensterLoeschModus == 1)
            LadeGespeichertenZustand();
    }
}

} // namespace geo
