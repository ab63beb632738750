/*
 * Shows text files in modal dialogs. Each text dialog loads its file in its constructor, converted
 * to UTF-8 with plain LF line ends; if that fails it shows the message itself and stays unloaded,
 * and the Zeige functions then don't open it. The editor notes typing through an event filter, and
 * reject() uses that note to decide whether to ask and write back. The list dialog offers the
 * files found in the position directory and passes the selected one to the editor or to the
 * printer.
 */
#include "Textanzeigen.h"

#include "BinaerIO.h"
#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "QtPlattform.h"
#include "Qtexte.h"
#include "Shellzustand.h"
#include "Textdruckdialoge.h"
#include "Textwoerter.h"

#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace zelfenster {

namespace {

// The file as text: code page converted, CR LF as LF.
bool LeseText(const std::string& pfad, bool oem, std::string& text)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return false;
    std::string roh;
    roh.reserve(b.size());
    // Only a CR directly before an LF is dropped: "a\r\nb" becomes "a\nb", while a lone CR stays
    // in the text. The length test keeps a CR in the last byte from reading past the end.
    for (std::size_t i = 0; i < b.size(); ++i)
        if (!(b[i] == '\r' && i + 1 < b.size() && b[i + 1] == '\n'))
            roh.push_back(static_cast<char>(b[i]));
    text = oem ? Cp850ZuUtf8(roh) : Cp1252ZuUtf8(roh);
    return true;
}

} // namespace

// --- the editor (136)

CDateienLesenDlg::CDateienLesenDlg(QWidget* eltern, const std::string& pfad, bool oem)
    : QDialog(eltern), m_Pfad(pfad), m_Oem(oem), m_Editor(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("136"));
    setWindowTitle(DateinameWieQFile(pfad));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    m_Editor->setObjectName(QStringLiteral("1"));
    SetzeEigeneSchrift(m_Editor, Festbreitschrift(10));
    m_Editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(m_Editor);
    resize(980, 640);
    std::string text;
    if (!LeseText(pfad, oem, text)) {
        Meldung("Die Datei " + pfad + " fehlt.", "Fehlende Eingabe");
        return;
    }
    // the file's last line end is the end of its last line, not an empty line
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    m_Editor->setPlainText(U(text));
    // The dialog sees the editor's key events before the editor does.
    m_Editor->installEventFilter(this);
    m_Editor->setFocus();
    m_Geladen = true;
}

// Typing is recognised by the text of the key event: letters, Enter and Backspace carry one, arrow
// keys don't. Esc is left out because it closes the dialog and would otherwise raise the question
// by itself. The event is passed on, so the editor still handles the key.
bool CDateienLesenDlg::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (ereignis->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ereignis);
        if (k->key() != Qt::Key_Escape && !k->text().isEmpty())
            m_Bearbeitet = true;
    }
    return QDialog::eventFilter(objekt, ereignis);
}

// Each text block is one line without its line end, so CR LF is added to every one. "a\r\nb\r\n"
// is shown as two blocks and written back unchanged; a file that lacked the final line end gains
// one.
bool CDateienLesenDlg::Zurueckschreiben()
{
    std::string datei;
    for (QTextBlock b = m_Editor->document()->begin(); b.isValid(); b = b.next()) {
        const std::string zeile = b.text().toStdString();
        datei += (m_Oem ? Utf8ZuCp850(zeile) : Utf8ZuCp1252(zeile)) + "\r\n";
    }
    if (SchreibeDateiAtomar(m_Pfad, datei))
        return true;
    MeldeAnlegefehler(m_Pfad);
    return false;
}

// An answer other than Ja drops the changes, and the dialog closes in either case.
void CDateienLesenDlg::reject()
{
    if (m_Geladen && m_Bearbeitet &&
        Meldung("Sollen die Änderungen gespeichert werden?", "Editierte Datei", Knoepfe::JaNein, Symbol::Frage,
                Antwort::Nein) == Antwort::Ja)
        Zurueckschreiben();
    QDialog::reject();
}

void CDateienLesenDlg::accept()
{
    QDialog::accept();
}

void ZeigeDateienLesen(QWidget* eltern, const std::string& pfad, bool oem)
{
    CDateienLesenDlg d(eltern, pfad, oem);
    if (d.Geladen())
        ZeigeModal(d);
}

