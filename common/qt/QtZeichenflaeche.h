#pragma once
// The drawing surface on Qt: paints any QPaintDevice (widget, image, printer,
// the preview's printer) in device pixels with a QPainter whose transform
// stays at identity, so a y-up mapping never mirrors a text. The mapping,
// the truncations and the font sizes come from the computing code; this
// class only turns pens, brushes and fonts into Qt's and paints. On a device
// of a device pixel ratio above 1 (a widget on a scaled screen, or an image
// made for one) the device pixels of the drawing are the device's
// independent pixels, and the painter maps them onto the device's own: a
// one-pixel pen is one of the device's own pixels, texts are set at its
// resolution.
//
// What is drawn is collected in device pixels (CQtAnzeigeliste) and painted
// when the surface is finished (Abschliessen, a new painter, the end of the
// surface), in the order it was drawn; lines drawn one after the other with
// nothing changed between them are painted together. A view that keeps its drawing in an
// image has it painted by MaleInBild, which leaves the image alone when it
// already shows exactly that drawing. Fonts are realised once per pixel size
// and kept, with the texts laid out in them (QtSchriften.h).

#include "QtAnzeigeliste.h"
#include "Zeichenflaeche.h"

#include <QColor>
#include <QSize>

#include <memory>
#include <string>

class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;
struct SQtSchrift;

class CQtZeichenflaeche final : public CZeichenflaeche {
public:
    // maler is begun on geraet, or null while nothing is painted yet (a print
    // job before its first page, a view that paints through MaleInBild); its
    // transform must be the identity.
    CQtZeichenflaeche(QPaintDevice& geraet, QPainter* maler);
    ~CQtZeichenflaeche() override;
    CQtZeichenflaeche(const CQtZeichenflaeche&) = delete;
    CQtZeichenflaeche& operator=(const CQtZeichenflaeche&) = delete;

    void SetzeMaler(QPainter* maler);
    // Only the print driver sets it.
    void SetzeDrucken(bool drucken) { m_Drucken = drucken; }
    // Printable width and height reported off a printer; default: the
    // device's size.
    void SetzeFlaechengroesse(QSize groesse) { m_Flaeche = groesse; }
    // Paints what was drawn since the last time onto the painter (without
    // one it is dropped); call it (or end the surface) before the painter
    // ends.
    void Abschliessen();
    // The drawing made since the last time becomes the content of bild, on
    // the colour grund; an image that already shows exactly this drawing
    // (painted here last, not changed since) is left as it is. Returns
    // whether it painted. The surface has no painter.
    bool MaleInBild(QImage& bild, QColor grund);

    bool Druckt() const override { return m_Drucken; }
    int Geraetewert(Geraetekennung kennung) const override;
    STextmetrik Textmetrik(const SSchrift& schrift) const override;
    using CZeichenflaeche::Textmetrik;
    SGroesse Textausdehnung(const std::string& text) const override;

protected:
    void GibLinieAus(SPunkt logischVon, SPunkt logischBis, SPunkt geraetVon, SPunkt geraetBis) override;
    void GibEllipseAus(const SRechteck& logisch, const SRechteck& geraet) override;
    void GibPolygonAus(const SPunkt* logisch, const SPunkt* geraet, int anzahl) override;
    void GibTextAus(SPunkt logisch, SPunkt geraet, const std::string& text) override;
    // A changed pen, brush, font, background or mapping ends the run of lines.
    void ZustandGeaendert() override;
    void AbbildungGeaendert() override { ZustandGeaendert(); }

private:
    // The font realised for schrift at the present scale.
    const std::shared_ptr<SQtSchrift>& Realisiere(const SSchrift& schrift) const;
    // The selected pen in device pixels.
    const SQtStift& QtStift();
    void Zustand(const SQtZustand& zustand, const std::shared_ptr<SQtSchrift>& schrift = nullptr);
    void LeereListe();

    QPaintDevice& m_Geraet;
    QPrinter* m_Drucker;
    QPainter* m_Maler;
    bool m_Drucken = false;
    QSize m_Flaeche;
    CQtAnzeigeliste m_Liste;
    // The drawing an image shows (MaleInBild), and the image's key then.
    CQtAnzeigeliste m_Gezeigt;
    qint64 m_GezeigtIn = 0;
    QColor m_GezeigtAuf;

    // The font realised last and what it was asked for.
    mutable std::shared_ptr<SQtSchrift> m_Letzte;
    mutable SSchrift m_LetzteFuer;
    mutable double m_LetzteSkalaX = 0, m_LetzteSkalaY = 0;

    SQtStift m_Stift;
    bool m_StiftGueltig = false;
    // The state of lines is the list's present state (no state changed and
    // no other figure drawn since the last line).
    bool m_LinienzustandGesetzt = false;
};
