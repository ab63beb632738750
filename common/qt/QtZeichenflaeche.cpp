/*
 * Records figures with the state they need and replays them later onto a painter or into an image.
 * The output methods receive device coordinates, build a state from the current pen, brush,
 * background or font and append to m_Liste; Abschliessen or MaleInBild replays and empties it.
 * Pen, font and line state are cached between figures: ZustandGeaendert invalidates the pen and
 * the line state, while the font cache compares its own key. A painter must outlive the figures
 * collected for it.
 */
#include "QtZeichenflaeche.h"

#include "QtSchriften.h"

#include <QImage>
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Width of a pen in device pixels; 0 for the one-pixel pen.
int Stiftbreite(const SStift& s, double skala)
{
    if (s.breite <= 0)
        return 0;
    // Width 3 at scale 2 gives 6 pixels; width 2 at scale 0.5 gives 1, which becomes 0 and so the
    // one-pixel pen.
    const int b = CAbbildung::Runden(s.breite * std::fabs(skala));
    return b <= 1 ? 0 : b;
}

void Vorbereiten(QPainter& maler)
{
    maler.setRenderHint(QPainter::Antialiasing, false);
    maler.setBackgroundMode(Qt::TransparentMode);
}

} // namespace

CQtZeichenflaeche::CQtZeichenflaeche(QPaintDevice& geraet, QPainter* maler)
    : m_Geraet(geraet), m_Drucker(dynamic_cast<QPrinter*>(&geraet)), m_Maler(nullptr)
{
    SetzeMaler(maler);
}

CQtZeichenflaeche::~CQtZeichenflaeche()
{
    Abschliessen();
}

void CQtZeichenflaeche::SetzeMaler(QPainter* maler)
{
    // Comes before the change, so that figures already collected go to the old painter and not to
    // the new one.
    Abschliessen();
    m_Maler = maler;
    if (m_Maler)
        Vorbereiten(*m_Maler);
}

int CQtZeichenflaeche::Geraetewert(Geraetekennung kennung) const
{
    // A printer reports its printable area and ignores m_Flaeche. The millimetres are cut to whole
    // numbers: 287.9 gives 287.
    if (m_Drucker) {
        const QPageLayout seite = m_Drucker->pageLayout();
        const QRect pixel = seite.paintRectPixels(m_Drucker->resolution());
        const QRectF mm = seite.paintRect(QPageLayout::Millimeter);
        switch (kennung) {
        case Geraetekennung::Horzres: return pixel.width();
        case Geraetekennung::Vertres: return pixel.height();
        case Geraetekennung::LogpixelsX:
        case Geraetekennung::LogpixelsY: return m_Drucker->resolution();
        case Geraetekennung::Horzsize: return static_cast<int>(mm.width());
        case Geraetekennung::Vertsize: return static_cast<int>(mm.height());
        }
        return 0;
    }
    // An image (or pixmap) of a device pixel ratio above 1 has that many
    // more pixels of its own each way than the drawing's device pixels,
    // which its painter maps onto them; a widget reports its size in the
    // drawing's pixels.
    const int art = m_Geraet.devType();
    const double v = art == QInternal::Image || art == QInternal::Pixmap ? m_Geraet.devicePixelRatio() : 1.0;
    // An image 800 pixels wide with ratio 2 reports 400.
    auto Geraetepixel = [v](int n) { return static_cast<int>(std::lround(n / v)); };
    switch (kennung) {
    // A default QSize is invalid, so the device's own size counts until SetzeFlaechengroesse is
    // called.
    case Geraetekennung::Horzres: return m_Flaeche.isValid() ? m_Flaeche.width() : Geraetepixel(m_Geraet.width());
    case Geraetekennung::Vertres: return m_Flaeche.isValid() ? m_Flaeche.height() : Geraetepixel(m_Geraet.height());
    case Geraetekennung::LogpixelsX: return m_Geraet.logicalDpiX();
    case Geraetekennung::LogpixelsY: return m_Geraet.logicalDpiY();
    case Geraetekennung::Horzsize: return Geraetepixel(m_Geraet.widthMM());
    case Geraetekennung::Vertsize: return Geraetepixel(m_Geraet.heightMM());
    }
    return 0;
}

// The reference is to the member m_Letzte, so a later call for another font or scale changes what
// it refers to. Sharing ownership there keeps the font alive even after the store drops it.
const std::shared_ptr<SQtSchrift>& CQtZeichenflaeche::Realisiere(const SSchrift& schrift) const
{
    const double sx = Abbildung().SkalaX(), sy = Abbildung().SkalaY();
    if (!m_Letzte || m_LetzteSkalaX != sx || m_LetzteSkalaY != sy || !(m_LetzteFuer == schrift)) {
        m_Letzte = RealisiereSchrift(schrift, sx, sy, m_Geraet, m_Drucker != nullptr);
        m_LetzteFuer = schrift;
        m_LetzteSkalaX = sx;
        m_LetzteSkalaY = sy;
    }
    return m_Letzte;
}

STextmetrik CQtZeichenflaeche::Textmetrik(const SSchrift& schrift) const
{
    const SQtSchrift& s = *Realisiere(schrift);
    const double sx = std::fabs(Abbildung().SkalaX()), sy = std::fabs(Abbildung().SkalaY());
    const QFontMetricsF& m = *s.metrik;
    // The font is measured in device pixels, and dividing by the scale leads back to logical
    // units: an ascent of 18 and a descent of 6 at scale 2 give 9, 3 and a height of 12. The
    // height is converted from the sum, so it can differ by one from the two converted parts.
    auto LY = [sy](double v) { return CAbbildung::Runden(v / sy); };
    auto LX = [sx](double v) { return CAbbildung::Runden(v / sx); };
    STextmetrik t;
    t.oberlaenge = LY(m.ascent());
    t.unterlaenge = LY(m.descent());
    t.hoehe = LY(m.ascent() + m.descent());
    // The part of the cell beyond the character size: 24 - 20 = 4 pixels at scale 2 give 2. Fonts
    // with a cell lower than their size give 0.
    t.internerAbstand = std::max(0, LY(m.ascent() + m.descent() - s.font.pixelSize()));
    t.externerAbstand = LY(m.leading());
    t.mittlereBreite = LX(m.averageCharWidth());
    t.maximaleBreite = LX(m.maxWidth());
    return t;
}

