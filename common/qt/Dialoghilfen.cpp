#include "Dialoghilfen.h"

#include "Plattform.h"

#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstdlib>

QPushButton* NeuerKnopf(QWidget* eltern, int nummer, const char* text)
{
    auto* k = new QPushButton(QString::fromUtf8(text), eltern);
    k->setObjectName(QString::number(nummer));
    k->setAutoDefault(false);
    return k;
}

bool LeseGanzeZahl(QLineEdit* feld, int& wert)
{
    const QByteArray text = feld->text().trimmed().toUtf8();
    bool gut = !text.isEmpty();
    long zahl = 0;
    if (gut) {
        char* ende = nullptr;
        errno = 0;
        zahl = std::strtol(text.constData(), &ende, 10);
        gut = errno == 0 && ende && *ende == '\0' && zahl >= INT_MIN && zahl <= INT_MAX;
    }
    if (!gut) {
        Meldung(k_GanzeZahl);
        WaehleFeld(feld);
        return false;
    }
    wert = static_cast<int>(zahl);
    return true;
}

void WaehleFeld(QLineEdit* feld)
{
    feld->setFocus(Qt::OtherFocusReason);
    feld->selectAll();
}

void SetzeTabfolge(const std::vector<QWidget*>& folge)
{
    if (folge.empty())
        return;
    // Tab walks a ring; Qt leaves a control where it is when it already
    // follows its predecessor somewhere in that ring. The window takes part
    // for a moment, so that the first control comes right after the window
    // and the window's first focus lands on it.
    QWidget* fenster = folge.front()->window();
    const Qt::FocusPolicy alt = fenster->focusPolicy();
    fenster->setFocusPolicy(Qt::TabFocus);
    QWidget* vorher = fenster;
    for (QWidget* w : folge) {
        QWidget::setTabOrder(vorher, w);
        vorher = w;
    }
    fenster->setFocusPolicy(alt);
}

QSize Dialogeinheiten(const QWidget* w, int breite, int hoehe)
{
    const QFontMetrics fm = w->fontMetrics();
    // the average width of the 52 letters, rounded up
    const int zeichen =
        (fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) / 26 + 1) / 2;
    return {breite * zeichen / 4, hoehe * fm.height() / 8};
}

void ZeigeGanz(QLineEdit* feld)
{
    auto passe = [feld] {
        QStyleOptionFrame opt;
        opt.initFrom(feld);
        opt.lineWidth = feld->hasFrame() ? feld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, feld) : 0;
        const QMargins r = feld->textMargins();
        // the text, the edit's margin of 2 pixels on either side, one for the cursor
        const int innen = feld->fontMetrics().horizontalAdvance(feld->text()) + 2 * 2 + 1 + r.left() + r.right();
        const QSize aussen =
            feld->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(innen, feld->height()), feld);
        if (aussen.width() <= feld->minimumWidth())
            return;
        // a shown window grows with the field as far as its screen has room;
        // beyond that the field scrolls its text under the cursor (before it
        // is shown, its layout gives the window its size)
        QWidget& fenster = *feld->window();
        const int frei = fenster.isVisible() ? FreieSchirmbreite(fenster) : INT_MAX;
        const int erlaubt = frei == INT_MAX ? INT_MAX : feld->width() + frei;
        feld->setMinimumWidth(std::max(feld->minimumWidth(), std::min(aussen.width(), erlaubt)));
        HalteAufSchirm(fenster);
    };
    passe();
    QObject::connect(feld, &QLineEdit::textChanged, feld, passe);
}

namespace {

// Keeps a list as wide as its widest entry (ZeigeEintraegeGanz).
class CEintragsbreite final : public QObject {
public:
    explicit CEintragsbreite(QListView* liste) : QObject(liste), m_Liste(liste)
    {
        liste->installEventFilter(this);
        if (const QAbstractItemModel* modell = liste->model()) {
            const auto spaeter = [this] { FordereSpaeter(); };
            connect(modell, &QAbstractItemModel::rowsInserted, this, spaeter);
            connect(modell, &QAbstractItemModel::dataChanged, this, spaeter);
            connect(modell, &QAbstractItemModel::modelReset, this, spaeter);
            connect(modell, &QAbstractItemModel::layoutChanged, this, spaeter);
        }
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == m_Liste) {
            if (ereignis->type() == QEvent::Show)
                Fordere();  // shown with its window: its width before the window appears
            else if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
                FordereSpaeter();
        }
        return false;
    }

private:
    // The width that shows every entry whole beside a vertical scroll bar.
    int Bedarf() const
    {
        const QAbstractItemModel* modell = m_Liste->model();
        if (!modell)
            return 0;
        const QModelIndex wurzel = m_Liste->rootIndex();
        int breitester = 0;
        for (int z = 0; z < modell->rowCount(wurzel); ++z)
            if (!m_Liste->isRowHidden(z))
                breitester = std::max(
                    breitester,
                    m_Liste->sizeHintForIndex(modell->index(z, m_Liste->modelColumn(), wurzel)).width());
        return breitester + 2 * m_Liste->spacing() + 2 * m_Liste->frameWidth() +
               m_Liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_Liste);
    }

    // Entries come one by one: their width is asked for once they are in.
    void FordereSpaeter()
    {
        if (m_Angefordert || !m_Liste->isVisible())
            return;  // a hidden list asks when it is shown
        m_Angefordert = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_Angefordert = false;
                Fordere();
            },
            Qt::QueuedConnection);
    }

    void Fordere()
    {
        QWidget* fenster = m_Liste->window();
        if (fenster == m_Liste || !m_Liste->isVisible())
            return;
        if (fenster->layout())
            fenster->layout()->activate();  // the list's width for the window's present size
        const int mehr = std::min(Bedarf() - m_Liste->width(), FreieSchirmbreite(*fenster));
        if (mehr <= 0)
            return;
        m_Liste->setMinimumWidth(m_Liste->width() + mehr);
        if (fenster->layout())
            fenster->layout()->activate();
        HalteAufSchirm(*fenster);
    }

    QListView* m_Liste;
    bool m_Angefordert = false;
};

} // namespace

void ZeigeEintraegeGanz(QListView* liste)
{
    new CEintragsbreite(liste);
}

int FreieSchirmbreite(const QWidget& fenster)
{
    const QScreen* schirm = fenster.screen();
    if (!schirm)
        return INT_MAX;
    return std::max(0, schirm->availableGeometry().width() - fenster.frameGeometry().width());
}

void HalteAufSchirm(QWidget& fenster)
{
    const QScreen* schirm = fenster.screen();
    if (!schirm || !fenster.isVisible())
        return;
    const QRect flaeche = schirm->availableGeometry();
    const QRect rahmen = fenster.frameGeometry();
    const int zurueck = std::min(rahmen.right() - flaeche.right(), rahmen.left() - flaeche.left());
    if (zurueck > 0)
        fenster.move(fenster.x() - zurueck, fenster.y());
}

void Grossbuchstaben(QLineEdit* feld)
{
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& text) {
        const QString gross = text.toUpper();
        if (gross != text) {
            const int stelle = feld->cursorPosition();
            feld->setText(gross);
            feld->setCursorPosition(stelle);
        }
    });
}

CZeichenfilter::CZeichenfilter(QString erlaubt, QObject* eltern)
    : QObject(eltern), m_Erlaubt(std::move(erlaubt))
{
}

bool CZeichenfilter::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        const bool befehl = taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (!befehl && text.size() == 1 && text[0].isPrint() && !m_Erlaubt.contains(text[0]))
            return true;
    }
    return QObject::eventFilter(objekt, ereignis);
}
