#pragma once
// The load editor's view without its window: the painting of the current
// load case with its caption, numbers and influence definitions, printing
// with the page orientation, the drawing scales (keys, wheel, dialog), the
// pick modes with their crosshair and rubber figures, the load dialogs the
// picks open, and the load-case commands (new, open, save, step, take over,
// delete, title, uniform load, clear all, help, exit). The window layer
// turns its events into these calls and carries out what CLastfenster asks.
//
// Picking converts a client pixel through world window 2 as the last
// painting mapped it (BildschirmZuWelt); the whole-mesh conversion
// (WeltZuBildschirm) maps the model extents instead.
//
// Unsaved input: every input that changes a stored value (compared exactly)
// sets EingabeGeaendert; a successful store clears it. Leaving, "Neu",
// "Öffnen" and the case keys ask to save while it is set or the change sum
// differs; Abbrechen cancels the command.
//
// The input is always stored as load case 1, the case the solver computes.
// When another case is current and case 1 is stored, every store asks first
// (DarfAlsLastfallEinsSpeichern); Nein writes nothing, the input stays
// changed and a command that was to drop it after the store does not go on.
// A store that fails after Ja leaves the input the current case's, so the
// next store asks again.
// The uniform-load file Gleichlast is case 1's: input that sets or clears
// the uniform load writes or removes it at once only while storing needs no
// such question, and clearing the input leaves a stored case 1's file; the
// store as case 1 writes it. The code LFKennung always names the current
// case (a take-over writes its point-load names under it).

#include "Lastdialoge.h"
#include "Einflussdialoge.h"
#include "Lasttabellendialoge.h"
#include "Tastencodes.h"
#include "Zeichenflaeche.h"

#include <cstdint>
#include <memory>
#include <string>

namespace last {

// Command numbers.
enum : int {
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_HELP_INDEX = 57664,
    ID_APP_EXIT = 57665,
    ID_KOPIEREN = 32803,
    ID_LOESCHEN = 32802,
    ID_TITEL = 32813,
    ID_NUMERIERUNG_KNOTEN = 32820,
    ID_NUMERIERUNG_ELEMENTE = 32821,
    ID_NUMERIERUNG_KNOTENLASTEN = 32829,
    ID_SKALIERUNG = 32808,
    ID_FLAECHENLASTEN = 32805,
    ID_ELEMENTLASTEN = 32817,
    ID_LINIENLASTEN = 32773,
    ID_KNOTENLASTEN = 32818,
    ID_IM_KNOTEN = 32828,
    ID_IM_ELEMENT = 32822,
    ID_HORIZONTALER_SCHNITT = 32825,
    ID_VERTIKALER_SCHNITT = 32827,
    ID_ALLES_LOESCHEN = 32824,
    ID_MODUS_ELEMENTLASTEN = 32815,
    ID_MODUS_LINIENLASTEN = 32794,
    ID_MODUS_KNOTENLASTEN = 32816,
    ID_MODUS_PUNKTLASTEN = 32793,
    ID_MODUS_CURSOR = 32799,
    ID_NUR_HORIZONTAL = 32806,
    ID_NUR_VERTIKAL = 32807,
    ID_AUTOMATISCHE_AUSRICHTUNG = 32809,
    ID_EIN_BYTE = 32811,
    ID_SEITENKOPF = 32812,
};

enum class Cursorart { Pfeil, Kreuz, Sanduhr, Modus };

// What the view needs of its window, its frame and the dialogs.
class CLastfenster {
public:
    virtual ~CLastfenster() = default;
    // The drawing changed: paint it anew.
    virtual void Invalidiere() = 0;
    virtual SRechteck Clientrechteck() const = 0;
    // A surface of the client area for conversions (nothing is painted).
    virtual std::unique_ptr<CZeichenflaeche> Clientflaeche() = 0;
    // Inverting figures in client pixels; drawing one again removes it.
    virtual void XorRechteck(SPunkt a, SPunkt b) = 0;
    virtual void XorLinie(SPunkt a, SPunkt b) = 0;
    virtual void XorFadenkreuz(SPunkt p) = 0;
    virtual void RoteLinie(SPunkt a, SPunkt b) = 0;
    virtual void SetzeCursor(Cursorart art) = 0;
    // The frame: caption, cursor values (posted), status pane 0 cleared
    // (posted), the end of the program.
    virtual void SetzeTitel(const std::string& titel) = 0;
    virtual void MeldeCursorposition() = 0;
    virtual void LoescheStatus() = 0;
    virtual void Beenden() = 0;
    // Printing through the platform.
    virtual void Drucken() {}
    virtual void Druckvorschau() {}
    virtual void Druckereinrichtung() {}
    // Modal dialogs; the result DialogOk, DialogAbbruch, DialogFehlt or
    // DialogOkUndEnde.
    virtual int Zeige(SFlaechenlastDlg& d) = 0;
    virtual int Zeige(SElementlastDlg& d) = 0;
    virtual int Zeige(SKnotenlastDlg& d) = 0;
    virtual int Zeige(SPunktlastDlg& d) = 0;
    virtual int Zeige(SLinienlastDlg& d) = 0;
    virtual int Zeige(SFreieLinienlastDlg& d) = 0;
    virtual int Zeige(SLFNummerDlg& d) = 0;
    virtual int Zeige(SUebernahmeDlg& d) = 0;
    virtual int Zeige(SLastfaelleDlg& d) = 0;
    virtual int Zeige(STitelDlg& d) = 0;
    virtual int Zeige(SSkalierungDlg& d) = 0;
    // The influence-definition dialogs (207, 211, 208).
    virtual int Zeige(SEinflussPunktwertDlg&) { return DialogFehlt; }
    virtual int Zeige(SEinflussKnotenpunktDlg&) { return DialogFehlt; }
    virtual int Zeige(SEinflussIntegralDlg&) { return DialogFehlt; }
    // The load tables (201, 203, 182).
    virtual int Zeige(SLasttabelleDlg&) { return DialogFehlt; }
};

// ---- flags of the view and the frame (one instance)
extern int ZeigeKnotennummern;
extern int ZeigeElementnummern;
extern int ZeigeKnotenlastnummern;
extern int NurHorizontal, NurVertikal;
extern std::uint8_t EinByteFlag;
extern SPunkt Fadenkreuz;
extern int MausAusserhalb;
extern int ModusCursorRahmen;  // the frame's copy of ModusCursor
extern std::int32_t Cursorwerte[2];  // cursor position in logical units, then in cm

extern int ModusElementlasten, ModusLinienlasten, ModusKnotenlasten, ModusPunktlasten;
extern int ModusImElement, ModusImKnoten, ModusHorizontalerSchnitt, ModusVertikalerSchnitt;
extern int ModusAktiv;
extern int Gespeichert;
extern std::uint8_t UebernahmeAusPosition;

// Everything above and the influence values back to the start.
void AnsichtZuruecksetzen();

class CTEXPA2View {
public:
    explicit CTEXPA2View(CLastfenster& fenster);

