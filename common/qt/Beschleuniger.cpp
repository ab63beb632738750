/*
 * Catches registered keys in an event filter on the whole application, ahead of the widget that
 * has the focus. A key arrives in two steps: its ShortcutOverride is accepted, which makes Qt
 * deliver it as an ordinary key press, and that KeyPress then triggers the action. Both steps look
 * the action up through Aktion.
 */
#include "Beschleuniger.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

CBeschleuniger::CBeschleuniger(QWidget* fenster) : QObject(fenster), m_Fenster(fenster)
{
    qApp->installEventFilter(this);
}

CBeschleuniger::~CBeschleuniger()
{
    qApp->removeEventFilter(this);
}

void CBeschleuniger::Hinzufuegen(const QKeySequence& taste, QAction* aktion)
{
    // An empty sequence has no first combination to read; of a longer one only the first counts.
    if (!taste.isEmpty())
        m_Tasten.append({taste[0], aktion});
}

QAction* CBeschleuniger::Aktion(const QEvent* ereignis) const
{
    const auto* taste = static_cast<const QKeyEvent*>(ereignis);
    // Other modifiers, such as the keypad's, are masked out because the comparison below is exact.
    const Qt::KeyboardModifiers mods =
        taste->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const QKeyCombination kombination(mods, static_cast<Qt::Key>(taste->key()));
    // Disabled actions are passed over, so a later entry with the same key can still match.
    for (const auto& [k, aktion] : m_Tasten)
        if (k == kombination && aktion->isEnabled())
            return aktion;
    return nullptr;
}

bool CBeschleuniger::eventFilter(QObject* ziel, QEvent* ereignis)
{
    const QEvent::Type art = ereignis->type();
    if (art != QEvent::ShortcutOverride && art != QEvent::KeyPress)
        return false;
    // widgets only: the window's own QWindow sees the key before its widget
    auto* widget = qobject_cast<QWidget*>(ziel);
    if (!widget || widget->window() != m_Fenster || QApplication::activeModalWidget())
        return false;
    QAction* aktion = Aktion(ereignis);
    if (!aktion)
        return false;
    if (art == QEvent::ShortcutOverride) {
        // taken away from the shortcut map; the key press follows
        ereignis->accept();
        return true;
    }
    aktion->trigger();
    return true;
}
