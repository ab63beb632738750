#pragma once
// The geometry editor's drawing view without its window: what it paints on
// the screen and on a printed page, its position, display and mesh commands,
// the mouse and key input of the support input with the crosshair, the
// dragged zoom window and the double Esc, the openings made by deleting
// single elements or all elements in a dragged window (with Z back to the
// state saved when the mode began), the tables and the font dialog, and the
// hand-offs of the support window and the node table. The window layer turns its events into these calls and carries
// out what CAnsichtsfenster asks of it.
//
// Painting: the title "Position %s  Wandscheibe", the page header when
// printing, the geometry drawing in world window 2 with a drawing area of 90
// percent of the client area (80 percent of the printable area), then the
// element numbers at the element centres and the node numbers with a marker
// at every held node. The mapping of the last painting on the screen turns
// client pixels into world coordinates for every pick.
//
// Inverting figures: the crosshair (two lines across the view and a square
// of half width 5 pixels) and the rubber rectangle are drawn inverting, so
// that drawing one again at the same place removes it; the window keeps them
// over an image of the drawing and never paints the drawing for them.
//
// The double Esc: a second Esc less than one second after the first, on the
// monotonic clock, ends the editor.

#include "Abbildung.h"
#include "Tastencodes.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <optional>
#include <string>

namespace geo {

// What the view needs of its window, its frame and the dialogs.
class CAnsichtsfenster {
public:
    virtual ~CAnsichtsfenster() = default;
    // The drawing changed: paint it anew.
    virtual void Invalidiere() = 0;
    // Paint the view again from the drawing as it is.
    virtual void Auffrischen() = 0;
    // Inverting figures in client pixels.
    virtual void XorRechteck(SPunkt a, SPunkt b) = 0;
    virtual void XorFadenkreuz(SPunkt p) = 0;
    // The crosshair drawn plainly; it stays until the next painting.
    virtual void Fadenkreuz(SPunkt p) = 0;
    virtual SPunkt Mausposition() const = 0;
    virtual SRechteck Clientrechteck() const = 0;
    // The frame: title, cursor position (posted), end of the program with
    // exit code 0.
    virtual void SetzeTitel(const std::string& titel) = 0;
    virtual void MeldeCursorposition() = 0;
    virtual void Beenden() = 0;
    // The support window, modeless.
    virtual void OeffneLagerfenster() = 0;
    virtual void SchliesseLagerfenster() = 0;
    // Modal dialogs; true when they ended with OK. The folder chooser
    // returns 1 (a folder was chosen) or 2.
    virtual bool Speichernfenster(std::string& name) = 0;
    virtual int Ordnerwahl(const std::string& start, std::string& ordner) = 0;
    virtual bool Netzfenster() = 0;
    virtual void D1fenster() = 0;
    // The node table, modeless: opened unless it is open already; closed
    // by the view at its end message.
    virtual void OeffneKnotenfenster() = 0;
    virtual void SchliesseKnotenfenster() = 0;
    // The element table, modal; true after OK.
    virtual bool Elementfenster() = 0;
    // The font dialog, modal, showing text; true after OK with the size.
    virtual bool Fontfenster(const std::string& text, float& groesse) = 0;

