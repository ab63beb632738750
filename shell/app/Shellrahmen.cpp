/*
 * Builds the shell's main window and carries out its commands. Each command is one QAction named
 * by its number; menus, tool bar and accelerators look it up with Befehl, so the constructor
 * creates the commands before anything that uses them. A triggered command runs its handler, which
 * asks through dialogs and leaves the work to zel, and then Pruefzeichen brings the check marks in
 * line with zel's state. The position tree reports through posted events, which event() handles.
 * The frame registers itself with zel for callbacks and withdraws in its destructor.
 */
#include "Shellrahmen.h"

#include "Archiv.h"
#include "Beschleuniger.h"
#include "BinaerIO.h"
#include "Dialoge.h"
#include "Dateiwahl.h"
#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Druckertreiber.h"
#include "Einstellungsdialoge.h"
#include "FolderBrowser.h"
#include "Grundrissansicht.h"
#include "Plattform.h"
#include "Positionsleiste.h"
#include "Qtexte.h"
#include "Shellzustand.h"
#include "Textanzeigen.h"
#include "Textdruck.h"
#include "Zustandsdateien.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <sys/stat.h>

namespace zelfenster {

namespace {

// WM_USER+39 (gewaehlt) and WM_USER+40 (markiert) of the position tree.
class CPositionsereignis : public QEvent {
public:
    static QEvent::Type Art()
    {
        // Registered once and then kept. 1063 is 1024 + 39, the number of WM_USER+39, but only a
        // wish: Qt hands out another number if it is taken, so the type must be compared through
        // Art().
        static const auto art = static_cast<QEvent::Type>(QEvent::registerEventType(1063));
        return art;
    }
    CPositionsereignis(std::string p, int w, bool s) : QEvent(Art()), pfad(std::move(p)), wparam(w), schliessen(s) {}
    std::string pfad;
    int wparam;
    bool schliessen;
};

// False also if the path does not exist or cannot be examined. A symbolic link to a folder counts
// as a folder, as stat follows links.
bool IstOrdner(const std::string& pfad)
{
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

} // namespace

CMainFrame::CMainFrame()
{
    setObjectName(QStringLiteral("128"));
    setWindowTitle(QStringLiteral("ZELPAR"));
    // Lets the frame itself hold the keyboard focus, which fokusAnRahmen gives it below.
    setFocusPolicy(Qt::StrongFocus);
    m_Beschleuniger = new CBeschleuniger(this);

    auto* mitte = new QWidget(this);
    auto* lay = new QVBoxLayout(mitte);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);
    m_Leiste = new CPositionBar(mitte);
    m_Ansicht = new CQView(mitte);
    lay->addWidget(m_Leiste);
    lay->addWidget(m_Ansicht, 1);
    setCentralWidget(mitte);
    m_Leiste->fokusAnRahmen = [this] { setFocus(); };
    m_Ansicht->umgeschaltet = [this] { Pruefzeichen(); };

    m_Baum = new CPositionOeffnenDlg(this, [this](const std::string& pfad, int w, bool schliessen) {
        // Posting lets the tree finish its own handling before the path is taken over. The event
        // queue owns the event and deletes it, so it has to be created with new.
        QCoreApplication::postEvent(this, new CPositionsereignis(pfad, w, schliessen));
    });

