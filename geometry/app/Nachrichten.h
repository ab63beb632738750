#pragma once
// The private messages between the editor's windows: one event type each,
// carrying the two values of a message (wParam, lParam). The tool windows
// post them to the view, the view posts the cursor position to the frame, the
// frame sends its close request to the view.

#include <QEvent>

namespace geofenster {

// The numbers of the messages.
enum : int {
    WM_CURSORPOSITION = 1034,
    WM_LAGER_ENDE = 1035,
    WM_GANZER_RAND = 1047,
    WM_MAUS_AUSSERHALB = 1075,
    WM_BEENDEN = 1204,
    WM_KNOTEN_ENDE = 1227,
};

// The messages of the tool windows that no command shows (polygon table,
// mask panel, inner walls, input window) and of the table rows; the mask
// panel's requests 1116 to 1119, 1136, 1137 and 1145 have no receiver.
enum : int {
    WM_POLYGONZUG_ENDE = 1029,
    WM_POLYGONZUG_GEAENDERT = 1030,
    WM_INNENWAENDE_ENDE = 1093,
    WM_MASKENEINGABE_ENDE = 1115,
    WM_MASKE_WANDSTAERKE = 1116,
    WM_MASKE_AUFRISS = 1117,
    WM_MASKE_OEFFNUNGEN = 1118,
    WM_MASKE_QUERSCHOTTE = 1119,
    WM_MASKE_AKTUALISIEREN = 1131,
    WM_TITEL = 1133,
    WM_MASKE_1136 = 1136,
    WM_MASKE_1137 = 1137,
    WM_MASKE_PUNKTLAGER = 1145,
    WM_SYMBOLLEISTEN_STIL = 1224,
    WM_EINGABE_ENDE = 1225,
    WM_KNOTEN = 1226,
    WM_ELEMENTE = 1228,
    WM_NETZ = 1229,
    WM_PUNKT_MARKIEREN = 2023,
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

} // namespace geofenster
