// The view's inputs that no command switches on, the handlers of the
// messages that no shown window sends, and the commands without a menu item,
// tool button or key. Every one of them runs only when its flag is set or
// its command is sent by number.

#include "Geometrieansicht.h"

#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Fangen.h"
#include "Geometrietabellen.h"
#include "Kleineingaben.h"
#include "Linieneingabe.h"
#include "Linien.h"
#include "Liniennetz.h"
#include "Oeffnungen.h"
#include "Plattform.h"
#include "Randverfolgung.h"
#include "Tastencodes.h"
#include "Weltzustand.h"
#include "Geometriezustand.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace geo {

namespace {

constexpr int k_MaskeneingabeEnde = 1115;  // WM_MASKENEINGABE_ENDE

// True in either line mode, polyline or single line. Mouse, key and character handlers ask this
// one test, so a further line mode has to be added here.
bool Linieneingabe()
{
    return PolygonModus == 1 || EinzellinienModus == 1;
}

bool Hilfslinieneingabe()
{
    return HilfslinieHModus == 1 || HilfslinieVModus == 1;
}

} // namespace

// The file name is appended directly, so Programmverzeichnis must already end with a separator.
void CMOLTUView::Klang(const char* datei)
{
    Plattform().SpieleWav(Programmverzeichnis + datei);
}

// ---------------------------------------------------------------- helpers

void CMOLTUView::NeueHilfslinie(float wert, std::int16_t richtung)
{
    // The limit is tested before counting up. The table is used from index 1, so the last valid
    // entry is MaxHilfslinien itself.
    if (AnzHilfslinien >= MaxHilfslinien) {
        Meldung(FormatiereC("Mehr als %d Hilfslinien sind nicht möglich!", MaxHilfslinien), "Fehler");
        return;
    }
    ++AnzHilfslinien;
    // Any non-zero direction is stored as 1, a vertical line whose value is an x; 0 is a
    // horizontal line whose value is a y.
    Hilfslinientabelle[AnzHilfslinien] = {wert, static_cast<std::int16_t>(richtung != 0 ? 1 : 0)};
    m_Fenster.Invalidiere();
}

// The device ends are noted only when k fits the table. The line itself is made from the world
// coordinates in either case.
void CMOLTUView::NeueLinieAusPunkten(std::int16_t k, SPunkt a, SPunkt b, float x1, float y1, float x2, float y2)
{
    if (k >= 0 && k <= MaxPolygonpunkte)
        Eckpunkttabelle[k] = {a.x, a.y, b.x, b.y};
    NeueLinie(x1, y1, x2, y2, 1, 0, 0);
}

void CMOLTUView::DrawRedLine(SPunkt, SPunkt, std::int16_t)
{
    // the next painting draws the new line with the others
    m_Fenster.Invalidiere();
}

void CMOLTUView::DrawGreyLine(SPunkt, SPunkt)
{
    m_Fenster.Invalidiere();
}

// A world point goes to a line end, the origin or a helper crossing; else
// onto a nearby line, which is noted (linie) unless the point is one of its
// ends. aufPunkt 1 when it snapped to a point.
void CMOLTUView::SnappePunkt(float& x, float& y, std::int16_t& linie, std::int16_t& aufPunkt)
{
    // Cleared first, so that 0 reliably tells the caller that no line was touched.
    linie = 0;
    std::int16_t frei = 0, l = 0, p1 = 0, p2 = 0;
    std::int32_t art = 0;
    aufPunkt = FangePunkt(x, y, frei, l, p1, p2, art) == 1 ? 1 : 0;
    if (aufPunkt == 1)
        return;
    std::int16_t gefunden = 0;
    const std::int16_t auf = FangeAufLinie(x, y, gefunden);
    // The found number is used as an index, so both the hit flag and the range are tested before
    // the table is read.
    if (gefunden == 1 && auf >= 1 && auf <= AnzLinien) {
        const Liniensatz& s = Linientabelle[auf];
        // A point on an end of the line does not divide it. linie then stays 0 and the segment can
        // be added without FuegeLinieEin.
        if (PunkteGleich(x, y, X1(s), Y1(s)) != 1 && PunkteGleich(x, y, X2(s), Y2(s)) != 1)
            linie = auf;
    }
}