SGroesse CQtZeichenflaeche::Textausdehnung(const std::string& text) const
{
    SQtSchrift& s = *Realisiere(Schrift());
    const double breite = s.Text(text).breite;
    return {CAbbildung::Runden(breite / std::fabs(Abbildung().SkalaX())),
            CAbbildung::Runden((s.aufstieg + s.abstieg) / std::fabs(Abbildung().SkalaY()))};
}

void CQtZeichenflaeche::Abschliessen()
{
    if (m_Liste.Leer())
        return;
    // Without an active painter the figures are still discarded below, so they do not turn up on a
    // later one.
    if (m_Maler && m_Maler->isActive())
        m_Liste.Male(*m_Maler);
    LeereListe();
}

void CQtZeichenflaeche::LeereListe()
{
    m_Liste.Leeren();
    // The emptied list has no line state any more; the next line has to set it again.
    m_LinienzustandGesetzt = false;
}

bool CQtZeichenflaeche::MaleInBild(QImage& bild, QColor grund)
{
    // Qt gives an image a new cache key when its content is altered, so an equal key means that
    // nobody has painted over it since. Key 0 stands for no image yet.
    if (m_GezeigtIn != 0 && bild.cacheKey() == m_GezeigtIn && grund == m_GezeigtAuf && m_Liste == m_Gezeigt) {
        LeereListe();
        return false;
    }
    bild.fill(grund);
    {
        // The painter must end before the key is read below, since painting changes that key.
        QPainter maler(&bild);
        Vorbereiten(maler);
        m_Liste.Male(maler);
    }
    // Keeps the painted list for the next comparison without copying it; LeereListe then clears
    // the older one.
    std::swap(m_Gezeigt, m_Liste);
    LeereListe();
    m_GezeigtIn = bild.cacheKey();
    m_GezeigtAuf = grund;
    return true;
}

void CQtZeichenflaeche::ZustandGeaendert()
{
    // The pen depends on the mapping too, as its width is scaled, hence the same treatment when
    // only the mapping changes.
    m_StiftGueltig = false;
    m_LinienzustandGesetzt = false;
    m_Liste.BeendeLinien();
}

const SQtStift& CQtZeichenflaeche::QtStift()
{
    if (!m_StiftGueltig) {
        const SStift& s = Stift();
        m_Stift = {s.stil, Stiftbreite(s, Abbildung().SkalaX()), s.farbe};
        m_StiftGueltig = true;
    }
    return m_Stift;
}

void CQtZeichenflaeche::Zustand(const SQtZustand& zustand, const std::shared_ptr<SQtSchrift>& schrift)
{
    m_Liste.SetzeZustand(zustand, schrift);
    // The state may now be that of another figure. GibLinieAus therefore sets the flag only after
    // this call.
    m_LinienzustandGesetzt = false;
}

void CQtZeichenflaeche::GibLinieAus(SPunkt, SPunkt, SPunkt von, SPunkt bis)
{
    // Qt's raster engine leaves out the last pixel of a one-pixel line by
    // itself, as the drawing code expects; a line to its own start and a
    // line of the invisible pen draw nothing.
    if (von == bis || Stift().stil == Linienstil::Unsichtbar)
        return;
    // Of two lines in a row only the first sets the state; an ellipse between them clears the
    // flag, and the second sets it again.
    if (!m_LinienzustandGesetzt) {
        SQtZustand z;
        z.stift = QtStift();
        z.hintergrundmodus = HintergrundmodusAktuell();
        z.hintergrundfarbe = Hintergrundfarbe();
        Zustand(z);
        m_LinienzustandGesetzt = true;
    }
    m_Liste.Linie(von, bis);
}

void CQtZeichenflaeche::GibEllipseAus(const SRechteck&, const SRechteck& g)
{
    SQtZustand z;
    z.stift = QtStift();
    z.pinsel = Pinsel();
    Zustand(z);
    m_Liste.Ellipse(g);
}

void CQtZeichenflaeche::GibPolygonAus(const SPunkt*, const SPunkt* geraet, int anzahl)
{
    SQtZustand z;
    z.stift = QtStift();
    z.pinsel = Pinsel();
    z.fuellmodus = FuellmodusAktuell();
    Zustand(z);
    m_Liste.Polygon(geraet, anzahl);
}

void CQtZeichenflaeche::GibTextAus(SPunkt, SPunkt g, const std::string& text)
{
    // The reference holds to the end of this method because nothing below realises another font.
    const std::shared_ptr<SQtSchrift>& schrift = Realisiere(Schrift());
    SQtZustand z;
    // The selected pen is left out, so texts that differ only in it have equal states.
    z.stift = {};
    z.hintergrundmodus = HintergrundmodusAktuell();
    z.hintergrundfarbe = Hintergrundfarbe();
    z.textfarbe = Textfarbe();
    z.escapement = Schrift().escapement;
    z.schrift = schrift.get();
    // The state has only a bare pointer to the font; the shared pointer is handed over with it.
    Zustand(z, schrift);
    m_Liste.Text(g, text, &schrift->Text(text));
}
