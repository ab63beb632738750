#include "Dialoghilfen.h"

#include "Plattform.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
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
        feld->setMinimumWidth(std::max(feld->minimumWidth(), aussen.width()));
    };
    passe();
    QObject::connect(feld, &QLineEdit::textChanged, feld, passe);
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
