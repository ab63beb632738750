#include "Eingabesperre.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool IstEingabe(QEvent::Type art)
{
    switch (art) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

} // namespace

CEingabesperre::CEingabesperre(const QWidget* fenster) : m_Fenster(fenster)
{
    QCoreApplication::instance()->installEventFilter(this);
}

CEingabesperre::~CEingabesperre()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool CEingabesperre::eventFilter(QObject* ziel, QEvent* e)
{
    if (!IstEingabe(e->type()) || !GehoertZumFenster(ziel, e->type()))
        return false;
    // Not accepted: a close is refused.
    e->ignore();
    return true;
}

// The window's widgets, and the window system's window under it, which
// receives the input before the widgets do. A shortcut of an action or of a
// shortcut object goes to that object, neither widget nor window: it is the
// window's when a key pressed in the window set it off, the window that has
// the keyboard focus.
bool CEingabesperre::GehoertZumFenster(QObject* ziel, QEvent::Type art) const
{
    if (m_Fenster == nullptr)
        return true;
    if (ziel->isWidgetType())
        return static_cast<QWidget*>(ziel)->window() == m_Fenster;
    if (ziel->isWindowType())
        return ziel == m_Fenster->windowHandle();
    if (art == QEvent::Shortcut)
        return m_Fenster->windowHandle() != nullptr && QGuiApplication::focusWindow() == m_Fenster->windowHandle();
    return false;
}
