#include "Dialoghilfen.h"

#include "Plattform.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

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
