/*
 * Builds small input and display dialogs from shared helpers for numbered buttons, fields and the
 * OK/cancel column. The input stays text in the dialogs; reading and checking it is left to
 * functions of geo. Where a check can fail, accept is overridden: it shows the error, goes back to
 * the field and returns without calling QDialog::accept, so the dialog stays open. The tolerance
 * and snapping dialogs hand their values to geo in accept, while the rectangle, helper line and
 * title dialogs give out their text through accessors.
 */
#include "RuhendeDialoge.h"

#include "Dialoghilfen.h"
#include "Geometrietabellen.h"
#include "Kleineingaben.h"
#include "Plattform.h"
#include "QtDateinamen.h"
#include "QtPlattform.h"
#include "Quelltext.h"
#include "Symbole.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace geofenster {

namespace {

QPushButton* Knopf(QWidget* eltern, int id, const char* text)
{
    auto* k = new QPushButton(T(text), eltern);
    // The number becomes the object name, by which a button can be found again later, as the
    // rectangle dialog does with its OK button.
    Nummer(k, id);
    return k;
}

QLineEdit* Feld(QWidget* eltern, int id, const std::string& text = {})
{
    auto* f = new QLineEdit(QString::fromStdString(text), eltern);
    Nummer(f, id);
    return f;
}

// OK and the cancel button ("&Abbruch" or "Abbrechen") in a column at the right.
QVBoxLayout* Knopfspalte(QDialog* d, const char* ok, const char* abbruch, bool okVorgabe)
{
    auto* okKnopf = Knopf(d, 1, ok);
    // With okVorgabe false neither button is a default one, so QDialog presses nothing on Enter;
    // the rectangle dialog needs this for its own handling of the key.
    okKnopf->setDefault(okVorgabe);
    okKnopf->setAutoDefault(okVorgabe);
    auto* abbruchKnopf = Knopf(d, 2, abbruch);
    abbruchKnopf->setAutoDefault(false);
    // accept is virtual, so a click runs the override of the derived dialog with its checks,
    // although the base class is named here.
    QObject::connect(okKnopf, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(abbruchKnopf, &QPushButton::clicked, d, &QDialog::reject);
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(okKnopf);
    spalte->addWidget(abbruchKnopf);
    spalte->addStretch();
    return spalte;
}

void Fehler(const std::string& text)
{
    Meldung(text, "Fehler");
}

} // namespace

// ---------------------------------------------------------------- rectangle

CRechteckscheibeDlg::CRechteckscheibeDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Rechteckige Scheibe"));
    m_X = Feld(this, 1000);
    m_Y = Feld(this, 1005);
    auto* knoepfe = Knopfspalte(this, "&OK", "&Abbruch", false);
    // Knopfspalte returns only the layout, so the OK button is looked up by its number. This must
    // follow the call above, which creates it; keyPressEvent later gives it the focus.
    m_Ok = findChild<QPushButton*>(QStringLiteral("1"));
    auto* felder = new QGridLayout;
    felder->addWidget(new QLabel(T("Koordinaten der oberen rechten Ecke"), this), 0, 0, 1, 2);
    felder->addWidget(new QLabel(T("x"), this), 1, 0);
    felder->addWidget(m_X, 1, 1);
    felder->addWidget(new QLabel(T("y"), this), 2, 0);
    felder->addWidget(m_Y, 2, 1);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(felder);
    zeile->addLayout(knoepfe);
    WaehleFeld(m_X);
}

std::string CRechteckscheibeDlg::X() const
{
    return m_X->text().toStdString();
}

std::string CRechteckscheibeDlg::Y() const
{
    return m_Y->text().toStdString();
}

// Takes both Enter keys away from QDialog, so that a user can type x, Enter, y, Enter and confirm
// with a third Enter. Confirming goes through accept below and so through its check.
void CRechteckscheibeDlg::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        // Enter walks x, y, OK
        if (focusWidget() == m_X)
            WaehleFeld(m_Y);
        else if (focusWidget() == m_Y)
            m_Ok->setFocus();
        else
            accept();
        return;
    }
    // Other keys keep their usual meaning, above all Escape, which rejects the dialog.
    QDialog::keyPressEvent(ereignis);
}

