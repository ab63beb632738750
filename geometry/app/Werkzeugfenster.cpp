/*
 * Runs four modeless tool windows that turn typing and clicks into values in the editor's global
 * tables and into messages posted to the view. Values are stored before the message that announces
 * them goes out, so they are in place when it is handled. The polygon table and the mask panel
 * fill their controls from these globals again on each show. Controls are named by number, and the
 * mask panel finds its buttons and boxes again by that name. Closing differs: cancel hides the
 * mask panel and the input window, while the other two only post and stay open.
 */
#include "Werkzeugfenster.h"

#include "Geometrieansicht.h"
#include "Dialoghilfen.h"
#include "Editorzustand.h"
#include "EingabeGridCtrl.h"
#include "Eingabehilfen.h"
#include "Geometrietabellen.h"
#include "Gitterzellen.h"
#include "Kleineingaben.h"
#include "Linieneingabe.h"
#include "Nachrichten.h"
#include "Quelltext.h"
#include "Weltzustand.h"
#include "QtPlattform.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace geofenster {

// ---------------------------------------------------------------- polygon table

CPolygonzugDlg::CPolygonzugDlg(QObject* ansicht, QWidget* eltern) : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    // This global outlives the dialog; the view's destructor sets it back to null if it still
    // points to that view.
    Hauptansicht = ansicht;
    setWindowTitle(T("Koordinaten des Polygonzuges"));
    setSizeGripEnabled(true);
    // controls at fixed places: a resize moves them with the corner
    m_Tabelle = new CEingabeGridCtrl(this);
    m_Tabelle->setObjectName(QStringLiteral("1056"));
    m_Tabelle->setGeometry(7, 7, 200, 300);
    auto* ende = NeuerKnopf(this, 1002, "&Ende");
    ende->setGeometry(215, 7, 75, 23);
    auto* abbruch = NeuerKnopf(this, 2, "&Abbruch");
    abbruch->setGeometry(215, 35, 75, 23);
    auto* schliessen = NeuerKnopf(this, 1008, "&Schließen P.");
    schliessen->setGeometry(215, 80, 75, 23);
    // The labels run down from y = 105 in steps of 14: the first pair stands at 105 and 119, then
    // 20 more pixels of gap put the Enter hint at 153, 167, 181 and 195.
    int y = 105;
    for (const char* z : {"= Polygonzug ", "schließen. "}) {
        auto* l = new QLabel(T(z), this);
        l->setGeometry(215, y, 80, 14);
        y += 14;
    }
    y += 20;
    for (const char* z : {"Enter-Taste", "kopiert aus der ", "Zelle darüber, ", "wenn Zelle leer."}) {
        auto* l = new QLabel(T(z), this);
        l->setGeometry(215, y, 80, 14);
        y += 14;
    }
    connect(ende, &QPushButton::clicked, this, &CPolygonzugDlg::OnEnde);
    connect(abbruch, &QPushButton::clicked, this, &CPolygonzugDlg::reject);
    connect(schliessen, &QPushButton::clicked, this, &CPolygonzugDlg::OnSchliessen);
    resize(300, 315);
    // Qt holds back the resize event of a hidden window until it is shown. With the size noted
    // here that event gives a difference of 0, and the controls keep their places.
    m_Vorher = size();
}

