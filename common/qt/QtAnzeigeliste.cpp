#include "QtAnzeigeliste.h"

#include "QtGlyphmuster.h"
#include "QtLinienmuster.h"

#include <QBrush>
#include <QImage>
#include <QLine>
#include <QPaintDevice>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <algorithm>
#include <cstdlib>
#include <limits>

QColor Qfarbe(Farbe f)
{
    return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

QPen Qstift(const SQtStift& s)
{
    if (s.stil == Linienstil::Unsichtbar)
        return QPen(Qt::NoPen);
    QPen pen(Qfarbe(s.farbe));
    pen.setWidth(s.breite);
    if (s.breite == 0) {
        pen.setCapStyle(Qt::FlatCap);
        // The dash patterns of one-pixel pens, in pixels.
        switch (s.stil) {
        case Linienstil::Strich: pen.setDashPattern({18, 6}); break;
        case Linienstil::Punkt: pen.setDashPattern({3, 3}); break;
        case Linienstil::StrichPunkt: pen.setDashPattern({9, 6, 3, 6}); break;
        case Linienstil::StrichPunktPunkt: pen.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        switch (s.stil) {
        case Linienstil::Strich: pen.setStyle(Qt::DashLine); break;
        case Linienstil::Punkt: pen.setStyle(Qt::DotLine); break;
        case Linienstil::StrichPunkt: pen.setStyle(Qt::DashDotLine); break;
        case Linienstil::StrichPunktPunkt: pen.setStyle(Qt::DashDotDotLine); break;
        default: break;
        }
    }
    return pen;
}

namespace {

QBrush Qpinsel(const SPinsel& p)
{
    return p.art == Pinselart::Leer ? QBrush(Qt::NoBrush) : QBrush(Qfarbe(p.farbe));
}

bool EinPixelDurchgezogen(const SQtStift& s)
{
    return s.stil == Linienstil::Durchgezogen && s.breite == 0;
}

} // namespace

// ---------------------------------------------------------------- pixels set directly

namespace qtanzeige {

// The pixels of an image, written directly.
class CPixel {
public:
    CPixel(QImage& bild)
        : m_Bits(reinterpret_cast<std::uint32_t*>(bild.bits())),
          m_Zeile(static_cast<std::ptrdiff_t>(bild.bytesPerLine() / 4)), m_Breite(bild.width()),
          m_Hoehe(bild.height())
    {
    }
    static std::uint32_t Wert(Farbe f)
    {
        return 0xFF000000u | (static_cast<std::uint32_t>(RotAnteil(f)) << 16) |
               (static_cast<std::uint32_t>(GruenAnteil(f)) << 8) | static_cast<std::uint32_t>(BlauAnteil(f));
    }
    // The closed rectangle lies wholly within the image.
    bool Innen(int x0, int y0, int x1, int y1) const
    {
        return x0 >= 0 && y0 >= 0 && x1 < m_Breite && y1 < m_Hoehe;
    }
    std::uint32_t* Zeile(int y) const { return m_Bits + y * m_Zeile; }
    SBildpixel Alle() const { return {m_Bits, m_Zeile, m_Breite, m_Hoehe}; }
    // Fills x0..x1-1 of the rows y0..y1-1.
    void Fuelle(int x0, int y0, int x1, int y1, std::uint32_t wert) const
    {
        for (int y = y0; y < y1; ++y)
            std::fill(Zeile(y) + x0, Zeile(y) + x1, wert);
    }

private:
    std::uint32_t* m_Bits;
    std::ptrdiff_t m_Zeile;
    int m_Breite;
    int m_Hoehe;
};

} // namespace qtanzeige

namespace {

using qtanzeige::CPixel;

// The image the painter paints, when figures may be set into its pixels:
// 32-bit pixels that an opaque colour fills as 0xFFRRGGBB, the painter at
// identity, without clip, antialiasing or opacity, painting source-over, and
// the image's pixels its own (writing them copies nothing).
QImage* Rasterbild(QPainter& maler)
{
    QPaintDevice* geraet = maler.device();
    if (geraet == nullptr || geraet->devType() != QInternal::Image)
        return nullptr;
    auto* bild = static_cast<QImage*>(geraet);
    // an image of a device pixel ratio other than 1 has more pixels than the
    // drawing: QPainter maps the drawing onto them
    if (bild->devicePixelRatio() != 1.0)
        return nullptr;
    if (bild->format() != QImage::Format_RGB32 && bild->format() != QImage::Format_ARGB32_Premultiplied)
        return nullptr;
    if (!bild->isDetached() || maler.hasClipping() || !maler.combinedTransform().isIdentity() ||
        maler.opacity() != 1.0 || maler.compositionMode() != QPainter::CompositionMode_SourceOver ||
        maler.testRenderHint(QPainter::Antialiasing))
        return nullptr;
    return bild;
}

// The corners of an upright rectangle of at least one pixel each way (four
// points, or five with the first repeated), or false.
bool AufrechtesRechteck(const SPunkt* p, int n, QRect& r)
{
    if (n == 5 && p[4] == p[0])
        n = 4;
    if (n != 4)
        return false;
    const bool waagerechtZuerst = p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
    const bool senkrechtZuerst = p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y;
    if (!waagerechtZuerst && !senkrechtZuerst)
        return false;
    const int x0 = std::min(p[0].x, p[2].x), x1 = std::max(p[0].x, p[2].x);
    const int y0 = std::min(p[0].y, p[2].y), y1 = std::max(p[0].y, p[2].y);
    if (x0 == x1 || y0 == y1)
        return false;
    r = QRect(QPoint(x0, y0), QPoint(x1, y1));
    return true;
}

// A rectangle within the image, outlined by a solid one-pixel pen or none.
bool Setzbar(const CPixel& pixel, const QRect& r, const SQtZustand& z)
{
    return (z.stift.stil == Linienstil::Unsichtbar || EinPixelDurchgezogen(z.stift)) &&
           pixel.Innen(r.left(), r.top(), r.right(), r.bottom());
}

// Sets a rectangle (Setzbar) filled by the brush and outlined by the pen.
void SetzeRechteck(const CPixel& pixel, const QRect& r, const SQtZustand& z)
{
    const bool umrandet = z.stift.stil != Linienstil::Unsichtbar;
    const int x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
    if (z.pinsel.art == Pinselart::Voll)
        pixel.Fuelle(x0, y0, x1, y1, CPixel::Wert(z.pinsel.farbe));
    if (umrandet) {
        const std::uint32_t wert = CPixel::Wert(z.stift.farbe);
        pixel.Fuelle(x0, y0, x1 + 1, y0 + 1, wert);
        pixel.Fuelle(x0, y1, x1 + 1, y1 + 1, wert);
        pixel.Fuelle(x0, y0, x0 + 1, y1 + 1, wert);
        pixel.Fuelle(x1, y0, x1 + 1, y1 + 1, wert);
    }
}

// The pixels that figures painted later cover with opaque colour, in an
// image of the given size: a bit per pixel.
class CDeckung {
public:
    CDeckung(int breite, int hoehe)
        : m_Woerter((breite + 63) / 64), m_Breite(breite), m_Hoehe(hoehe),
          m_Bits(static_cast<std::size_t>(m_Woerter) * static_cast<std::size_t>(std::max(hoehe, 0)), 0)
    {
    }
    // The closed rectangle x0..x1, y0..y1 becomes covered.
    void Markiere(int x0, int y0, int x1, int y1)
    {
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, m_Breite - 1);
        y1 = std::min(y1, m_Hoehe - 1);
        for (int y = y0; y <= y1; ++y)
            for (int w = x0 / 64; w <= x1 / 64; ++w)
                Zeile(y)[w] |= Maske(w, x0, x1);
    }
    // Every pixel of the closed rectangle lies within the image and is covered.
    bool Bedeckt(int x0, int y0, int x1, int y1) const
    {
        if (x0 < 0 || y0 < 0 || x1 >= m_Breite || y1 >= m_Hoehe || x0 > x1 || y0 > y1)
            return false;
        for (int y = y0; y <= y1; ++y)
            for (int w = x0 / 64; w <= x1 / 64; ++w) {
                const std::uint64_t m = Maske(w, x0, x1);
                if ((Zeile(y)[w] & m) != m)
                    return false;
            }
        return true;
    }

private:
    // The bits of columns x0..x1 in word w.
    static std::uint64_t Maske(int w, int x0, int x1)
    {
        const int a = std::max(x0 - 64 * w, 0), e = std::min(x1 - 64 * w, 63);
        const std::uint64_t bis = e == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (e + 1)) - 1;
        return bis & ~((std::uint64_t{1} << a) - 1);
    }
    std::uint64_t* Zeile(int y) { return m_Bits.data() + static_cast<std::ptrdiff_t>(y) * m_Woerter; }
    const std::uint64_t* Zeile(int y) const
    {
        return m_Bits.data() + static_cast<std::ptrdiff_t>(y) * m_Woerter;
    }
    int m_Woerter;
    int m_Breite;
    int m_Hoehe;
    std::vector<std::uint64_t> m_Bits;
};

// How far a pen paints beyond the line it strokes, in pixels.
int Stiftrand(const SQtStift& s)
{
    return s.breite == 0 ? 0 : s.breite / 2 + 2;
}

} // namespace