// ---------------------------------------------------------------- mouse

void CMOLTUView::StarteLinienEingabe()
{
    // The reset comes before the flags, so that nothing it clears can undo the mode being started.
    SetzeModiZurueck();
    LinienModus = 1;
    PolygonModus = 1;
    MausEingabe = 1;
    WerkzeugAktiv = 1;
    // Eingabezustand carries the input: 0 waits for a start point, 1 has a start and draws the
    // rubber band, 2 has the end given and waits for SchliesseSegment.
    Eingabezustand = 0;
    AnzPolygonpunkte = AnzPolygonseiten = 0;
    Hinweistext = " LINIE VON: ";
}

// Returns false when the press is not for the line input, which includes each press with Shift
// held. A press in state 2 is taken but changes nothing.
bool CMOLTUView::LinieLButtonDown(int flags, SPunkt p)
{
    if (LinienModus != 1 || !Linieneingabe() || (flags & MK_SHIFT))
        return false;
    if (Eingabezustand == 0) {
        Eingabezustand = 1;
        // The unsnapped click is kept, because SchliesseSegment compares the later release with it
        // in pixels to see whether the polyline is closed.
        StartGeraet = p;
        float x, y;
        GeraetZuWelt(p, x, y);
        std::int16_t aufPunkt = 0;
        // Snapping may move x and y, so it has to run before they are copied to the start values.
        // Startlinie keeps the line under the start until the first segment is made.
        SnappePunkt(x, y, Startlinie, aufPunkt);
        FangX = AnfangX = PunktX = x;
        FangY = AnfangY = PunktY = y;
        Gummibandanfang = Gummibandende = WeltZuGeraet(x, y);
        // A single line counts its start as point 1 each time; a polyline adds to the points it
        // has.
        AnzPolygonpunkte = EinzellinienModus == 1 ? 1 : static_cast<std::int16_t>(AnzPolygonpunkte + 1);
        LetzterPunktInListe = 0;
        Hinweistext = FormatiereC("LINIE VON: %.2f %.2f  NACH: ", static_cast<double>(x), static_cast<double>(y));
        MausEingabe = 1;
        if (::EndpunkteMarkieren == 1)
            m_Fenster.Invalidiere();
    } else if (Eingabezustand == 1) {
        Gummibandende = p;
        // No line is made yet. The press only marks the end as given and counts the segment, so
        // the first one reaches SchliesseSegment with number 1.
        Eingabezustand = 2;
        ++AnzPolygonseiten;
    }
    return true;
}

bool CMOLTUView::LinieMouseMove(int flags, SPunkt p)
{
    if (LinienModus != 1)
        return false;
    // Both bits must be set: Shift with the left button draws a frame as long as no segment has
    // been started.
    if ((flags & (MK_LBUTTON | MK_SHIFT)) == (MK_LBUTTON | MK_SHIFT) && Eingabezustand == 0) {
        DrawXorRectangle(Gummibandanfang.x, Gummibandanfang.y, Gummibandende.x, Gummibandende.y);
        Gummibandende = p;
        DrawXorRectangle(Gummibandanfang.x, Gummibandanfang.y, Gummibandende.x, Gummibandende.y);
        GummirahmenSichtbar = 1;
    } else if (Eingabezustand >= 1) {
        // Drawing the same line twice in XOR restores the picture. The first call therefore needs
        // the old end, and Gummibandende may change only between the two calls.
        m_Fenster.XorLinie(Gummibandanfang, Gummibandende);
        Gummibandende = p;
        m_Fenster.XorLinie(Gummibandanfang, Gummibandende);
    }
    return true;
}