void CPolygonzugDlg::OnInitDialog()
{
    // Static, so shared by all instances: the width of the row header is set on the first run
    // only.
    static bool erstesMal = true;
    m_Vorher = size();
    geo::Tabellenart = 1;
    m_Tabelle->SetEditable(true);
    // Row 0 holds the headings, so vertex z stands in row z without an offset.
    m_Tabelle->SetRowCount(geo::MaxPolygonpunkte + 1);
    m_Tabelle->SetColumnCount(3);
    m_Tabelle->SetzeZellformat(k_Gitterzellfarbe, Qt::AlignCenter);
    if (erstesMal)
        m_Tabelle->verticalHeader()->setFixedWidth(m_Tabelle->horizontalHeader()->defaultSectionSize() / 2);
    // These column settings are not members of the dialog, so they are set anew on each show.
    for (int s = 1; s <= 2; ++s) {
        ColumnCharClass[s] = 1;
        ColumnCopyTarget[s] = 0;
    }
    m_Tabelle->SetItemText(0, 1, "x [m]");
    m_Tabelle->SetItemText(0, 2, "y [m]");
    // the coordinates of the model files, with the table's two decimals
    for (int s = 1; s <= 2; ++s)
        m_Tabelle->SetzeBreitestenText(s, BreitesteFestkommazahl(Spaltenbetrag, 2));
    m_Tabelle->SpaltenAufBedarf();
    // Every row is emptied first; otherwise rows typed or filled at an earlier show would stay
    // below a shorter polygon.
    for (int z = 1; z <= geo::MaxPolygonpunkte; ++z) {
        m_Tabelle->SetItemText(z, 0, FormatiereC("%d", z));
        m_Tabelle->SetItemText(z, 1, "");
        m_Tabelle->SetItemText(z, 2, "");
    }
    // the vertices the mouse input has made so far
    auto zeile = [this](int z, float x, float y) {
        // The count may be one above the table's last row; such a vertex is dropped here instead
        // of being written outside the table.
        if (z > geo::MaxPolygonpunkte)
            return;
        m_Tabelle->SetItemText(z, 1, FormatiereC("%.2f", static_cast<double>(x)));
        m_Tabelle->SetItemText(z, 2, FormatiereC("%.2f", static_cast<double>(y)));
    };
    // The last of n vertices may not be in the list yet. With n = 3, rows 1 and 2 come from
    // Polygonpunkt, and row 3 from Polygonpunkt[3] if LetzterPunktInListe is 1, else from AnfangX
    // and AnfangY. With n = 0 the table stays empty.
    const int n = geo::AnzPolygonpunkte;
    if (n == 1) {
        zeile(1, geo::AnfangX, geo::AnfangY);
    } else if (n >= 2) {
        for (int i = 1; i < n && i <= geo::MaxPolygonpunkte; ++i)
            zeile(i, geo::Polygonpunkt[i].x, geo::Polygonpunkt[i].y);
        // The bound is tested before Polygonpunkt[n] is read; a larger n takes the other branch,
        // where zeile drops it.
        if (geo::LetzterPunktInListe == 1 && n <= geo::MaxPolygonpunkte)
            zeile(n, geo::Polygonpunkt[n].x, geo::Polygonpunkt[n].y);
        else
            zeile(n, geo::AnfangX, geo::AnfangY);
    }
    m_Tabelle->clearSelection();
    erstesMal = false;
}

void CPolygonzugDlg::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Rebuilds the whole table, so rows typed but not handed over with OnEnde are gone after the
    // next show. The focus and the cell editor come afterwards because cell (1, 1) must exist and
    // be filled first.
    OnInitDialog();
    m_Tabelle->SetFocusCell(1, 1);
    m_Tabelle->EditCell(1, 1, 1);
}

void CPolygonzugDlg::OnEnde()
{
    CGitterzugriff zugriff(*m_Tabelle);
    // Reads the table into the global vertex list before the message is posted; the window stays
    // open, so this can be repeated with corrected rows.
    geo::LeseEckpunktliste(zugriff);
    PosteNachricht(m_Ansicht, WM_POLYGONZUG_ENDE, 1);
}

void CPolygonzugDlg::OnSchliessen()
{
    CGitterzugriff zugriff(*m_Tabelle);
    // Changes the table itself, so that OnEnde, which reads the same table through its own
    // accessor, picks up the repeated first point.
    geo::SchliessePolygon(zugriff);
    OnEnde();
}

void CPolygonzugDlg::accept()
{
    // Enter opens the cell editor again; the window stays
    const CCellID f = m_Tabelle->GetFocusCell();
    if (m_Tabelle->FokusGueltig())
        m_Tabelle->EditCell(f.row, f.col, 1);
}

void CPolygonzugDlg::reject()
{
    // Esc and QDialog's handling of the close box both end up here. QDialog::reject is not called,
    // so the window stays visible and its rows stay as typed.
    PosteNachricht(m_Ansicht, WM_POLYGONZUG_ENDE, 2);
}

