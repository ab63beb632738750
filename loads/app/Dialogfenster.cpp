/*
 * Modal entry forms for the loads of a load case, and for its number, title, drawing scale, import
 * and deletion. The shared base creates widgets under a numeric id and finds its line edits again
 * by that id, so a constructor first lays out its fields with Zeilen and only then attaches
 * filters, Enter chain and start field. Texts come out of the data structure into the fields, and
 * accept brings them back into m_Daten. A failed check shows a message and returns before
 * QDialog::accept, which keeps the dialog open. Deletion requests and the "constant" switch travel
 * as int flags in the same structure.
 */
#include "Dialogfenster.h"

#include "Dialoghilfen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "QtDateinamen.h"
#include "QtPlattform.h"
#include "Quelltext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstring>

namespace lastfenster {

namespace {

// Digits, minus, both decimal separators and the blank; a plus sign or an exponent letter is not
// in the set.
const QString k_Zahlzeichen = QStringLiteral("-0123456789., ");

} // namespace

// ---------------------------------------------------------------- shared

CLastdialog::CLastdialog(const char* titel, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T(titel));
    // Zeilen casts the dialog's layout to QGridLayout without checking, so the type set here must
    // stay the same.
    setLayout(new QGridLayout);
}

// The field needs its id at creation, because all later access goes through Kind(id) and no
// pointer is kept.
QLineEdit* CLastdialog::Feld(int id, const QString& text)
{
    auto* feld = Nummer(new QLineEdit(text, this), id);
    ZeigeGanz(feld);
    return feld;
}

// Both properties are set explicitly because a push button inside a QDialog is auto-default from
// the start. Without the false, a focused secondary button would take over the Enter key from the
// OK button.
QPushButton* CLastdialog::Knopf(int id, const char* text, bool vorgabe)
{
    auto* k = Nummer(new QPushButton(T(text), this), id);
    k->setDefault(vorgabe);
    k->setAutoDefault(vorgabe);
    return k;
}

// The connection names QDialog::accept, but accept is virtual, so a click runs the override of the
// concrete dialog with its checks.
QPushButton* CLastdialog::OkKnopf(int id, const char* text)
{
    auto* k = Knopf(id, text, true);
    connect(k, &QPushButton::clicked, this, &QDialog::accept);
    return k;
}

// Uses the fixed id 2. As with OK, the click reaches an override of reject where the dialog has
// one, as CLinienlastDlg does.
QPushButton* CLastdialog::AbbruchKnopf(const char* text)
{
    auto* k = Knopf(2, text);
    connect(k, &QPushButton::clicked, this, &QDialog::reject);
    return k;
}

// Copies one way only: edits in nach never return to von. The flag is captured by reference and
// read at every change, so switching it takes effect without reconnecting; the int must therefore
// live as long as the dialog. With the flag at 1, typing 5 into 1014 puts 5 into 1015; with 0,
// field 1015 keeps its text.
void CLastdialog::Spiegle(int von, int nach, const int& konstant)
{
    connect(Kind(von), &QLineEdit::textChanged, this, [this, nach, &konstant](const QString& t) {
        if (konstant == 1)
            Kind(nach)->setText(t);
    });
}

// The flag is raised first, then uebernimm stores the fields as they stand. An empty function must
// not be passed, since it is called without a test.
QPushButton* CLastdialog::LoeschKnopf(int& angefordert, std::function<void()> uebernimm)
{
    auto* k = Knopf(1006, "&Löschen");
    connect(k, &QPushButton::clicked, this, [this, &angefordert, uebernimm] {
        angefordert = 1;
        uebernimm();
        // The qualified call bypasses the accept override of the concrete dialog, so a load can be
        // deleted even while its fields hold text that the number check would refuse.
        QDialog::accept();
    });
    return k;
}

QCheckBox* CLastdialog::Kasten(int id, const char* text, bool an)
{
    auto* k = Nummer(new QCheckBox(T(text), this), id);
    k->setChecked(an);
    return k;
}

