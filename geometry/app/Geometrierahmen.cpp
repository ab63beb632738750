/*
 * Builds the editor's main window around the drawing view: commands, menus, tool bars, hint bar
 * and two status panes. BaueMenues creates an action for each table entry, and menus and bars
 * share these actions by their id. Most handlers call the view's CMOLTUView; the frame handles its
 * own bars. In the other direction Leerlauf copies the editor's shared state in geo into the hint
 * field and the check marks, and event takes the view's messages for the cursor position and the
 * tool tips.
 */
#include "Geometrierahmen.h"

#include "Dialoghilfen.h"
#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Farbpaare.h"
#include "Geometrieansicht.h"
#include "Geometrietabellen.h"
#include "Hauptfenster.h"
#include "Nachrichten.h"
#include "QtPlattform.h"
#include "Quelltext.h"
#include "Symbole.h"
#include "Weltzustand.h"
#include "Zeichenansicht.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>

#include <functional>

namespace geofenster {

namespace {

const QColor k_Weiss(255, 255, 255);
const QColor k_Grau(199, 199, 199);
const QColor k_Bernstein(255, 214, 85);

} // namespace

// ---------------------------------------------------------------- hint bar

CHinweisBar::CHinweisBar(QWidget* eltern) : QWidget(eltern)
{
    setObjectName(QStringLiteral("176"));
    m_Feld = new QLineEdit(this);
    m_Feld->setObjectName(QStringLiteral("1000"));
    // Only a click gives the field the focus; the Tab key passes it by.
    m_Feld->setFocusPolicy(Qt::ClickFocus);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(2, 0, 2, 0);
    zeile->addWidget(m_Feld);
}

void CHinweisBar::OnUpdateCmdUI()
{
    // The default hint is written into the shared text itself, so it stays, even once a mesh
    // exists, until other code replaces it. A hint already set is not overwritten.
    if (geo::NetzVorhanden == 0 && geo::Hinweistext.empty())
        geo::Hinweistext = "Am Ende der Eingabe sollten Sie die Scheibe speichern!" + std::string(118, ' ');
    const QString text = QString::fromStdString(geo::Hinweistext);
    // This runs again and again, so the text is set only when it differs; setting it each time
    // would throw away the user's cursor and selection in the field.
    if (m_Feld->text() != text) {
        m_Feld->setText(text);
        m_Feld->setCursorPosition(0);  // the text is shown from its start
    }
    // The field's background and its text colour together: on the bar's
    // own light colours the text is black under any palette.
    const QColor farbe = geo::WerkzeugAktiv == 1 ? k_Weiss : geo::NetzVorhanden == 1 ? k_Grau : k_Bernstein;
    // An active tool comes before the mesh: with both, the field is white, not grey; amber is left
    // for neither. The comparison spares a new palette on each pass.
    if (m_Feld->palette().color(QPalette::Base) != farbe) {
        QPalette p = m_Feld->palette();
        SetzeFarbpaar(p, QPalette::Base, farbe);
        m_Feld->setPalette(p);
    }
}

// ---------------------------------------------------------------- frame

CMainFrame::CMainFrame()
{
    setWindowIcon(Programmsymbol());
    // The order of the steps below matters. BaueMenues takes its handlers' target from m_Ansicht,
    // BaueLeisten needs the actions made by BaueMenues and the hint bar, and Leerlauf reads the
    // hint bar and the symbol bar, so it is started last.
    m_Ansicht = new CZeichenansicht(this);
    SetzeAnsicht(m_Ansicht);
    m_Hinweisleiste = new CHinweisBar(this);
    BaueMenues();
    BaueLeisten();
    BaueRuhendeBefehle();
    m_Ansicht->setFocus();
    StarteLeerlauf();
}

QLabel* CMainFrame::Statusfeld(int nummer) const
{
    // Panes count from 1; another number gives null.
    return nummer == 1 ? m_Status1 : nummer == 2 ? m_Status2 : nullptr;
}

void CMainFrame::BaueMenues()
{
    // The handlers keep referring to this object after the function has returned, so it must live
    // as long as the commands and must not be exchanged for another.
    geo::CMOLTUView& v = m_Ansicht->Ansicht();
    // One row of the command table. The hint holds two parts split by a line feed, a sentence and
    // a short name; the first may be empty, as for "Grundriß anpassen". An empty key means no
    // shortcut, and pruefbar marks commands that show a check mark.
    struct SBefehl {
        int id;
        const char* text;
        const char* hinweis;
        QKeySequence taste;
        std::function<void()> handler;
        bool pruefbar;
    };
    // The commands a later part of the editor builds are shown disabled
    // (they have no handler here).
    const SBefehl befehle[] = {
        {geo::ID_FILE_NEW, "&Neu\tStrg+N", "Neue Eingabe\nNeu", QKeySequence(Qt::CTRL | Qt::Key_N),
         [&v] { v.OnFileNew(); }, false},
        {geo::ID_FILE_OPEN, "Ö&ffnen...\tStrg+O", "Position öffnen\nÖffnen", QKeySequence(Qt::CTRL | Qt::Key_O),
         [&v] { v.OnFileOpen(); }, false},
        {geo::ID_FILE_SAVE, "S&peichern\tStrg+S", "Position speichern\nSpeichern",
         QKeySequence(Qt::CTRL | Qt::Key_S), [&v] { v.OnFileSave(); }, false},
        {geo::ID_FILE_SAVE_AS, "Speichern &unter...", "Position unter neuem Namen speichern\nSpeichern unter",
         {}, [&v] { v.OnFileSaveAs(); }, false},
        {geo::ID_DATEI_D1, "Datei D1 (Abmessungen)\tStrg+D", "Abmessungen der Scheibe anzeigen\nDatei D1",
         QKeySequence(Qt::CTRL | Qt::Key_D), [&v] { v.OnDateiD1(); }, false},
        {geo::ID_TEXTDATEI_ABMESSUNGEN, "Textdatei mit den Abmessungen",
         "Abmessungen der Scheibe anzeigen\nTextdatei mit den Abmessungen", {}, [&v] { v.OnDateiD1(); }, false},
        {geo::ID_APP_EXIT, "&Beenden\t2 x ESC", "Programm beenden\nBeenden", {}, [&v] { v.OnAppExit(); }, false},
        {geo::ID_GEOMETRIE, "&Geometrie", "Rechteckscheibe vernetzen\nGeometrie", {}, [&v] { v.OnGeometrie(); },
         false},
        {geo::ID_LAGER_SETZEN, "Lager setzen", "Lager auf Elementränder setzen\nLager setzen", {},
         [&v] { v.OnLagerSetzen(); }, true},
        {geo::ID_OEFFNUNGEN_EINZELN, "Öffnungen (einzeln)", "Einzelne Elemente löschen\nÖffnungen (einzeln)", {},
         [&v] { v.OnOeffnungenEinzeln(); }, true},
        {geo::ID_OEFFNUNGEN_MEHRERE, "Öffnungen (mehrere)", "Elemente in einem Fenster löschen\nÖffnungen (mehrere)",
         {}, [&v] { v.OnOeffnungenMehrere(); }, true},
        {geo::ID_KNOTEN, "Knoten", "Knotentabelle\nKnoten", {}, [&v] { v.OnKnotenTabelle(); }, false},
        {geo::ID_ELEMENTE, "Elemente", "Elementtabelle\nElemente", {}, [&v] { v.OnElementTabelle(); }, false},
        {geo::ID_NUMERIERUNG_KNOTEN, "Numerierung der Knoten", "Knotennummern zeigen\nNumerierung der Knoten", {},
         [&v] { v.OnNumerierungKnoten(); }, true},
        {geo::ID_NUMERIERUNG_ELEMENTE, "Numerierung der Elemente",
         "Elementnummern zeigen\nNumerierung der Elemente", {}, [&v] { v.OnNumerierungElemente(); }, true},
        {geo::ID_FONT, "Font", "Größe der Texte\nFont", {}, [&v] { v.OnFont(); }, false},
        {geo::ID_VIEW_TOOLBAR, "Symboleiste", "Symbolleiste ein- oder ausblenden\nSymbolleiste", {},
         [this] { m_Symbolleiste->setVisible(!m_Symbolleiste->isVisible()); }, true},
        {geo::ID_VIEW_STATUS_BAR, "Statusleiste", "Statusleiste ein- oder ausblenden\nStatusleiste", {},
         [this] { statusBar()->setVisible(!statusBar()->isVisible()); }, true},
        {geo::ID_FILE_PRINT, "&Drucken...\tStrg+P", "Zeichnung drucken\nDrucken", QKeySequence(Qt::CTRL | Qt::Key_P),
         [this] { m_Ansicht->DruckeMitDialog(); }, false},
        {geo::ID_FILE_PRINT_PREVIEW, "Sei&tenansicht", "Seitenansicht der Zeichnung\nSeitenansicht", {},
         [this] { m_Ansicht->ZeigeVorschau(); }, false},
        {geo::ID_FILE_PAGE_SETUP, "Drucker&einrichtung...", "Drucker und Seite einrichten\nDruckereinrichtung", {},
         [this] { m_Ansicht->RichteDruckerEin(); }, false},
        {geo::ID_HOCH_QUERFORMAT, "Automatische Wahl von Hoch- und Querformat",
         "Hoch- oder Querformat nach der Zeichnung\nAutomatische Wahl", {}, [&v] { v.OnHochQuerformat(); }, true},
        {geo::ID_RAHMEN, "Rahmen um Zeichnung", "Rahmen und Kopfzeile auf der Seite\nRahmen", {},
         [&v] { v.OnRahmen(); }, true},
        {geo::ID_SCHEIBE_FARBIG, "Anlegen der Scheibe", "Scheibe farbig anlegen\nAnlegen der Scheibe", {},
         [&v] { v.OnScheibeFarbig(); }, true},
        {geo::ID_GRUNDRISS_ANPASSEN, "Grundriß anpassen", "\nGrundriß anpassen", {},
         [&v] { v.OnGrundrissAnpassen(); }, false},
        {geo::ID_VERKLEINERN, "Verkleinern", "Zeichnung verkleinern\nVerkleinern", {}, [&v] { v.OnVerkleinern(); },
         false},
        {geo::ID_ZOOM, "Zoom", "Fenster der Zeichnung aufziehen\nZoom", {}, [&v] { v.OnZoom(); }, true},
    };
    for (const SBefehl& b : befehle) {
        QAction* a = NeuerBefehl(b.id, b.text, b.hinweis, b.handler);
        const QIcon symbol = Befehlssymbol(b.id);
        if (!symbol.isNull())
            a->setIcon(symbol);
        // Qt ignores setChecked on an action that is not checkable, so each command that
        // AktualisiereBefehle sets needs true in the table.
        a->setCheckable(b.pruefbar);
        if (!b.taste.isEmpty())
            a->setShortcut(b.taste);
    }

    QMenuBar* leiste = menuBar();
    // Puts existing actions under a new menu title. Commands made above that no menu lists, such
    // as Zoom and Verkleinern, are reached through the tool bars.
    auto menue = [&](const char* titel, std::initializer_list<int> ids) {
        FuelleMenue(leiste->addMenu(T(titel)), ids);
    };
    menue("&Position", {geo::ID_FILE_NEW, geo::ID_FILE_OPEN, geo::ID_FILE_SAVE, geo::ID_FILE_SAVE_AS, 0,
                        geo::ID_DATEI_D1, 0, geo::ID_APP_EXIT});
    // An action directly in the menu bar: a click runs the command at once, with no menu opening.
    leiste->addAction(Befehl(geo::ID_GEOMETRIE));
    menue("&Tools", {geo::ID_LAGER_SETZEN, geo::ID_OEFFNUNGEN_EINZELN, geo::ID_OEFFNUNGEN_MEHRERE});
    menue("&Manuell", {geo::ID_KNOTEN, geo::ID_ELEMENTE});
    menue("&Ansicht", {geo::ID_NUMERIERUNG_KNOTEN, geo::ID_NUMERIERUNG_ELEMENTE, geo::ID_FONT, 0,
                       geo::ID_VIEW_TOOLBAR, geo::ID_VIEW_STATUS_BAR});
    menue("&Drucken", {geo::ID_FILE_PRINT, geo::ID_FILE_PRINT_PREVIEW, geo::ID_FILE_PAGE_SETUP, 0,
                       geo::ID_HOCH_QUERFORMAT, geo::ID_RAHMEN});
}

void CMainFrame::BaueLeisten()
{
    // Makes one bar from existing actions. As the bar shares them with the menus, an icon, a check
    // mark or a disabled state appears in both places.
    auto leiste = [&](const char* name, Qt::ToolBarArea ort, std::initializer_list<int> ids) {
        auto* t = new QToolBar(T(name), this);
        t->setObjectName(QString::fromUtf8(name));
        t->setIconSize(QSize(16, 16));
        addToolBar(ort, t);
        for (int id : ids) {
            t->addAction(Befehl(id));
            // tool tips only with the flat tool bars; the prompts always
            if (QWidget* knopf = t->widgetForAction(Befehl(id)))
                knopf->installEventFilter(this);
        }
        return t;
    };
    m_Symbolleiste = leiste("Symbolleiste", Qt::TopToolBarArea,
                            {geo::ID_FILE_NEW, geo::ID_FILE_OPEN, geo::ID_FILE_SAVE, geo::ID_FILE_PRINT,
                             geo::ID_LAGER_SETZEN, geo::ID_SCHEIBE_FARBIG, geo::ID_TEXTDATEI_ABMESSUNGEN});
    m_Werkzeugleiste = leiste("Werkzeugleiste", Qt::LeftToolBarArea,
                              {geo::ID_GRUNDRISS_ANPASSEN, geo::ID_VERKLEINERN, geo::ID_OEFFNUNGEN_EINZELN,
                               geo::ID_OEFFNUNGEN_MEHRERE, geo::ID_ZOOM});

    m_Hinweisbereich = new QToolBar(T("Hinweisleiste"), this);
    m_Hinweisbereich->setObjectName(QStringLiteral("Hinweisleiste"));
    // The hint bar stays fixed at the bottom, whereas the two bars above keep Qt's default and can
    // be moved.
    m_Hinweisbereich->setMovable(false);
    m_Hinweisbereich->setFloatable(false);
    m_Hinweisbereich->addWidget(m_Hinweisleiste);
    addToolBar(Qt::BottomToolBarArea, m_Hinweisbereich);

    m_Status1 = new QLabel(this);
    m_Status1->setObjectName(QStringLiteral("Bereich1"));
    m_Status1->setMinimumWidth(140);
    m_Status2 = new QLabel(this);
    m_Status2->setObjectName(QStringLiteral("Bereich2"));
    m_Status2->setMinimumWidth(140);
    // Permanent widgets sit at the right end of the status bar, where the passing command prompts
    // do not cover them.
    statusBar()->addPermanentWidget(m_Status1);
    statusBar()->addPermanentWidget(m_Status2);
}

void CMainFrame::AktualisiereBefehle()
{
    auto setze = [this](int id, bool an) {
        if (QAction* a = Befehl(id))
            a->setChecked(an);
    };
    // A click on a checkable action flips its mark by itself, whether or not the mode really
    // changed. Setting the marks from the state here brings them back in line, also when a mode
    // ends without a click.
    setze(geo::ID_LAGER_SETZEN, geo::LagerModus != 0);
    setze(geo::ID_SCHEIBE_FARBIG, geo::ScheibeFarbig != 0);
    setze(geo::ID_ZOOM, geo::ZoomModus != 0);
    setze(geo::ID_OEFFNUNGEN_EINZELN, geo::ElementLoeschModus != 0);
    setze(geo::ID_OEFFNUNGEN_MEHRERE, geo::FensterLoeschModus != 0);
    setze(geo::ID_NUMERIERUNG_KNOTEN, geo::KnotenNumerierung != 0);
    setze(geo::ID_NUMERIERUNG_ELEMENTE, geo::ElementNumerierung != 0);
    setze(geo::ID_HOCH_QUERFORMAT, AutoOrientation != 0);
    setze(geo::ID_RAHMEN, PrintFrame != 0);
    // isHidden asks about the bar alone. isVisible would also be false while the frame itself is
    // not shown, and the marks would then be missing for bars that are switched on.
    setze(geo::ID_VIEW_TOOLBAR, !m_Symbolleiste->isHidden());
    setze(geo::ID_VIEW_STATUS_BAR, !statusBar()->isHidden());
}

// Fetches the state instead of waiting to be told: code that changes the hint text or a mode only
// sets the shared value, and the next pass shows it.
void CMainFrame::Leerlauf()
{
    m_Hinweisleiste->OnUpdateCmdUI();
    AktualisiereBefehle();
}

void CMainFrame::OnCursorPosition()
{
    // Turns logical units into metres: at a ZoomFactor of 100, x = 1250 shows as 12.50. The cast
    // makes the division floating point, so the decimals are kept.
    QString text = QString::fromStdString(FormatiereC("%.2f  %.2f", geo::Cursorposition.x / static_cast<double>(ZoomFactor),
                                                      geo::Cursorposition.y / static_cast<double>(ZoomFactor)));
    m_Status1->setText(text);
    // The second pane repeats the position only while FangenEin is not 1; otherwise it is emptied,
    // and the first pane still shows the cursor.
    if (geo::FangenEin == 1)
        text.clear();
    m_Status2->setText(text);
}

bool CMainFrame::event(QEvent* ereignis)
{
    // Returning true marks the message as handled; other events must go on to QMainWindow, which
    // needs them for its layout and status prompts.
    if (ereignis->type() == CNachricht::Typ(WM_CURSORPOSITION)) {
        OnCursorPosition();
        return true;
    }
    if (ereignis->type() == CNachricht::Typ(WM_SYMBOLLEISTEN_STIL)) {
        // the bars' tool tips follow the switch; one shown now goes
        m_Kurzinfos = geo::FlacheSymbolleisten == 1;
        if (!m_Kurzinfos)
            QToolTip::hideText();
        return true;
    }
    return QMainWindow::event(ereignis);
}

bool CMainFrame::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Returning true swallows the event, so the button shows no tool tip. Only this event type is
    // held back; the prompts in the status bar come from other events and still appear.
    if (ereignis->type() == QEvent::ToolTip && geo::FlacheSymbolleisten != 1)
        return true;
    return QMainWindow::eventFilter(objekt, ereignis);
}

void CMainFrame::Schliessen()
{
    // The frame does not close itself here but hands the request to the view as a message.
    SendeNachricht(m_Ansicht, WM_BEENDEN, 1);
}

} // namespace geofenster