void CPolygonzugDlg::PasseKindfensterAn(QWidget* kind, int dx, int dy)
{
    QRect r = kind->geometry();
    // Only the table changes its size. From 300 x 315 to 350 x 335 it grows from 200 x 300 to 250
    // x 320, while the "&Ende" button moves from (215, 7) to (265, 27). A table of 20 pixels or
    // less in one direction does not shrink further but moves: at width 18, dx = -5 takes its left
    // edge from 7 to 2, and dx = 5 then brings it back to 7 before it grows again.
    if (kind == m_Tabelle &&
        ((r.top() >= 7 && dy > 0) || r.height() > 20) && ((r.left() >= 7 && dx > 0) || r.width() > 20)) {
        r.setSize(QSize(r.width() + dx, r.height() + dy));
    } else {
        r.translate(dx, dy);
    }
    kind->setGeometry(r);
}

void CPolygonzugDlg::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    const QSize neu = size();
    // A collapsed window is passed over without noting its size, so the next usable size is
    // compared with the last usable one and no movement is lost.
    if (neu.width() <= 1 || neu.height() <= 1)
        return;
    const int dx = neu.width() - m_Vorher.width();
    const int dy = neu.height() - m_Vorher.height();
    m_Vorher = neu;
    if (dx == 0 && dy == 0)
        return;
    // Only direct children are moved: the parts inside the table follow their parent and would
    // otherwise shift twice. The size grip is left out because QDialog places it itself, and child
    // windows because they have their own place on the screen.
    for (QWidget* kind : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!kind->isWindow() && kind->objectName() != QLatin1String("qt_sizegrip"))
            PasseKindfensterAn(kind, dx, dy);
}

// ---------------------------------------------------------------- mask panel