// Searches recursively, which is needed because Zeilen moves grouped fields from the dialog into a
// group box. Finds line edits only: for a check box, a combo box or an unknown id the result is
// null, and callers that use the result directly rely on the field having been created.
QLineEdit* CLastdialog::Kind(int id) const
{
    return findChild<QLineEdit*>(QString::number(id));
}

// The text comes out as UTF-8, so its size() counts bytes.
std::string CLastdialog::S(const QLineEdit* feld)
{
    return feld->text().toStdString();
}

// One filter object, owned by the dialog, serves all listed fields. The fields must exist by now,
// as an id that is not found is skipped silently.
void CLastdialog::Zeichenfilter(std::initializer_list<int> ids)
{
    auto* filter = new CZeichenfilter(k_Zahlzeichen, this);
    for (int id : ids)
        if (QLineEdit* f = Kind(id))
            f->installEventFilter(filter);
}

// The order of the ids is the order in which Enter walks the fields; a second call replaces the
// chain. Qt runs the filter installed last first, so calling this after Zeichenfilter lets the
// chain see the Enter key before the character filter does.
void CLastdialog::Enterkette(std::initializer_list<int> ids, int okKnopf)
{
    m_Kette.assign(ids.begin(), ids.end());
    m_OkKnopf = okKnopf;
    for (int id : ids)
        if (QLineEdit* f = Kind(id))
            f->installEventFilter(this);
}

// Turns Enter into "next field". With the chain 1000, 1001, Enter in 1000 selects 1001, Enter in
// 1001 moves the focus to OK, and only a further Enter presses the button.
bool CLastdialog::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        // Key_Return is the main key and Key_Enter the one on the number pad. Together with Ctrl
        // or Alt the key is left alone, while Shift makes no difference.
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            !(taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            for (std::size_t i = 0; i < m_Kette.size(); ++i) {
                if (objekt != Kind(m_Kette[i]))
                    continue;
                if (i + 1 < m_Kette.size()) {
                    WaehleFeld(Kind(m_Kette[i + 1]));
                } else if (auto* ok = findChild<QPushButton*>(QString::number(m_OkKnopf))) {
                    // Gives the button the focus without clicking it, so the user can still look
                    // over the values before confirming.
                    ok->setFocus(Qt::OtherFocusReason);
                }
                // The key is consumed here. Passed on, it would reach the dialog and trigger the
                // default button, closing the dialog from the first field.
                return true;
            }
        }
    }
    // Other events, and Enter from an object outside the chain, take the normal route.
    return QDialog::eventFilter(objekt, ereignis);
}

void CLastdialog::Startfeld(int id)
{
    if (QLineEdit* f = Kind(id))
        WaehleFeld(f);
}

void CLastdialog::FestePosition()
{
    // A dialog is a window of its own, so these are screen coordinates and do not depend on where
    // the parent stands.
    move(10, 70);
}

// True means the input was refused and the user has been told; the caller then has to return
// without closing. An empty optional means there is nothing to object to.
bool CLastdialog::Abgewiesen(const std::optional<last::SEingabefehler>& fehler)
{
    if (!fehler)
        return false;
    Meldung(fehler->text, fehler->titel);
    return true;
}

