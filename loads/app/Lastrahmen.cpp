/*
 * Builds the editor's main window around one view and keeps menus, buttons and status bar in step
 * with it. BaueMenues turns a table of commands into actions known by number; menus, bars and
 * icons then look them up through Befehl, so that table has to be worked through first. A click
 * passes its number to the view's Befehl, and AktualisiereBefehle later fetches the check marks
 * and the mode text back. Cursor coordinates arrive through the shared last::Cursorwerte,
 * announced by a message whose type alone is read here.
 */
#include "Lastrahmen.h"

#include "Dialoghilfen.h"
#include "Eingabehilfen.h"
#include "Hauptfenster.h"
#include "Lastansicht.h"
#include "Lastfallansicht.h"
#include "Quelltext.h"
#include "Symbolmaler.h"
#include "Weltzustand.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include <cmath>
#include <optional>

namespace lastfenster {

namespace {

// Our own button icons: a short sign in a frame on a 16 x 15 face, drawn
// anew whenever shown (Symbolmaler.h). The command letters keep their blue
// marking: the blue farbe, or under a palette on whose bar it would not stand
// out, a lighter or darker blue that does; the other signs take the palette's
// button-text colour.
QIcon Symbol(const char* zeichen, std::optional<QColor> farbe)
{
    return GemaltesSymbol(
        [text = T(zeichen), farbe](QPainter& m, const SSymbolfarben& farben) {
            m.setPen(QPen(farbe ? farben.Lesbar(*farbe) : farben.stift, 1));
            // A one-pixel outline covers one pixel more than the width and height given, so 15 by
            // 14 fills the face of 16 by 15.
            m.drawRect(0, 0, 15, 14);
            QFont f(QStringLiteral("Liberation Sans"));
            f.setPixelSize(10);
            f.setBold(true);
            m.setFont(f);
            m.drawText(QRect(0, 0, 16, 15), Qt::AlignCenter, text);
        },
        QSize(16, 15));
}

} // namespace

// The order matters: BaueMenues asks the view which commands are enabled, BaueLeisten puts the
// actions made there on the tool bar, and the idle updates start last because AktualisiereBefehle
// writes to m_Status0, which is null until BaueLeisten has run.
CMainFrame::CMainFrame()
{
    m_Ansicht = new CLastansicht(this);
    SetzeAnsicht(m_Ansicht);
    BaueMenues();
    BaueLeisten();
    m_Ansicht->setFocus();
    StarteLeerlauf();
}

QLabel* CMainFrame::Statusfeld(int nummer) const
{
    return nummer == 0 ? m_Status0 : nummer == 1 ? m_Status1 : nullptr;
}

void CMainFrame::BaueMenues()
{
    using namespace last;
    struct SBefehl {
        int id;
        const char* text;
        const char* hinweis;
        QList<QKeySequence> tasten;
        bool pruefbar;
    };
    // ID_KOPIEREN and ID_EDIT_COPY share a hint but are two actions: the first stands in the menu,
    // the second on the tool bar and under Ctrl+C and Ctrl+Ins.
    const SBefehl befehle[] = {
        {ID_TITEL, "&Titel", "Titel des Lastfalls\nTitel", {}, false},
        {ID_FILE_NEW, "&Neu\tStrg+N", "Neuer LF.\nNeu", {QKeySequence(Qt::CTRL | Qt::Key_N)}, false},
        {ID_FILE_OPEN, "Ö&ffnen...\tStrg+O", "Öffnet einen LF.\nÖffnen", {QKeySequence(Qt::CTRL | Qt::Key_O)},
         false},
        {ID_FILE_SAVE, "S&peichern\tStrg+S", "Speichert den LF.\nSpeichern", {QKeySequence(Qt::CTRL | Qt::Key_S)},
         false},
        {ID_KOPIEREN, "&Kopieren", "Kopiert einen LF aus einer anderen Position.\nKopieren", {}, false},
        {ID_EDIT_COPY, "Kopieren", "Kopiert einen LF aus einer anderen Position.\nKopieren",
         {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)}, false},
        {ID_LOESCHEN, "&Löschen", "Löscht Lastfälle.\nLöschen", {}, false},
        {ID_FILE_PRINT, "&Drucken...\tStrg+P", "Druckt die Zeichnung.\nDrucken", {QKeySequence(Qt::CTRL | Qt::Key_P)},
         false},
        {ID_FILE_PRINT_PREVIEW, "Seitenansicht", "Seitenansicht der Zeichnung.\nSeitenansicht", {}, false},
        {ID_FILE_PRINT_SETUP, "Drucker&einrichtung...", "Drucker einrichten.\nDruckereinrichtung", {}, false},
        {ID_APP_EXIT, "&Beenden", "Beendet das Programm.\nBeenden", {}, false},
        {ID_NUMERIERUNG_KNOTEN, "Numerierung Knoten", "Knotennummern\nNumerierung Knoten", {}, true},
        {ID_NUMERIERUNG_ELEMENTE, "Numerierung Elemente", "Elementnummern\nNumerierung Elemente", {}, true},
        {ID_NUMERIERUNG_KNOTENLASTEN, "Numerierung Knotenlasten", "Knotenlasten beschriften\nNumerierung Knotenlasten",
         {}, true},
        {ID_SKALIERUNG, "&Skalierung", "Skalierung der Zeichnung\nSkalierung", {}, false},
        {ID_FLAECHENLASTEN, "&Flächenlasten", "Flächenlast über die ganze Scheibe\nFlächenlasten", {}, false},
        {ID_ELEMENTLASTEN, "&Elementlasten", "Tabelle der Elementlasten\nElementlasten", {}, false},
        {ID_LINIENLASTEN, "&Linienlasten", "Tabelle der Linienlasten\nLinienlasten", {}, false},
        {ID_KNOTENLASTEN, "&Knotenlasten", "Tabelle der Knotenlasten\nKnotenlasten", {}, false},
        {ID_IM_KNOTEN, "Im Knoten", "Einflussfunktion im Knoten\nIm Knoten", {}, true},
        {ID_IM_ELEMENT, "Im Element", "Einflussfunktion im Element\nIm Element", {}, true},
        {ID_HORIZONTALER_SCHNITT, "Horizontaler Schnitt", "Integral über einen horizontalen Schnitt\nHorizontaler Schnitt",
         {}, true},
        {ID_VERTIKALER_SCHNITT, "Vertikaler Schnitt", "Integral über einen vertikalen Schnitt\nVertikaler Schnitt", {},
         true},
        {ID_ALLES_LOESCHEN, "Alles löschen", "Alle Lasten löschen\nAlles löschen", {}, false},
        {ID_MODUS_ELEMENTLASTEN, "Elementlasten", "Elementlasten\nElementlasten", {}, true},
        {ID_MODUS_LINIENLASTEN, "Linienlasten", "Linienlasten \nLinienlasten", {}, true},
        {ID_MODUS_KNOTENLASTEN, "Knotenlasten", "Knotenkräfte\nKnotenlasten", {}, true},
        {ID_HELP_INDEX, "Hilfe", "Hilfe\nHilfe", {}, false},
    };
    for (const SBefehl& b : befehle) {
        // The lambda runs long after this local table is gone, so it keeps a copy of the number,
        // not a reference to b.
        const int id = b.id;
        QAction* a = NeuerBefehl(id, b.text, b.hinweis, [this, id] { m_Ansicht->Ansicht().Befehl(id); });
        a->setCheckable(b.pruefbar);
        // A shortcut works only while its action belongs to a widget; adding it to the window
        // makes it independent of the menus.
        if (!b.tasten.isEmpty()) {
            a->setShortcuts(b.tasten);
            addAction(a);
        }
        a->setEnabled(m_Ansicht->Ansicht().Aktiv(id));
    }
    // the icons of the tool bar's buttons
    const std::pair<int, const char*> symbole[] = {
        {ID_FILE_NEW, "N"},        {ID_FILE_OPEN, "Ö"},          {ID_FILE_SAVE, "S"},
        {ID_EDIT_COPY, "K"},       {ID_FILE_PRINT_PREVIEW, "V"}, {ID_FILE_PRINT, "D"},
        {ID_MODUS_ELEMENTLASTEN, "E"}, {ID_MODUS_LINIENLASTEN, "L"}, {ID_MODUS_KNOTENLASTEN, "P"},
    };
    // Numbers 32000 to 32999 get the blue sign, the others pass nullopt and take the palette's
    // pen. A number listed here needs a row in the table above, as its action is used unchecked.
    for (const auto& [id, zeichen] : symbole)
        Befehl(id)->setIcon(
            Symbol(zeichen, id >= 32000 && id < 33000 ? std::optional<QColor>(QColor(0, 0, 160)) : std::nullopt));

