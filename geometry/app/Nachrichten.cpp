/*
 * Packs a message number and its two values into an event and delivers it through Qt, later or at
 * once; a null receiver is skipped.
 */
#include "Nachrichten.h"

#include <QCoreApplication>

namespace geofenster {

void PosteNachricht(QObject* empfaenger, int nummer, int wParam, int lParam)
{
    // postEvent takes ownership of the event, so it must come from the heap.
    if (empfaenger)
        QCoreApplication::postEvent(empfaenger, new CNachricht(nummer, wParam, lParam));
}

void SendeNachricht(QObject* empfaenger, int nummer, int wParam, int lParam)
{
    if (!empfaenger)
        return;
    CNachricht nachricht(nummer, wParam, lParam);
    QCoreApplication::sendEvent(empfaenger, &nachricht);
}

} // namespace geofenster
