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
#include <functional>
#include <utility>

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

namespace {

// Keeps a control as wide as bedarf gives: from when it is shown, and again
// when asked (Fordere at once, FordereSpaeter once the event loop runs) while
// it is shown, or when its font or style changed. A hidden control asks when
// it is shown, with its window's layout done for the window's size then.
class CBreitenbedarf final : public QObject {
public:
    CBreitenbedarf(QWidget* w, std::function<int()> bedarf) : QObject(w), m_W(w), m_Bedarf(std::move(bedarf))
    {
        w->installEventFilter(this);
    }

    void Fordere()
    {
        if (m_W->isVisible())
            FordereMindestbreite(*m_W, m_Bedarf());
    }

    void FordereSpaeter()
    {
        if (m_Angefordert || !m_W->isVisible())
            return;
        m_Angefordert = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_Angefordert = false;
                Fordere();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == m_W) {
            if (ereignis->type() == QEvent::Show)
                Fordere();  // shown with its window: its width before the window appears
            else if (ereignis->type() == QEvent::FontChange || ereignis->type() == QEvent::StyleChange)
                FordereSpaeter();
        }
        return false;
    }

private:
    QWidget* m_W;
    std::function<int()> m_Bedarf;
    bool m_Angefordert = false;
};

// The width that shows the field's whole text.
int Feldbedarf(const QLineEdit& feld)
{
    QStyleOptionFrame opt;
    opt.initFrom(&feld);
    opt.lineWidth = feld.hasFrame() ? feld.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &feld) : 0;
    const QMargins r = feld.textMargins();
    // the text, the edit's margin of 2 pixels on either side, one for the cursor
    const int innen = feld.fontMetrics().horizontalAdvance(feld.text()) + 2 * 2 + 1 + r.left() + r.right();
    return feld.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(innen, feld.height()), &feld).width();
}

// The width that shows every entry of the list whole beside a vertical
// scroll bar.
int Listenbedarf(const QListView& liste)
{
    return MissEintraege(liste).breite + 2 * liste.spacing() + 2 * liste.frameWidth() +
           liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
}

} // namespace

SEintragsmass MissEintraege(const QListView& liste)
{
    SEintragsmass mass;
    const QAbstractItemModel* modell = liste.model();
    if (!modell)
        return mass;
    const QModelIndex wurzel = liste.rootIndex();
    for (int z = 0; z < modell->rowCount(wurzel); ++z) {
        if (liste.isRowHidden(z))
            continue;
        const QSize eintrag = liste.sizeHintForIndex(modell->index(z, liste.modelColumn(), wurzel));
        mass.breite = std::max(mass.breite, eintrag.width());
        mass.hoehe += eintrag.height() + 2 * liste.spacing();
    }
    return mass;
}

void ZeigeGanz(QLineEdit* feld)
{
    auto* bedarf = new CBreitenbedarf(feld, [feld] { return Feldbedarf(*feld); });
    QObject::connect(feld, &QLineEdit::textChanged, bedarf, [bedarf] { bedarf->Fordere(); });
}

void ZeigeEintraegeGanz(QListView* liste)
{
    auto* bedarf = new CBreitenbedarf(liste, [liste] { return Listenbedarf(*liste); });
    if (const QAbstractItemModel* modell = liste->model()) {
        // entries come one by one: their width is asked for once they are in
        const auto spaeter = [bedarf] { bedarf->FordereSpaeter(); };
        QObject::connect(modell, &QAbstractItemModel::rowsInserted, bedarf, spaeter);
        QObject::connect(modell, &QAbstractItemModel::dataChanged, bedarf, spaeter);
        QObject::connect(modell, &QAbstractItemModel::modelReset, bedarf, spaeter);
        QObject::connect(modell, &QAbstractItemModel::layoutChanged, bedarf, spaeter);
    }
}

void FordereMindestbreite(QWidget& w, int bedarf)
{
    QWidget& fenster = *w.window();
    if (&fenster == &w || bedarf <= w.minimumWidth())
        return;
    QLayout* layout = fenster.layout();
    if (layout)
        layout->activate();  // w's width at the window's present size
    const int frei = FreieSchirmbreite(fenster);
    const int mindest = frei == INT_MAX ? bedarf : std::min(bedarf, w.width() + frei);
    if (mindest <= w.minimumWidth())
        return;
    w.setMinimumWidth(mindest);
    // the window grows now, so that a window past the screen's edge is seen
    if (layout)
        layout->activate();
    HalteAufSchirm(fenster);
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
