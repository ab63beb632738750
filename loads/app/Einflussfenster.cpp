/*
 * Builds three dialogs whose controls are bound to a record by reference, so that the record, not
 * the control, holds the state. The helpers of the base class create the controls, place them in
 * the current row of the current grid and remember which string or int belongs to which control.
 * An edit or click first writes to the record, then runs its handler, then calls Aktualisiere,
 * which copies the bound values back. The record must therefore outlive the dialog, and each
 * constructor ends with Aktualisiere once its controls exist.
 */
#include "Einflussfenster.h"

#include "Dialoghilfen.h"
#include "QtPlattform.h"
#include "Quelltext.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace lastfenster {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

CEinflussdialog::CEinflussdialog(const char* titel, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T(titel));
    m_Raster = new QGridLayout(this);
}

// Redirects the helpers into the box by swapping m_Raster and m_Zeile while inhalt runs. If the
// dialog stands at row 2, the group's rows count from 0 in its own grid, then the box takes row 2
// and the dialog goes on at row 3. The old values sit in locals, so groups may be nested.
void CEinflussdialog::Gruppe(const char* titel, const std::function<void()>& inhalt)
{
    auto* box = new QGroupBox(T(titel), this);
    QGridLayout* dialog = m_Raster;
    const int zeile = m_Zeile;
    m_Raster = new QGridLayout(box);
    m_Zeile = 0;
    inhalt();
    m_Raster = dialog;
    m_Zeile = zeile;
    m_Raster->addWidget(box, m_Zeile++, 0, 1, 3);
}

// Makes and binds the field but does not place it; the caller hands the result to Zeile. The
// reference to text is kept for the dialog's lifetime.
QLineEdit* CEinflussdialog::Feld(int id, std::string& text, std::function<void()> handler)
{
    auto* f = Nummer(new QLineEdit(Q(text), this), id);
    m_Felder.push_back({f, &text});
    // textEdited comes from user input only, not from setText, so a handler that changes other
    // fields cannot set off their handlers in turn.
    connect(f, &QLineEdit::textEdited, this, [this, &text, handler](const QString& neu) {
        // The handler gets no argument and reads the record, so the new text must be stored first.
        text = neu.toStdString();
        if (handler)
            handler();
        Aktualisiere();
    });
    return f;
}

void CEinflussdialog::Anzeige(int id, const char* beschriftung, const std::string& text)
{
    auto* l = Nummer(new QLabel(Q(text), this), id);
    // Keeps the address of text, so a temporary string must not be passed here.
    m_Anzeigen.push_back({l, &text});
    m_Raster->addWidget(new QLabel(T(beschriftung), this), m_Zeile, 0);
    m_Raster->addWidget(l, m_Zeile++, 1);
}

QRadioButton* CEinflussdialog::Radio(int id, const char* text, int& gruppe, int wert, std::function<void()> handler)
{
    auto* r = Nummer(new QRadioButton(T(text), this), id);
    // With Qt's own exclusivity the checked button of a group could not be unchecked by
    // setChecked(false). Which button is on is decided solely by comparing the group's int with
    // wert in Aktualisiere.
    r->setAutoExclusive(false);
    m_Radios.push_back({r, &gruppe, wert});
    connect(r, &QRadioButton::clicked, this, [this, &gruppe, wert, handler] {
        // A click on the button already on switches it off in Qt; the value stays wert and
        // Aktualisiere checks it again.
        gruppe = wert;
        if (handler)
            handler();
        Aktualisiere();
    });
    m_Raster->addWidget(r, m_Zeile++, 0, 1, 2);
    return r;
}

void CEinflussdialog::Knopf(int id, const char* text, std::function<void()> handler)
{
    auto* k = Nummer(new QPushButton(T(text), this), id);
    // Push buttons in a QDialog are auto-default unless told otherwise, and one of them would then
    // take the Enter key that keyPressEvent handles.
    k->setAutoDefault(false);
    k->setDefault(false);
    connect(k, &QPushButton::clicked, this, [this, handler] {
        if (handler)
            handler();
        Aktualisiere();
    });
    m_Raster->addWidget(k, m_Zeile++, 2);
}

void CEinflussdialog::Aktualisiere()
{
    for (const SFeld& f : m_Felder) {
        const QSignalBlocker sperre(f.feld);
        // setText moves the text cursor to the end. As this runs after every keystroke, the field
        // being typed in is left alone unless its handler changed the text.
        if (f.feld->text() != Q(*f.text))
            f.feld->setText(Q(*f.text));
    }
    for (const auto& [w, text] : m_Anzeigen)
        static_cast<QLabel*>(w)->setText(Q(*text));
    for (const SRadio& r : m_Radios) {
        const QSignalBlocker sperre(r.knopf);
        // With the int at 1, the button with wert 1 goes on and those with 0 and 2 go off; a value
        // that no button has leaves them all off.
        r.knopf->setChecked(*r.gruppe == r.wert);
    }
}