// The end of a segment at the world point (x, y), released at the device
// point; from the mouse or typed.
void CMOLTUView::SchliesseSegment(SPunkt geraet, float x, float y, bool getippt)
{
    // Typed coordinates are taken exactly as entered. Without snapping endlinie and aufPunkt stay
    // 0.
    std::int16_t endlinie = 0, aufPunkt = 0;
    if (!getippt)
        SnappePunkt(x, y, endlinie, aufPunkt);
    // Erases the rubber band while its two points still are those it was drawn with.
    m_Fenster.XorLinie(Gummibandanfang, Gummibandende);
    const SPunkt ende = WeltZuGeraet(x, y);
    const SPunkt anfang = WeltZuGeraet(AnfangX, AnfangY);
    // Segments beyond the table's size share its last entry; the lines themselves are still
    // created.
    const std::int16_t k = std::clamp<std::int16_t>(AnzPolygonseiten, 0, MaxPolygonpunkte);
    Eckpunkttabelle[k] = {anfang.x, anfang.y, ende.x, ende.y};
    // Only the first segment of a polyline, or a single line, can begin on a line noted by the
    // start click. Later ones begin at the end of their predecessor.
    const bool erstes = AnzPolygonseiten <= 1 || EinzellinienModus == 1;
    const std::int16_t start = erstes ? Startlinie : static_cast<std::int16_t>(0);
    // If an end lies on an existing line, FuegeLinieEin gets the numbers of the touched lines with
    // a flag for each end. Otherwise a plain new line is enough.
    if (start > 0 || endlinie > 0)
        FuegeLinieEin(AnfangX, AnfangY, x, y, 1, start, endlinie, start > 0 ? 1 : 0, endlinie > 0 ? 1 : 0, 1);
    else if (!erstes && aufPunkt == 1)
        NeueLinieAusPunkten(k, anfang, ende, AnfangX, AnfangY, x, y);
    else
        NeueLinie(AnfangX, AnfangY, x, y, 1, 0, 0);
    EingabeGeaendert = 1;
    // The end is also entered as the start of the next segment: after segment 1 from (0, 0) to (4,
    // 0), entry 2 begins at (4, 0).
    if (k >= 1) {
        Polygonpunkt[k] = {AnfangX, AnfangY, x, y};
        Polygonpunkt[k + 1 <= MaxPolygonpunkte ? k + 1 : k].x = x;
        Polygonpunkt[k + 1 <= MaxPolygonpunkte ? k + 1 : k].y = y;
        LetzterPunktInListe = 1;
    }
    // Used up by this segment; the next one must not be tied to the same line again.
    Startlinie = 0;
    AnfangX = PunktX = x;
    AnfangY = PunktY = y;
    // a polyline goes on from the end, a single line starts anew
    if (PolygonModus != 1)
        Hinweistext = "VON: ";
    else if (getippt)
        Hinweistext = FormatiereC("LINIE VON: %.2f %.2f  NACH: ", static_cast<double>(x), static_cast<double>(y));
    else
        Hinweistext = FormatiereC("NACH: %.2f %.2f  NACH: ", static_cast<double>(x), static_cast<double>(y));
    DrawRedLine(anfang, ende, static_cast<std::int16_t>(Eingabeschalter == 1 ? 1 : 0));
    // Closing is decided in device pixels, at most 5 on each axis. With a start at (300, 200) a
    // release at (305, 196) closes the polyline, one at (306, 200) does not. The last segment has
    // already been created at this point.
    if (std::abs(geraet.x - StartGeraet.x) <= 5 && std::abs(geraet.y - StartGeraet.y) <= 5) {
        // back at the first point: the polyline is closed
        Eingabezustand = 0;
        Linienmarke = AnzLinien;
        AnzPolygonpunkte = AnzPolygonseiten = 0;
        LetzterPunktInListe = 0;
        Plattform().Signalton();
        m_Fenster.Invalidiere();
        return;
    }
    ++AnzPolygonpunkte;
    // A polyline returns to state 1, where the next press gives another end; a single line waits
    // for a new start.
    Eingabezustand = EinzellinienModus == 1 ? 0 : 1;
    // The new band begins at the snapped end, converted back from world coordinates, and not at
    // the raw click.
    Gummibandanfang = Gummibandende = ende;
}

