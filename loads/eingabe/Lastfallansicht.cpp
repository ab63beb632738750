/*
 * Turns commands, mouse gestures and keys into changes of the global load tables and draws those
 * tables again. Befehl, the mouse handlers and OnKeyDown open a dialog through m_Fenster, write
 * the entered values into the tables and invalidate the window, which leads back to OnDraw. The
 * mode flags decide what a press means; Ziehen, PickLaeuft and ZoomBereit carry one gesture from
 * press over move to release and must be cleared at its end. EingabeGeaendert and Lastsumme
 * together tell whether input is unsaved, so a handler that changes a load sets the flag, and
 * FrageNachSpeichern or WechsleLastfall asks before a case is replaced.
 */
#include "Lastfallansicht.h"

#include "BinaerIO.h"
#include "Einfluss.h"
#include "Eingabehilfen.h"
#include "Hilfen.h"
#include "Lastfaelle.h"
#include "Lastfangen.h"
#include "Lasttabellen.h"
#include "Lastzeichnung.h"
#include "Laden.h"
#include "Plattform.h"
#include "Primitive.h"
#include "Schrift.h"
#include "Sichtbereich.h"
#include "Speichern.h"
#include "Tastencodes.h"
#include "Welt.h"
#include "Weltzustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace last {

int ZeigeKnotennummern = 0;
int ZeigeElementnummern = 0;
int ZeigeKnotenlastnummern = 1;
// At most one of the two filters is on: Befehl clears the other when it switches one on. Both at 0
// shows all loads.
int NurHorizontal = 0, NurVertikal = 0;
std::uint8_t EinByteFlag = 0;
// Device point of the cross last drawn by XOR; {-1, -1} stands for no cross on the screen.
SPunkt Fadenkreuz{-1, -1};
// While this is nonzero, ZeichneFadenkreuz only removes the old cross and draws no new one.
int MausAusserhalb = 0;
// Kept equal to ModusCursor wherever this code sets either; Haken reports this one to the menu.
int ModusCursorRahmen = 0;
// Cursor position in logical units, not in world units: a reader has to divide by ZoomFactor, as
// BildschirmZuWelt does.
std::int32_t Cursorwerte[2] = {};
int ModusElementlasten = 0, ModusLinienlasten = 0, ModusKnotenlasten = 0, ModusPunktlasten = 0;
int ModusImElement = 0, ModusImKnoten = 0, ModusHorizontalerSchnitt = 0, ModusVertikalerSchnitt = 0;
// 1 while a load mode or an influence mode is on. It turns a press into a pick, so that a zoom
// window then needs Shift as well.
int ModusAktiv = 0;
int Gespeichert = 0;
// 1 only while OnLFKopieren runs UebernimmLastfall, else 0.
std::uint8_t UebernahmeAusPosition = 0;

// Repeats the initial values above and also resets the catch tolerance and the influence state. A
// new view global needs its start value in both places.
void AnsichtZuruecksetzen()
{
    ZeigeKnotennummern = ZeigeElementnummern = 0;
    ZeigeKnotenlastnummern = 1;
    NurHorizontal = NurVertikal = 0;
    EinByteFlag = 0;
    Fadenkreuz = {-1, -1};
    MausAusserhalb = ModusCursorRahmen = 0;
    Cursorwerte[0] = Cursorwerte[1] = 0;
    ModusElementlasten = ModusLinienlasten = ModusKnotenlasten = ModusPunktlasten = 0;
    ModusImElement = ModusImKnoten = ModusHorizontalerSchnitt = ModusVertikalerSchnitt = 0;
    ModusAktiv = 0;
    Gespeichert = 0;
    UebernahmeAusPosition = 0;
    Fangtoleranz = 0.0f;
    EinflussZuruecksetzen();
}

namespace {

// Rounded text for a dialog field. Because digits get lost here, the handlers keep a copy of the
// texts they showed and compare it before they read a field back.
std::string Zahl2(double w)
{
    return FormatiereZahl(1, 2, w);
}

// The zero is a fixed prefix, not padding: 1 gives "01" and 12 gives "012". File names of the
// cases are built from it.
std::string Kennung(int n)
{
    return FormatiereC("0%d", n);
}

// The new value of a field; sets geaendert when it differs from the stored.
void Uebernimm(double& ziel, const std::string& text, const std::string& gezeigt, bool& geaendert)
{
    const double neu = Feldwert(text, gezeigt, ziel);
    // The flag is only set, not cleared, so one flag can collect the changes of several fields in
    // a row.
    if (neu != ziel)
        geaendert = true;
    ziel = neu;
}
void Uebernimm(float& ziel, const std::string& text, const std::string& gezeigt, bool& geaendert)
{
    // An untouched text keeps the stored value. A stored 1.2345 is shown as 1.23; reading that
    // back would cut the value to 1.23 and mark the input as changed.
    const float neu = text == gezeigt ? ziel : static_cast<float>(LeseZahl(text));
    if (neu != ziel)
        geaendert = true;
    ziel = neu;
}

} // namespace

CTEXPA2View::CTEXPA2View(CLastfenster& fenster) : m_Fenster(fenster) {}

// ---------------------------------------------------------------- life cycle

void CTEXPA2View::PreCreateWindow()
{
    // 0 means that no mode was used yet, so the space key has nothing to repeat.
    LetzterModus = 0;
    ZeigeElementnummern = 0;
    ZeigeKnotennummern = 0;
    ZeigeKnotenlastnummern = 1;
}

void CTEXPA2View::OnCreate()
{
    AktuellePunktlast = AktuelleLinienlast = 0;
    ModusLinienlasten = ModusPunktlasten = ModusAktiv = 0;
    ModusCursor = ModusCursorRahmen = 0;
}