    // commands
    auto launch = [](void (*f)()) { return [f] { f(); }; };
    NeuerBefehl(32801, T("&Neue Position"), [this] { OnNeuePosition(); })->setToolTip(T("Neue Position"));
    NeuerBefehl(32800, T("Position öffnen"), [this] { ShowPositionTree(); })->setToolTip(T("Position öffnen"));
    NeuerBefehl(32794, T("Sichern der Position"), [this] { OnSichernPosition(); });
    NeuerBefehl(32798, T("Position duplizieren"), [this] { OnPositionDuplizieren(); });
    NeuerBefehl(57664, T("Inf&o über ZELPAR..."), [this] {
        CAboutDlg d(this);
        ZeigeModal(d);
    })->setToolTip(T("Info"));
    NeuerBefehl(32797, T("Grundriß einblenden ALT + A"), launch(&zel::OnGrundrissEinblenden))->setCheckable(true);
    NeuerBefehl(32776, T("&Abmessungen"), launch(&zel::OnAbmessungen))->setToolTip(T("Abmessungen eingeben"));
    NeuerBefehl(32777, T("&Belastung"), launch(&zel::OnBelastung))->setToolTip(T("Belastung eingeben"));
    NeuerBefehl(32779, T("&Rechnen"), launch(&zel::OnRechnen))->setToolTip(T("Starten der Berechnung"));
    NeuerBefehl(32784, T("&Ergebnisse"), launch(&zel::StarteGrafik))->setToolTip(T("Darstellung der Ergebnisse"));
    NeuerBefehl(32786, T("Grafische Darstellung"), launch(&zel::StarteGrafik))->setCheckable(true);
    NeuerBefehl(32778, T("Spannungspunkte"), launch(&zel::OnSpannungspunkteEingabe));
    NeuerBefehl(32785, T("Liste der Spannungspunkte"), [this] { OnListeSaetze(); });
    NeuerBefehl(32796, T("Dateien lesen"), [this] { OnDateienLesen(); });
    NeuerBefehl(32799, T("Position von Diskette laden"), [this] { OnPositionLaden(); })->setCheckable(true);
    NeuerBefehl(32810, T("&Liste der letzten 10 Positionen leeren"), launch(&zel::OnListeLeeren));
    NeuerBefehl(57665, T("&Ende"), [] { QApplication::exit(0); });
    NeuerBefehl(57607, T("Drucken"), [this] { OnDrucken(); });
    NeuerBefehl(57606, T("Druckereinrichtung"), [this] {
        QPrinter drucker;
        QPrintDialog d(&drucker, this);
        ZeigeModal(d);
    });
    // keys that reach empty handlers or none: they do nothing
    for (int id : {32781, 32780, 32783, 32787, 32788, 32795, 57601, 57603, 57670})
        NeuerBefehl(id, QString(), [] {});
    // the settings dialogs of their own menu
    for (int id : {32771, 32772, 32773, 32774, 32775})
        NeuerBefehl(id, QString(), [this, id] { OeffneEinstellungsdialog(this, id); });
    // The loop created these five with empty texts; their captions follow here, before the menu is
    // built.
    Befehl(32771)->setText(T("&Bildschirm"));
    Befehl(32772)->setText(T("&Ploterzeugung"));
    Befehl(32773)->setText(T("Plot&ausgabe"));
    Befehl(32774)->setText(T("&Kopfzeile"));
    Befehl(32775)->setText(T("&Drucker"));

    // accelerators; they win over the menu mnemonics on the same keys. The
    // clipboard keys (Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+Z, Ctrl/Shift+Insert,
    // Shift+Delete, Alt+Backspace) have no command in the shell: they are left
    // to the edit fields.
    const std::pair<QKeySequence, int> tasten[] = {
        {QKeySequence(Qt::ALT | Qt::Key_1), 32783}, {QKeySequence(Qt::ALT | Qt::Key_2), 32784},
        {QKeySequence(Qt::ALT | Qt::Key_A), 32797}, {QKeySequence(Qt::ALT | Qt::Key_B), 32781},
        {QKeySequence(Qt::ALT | Qt::Key_G), 32786}, {QKeySequence(Qt::CTRL | Qt::Key_O), 57601},
        {QKeySequence(Qt::ALT | Qt::Key_O), 32788}, {QKeySequence(Qt::CTRL | Qt::Key_P), 57607},
        {QKeySequence(Qt::CTRL | Qt::Key_S), 57603}, {QKeySequence(Qt::ALT | Qt::Key_T), 32787},
        {QKeySequence(Qt::Key_F1), 57670},           {QKeySequence(Qt::ALT | Qt::Key_Z), 32795},
        {QKeySequence(Qt::ALT | Qt::Key_Udiaeresis), 32780},
    };
    // Befehl must find every number in the table, so a new key needs its command created above.
    for (const auto& [taste, id] : tasten)
        m_Beschleuniger->Hinzufuegen(taste, Befehl(id));