// The modes are tested in a fixed order and the first active one takes the click. True means it
// was used up, even if a dialog was cancelled or nothing was found.
bool CMOLTUView::RuhenderKlick(SPunkt p)
{
    if (Hilfslinieneingabe()) {
        // B, C: a helper line through the clicked point
        float x, y;
        GeraetZuWelt(p, x, y);
        const bool senkrecht = HilfslinieVModus == 1;
        // The dialog starts with the clicked coordinate at two decimals and the value is read back
        // from its text. Confirming 2.347 unchanged therefore gives a line at 2.35.
        std::string text = FormatiereC("%.2f", static_cast<double>(senkrecht ? x : y));
        if (m_Fenster.Hilfsliniendialog(text))
            NeueHilfslinie(static_cast<float>(LeseZahl(text)), senkrecht ? 1 : 0);
        return true;
    }
    if (OeffnungsModus == 1) {
        // D: the loop around the clicked point becomes an opening
        GeraetZuWelt(p, PunktX, PunktY);
        std::int16_t anzahl = 0;
        if (VerfolgeRand(1, PunktX, PunktY, anzahl) == -1)
            return true;
        // The count before the call shows whether an opening was really added. Only then is the
        // input marked as changed and the number announced.
        const std::int16_t vorher = AnzOeffnungen;
        if (anzahl >= 1) {
            NeueOeffnung(Randzugpunkte, anzahl, 0);
            MarkiereOeffnungskanten(anzahl);
        }
        if (AnzOeffnungen > vorher) {
            EingabeGeaendert = 1;
            Hinweistext = FormatiereC("Öffnung Nr. %i generiert. Taste Z = zurück.", static_cast<int>(AnzOeffnungen));
        }
        m_Fenster.Invalidiere();
        return true;
    }
    if (LinienModus == 1 && Eingabezustand == 2) {
        // F: the end of a segment
        float x, y;
        GeraetZuWelt(p, x, y);
        SchliesseSegment(p, x, y, false);
        return true;
    }
    if (VerbindeModus == 1) {
        // H: the two lines meeting at the snapped point become one
        float x, y;
        GeraetZuWelt(p, x, y);
        std::int16_t frei = 0, l = 0, p1 = 0, p2 = 0;
        std::int32_t art = 0;
        // Only a snapped point with art 0 joins lines. In all other cases the click ends with a
        // repaint.
        if (FangePunkt(x, y, frei, l, p1, p2, art) == 1 && art == 0) {
            VerbindeLinien(x, y);
            EingabeGeaendert = 1;
            Hinweistext = " Z = Zurück";
        }
        m_Fenster.Invalidiere();
        return true;
    }
    return false;
}

// Drops the segment under way, while lines already created stay in the table. The mode flags are
// left set, so the next click gives a new start.
void CMOLTUView::OnRButtonDown(int, SPunkt)
{
    if (Eingabezustand <= 0)
        return;
    AnzPolygonpunkte = 0;
    Eingabezustand = 0;
    m_Fenster.XorLinie(Gummibandanfang, Gummibandende);
    // The new position (-1, -1) stands for no crosshair, so the old one is only taken off.
    ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, -1, -1);
    Hinweistext = " LINIE VON: ";
    Tastaturtext.clear();
}

// ---------------------------------------------------------------- keys