    QMenuBar* leiste = menuBar();
    FuelleMenue(leiste->addMenu(T("Lastfall")), {ID_TITEL, ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_KOPIEREN,
                                                 ID_LOESCHEN, 0, ID_FILE_PRINT, ID_FILE_PRINT_SETUP, 0, ID_APP_EXIT});
    FuelleMenue(leiste->addMenu(T("&Ansicht")),
                {ID_NUMERIERUNG_KNOTEN, ID_NUMERIERUNG_ELEMENTE, ID_NUMERIERUNG_KNOTENLASTEN, 0, ID_SKALIERUNG});
    leiste->addAction(Befehl(ID_FLAECHENLASTEN));
    leiste->addAction(Befehl(ID_ELEMENTLASTEN));
    leiste->addAction(Befehl(ID_LINIENLASTEN));
    leiste->addAction(Befehl(ID_KNOTENLASTEN));
    QMenu* einfluss = leiste->addMenu(T("Einflussfunktionen"));
    FuelleMenue(einfluss->addMenu(T("Punktwerte")), {ID_IM_KNOTEN, ID_IM_ELEMENT});
    FuelleMenue(einfluss->addMenu(T("Integrale Größen")), {ID_HORIZONTALER_SCHNITT, ID_VERTIKALER_SCHNITT});
    // This menu holds just two submenus and is not passed to FuelleMenue itself, so its refresh on
    // opening is connected here.
    connect(einfluss, &QMenu::aboutToShow, this, &CMainFrame::AktualisiereBefehle);
    leiste->addAction(Befehl(ID_ALLES_LOESCHEN));
    // Help stands in no menu and on no bar, and its row lists no keys, so the window must take the
    // action itself for F1 to work.
    addAction(Befehl(ID_HELP_INDEX));
    Befehl(ID_HELP_INDEX)->setShortcut(QKeySequence(Qt::Key_F1));
}

