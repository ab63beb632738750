#pragma once
// The editors' drawing view on Qt, without what is the program's own: the
// drawing kept in an image, the figures of the moment over it, the
// pointer's events handed on, and printing.
//
// The drawing (Zeichne) is painted into the image whenever it changed (a
// drawing made anew that comes out as the one the image shows leaves the
// image as it is). Every painting of the widget copies the image and draws
// over it the figures of the moment: plain ones in a colour, and inverting
// ones, each figure switched an odd number of times since the figures were
// last taken off being on the screen. A pointer move therefore repaints
// only the strips of the figures it moves, never the drawing. Printing and
// the print preview draw the same view page by page through the print
// driver.
//
// Pixels: the drawing code's device pixels are the widget's own pixels, as
// for a widget painted directly (the shell's view). On a screen with a
// device pixel ratio above 1 (a scale factor of 2) the image holds that
// many more pixels each way and its painter maps the drawing onto them, as
// a painter on the widget does: a one-pixel pen is one pixel of the screen,
// texts are set at the screen's resolution and keep their size in points.
// Pointer positions, the figures, pick tolerances and every other size in
// pixels stay in the widget's pixels, so they keep their size on the screen.

#include "Abbildung.h"
#include "Druckertreiber.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CQtZeichenflaeche;
class QPrinter;

class CBildansicht : public QWidget, public CDruckbareAnsicht {
public:
    explicit CBildansicht(QWidget* eltern);
    ~CBildansicht() override;

    // The image of the drawing, at the screen's device pixel ratio.
    const QImage& Bild() const { return m_Bild; }
    QPrinter& Drucker();
    // What ends the program; the default ends the event loop with 0.
    void SetzeBeenden(std::function<void()> beenden) { m_Beenden = std::move(beenden); }
    // Paints the drawing into the image now (the paint path of the widget).
    void Rendere();

    // The print commands, their dialogs children of the main window: print
    // with the print dialog, the print preview, the printer set-up.
    void DruckeMitDialog();
    void ZeigeVorschau();
    void RichteDruckerEin();

    // ---- CDruckbareAnsicht: a page shows the drawing of the screen.
    void ZeichneSeite(CZeichenflaeche& dc, int seite) final;

protected:
    // The drawing, on the screen and on a printed page.
    virtual void Zeichne(CZeichenflaeche& dc) = 0;
    // After the image was painted anew.
    virtual void Gerendert() {}
    // In a painting of the widget, the image up to date, before the figures
    // are drawn: figures shown or switched here are drawn by this painting.
    virtual void VorDemMalen() {}
    // After a print or a print preview.
    virtual void NachDemDrucken() {}
    // The pointer: the key state (MK_ flags) and the position in the
    // widget's pixels.
    virtual void Mausbewegung(int tasten, SPunkt p) {}
    virtual void LinkeTasteGedrueckt(int tasten, SPunkt p) {}
    virtual void RechteTasteGedrueckt(int tasten, SPunkt p) {}
    virtual void LinkeTasteLosgelassen(int tasten, SPunkt p) {}

    // The figures over the drawing. A crosshair runs along the row and the
    // column of a, from 0 to 1999, with a square of 10 pixels round a when
    // it is one with a square; a rectangle or a line of no extent is not
    // drawn.
    enum class Figurart { Linie, Rechteck, Kreuz, KreuzMitQuadrat };
    // Switches an inverting figure on or off.
    void SchalteFigur(Figurart art, QPoint a, QPoint b);
    // A plain figure in the colour, until the figures are taken off.
    void ZeigeFigur(Figurart art, QPoint a, QPoint b, QColor farbe);
    void LoescheFiguren();

    // The drawing is not what the image shows: painted at the next painting.
    void Veraltet() { m_BildVeraltet = true; }
    // The image to write into directly (until the next painting of the drawing).
    QImage& BildZumBeschreiben() { return m_Bild; }
    // A surface on the image that paints nothing: for conversions between
    // the drawing's units and the widget's pixels.
    std::unique_ptr<CQtZeichenflaeche> Bildflaeche();
    // The pointer's position of the last mouse event.
    SPunkt Zeigerposition() const { return {m_Maus.x(), m_Maus.y()}; }
    // Ends the program (SetzeBeenden).
    void Beende();

    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    struct SFigur {
        Figurart art = Figurart::Linie;
        QPoint a, b;
        QColor farbe;
        friend bool operator==(const SFigur&, const SFigur&) = default;
    };
    // The image's size in its own pixels: the widget's size (at least 1 x 1)
    // times its device pixel ratio.
    QSize Bildgroesse() const;
    bool BildPasst() const;
    // A new image, not yet filled, when the widget's size or device pixel
    // ratio changed; whether it made one.
    bool PasseBildAn();
    void MaleFigur(QPainter& maler, const SFigur& figur) const;
    QRegion Bereich(const SFigur& figur) const;

    QImage m_Bild;
    // The surface of the image, kept from painting to painting with the
    // drawing the image shows.
    std::unique_ptr<CQtZeichenflaeche> m_Flaeche;
    bool m_BildVeraltet = true;
    bool m_ImMalen = false;
    std::vector<SFigur> m_Xor;       // inverting figures on the screen
    std::vector<SFigur> m_Schlicht;  // plain figures on the screen
    QPoint m_Maus{-1000, -1000};
    std::unique_ptr<QPrinter> m_Drucker;
    std::function<void()> m_Beenden;
};

// The drawing view of a program's view without windows that takes the
// drawing, the print preparation and the pointer's events by the names of
// the class library's views (OnDraw, OnPrepareDC, OnMouseMove,
// OnLButtonDown, OnRButtonDown, OnLButtonUp); Programmansicht() is it.
template <class Ansicht>
class CProgrammbildansicht : public CBildansicht {
public:
    using CBildansicht::CBildansicht;

    void BereiteSeiteVor(CZeichenflaeche& dc, CDruckinfo& druckinfo, int) override
    {
        Programmansicht().OnPrepareDC(dc, &druckinfo);
    }

protected:
    virtual Ansicht& Programmansicht() = 0;

    void Zeichne(CZeichenflaeche& dc) override { Programmansicht().OnDraw(dc); }
    void Mausbewegung(int tasten, SPunkt p) override { Programmansicht().OnMouseMove(tasten, p); }
    void LinkeTasteGedrueckt(int tasten, SPunkt p) override { Programmansicht().OnLButtonDown(tasten, p); }
    void RechteTasteGedrueckt(int tasten, SPunkt p) override { Programmansicht().OnRButtonDown(tasten, p); }
    void LinkeTasteLosgelassen(int tasten, SPunkt p) override { Programmansicht().OnLButtonUp(tasten, p); }
};