bool CMOLTUView::RuhendeTaste(int taste)
{
    // Esc returns false even after ending the line input, so the caller can still treat the key
    // itself.
    if (taste == VK_ESCAPE) {
        if (m_Fenster.MaskenfensterOffen())
            m_Fenster.PosteAnAnsicht(k_MaskeneingabeEnde, 2);  // the panel ends as by its cancel
        if (LinienModus == 1 && Eingabezustand > 0) {
            m_Fenster.XorLinie(Gummibandanfang, Gummibandende);
            SetzeModiZurueck();
            Eingabezustand = 0;
            WerkzeugAktiv = 0;
            MausEingabe = 0;
            Kreuzposition = {-1, -1};
        }
        return false;
    }
    // AnfangX and AnfangY hold the end of the last segment, FangX and FangY the first point. More
    // than one point is needed for a line between them.
    if (taste == 'S' && Linieneingabe() && AnzPolygonpunkte > 1) {
        // the polyline closed back to its first point
        const SPunkt anfang = WeltZuGeraet(AnfangX, AnfangY);
        const SPunkt ende = WeltZuGeraet(FangX, FangY);
        ++AnzPolygonseiten;
        NeueLinieAusPunkten(std::clamp<std::int16_t>(AnzPolygonseiten, 0, MaxPolygonpunkte), anfang, ende, AnfangX,
                            AnfangY, FangX, FangY);
        EingabeGeaendert = 1;
        DrawRedLine(anfang, ende, 1);
        // State and counters go back to 0 while the line mode stays on, so the next click begins
        // another polyline.
        Eingabezustand = 0;
        Linienmarke = AnzLinien;
        AnzPolygonpunkte = AnzPolygonseiten = 0;
        LetzterPunktInListe = 0;
        Hinweistext.clear();
        Tastaturtext.clear();
        return false;
    }
    if (taste == 'Z') {
        if (LinienModus == 1 && Linieneingabe()) {
            // Takes back one segment per key press by removing the last line of the table.
            if (AnzPolygonseiten > 0 && AnzLinien > 0) {
                const Liniensatz weg = Linientabelle[AnzLinien];
                DrawGreyLine(WeltZuGeraet(X1(weg), Y1(weg)), WeltZuGeraet(X2(weg), Y2(weg)));
                InitialisiereLinie(AnzLinien);
                --AnzLinien;
                --AnzPolygonseiten;
                if (AnzPolygonpunkte > 0)
                    --AnzPolygonpunkte;
                EingabeGeaendert = 1;
                // The input goes on from the end of the line that is now last. After (0, 0) to (4,
                // 0) to (4, 3), one Z puts the start back at (4, 0); when no segment is left it is
                // the first point again.
                if (AnzPolygonseiten > 0 && AnzLinien > 0) {
                    const Liniensatz& l = Linientabelle[AnzLinien];
                    AnfangX = X2(l);
                    AnfangY = Y2(l);
                    Hinweistext = FormatiereC("NACH: %.2f %.2f  NACH: ", static_cast<double>(AnfangX),
                                              static_cast<double>(AnfangY));
                } else {
                    AnfangX = FangX;
                    AnfangY = FangY;
                    Hinweistext = FormatiereC("LINIE VON: %.2f %.2f  NACH: ", static_cast<double>(FangX),
                                              static_cast<double>(FangY));
                }
                Gummibandanfang = Gummibandende = WeltZuGeraet(AnfangX, AnfangY);
                if (Eingabezustand == 2)
                    Eingabezustand = 1;
            } else {
                // Nothing is left to take back, so the start point itself is given up and the
                // input waits for a new one.
                MausEingabe = 0;
                Eingabezustand = 0;
                Hinweistext = "LINIE VON: ";
                Tastaturtext.clear();
            }
            return true;
        }
        if (OeffnungsModus == 1 || VerbindeModus == 1) {
            LadeZustand();
            m_Fenster.Invalidiere();
            return true;
        }
        return false;
    }
    // Each press moves the keyboard cursor by 0.01 in world units, and only while vertical helper
    // lines are entered.
    if (taste == VK_RIGHT && HilfslinieVModus == 1) {
        TastaturcursorX += 0.01f;
        const SPunkt p = WeltZuGeraet(TastaturcursorX, TastaturcursorY);
        m_Fenster.TextInAnsicht(p, FormatiereC("%.2f  %.2f    ", static_cast<double>(TastaturcursorX),
                                              static_cast<double>(TastaturcursorY)));
        ZeichneFadenkreuz(Kreuzposition.x, Kreuzposition.y, p.x, p.y);
        return true;
    }
    return false;
}

// Edits the typed text and its echo in the prompt together. Returns true when the character was
// used, so the callers have only Enter left to treat.
bool CMOLTUView::Tastaturzeichen(int zeichen)
{
    // A leading blank is swallowed; it counts only after something has been typed.
    if (zeichen == ' ') {
        if (!Tastaturtext.empty()) {
            Tastaturtext += ' ';
            Hinweistext += ' ';
        }
        return true;
    }
    // The range is tested before the cast. Otherwise a code such as 305 could be narrowed to 49
    // and pass as the digit 1.
    if (zeichen > 0 && zeichen < 128 && std::string_view("0123456789+-,.").find(static_cast<char>(zeichen)) !=
                                            std::string_view::npos) {
        // A decimal comma is stored as a point, so 2,5 becomes 2.5 before the number is read.
        const char c = zeichen == ',' ? '.' : static_cast<char>(zeichen);
        Tastaturtext += c;
        Hinweistext += c;
        return true;
    }
    if (zeichen == 8) {
        if (!Tastaturtext.empty())
            Tastaturtext.pop_back();
        if (!Hinweistext.empty())
            Hinweistext.pop_back();
        return true;
    }
    return false;
}