    // ---- life cycle
    void PreCreateWindow();
    void OnCreate();
    void OnSize(int breite, int hoehe);

    // ---- painting and printing
    void OnDraw(CZeichenflaeche& dc);
    void OnPrepareDC(CZeichenflaeche& dc, CDruckinfo* druckinfo);
    std::string Titeltext() const;

    // ---- conversions
    void BildschirmZuWelt(SPunkt p, float& x, float& y);
    // The node in the pick field of the screen point p (from 10 pixels left
    // and below to 5 right and above), 0 when there is none.
    std::int16_t KnotenImPickfeld(SPunkt p);
    SPunkt WeltZuBildschirm(float x, float y);
    SPunkt WeltZuBildschirmImFenster(float x, float y);
    void ZeichneKnotenlastenDirekt();

    // ---- commands: one entry by number; false for a number it has not
    bool Befehl(int id);
    // Check mark of a command (-1: none).
    int Haken(int id) const;
    bool Aktiv(int id) const;

    void OnNeu();
    void OnOeffnen();
    // true when the case was stored.
    bool OnSpeichern();
    void OnLFKopieren();
    void OnLoeschen();
    void OnTitel();
    void OnFlaechenlasten();
    void OnAllesLoeschen();
    void OnBeenden();
    void OnInfo();
    void OnSkalierung();
    void OnModus(int id);
    void OnEinflussmodus(int id);
    void BeendeModi();

    // ---- input
    void OnLButtonDown(int flags, SPunkt p);
    void OnMouseMove(int flags, SPunkt p);
    void OnLButtonUp(int flags, SPunkt p);
    void OnRButtonDown(int flags, SPunkt p);
    void OnKeyDown(int taste, int umschalt = 0);
    void OnMouseWheel(int delta);

    // ---- routines no command reaches
    void NeueLinienlast(float xv, float yv, float xn, float yn);
    void NeueRandlast();
    void ZeigeRandabschnitt(int r, int a);
    void BearbeiteLetzteLinienlast();
    void SetzePunktlast(SPunkt p);
    void BearbeitePunktlast(int i);
    void BearbeiteRandlast(int j);
    void ZeichneFadenkreuz(SPunkt alt, SPunkt neu);

    // The input changed since the last store.
    bool Ungespeichert() const;
    // Asks to save ("Sollen die Eingaben gespeichert werden?"); false when
    // the command must not go on.
    bool FrageNachSpeichern();

    // ---- members
    int Ziehen = 0;
    int ZoomAn = 0;
    int ModusCursor = 0;
    float Zoomfenster[4] = {};
    int Zeichenbreite = 0, Zeichenhoehe = 0;
    SPunkt Anfangspunkt, Endpunkt;
    SRechteck Clientrechteck;
    int LetzterModus = 0;
    std::int16_t PickLaeuft = 0;
    int ZoomBereit = 0;
    float Klickpunkt[2] = {};
    std::int16_t GewaehltesElement = 0;
    float LetztesPx = 0, LetztesPy = 0;
    std::int16_t AktuellePunktlast = 0, AktuelleLinienlast = 0;
    int GummibandNeu = 0;
    bool Beendet() const { return m_Beendet; }

private:
    void Elementlastpick();
    void Knotenlastpick(SPunkt p);
    void Kantenlastpick(SPunkt p);
    void Einflusspick(SPunkt p);
    void OhneModusLoslassen(SPunkt p);
    // The free line load i in its dialog, taken over or deleted; false when
    // the dialog was cancelled.
    bool BearbeiteLinienlast(int i);
    // The client area mapped to the world: the drawing's window, or the
    // extents of the whole mesh.
    std::unique_ptr<CZeichenflaeche> Weltflaeche(bool ganzesNetz);
    SPunkt WeltZuBildschirm(float x, float y, bool ganzesNetz);
    void SchreibeMeml();
    void WechsleLastfall(int taste);
    bool LastfallGespeichert(int n) const;
    void SchreibeMmryl();
    void Meldefehler(const SEingabefehler& f);

    CLastfenster& m_Fenster;
    bool m_Beendet = false;
};

} // namespace last
