#pragma once
// The one print driver of the programs: for each page the view's
// preparation (which may turn the page through SetPrinterOrientation), then
// the page begins (the painter's begin for the first, newPage() for the
// others), then the view draws the page as it draws the screen. While the
// driver runs, and only then, the drawing surface reports that it prints;
// its printable size is the paint rectangle in device pixels and its
// logical inch the printer's resolution. Each page starts from a fresh
// surface state (text mode, stock objects).

#include "Zeichenflaeche.h"

class QPrinter;
class QWidget;

// The view's part of a print job.
class CDruckbareAnsicht {
public:
    virtual ~CDruckbareAnsicht() = default;
    virtual int Seitenzahl() const { return 1; }
    // Preparation of page seite (1-based) before it begins.
    virtual void BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& druckinfo, int seite) {}
    virtual void ZeichneSeite(CZeichenflaeche& dc, int seite) = 0;
};

// Prints every page on the printer (a real one, a PDF file, or the printer of
// a print preview). false when painting on the printer could not begin.
bool Drucke(QPrinter& drucker, CDruckbareAnsicht& ansicht);

// The print commands of a view over its printer, each dialog a child of
// fenster and opened through the dialog hook: the print dialog, then the
// print when it is accepted; the print preview; the page set-up.
void DruckeNachDialog(QPrinter& drucker, CDruckbareAnsicht& ansicht, QWidget* fenster);
void ZeigeDruckvorschau(QPrinter& drucker, CDruckbareAnsicht& ansicht, QWidget* fenster);
void ZeigeSeiteneinrichtung(QPrinter& drucker, QWidget* fenster);
