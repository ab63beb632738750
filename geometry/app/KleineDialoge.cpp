/*
 * Builds three small dialogs wholly in their constructors and hands the input out through
 * accessors once the user has pressed OK. The name and font dialogs share one helper for the
 * button column, while the listing dialog puts its buttons in a row and loads its file itself.
 * Widgets carry control numbers as object names: 1 for OK, 2 for cancel, 1000 for the text. Only
 * the font dialog checks its input; the other two connect OK straight to accept.
 */
#include "KleineDialoge.h"

#include "Dialoghilfen.h"
#include "Eingabehilfen.h"
#include "Plattform.h"
#include "Positionsdateien.h"
#include "QtDateinamen.h"
#include "QtPlattform.h"
#include "Tabelleneingabe.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace geofenster {

namespace {

// OK (1, default; text is its caption) over Abbruch (2, rejects) in a column for
// the right of a dialog; the caller connects the OK button.
QVBoxLayout* OkAbbruchSpalte(QDialog* d, const char* text, QPushButton*& ok)
{
    ok = new QPushButton(QString::fromUtf8(text), d);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* abbruch = new QPushButton(QString::fromUtf8("&Abbruch"), d);
    abbruch->setObjectName(QStringLiteral("2"));
    QObject::connect(abbruch, &QPushButton::clicked, d, &QDialog::reject);
    // The column has no owner yet; it gets one when the caller adds it to a layout of the dialog.
    auto* spalte = new QVBoxLayout;
    spalte->addWidget(ok);
    spalte->addWidget(abbruch);
    return spalte;
}

} // namespace

CSpeichernDlg::CSpeichernDlg(const std::string& name, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString::fromUtf8("Speichern"));
    m_Name = new QLineEdit(DateinameWieQFile(name), this);
    m_Name->setObjectName(QStringLiteral("1000"));
    Grossbuchstaben(m_Name);
    QPushButton* ok = nullptr;
    auto* rechts = OkAbbruchSpalte(this, "&OK", ok);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(QString::fromUtf8("Position"), this));
    links->addWidget(m_Name);
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(rechts);
    m_Name->setFocus();
    m_Name->selectAll();
}

std::string CSpeichernDlg::Name() const
{
    // The bytes follow Qt's encoding for file names, the reverse of the conversion in the
    // constructor, so that the result can name a file directly.
    return QFile::encodeName(m_Name->text()).toStdString();
}

CFontDlg::CFontDlg(const std::string& text, QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString::fromUtf8("Font"));
    m_Text = new QLineEdit(QString::fromStdString(text), this);
    m_Text->setObjectName(QStringLiteral("1000"));
    QPushButton* ok = nullptr;
    auto* rechts = OkAbbruchSpalte(this, "OK", ok);
    connect(ok, &QPushButton::clicked, this, &CFontDlg::OnOK);
    auto* links = new QHBoxLayout;
    links->addWidget(m_Text);
    links->addWidget(new QLabel(QString::fromUtf8("Größe"), this));
    auto* zeile = new QHBoxLayout(this);
    zeile->addLayout(links);
    zeile->addLayout(rechts);
    m_Text->setFocus();
    m_Text->selectAll();
}

// Stands between the OK button and accept. m_Schriftgroesse is filled here, so the accessor is
// worth reading only after acceptance; before the first OK it gives 0.
void CFontDlg::OnOK()
{
    std::string fehler;
    if (!geo::LeseSchriftgroesse(m_Text->text().toStdString(), m_Schriftgroesse, fehler)) {
        Meldung(fehler, "Fehler", Knoepfe::Ok, Symbol::Fehler);
        m_Text->setFocus();
        m_Text->selectAll();
        return;
    }
    accept();
}

CDateiD1Dlg::CDateiD1Dlg(QWidget* eltern) : QDialog(eltern)
{
    setWindowTitle(QString::fromUtf8("Datei D1  Abmessungen der Scheibe"));
    m_Text = new QPlainTextEdit(this);
    m_Text->setObjectName(QStringLiteral("1000"));
    // Without wrapping and with one width for all characters, the columns of the listing stay
    // under each other.
    m_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    SetzeEigeneSchrift(m_Text, Festbreitschrift(9));
    auto* ok = new QPushButton(QString::fromUtf8("OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* abbrechen = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    abbrechen->setObjectName(QStringLiteral("2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_Text);
    spalte->addLayout(knoepfe);
    resize(690, 500);

    std::string text, pfad;
    // A missing file is reported while the constructor still runs, so the message comes before the
    // dialog itself is shown.
    if (!geo::LeseD1(text, pfad))
        Meldung(FormatiereC("Es wurde noch keine Diskretisierung vorgenommen. Die Datei %s fehlt.", pfad.c_str()),
                "Fehlende Eingabe");
    m_Text->setPlainText(QString::fromStdString(text));
    // With the focus on OK, Enter closes the dialog; in the text field it would add a line.
    ok->setFocus();
}

} // namespace geofenster