void CMOLTUView::OnChar(int zeichen)
{
    if (Linieneingabe())
        TastaturLinie(zeichen);
    else if (Hilfslinieneingabe())
        TastaturHilfslinie(zeichen);
}

// Each Enter ends one coordinate. TastaturZustand 1 waits for x, 2 for y, and 3 means the point is
// complete and is used in the same call.
void CMOLTUView::TastaturLinie(int zeichen)
{
    if (Tastaturzeichen(zeichen) || zeichen != '\r')
        return;
    if (!Tastaturtext.empty()) {
        Tastaturtext += ' ';
        Hinweistext += ' ';
        Klang("W.WAV");
        const float wert = LeseTastaturzahl(Tastaturtext);
        if (TastaturZustand == 1) {
            TastaturX = wert;
            TastaturZustand = 2;
        } else if (TastaturZustand == 2) {
            TastaturY = wert;
            TastaturZustand = 3;
        }
        // Emptied, so that the following Enter sees only what is typed for the next coordinate.
        Tastaturtext.clear();
    } else if (Eingabezustand > 0) {
        // the start's coordinate stands for the missing one
        Klang("V.WAV");
        // With a start at (2, 1), an empty Enter followed by 4 and Enter gives the point (2, 4), a
        // vertical segment without typing x again.
        if (TastaturZustand == 1) {
            TastaturX = AnfangX;
            TastaturZustand = 2;
            Hinweistext += FormatiereC("%.2f ", static_cast<double>(AnfangX));
        } else if (TastaturZustand == 2) {
            TastaturY = AnfangY;
            TastaturZustand = 3;
            Hinweistext += FormatiereC("%.2f ", static_cast<double>(AnfangY));
        }
    }
    if (TastaturZustand != 3)
        return;
    Klang("U.WAV");
    // The first typed point creates no line, it only becomes the start. Typed points are not
    // snapped, so Startlinie is 0.
    if (AnzPolygonpunkte == 0) {
        AnfangX = FangX = PunktX = TastaturX;
        AnfangY = FangY = PunktY = TastaturY;
        Startlinie = 0;
        Hinweistext = "LINIE VON: " +
                      FormatiereC("%.2f %.2f", static_cast<double>(TastaturX), static_cast<double>(TastaturY)) +
                      "  NACH: ";
        Gummibandanfang = StartGeraet = WeltZuGeraet(TastaturX, TastaturY);
        Gummibandende = m_Fenster.Mausposition();
        Kreuzposition = Gummibandende;
        AnzPolygonpunkte = 1;
        // Segment 1 counts as under way and the state is 2 at once, as after a press for the end.
        // The next typed point or click can then go straight to SchliesseSegment.
        AnzPolygonseiten = 1;
        Eingabezustand = 2;
        LinienModus = 1;
        MausEingabe = 1;
        if (::EndpunkteMarkieren == 1)
            m_Fenster.Invalidiere();
    } else {
        SchliesseSegment(WeltZuGeraet(TastaturX, TastaturY), TastaturX, TastaturY, true);
        if (Eingabezustand == 1) {
            // the next point: its segment is under way
            Eingabezustand = 2;
            ++AnzPolygonseiten;
        }
    }
    // Back to waiting for an x, whether the point was a start or an end.
    Tastaturtext.clear();
    TastaturZustand = 1;
}

void CMOLTUView::TastaturHilfslinie(int zeichen)
{
    if (Tastaturzeichen(zeichen) || zeichen != '\r')
        return;
    const SKoordinaten k = ZerlegeKoordinaten(Tastaturtext);
    // Exactly one number is accepted. With none or several, nothing happens and the text stays for
    // correction. The number is in k.x for both directions.
    if (k.woerter.size() == 1) {
        Klang("U.WAV");
        NeueHilfslinie(k.x, HilfslinieVModus == 1 ? 1 : 0);
        EingabeGeaendert = 1;
        Hinweistext = " X = ";
        Tastaturtext.clear();
    }
}

// ---------------------------------------------------------------- messages