namespace {

// One row of a dialog: its label (none: nullptr), its field, and the group
// box it stands in (none: nullptr).
struct SZeile {
    const char* text;
    QWidget* feld;
    // Rows of one group must stand next to each other in the list: Zeilen compares only with the
    // row before, so a caption that returns later would open a second box.
    const char* gruppe = nullptr;
};

// Compares the text, since equal string literals need not share an address. The pointer test first
// settles the case of two missing captions, and strcmp is reached only when both exist.
bool SelbeGruppe(const char* a, const char* b)
{
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// Rows of label and field, rows of one group in a group box with its
// caption, then the buttons in a column at the right. Tab walks the fields
// from the first row to the last, then the buttons.
void Zeilen(QDialog& d, std::initializer_list<SZeile> zeilen, std::initializer_list<QWidget*> knoepfe)
{
    auto* links = new QVBoxLayout;
    QGridLayout* raster = nullptr;
    const char* gruppe = nullptr;
    int r = 0;
    std::vector<QWidget*> folge;
    for (const SZeile& z : zeilen) {
        // A change of group starts a new grid and counts its rows from 0 again. The test for a
        // missing grid is needed for a first row without caption, which would otherwise count as
        // the same group as the initial nullptr. In CLinienlastDlg this gives one plain grid with
        // three rows, then two boxes with two rows each.
        if (!raster || !SelbeGruppe(z.gruppe, gruppe)) {
            raster = new QGridLayout;
            gruppe = z.gruppe;
            r = 0;
            if (gruppe) {
                auto* box = new QGroupBox(T(gruppe), &d);
                box->setLayout(raster);
                links->addWidget(box);
            } else {
                links->addLayout(raster);
            }
        }
        // Without a label column 0 stays empty, so the field still lines up with the others in
        // column 1.
        if (z.text)
            raster->addWidget(new QLabel(T(z.text), &d), r, 0);
        raster->addWidget(z.feld, r, 1);
        folge.push_back(z.feld);
        ++r;
    }
    auto* rechts = new QVBoxLayout;
    for (QWidget* knopf : knoepfe) {
        rechts->addWidget(knopf);
        folge.push_back(knopf);
    }
    // The stretch takes up the spare height and keeps the buttons at the top.
    rechts->addStretch();
    // Relies on the grid layout set in the CLastdialog constructor.
    auto* gitter = static_cast<QGridLayout*>(d.layout());
    gitter->addLayout(links, 0, 0);
    gitter->addLayout(rechts, 0, 1);
    SetzeTabfolge(folge);
}

} // namespace

// ---------------------------------------------------------------- 131

CFlaechenlastDlg::CFlaechenlastDlg(last::SFlaechenlastDlg& daten, QWidget* eltern)
    : CLastdialog("Flächenlast über die ganze Scheibe [kN/m²] ", eltern), m_Daten(daten)
{
    // Clears a request left from an earlier use of the same data.
    m_Daten.LoeschenAngefordert = 0;
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    Zeilen(*this, {{"horizontal (nach rechts)", Feld(1000, Q(daten.px))}, {"vertikal (nach oben)", Feld(1001, Q(daten.py))}},
           {ok, abbruch});
    Zeichenfilter({1000, 1001});
    Enterkette({1000, 1001});
    FestePosition();
    Startfeld(1000);
}

// The empty fields are caught first so that the message can name the field concerned. m_Daten is
// written only after both texts have passed, so refused input leaves the old values in place.
void CFlaechenlastDlg::accept()
{
    const std::string px = S(Kind(1000)), py = S(Kind(1001));
    if (px.empty()) {
        Meldung("Größe der Belastung ?", "Eingabe fehlt in Feld 1");
        return;
    }
    if (py.empty()) {
        Meldung("Größe der Belastung ?", "Eingabe fehlt in Feld 2");
        return;
    }
    if (Abgewiesen(last::PruefeZahlentexte({&px, &py})))
        return;
    m_Daten.px = px;
    m_Daten.py = py;
    QDialog::accept();
}

// ---------------------------------------------------------------- 202

CElementlastDlg::CElementlastDlg(last::SElementlastDlg& daten, QWidget* eltern)
    : CLastdialog("Elementlast [kN/m²]", eltern), m_Daten(daten)
{
    auto* ok = OkKnopf(1027, "OK");
    auto* abbrechen = AbbruchKnopf("Abbrechen");
    auto* loeschen = Knopf(1006, "Löschen");
    // Unlike LoeschKnopf this does not close the dialog: it notes the request and shows zero
    // loads, which the user then confirms with OK.
    connect(loeschen, &QPushButton::clicked, this, [this] {
        m_Daten.LoeschenAngefordert = 1;
        Kind(1000)->setText(QStringLiteral("0.00"));
        Kind(1001)->setText(QStringLiteral("0.00"));
    });
    Zeilen(*this, {{"px", Feld(1000, Q(daten.px))}, {"py", Feld(1001, Q(daten.py))}}, {ok, abbrechen, loeschen});
    Startfeld(1000);
}

// Both texts are checked before either is stored, so no half-updated pair can result.
void CElementlastDlg::accept()
{
    const std::string px = S(Kind(1000)), py = S(Kind(1001));
    if (Abgewiesen(last::PruefeZahlentexte({&px, &py})))
        return;
    m_Daten.px = px;
    m_Daten.py = py;
    QDialog::accept();
}

// ---------------------------------------------------------------- 204

CKnotenlastDlg::CKnotenlastDlg(last::SKnotenlastDlg& daten, QWidget* eltern)
    : CLastdialog("Knotenlasten", eltern), m_Daten(daten)
{
    auto* ok = OkKnopf(1, "OK");
    auto* abbrechen = AbbruchKnopf("Abbrechen");
    Zeilen(*this,
           {{"Knoten-Nr.", Feld(1000, QString::number(daten.knoten)), "Knotendaten"},
            {"x-Koordinate", Feld(1001, Q(daten.x)), "Knotendaten"},
            {"y-Koordinate", Feld(1014, Q(daten.y)), "Knotendaten"},
            {"Kraft in x-Richtung [kN]", Feld(1016, Q(daten.Px)), "Äquivalente Knotenkräfte"},
            {"Kraft in y-Richtung [kN]", Feld(1017, Q(daten.Py)), "Äquivalente Knotenkräfte"},
            {"Verschiebung in x-Richtung [m]", Feld(1024, Q(daten.u)), "Vorgegebene Zwangsverschiebungen"},
            {"Verschiebung in y-Richtung [m]", Feld(1029, Q(daten.v)), "Vorgegebene Zwangsverschiebungen"}},
           {ok, abbrechen});
    // no start field of its own: the focus starts on the first field, as
    // the dialog manager puts it there
    Startfeld(1000);
}

// The node number is read as an integer and the loads and displacements are checked as number
// texts; the structure is filled only when both steps succeed.
void CKnotenlastDlg::accept()
{
    int knoten = 0;
    if (!LeseGanzeZahl(Kind(1000), knoten))
        return;
    const std::string px = S(Kind(1016)), py = S(Kind(1017)), u = S(Kind(1024)), v = S(Kind(1029));
    if (Abgewiesen(last::PruefeZahlentexte({&px, &py, &u, &v})))
        return;
    m_Daten.knoten = knoten;
    m_Daten.x = S(Kind(1001));
    m_Daten.y = S(Kind(1014));
    m_Daten.Px = px;
    m_Daten.Py = py;
    m_Daten.u = u;
    m_Daten.v = v;
    QDialog::accept();
}

// ---------------------------------------------------------------- 157

CPunktlastenDlg::CPunktlastenDlg(last::SPunktlastDlg& daten, QWidget* eltern)
    : CLastdialog("Punktlasten", eltern), m_Daten(daten)
{
    m_Daten.LoeschenAngefordert = 0;
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    // The callback stores the fields unchecked along with the request, so the caller also gets the
    // coordinates and the comment shown when the button was pressed.
    auto* loeschen = LoeschKnopf(m_Daten.LoeschenAngefordert, [this] { Uebernimm(); });
    Zeilen(*this,
           {{"x", Feld(1000, Q(daten.x)), "Koordinaten [m]"},
            {"y", Feld(1001, Q(daten.y)), "Koordinaten [m]"},
            {"X-Komponente der Kraft [kN]", Feld(1014, Q(daten.Px)), "Last"},
            {"Y-Komponente der Kraft [kN]", Feld(1015, Q(daten.Py)), "Last"},
            {nullptr, Feld(1016, Q(daten.kommentar)), "Kommentar"}},
           {ok, abbruch, loeschen});
    // The comment field 1016 takes free text and is therefore left out here, though it is the last
    // station of the Enter chain.
    Zeichenfilter({1000, 1001, 1014, 1015});
    Enterkette({1000, 1001, 1014, 1015, 1016});
    FestePosition();
    // Typing starts at the force, not at the coordinates; from there Enter leads over 1015 and
    // 1016 to OK.
    Startfeld(1014);
}

// Copies without checking. accept calls it after its check, the delete button without one.
void CPunktlastenDlg::Uebernimm()
{
    m_Daten.x = S(Kind(1000));
    m_Daten.y = S(Kind(1001));
    m_Daten.Px = S(Kind(1014));
    m_Daten.Py = S(Kind(1015));
    m_Daten.kommentar = S(Kind(1016));
}

void CPunktlastenDlg::accept()
{
    const std::string x = S(Kind(1000)), y = S(Kind(1001)), px = S(Kind(1014)), py = S(Kind(1015));
    if (Abgewiesen(last::PruefeZahlentexte({&x, &y, &px, &py})))
        return;
    Uebernimm();
    QDialog::accept();
}

// ---------------------------------------------------------------- 158

CLinienlastDlg::CLinienlastDlg(last::SLinienlastDlg& daten, QWidget* eltern)
    : CLastdialog("Linienlasten", eltern), m_Daten(daten)
{
    m_Daten.LoeschenAngefordert = 0;
    // Compares texts, not numbers: "1.00" and "1.0" would count as different. It has to be set
    // before the check box and the mirrors below, which both work from it.
    m_Daten.Konstant = daten.txAnfang == daten.txEnde && daten.tyAnfang == daten.tyEnde ? 1 : 0;
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    m_Konstant = Kasten(1025, "Linienlasten &konstant", m_Daten.Konstant == 1);
    Zeilen(*this,
           {{"Element", Feld(1000, Q(daten.element))},
            {"Kante", Feld(1001, Q(daten.kante))},
            {nullptr, m_Konstant},
            {"Anfangswert", Feld(1014, Q(daten.txAnfang)), "Horizontale Komponente"},
            {"Endwert", Feld(1015, Q(daten.txEnde)), "Horizontale Komponente"},
            {"Anfangswert", Feld(1016, Q(daten.tyAnfang)), "Vertikale Komponente"},
            {"Endwert", Feld(1017, Q(daten.tyEnde)), "Vertikale Komponente"}},
           {ok, abbruch});
    // While the flag is 1, the end values follow the start values as these are typed, separately
    // for the horizontal and the vertical component.
    Spiegle(1014, 1015, m_Daten.Konstant);
    Spiegle(1016, 1017, m_Daten.Konstant);
    // clicked is emitted for the user's click but not for setChecked, so ticking the box again in
    // here does not call the handler a second time. Whichever way the user clicks, the flag ends
    // at 1 and the mirrors are active.
    connect(m_Konstant, &QCheckBox::clicked, this, [this](bool an) {
        if (!an) {
            Meldung("Linienlasten können in dieser Version\nnur konstant eingegeben werden!");
            m_Konstant->setChecked(true);
        }
        m_Daten.Konstant = 1;
        Uebernimm();
    });
    Enterkette({1000, 1001, 1014, 1015, 1016, 1017});
    FestePosition();
    Startfeld(1014);
}

void CLinienlastDlg::Uebernimm()
{
    m_Daten.element = S(Kind(1000));
    m_Daten.kante = S(Kind(1001));
    m_Daten.txAnfang = S(Kind(1014));
    m_Daten.txEnde = S(Kind(1015));
    m_Daten.tyAnfang = S(Kind(1016));
    m_Daten.tyEnde = S(Kind(1017));
}

void CLinienlastDlg::accept()
{
    const std::string tx = S(Kind(1014)), ty = S(Kind(1016));
    if (Abgewiesen(last::PruefeZahlentexte({&tx, &ty})))
        return;
    Uebernimm();
    QDialog::accept();
}

// Cancelling is not neutral here: the four load values are set to a formatted zero, so a caller
// reading them afterwards finds no load. Esc and closing the window come through here as well.
void CLinienlastDlg::reject()
{
    m_Daten.txAnfang = m_Daten.txEnde = m_Daten.tyAnfang = m_Daten.tyEnde = FormatiereZahl(1, 2, 0.0);
    QDialog::reject();
}

// ---------------------------------------------------------------- 156

CFreieLinienlastDlg::CFreieLinienlastDlg(last::SFreieLinienlastDlg& daten, QWidget* eltern)
    : CLastdialog("Freie Linienlast", eltern), m_Daten(daten)
{
    // Decided by the two px texts, the same pair that the mirror below couples.
    m_Daten.Konstant = daten.px_links == daten.px_rechts ? 1 : 0;
    auto* ok = OkKnopf(1, "&OK");
    auto* loeschen = LoeschKnopf(m_Daten.LoeschenAngefordert, [this] { Uebernimm(); });
    m_Konstant = Kasten(1025, "Linienlasten &konstant", m_Daten.Konstant == 1);
    Zeilen(*this,
           {{"x von", Feld(1000, Q(daten.x_von))},
            {"y von", Feld(1001, Q(daten.y_von))},
            {"x nach", Feld(1014, Q(daten.x_nach))},
            {"y nach", Feld(1015, Q(daten.y_nach))},
            {"px links", Feld(1016, Q(daten.px_links))},
            {"px rechts", Feld(1017, Q(daten.px_rechts))},
            {"py links", Feld(1024, Q(daten.py_links))},
            {"py rechts", Feld(1029, Q(daten.py_rechts))},
            {"Kommentar", Feld(1030, Q(daten.kommentar))},
            {nullptr, m_Konstant}},
           {ok, loeschen});
    Spiegle(1016, 1017, m_Daten.Konstant);
    // The mirror reads m_Daten.Konstant at every change, so setting it here switches the coupling
    // on or off at once. Fields already filled keep their text until px links is edited again.
    connect(m_Konstant, &QCheckBox::clicked, this, [this](bool an) {
        m_Daten.Konstant = an ? 1 : 0;
        Uebernimm();
    });
    // The comment field 1030 is missing here on purpose of its free text, but it closes the Enter
    // chain below.
    Zeichenfilter({1000, 1001, 1014, 1015, 1016, 1017, 1024, 1029});
    Enterkette({1000, 1001, 1014, 1015, 1016, 1017, 1024, 1029, 1030});
    FestePosition();
    Startfeld(1016);
}

void CFreieLinienlastDlg::Uebernimm()
{
    m_Daten.x_von = S(Kind(1000));
    m_Daten.y_von = S(Kind(1001));
    m_Daten.x_nach = S(Kind(1014));
    m_Daten.y_nach = S(Kind(1015));
    m_Daten.px_links = S(Kind(1016));
    m_Daten.px_rechts = S(Kind(1017));
    m_Daten.py_links = S(Kind(1024));
    m_Daten.py_rechts = S(Kind(1029));
    m_Daten.kommentar = S(Kind(1030));
}

// Here the fields are stored first and checked in m_Daten itself, so the structure holds the typed
// texts even when a message keeps the dialog open.
void CFreieLinienlastDlg::accept()
{
    Uebernimm();
    if (m_Daten.px_links.empty() || m_Daten.px_rechts.empty()) {
        Meldung("Größe der Belastung ?", "Eingabe fehlt");
        return;
    }
    const auto& d = m_Daten;
    if (Abgewiesen(last::PruefeZahlentexte({&d.x_von, &d.y_von, &d.x_nach, &d.y_nach, &d.px_links, &d.px_rechts,
                                            &d.py_links, &d.py_rechts})))
        return;
    QDialog::accept();
}

// ---------------------------------------------------------------- 149

CLFNummerDlg::CLFNummerDlg(last::SLFNummerDlg& daten, QWidget* eltern)
    : CLastdialog("LF-Nummer eingeben", eltern), m_Daten(daten)
{
    m_Liste = new QComboBox(this);
    m_Liste->setObjectName(QStringLiteral("1013"));
    m_Liste->setEditable(true);
    // Otherwise Enter in the edit line would add the typed number to the list.
    m_Liste->setInsertPolicy(QComboBox::NoInsert);
    for (int n : daten.nummern)
        m_Liste->addItem(QString::number(n));
    // Has to follow the filling: the first item added to an empty combo box becomes the current
    // one and would overwrite the text.
    m_Liste->setEditText(Q(daten.text));
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    auto* hinweis = new QLabel(T("Einfacher: Cusor-Tasten\nUp + Down"), this);
    Zeilen(*this, {{"Nummer", m_Liste}, {nullptr, hinweis}}, {ok, abbruch});
    // Startfeld finds line edits by id only, so the combo box gets the focus directly.
    m_Liste->setFocus();
}

// The check also delivers the number in n; text and number are stored together and so always
// match.
void CLFNummerDlg::accept()
{
    const std::string text = m_Liste->currentText().toStdString();
    int n = 0;
    if (Abgewiesen(last::PruefeLastfallnummer(text, n)))
        return;
    m_Daten.text = text;
    m_Daten.nummer = n;
    QDialog::accept();
}

// ---------------------------------------------------------------- 152

CLastfallUebernahmeDlg::CLastfallUebernahmeDlg(last::SUebernahmeDlg& daten, QWidget* eltern)
    : CLastdialog("Übernahme eines LF", eltern), m_Daten(daten)
{
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    m_Addieren = Kasten(1025, "Lasten addieren (zur momentanen Eingabe)", daten.addieren != 0);
    // Position and path are file names and are converted with the file name encoding, in accept
    // back again through QFile::encodeName, while the other texts use the ordinary conversion.
    Zeilen(*this,
           {{"Position", Feld(1000, DateinameWieQFile(daten.position))},
            {"LF", Feld(1001, Q(daten.nummer))},
            {"Datenpfad", Feld(1014, DateinameWieQFile(daten.pfad))},
            {nullptr, m_Addieren}},
           {ok, abbruch});
    Enterkette({1000, 1001, 1014});
    Startfeld(1000);
}

void CLastfallUebernahmeDlg::accept()
{
    // Collected in a fresh structure and assigned as a whole at the end, so refused input changes
    // nothing. A member not set here would return to the caller with its default value.
    last::SUebernahmeDlg d;
    d.position = QFile::encodeName(Kind(1000)->text()).toStdString();
    d.nummer = S(Kind(1001));
    d.pfad = QFile::encodeName(Kind(1014)->text()).toStdString();
    d.addieren = m_Addieren->isChecked() ? 1 : 0;
    int n = 0;
    // n serves only to test that the field holds an integer; the number itself is handed on as
    // text.
    if (!LeseGanzeZahl(Kind(1001), n))
        return;
    if (Abgewiesen(last::PruefeUebernahme(d)))
        return;
    m_Daten = d;
    QDialog::accept();
}

// ---------------------------------------------------------------- 195

CLastfaelleDlg::CLastfaelleDlg(last::SLastfaelleDlg& daten, QWidget* eltern)
    : CLastdialog("Lastfälle", eltern), m_Daten(daten)
{
    m_Liste = new QListWidget(this);
    m_Liste->setObjectName(QStringLiteral("1028"));
    ZeigeEintraegeGanz(m_Liste);
    // Several load cases can be marked with Shift or Ctrl and deleted in one go.
    m_Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const std::string& e : daten.eintraege)
        m_Liste->addItem(Q(e));
    // Sorts by text, so "10" would come before "2". Positions in the list no longer match those in
    // daten.eintraege, which is why accept returns the texts and not indices.
    m_Liste->sortItems();
    // Deleting is the confirming action of this dialog, so its button is the default one and runs
    // accept.
    auto* loeschen = OkKnopf(1, "&Löschen");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    Zeilen(*this, {{nullptr, m_Liste}}, {loeschen, abbruch});
    FestePosition();
}