CMaskeneingabeDlg::CMaskeneingabeDlg(QObject* ansicht, QWidget* eltern)
    : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    setWindowTitle(T("Maskeneingabe"));
    auto* spalte = new QVBoxLayout(this);
    // Makes one row of the panel. A box number of 0 gives a row without a check box, and a null
    // tip gives a button without a tooltip.
    auto knopfzeile = [&](int knopf, const char* text, int kasten, const char* kastentext, const char* tipp) {
        auto* zeile = new QHBoxLayout;
        QPushButton* k = NeuerKnopf(this, knopf, text);
        if (tipp)
            k->setToolTip(T(tipp));
        zeile->addWidget(k);
        if (kasten) {
            auto* c = new QCheckBox(T(kastentext), this);
            Nummer(c, kasten);
            zeile->addWidget(c);
        }
        spalte->addLayout(zeile);
        return k;
    };
    knopfzeile(1008, "&Titel", 1022, "", "Eingabe des Projekttitels");
    auto* autom = new QCheckBox(T("Autom. Elementierung"), this);
    autom->setObjectName(QStringLiteral("1051"));
    autom->setChecked(geo::AutoElementierung != 0);
    spalte->addWidget(autom);
    spalte->addWidget(new QLabel(T("Elementlänge"), this));
    m_Laenge = new QLineEdit(this);
    m_Laenge->setObjectName(QStringLiteral("1000"));
    spalte->addWidget(m_Laenge);
    knopfzeile(1031, "&Wandstärke", 1052, "", "Eingabe der Wandstärke und Betongüte");
    knopfzeile(1035, "&Aufriß", 1053, "", "Eingabe des Umrissess der Scheibe");
    knopfzeile(1036, "&Öffnungen", 1057, "", "Eingabe von Öffnungen");
    knopfzeile(1037, "&Querschotte", 1058, "", "Eingabe von rückwärtigen Lagern, an denen die Scheibe hängt.");
    knopfzeile(1041, "&Punktlager", 1071, "", "Eingabe von Punktlagern (festgehaltenen Punkten)");
    knopfzeile(1040, "E", 1069, "", nullptr);
    knopfzeile(1038, "&L", 1068, "Check8", "Anzeige der Lager An/Aus");
    knopfzeile(1039, "&N", 1067, "", "Anzeige der Numerierung An/Aus");
    knopfzeile(1042, "A&ktualisieren", 0, "", "Aktualisieren der Eingabemasken nach grafischer Eingabe");
    auto* ok = NeuerKnopf(this, 1002, "&OK");
    auto* abbrechen = NeuerKnopf(this, 2, "Abbrechen");
    spalte->addWidget(ok);
    spalte->addWidget(abbrechen);
    // only digits, separators and the blank are typed anywhere in the panel
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(new CZeichenfilter(T("0123456789., "), w));

    connect(ok, &QPushButton::clicked, this, &CMaskeneingabeDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CMaskeneingabeDlg::reject);
    connect(Knopf(1008), &QPushButton::clicked, this, [this] { Poste(WM_TITEL); });
    connect(Kasten(1022), &QCheckBox::clicked, this, [this] {
        // Qt has already toggled the box when clicked arrives; this puts it back to what the title
        // says, so the box shows a state and cannot be set by hand.
        Kasten(1022)->setChecked(!geo::Projekttitel.empty());
        Poste(WM_TITEL);
    });
    connect(Knopf(1031), &QPushButton::clicked, this, [this] { Poste(WM_MASKE_WANDSTAERKE); });
    connect(Knopf(1035), &QPushButton::clicked, this, [this] { Poste(WM_MASKE_AUFRISS); });
    connect(Knopf(1036), &QPushButton::clicked, this, [this] { Poste(WM_MASKE_OEFFNUNGEN); });
    connect(Knopf(1037), &QPushButton::clicked, this, [this] { Poste(WM_MASKE_QUERSCHOTTE); });
    connect(Knopf(1041), &QPushButton::clicked, this, [this] { Poste(WM_MASKE_PUNKTLAGER); });
    // These boxes are displays too: the click toggles them, and AktualisiereMaske at once restores
    // them from the counts in the tables.
    for (int id : {1052, 1053, 1057, 1058, 1071})
        connect(Kasten(id), &QCheckBox::clicked, this, &CMaskeneingabeDlg::AktualisiereMaske);
    // the display switches: button and box invert the flag and repaint the view
    struct SSchalter {
        int knopf, kasten;
        int* flag;
    } schalter[] = {{1039, 1067, &geo::ElementNumerierung}, {1038, 1068, &geo::Lagertext}, {1040, 1069, &geo::SchalterE}};
    // The array ends with the constructor, so each handler captures its entry by value; the flag
    // pointers lead to globals and stay valid.
    for (const SSchalter& s : schalter) {
        connect(Knopf(s.knopf), &QPushButton::clicked, this, [this, s] {
            *s.flag = *s.flag == 0 ? 1 : 0;
            // setChecked does not emit clicked, so the handler of the box does not run and invert
            // the flag a second time.
            Kasten(s.kasten)->setChecked(*s.flag != 0);
            NeuMalen();
        });
        // The box has toggled itself by now, so only the flag has to follow. Both stay in step
        // because showEvent sets the box from the flag.
        connect(Kasten(s.kasten), &QCheckBox::clicked, this, [this, s] {
            *s.flag = *s.flag == 0 ? 1 : 0;
            NeuMalen();
        });
    }
    connect(autom, &QCheckBox::clicked, this, [autom] { geo::AutoElementierung = autom->isChecked() ? 1 : 0; });
    // Takes the length over with each change of the text. While the text gives no value the last
    // one stays in force. Elementlaenge and its copy in the settings block are written together
    // and must stay equal.
    connect(m_Laenge, &QLineEdit::textChanged, this, [](const QString& text) {
        if (const auto wert = geo::ElementlaengeBeimTippen(text.toStdString())) {
            geo::Elementlaenge = *wert;
            geo::Einstellungsblock.ElementlaengeKopie = *wert;
        }
    });
}

QPushButton* CMaskeneingabeDlg::Knopf(int id) const
{
    // Both type and name must match: Knopf(1022) gives null because 1022 is a check box. The panel
    // uses the result unchecked, so a number changed in the constructor has to be changed at its
    // callers as well.
    return findChild<QPushButton*>(QString::number(id));
}

QCheckBox* CMaskeneingabeDlg::Kasten(int id) const
{
    return findChild<QCheckBox*>(QString::number(id));
}

void CMaskeneingabeDlg::NeuMalen()
{
    // The view is kept as a plain QObject, so the cast looks for its window interface at run time;
    // a null pointer or an object without that interface is skipped.
    if (auto* fenster = dynamic_cast<geo::CAnsichtsfenster*>(m_Ansicht))
        fenster->Invalidiere();
}