void CMOLTUView::OnPolygonzugEnde(int wParam)
{
    // Only 1 turns the collected points into lines. Any other value discards them, and the
    // counters are cleared in both cases.
    if (wParam == 1) {
        for (int i = 1; i <= AnzPolygonseiten && i <= MaxPolygonpunkte; ++i) {
            // Copies, so that snapping moves the new line's ends without altering the table.
            float xa = Polygonpunkt[i].x, ya = Polygonpunkt[i].y;
            float xb = Polygonpunkt[i].xn, yb = Polygonpunkt[i].yn;
            if (FangenEin == 0) {
                NeueLinie(xa, ya, xb, yb, 1, 0, 0);
            } else {
                std::int16_t la = 0, lb = 0, g = 0;
                // Snaps to lines only, not to points, and keeps the rule of SnappePunkt: a line is
                // noted unless the point is one of its ends.
                auto fange = [&g](float& x, float& y, std::int16_t& linie) {
                    const std::int16_t l = FangeAufLinie(x, y, g);
                    if (g == 1 && l >= 1 && l <= AnzLinien) {
                        const Liniensatz& s = Linientabelle[l];
                        if (PunkteGleich(x, y, X1(s), Y1(s)) != 1 && PunkteGleich(x, y, X2(s), Y2(s)) != 1)
                            linie = l;
                    }
                };
                fange(xa, ya, la);
                // Both ends are looked up before anything is inserted, so la and lb refer to the
                // same state of the line table.
                fange(xb, yb, lb);
                if (la > 0 || lb > 0)
                    FuegeLinieEin(xa, ya, xb, yb, 1, la, lb, la > 0 ? 1 : 0, lb > 0 ? 1 : 0, 1);
                else
                    NeueLinie(xa, ya, xb, yb, 1, 0, 0);
            }
            EingabeGeaendert = 1;
        }
    }
    AnzPolygonseiten = 0;
    AnzPolygonpunkte = 0;
    Eingabezustand = 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnPolygonzugGeaendert()
{
    m_Fenster.Invalidiere();
    if (AnzLinien > m_GemerkteLinienzahl)
        m_Fenster.Invalidiere();
    m_GemerkteLinienzahl = AnzLinien;
}

void CMOLTUView::OnMaskeneingabeEnde(int)
{
    m_Fenster.SchliesseMaskenfenster();
    Hinweistext.clear();
    // A mesh counts as outdated only if the element length moved by more than 0.01: from 0.50 to
    // 0.52 clears it, to 0.505 keeps it. The cast to float removes differences that come from
    // precision alone.
    if (std::fabs(static_cast<double>(static_cast<float>(Elementlaenge)) - static_cast<double>(m_Elementlaenge)) >
        0.01)
        NetzVorhanden = 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnTitel()
{
    // The dialog works on a copy, so cancelling leaves the title alone. Confirming the same text
    // does not mark the input as changed.
    std::string titel = Projekttitel;
    if (!m_Fenster.Titeldialog(titel))
        return;
    if (titel != Projekttitel)
        EingabeGeaendert = 1;
    Projekttitel = titel;
    m_Fenster.AktualisiereMaske(1);
}

void CMOLTUView::OnPunktMarkieren()
{
    Clientbereich = m_Fenster.Clientrechteck();
    Zeichenbreite = CAbbildung::Abschneiden(0.9 * (Clientbereich.right - Clientbereich.left));
    Zeichenhoehe = CAbbildung::Abschneiden(0.9 * (Clientbereich.bottom - Clientbereich.top));
    // Half the marker's size is one hundredth of the larger side of the drawing: extents of 40 by
    // 20 give 0.4 in world units.
    const float h = 0.01f * std::max(std::fabs(ModelExtents.xmax - ModelExtents.xmin),
                                     std::fabs(ModelExtents.ymax - ModelExtents.ymin));
    // The old place must be invalidated before the rectangle is overwritten, or the previous
    // marker would stay visible. An empty rectangle means there is none yet.
    if (m_Markerrechteck.right != m_Markerrechteck.left || m_Markerrechteck.bottom != m_Markerrechteck.top)
        m_Fenster.InvalidiereRechteck(m_Markerrechteck);
    const float x = MarkierterPunkt.x, y = MarkierterPunkt.y;
    const SPunkt a = WeltZuGeraet(x - h, y + h);
    const SPunkt b = WeltZuGeraet(x + h, y - h);
    // Sorted by minimum and maximum, so the rectangle is valid whichever way the device axes run.
    m_Markerrechteck = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    m_Fenster.InvalidiereRechteck(m_Markerrechteck);
}

void CMOLTUView::OnTimer()
{
    // Moves the last character to the front, so the prompt runs to the right: ABC becomes CAB. An
    // empty text is excluded because there is nothing to rotate.
    if (ElementLoeschModus == 1 && !Hinweistext.empty())
        std::rotate(Hinweistext.rbegin(), Hinweistext.rbegin() + 1, Hinweistext.rend());
}

void CMOLTUView::OnInnenwaendeEnde(int)
{
    m_Fenster.SchliesseInnenwandfenster();
}

void CMOLTUView::OnEingabeEnde(int wParam)
{
    m_Fenster.SchliesseEingabefenster();
    Hinweistext.clear();
    // The value 4 asks to go on with the table input, which is opened only after the input window
    // is closed.
    if (wParam == 4)
        OnTabellarischeEingabe();
    m_Fenster.Invalidiere();
}

// ---------------------------------------------------------------- commands

void CMOLTUView::OnLagertext()
{
    Lagertext = Lagertext == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

// These five commands are accepted and have no effect.
void CMOLTUView::OnTastatureingabe() {}
void CMOLTUView::OnEchoFile() {}
void CMOLTUView::OnTabellarisch() {}
void CMOLTUView::OnPolygonzug() {}
void CMOLTUView::OnLinie() {}

void CMOLTUView::OnVerzeichnis()
{
    m_Fenster.Verzeichnisdialog();
}

void CMOLTUView::OnEingabeSchalter()
{
    Eingabeschalter = Eingabeschalter == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnTestDesRandes()
{
    ScheibeFarbig = 0;
    Meldung("Rand ist geschlossen. Scheibe läßt sich farbig anlegen.", "Test des Randes");
}

void CMOLTUView::OnInformation()
{
    m_Fenster.Zeichnungsinfodialog();
}

void CMOLTUView::OnRechteckigeScheibe()
{
    // "Nein" to "Bildschirm löschen ?" keeps the drawing and ends the command
    if (!OnFileNew())
        return;
    std::string x, y;
    if (!m_Fenster.Rechteckdialog(x, y))
        return;
    float b = 0.0f, h = 0.0f;
    std::string fehler;
    if (!LeseRechteck(x, y, b, h, fehler))
        return;  // the dialog refuses such values
    // The first corner is repeated at the end, so the loop over i and i + 1 also makes the fourth,
    // closing side.
    const float ecken[5][2] = {{0, 0}, {b, 0}, {b, h}, {0, h}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        NeueLinie(ecken[i][0], ecken[i][1], ecken[i + 1][0], ecken[i + 1][1], 1, 0, 0);
    for (int l = 1; l <= 4 && l <= AnzLinien; ++l) {
        Liniensatz& s = Linientabelle[l];
        s.Lagerart = CodeStarr;
        SetzeBuchstabe(s, "S");
        s.Stiftart = 2;
        s.LagerGesetzt = 1;
    }
    // Fifteen elements across the width: b = 3 gives a length of 0.2.
    Elementlaenge = static_cast<double>(b) / 15.0;
    OnGrundrissAnpassen();
    Dicke = 0.2;
    Querdehnzahl = 0.16;
    Betonguete = 25;
    YAchseNachOben = 1;
    Projekttitel = "Test";
    EingabeGeaendert = 1;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnFangen()
{
    m_Fenster.Fangendialog();
}

void CMOLTUView::OnToleranz()
{
    m_Fenster.Toleranzdialog();
}

void CMOLTUView::OnSchalterE()
{
    SchalterE = SchalterE == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnFlacheSymbolleisten()
{
    FlacheSymbolleisten = FlacheSymbolleisten == 0 ? 1 : 0;
    m_Fenster.SymbolleistenStil();
}

// The method has the same name as the global switch, so the switch must be written with a leading
// :: here.
void CMOLTUView::OnEndpunkteMarkieren()
{
    ::EndpunkteMarkieren = ::EndpunkteMarkieren == 0 ? 1 : 0;
    m_Fenster.Invalidiere();
}

void CMOLTUView::NurInvalidieren()
{
    m_Fenster.Invalidiere();
}

} // namespace geo