// ---------------------------------------------------------------- the list

void CQtAnzeigeliste::Leeren()
{
    m_Figuren.clear();
    m_Zustaende.clear();
    m_Punkte.clear();
    m_Linien.clear();
    m_LaufOffen = false;
    m_Texte.clear();
    m_Textverweise.clear();
    m_Schriften.clear();
}

void CQtAnzeigeliste::SetzeZustand(const SQtZustand& zustand, const std::shared_ptr<SQtSchrift>& schrift)
{
    if (schrift && (m_Schriften.empty() || m_Schriften.back() != schrift) &&
        std::find(m_Schriften.begin(), m_Schriften.end(), schrift) == m_Schriften.end())
        m_Schriften.push_back(schrift);
    if (m_Zustaende.empty() || !(m_Zustaende.back() == zustand)) {
        BeendeLinien();
        m_Zustaende.push_back(zustand);
    }
}

void CQtAnzeigeliste::Neu(Art art, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d)
{
    if (m_Zustaende.empty())
        m_Zustaende.emplace_back();
    m_Figuren.push_back({art, static_cast<std::uint32_t>(m_Zustaende.size() - 1), a, b, c, d});
    // any other figure ends the run
    m_LaufOffen = art == Art::Linien;
}

void CQtAnzeigeliste::NeuerLauf()
{
    Neu(Art::Linien, static_cast<std::int32_t>(m_Linien.size()), 0, 0, 0);
}