void CRechteckscheibeDlg::accept()
{
    float b = 0.0f, h = 0.0f;
    std::string fehler;
    if (!geo::LeseRechteck(X(), Y(), b, h, fehler)) {
        Fehler(fehler);
        // b starts at 0, so a value above 0 means that x was read and the error concerns y. With x
        // "5" and an unreadable y, b is 5 and y is chosen; if b is still 0, x is. This relies on
        // LeseRechteck filling b before it refuses y.
        WaehleFeld(b > 0.0f ? m_Y : m_X);
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- helper line

CHilfslinieDlg::CHilfslinieDlg(const std::string& koordinate, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Hilfslinie"));
    m_Feld = Feld(this, 1000, koordinate);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(T("Koordinate [m]"), this));
    links->addWidget(m_Feld);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    // Here OK is the default button, so Enter in the field accepts at once.
    zeile->addLayout(Knopfspalte(this, "&OK", "&Abbruch", true));
    WaehleFeld(m_Feld);
}

std::string CHilfslinieDlg::Koordinate() const
{
    // The text is given out as typed; this dialog does not check whether it is a number.
    return m_Feld->text().toStdString();
}

// ---------------------------------------------------------------- title

CTitelDlg::CTitelDlg(const std::string& titel, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Titel des Projekts"));
    m_Feld = Feld(this, 1000, titel);
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(new QLabel(T("Titel "), this));
    // The stretch factor 1 gives the field the spare width when the dialog is made wider.
    zeile->addWidget(m_Feld, 1);
    zeile->addLayout(Knopfspalte(this, "OK", "Abbrechen", true));
    resize(490, 70);
    WaehleFeld(m_Feld);
}

std::string CTitelDlg::Titel() const
{
    return m_Feld->text().toStdString();
}

void CTitelDlg::accept()
{
    // A result that holds a value is the error text; an empty one means that the title is
    // accepted.
    if (const auto fehler = geo::PruefeTitel(Titel())) {
        Fehler(*fehler);
        WaehleFeld(m_Feld);
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- tolerance

CToleranzDlg::CToleranzDlg(QWidget* eltern) : QDialog(eltern), m_Wert(geo::Punkttoleranz)
{
    setWindowTitle(T("Toleranzmaß (interne Variable)"));
    // m_Wert holds the exact number and m_Gezeigt the text made from it. Both are kept because
    // accept hands them over with the final text, so that an untouched field can be told from an
    // edited one.
    m_Gezeigt = geo::ToleranzText(m_Wert);
    m_Feld = Feld(this, 1000, m_Gezeigt);
    auto* standard = Knopf(this, 1008, "Standardeinstellung");
    standard->setAutoDefault(false);
    connect(standard, &QPushButton::clicked, this, &CToleranzDlg::OnStandardeinstellung);
    auto* links = new QVBoxLayout;
    auto* feldzeile = new QHBoxLayout;
    feldzeile->addWidget(m_Feld);
    feldzeile->addWidget(new QLabel(T("Toleranz [m]"), this));
    links->addLayout(feldzeile);
    for (const char* z : {"Endpunkte von Linien fallen rechnerisch zusammen,",
                          "wenn sie diesen Abstand unterschreiten. Sie sollten ",
                          "dieses Maß in der Regel nicht ändern. Nur bei sehr",
                          "kleinen Scheiben ( < 1.0 m Kantenlänge) kann es ",
                          "sinnvoll sein, die Toleranz zu verkleinern."})
        links->addWidget(new QLabel(T(z), this));
    links->addWidget(standard);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(Knopfspalte(this, "OK", "Abbrechen", true));
    WaehleFeld(m_Feld);
}

void CToleranzDlg::OnStandardeinstellung()
{
    // FMARGIN gets the standard value; the running tolerance stays until OK
    m_Gezeigt = geo::SchreibeStandardtoleranz();
    // Value and shown text must change together, since accept passes them on as a pair. After this
    // button the pair stands for 0.05 m, no longer for the tolerance with which the dialog was
    // opened.
    m_Wert = 0.05f;
    m_Feld->setText(QString::fromStdString(m_Gezeigt));
}

void CToleranzDlg::accept()
{
    std::string fehler;
    // On refusal the pair of value and shown text stays in the members, and the user can correct
    // the field and press OK again.
    if (!geo::UebernehmeToleranz(m_Wert, m_Gezeigt, m_Feld->text().toStdString(), fehler)) {
        Fehler(fehler);
        WaehleFeld(m_Feld);
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- snapping

CFangenDlg::CFangenDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Fangen"));
    m_Aktiv = new QCheckBox(T("aktiv"), this);
    m_Aktiv->setObjectName(QStringLiteral("1022"));
    m_Aktiv->setChecked(geo::FangenEin == 1);
    m_Gezeigt = geo::FangradiusText(geo::Fangradius);
    m_Radius = Feld(this, 1000, m_Gezeigt);
    // The list has neither a minus sign nor an exponent letter, so only plain decimal numbers with
    // a point or comma can be typed. The filter belongs to the field and is deleted with it.
    m_Radius->installEventFilter(new CZeichenfilter(T("0123456789., "), m_Radius));
    // The first state is set by hand, because the connection below reports only later changes of
    // the check box.
    m_Radius->setEnabled(m_Aktiv->isChecked());
    connect(m_Aktiv, &QCheckBox::toggled, m_Radius, &QLineEdit::setEnabled);
    auto* links = new QVBoxLayout;
    links->addWidget(m_Aktiv);
    auto* feldzeile = new QHBoxLayout;
    feldzeile->addWidget(m_Radius);
    feldzeile->addWidget(new QLabel(T("Fangradius [m]"), this));
    links->addLayout(feldzeile);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(Knopfspalte(this, "&OK", "&Abbruch", true));
}

void CFangenDlg::accept()
{
    // Nothing is refused here, so OK closes the dialog in any case. The radius text is handed over
    // even when snapping is switched off, since a disabled field still has its text.
    geo::UebernehmeFangen(m_Gezeigt, m_Radius->text().toStdString(), m_Aktiv->isChecked() ? 1 : 0);
    QDialog::accept();
}

// ---------------------------------------------------------------- drawing info

CZeichnungsinfoDlg::CZeichnungsinfoDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString());
    m_Text = new QPlainTextEdit(this);
    m_Text->setObjectName(QStringLiteral("1000"));
    m_Text->setReadOnly(true);
    auto* spalte = new QVBoxLayout(this);
    // Without margins the text fills the whole window.
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->addWidget(m_Text);
    resize(300, 250);
    // The text is fetched once, while the dialog is built; later changes of the drawing do not
    // appear in it.
    m_Text->setPlainText(QString::fromStdString(geo::SchreibeZeichnungsinfo()));
    m_Text->setFocus();
}

// ---------------------------------------------------------------- about

CInfoDlg::CInfoDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Info über MOLTU"));
    auto* symbol = new QLabel(this);
    symbol->setPixmap(Programmsymbol().pixmap(32, 32));
    auto* texte = new QVBoxLayout;
    texte->addWidget(new QLabel(T("MOLTU, Version 1.0"), this));
    texte->addWidget(new QLabel(T("Grafische Eingabe + Maskeneingabe zu ZELPAR"), this));
    auto* ok = Knopf(this, 1, "OK");
    // There is no cancel button; Enter presses OK, and Escape still rejects as in any QDialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(symbol);
    zeile->addLayout(texte);
    // Top alignment keeps the button at its own height beside the texts.
    zeile->addWidget(ok, 0, Qt::AlignTop);
}

// ---------------------------------------------------------------- directory

CDirectoryDlg::CDirectoryDlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(T("Directory"));
    m_Laufwerke = new QComboBox(this);
    m_Laufwerke->setObjectName(QStringLiteral("1029"));
    m_Ordner = new QListWidget(this);
    m_Ordner->setObjectName(QStringLiteral("1047"));
    ZeigeEintraegeGanz(m_Ordner);
    m_Auswahl = Feld(this, 1000);
    ZeigeGanz(m_Auswahl);
    // mount points, the root first
    QStringList punkte;
    // Several volumes can report the same root path; it is listed once, and volumes that are not
    // valid are left out.
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && !punkte.contains(s.rootPath()))
            punkte.append(s.rootPath());
    // The root is taken out before sorting and put back in front, so it comes first and exactly
    // once, even if it was not among the volumes. For example /home, / and /boot become /, /boot,
    // /home.
    punkte.removeAll(QStringLiteral("/"));
    punkte.sort();
    punkte.prepend(QStringLiteral("/"));
    m_Laufwerke->addItems(punkte);
    const QString arbeit = DateinameWieQFile(geo::Programmverzeichnis);
    // Only the first character is compared, and the first match wins. A directory such as /home/x
    // begins with "/", so the root entry is chosen; an empty directory skips the comparison and
    // leaves the box on its first entry.
    for (int i = 0; i < m_Laufwerke->count(); ++i)
        if (!arbeit.isEmpty() && m_Laufwerke->itemText(i).startsWith(arbeit.left(1))) {
            m_Laufwerke->setCurrentIndex(i);
            break;
        }
    // Takes only directories whose names begin with ZOZEVAV, sorted by name; upper and lower case
    // are not told apart, as QDir::CaseSensitive is not given. An empty path makes QDir look in
    // the current directory.
    const QStringList ordner =
        QDir(arbeit).entryList({QStringLiteral("ZOZEVAV*")}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    m_Ordner->addItems(ordner);
    connect(m_Ordner, &QListWidget::currentTextChanged, this, [this](const QString& text) {
        // The folder name goes to geo as file name bytes, and the position name that comes back is
        // converted again for display. Moving through the list therefore replaces whatever stood
        // in the field.
        m_Auswahl->setText(DateinameWieQFile(geo::PositionAusOrdnername(QFile::encodeName(text).toStdString())));
    });
    auto* links = new QVBoxLayout;
    links->addWidget(m_Laufwerke);
    links->addWidget(m_Ordner);
    links->addWidget(m_Auswahl);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(Knopfspalte(this, "OK", "&Abbruch", true));
}

// ---------------------------------------------------------------- hint

CHinweisDlg::CHinweisDlg(QWidget* eltern) : QDialog(eltern)
{
    auto* feld = Feld(this, 1000);
    auto* knopf = Knopf(this, 1008, "");
    // The user cannot press a hidden button; its click can only come from code that finds it by
    // its number.
    knopf->hide();
    connect(knopf, &QPushButton::clicked, this, [] { Plattform().Signalton(); });
    auto* zeile = new QHBoxLayout(this);
    zeile->addWidget(feld);
}

// Gives a tone and leaves out QDialog::accept, so the dialog stays open and ends only by
// rejection, with Escape or the close box.
void CHinweisDlg::accept()
{
    Plattform().Signalton();
}

} // namespace geofenster