void CLastfaelleDlg::accept()
{
    // Removes an earlier selection; confirming with nothing marked yields an empty list.
    m_Daten.gewaehlt.clear();
    for (const QListWidgetItem* e : m_Liste->selectedItems())
        m_Daten.gewaehlt.push_back(e->text().toStdString());
    QDialog::accept();
}

// ---------------------------------------------------------------- 198

CTitelDlg::CTitelDlg(last::STitelDlg& daten, QWidget* eltern)
    : CLastdialog("Titel des Lastfalls", eltern), m_Daten(daten)
{
    auto* ok = OkKnopf(1, "OK");
    auto* abbrechen = AbbruchKnopf("Abbrechen");
    Zeilen(*this, {{nullptr, Feld(1000, Q(daten.titel))}}, {ok, abbrechen});
    Kind(1000)->setMinimumWidth(400);
    Startfeld(1000);
}

// The title is stored only when PruefeTitel has no objection; otherwise the old one stays.
void CTitelDlg::accept()
{
    const std::string t = S(Kind(1000));
    if (Abgewiesen(last::PruefeTitel(t)))
        return;
    m_Daten.titel = t;
    QDialog::accept();
}

// ---------------------------------------------------------------- 197

CSkalierungDlg::CSkalierungDlg(last::SSkalierungDlg& daten, QWidget* eltern)
    : CLastdialog("Skalierung der Zeichnung", eltern), m_Daten(daten)
{
    auto* ok = OkKnopf(1, "&OK");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    Zeilen(*this,
           {{"Linienlasten", Feld(1000, Q(daten.a))},
            {"Einzelkräfte", Feld(1014, Q(daten.c))},
            {nullptr, new QLabel(T("Alternativ: +/- Tasten"), this)}},
           {ok, abbruch});
    for (int id : {1000, 1014}) {
        // a sign typed into either field ends the dialog as OK does
        connect(Kind(id), &QLineEdit::textEdited, this, [this](const QString& t) {
            if (t.contains(QLatin1Char('+')) || t.contains(QLatin1Char('-')))
                accept();
        });
    }
    Startfeld(1000);
}

