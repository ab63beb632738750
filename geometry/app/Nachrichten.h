#pragma once
// The private messages between the editor's windows: one event type each,
// carrying the two values of a message (wParam, lParam). The tool windows
// post them to the view, the view posts the cursor position to the frame, the
// frame sends its close request to the view.

#include <QEvent>

// The numbers of the messages.
enum : int {
    WM_CURSORPOSITION = 1034,
    WM_LAGER_ENDE = 1035,
    WM_GANZER_RAND = 1047,
    WM_MAUS_AUSSERHALB = 1075,
    WM_BEENDEN = 1204,
    WM_KNOTEN_ENDE = 1227,
};

class CNachricht final : public QEvent {
public:
    CNachricht(int nummer, int wParam, int lParam = 0)
        : QEvent(Typ(nummer)), m_Nummer(nummer), m_WParam(wParam), m_LParam(lParam)
    {
    }
    // The event type of a message number.
    static QEvent::Type Typ(int nummer) { return static_cast<QEvent::Type>(QEvent::User + nummer); }
    int Nummer() const { return m_Nummer; }
    int WParam() const { return m_WParam; }
    int LParam() const { return m_LParam; }

private:
    int m_Nummer;
    int m_WParam;
    int m_LParam;
};

// Posted: handled when the receiver's event loop comes to it.
void PosteNachricht(QObject* empfaenger, int nummer, int wParam, int lParam = 0);
// Sent: handled at once.
void SendeNachricht(QObject* empfaenger, int nummer, int wParam, int lParam = 0);
