#include "Symbolmaler.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The least contrast ratio of an icon's own colour to the bar.
constexpr double k_Mindestkontrast = 4.5;

// Relative luminance of an sRGB colour.
double Leuchtdichte(const QColor& farbe)
{
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const QColor rgb = farbe.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

class CGemaltesSymbol final : public QIconEngine {
public:
    CGemaltesSymbol(Symbolmaler maler, QSize flaeche) : m_Maler(std::move(maler)), m_Flaeche(flaeche) {}

    // The face scaled into the size, its proportions kept.
    QSize actualSize(const QSize& groesse, QIcon::Mode, QIcon::State) override
    {
        return m_Flaeche.scaled(groesse, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize& groesse, QIcon::Mode modus, QIcon::State zustand) override
    {
        const QSize echt = actualSize(groesse, modus, zustand);
        if (echt.isEmpty())
            return {};
        QPixmap bild(echt);
        bild.fill(Qt::transparent);
        {
            QPainter p(&bild);
            p.scale(static_cast<double>(echt.width()) / m_Flaeche.width(),
                    static_cast<double>(echt.height()) / m_Flaeche.height());
            m_Maler(p, Symbolfarben(QGuiApplication::palette()));
        }
        if (modus == QIcon::Normal || !qobject_cast<QApplication*>(QCoreApplication::instance()))
            return bild;
        // the style's disabled, active and selected pictures, as for a pixmap icon
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap variante = QApplication::style()->generatedIconPixmap(modus, bild, &option);
        return variante.isNull() ? bild : variante;
    }

    void paint(QPainter* maler, const QRect& rechteck, QIcon::Mode modus, QIcon::State zustand) override
    {
        const double verhaeltnis = maler->device() ? maler->device()->devicePixelRatioF() : 1.0;
        QPixmap bild = pixmap(rechteck.size() * verhaeltnis, modus, zustand);
        bild.setDevicePixelRatio(verhaeltnis);
        const QSizeF groesse = bild.deviceIndependentSize();
        maler->drawPixmap(QPointF(rechteck.x() + (rechteck.width() - groesse.width()) / 2,
                                  rechteck.y() + (rechteck.height() - groesse.height()) / 2),
                          bild);
    }

    QIconEngine* clone() const override { return new CGemaltesSymbol(m_Maler, m_Flaeche); }
    QString key() const override { return QStringLiteral("CGemaltesSymbol"); }

private:
    Symbolmaler m_Maler;
    QSize m_Flaeche;
};

} // namespace

double Farbkontrast(const QColor& a, const QColor& b)
{
    const double la = Leuchtdichte(a);
    const double lb = Leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor SSymbolfarben::Lesbar(const QColor& wunsch) const
{
    const double kontrast = std::min(Farbkontrast(wunsch, palette.color(QPalette::Window)),
                                     Farbkontrast(wunsch, palette.color(QPalette::Button)));
    return kontrast >= k_Mindestkontrast ? wunsch : stift;
}

SSymbolfarben Symbolfarben(const QPalette& palette)
{
    return SSymbolfarben{palette, palette.color(QPalette::ButtonText)};
}

QIcon GemaltesSymbol(Symbolmaler maler, QSize flaeche)
{
    return QIcon(new CGemaltesSymbol(std::move(maler), flaeche));
}