void CMaskeneingabeDlg::Poste(int nachricht)
{
    if (m_Ansicht)
        PosteNachricht(m_Ansicht, nachricht, 1);
}

void CMaskeneingabeDlg::AktualisiereMaske()
{
    // Sets the boxes from the tables, then moves the focus on if Enter has started a step. The
    // step is not reset here, so each refresh repeats the move until showEvent or the last branch
    // of keyPressEvent sets it to 0.
    Kasten(1057)->setChecked(geo::AnzOeffnungen > 0);
    Kasten(1053)->setChecked(geo::AnzRaender > 0);
    Kasten(1022)->setChecked(!geo::Projekttitel.empty());
    Kasten(1058)->setChecked(geo::AnzInnenwaende > 0);
    // Has no count behind it: this box is ticked on every refresh, and a click cannot clear it.
    Kasten(1052)->setChecked(true);
    Kasten(1071)->setChecked(geo::AnzPunktlager > 0);
    if (m_Fokusschritt == 2)
        WaehleFeld(m_Laenge);
    else if (m_Fokusschritt == 3)
        Knopf(1035)->setFocus();
}

void CMaskeneingabeDlg::OnMaskeAktualisieren(int wParam)
{
    // The codes 11 to 14 make the panel send a request back to the view; any other value refreshes
    // the boxes and the focus.
    switch (wParam) {
    case 11: Poste(WM_MASKE_1136); break;
    case 12: Poste(WM_MASKE_AUFRISS); break;
    case 13: Poste(WM_MASKE_OEFFNUNGEN); break;
    case 14: Poste(WM_MASKE_1137); break;
    default: AktualisiereMaske(); break;
    }
}

bool CMaskeneingabeDlg::event(QEvent* ereignis)
{
    // The type is compared first because the cast to CNachricht is valid only for the panel's own
    // message.
    if (ereignis->type() == CNachricht::Typ(WM_MASKE_AKTUALISIEREN)) {
        OnMaskeAktualisieren(static_cast<CNachricht*>(ereignis)->WParam());
        return true;
    }
    return QDialog::event(ereignis);
}

void CMaskeneingabeDlg::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // The display flags are globals and can change while the panel is hidden, so the boxes are set
    // again on each show.
    Kasten(1067)->setChecked(geo::ElementNumerierung != 0);
    Kasten(1068)->setChecked(geo::Lagertext != 0);
    Kasten(1069)->setChecked(geo::SchalterE != 0);
    // Must come before AktualisiereMaske; a step left from the last use would pull the focus to
    // the length field or the outline button.
    m_Fokusschritt = 0;
    AktualisiereMaske();
    if (geo::AnzRaender == 0)
        Knopf(1008)->setFocus();
}

void CMaskeneingabeDlg::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() != Qt::Key_Return && ereignis->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(ereignis);
        return;
    }
    // Enter leads through title, element length, wall thickness, outline
    QWidget* f = focusWidget();
    // A step that posts a message cannot move the focus itself. It notes where to go, 2 for the
    // length field or 3 for the outline button, and the next AktualisiereMaske does it.
    if (f == Knopf(1008)) {
        Poste(WM_TITEL);
        m_Fokusschritt = 2;
    } else if (f == m_Laenge) {
        // Nothing is posted here, as the length was already stored while it was typed.
        Knopf(1031)->setFocus();
    } else if (f == Knopf(1031)) {
        Poste(WM_MASKE_WANDSTAERKE);
        m_Fokusschritt = 3;
    } else if (f == Knopf(1035)) {
        Poste(WM_MASKE_AUFRISS);
    } else {
        // Enter anywhere else, for example in a check box, ends the step sequence and counts as
        // OK.
        m_Fokusschritt = 0;
        accept();
    }
}

void CMaskeneingabeDlg::accept()
{
    // Unlike the handler for typing, this always yields a number, so the length is set whatever
    // the field holds. All values are stored before the closing message is posted; the panel does
    // not hide itself here.
    const double wert = geo::ElementlaengeBeiOK(m_Laenge->text().toStdString());
    geo::Elementlaenge = wert;
    geo::Einstellungsblock.ElementlaengeKopie = wert;
    geo::AutoElementierung = Kasten(1051)->isChecked() ? 1 : 0;
    Poste(WM_MASKENEINGABE_ENDE);
}

