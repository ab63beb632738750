#pragma once
// The drawing surface on Qt: paints any QPaintDevice (widget, image, printer,
// the preview's printer) in device pixels with a QPainter whose transform
// stays at identity, so a y-up mapping never mirrors a text. The mapping,
// the truncations and the font sizes come from the computing code; this
// class only turns pens, brushes and fonts into Qt's and paints.
//
// Lines drawn one after the other with the same pen are collected and
// painted together (a redraw of a mesh is thousands of lines); everything
// else paints at once, after the collected lines. Fonts are realised once
// per font and scale and kept, and so are the laid-out texts written in them.
//
// Fonts: the face names of the drawings ("ARIAL", "Courier New") become
// their Linux counterparts; a font height of h logical units is |h| times the
// vertical scale in device pixels (negative: the character size, positive:
// the cell height).

#include "Zeichenflaeche.h"

#include <QBrush>
#include <QFont>
#include <QFontMetricsF>
#include <QPen>
#include <QPoint>
#include <QStaticText>
#include <QLine>
#include <QSize>
#include <QVector>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QPaintDevice;
class QPainter;
class QPrinter;

class CQtZeichenflaeche final : public CZeichenflaeche {
public:
    // maler is begun on geraet, or null while nothing is painted yet (a print
    // job before its first page); its transform must be the identity.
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
    // Paints what was collected; call it (or end the surface) before the
    // painter ends.
    void Abschliessen();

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
    void ZustandGeaendert() override { Abschliessen(); }
    void AbbildungGeaendert() override { Abschliessen(); }

private:
    struct SText {
        double breite = 0;
        QString text;
        QStaticText statisch;
        bool vorbereitet = false;
    };
    // A font realised for one scale on one kind of device, with the texts
    // written in it (a redraw writes the same labels again). Kept for the
    // whole program run, across the surfaces of successive paintings.
    struct SQtSchrift {
        SSchrift schrift;
        double skalaX = 0;
        double skalaY = 0;
        int dpiX = 0;
        int dpiY = 0;
        bool drucker = false;
        QFont font;
        std::unique_ptr<QFontMetricsF> metrik;
        std::unordered_map<std::string, SText> texte;
    };
    SQtSchrift& Realisiere(const SSchrift& schrift) const;
    SText& Text(SQtSchrift& s, const std::string& text) const;
    void SetzeStiftUndPinsel();
    // Qt's pen, brush and text pen for the selected ones, made once and kept
    // while they stay selected (a redraw changes them rarely but paints
    // thousands of times).
    const QPen& QtStift();
    const QBrush& QtPinsel();
    const QPen& QtTextstift();
    void SetzeSchrift(const std::shared_ptr<SQtSchrift>& s);

    QPaintDevice& m_Geraet;
    QPrinter* m_Drucker;
    QPainter* m_Maler;
    bool m_Drucken = false;
    QSize m_Flaeche;
    QVector<QLine> m_Linien;  // collected, all with the selected pen
    QVector<QPoint> m_Punkte;  // work buffer of a polygon
    // The font realised last; held, so that it outlives its place in the
    // program's store of fonts while this surface uses it.
    mutable std::shared_ptr<SQtSchrift> m_Letzte;

    SStift m_StiftFuer;
    double m_StiftSkala = 0;
    QPen m_Stift;
    bool m_StiftGueltig = false;
    SPinsel m_PinselFuer;
    QBrush m_Pinsel;
    bool m_PinselGueltig = false;
    Farbe m_TextfarbeFuer = 0;
    QPen m_Textstift;
    bool m_TextstiftGueltig = false;
    // The font last given to the painter, and the painter's font right after:
    // while the painter still has that font, giving it again is left out.
    std::shared_ptr<SQtSchrift> m_SchriftGesetzt;
    QFont m_MalerSchrift;
};
