#include "QtZeichenflaeche.h"

#include "QtPlattform.h"

#include <QBrush>
#include <QColor>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

QColor Qfarbe(Farbe f)
{
    return QColor(RotAnteil(f), GruenAnteil(f), BlauAnteil(f));
}

// Width of a pen in device pixels; 0 for the one-pixel pen.
int Stiftbreite(const SStift& s, double skala)
{
    if (s.breite <= 0)
        return 0;
    const int b = CAbbildung::Runden(s.breite * std::fabs(skala));
    return b <= 1 ? 0 : b;
}

QPen Qstift(const SStift& s, double skala)
{
    if (s.stil == Linienstil::Unsichtbar)
        return QPen(Qt::NoPen);
    const int breite = Stiftbreite(s, skala);
    QPen pen(Qfarbe(s.farbe));
    pen.setWidth(breite);
    if (breite == 0) {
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

QBrush Qpinsel(const SPinsel& p)
{
    return p.art == Pinselart::Leer ? QBrush(Qt::NoBrush) : QBrush(Qfarbe(p.farbe));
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
    Abschliessen();
    m_Maler = maler;
    m_SchriftGesetzt.reset();
    if (m_Maler) {
        m_Maler->setRenderHint(QPainter::Antialiasing, false);
        m_Maler->setBackgroundMode(Qt::TransparentMode);
    }
}

int CQtZeichenflaeche::Geraetewert(Geraetekennung kennung) const
{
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
    switch (kennung) {
    case Geraetekennung::Horzres: return m_Flaeche.isValid() ? m_Flaeche.width() : m_Geraet.width();
    case Geraetekennung::Vertres: return m_Flaeche.isValid() ? m_Flaeche.height() : m_Geraet.height();
    case Geraetekennung::LogpixelsX: return m_Geraet.logicalDpiX();
    case Geraetekennung::LogpixelsY: return m_Geraet.logicalDpiY();
    case Geraetekennung::Horzsize: return m_Geraet.widthMM();
    case Geraetekennung::Vertsize: return m_Geraet.heightMM();
    }
    return 0;
}

namespace {

// The realised fonts of the program, most recently used first.
template <typename T>
std::vector<std::shared_ptr<T>>& Schriftspeicher()
{
    static std::vector<std::shared_ptr<T>> s_Speicher;
    return s_Speicher;
}

} // namespace

CQtZeichenflaeche::SQtSchrift& CQtZeichenflaeche::Realisiere(const SSchrift& schrift) const
{
    const double sx = Abbildung().SkalaX(), sy = Abbildung().SkalaY();
    const int dpiX = m_Geraet.logicalDpiX(), dpiY = m_Geraet.logicalDpiY();
    const bool drucker = m_Drucker != nullptr;
    auto passt = [&](const SQtSchrift& s) {
        return s.skalaX == sx && s.skalaY == sy && s.dpiX == dpiX && s.dpiY == dpiY && s.drucker == drucker &&
               s.schrift == schrift;
    };
    if (m_Letzte && passt(*m_Letzte))
        return *m_Letzte;
    auto& speicher = Schriftspeicher<SQtSchrift>();
    for (std::size_t i = 0; i < speicher.size(); ++i) {
        if (passt(*speicher[i])) {
            if (i > 0)
                std::swap(speicher[i], speicher[0]);
            m_Letzte = speicher[0];
            return *m_Letzte;
        }
    }
    auto neu = std::make_shared<SQtSchrift>();
    neu->schrift = schrift;
    neu->skalaX = sx;
    neu->skalaY = sy;
    neu->dpiX = dpiX;
    neu->dpiY = dpiY;
    neu->drucker = drucker;
    QFont f(Schriftfamilie(QString::fromStdString(schrift.name)));
    f.setStyleHint(QFont::AnyStyle, QFont::PreferDefault);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    double pixel = std::abs(schrift.hoehe) * std::fabs(sy);
    if (schrift.hoehe == 0)
        pixel = 12;
    if (schrift.hoehe > 0) {
        // A cell height: the character size is the share of the em in it.
        QFont probe = f;
        probe.setPixelSize(100);
        const QFontMetricsF m(probe, &m_Geraet);
        if (m.height() > 0)
            pixel = pixel * 100 / m.height();
    }
    f.setPixelSize(std::max(1, CAbbildung::Runden(pixel)));
    f.setWeight(schrift.gewicht >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(schrift.kursiv);
    f.setUnderline(schrift.unterstrichen);
    f.setStrikeOut(schrift.durchgestrichen);
    if (schrift.breite != 0) {
        const QFontMetricsF natuerlich(f, &m_Geraet);
        const double gewuenscht = std::abs(schrift.breite) * std::fabs(sx);
        if (natuerlich.averageCharWidth() > 0)
            f.setStretch(std::clamp(
                CAbbildung::Runden(100 * gewuenscht / natuerlich.averageCharWidth()), 1, 4000));
    }
    neu->font = f;
    neu->metrik = std::make_unique<QFontMetricsF>(f, &m_Geraet);
    if (speicher.size() >= 32)
        speicher.pop_back();
    speicher.insert(speicher.begin(), std::move(neu));
    m_Letzte = speicher[0];
    return *m_Letzte;
}

CQtZeichenflaeche::SText& CQtZeichenflaeche::Text(SQtSchrift& s, const std::string& text) const
{
    auto it = s.texte.find(text);
    if (it == s.texte.end()) {
        if (s.texte.size() >= 8192)
            s.texte.clear();
        SText t;
        t.text = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        t.breite = s.metrik->horizontalAdvance(t.text);
        it = s.texte.emplace(text, std::move(t)).first;
    }
    return it->second;
}

STextmetrik CQtZeichenflaeche::Textmetrik(const SSchrift& schrift) const
{
    const SQtSchrift& s = Realisiere(schrift);
    const double sx = std::fabs(s.skalaX), sy = std::fabs(s.skalaY);
    const QFontMetricsF& m = *s.metrik;
    auto LY = [sy](double v) { return CAbbildung::Runden(v / sy); };
    auto LX = [sx](double v) { return CAbbildung::Runden(v / sx); };
    STextmetrik t;
    t.oberlaenge = LY(m.ascent());
    t.unterlaenge = LY(m.descent());
    t.hoehe = LY(m.ascent() + m.descent());
    t.internerAbstand = std::max(0, LY(m.ascent() + m.descent() - s.font.pixelSize()));
    t.externerAbstand = LY(m.leading());
    t.mittlereBreite = LX(m.averageCharWidth());
    t.maximaleBreite = LX(m.maxWidth());
    return t;
}

SGroesse CQtZeichenflaeche::Textausdehnung(const std::string& text) const
{
    SQtSchrift& s = Realisiere(Schrift());
    const double breite = Text(s, text).breite;
    return {CAbbildung::Runden(breite / std::fabs(s.skalaX)),
            CAbbildung::Runden((s.metrik->ascent() + s.metrik->descent()) / std::fabs(s.skalaY))};
}

void CQtZeichenflaeche::Abschliessen()
{
    if (m_Linien.isEmpty())
        return;
    if (m_Maler && m_Maler->isActive() && Stift().stil != Linienstil::Unsichtbar) {
        m_Maler->setPen(QtStift());
        // The background shows only in the gaps of a broken line drawn
        // opaquely; transparent lines leave it as it is.
        if (HintergrundmodusAktuell() == Hintergrundmodus::Deckend) {
            m_Maler->setBackgroundMode(Qt::OpaqueMode);
            m_Maler->setBackground(QBrush(Qfarbe(Hintergrundfarbe())));
            m_Maler->drawLines(m_Linien);
            m_Maler->setBackgroundMode(Qt::TransparentMode);
        } else {
            m_Maler->drawLines(m_Linien);
        }
    }
    m_Linien.clear();
}

void CQtZeichenflaeche::GibLinieAus(SPunkt, SPunkt, SPunkt von, SPunkt bis)
{
    // Qt's raster engine leaves out the last pixel of a one-pixel line by
    // itself, as the drawing code expects; a line to its own start draws
    // nothing.
    if (!m_Maler || von == bis)
        return;
    m_Linien.append(QLine(von.x, von.y, bis.x, bis.y));
}

const QPen& CQtZeichenflaeche::QtStift()
{
    const double skala = Abbildung().SkalaX();
    if (!m_StiftGueltig || !(m_StiftFuer == Stift()) || m_StiftSkala != skala) {
        m_Stift = Qstift(Stift(), skala);
        m_StiftFuer = Stift();
        m_StiftSkala = skala;
        m_StiftGueltig = true;
    }
    return m_Stift;
}

const QBrush& CQtZeichenflaeche::QtPinsel()
{
    if (!m_PinselGueltig || !(m_PinselFuer == Pinsel())) {
        m_Pinsel = Qpinsel(Pinsel());
        m_PinselFuer = Pinsel();
        m_PinselGueltig = true;
    }
    return m_Pinsel;
}

const QPen& CQtZeichenflaeche::QtTextstift()
{
    if (!m_TextstiftGueltig || m_TextfarbeFuer != Textfarbe()) {
        m_Textstift = QPen(Qfarbe(Textfarbe()));
        m_TextfarbeFuer = Textfarbe();
        m_TextstiftGueltig = true;
    }
    return m_Textstift;
}

void CQtZeichenflaeche::SetzeSchrift(const std::shared_ptr<SQtSchrift>& s)
{
    // QPainter::setFont resolves the font anew on every call; the painter
    // keeps it, so a second call with the same font is left out.
    if (m_SchriftGesetzt == s && m_Maler->font() == m_MalerSchrift)
        return;
    m_Maler->setFont(s->font);
    m_SchriftGesetzt = s;
    m_MalerSchrift = m_Maler->font();
}

void CQtZeichenflaeche::SetzeStiftUndPinsel()
{
    m_Maler->setPen(QtStift());
    m_Maler->setBrush(QtPinsel());
}

void CQtZeichenflaeche::GibEllipseAus(const SRechteck&, const SRechteck& g)
{
    Abschliessen();
    if (!m_Maler)
        return;
    SetzeStiftUndPinsel();
    const QRect r = QRect(QPoint(g.left, g.top), QPoint(g.right, g.bottom)).normalized();
    m_Maler->drawEllipse(QRect(r.topLeft(), QSize(r.width() - 1, r.height() - 1)));
}

void CQtZeichenflaeche::GibPolygonAus(const SPunkt*, const SPunkt* geraet, int anzahl)
{
    Abschliessen();
    if (!m_Maler)
        return;
    SetzeStiftUndPinsel();
    m_Punkte.resize(anzahl);
    for (int i = 0; i < anzahl; ++i)
        m_Punkte[i] = QPoint(geraet[i].x, geraet[i].y);
    m_Maler->drawPolygon(m_Punkte.constData(), anzahl,
                         FuellmodusAktuell() == Fuellmodus::Umlauf ? Qt::WindingFill : Qt::OddEvenFill);
}

void CQtZeichenflaeche::GibTextAus(SPunkt, SPunkt g, const std::string& text)
{
    Abschliessen();
    if (!m_Maler)
        return;
    SQtSchrift& s = Realisiere(Schrift());
    const QFontMetricsF& m = *s.metrik;
    SText& eintrag = Text(s, text);
    const QString& t = eintrag.text;
    const QRectF kasten(0, 0, eintrag.breite, m.ascent() + m.descent());
    const bool deckend = HintergrundmodusAktuell() == Hintergrundmodus::Deckend;
    SetzeSchrift(m_Letzte);
    m_Maler->setPen(QtTextstift());
    const int escapement = Schrift().escapement;
    if (escapement == 0) {
        if (deckend)
            m_Maler->fillRect(kasten.translated(g.x, g.y), Qfarbe(Hintergrundfarbe()));
        if (!eintrag.vorbereitet) {
            eintrag.statisch.setText(t);
            eintrag.statisch.setTextFormat(Qt::PlainText);
            eintrag.statisch.prepare(QTransform(), s.font);
            eintrag.vorbereitet = true;
        }
        m_Maler->drawStaticText(QPointF(g.x, g.y), eintrag.statisch);
        return;
    }
    // Turned about the top left corner, counter-clockwise on the device.
    m_Maler->save();
    m_Maler->translate(g.x, g.y);
    m_Maler->rotate(-escapement / 10.0);
    if (deckend)
        m_Maler->fillRect(kasten, Qfarbe(Hintergrundfarbe()));
    m_Maler->drawText(QPointF(0, m.ascent()), t);
    m_Maler->restore();
}