void CMaskeneingabeDlg::reject()
{
    // Posted directly because Poste always sends 1, and the 2 marks the cancel.
    if (m_Ansicht)
        PosteNachricht(m_Ansicht, WM_MASKENEINGABE_ENDE, 2);
    hide();
}

// ---------------------------------------------------------------- inner walls

CInnenwaendeDlg::CInnenwaendeDlg(QObject* ansicht, QWidget* eltern) : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    setWindowTitle(T("Eingabe von Innenwänden"));
    auto* spalte = new QVBoxLayout(this);
    for (const char* z : {"Klicken Sie nacheinander auf die Innenwände!",
                          "Außenwände kennt das Programm nicht. Sie werden",
                          "durch die Lagerart gelenkig, eingespannt ect. erfaßt.",
                          "Trennt die Innenwand Bereiche unterschiedlicher",
                          "Plattenstärke, so ist die Wand über die Lager-",
                          "bedingung WAND (s. Lager) zu erfassen.",
                          "Um das Menü bei der 2. Wand zu reaktivieren, ",
                          "klicken Sie auf die rechte Maustaste!"})
        spalte->addWidget(new QLabel(T(z), this));
}

void CInnenwaendeDlg::reject()
{
    PosteNachricht(m_Ansicht, WM_INNENWAENDE_ENDE, 2);
}

void CInnenwaendeDlg::closeEvent(QCloseEvent* ereignis)
{
    // Refusing the event keeps Qt from hiding the window; reject then posts the same message as
    // Esc.
    ereignis->ignore();
    reject();
}

// ---------------------------------------------------------------- input window

CEingabeDlg::CEingabeDlg(QObject* ansicht, QWidget* eltern) : QDialog(eltern, Qt::Tool), m_Ansicht(ansicht)
{
    setWindowTitle(T("Eingabe"));
    auto* ok = NeuerKnopf(this, 1072, "OK");
    auto* abbrechen = NeuerKnopf(this, 2, "Abbrechen");
    auto* knoten = NeuerKnopf(this, 1008, "Knoten");
    auto* elemente = NeuerKnopf(this, 1031, "Elemente");
    auto* netz = NeuerKnopf(this, 1035, "Netz");
    connect(ok, &QPushButton::clicked, this, &CEingabeDlg::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CEingabeDlg::reject);
    // The three requests only post, so the window stays open and another one can follow.
    connect(knoten, &QPushButton::clicked, this, [this] { PosteNachricht(m_Ansicht, WM_KNOTEN, 1); });
    connect(elemente, &QPushButton::clicked, this, [this] { PosteNachricht(m_Ansicht, WM_ELEMENTE, 1); });
    connect(netz, &QPushButton::clicked, this, [this] { PosteNachricht(m_Ansicht, WM_NETZ, 1); });
    auto* links = new QVBoxLayout;
    links->addWidget(knoten);
    links->addWidget(elemente);
    links->addWidget(netz);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(ok);
    rechts->addWidget(abbrechen);
    rechts->addStretch();
    // The outer layout belongs to the dialog and takes over the two columns, which were made
    // without an owner.
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(rechts);
}

void CEingabeDlg::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // after a right click the window opens where the click was
    if (geo::Kontextklick == 1)
        move(geo::Kontextpunkt.x, geo::Kontextpunkt.y);
}

void CEingabeDlg::keyPressEvent(QKeyEvent* ereignis)
{
    // Returned before QDialog sees the key, since its own handling would press the default button.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter)
        return;  // Enter does nothing
    QDialog::keyPressEvent(ereignis);
}

void CEingabeDlg::accept()
{
    // Clearing the flag here and in reject keeps a later show without a right click from jumping
    // to the old click point.
    geo::Kontextklick = 0;
    PosteNachricht(m_Ansicht, WM_EINGABE_ENDE, 1);
}

void CEingabeDlg::reject()
{
    geo::Kontextklick = 0;
    // Carries the same 1 as accept, so the message does not tell cancel from OK; only cancel hides
    // the window at once.
    PosteNachricht(m_Ansicht, WM_EINGABE_ENDE, 1);
    hide();
}

} // namespace geofenster