    // ---- the windows of the inputs and commands that no menu, button or
    // key reaches (defaults: nothing shown, nothing changed)
    virtual void XorLinie(SPunkt a, SPunkt b) { (void)a, (void)b; }
    // A text drawn into the view at a client point (the keyboard cursor).
    virtual void TextInAnsicht(SPunkt p, const std::string& text) { (void)p, (void)text; }
    virtual void InvalidiereRechteck(SRechteck r) { (void)r, Invalidiere(); }
    // Modal dialogs, true after OK.
    virtual bool Hilfsliniendialog(std::string& koordinate) { (void)koordinate; return false; }
    virtual bool Titeldialog(std::string& titel) { (void)titel; return false; }
    virtual bool Rechteckdialog(std::string& x, std::string& y) { (void)x, (void)y; return false; }
    // These store their values themselves (Kleineingaben.h).
    virtual void Fangendialog() {}
    virtual void Toleranzdialog() {}
    virtual void Zeichnungsinfodialog() {}
    virtual void Verzeichnisdialog() {}
    // The tool windows: mask panel, inner walls, input window.
    virtual bool MaskenfensterOffen() const { return false; }
    virtual void SchliesseMaskenfenster() {}
    virtual void AktualisiereMaske(int wParam) { (void)wParam; }
    virtual void SchliesseInnenwandfenster() {}
    virtual void SchliesseEingabefenster() {}
    // The frame applies FlacheSymbolleisten to its tool bars.
    virtual void SymbolleistenStil() {}
    // A private message posted to the view itself.
    virtual void PosteAnAnsicht(int nachricht, int wParam) { (void)nachricht, (void)wParam; }
    // The node and the element table, asked for by the input window.
    virtual void Knotentabelle() {}
    virtual void Elementtabelle() {}
};

struct SWeltrechteck {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const SWeltrechteck&, const SWeltrechteck&) = default;
};

class CMOLTUView {
public:
    explicit CMOLTUView(CAnsichtsfenster& fenster);

    // ---- life cycle
    void PreCreateWindow();
    void OnCreate();
    void OnDestroy();
    void OnSetFocus();

    // ---- painting and printing
    void OnDraw(CZeichenflaeche& dc);
    void OnPrepareDC(CZeichenflaeche& dc, CDruckinfo* druckinfo);
    // After a painting of the screen: the crosshair back at Kreuzposition.
    void ErneuereFadenkreuz(int x, int y);
    // A drawing window of no width or no height cannot be mapped: the
    // painting leaves the drawing out and the window is reported once,
    // after the painting, until it changes.
    bool FensterfehlerAusstehend() const { return m_ZuMelden.has_value(); }
    void MeldeFensterfehler();

    // ---- helpers
    void SetzeModiZurueck();
    void GeraetZuWelt(SPunkt p, float& x, float& y) const;
    SPunkt WeltZuGeraet(float x, float y) const;
    void DrawXorRectangle(int x1, int y1, int x2, int y2);
    void ZeichneFadenkreuz(int ox, int oy, int x, int y);
    void ZeichnePunktmarke(CZeichenflaeche& dc, float x, float y, std::int16_t art);
    static std::string FormatiereWert(std::int16_t art, std::int16_t stellen, float wert);

    // ---- position commands
    // false when "Bildschirm löschen ?" was answered with "Nein".
    bool OnFileNew();
    void OnFileOpen();
    // true when the position was saved.
    bool OnFileSave();
    bool OnFileSaveAs();
    void OnAppExit();
    void OnDateiD1();

    // ---- display, mesh and mode commands
    void OnNumerierungKnoten();
    void OnNumerierungElemente();
    void OnScheibeFarbig();
    void OnHochQuerformat();
    void OnRahmen();
    void OnGrundrissAnpassen();
    void OnGeometrie();
    void OnNetz();
    void OnTabellarischeEingabe();
    void OnLagerSetzen();
    void OnZoom();
    void OnOeffnungenEinzeln();
    void OnOeffnungenMehrere();
    void OnVerkleinern();
    void OnKnotenTabelle();
    void OnElementTabelle();
    void OnFont();

    // ---- private messages
    void OnMausAusserhalb();
    void OnFrameBeenden();
    void OnLagerEnde(int wParam);
    void OnGanzerRand();
    void OnKnotenEnde(int wParam);

    // ---- input
    void OnMouseMove(int flags, SPunkt p);
    void OnLButtonDown(int flags, SPunkt p);
    void OnLButtonUp(int flags, SPunkt p);
    // innerhalb: the request lies in the view (a request from the keyboard
    // does not).
    void OnContextMenu(SPunkt bildschirm, SPunkt client, bool innerhalb);
    void OnKeyDown(int taste);

    // ---- unsaved input
    bool Ungespeichert() const;