void CQtAnzeigeliste::Ellipse(const SRechteck& r)
{
    Neu(Art::Ellipse, r.left, r.top, r.right, r.bottom);
}

void CQtAnzeigeliste::Polygon(const SPunkt* punkte, int anzahl)
{
    Neu(Art::Polygon, static_cast<std::int32_t>(m_Punkte.size()), anzahl, 0, 0);
    m_Punkte.insert(m_Punkte.end(), punkte, punkte + anzahl);
}

void CQtAnzeigeliste::Text(SPunkt p, const std::string& text, SQtText* eintrag)
{
    Neu(Art::Text, static_cast<std::int32_t>(m_Texte.size()), p.x, p.y, 0);
    m_Texte.push_back(text);
    const SQtSchrift* schrift = m_Zustaende.back().schrift;
    m_Textverweise.push_back({schrift ? eintrag : nullptr, schrift ? schrift->Generation() : 0});
}

SQtText& CQtAnzeigeliste::Eintrag(const SFigur& text, SQtSchrift& schrift) const
{
    const STextverweis& v = m_Textverweise[static_cast<std::size_t>(text.a)];
    if (v.eintrag != nullptr && v.generation == schrift.Generation())
        return *v.eintrag;
    return schrift.Text(m_Texte[static_cast<std::size_t>(text.a)]);
}

bool operator==(const CQtAnzeigeliste& a, const CQtAnzeigeliste& b)
{
    return a.m_Figuren == b.m_Figuren && a.m_Zustaende == b.m_Zustaende && a.m_Punkte == b.m_Punkte &&
           a.m_Linien == b.m_Linien && a.m_Texte == b.m_Texte;
}

bool CQtAnzeigeliste::Deckt(std::size_t i, const qtanzeige::CPixel& pixel, QRect& r) const
{
    const SFigur& f = m_Figuren[i];
    const SQtZustand& z = m_Zustaende[f.zustand];
    if (f.art != Art::Polygon || z.pinsel.art != Pinselart::Voll ||
        !AufrechtesRechteck(m_Punkte.data() + f.a, f.b, r) || !Setzbar(pixel, r, z))
        return false;
    // without a pen the fill leaves out the right and bottom edge
    if (z.stift.stil == Linienstil::Unsichtbar)
        r.adjust(0, 0, -1, -1);
    return true;
}