// --- the display (133)

CTextanzeigeDlg::CTextanzeigeDlg(QWidget* eltern, const std::string& name, bool oem, bool relativ)
    : QDialog(eltern), m_Text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("133"));
    setWindowTitle(DateinameWieQFile(name));
    auto* lay = new QHBoxLayout(this);
    m_Text->setObjectName(QStringLiteral("1000"));
    SetzeEigeneSchrift(m_Text, Festbreitschrift(9));
    m_Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(m_Text, 1);
    auto* knoepfe = OkAbbrechenSpalte(this);
    knoepfe->addStretch();
    lay->addLayout(knoepfe);
    resize(1000, 500);
    // Directory and name are joined as they stand, so Positionsverzeichnis has to end with its
    // separator.
    const std::string pfad = relativ ? zel::Positionsverzeichnis + name : name;
    std::string text;
    if (!LeseText(pfad, oem, text)) {
        Meldung("Es wurde noch keine Diskretisierung vorgenommen. Die Datei " + pfad + " fehlt.",
                "Fehlende Eingabe");
        return;
    }
    m_Text->setPlainText(U(text));
    m_Geladen = true;
}

void ZeigeTextanzeige(QWidget* eltern, const std::string& name, bool oem, bool relativ)
{
    CTextanzeigeDlg d(eltern, name, oem, relativ);
    if (d.Geladen())
        ZeigeModal(d);
}

// --- "Acad- und Echo-Dateien " (141)

CAcadEchoDateienDlg::CAcadEchoDateienDlg(QWidget* eltern) : QDialog(eltern), m_Liste(new QListWidget(this))
{
    setObjectName(QStringLiteral("141"));
    setWindowTitle(QStringLiteral("Acad- und Echo-Dateien "));
    auto* lay = new QHBoxLayout(this);
    m_Liste->setObjectName(QStringLiteral("1015"));
    m_Liste->setSortingEnabled(true);
    ZeigeEintraegeGanz(m_Liste);
    lay->addWidget(m_Liste, 1);
    auto* knoepfe = new QVBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    auto* ende = new QPushButton(QStringLiteral("&Ende"), this);
    ende->setObjectName(QStringLiteral("2"));
    auto* drucken = new QPushButton(QStringLiteral("&Drucken"), this);
    drucken->setObjectName(QStringLiteral("1010"));
    // A QDialog would otherwise make the focused button the default one; this way Enter stays with
    // OK.
    for (auto* k : {ende, drucken})
        k->setAutoDefault(false);
    // accept() is virtual, so OK and a double click both land in the override below, which opens
    // the editor. Only reject() closes the list.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ende, &QPushButton::clicked, this, &QDialog::reject);
    connect(drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(m_Liste, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    knoepfe->addWidget(ok);
    knoepfe->addWidget(ende);
    knoepfe->addWidget(drucken);
    knoepfe->addStretch();
    lay->addLayout(knoepfe);
    const std::string x = zel::Positionsendung();
    // Just the files that exist are listed, each with the ending of the current position. Without
    // a position directory the list stays empty, since the bare names would be looked up
    // elsewhere.
    for (const char* n : {"ACADGEO", "ACADLAST", "ACADPKT", "ECHO_G", "ECHO_L", "ECHO_S"}) {
        const std::string name = n + x;
        if (!zel::Positionsverzeichnis.empty() && DateiVorhanden(zel::Positionsverzeichnis + name))
            m_Liste->addItem(DateinameWieQFile(name));
    }
}

void CAcadEchoDateienDlg::accept()
{
    // the list stays open after the editor
    if (QListWidgetItem* e = m_Liste->currentItem(); e && e->isSelected())
        ZeigeDateienLesen(this, zel::Positionsverzeichnis + P(e->text()), true);
}

// A current item need not be selected in Qt, so both are tested here as in accept(); with no
// selection the button does nothing.
void CAcadEchoDateienDlg::Drucken()
{
    QListWidgetItem* e = m_Liste->currentItem();
    if (!e || !e->isSelected())
        return;
    DruckeTextdatei(this, zel::Positionsverzeichnis + P(e->text()));
}

} // namespace zelfenster