void CMainFrame::BaueLeisten()
{
    using namespace last;
    m_Symbolleiste = new QToolBar(T("Symbolleiste"), this);
    m_Symbolleiste->setObjectName(QStringLiteral("128"));
    m_Symbolleiste->setIconSize(QSize(16, 15));
    addToolBar(Qt::TopToolBarArea, m_Symbolleiste);
    for (int id : {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_EDIT_COPY, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT,
                   ID_MODUS_ELEMENTLASTEN, ID_MODUS_LINIENLASTEN, ID_MODUS_KNOTENLASTEN})
        m_Symbolleiste->addAction(Befehl(id));
    m_Status0 = new QLabel(this);
    m_Status0->setObjectName(QStringLiteral("Bereich0"));
    m_Status1 = new QLabel(this);
    m_Status1->setObjectName(QStringLiteral("Bereich1"));
    m_Status1->setMinimumWidth(140);
    // The stretch of 1 gives the message pane all the spare width; the coordinates, as a permanent
    // widget, stay at the right end.
    statusBar()->addWidget(m_Status0, 1);
    statusBar()->addPermanentWidget(m_Status1);
}

void CMainFrame::AktualisiereBefehle()
{
    using namespace last;
    const CTEXPA2View& v = m_Ansicht->Ansicht();
    for (QAction* a : findChildren<QAction*>()) {
        bool zahl = false;
        // Menus and tool bars bring actions of their own whose names are no numbers; those are
        // passed over.
        const int id = a->objectName().toInt(&zahl);
        if (!zahl)
            continue;
        const int haken = v.Haken(id);
        // A negative answer leaves the mark alone, 1 sets it, any other value takes it away. Qt
        // flips a checkable action by itself when clicked, so this also brings the mark back if
        // the command did not change the view's state.
        if (a->isCheckable() && haken >= 0 && a->isChecked() != (haken == 1))
            a->setChecked(haken == 1);
    }
    QString text;
    // The first mode that is on decides the text. With none on, the pane keeps what it shows;
    // emptying it is left to WM_STATUS_LOESCHEN.
    if (ModusElementlasten)
        text = T("Elementlasten: Auf Element klicken");
    else if (ModusKnotenlasten)
        text = T("Knotenlasten: Auf Knoten klicken");
    else if (ModusPunktlasten)
        text = T("Einzelkräfte: Klicken Sie auf den (ungefähren) Angriffspunkt! Die rechte Maustaste aktiviert ein "
                 "Kontextmenü.");
    if (!text.isEmpty() && m_Status0->text() != text)
        m_Status0->setText(text);
}

// Converts the shared values in place, so a second call without fresh values would scale them
// again. ZoomFactor must not be 0.
void CMainFrame::OnCursorKoordinaten()
{
    // The result is kept in hundredths, cut off towards zero: 1000 at a ZoomFactor of 3 gives
    // 33333.33, is stored as 33333 and shown as 333.33.
    for (std::int32_t& w : last::Cursorwerte)
        w = static_cast<std::int32_t>(std::trunc(static_cast<double>(w) / ZoomFactor * 100.0));
    m_Status1->setText(QString::fromStdString(
        FormatiereC("%.2f  %.2f", last::Cursorwerte[0] / 100.0, last::Cursorwerte[1] / 100.0)));
}

bool CMainFrame::event(QEvent* ereignis)
{
    if (ereignis->type() == Nachrichtentyp(WM_CURSORKOORDINATEN)) {
        OnCursorKoordinaten();
        return true;
    }
    if (ereignis->type() == Nachrichtentyp(WM_STATUS_LOESCHEN)) {
        m_Status0->clear();
        return true;
    }
    return QMainWindow::event(ereignis);
}

void CMainFrame::Schliessen()
{
    // sendEvent delivers at once and does not take the event over, so it may live on the stack; a
    // posted event would have to be allocated.
    QEvent nachricht(Nachrichtentyp(WM_BEENDEN));
    QCoreApplication::sendEvent(m_Ansicht, &nachricht);
}

} // namespace lastfenster
