#pragma once
// Waiting for a key in the user-interface thread, for the key prompt of the
// drawing library: a nested event loop that lets the windows repaint but
// takes every mouse click, wheel turn and key of the whole program for
// itself and dispatches none of them; the first key pressed ends the wait.
// Shortcuts do not fire meanwhile. When the program is told to quit, the wait
// ends without a key.

#include "Hilfen.h"

#include <QObject>

#include <functional>

class QEventLoop;

class CQtTastenwarter final : public QObject, public CTastenwarter {
public:
    // Code of the key (Tastencodes.h; 0 for a key without one), or -1 when
    // the program is to end.
    int WarteAufTaste() override;

    // Called before the wait begins, e.g. to repaint the view that shows the
    // prompt.
    std::function<void()> vorDemWarten;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QEventLoop* m_Schleife = nullptr;
    int m_Taste = -1;
};
