#pragma once
// What the three influence-definition dialogs hold and do, without windows:
// 207 "Einflussfunktion für Punktwert" (a stress component at a point of an
// element), 211 "Einflussfunktion für Knotenpunkt" (at a node) and 208
// "Einflussfunktion für integrale Größe" (the integral along a horizontal or
// vertical section). Each record holds the texts of its fields; the handlers
// run when the user edits a field or presses a button and change the other
// texts (the window layer writes them into the controls without raising
// notifications). Ok() asks "Achtung!  Alle vorhandenen Lasten werden
// gelöscht!", clears the case and applies the dual load (Einflussfunktionen.h).
//
// Element and node numbers typed into a field are checked against the model
// before anything uses them: a number outside the table shows a message and
// the field gets its last good value back; an empty field is passed over
// (it is the state while a number is retyped).

#include <string>

namespace last {

// 207
struct SEinflussPunktwertDlg {
    std::string a, b;                  // 1054, 1055 (shown only)
    std::string element;               // 1056
    std::string lokalX, lokalY;        // 1057, 1058
    std::string globalX, globalY;      // 1061, 1062
    int komponente = 0;                // 1019..1021: Sxx, Syy, Sxy

    void ElementGeaendert();
    void LokalXGeaendert();
    void LokalYGeaendert();
    void SetzeXHalbe();
    void SetzeYHalbe();
    void GlobalXGeaendert();
    void GlobalYGeaendert();
    // OK (1053): false while the dialog stays open (a refused number);
    // true when it ends (also after "Abbrechen" on the warning).
    bool Ok();

private:
    // x: the x field pair, else the y pair.
    void LokalGeaendert(bool x);
    void SetzeHalbe(bool x);
    // The global coordinate from a local one and the element's first corner
    // (nothing while the element field holds no element).
    void GlobalAusLokal(bool x, double lokal);
    void GlobalGeaendert(bool x);
};
// The dialog as the view fills it after a click into element e (ElementA,
// ElementB, EinflussX, EinflussY, LokalX, LokalY, EinflussElement set).
SEinflussPunktwertDlg FuellePunktwertDlg();

// 211
struct SEinflussKnotenpunktDlg {
    std::string knoten;  // 1069
    std::string x, y;    // 1070, 1071 (shown only)
    int komponente = 0;  // Sxx, Syy, Sxy

    void KnotenGeaendert();
    bool Ok();
};
SEinflussKnotenpunktDlg FuelleKnotenpunktDlg();

// 208
struct SEinflussIntegralDlg {
    int art = 0;       // 1021 complete, 1022 partial
    int richtung = 0;  // 1019 horizontal, 1020 vertical
    std::string von, bis;              // 1063, 1064
    std::string a, b;                  // 1054, 1055
    std::string lokalX, lokalY;        // 1057, 1058
    std::string globalX, globalY;      // 1061, 1062
    int komponente = 0;                // 1023, 1040, 1067, 1068: Sxx, Sxy, Syy, Syx

    // Which controls are enabled: von/bis only for a partial section; the x
    // half (1057, 1061, 1051, Sxx, Sxy) for a vertical section, the y half
    // (1058, 1062, 1052, Syy, Syx) for a horizontal one.
    bool VonBisAktiv() const { return art == 1; }
    bool XHaelfteAktiv() const { return richtung == 1; }

    void RichtungGewaehlt(int r);
    void ArtGewaehlt(int k);
    void VonGeaendert();
    void BisGeaendert();
    void LokalXGeaendert();
    void LokalYGeaendert();
    void SetzeXHalbe();
    void SetzeYHalbe();
    void GlobalXGeaendert();
    void GlobalYGeaendert();
    bool Ok();

private:
    void Wiederherstellen();
    void VonBisGeaendert(std::string& feld);
    void LokalGeaendert(bool x);
    void GlobalGeaendert(bool x);
};
// Filled after a click in a section mode (direction r); SchnittElemente
// holds the complete section through EinflussElement.
SEinflussIntegralDlg FuelleIntegralDlg(int richtung);

} // namespace last