// Takes the texts over without a number check, so a sign typed as a shortcut reaches the caller as
// part of the text.
void CSkalierungDlg::accept()
{
    m_Daten.a = S(Kind(1000));
    m_Daten.c = S(Kind(1014));
    QDialog::accept();
}

// ---------------------------------------------------------------- 153

CLFSpeichernDlg::CLFSpeichernDlg(last::SLFSpeichernDlg& daten, QWidget* eltern)
    : CLastdialog("LF Speichern", eltern), m_Daten(daten)
{
    // Must come before the title field is built from it. For load case 7 the suggestion is
    // "Lastfall 7".
    if (daten.titel.empty())
        daten.titel = FormatiereC("Lastfall %i", daten.nummer);
    auto* ok = OkKnopf(1, "&OK");
    auto* ende = Knopf(1006, "OK + Ende");
    auto* abbruch = AbbruchKnopf("&Abbruch");
    // Closes with a result code of its own, by which the caller can tell "OK and end" from a plain
    // OK. Since done does not pass through accept, the values have to be checked and stored here
    // first.
    connect(ende, &QPushButton::clicked, this, [this] {
        if (Uebernimm())
            done(last::DialogOkUndEnde);
    });
    Zeilen(*this,
           {{"Speichern als Lastfall Nummer ", Feld(1000, QString::number(daten.nummer))},
            {"Titel", Feld(1001, Q(daten.titel))}},
           {ok, ende, abbruch});
    FestePosition();
    Startfeld(1000);
}

// Checks and stores for both OK buttons; false means a message was shown and m_Daten is untouched.
bool CLFSpeichernDlg::Uebernimm()
{
    int n = 0;
    if (Abgewiesen(last::PruefeLastfallnummer(S(Kind(1000)), n)))
        return false;
    const std::string titel = S(Kind(1001));
    // A size of 79 still passes, 80 is refused.
    if (titel.size() > 79) {
        Meldung("Der Titel ist zu lang (höchstens 79 Zeichen).", "Fehler");
        return false;
    }
    // Narrowed to 16 bits only after PruefeLastfallnummer has accepted the number.
    m_Daten.nummer = static_cast<std::int16_t>(n);
    m_Daten.titel = titel;
    return true;
}

void CLFSpeichernDlg::accept()
{
    if (Uebernimm())
        QDialog::accept();
}

} // namespace lastfenster