QRect CQtAnzeigeliste::Bereich(std::size_t i) const
{
    int x0 = std::numeric_limits<int>::max(), y0 = x0;
    int x1 = std::numeric_limits<int>::min(), y1 = x1;
    auto Nimm = [&](int l, int o, int r, int u) {
        x0 = std::min(x0, l);
        y0 = std::min(y0, o);
        x1 = std::max(x1, r);
        y1 = std::max(y1, u);
    };
    const SFigur& f = m_Figuren[i];
    const SQtZustand& z = m_Zustaende[f.zustand];
    const int rand = Stiftrand(z.stift);
    switch (f.art) {
    case Art::Linien:
        for (std::int32_t k = f.a; k < f.a + f.b; ++k) {
            const QLine& l = m_Linien[static_cast<std::size_t>(k)];
            Nimm(std::min(l.x1(), l.x2()) - rand, std::min(l.y1(), l.y2()) - rand, std::max(l.x1(), l.x2()) + rand,
                 std::max(l.y1(), l.y2()) + rand);
        }
        break;
    case Art::Ellipse:
        Nimm(std::min(f.a, f.c) - rand, std::min(f.b, f.d) - rand, std::max(f.a, f.c) + rand,
             std::max(f.b, f.d) + rand);
        break;
    case Art::Polygon: {
        const SPunkt* p = m_Punkte.data() + f.a;
        for (int k = 0; k < f.b; ++k)
            Nimm(p[k].x - rand, p[k].y - rand, p[k].x + rand, p[k].y + rand);
        break;
    }
    case Art::Text: {
        if (z.escapement != 0 || z.schrift == nullptr)
            return {};
        // at most the widest character for every byte, with room for glyphs
        // reaching out of their box
        const double breite = z.schrift->maxBreite * static_cast<double>(m_Texte[static_cast<std::size_t>(f.a)].size());
        const int r = z.schrift->font.pixelSize() + 2;
        Nimm(f.b - r, f.c - r, f.b + static_cast<int>(breite) + r, f.c + static_cast<int>(z.schrift->zeilenhoehe) + r);
        break;
    }
    }
    return x0 <= x1 ? QRect(QPoint(x0, y0), QPoint(x1, y1)) : QRect();
}

std::vector<char> CQtAnzeigeliste::Sichtbar(const qtanzeige::CPixel& pixel, int breite, int hoehe) const
{
    // Backwards: a figure whose pixels all lie where rectangles painted
    // later fill is not painted (a run of lines only as a whole). What comes
    // after the last such rectangle is painted anyway.
    std::vector<char> sichtbar(m_Figuren.size(), 1);
    std::size_t letzte = m_Figuren.size();
    QRect r;
    while (letzte > 0 && !Deckt(letzte - 1, pixel, r))
        --letzte;
    if (letzte == 0)
        return sichtbar;
    CDeckung deckung(breite, hoehe);
    for (std::size_t i = letzte; i-- > 0;) {
        const QRect b = Bereich(i);
        if (!b.isNull() && deckung.Bedeckt(b.left(), b.top(), b.right(), b.bottom())) {
            sichtbar[i] = 0;
            continue;
        }
        if (Deckt(i, pixel, r))
            deckung.Markiere(r.left(), r.top(), r.right(), r.bottom());
    }
    return sichtbar;
}

namespace {

// The pen the painter holds, set only when another one is asked for. Texts
// take the colour of the pen and nothing else from it: a text is painted
// with the solid one-pixel pen of its colour, so texts between the lines of
// that colour change no pen.
class CStiftwahl {
public:
    explicit CStiftwahl(QPainter& maler) : m_Maler(maler) {}
    void Setze(const SQtStift& stift)
    {
        if (m_Gueltig && stift == m_Stift)
            return;
        m_Maler.setPen(Qstift(stift));
        m_Stift = stift;
        m_Gueltig = true;
    }
    void SetzeTextfarbe(Farbe farbe)
    {
        if (m_Gueltig && m_Stift.stil == Linienstil::Durchgezogen && m_Stift.farbe == farbe)
            return;
        Setze({Linienstil::Durchgezogen, 0, farbe});
    }

private:
    QPainter& m_Maler;
    SQtStift m_Stift;
    bool m_Gueltig = false;
};

} // namespace