void CEinflussdialog::keyPressEvent(QKeyEvent* taste)
{
    // no default button: Enter issues the plain OK command, which ends the
    // dialog with the fields taken and nothing computed
    if (taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // The other keys keep their QDialog meaning, among them Esc, which rejects.
    QDialog::keyPressEvent(taste);
}

void CEinflussdialog::Zeile(const char* text, QWidget* feld)
{
    m_Raster->addWidget(new QLabel(T(text), this), m_Zeile, 0);
    m_Raster->addWidget(feld, m_Zeile++, 1);
}

void CEinflussdialog::Spannungskomponenten(int& komponente)
{
    Radio(1019, "Sigma xx", komponente, 0, {});
    Radio(1020, "Sigma yy", komponente, 1, {});
    Radio(1021, "Sigma xy", komponente, 2, {});
}

void CEinflussdialog::OkUndAbbrechen(std::function<bool()> ok)
{
    Knopf(1053, "OK", [this, ok] {
        // When ok() returns false the dialog stays open, and the Aktualisiere that Knopf runs
        // afterwards shows what ok() changed in the record.
        if (ok())
            accept();
    });
    // Accepts without calling ok(), so the dialog's result code does not tell this button from OK.
    Knopf(1007, "Abbrechen", [this] { accept(); });
}

// ---------------------------------------------------------------- 207

CEinflussPunktwertDlg::CEinflussPunktwertDlg(last::SEinflussPunktwertDlg& daten, QWidget* eltern)
    : CEinflussdialog("Einflussfunktion für Punktwert", eltern), m_Daten(daten)
{
    auto& d = m_Daten;
    // Set before the controls are filled, so the dialog opens on Sigma xx whatever the record
    // held.
    d.komponente = 0;
    Anzeige(1054, "Elementlänge (a) =", d.a);
    Anzeige(1055, "Elementhöhe  (b) =", d.b);
    Gruppe("Element:", [&] { Zeile("Elementnummer:", Feld(1056, d.element, [&d] { d.ElementGeaendert(); })); });
    Koordinatenzeilen(d);
    Gruppe("Einflussfunktion für Spannung:", [&] { Spannungskomponenten(d.komponente); });
    OkUndAbbrechen([&d] { return d.Ok(); });
    Aktualisiere();
}

// ---------------------------------------------------------------- 211

CEinflussKnotenpunktDlg::CEinflussKnotenpunktDlg(last::SEinflussKnotenpunktDlg& daten, QWidget* eltern)
    : CEinflussdialog("Einflussfunktion für Knotenpunkt", eltern), m_Daten(daten)
{
    auto& d = m_Daten;
    d.komponente = 0;
    Gruppe("Knoten:", [&] {
        // Only the number can be edited; x and y are labels that follow the record after
        // KnotenGeaendert has run.
        Zeile("Knotennummer:", Feld(1069, d.knoten, [&d] { d.KnotenGeaendert(); }));
        Anzeige(1070, "x =", d.x);
        Anzeige(1071, "y =", d.y);
    });
    Spannungskomponenten(d.komponente);
    OkUndAbbrechen([&d] { return d.Ok(); });
    Aktualisiere();
}

// ---------------------------------------------------------------- 208

CEinflussIntegraleGroesseDlg::CEinflussIntegraleGroesseDlg(last::SEinflussIntegralDlg& daten, QWidget* eltern)
    : CEinflussdialog("Einflussfunktion für integrale Größe", eltern), m_Daten(daten)
{
    auto& d = m_Daten;
    d.art = 0;
    // The cut direction is kept from the record and picks the first stress: richtung 0
    // (horizontal) gives 2, Sigma yy, and any other value gives 0, Sigma xx.
    d.komponente = d.richtung == 0 ? 2 : 0;
    Gruppe("Schnittart:", [&] {
        Radio(1021, "Kompletter Schnitt", d.art, 0, [&d] { d.ArtGewaehlt(0); });
        Radio(1022, "Teilschnitt", d.art, 1, [&d] { d.ArtGewaehlt(1); });
    });
    Gruppe("Schnittrichtung:", [&] {
        Radio(1019, "Horizontaler Schnitt", d.richtung, 0, [&d] { d.RichtungGewaehlt(0); });
        Radio(1020, "Vertikaler Schnitt", d.richtung, 1, [&d] { d.RichtungGewaehlt(1); });
    });
    Gruppe("Elemente:", [&] {
        Zeile("von:", Feld(1063, d.von, [&d] { d.VonGeaendert(); }));
        Zeile("bis:", Feld(1064, d.bis, [&d] { d.BisGeaendert(); }));
    });
    Anzeige(1054, "Elementlänge (a) =", d.a);
    Anzeige(1055, "Elementhöhe  (b) =", d.b);
    Koordinatenzeilen(d);
    // The values differ from those of Spannungskomponenten: here 1 is Sigma xy and 2 is Sigma yy.
    // The numbers 1019 to 1021 are already taken by the cut choices above, and Aktualisiere finds
    // controls by number.
    Radio(1023, "Sigma xx", d.komponente, 0, {});
    Radio(1040, "Sigma xy", d.komponente, 1, {});
    Radio(1067, "Sigma yy", d.komponente, 2, {});
    Radio(1068, "Sigma yx", d.komponente, 3, {});
    OkUndAbbrechen([&d] { return d.Ok(); });
    Aktualisiere();
}

void CEinflussIntegraleGroesseDlg::Aktualisiere()
{
    // The base refreshes texts and choices first; this override adds which controls are enabled,
    // so it follows every edit and click as well.
    CEinflussdialog::Aktualisiere();
    const bool x = m_Daten.XHaelfteAktiv(), vonBis = m_Daten.VonBisAktiv();
    auto setze = [this](int id, bool an) {
        // findChild searches the group boxes too; a number without a control is skipped.
        if (QWidget* w = findChild<QWidget*>(QString::number(id)))
            w->setEnabled(an);
    };
    // The x coordinates with their button and Sigma xx and xy form one half, the y coordinates
    // with Sigma yy and yx the other. Exactly one half is enabled at a time.
    for (int id : {1057, 1061, 1051, 1023, 1040})
        setze(id, x);
    for (int id : {1058, 1062, 1052, 1067, 1068})
        setze(id, !x);
    setze(1063, vonBis);
    setze(1064, vonBis);
}

} // namespace lastfenster
