/*
 * Runs a nested event loop with an application-wide event filter; the filter stores the first
 * key's code and makes the loop return.
 */
#include "QtTastenwarter.h"

#include "Tastentabelle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>

int CQtTastenwarter::WarteAufTaste()
{
    QCoreApplication* anwendung = QCoreApplication::instance();
    // A wait begun during another one returns at once, as there is only one loop pointer and one
    // key.
    if (anwendung == nullptr || m_Schleife != nullptr)
        return -1;
    if (vorDemWarten)
        vorDemWarten();
    QEventLoop schleife;
    m_Schleife = &schleife;
    // Stays -1 if the loop ends without a key.
    m_Taste = -1;
    anwendung->installEventFilter(this);
    schleife.exec();
    anwendung->removeEventFilter(this);
    m_Schleife = nullptr;
    return m_Taste;
}

bool CQtTastenwarter::eventFilter(QObject*, QEvent* ereignis)
{
    if (m_Schleife == nullptr)
        return false;
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        // Code 0 also ends the wait. Further presses before the loop returns are swallowed without
        // replacing the first.
        if (m_Taste < 0) {
            m_Taste = Tastencode(*static_cast<QKeyEvent*>(ereignis));
            m_Schleife->exit(0);
        }
        return true;
    case QEvent::ShortcutOverride:
        // Claimed, so that no shortcut fires and the key arrives as a key.
        ereignis->accept();
        return true;
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        // Painting and timers go on as usual.
        return false;
    }
}