CQtAnzeigeliste::SBericht CQtAnzeigeliste::Male(QPainter& maler) const
{
    SBericht bericht;
    QImage* bild = Rasterbild(maler);
    const std::unique_ptr<qtanzeige::CPixel> pixel = bild ? std::make_unique<qtanzeige::CPixel>(*bild) : nullptr;
    const std::vector<char> sichtbar =
        pixel ? Sichtbar(*pixel, bild->width(), bild->height()) : std::vector<char>(m_Figuren.size(), 1);
    QVector<QPoint> punkte;
    const SQtSchrift* gesetzt = nullptr;
    CStiftwahl stift(maler);

    for (std::size_t i = 0; i < m_Figuren.size(); ++i) {
        const SFigur& f = m_Figuren[i];
        const SQtZustand& z = m_Zustaende[f.zustand];
        if (!sichtbar[i]) {
            bericht.ausgelassen += f.art == Art::Linien ? f.b : 1;
            continue;
        }
        switch (f.art) {
        case Art::Linien: {
            const QLine* linien = m_Linien.data() + f.a;
            // The background shows only in the gaps of a broken line drawn
            // opaquely; transparent lines leave it as it is.
            const auto male = [&](const QLine* l, int n) {
                stift.Setze(z.stift);
                if (z.hintergrundmodus == Hintergrundmodus::Deckend) {
                    maler.setBackgroundMode(Qt::OpaqueMode);
                    maler.setBackground(QBrush(Qfarbe(z.hintergrundfarbe)));
                    maler.drawLines(l, n);
                    maler.setBackgroundMode(Qt::TransparentMode);
                } else {
                    maler.drawLines(l, n);
                }
            };
            if (pixel && EinPixelDurchgezogen(z.stift)) {
                const int gesetzt = SetzeLinienlauf(pixel->Alle(), linien, f.b, qtanzeige::CPixel::Wert(z.stift.farbe),
                                                    z.hintergrundmodus == Hintergrundmodus::Deckend, male);
                if (gesetzt >= 0) {
                    bericht.linien += gesetzt;
                    if (gesetzt == f.b)
                        ++bericht.laeufe;
                    break;
                }
            }
            male(linien, f.b);
            break;
        }
        case Art::Ellipse: {
            stift.Setze(z.stift);
            maler.setBrush(Qpinsel(z.pinsel));
            const QRect r = QRect(QPoint(f.a, f.b), QPoint(f.c, f.d)).normalized();
            maler.drawEllipse(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
            break;
        }
        case Art::Polygon: {
            const SPunkt* p = m_Punkte.data() + f.a;
            QRect r;
            if (pixel && AufrechtesRechteck(p, f.b, r) && Setzbar(*pixel, r, z)) {
                SetzeRechteck(*pixel, r, z);
                ++bericht.gesetzt;
                break;
            }
            stift.Setze(z.stift);
            maler.setBrush(Qpinsel(z.pinsel));
            punkte.resize(f.b);
            for (int k = 0; k < f.b; ++k)
                punkte[k] = QPoint(p[k].x, p[k].y);
            maler.drawPolygon(punkte.constData(), f.b,
                              z.fuellmodus == Fuellmodus::Umlauf ? Qt::WindingFill : Qt::OddEvenFill);
            break;
        }
        case Art::Text: {
            auto* schrift = const_cast<SQtSchrift*>(z.schrift);
            if (schrift == nullptr)
                break;
            SQtText& eintrag = Eintrag(f, *schrift);
            const bool deckend = z.hintergrundmodus == Hintergrundmodus::Deckend;
            if (z.escapement == 0 && !deckend && pixel &&
                SetzeText(pixel->Alle(), *schrift, eintrag, f.b, f.c, qtanzeige::CPixel::Wert(z.textfarbe))) {
                ++bericht.texte;
                break;
            }
            const QRectF kasten(0, 0, eintrag.breite, schrift->aufstieg + schrift->abstieg);
            if (gesetzt != schrift) {
                maler.setFont(schrift->font);
                gesetzt = schrift;
            }
            stift.SetzeTextfarbe(z.textfarbe);
            if (z.escapement == 0) {
                if (deckend)
                    maler.fillRect(kasten.translated(f.b, f.c), Qfarbe(z.hintergrundfarbe));
                if (!eintrag.vorbereitet) {
                    eintrag.statisch.setText(eintrag.text);
                    eintrag.statisch.setTextFormat(Qt::PlainText);
                    eintrag.statisch.prepare(QTransform(), schrift->font);
                    eintrag.vorbereitet = true;
                }
                maler.drawStaticText(QPointF(f.b, f.c), eintrag.statisch);
                break;
            }
            // Turned about the top left corner, counter-clockwise on the device.
            maler.save();
            maler.translate(f.b, f.c);
            maler.rotate(-z.escapement / 10.0);
            if (deckend)
                maler.fillRect(kasten, Qfarbe(z.hintergrundfarbe));
            maler.drawText(QPointF(0, schrift->aufstieg), eintrag.text);
            maler.restore();
            break;
        }
        }
    }
    return bericht;
}