    // menu 129
    QMenu* projekt = menuBar()->addMenu(T("&Projekt"));
    // Menu and tool bar share the same action, so its text and check mark agree wherever it
    // appears.
    projekt->addAction(Befehl(32801));
    projekt->addAction(Befehl(32810));
    projekt->addAction(Befehl(57665));
    QMenu* einstellungen = menuBar()->addMenu(T("&Einstellungen"));
    for (int id : {32771, 32772, 32773, 32774, 32775})
        einstellungen->addAction(Befehl(id));
    for (int id : {32776, 32777, 32779, 32784})
        menuBar()->addAction(Befehl(id));
    QMenu* info = menuBar()->addMenu(T("&Info"));
    info->addAction(Befehl(57664));
    // The states behind the check marks can change without a command of the frame, so they are
    // read again before a menu opens.
    for (QMenu* m : {projekt, einstellungen, info})
        connect(m, &QMenu::aboutToShow, this, [this] { Pruefzeichen(); });

    // tool bar 128
    QToolBar* bar = addToolBar(T("Symbolleiste"));
    bar->setObjectName(QStringLiteral("Symbolleiste"));
    for (int id : {32801, 32800, 32794, 32798, 57664, 32797})
        bar->addAction(Befehl(id));
    bar->addSeparator();
    for (int id : {32776, 32777, 32779, 32784})
        bar->addAction(Befehl(id));
    // the buttons carry short names, so that all of them show on a screen
    // 1024 pixels wide; the tips and the menus keep the whole texts
    const std::pair<int, const char*> knopftexte[] = {
        {32794, "Sichern"}, {32798, "Duplizieren"}, {57664, "Info"}, {32797, "Grundriß"},
    };
    for (const auto& [id, text] : knopftexte) {
        QAction* a = Befehl(id);
        a->setToolTip(a->toolTip());  // the tip no longer follows the short name
        a->setIconText(T(text));
    }

    // the idle text stays while tool tips come and go
    auto* ruhetext = new QLabel(T("Leertaste = Bild An/Aus Rechte Maustaste = An/Grafik"), statusBar());
    ruhetext->setObjectName(QStringLiteral("57345"));
    statusBar()->addWidget(ruhetext, 1);
    connect(m_Leiste->Knopf(1010), &QPushButton::clicked, this, [this] { ShowPositionTree(); });
    connect(m_Leiste->Knopf(1011), &QPushButton::clicked, this, [this] { OnDatenpfad(); });
    connect(m_Leiste->Knopf(1044), &QPushButton::clicked, this, [] { zel::OnExplorer(); });