    // ---- the inputs no command switches on (line, polyline, typed
    // coordinates, helper lines, openings by click, joining lines), the
    // messages of the tool windows no command shows, and the commands
    // without a trigger (AnsichtEingaben.cpp)
    // Each returns true when it took the event.
    bool LinieLButtonDown(int flags, SPunkt p);
    bool RuhenderKlick(SPunkt p);
    bool LinieMouseMove(int flags, SPunkt p);
    bool RuhendeTaste(int taste);
    void OnRButtonDown(int flags, SPunkt p);
    void OnChar(int zeichen);
    void StarteLinienEingabe();
    void NeueHilfslinie(float wert, std::int16_t richtung);
    void NeueLinieAusPunkten(std::int16_t k, SPunkt a, SPunkt b, float x1, float y1, float x2, float y2);
    void DrawRedLine(SPunkt a, SPunkt b, std::int16_t rot);
    void DrawGreyLine(SPunkt a, SPunkt b);
    void OnPolygonzugEnde(int wParam);
    void OnPolygonzugGeaendert();
    void OnMaskeneingabeEnde(int wParam);
    void OnTitel();
    void OnPunktMarkieren();
    void OnTimer();
    void OnInnenwaendeEnde(int wParam);
    void OnEingabeEnde(int wParam);
    void OnLagertext();
    void OnTastatureingabe();
    void OnVerzeichnis();
    void OnEchoFile();
    void OnTabellarisch();
    void OnPolygonzug();
    void OnLinie();
    void OnEingabeSchalter();
    void OnTestDesRandes();
    void OnInformation();
    void OnRechteckigeScheibe();
    void OnFangen();
    void OnToleranz();
    void OnSchalterE();
    void OnFlacheSymbolleisten();
    // The three functions no message or command reaches.
    void OnEndpunkteMarkieren();
    void NurInvalidieren();
    int GibNull() const { return 0; }
    // The keyboard cursor of the vertical helper line (m).
    float TastaturcursorX = 0.0f, TastaturcursorY = 0.0f;

    // ---- members
    int MausEingabe = 0;
    int ZoomAktiv = 0;
    SWeltrechteck ZoomFenster;
    int Zeichenbreite = 0;
    int Zeichenhoehe = 0;
    SPunkt Gummibandanfang;
    SPunkt Gummibandende;
    SRechteck Clientbereich;
    // The last deletion window (x1 <= x2, y1 <= y2), metres.
    SWeltrechteck Loeschfenster;
    // The mapping and scale of the last painting of the screen.
    const CAbbildung& Abbildung() const { return m_Abbildung; }
    bool Beendet() const { return m_Beendet; }

private:
    // Asks to save before input is dropped; false when the command must not
    // go on (Abbrechen, or the save did not happen).
    bool FrageNachSpeichern();
    // SpeichereZeichnung of the current position; on success EXT and the
    // saved state follow.
    bool Speichere();
    void ZeichneNummern(CZeichenflaeche& dc);
    bool FensterEntartet();
    void WeiseLagerDurchKlickZu(SPunkt p);
    // Openings: the elements wholly inside the dragged window deleted, the
    // element under a click deleted, the state saved at the start of the
    // mode loaded again (Z).
    void LoescheImFenster(float x1, float y1, float x2, float y2);
    void LoescheBeiKlick(SPunkt p);
    void LadeGespeichertenZustand();
    // The dormant inputs.
    void Klang(const char* datei);
    bool Tastaturzeichen(int zeichen);
    void TastaturLinie(int zeichen);
    void TastaturHilfslinie(int zeichen);
    void SnappePunkt(float& x, float& y, std::int16_t& linie, std::int16_t& aufPunkt);
    void SchliesseSegment(SPunkt geraet, float x, float y, bool getippt);
    int m_GemerkteLinienzahl = 0;
    SRechteck m_Markerrechteck{};

    CAnsichtsfenster& m_Fenster;
    CAbbildung m_Abbildung;
    std::int32_t m_Zoomfaktor = 100;
    float m_Elementlaenge = 0.0f;
    std::optional<SWeltrechteck> m_GemeldetesFenster;
    std::optional<SWeltrechteck> m_ZuMelden;
    bool m_Beendet = false;
};

} // namespace geo
