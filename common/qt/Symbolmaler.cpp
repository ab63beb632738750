#include "Symbolmaler.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPaintDevice>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>

namespace {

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

QColor SSymbolfarben::Lesbar(const QColor& wunsch) const
{
    // A little more than the least ratio: the smoothed edge of a stroke is
    // kept premultiplied by its coverage, and a pixel covered half comes
    // back up to a level of each channel off its colour.
    constexpr double k_Spielraum = 0.1;
    return MitKontrast(wunsch, {palette.color(QPalette::Window), palette.color(QPalette::Button)},
                       k_Lesekontrast + k_Spielraum);
}

SSymbolfarben Symbolfarben(const QPalette& palette)
{
    return SSymbolfarben{palette, palette.color(QPalette::ButtonText)};
}

QIcon GemaltesSymbol(Symbolmaler maler, QSize flaeche)
{
    return QIcon(new CGemaltesSymbol(std::move(maler), flaeche));
}