    // From here on zel can call back into the frame, so the bar and the view must already exist.
    zel::SetzeRahmendienste(this);
    LeisteSetzen();
    Pruefzeichen();
    m_Ansicht->setFocus();
}

CMainFrame::~CMainFrame()
{
    // zel would otherwise keep a pointer to the destroyed frame.
    zel::SetzeRahmendienste(nullptr);
}

// Gives null for an unknown number, and the callers do not check for it. Asking for the type
// QAction keeps widgets with a number as their name out of the search.
QAction* CMainFrame::Befehl(int id) const
{
    return findChild<QAction*>(QString::number(id));
}

// Creates a command as a child of the frame and names it with its number, which is how Befehl
// finds it. The handler may be empty but must be callable.
QAction* CMainFrame::NeuerBefehl(int id, const QString& text, std::function<void()> handler)
{
    auto* a = new QAction(text, this);
    Nummer(a, id);
    connect(a, &QAction::triggered, this, [this, handler = std::move(handler)] {
        handler();
        // Triggering a checkable action has already flipped its mark. Setting the marks from zel's
        // state corrects this, for instance when the handler changed nothing.
        Pruefzeichen();
    });
    addAction(a);
    return a;
}

// setChecked does not emit triggered, so no handler runs from here. The three commands must exist
// before the first call.
void CMainFrame::Pruefzeichen()
{
    Befehl(32797)->setChecked(zel::GrundrissAn != 0);
    Befehl(32786)->setChecked(zel::GrafikLaeuft != 0);
    Befehl(32799)->setChecked(zel::LadenLaeuft != 0);
}

void CMainFrame::ZeichneNeu()
{
    m_Ansicht->update();
}

void CMainFrame::LeisteSetzen()
{
    m_Leiste->FelderSetzen();
}

void CMainFrame::showEvent(QShowEvent* ereignis)
{
    QMainWindow::showEvent(ereignis);
    LeisteSetzen();
}

void CMainFrame::keyPressEvent(QKeyEvent* ereignis)
{
    // Escape reaches the frame only if the focused child has not used it. It ends the event loop
    // with 0, as the command 57665 does.
    if (ereignis->key() == Qt::Key_Escape) {
        QApplication::exit(0);
        return;
    }
    QMainWindow::keyPressEvent(ereignis);
}

bool CMainFrame::event(QEvent* ereignis)
{
    if (ereignis->type() == CPositionsereignis::Art()) {
        const auto* e = static_cast<CPositionsereignis*>(ereignis);
        // A closing choice hides the tree and clears m_BaumOffen, so that the next
        // ShowPositionTree opens it again. Otherwise the path is taken over while the tree stays
        // open.
        if (e->schliessen) {
            m_Baum->hide();
            m_BaumOffen = false;
            zel::UebernimmGewaehltenPfad(e->pfad, false);
        } else {
            zel::UebernimmGewaehltenPfad(e->pfad, true);
        }
        // This path does not pass through NeuerBefehl, so the check marks need their own update.
        Pruefzeichen();
        return true;
    }
    return QMainWindow::event(ereignis);
}

// Works as a switch: a call while the tree is open closes it. m_BaumOffen holds that state and
// must be changed together with the tree's visibility.
void CMainFrame::ShowPositionTree()
{
    if (m_BaumOffen) {
        m_Baum->hide();
        m_BaumOffen = false;
        return;
    }
    m_BaumOffen = true;
    std::string verzeichnis = zel::Positionsverzeichnis;
    // The directory ends with a separator, as file names are appended to it directly; the tree
    // gets it without: "/daten/" becomes "/daten". pop_back on an empty string is undefined, hence
    // the check.
    if (!verzeichnis.empty())
        verzeichnis.pop_back();
    m_Baum->Oeffne(verzeichnis, zel::GrundrissAn);
}

void CMainFrame::OnDatenpfad()
{
    CNeuerPfadDlg d(this);
    if (ZeigeModal(d) != QDialog::Accepted)
        return;
    zel::UebernimmDatenpfad(d.m_Pfad);
}

void CMainFrame::OnNeuePosition()
{
    CNeuePositionDlg d(this, "Neu");
    if (ZeigeModal(d) != QDialog::Accepted)
        return;
    LeisteSetzen();
    zel::NeuePositionStarten(d.m_Name);
    // Starting the new position can change the name and path that zel holds, so the bar is set
    // again.
    LeisteSetzen();
}

void CMainFrame::OnSichernPosition()
{
    // Marks saving as running until the last line of the method. There is no return in between, so
    // cancelling and an unusable folder clear it too.
    zel::SichernLaeuft = 1;
    CFolderBrowser wahl("Eingabe Pos. " + zel::PositionName + " speichern", 1, this, 1);
    if (wahl.DoModal() == 1) {
        const std::string ordner = wahl.GetFolderPath();
        // Checked before anything is written; if the path is no folder, only the message appears.
        if (!IstOrdner(ordner)) {
            Meldung(ordner, "Kein Zugriff!");
        } else {
            const std::vector<std::string> zeilen = zel::SaveInputSet(ordner);
            CEingabeSpeichernDlg d(this, 1, zeilen);
            ZeigeModal(d);
        }
    }
    zel::SichernLaeuft = 0;
}

void CMainFrame::OnPositionDuplizieren()
{
    if (zel::DuplizierenVerweigert())
        return;
    // Proposes the current name with an A appended: "WAND2" gives "WAND2A".
    CPositionDuplizierenDlg d(this, zel::PositionName, zel::PositionName + "A");
    const int r = ZeigeModal(d);
    if (r == QDialog::Accepted) {
        zel::Dupliziere(zel::Positionsverzeichnis, zel::PositionName, d.m_Neu);
    } else if (r == 1010) {
        CPositionenDlg wahl(this);
        if (ZeigeModal(wahl) == QDialog::Accepted)
            zel::Dupliziere(wahl.m_Pfad, wahl.m_Alt, wahl.m_Neu);
    }
    LeisteSetzen();
}

void CMainFrame::OnPositionLaden()
{
    // Stays set while the dialogs are open and gives command 32799 its check mark. Each cancelled
    // or failed step below merely skips the rest, so the last line clears it in every case.
    zel::LadenLaeuft = 1;
    QFileDialog datei(nullptr, QString(), DateinameWieQFile(zel::LeseLadepfad()));
    datei.setOption(QFileDialog::DontUseNativeDialog, true);
    datei.setFileMode(QFileDialog::ExistingFile);
    RichteDateiwahlEin(datei);
    datei.selectFile(QStringLiteral("ACADGEO.*"));
    datei.setDefaultSuffix(QStringLiteral("dxf"));
    if (ZeigeModal(datei) == QDialog::Accepted && !datei.selectedFiles().isEmpty()) {
        // Empty if the chosen path is not taken for an archive; the method then ends without
        // loading.
        if (const auto archiv = zel::ArchivAusPfad(P(datei.selectedFiles().constFirst()))) {
            CArchiviertePositionDlg name(this, archiv->name);
            if (ZeigeModal(name) == QDialog::Accepted) {
                // Loading happens here, before the list is shown. Cancelling the list therefore
                // only keeps the loaded position from being started.
                if (const auto zeilen = zel::LadeArchiv(*archiv, name.m_Name)) {
                    CEingabeSpeichernDlg liste(this, 2, *zeilen);
                    if (ZeigeModal(liste) == QDialog::Accepted)
                        zel::GeladenePositionStarten(name.m_Name);
                }
            }
        }
    }
    zel::LadenLaeuft = 0;
}

void CMainFrame::OnListeSaetze()
{
    zel::SaetzeLaeuft = 1;
    const std::string name = "ECHO_S" + zel::Positionsendung();
    // The check needs the full path, while the display is given the bare file name.
    if (DateiVorhanden(zel::Positionsverzeichnis + name))
        ZeigeTextanzeige(this, name, false, true);
    else
        Meldung("Es wurde noch keine Spannungspunkte (Ergebnispunkte) eingegeben. Die Datei " +
                    zel::Positionsverzeichnis + "ECHO_S fehlt.",
                "Fehlende Eingabe");
    zel::SaetzeLaeuft = 0;
}

void CMainFrame::OnDateienLesen()
{
    ZeigeDateienLesen(this, zel::Positionsverzeichnis + "D1", false);
}

void CMainFrame::OnListeLastfaelle()
{
    zel::LastfaelleLaeuft = 1;
    // Reads the current position anew before the listing is looked up, so that the lookup works
    // from the position now valid.
    zel::LesePosition();
    // D2.TXT, else a file D2, as the result list takes the listing
    const std::string listing = zel::Listingdatei(2);
    if (!listing.empty())
        ZeigeDateienLesen(this, listing, false);
    else
        Meldung("Es wurde noch keine Lastfälle eingegeben. Die Datei " + zel::Positionsverzeichnis + "D2 fehlt.",
                "Fehlende Eingabe");
    zel::LastfaelleLaeuft = 0;
}

void CMainFrame::OnDrucken()
{
    QPrinter drucker(QPrinter::HighResolution);
    QPrintDialog d(&drucker, this);
    if (ZeigeModal(d) != QDialog::Accepted)
        return;
    // Prints the frame's view with the settings made in the dialog, which has stored them in the
    // printer object.
    Drucke(drucker, *m_Ansicht);
}

} // namespace zelfenster