void CTEXPA2View::OnSize(int breite, int hoehe)
{
    Clientrechteck = {0, 0, breite, hoehe};
    // The drawing gets nine tenths of the client area, cut to whole pixels: a width of 805 gives
    // 724.5 and so 724. The conversions between screen and world use the same two sizes.
    Zeichenbreite = CAbbildung::Abschneiden(0.9 * breite);
    Zeichenhoehe = CAbbildung::Abschneiden(0.9 * hoehe);
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- painting

std::string CTEXPA2View::Titeltext() const
{
    const char* pos = PositionName.c_str();
    // A new case is titled "LF NEU" although its number is already set, and this also hides the
    // note about a direction filter.
    if (LFNeu)
        return FormatiereC("Position %s  LF NEU", pos);
    if (NurHorizontal)
        return FormatiereC("Position %s  LF %i Nur die horizontale Belastung ist dargestellt.", pos,
                           Lastfallkopf.LFNr);
    if (NurVertikal)
        return FormatiereC("Position %s  LF %i Nur die vertikale Belastung ist dargestellt.", pos,
                           Lastfallkopf.LFNr);
    return FormatiereC("Position %s  LF %i", pos, Lastfallkopf.LFNr);
}

// Serves screen and printer alike. The order is title, page header, scale, loads, then numbers and
// influence marks, so that the marks lie on top of the loads.
void CTEXPA2View::OnDraw(CZeichenflaeche& dc)
{
    const std::string titel = Titeltext();
    m_Fenster.SetzeTitel(titel);
    // Numbers are written over the drawing; an opaque background would blank out the lines behind
    // them.
    dc.SetzeHintergrundmodus(Hintergrundmodus::Transparent);
    if (dc.Druckt()) {
        // the page header writes "Pos. " + name + "  " + the title
        Positionstexte.name = PositionName;
        Positionstexte.titel = titel;
        DrawPageHeader(dc, titel, 80);
    }
    dc.SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    // A printer gives its page size in device units; on the screen the client area is the drawing
    // surface.
    const SRechteck rechteck = dc.Druckt() ? SRechteck{0, 0, dc.Geraetewert(Geraetekennung::Horzres),
                                                       dc.Geraetewert(Geraetekennung::Vertres)}
                                           : m_Fenster.Clientrechteck();
    Zeichengroesse(dc, rechteck, Zeichenbreite, Zeichenhoehe);
    ZeichneBelastung(dc, rechteck, Zeichenbreite, Zeichenhoehe, ZoomAn, Zoomfenster, 80, ZeigeKnotenlastnummern);
    const SSchrift feste = FesteSchrift();
    // A repaint has wiped the cross. With the old position kept, the next mouse move would XOR a
    // cross that is gone and leave it standing.
    Fadenkreuz = {-1, -1};
    // numbers and marks wholly outside what shows are left out
    const CSichtbereich sicht(dc, rechteck);
    if (ZeigeKnotennummern) {
        // The absolute value keeps the test box below from turning inside out when the radius is
        // negative.
        const int r = std::abs(MarkerRadius[0]);
        // The tables count from 1. The clamp keeps a count beyond the table size from running past
        // its end.
        for (int i = 1; i <= std::clamp(AnzKnoten, 0, MaxKnoten); ++i) {
            const Knotensatz& k = Knotentabelle[i];
            const std::string nummer = std::to_string(i);
            if (!sicht.TextAusserhalb(dc, k.x, k.y, nummer))
                DrawWorldText(dc, k.x, k.y, nummer, 0.0);
            const int X = Logisch(static_cast<float>(k.x)), Y = Logisch(static_cast<float>(k.y));
            // The test box reaches r to each side, so a circle that is only partly in view is
            // still drawn. A node gets one when either of its two rb flags is 1.
            if ((k.rb[1] == 1 || k.rb[2] == 1) && !sicht.Ausserhalb(X - r, Y - r, X + r, Y + r))
                DrawMarkerCircle(dc, static_cast<float>(k.x), static_cast<float>(k.y));
        }
    }
    if (ZeigeElementnummern) {
        for (int i = 1; i <= std::clamp(AnzElemente, 0, MaxElemente); ++i) {
            // The number stands at the mean of the four corners: (0,0), (2,0), (2,1) and (0,1) sum
            // to (4,2), which puts it at (1, 0.5).
            float sx = 0, sy = 0;
            for (int k = 1; k <= 4; ++k) {
                const int n = Elementtabelle[i].knoten[k];
                // A node number out of range falls back to entry 0, so the index stays inside the
                // table.
                const Knotensatz& p = Knotentabelle[n >= 1 && n <= MaxKnoten ? n : 0];
                sx += static_cast<float>(p.x);
                sy += static_cast<float>(p.y);
            }
            const std::string nummer = std::to_string(i);
            if (!sicht.TextAusserhalb(dc, sx / 4, sy / 4, nummer))
                DrawWorldText(dc, sx / 4, sy / 4, nummer, 0.0);
        }
    }
    if (EinflussPunktGesetzt == 1) {
        // The bar length follows the model: with xmax 10 and ymax 6 it is 10 / 20 = 0.5 world
        // units.
        const double l = std::max(xmax, ymax) / 20.0;
        DrawValueBar(dc, EinflussX, EinflussY, 40, l);
        DrawValueBar(dc, EinflussX, EinflussY, -40, l);
    }
    if (EinflussSchnittGesetzt == 1) {
        // Entry 0 of either list holds the count, the element numbers start at entry 1.
        const std::int16_t* liste = SchnittArt == 0 ? SchnittElemente : TeilschnittElemente;
        const int n = std::clamp<int>(liste[0], 0, MaxSchnittelemente);
        if (n > 0) {
            // Gives corner k of element e. Element and node numbers out of range both lead to
            // entry 0 instead of outside the tables.
            auto ecke = [](int e, int k) -> const Knotensatz& {
                const int el = e >= 1 && e <= MaxElemente ? e : 0;
                const int kn = Elementtabelle[el].knoten[k];
                return Knotentabelle[kn >= 1 && kn <= MaxKnoten ? kn : 0];
            };
            double x1, y1, x2, y2;
            // The line runs from corner 1 of the first to corner 2 of the last element, half an
            // element further at each end: corners at x 2 and 6 with ElementA 1 give 1.5 to 6.5.
            if (SchnittRichtung == 0) {
                x1 = ecke(liste[1], 1).x - ElementA / 2;
                x2 = ecke(liste[n], 2).x + ElementA / 2;
                y1 = y2 = EinflussY;
            } else {
                // The same for the other direction, where the last element's corner 4 ends the
                // line and ElementB sets the overhang.
                y1 = ecke(liste[1], 1).y - ElementB / 2;
                y2 = ecke(liste[n], 4).y + ElementB / 2;
                x1 = x2 = EinflussX;
            }
            DrawWorldLine(dc, x1, y1, x2, y2);
            DrawWorldText(dc, x1, y1, "A", 0.0);
            DrawWorldText(dc, x2, y2, "A", 0.0);
        }
    }
    dc.WaehleSchrift(feste);
}

void CTEXPA2View::OnPrepareDC(CZeichenflaeche& dc, CDruckinfo* druckinfo)
{
    if (!dc.Druckt())
        return;
    float w = xmax - xmin, h = ymax - ymin;
    // With a zoom window on, its shape decides about the page, not that of the whole model.
    if (ZoomAn == 1) {
        w = Zoomfenster[2] - Zoomfenster[0];
        h = Zoomfenster[3] - Zoomfenster[1];
    }
    // The zoom window keeps its corners as they were dragged, so its width or height can be
    // negative; only the sizes count. A width of 12 and a height of 8 give 1 and thus orientation
    // 2, landscape. A square stays upright.
    LandscapePage = std::fabs(h) < std::fabs(w) ? 1 : 0;
    SetPrinterOrientation(dc, druckinfo, static_cast<std::int16_t>(LandscapePage + 1));
}

// ---------------------------------------------------------------- conversions

void CTEXPA2View::BildschirmZuWelt(SPunkt p, float& x, float& y)
{
    // Uses the mapping of the current view, so a change of zoom between press and conversion would
    // move the point.
    auto dc = Weltflaeche(false);
    const SPunkt l = dc->GeraetZuLogisch(p);
    // Logical units are world units times ZoomFactor: with a factor of 1000, logical 2500 is 2.5
    // in the world.
    x = static_cast<float>(l.x) / static_cast<float>(ZoomFactor);
    y = static_cast<float>(l.y) / static_cast<float>(ZoomFactor);
}

// Hands out a client surface with the world mapping set: the whole net when ganzesNetz is true,
// else the section now in view. Both directions of conversion go through it, which keeps them
// inverse to each other.
std::unique_ptr<CZeichenflaeche> CTEXPA2View::Weltflaeche(bool ganzesNetz)
{
    auto dc = m_Fenster.Clientflaeche();
    dc->SetzeAbbildungsmodus(Abbildungsmodus::Isotrop);
    if (ganzesNetz)
        SelectExtentsWorld(2, *dc, 0, m_Fenster.Clientrechteck(), Zeichenbreite, Zeichenhoehe, 80);
    else
        SelectWorld(2, *dc, 0, m_Fenster.Clientrechteck(), Zeichenbreite, Zeichenhoehe, 80);
    return dc;
}

// The way back from BildschirmZuWelt. The logical value is cut, not rounded: 1.2345 with a factor
// of 1000 gives 1234.
SPunkt CTEXPA2View::WeltZuBildschirm(float x, float y, bool ganzesNetz)
{
    auto dc = Weltflaeche(ganzesNetz);
    return dc->LogischZuGeraet({CAbbildung::Abschneiden(static_cast<double>(x) * ZoomFactor),
                                CAbbildung::Abschneiden(static_cast<double>(y) * ZoomFactor)});
}

// Maps with the whole net in view. OnKeyDown needs this right after it has switched the zoom off;
// a point in a zoomed view belongs to WeltZuBildschirmImFenster.
SPunkt CTEXPA2View::WeltZuBildschirm(float x, float y) { return WeltZuBildschirm(x, y, true); }

SPunkt CTEXPA2View::WeltZuBildschirmImFenster(float x, float y) { return WeltZuBildschirm(x, y, false); }

void CTEXPA2View::ZeichneKnotenlastenDirekt()
{
    auto dc = Weltflaeche(false);
    // The limits go in as copies, so the call cannot change the model's own limits.
    float x1 = xmin, y1 = ymin, x2 = xmax, y2 = ymax;
    // The length factor is the single-force scale times 0.025: a scale of 2 gives 0.05.
    ZeichneKnotenlasten(*dc, 0, 0.025 * Massstaebe[MassstabEinzelkraefte], 0, x1, y1, x2, y2,
                        ZeigeKnotenlastnummern);
}

// ---------------------------------------------------------------- unsaved input

bool CTEXPA2View::Ungespeichert() const
{
    // The flag catches changes that leave the sum as it was, the sum catches changes that did not
    // set the flag. The tolerance of 0.001 keeps float rounding from counting as input.
    return EingabeGeaendert != 0 || std::fabs(BildeLastsumme() - Lastsumme) > 0.001f;
}

// True means the caller may drop the input: nothing was unsaved, the user answered no, or the
// store succeeded. After false the caller has to stop.
bool CTEXPA2View::FrageNachSpeichern()
{
    if (!Ungespeichert())
        return true;
    const Antwort a = Meldung("Sollen die Eingaben gespeichert werden?", "Speichern ?", Knoepfe::JaNeinAbbrechen,
                              Symbol::Frage);
    if (a == Antwort::Abbrechen)
        return false;
    // A yes counts only with a successful store; when that is refused or fails, the input stays
    // and the caller's command ends.
    if (a == Antwort::Ja)
        return OnSpeichern();
    return true;
}

void CTEXPA2View::Meldefehler(const SEingabefehler& f)
{
    Meldung(f.text, f.titel);
}

// ---------------------------------------------------------------- commands

bool CTEXPA2View::Befehl(int id)
{
    // Toggles leave the switch by break and share the repaint at the end; a case that returns true
    // repaints in its handler or needs no repaint. False tells the caller that the command is not
    // one of these.
    switch (id) {
    case ID_FILE_NEW: OnNeu(); return true;
    case ID_FILE_OPEN: OnOeffnen(); return true;
    case ID_FILE_SAVE: OnSpeichern(); return true;
    case ID_KOPIEREN:
    case ID_EDIT_COPY: OnLFKopieren(); return true;
    case ID_LOESCHEN: OnLoeschen(); return true;
    case ID_TITEL: OnTitel(); return true;
    case ID_FLAECHENLASTEN: OnFlaechenlasten(); return true;
    case ID_ALLES_LOESCHEN: OnAllesLoeschen(); return true;
    case ID_APP_EXIT: OnBeenden(); return true;
    case ID_HELP_INDEX: OnInfo(); return true;
    case ID_SKALIERUNG: OnSkalierung(); return true;
    case ID_ELEMENTLASTEN:
    case ID_LINIENLASTEN:
    case ID_KNOTENLASTEN: {
        SLasttabelleDlg d;
        d.art = id == ID_ELEMENTLASTEN ? Lasttabelle::Elementlasten
                : id == ID_KNOTENLASTEN ? Lasttabelle::Knotenlasten
                                        : Lasttabelle::Linienlasten;
        // the edge table redraws only after OK, the others always
        if (m_Fenster.Zeige(d) == DialogOk || id != ID_LINIENLASTEN)
            m_Fenster.Invalidiere();
        return true;
    }
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_DIRECT: m_Fenster.Drucken(); return true;
    case ID_FILE_PRINT_PREVIEW: m_Fenster.Druckvorschau(); return true;
    case ID_FILE_PRINT_SETUP:
        // Goes off before the dialog opens and stays off even when the dialog is cancelled.
        AutoOrientation = 0;
        m_Fenster.Druckereinrichtung();
        return true;
    case ID_NUMERIERUNG_KNOTEN: ZeigeKnotennummern = !ZeigeKnotennummern; break;
    case ID_NUMERIERUNG_ELEMENTE: ZeigeElementnummern = !ZeigeElementnummern; break;
    case ID_NUMERIERUNG_KNOTENLASTEN: ZeigeKnotenlastnummern = !ZeigeKnotenlastnummern; break;
    case ID_MODUS_ELEMENTLASTEN:
    case ID_MODUS_LINIENLASTEN:
    case ID_MODUS_KNOTENLASTEN: OnModus(id); return true;
    case ID_IM_ELEMENT:
    case ID_IM_KNOTEN:
    case ID_HORIZONTALER_SCHNITT:
    case ID_VERTIKALER_SCHNITT: OnEinflussmodus(id); return true;
    case ID_NUR_HORIZONTAL:
        // Switching one direction on switches the other off; switching it off again leaves both at
        // 0 and so shows all loads.
        NurHorizontal = !NurHorizontal;
        if (NurHorizontal)
            NurVertikal = 0;
        break;
    case ID_NUR_VERTIKAL:
        NurVertikal = !NurVertikal;
        if (NurVertikal)
            NurHorizontal = 0;
        break;
    case ID_AUTOMATISCHE_AUSRICHTUNG: AutoOrientation = AutoOrientation ? 0 : 1; return true;
    case ID_SEITENKOPF: PrintFrame = PrintFrame ? 0 : 1; return true;
    case ID_EIN_BYTE: EinByteFlag = EinByteFlag ? 0 : 1; break;
    case ID_MODUS_CURSOR:
        ModusCursor = !ModusCursor;
        ModusCursorRahmen = ModusCursor;
        break;
    default: return false;
    }
    m_Fenster.Invalidiere();
    return true;
}

// Check state for the menu: nonzero is checked, 0 is unchecked, -1 says that the command has no
// such state.
int CTEXPA2View::Haken(int id) const
{
    switch (id) {
    case ID_NUMERIERUNG_KNOTEN: return ZeigeKnotennummern;
    case ID_NUMERIERUNG_ELEMENTE: return ZeigeElementnummern;
    case ID_NUMERIERUNG_KNOTENLASTEN: return ZeigeKnotenlastnummern;
    case ID_MODUS_ELEMENTLASTEN: return ModusElementlasten;
    case ID_MODUS_LINIENLASTEN: return ModusLinienlasten;
    case ID_MODUS_KNOTENLASTEN: return ModusKnotenlasten;
    case ID_MODUS_PUNKTLASTEN: return ModusPunktlasten;
    case ID_IM_ELEMENT: return ModusImElement;
    case ID_IM_KNOTEN: return ModusImKnoten;
    case ID_HORIZONTALER_SCHNITT: return ModusHorizontalerSchnitt;
    case ID_VERTIKALER_SCHNITT: return ModusVertikalerSchnitt;
    case ID_AUTOMATISCHE_AUSRICHTUNG: return AutoOrientation;
    case ID_SEITENKOPF: return PrintFrame;
    case ID_EIN_BYTE: return EinByteFlag;
    case ID_MODUS_CURSOR: return ModusCursorRahmen;
    case ID_NUR_HORIZONTAL: return NurHorizontal;
    case ID_NUR_VERTIKAL: return NurVertikal;
    default: return -1;
    }
}

// Enables every command whatever the state, so each handler has to deal with an empty or missing
// case itself.
bool CTEXPA2View::Aktiv(int id) const
{
    (void)id;
    return true;
}

// Tests by reading the whole file and dropping its content; for case 3 the name is "PL03" plus the
// position's ending. A file that cannot be read counts as not stored.
bool CTEXPA2View::LastfallGespeichert(int n) const
{
    Bytes b;
    return LeseDatei(Positionsverzeichnis + "PL" + Kennung(n) + Positionsendung, b);
}

void CTEXPA2View::OnNeu()
{
    if (!FrageNachSpeichern())
        return;
    LoescheLastfall();
    Lastfallkopf.LFNr = 1;
    Lastfallkopf.LFKennung = Kennung(1);
    // Only marks the case as new; nothing goes to disk before OnSpeichern.
    LFNeu = 1;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnOeffnen()
{
    // With no case current, the dialog would suggest the number 0.
    if (Lastfallkopf.LFNr == 0)
        Lastfallkopf.LFNr = 1;
    if (!FrageNachSpeichern())
        return;
    SLFNummerDlg d;
    for (int i = 1; i <= std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle); ++i)
        d.nummern.push_back(LFVerzeichnis.LFNr[i]);
    d.text = FormatiereC("%i", Lastfallkopf.LFNr);
    d.nummer = Lastfallkopf.LFNr;
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    int n = 0;
    // The check also delivers the number in n, which is valid only when no error comes back.
    if (auto f = PruefeLastfallnummer(d.text, n)) {
        Meldefehler(*f);
        return;
    }
    // the code names the current case's files (a take-over writes its
    // point-load names under it), also when that case is not stored
    Lastfallkopf.LFNr = static_cast<std::int16_t>(n);
    Lastfallkopf.LFKennung = Kennung(n);
    // Clearing before the test leaves an empty case on the screen when number n is not stored.
    LoescheLastfall();
    if (LastfallGespeichert(n)) {
        LeseLastfallEingabe(static_cast<std::int16_t>(n));
        LFNeu = 0;
        // The new base for Ungespeichert: without it the loads just read would be compared with
        // the sum of the former case and count as unsaved.
        Lastsumme = BildeLastsumme();
        EingabeGeaendert = 0;
    }
    m_Fenster.Invalidiere();
}

bool CTEXPA2View::OnSpeichern()
{
    // The input is stored as case 1, the case the solver computes: the
    // loads of a stored case 1 that is not the current case, and loads of
    // case 1 on disk that this run has not seen, stay unless the user
    // agrees (the input stays marked changed, and a command that was to
    // drop it after the store does not go on).
    if (!DarfAlsLastfallEinsSpeichern() || !DarfLoeserdateienSchreiben(1))
        return false;
    // Kept to restore the header when the store fails, because the number has to be switched to 1
    // before the call.
    const std::int16_t nummer = Lastfallkopf.LFNr;
    const std::string kennung = Lastfallkopf.LFKennung;
    Lastfallkopf.LFNr = 1;
    Lastfallkopf.LFKennung = Kennung(1);
    if (SpeichereLastfall() != 1) {
        // Nothing was stored: the input stays the current case's, marked
        // changed, and its next store asks again.
        Lastfallkopf.LFNr = nummer;
        Lastfallkopf.LFKennung = kennung;
        return false;
    }
    EingabeGeaendert = 0;
    // WechsleLastfall compares the header with this copy, so it must be taken after each
    // successful store.
    GespeicherterKopf = Lastfallkopf;
    LFNeu = 0;
    // Set directly, because a store does not repaint and the old title could still say "LF NEU".
    m_Fenster.SetzeTitel(FormatiereC("Position %s  LF %i", PositionName.c_str(), 1));
    Gespeichert = 1;
    Lastsumme = BildeLastsumme();
    UebertrageZeichnungswerte();
    return true;
}

void CTEXPA2View::WechsleLastfall(int taste)
{
    const Bytes alt = KopfAlsBytes(GespeicherterKopf);
    const Bytes neu = KopfAlsBytes(Lastfallkopf);
    std::int16_t d = 0;
    // Adds up the signed differences of the header bytes, leaving out byte 0: stored bytes 5, 7
    // against current 5, 9 give d = -2. A nonzero sum asks the question even when the loads are
    // unchanged.
    for (std::size_t i = 1; i < alt.size() && i < neu.size(); ++i)
        d = static_cast<std::int16_t>(d + (static_cast<int>(alt[i]) - static_cast<int>(neu[i])));
    if (d != 0 || EingabeGeaendert == 1 || Ungespeichert()) {
        const Antwort a = Meldung("LF speichern?", Anwendungstitel(), Knoepfe::JaNeinAbbrechen, Symbol::Frage);
        if (a == Antwort::Abbrechen)
            return;
        // A refused or failed store ends the switch as Cancel does; only an explicit no drops the
        // input.
        if (a == Antwort::Ja && !OnSpeichern())
            return;
    }
    const int anz = std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle);
    // Must come after the question: a store makes case 1 the current one, and the step then starts
    // from there. For a number that is not in the list, k is 0, so Up goes to the first entry and
    // Down does nothing.
    const int k = SucheLastfall(Lastfallkopf.LFNr);
    if (taste == VK_UP) {
        if (k >= anz)
            return;
        LoescheLastfall();
        // Steps along the list, not by number: with cases 1, 3 and 7 stored, Up leads from 3 to 7.
        // At either end the key has no effect.
        Lastfallkopf.LFNr = LFVerzeichnis.LFNr[k + 1];
    } else {
        if (k <= 1)
            return;
        Lastfallkopf.LFNr = LFVerzeichnis.LFNr[k - 1];
        // The number is set before this call and used after it, so LoescheLastfall has to leave
        // LFNr alone.
        LoescheLastfall();
    }
    Lastfallkopf.LFKennung = Kennung(Lastfallkopf.LFNr);
    std::string titel;
    if (LastfallGespeichert(Lastfallkopf.LFNr)) {
        LeseLastfallEingabe(Lastfallkopf.LFNr);
        Lastsumme = BildeLastsumme();
        // Reset only after the read, so that nothing set while loading marks the case as changed.
        EingabeGeaendert = 0;
        titel = FormatiereC("Position %s  LF %i", PositionName.c_str(), Lastfallkopf.LFNr);
    } else {
        LoescheLastfall();
        titel = FormatiereC("Position %s  Der LF %i ist nicht definiert.", PositionName.c_str(),
                            Lastfallkopf.LFNr);
    }
    m_Fenster.SetzeTitel(titel);
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnLFKopieren()
{
    SUebernahmeDlg d;
    d.nummer = FormatiereC("%d", Lastfallkopf.LFNr);
    d.pfad = DatenpfadOhneTrenner;
    Bytes b;
    if (LeseDatei(PositionspfadMitEndung(Datei::Olcpick), b)) {
        // Suggests the position used last: at most 80 bytes, ending at the first zero byte.
        for (std::size_t i = 0; i < b.size() && i < 80 && b[i] != 0; ++i)
            d.position.push_back(static_cast<char>(b[i]));
    }
    if (m_Fenster.Zeige(d) != DialogOk) {
        m_Fenster.Invalidiere();
        return;
    }
    if (auto f = PruefeUebernahme(d)) {
        Meldefehler(*f);
        return;
    }
    std::string olc = d.position.substr(0, 80);
    // A fixed record of 81 bytes filled up with zeros; the name takes at most 80, so a zero always
    // ends it for the next read.
    olc.resize(81, '\0');
    SchreibeDateiAtomar(PositionspfadMitEndung(Datei::Olcpick), olc);  // silent when it fails
    // The number can be taken without a test because PruefeUebernahme has accepted the fields
    // before.
    const int nummer = *GanzeZahl(d.nummer);
    // With the path "/d", position "A1" and number 3 the source file becomes /d/ZOZEVAVA1/PL03.A1.
    QuellVerzeichnis = d.pfad + "/ZOZEVAV" + d.position + "/";
    QuellEndung = "." + d.position;
    QuellKennung = Kennung(nummer);
    const std::string quelle = QuellVerzeichnis + "PL" + QuellKennung + QuellEndung;
    Bytes pl;
    // Read here only to report a missing source by name before the take-over starts.
    if (!LeseDatei(quelle, pl)) {
        Meldung(FormatiereC("Der File %s fehlt", quelle.c_str()), "Lastfall nicht vorhanden!");
        return;
    }
    // Has to be cleared again right after the call; an early return between the two would leave it
    // set for later reads.
    UebernahmeAusPosition = 1;
    if (UebernimmLastfall(static_cast<std::int16_t>(d.addieren ? 1 : 0)) == 1)
        EingabeGeaendert = 1;
    UebernahmeAusPosition = 0;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnLoeschen()
{
    SLastfaelleDlg d;
    const int anz = std::clamp<int>(LFVerzeichnis.AnzLF, 0, MaxLastfaelle);
    for (int i = 1; i <= anz; ++i)
        d.eintraege.push_back(FormatiereC("%2i", LFVerzeichnis.LFNr[i]));
    const std::int16_t alt = Lastfallkopf.LFNr;
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    if (!d.gewaehlt.empty()) {
        Bytes b;
        CBinaerSchreiber s(b);
        // One mark per directory entry, 1 to keep and 0 to delete; index 0 stays unused, as in the
        // directory.
        std::vector<std::int16_t> marken(static_cast<std::size_t>(anz) + 1, 1);
        for (const std::string& t : d.gewaehlt) {
            // The entries were written with a width of two, and atoi skips the leading blank: " 3"
            // gives 3.
            const int n = std::atoi(t.c_str());
            for (int i = 1; i <= anz; ++i)
                if (LFVerzeichnis.LFNr[i] == n)
                    marken[static_cast<std::size_t>(i)] = 0;
        }
        // With cases 1, 2 and 5 and a choice of 2, the file holds 1, 0, 1 as 16-bit values.
        for (int i = 1; i <= anz; ++i)
            s.I16(marken[static_cast<std::size_t>(i)]);
        SchreibeDateiAtomar(PositionspfadMitEndung(Datei::Lfdel), b);
    }
    m_Fenster.SetzeCursor(Cursorart::Sanduhr);
    // Takes no arguments, so the marks have to be on disk before this call. It also runs when
    // nothing was chosen.
    LoescheLastfaelle();
    m_Fenster.SetzeCursor(Cursorart::Pfeil);
    UebertrageZeichnungswerte();
    // The current case has survived: its input stays as it is, unsaved changes included.
    if (SucheLastfall(alt) > 0)
        return;
    if (LFVerzeichnis.AnzLF > 0) {
        // The current case is gone, so the first one left in the directory takes its place.
        Lastfallkopf.LFNr = LFVerzeichnis.LFNr[1];
        Lastfallkopf.LFKennung = Kennung(Lastfallkopf.LFNr);
        LoescheLastfall();
        if (LastfallGespeichert(Lastfallkopf.LFNr)) {
            LeseLastfallEingabe(Lastfallkopf.LFNr);
            LFNeu = 0;
            Lastsumme = BildeLastsumme();
        }
    } else {
        LoescheLastfall();
        // The directory is empty here, so the new case gets number 1.
        Lastfallkopf.LFNr = static_cast<std::int16_t>(LFVerzeichnis.AnzLF + 1);
        Lastfallkopf.LFKennung = Kennung(Lastfallkopf.LFNr);
        LFNeu = 1;
    }
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnTitel()
{
    STitelDlg d{Lastfallkopf.Titel};
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    if (auto f = PruefeTitel(d.titel)) {
        Meldefehler(*f);
        return;
    }
    // A title does not enter the load sum, so this flag is the only sign of the change for
    // FrageNachSpeichern.
    if (d.titel != Lastfallkopf.Titel)
        EingabeGeaendert = 1;
    Lastfallkopf.Titel = d.titel;
}

void CTEXPA2View::SchreibeMmryl()
{
    Bytes b;
    CBinaerSchreiber s(b);
    // Writes 36 floats, 144 bytes, all zero except gx at index 12 (byte 48) and gy at index 13
    // (byte 52).
    for (int i = 0; i < 36; ++i)
        s.F32(i == 12 ? static_cast<float>(Lastfallkopf.gx) : i == 13 ? static_cast<float>(Lastfallkopf.gy) : 0.0f);
    SchreibeDateiAtomar(PositionspfadMitEndung(Datei::Mmryl), b);  // silent when it fails
}

void CTEXPA2View::OnFlaechenlasten()
{
    SFlaechenlastDlg d;
    d.px = Zahl2(Lastfallkopf.gx);
    d.py = Zahl2(Lastfallkopf.gy);
    // The texts as shown, so that an untouched field keeps its full precision.
    const SFlaechenlastDlg gezeigt = d;
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    if (auto f = PruefeZahlentexte({&d.px, &d.py})) {
        Meldefehler(*f);
        return;
    }
    // Gleichlast is case 1's uniform load: while the input is another case's
    // and case 1 is stored, the store as case 1 writes or removes it after
    // its question.
    const bool gleichlastSofort = !ErsetztLastfallEins();
    const std::string pfad = Positionspfad(Datei::Gleichlast);
    if (d.LoeschenAngefordert) {
        if (Lastfallkopf.GleichlastVorhanden || Lastfallkopf.gx != 0 || Lastfallkopf.gy != 0)
            EingabeGeaendert = 1;
        Lastfallkopf.gx = Lastfallkopf.gy = 0;
        Lastfallkopf.GleichlastVorhanden = 0;
        std::error_code fehler;
        // The error code form does not throw, and a file that is already missing is no error.
        if (gleichlastSofort)
            std::filesystem::remove(pfad, fehler);
        m_Fenster.Invalidiere();
        return;
    }
    // A uniform load that did not exist before is a change even when both values are 0.
    bool geaendert = !Lastfallkopf.GleichlastVorhanden;
    Uebernimm(Lastfallkopf.gx, d.px, gezeigt.px, geaendert);
    Uebernimm(Lastfallkopf.gy, d.py, gezeigt.py, geaendert);
    Lastfallkopf.GleichlastVorhanden = 1;
    if (gleichlastSofort) {
        Bytes b;
        CBinaerSchreiber s(b);
        s.F64(Lastfallkopf.gx);
        s.F64(Lastfallkopf.gy);
        // Two doubles, 16 bytes. Unlike the side files written silently, a failure here is
        // reported.
        SchreibeOderMelde(pfad, b);
    }
    for (int i = 1; i <= std::clamp(AnzElemente, 0, MaxElemente); ++i) {
        // Overwrites the area load of every element, also one entered for a single element; only a
        // value that really differs marks the input as changed.
        if (Elementlasten[i].flaechenlast[1] != Lastfallkopf.gx || Elementlasten[i].flaechenlast[2] != Lastfallkopf.gy)
            geaendert = true;
        Elementlasten[i].flaechenlast[1] = Lastfallkopf.gx;
        Elementlasten[i].flaechenlast[2] = Lastfallkopf.gy;
    }
    SchreibeMmryl();
    if (geaendert)
        EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnAllesLoeschen()
{
    // The modes end before the question, so they are off even when the user cancels.
    BeendeModi();
    if (Meldung("Achtung!  Alle vorhandenen Lasten werden gelöscht!", Anwendungstitel(), Knoepfe::OkAbbrechen) !=
        Antwort::Ok)
        return;
    const float summe = BildeLastsumme();
    const bool gleichlast = Lastfallkopf.GleichlastVorhanden != 0;
    LoescheAlleLasten();
    // Compares the sums before and after, so clearing an already empty case does not count as
    // input. The uniform load is tested on its own, by its flag from before the clearing.
    if (summe != BildeLastsumme() || gleichlast)
        EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnBeenden()
{
    if (!FrageNachSpeichern())
        return;
    // Set before the window closes, so that code running during the close already finds it.
    m_Beendet = true;
    m_Fenster.Beenden();
}

void CTEXPA2View::OnInfo()
{
    Plattform().OeffneHilfe("SMPLHLP.HLP");
}

// Stored in the program directory, not with the position, so the drawing scales carry over from
// one position to the next.
void CTEXPA2View::SchreibeMeml()
{
    Bytes b;
    CBinaerSchreiber s(b);
    for (float m : Massstaebe)
        s.F32(m);
    SchreibeDateiAtomar(Dateipfad(Programmverzeichnis, Datei::Meml), b);  // silent when it fails
}

void CTEXPA2View::OnSkalierung()
{
    SSkalierungDlg d{Zahl2(Massstaebe[0]), Zahl2(Massstaebe[1]), Zahl2(Massstaebe[2])};
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    Massstaebe[0] = static_cast<float>(LeseZahl(d.a));
    Massstaebe[1] = static_cast<float>(LeseZahl(d.b));
    Massstaebe[2] = static_cast<float>(LeseZahl(d.c));
    SchreibeMeml();
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- modes

void CTEXPA2View::BeendeModi()
{
    // Clears the load modes and ModusAktiv but not the four influence flags. Callers that start a
    // mode therefore set ModusAktiv after this call, not before.
    ModusKnotenlasten = ModusElementlasten = ModusLinienlasten = ModusPunktlasten = ModusAktiv = 0;
    m_Fenster.LoescheStatus();
}

// XOR drawing removes itself when repeated at the same place, so alt must be exactly the point
// drawn last.
void CTEXPA2View::ZeichneFadenkreuz(SPunkt alt, SPunkt neu)
{
    m_Fenster.XorFadenkreuz(alt);
    if (!MausAusserhalb)
        m_Fenster.XorFadenkreuz(neu);
}

void CTEXPA2View::OnModus(int id)
{
    // A reference to the flag of the chosen mode lets one body serve all three.
    int& m = id == ID_MODUS_ELEMENTLASTEN ? ModusElementlasten
             : id == ID_MODUS_LINIENLASTEN ? ModusLinienlasten
                                           : ModusKnotenlasten;
    // The same command switches a mode on and off; choosing another one ends the first and starts
    // the second in one step.
    if (m) {
        ModusAktiv = 0;
        m = 0;
        // The cross has to go before its position is forgotten; afterwards nothing knows where to
        // remove it.
        m_Fenster.XorFadenkreuz(Fadenkreuz);
        Fadenkreuz = {-1, -1};
        m_Fenster.SetzeCursor(Cursorart::Pfeil);
        ModusCursor = ModusCursorRahmen = 0;
        BeendeModi();
    } else {
        BeendeModi();
        ModusAktiv = 1;
        ModusElementlasten = ModusLinienlasten = ModusKnotenlasten = ModusPunktlasten = 0;
        // Has to follow BeendeModi, which clears this flag together with the others.
        m = 1;
        m_Fenster.SetzeCursor(Cursorart::Modus);
        ModusCursor = ModusCursorRahmen = 1;
        // Remembered for the space key, also after the mode has ended.
        LetzterModus = id;
    }
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnEinflussmodus(int id)
{
    int& m = id == ID_IM_ELEMENT ? ModusImElement
             : id == ID_IM_KNOTEN ? ModusImKnoten
             : id == ID_HORIZONTALER_SCHNITT ? ModusHorizontalerSchnitt
                                             : ModusVertikalerSchnitt;
    // Saved before the flags are cleared, since m refers to one of them. With ModusImElement on,
    // choosing ID_IM_KNOTEN finds 0 here, so the old mode goes off and the new one on.
    const int war = m;
    BeendeModi();
    ModusImElement = ModusImKnoten = ModusHorizontalerSchnitt = ModusVertikalerSchnitt = 0;
    if (war) {
        ModusAktiv = 0;
        m_Fenster.XorFadenkreuz(Fadenkreuz);
        Fadenkreuz = {-1, -1};
        m_Fenster.SetzeCursor(Cursorart::Pfeil);
    } else {
        ModusAktiv = 1;
        m = 1;
        m_Fenster.SetzeCursor(Cursorart::Modus);
    }
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- mouse

void CTEXPA2View::OnLButtonDown(int, SPunkt p)
{
    // A pick that is still running, for instance behind its dialog, must not be started a second
    // time.
    if (PickLaeuft)
        return;
    Anfangspunkt = Endpunkt = p;
    // Draws the rectangle with no extent as the start of the XOR chain; each later move removes
    // the last one before it draws the next.
    m_Fenster.XorRechteck(Anfangspunkt, Endpunkt);
    Ziehen = 1;
    if (ModusAktiv == 1) {
        PickLaeuft = 1;
        // Kept in world units, so the start of a pick survives a change of zoom and can be turned
        // back into a screen point.
        BildschirmZuWelt(Anfangspunkt, Klickpunkt[0], Klickpunkt[1]);
    }
    // Element and node picks are finished at the press; edge and point loads wait for the release
    // in OnLButtonUp.
    if (ModusElementlasten == 1)
        Elementlastpick();
    if (ModusKnotenlasten == 1)
        Knotenlastpick(p);
    // The two section flags are 0 or 1, so the XOR is true when exactly one of them is on.
    if (ModusImKnoten == 1 || ModusImElement == 1 || (ModusHorizontalerSchnitt ^ ModusVertikalerSchnitt))
        Einflusspick(p);
}

void CTEXPA2View::Elementlastpick()
{
    SucheElement(GewaehltesElement, Klickpunkt[0], Klickpunkt[1]);
    const int e = GewaehltesElement;
    if (e > 0) {
        Elementlastsatz& el = Elementlasten[e];
        SElementlastDlg d;
        const double px = el.flaechenlast[1], py = el.flaechenlast[2];
        // A load shorter than Eps counts as none, and the dialog then suggests the values entered
        // last: an unloaded element after an entry of 5 and -2 shows 5.00 and -2.00.
        const bool belastet = std::sqrt(px * px + py * py) >= Eps;
        d.px = Zahl2(belastet ? px : LetztesPx);
        d.py = Zahl2(belastet ? py : LetztesPy);
        const SElementlastDlg gezeigt = d;
        if (m_Fenster.Zeige(d) == DialogOk) {
            if (d.LoeschenAngefordert) {
                if (px != 0 || py != 0)
                    EingabeGeaendert = 1;
                el.flaechenlast[1] = el.flaechenlast[2] = 0;
            } else if (auto f = PruefeZahlentexte({&d.px, &d.py})) {
                Meldefehler(*f);
            } else {
                // For an unloaded element the shown text is the suggestion, not the stored value.
                // It must be read even when untouched; the comparison would keep the old value and
                // lose the suggestion.
                const double npx = belastet ? Feldwert(d.px, gezeigt.px, px) : LeseZahl(d.px);
                const double npy = belastet ? Feldwert(d.py, gezeigt.py, py) : LeseZahl(d.py);
                if (npx != px || npy != py)
                    EingabeGeaendert = 1;
                el.flaechenlast[1] = npx;
                el.flaechenlast[2] = npy;
                // Become the suggestion for the next unloaded element.
                LetztesPx = static_cast<float>(npx);
                LetztesPy = static_cast<float>(npy);
            }
        }
    }
    // Reached on every path, also without a hit or after Cancel; with PickLaeuft left at 1,
    // OnLButtonDown would ignore all further presses.
    PickLaeuft = 0;
    Ziehen = 0;
    m_Fenster.Invalidiere();
}

std::int16_t CTEXPA2View::KnotenImPickfeld(SPunkt p)
{
    float x1, y1, x2, y2;
    // The catch box reaches 10 pixels left and below and 5 right and above: a click at (100, 200)
    // gives the corners (90, 210) and (105, 195). Device y grows downwards, so the first corner is
    // the lower left one.
    BildschirmZuWelt({p.x - 10, p.y + 10}, x1, y1);
    BildschirmZuWelt({p.x + 5, p.y - 5}, x2, y2);
    std::int16_t k = 0;
    SucheKnoten(x1, y1, x2, y2, k);
    return k;
}

void CTEXPA2View::Knotenlastpick(SPunkt p)
{
    const std::int16_t k = KnotenImPickfeld(p);
    if (k > 0) {
        // The drag ends before the dialog opens, so mouse moves meanwhile do not draw a rubber
        // line.
        Ziehen = 0;
        m_Fenster.SetzeCursor(Cursorart::Pfeil);
        Knotenlastsatz& s = Knotenlasten[k];
        SKnotenlastDlg d;
        d.knoten = k;
        d.x = Zahl2(Knotentabelle[k].x);
        d.y = Zahl2(Knotentabelle[k].y);
        // displacements are metres: millimetres need four decimals
        d.u = FormatiereZahl(1, 4, s.verformung[1]);
        d.v = FormatiereZahl(1, 4, s.verformung[2]);
        d.Px = Zahl2(s.knotenlast[1]);
        d.Py = Zahl2(s.knotenlast[2]);
        const SKnotenlastDlg gezeigt = d;
        if (m_Fenster.Zeige(d) == DialogOk) {
            // All four texts are checked before the first is taken over, so one bad field leaves
            // the node unchanged.
            if (auto f = PruefeZahlentexte({&d.u, &d.v, &d.Px, &d.Py})) {
                Meldefehler(*f);
            } else {
                bool geaendert = false;
                Uebernimm(s.verformung[1], d.u, gezeigt.u, geaendert);
                Uebernimm(s.verformung[2], d.v, gezeigt.v, geaendert);
                Uebernimm(s.knotenlast[1], d.Px, gezeigt.Px, geaendert);
                Uebernimm(s.knotenlast[2], d.Py, gezeigt.Py, geaendert);
                if (geaendert)
                    EingabeGeaendert = 1;
            }
        }
    }
    Ziehen = 0;
    PickLaeuft = 0;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::OnMouseMove(int flags, SPunkt p)
{
    // Compares the masked flags with the exact combination: the left button together with Shift,
    // Control or the right button is not a plain left drag.
    const bool links = (flags & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL)) == MK_LBUTTON;
    const bool linksShift = (flags & (MK_LBUTTON | MK_RBUTTON | MK_SHIFT | MK_CONTROL)) == (MK_LBUTTON | MK_SHIFT);
    const bool modus = ModusAktiv == 1;
    if (Ziehen == 1) {
        // Drags a zoom window: the plain left button without a mode, left and Shift within one.
        if ((!modus && links) || (modus && linksShift)) {
            m_Fenster.SetzeCursor(Cursorart::Kreuz);
            m_Fenster.XorRechteck(Anfangspunkt, Endpunkt);
            Endpunkt = p;
            m_Fenster.XorRechteck(Anfangspunkt, Endpunkt);
            // Tells the release that a window was drawn; a click without movement leaves it at 0.
            ZoomBereit = 1;
            return;
        }
        if (modus && links) {
            ZeichneFadenkreuz(Fadenkreuz, p);
            Fadenkreuz = p;
            // After Escape has left the zoom, the repaint has removed the old line. Drawing it
            // once more would make it appear instead of vanish.
            if (GummibandNeu != 1)
                m_Fenster.XorLinie(Anfangspunkt, Endpunkt);
            GummibandNeu = 0;
            Endpunkt = p;
            m_Fenster.XorLinie(Anfangspunkt, Endpunkt);
        } else {
            return;
        }
    }
    // Without a defined world there is no mapping to compute a cursor position from.
    if (WorldDefined == 1) {
        auto dc = Weltflaeche(false);
        const SPunkt l = dc->GeraetZuLogisch(p);
        Cursorwerte[0] = l.x;
        Cursorwerte[1] = l.y;
        m_Fenster.MeldeCursorposition();
        if (modus) {
            // After the rubber line above, Fadenkreuz already equals p; the cross is then removed
            // and drawn again at the same place and stays visible.
            ZeichneFadenkreuz(Fadenkreuz, p);
            Fadenkreuz = p;
        }
    }
}

void CTEXPA2View::OnLButtonUp(int, SPunkt p)
{
    if (Ziehen == 1 && ZoomBereit == 1) {
        // Removes the last rectangle before the state is cleared.
        m_Fenster.XorRechteck(Anfangspunkt, Endpunkt);
        const SPunkt a = Anfangspunkt;
        m_Fenster.SetzeCursor(Cursorart::Pfeil);
        PickLaeuft = 0;
        ZoomBereit = 0;
        Ziehen = 0;
        // Less than 10 pixels in both directions is taken for a shaky click: 8 by 9 does not zoom,
        // 8 by 40 does.
        if (std::abs(a.x - p.x) < 10 && std::abs(a.y - p.y) < 10)
            return;
        float x1, y1, x2, y2;
        BildschirmZuWelt(a, x1, y1);
        BildschirmZuWelt(p, x2, y2);
        // Set only after both corners are converted, since the conversion uses the view in which
        // they were dragged.
        ZoomAn = 1;
        Zoomfenster[0] = x1;
        Zoomfenster[1] = y1;
        Zoomfenster[2] = x2;
        Zoomfenster[3] = y2;
        m_Fenster.Invalidiere();
        return;
    }
    if (Ziehen == 1 && PickLaeuft == 1 && ModusPunktlasten == 1) {
        Ziehen = 0;
        // The load goes where the button was pressed, not where it was released.
        SetzePunktlast(Anfangspunkt);
        // Only the first load opens the dialog; later ones take their forces from the one before.
        if (Lastfallkopf.AnzPunktlasten == 1)
            BearbeitePunktlast(1);
        m_Fenster.Invalidiere();
        PickLaeuft = 0;
        return;
    }
    if (Ziehen == 1 && PickLaeuft == 1 && ModusLinienlasten == 1) {
        Kantenlastpick(p);
        return;
    }
    if (ModusAktiv == 1) {
        // a rubber line ends with the button: remove it
        if (Ziehen == 1) {
            m_Fenster.XorRechteck(Anfangspunkt, Anfangspunkt);
            Ziehen = 0;
        }
        return;
    }
    OhneModusLoslassen(p);
}

void CTEXPA2View::Kantenlastpick(SPunkt p)
{
    Ziehen = 0;
    float xa, ya, xb, yb;
    BildschirmZuWelt({p.x + 5, p.y - 5}, xa, ya);
    BildschirmZuWelt({p.x - 10, p.y + 10}, xb, yb);
    // The middle of the uneven catch box lies 2.5 pixels left of and below the click: (100, 200)
    // searches at (97.5, 202.5).
    float x = 0.5f * (xa + xb), y = 0.5f * (ya + yb);
    std::int32_t e = 0, k = 0;
    if (SucheElementkante(x, y, e, k) == 1) {
        double& tx = Elementlasten[e].kantenlast[k][1];
        double& ty = Elementlasten[e].kantenlast[k][2];
        // Tiny remainders are set to zero in the table itself, so that -0.0004 appears as "0.00"
        // and not as "-0.00".
        if (std::fabs(tx) < 0.001)
            tx = 0.0;
        if (std::fabs(ty) < 0.001)
            ty = 0.0;
        SLinienlastDlg d;
        d.Elementnummer = static_cast<std::int16_t>(e);
        d.Kantennummer = static_cast<std::int16_t>(k);
        d.element = FormatiereC("%i", e);
        d.kante = FormatiereC("%i", k);
        // An edge holds one value per direction, so start and end show the same number, and only
        // the start fields are read back.
        d.txAnfang = d.txEnde = FormatiereC("%.2f", tx);
        d.tyAnfang = d.tyEnde = FormatiereC("%.2f", ty);
        const SLinienlastDlg gezeigt = d;
        if (m_Fenster.Zeige(d) == DialogOk) {
            if (d.LoeschenAngefordert) {
                const auto r = GanzeZahl(d.element), a = GanzeZahl(d.kante);
                // Deletes by the numbers in the fields, which the user may have changed. Anything
                // that is no number or lies out of range deletes nothing.
                if (r && a && *r >= 1 && *r <= MaxRaender && *a >= 1 && *a <= MaxAbschnitte) {
                    LoescheRandlast(static_cast<std::int16_t>(*r), static_cast<std::int16_t>(*a));
                    EingabeGeaendert = 1;
                }
            } else if (auto f = PruefeKante(d, false)) {
                Meldefehler(*f);
            } else if (auto g = PruefeZahlentexte({&d.txAnfang, &d.tyAnfang})) {
                Meldefehler(*g);
            } else {
                const int el = *GanzeZahl(d.element);
                double& ntx = Elementlasten[el].kantenlast[k][1];
                double& nty = Elementlasten[el].kantenlast[k][2];
                // When the user has entered another element, the shown texts belong to the picked
                // one. They must then be read even if untouched, or the other element would keep
                // its old load.
                const bool gleichesElement = el == e;
                bool geaendert = false;
                const double wx = gleichesElement ? Feldwert(d.txAnfang, gezeigt.txAnfang, ntx) : LeseZahl(d.txAnfang);
                const double wy = gleichesElement ? Feldwert(d.tyAnfang, gezeigt.tyAnfang, nty) : LeseZahl(d.tyAnfang);
                geaendert = wx != ntx || wy != nty;
                ntx = wx;
                nty = wy;
                if (geaendert)
                    EingabeGeaendert = 1;
            }
        }
    }
    m_Fenster.Invalidiere();
    PickLaeuft = 0;
}

// Looks near the release for a free line load, then a point load, then a boundary segment; the
// first hit wins. It runs only when no mode is active.
void CTEXPA2View::OhneModusLoslassen(SPunkt p)
{
    float x1, y1, x2, y2;
    BildschirmZuWelt({p.x - 5, p.y - 5}, x1, y1);
    BildschirmZuWelt({p.x + 10, p.y + 10}, x2, y2);
    std::int16_t i = 0;
    SucheLinienlast(x1, y1, x2, y2, i);
    if (i > 0) {
        AktuelleLinienlast = i;
        AktuellePunktlast = 0;
        Ziehen = 0;
        m_Fenster.SetzeCursor(Cursorart::Pfeil);
        // False means Cancel: nothing has changed, and the load stays the current one without a
        // repaint.
        if (BearbeiteLinienlast(i)) {
            AktuelleLinienlast = 0;
            m_Fenster.Invalidiere();
        }
    } else {
        SuchePunktlast(x1, y1, x2, y2, i);
        if (i > 0) {
            AktuellePunktlast = i;
            AktuelleLinienlast = 0;
            Ziehen = 0;
            m_Fenster.SetzeCursor(Cursorart::Pfeil);
            BearbeitePunktlast(i);
            m_Fenster.Invalidiere();
        } else {
            std::int16_t r = 0, a = 0, u = 0, v = 0;
            SucheRandabschnitt(x1, y1, x2, y2, r, a, u, v);
            if (a > 0) {
                // A segment without a load gives no index here, and the click then has no effect.
                const std::int16_t j = SucheRandlast(r, a);
                if (j > 0)
                    BearbeiteRandlast(j);
            }
        }
    }
    PickLaeuft = 0;
    Ziehen = 0;
    m_Fenster.SetzeCursor(Cursorart::Pfeil);
}

void CTEXPA2View::BearbeitePunktlast(int i)
{
    // Limits the index by the count and by the table size, so a count that is too large cannot
    // lead past the table.
    if (i < 1 || i > std::min<int>(Lastfallkopf.AnzPunktlasten, MaxPunktlasten))
        return;
    Punktlastsatz& s = Punktlasten[i];
    SPunktlastDlg d;
    d.Punktlastindex = static_cast<std::int16_t>(i);
    d.x = Zahl2(s.x);
    d.y = Zahl2(s.y);
    // The only point load, with a force still at zero, shows "0.0" instead of the usual two
    // decimals.
    d.Px = i == 1 && Lastfallkopf.AnzPunktlasten == 1 && s.Px == 0 ? "0.0" : Zahl2(s.Px);
    d.Py = i == 1 && Lastfallkopf.AnzPunktlasten == 1 && s.Py == 0 ? "0.0" : Zahl2(s.Py);
    d.kommentar = Punktlastnamen[i];
    const SPunktlastDlg gezeigt = d;
    if (m_Fenster.Zeige(d) != DialogOk)
        return;
    if (d.LoeschenAngefordert) {
        LoeschePunktlast(static_cast<std::int16_t>(i));
        EingabeGeaendert = 1;
        // Must end here: the entry behind s is no longer the load that was shown.
        return;
    }
    // A text that is no number ends the edit before the first field is written, so the load is not
    // left half changed.
    if (PruefeZahlentexte({&d.x, &d.y, &d.Px, &d.Py}))
        return;
    bool geaendert = d.kommentar != Punktlastnamen[i];
    Punktlastnamen[i] = d.kommentar;
    Uebernimm(s.x, d.x, gezeigt.x, geaendert);
    Uebernimm(s.y, d.y, gezeigt.y, geaendert);
    Uebernimm(s.Px, d.Px, gezeigt.Px, geaendert);
    Uebernimm(s.Py, d.Py, gezeigt.Py, geaendert);
    if (geaendert)
        EingabeGeaendert = 1;
}

void CTEXPA2View::BearbeiteRandlast(int j)
{
    if (j < 1 || j > std::min<int>(Lastfallkopf.AnzRandlasten, MaxRandlasten))
        return;
    Randlastsatz& s = Randlasten[j];
    SLinienlastDlg d;
    d.Elementnummer = s.Rand;
    d.Kantennummer = s.Abschnitt;
    d.element = FormatiereC("%i", s.Rand);
    d.kante = FormatiereC("%i", s.Abschnitt);
    d.txAnfang = Zahl2(s.x_Anfang);
    d.txEnde = Zahl2(s.x_Ende);
    d.tyAnfang = Zahl2(s.y_Anfang);
    d.tyEnde = Zahl2(s.y_Ende);
    // The dialog asks "is it a load", the record stores "is it a displacement"; the two are
    // opposites for each direction.
    d.xLast = s.ux == 0 ? 1 : 0;
    d.yLast = s.uy == 0 ? 1 : 0;
    const SLinienlastDlg gezeigt = d;
    if (m_Fenster.Zeige(d) == DialogOk) {
        // Checked before deleting as well, because both branches below take the two numbers
        // without a further test.
        if (auto f = PruefeKante(d, true)) {
            Meldefehler(*f);
        } else if (d.LoeschenAngefordert) {
            LoescheRandlast(static_cast<std::int16_t>(*GanzeZahl(d.element)),
                            static_cast<std::int16_t>(*GanzeZahl(d.kante)));
            EingabeGeaendert = 1;
        } else if (!PruefeZahlentexte({&d.txAnfang, &d.txEnde, &d.tyAnfang, &d.tyEnde})) {
            // Boundary, segment and type do not pass through Uebernimm, so their change is found
            // by comparison with this copy.
            const Randlastsatz vorher = s;
            s.Rand = static_cast<std::int16_t>(*GanzeZahl(d.element));
            s.Abschnitt = static_cast<std::int16_t>(*GanzeZahl(d.kante));
            bool geaendert = false;
            Uebernimm(s.x_Anfang, d.txAnfang, gezeigt.txAnfang, geaendert);
            Uebernimm(s.x_Ende, d.txEnde, gezeigt.txEnde, geaendert);
            Uebernimm(s.y_Anfang, d.tyAnfang, gezeigt.tyAnfang, geaendert);
            Uebernimm(s.y_Ende, d.tyEnde, gezeigt.tyEnde, geaendert);
            // u and r of one direction are kept opposite: xLast 1 gives ux 0 and rx 1.
            s.ux = d.xLast == 0 ? 1 : 0;
            s.rx = static_cast<std::uint8_t>(d.xLast);
            s.uy = d.yLast == 0 ? 1 : 0;
            s.ry = static_cast<std::uint8_t>(d.yLast);
            // Has to agree with the flags above: with xLast 0 and yLast 1, ux and ry are 1, and
            // the type is TypUxRy.
            s.Typ = !d.xLast && !d.yLast ? TypVerschiebungen
                    : d.xLast && d.yLast ? TypKraefte
                    : d.yLast            ? TypUxRy
                                         : TypRxUy;
            // Gets the finished record, so it has to follow all assignments to s.
            MerkeRandabschnittszustand(s);
            Lastfallkopf.RandlastenVorhanden = 1;
            if (geaendert || vorher.Rand != s.Rand || vorher.Abschnitt != s.Abschnitt || vorher.Typ != s.Typ)
                EingabeGeaendert = 1;
        }
    }
    m_Fenster.Invalidiere();
}

// Reopens the load added last, so that it can be corrected without leaving the mode or aiming at
// it.
void CTEXPA2View::OnRButtonDown(int, SPunkt)
{
    if (ModusPunktlasten == 1 && Lastfallkopf.AnzPunktlasten > 0) {
        BearbeitePunktlast(Lastfallkopf.AnzPunktlasten);
        m_Fenster.Invalidiere();
    }
    if (ModusLinienlasten == 1 && Lastfallkopf.AnzRandlasten > 0)
        BearbeiteRandlast(Lastfallkopf.AnzRandlasten);
}

// ---------------------------------------------------------------- keys and wheel

void CTEXPA2View::OnKeyDown(int taste, int umschalt)
{
    if (taste == VK_ESCAPE && ZoomAn == 1) {
        ZoomAn = 0;
        if (PickLaeuft == 1) {
            // The zoom is already off, so the start point is computed anew for the whole net; the
            // rubber line would otherwise begin at its old screen place.
            Anfangspunkt = WeltZuBildschirm(Klickpunkt[0], Klickpunkt[1]);
            GummibandNeu = 1;
        }
        m_Fenster.Invalidiere();
        // One key press leaves only the zoom; it must not go on to end a mode or the program as
        // well.
        return;
    }
    switch (taste) {
    case VK_SPACE:
        if (LetzterModus > 0)
            OnModus(LetzterModus);
        break;
    case 'Z':
    // This is F11. Letter keys arrive as their capital code whether Shift is held or not.
    case VK_F1 + 10:
        Ziehen = 0;
        // Drops a pick that has not finished, so that presses are accepted again.
        PickLaeuft = 0;
        if (ModusAktiv == 1 && ModusPunktlasten == 1)
            ModusAktiv = ModusPunktlasten = 0;
        m_Fenster.Invalidiere();
        break;
    case VK_SHIFT:
        if (ModusAktiv == 1)
            m_Fenster.SetzeCursor(Cursorart::Kreuz);
        break;
    case VK_ESCAPE:
        if (ModusElementlasten)
            OnModus(ID_MODUS_ELEMENTLASTEN);
        else if (ModusLinienlasten)
            OnModus(ID_MODUS_LINIENLASTEN);
        else if (ModusAktiv == 0 && ModusKnotenlasten == 0 && ModusPunktlasten == 0)
            OnBeenden();
        break;
    case VK_UP:
    case VK_DOWN: WechsleLastfall(taste); break;
    case VK_ADD:
    case VK_SUBTRACT:
        // All three scales change together by the same factor, so plus and then minus leads back
        // to the former size apart from rounding.
        for (int i = 0; i <= 2; ++i)
            Massstaebe[i] = static_cast<float>(taste == VK_ADD ? Massstaebe[i] * 1.1 : Massstaebe[i] / 1.1);
        SchreibeMeml();
        m_Fenster.Invalidiere();
        break;
    default: break;
    }
    (void)umschalt;
}

void CTEXPA2View::OnMouseWheel(int delta)
{
    // The wheel changes the scale of the single forces alone and, unlike the keys, does not write
    // it to disk.
    float& m = Massstaebe[MassstabEinzelkraefte];
    if (delta < 0)
        m = m / 1.1f;
    else
        m = m * 1.1f;
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- routines no command reaches

void CTEXPA2View::NeueLinienlast(float xv, float yv, float xn, float yn)
{
    if (Lastfallkopf.AnzLinienlasten >= MaxLinienlasten)
        return;
    const int n = ++Lastfallkopf.AnzLinienlasten;
    Linienlasten[n] = Linienlastsatz{};
    Linienlasten[n].x_von = xv;
    Linienlasten[n].y_von = yv;
    Linienlasten[n].x_nach = xn;
    Linienlasten[n].y_nach = yn;
    // The name list is separate from the load table, so the slot could still hold the name of an
    // earlier load.
    Linienlastnamen[n].clear();
    EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
}

void CTEXPA2View::NeueRandlast()
{
    // the boundary and segment of the last search at a release
    if (Lastfallkopf.AnzRandlasten >= MaxRandlasten)
        return;
    const int n = ++Lastfallkopf.AnzRandlasten;
    Randlasten[n] = Randlastsatz{};
    // Starts as a load in both directions, the same flags BearbeiteRandlast writes for TypKraefte.
    Randlasten[n].rx = Randlasten[n].ry = 1;
    EingabeGeaendert = 1;
}

void CTEXPA2View::ZeigeRandabschnitt(int r, int a)
{
    // The segment table has two indices, and either one out of range would read outside it.
    if (r < 1 || r > MaxRaender || a < 1 || a > MaxAbschnitte)
        return;
    const Randabschnittssatz& s = Randabschnitte[r][a];
    m_Fenster.RoteLinie(WeltZuBildschirm(s.x1, s.y1), WeltZuBildschirm(s.x2, s.y2));
}

void CTEXPA2View::BearbeiteLetzteLinienlast()
{
    const int i = Lastfallkopf.AnzLinienlasten;
    // BearbeiteLinienlast does not check its index, so this has to happen here.
    if (i < 1 || i > MaxLinienlasten)
        return;
    BearbeiteLinienlast(i);
}

// The caller must pass a valid index. Only Cancel returns false; deleting, a text that is no
// number and an unchanged OK all return true, which lets the caller drop the selection and
// repaint.
bool CTEXPA2View::BearbeiteLinienlast(int i)
{
    Linienlastsatz& l = Linienlasten[i];
    SFreieLinienlastDlg d;
    d.Linienlastindex = static_cast<std::int16_t>(i);
    d.x_von = Zahl2(l.x_von);
    d.y_von = Zahl2(l.y_von);
    d.x_nach = Zahl2(l.x_nach);
    d.y_nach = Zahl2(l.y_nach);
    d.px_links = Zahl2(l.px_links);
    d.px_rechts = Zahl2(l.px_rechts);
    d.py_links = Zahl2(l.py_links);
    d.py_rechts = Zahl2(l.py_rechts);
    const SFreieLinienlastDlg gezeigt = d;
    if (m_Fenster.Zeige(d) != DialogOk)
        return false;
    if (d.LoeschenAngefordert) {
        LoescheLinienlast(static_cast<std::int16_t>(i));
        EingabeGeaendert = 1;
        return true;
    }
    if (PruefeZahlentexte({&d.x_von, &d.y_von, &d.x_nach, &d.y_nach, &d.px_links, &d.px_rechts, &d.py_links,
                           &d.py_rechts}))
        return true;
    bool geaendert = false;
    Uebernimm(l.x_von, d.x_von, gezeigt.x_von, geaendert);
    Uebernimm(l.y_von, d.y_von, gezeigt.y_von, geaendert);
    Uebernimm(l.x_nach, d.x_nach, gezeigt.x_nach, geaendert);
    Uebernimm(l.y_nach, d.y_nach, gezeigt.y_nach, geaendert);
    Uebernimm(l.px_links, d.px_links, gezeigt.px_links, geaendert);
    Uebernimm(l.px_rechts, d.px_rechts, gezeigt.px_rechts, geaendert);
    Uebernimm(l.py_links, d.py_links, gezeigt.py_links, geaendert);
    Uebernimm(l.py_rechts, d.py_rechts, gezeigt.py_rechts, geaendert);
    if (geaendert)
        EingabeGeaendert = 1;
    return true;
}

void CTEXPA2View::SetzePunktlast(SPunkt p)
{
    // A full table ignores the click without a message and leaves the count as it is.
    if (Lastfallkopf.AnzPunktlasten >= MaxPunktlasten)
        return;
    float x, y;
    BildschirmZuWelt(p, x, y);
    const int n = ++Lastfallkopf.AnzPunktlasten;
    Punktlasten[n] = Punktlastsatz{};
    Punktlasten[n].x = x;
    Punktlasten[n].y = y;
    // Copies the forces of the load before, so a row of equal loads needs only one entry: after a
    // first load with Px 5, each further click places another with Px 5.
    if (n > 1) {
        Punktlasten[n].Px = Punktlasten[n - 1].Px;
        Punktlasten[n].Py = Punktlasten[n - 1].Py;
    }
    EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
}

} // namespace last
