/*
 * Builds an information dialog and a tool bar whose widgets carry their control numbers as Qt
 * object names. The dialog's constructor lays out the edits and buttons, adds the note-file
 * commands, reads the version line from the program folder and ends by copying both public strings
 * into the edits, which are looked up by those names. The tool bar is empty after construction:
 * Create() fills it with commands that belong to a frame and puts an edit field behind them.
 */
#include "Versionsinfo.h"

#include "BinaerIO.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "QtPlattform.h"
#include "Qtexte.h"
#include "Shellzustand.h"
#include "Textanzeigen.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelfenster {

CVersionInfoDlg::CVersionInfoDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("154"));
    setWindowTitle(T("Info"));
    auto* g = new QGridLayout(this);
    auto* version = new QLineEdit(this);
    version->setObjectName(QStringLiteral("1000"));
    auto* pfad = new QLineEdit(this);
    pfad->setObjectName(QStringLiteral("1001"));
    g->addWidget(version, 0, 0, 1, 2);
    g->addWidget(new QLabel(T("Programmpfad"), this), 1, 0);
    g->addWidget(pfad, 1, 1);
    g->addWidget(new QLabel(T("Entwicklung und Vertrieb:\nIngenieurbüro für Tragwerksplanung\n"
                              "Postfach 10 20 30, 12345 Musterstadt\nTelefon 01234 56789, Fax 01234 56790\n"
                              "E-Mail: info@example.invalid"),
                            this),
                 2, 0, 1, 2);
    OkAbbrechen(this, g, "&OK", "&Abbrechen");
    // the note files: commands without controls of their own
    const std::pair<int, const char*> notizen[] = {
        {1010, "HINWEIS.TXT"}, {1011, "TASTATUR.TXT"}, {1012, "PFADE.TXT"}, {1044, "BEISPIEL.TXT"}};
    for (const auto& [id, name] : notizen) {
        auto* a = new QAction(this);
        Nummer(a, id);
        // The pointer is captured by value: notizen dies with the constructor, while the string
        // literals it points to last as long as the program.
        connect(a, &QAction::triggered, this, [this, n = name] { ZeigeTextdatei(n); });
        addAction(a);
    }
    // the first line of VERSION.SCHEIBE, whole
    Bytes b;
    if (LeseDatei(zel::Programmverzeichnis + "VERSION.SCHEIBE", b)) {
        std::string zeile(b.begin(), b.end());
        // Without a line feed find() gives npos and substr keeps the whole text; "3.1\r\nabc"
        // becomes "3.1\r" here and "3.1" below.
        zeile = zeile.substr(0, zeile.find('\n'));
        if (!zeile.empty() && zeile.back() == '\r')
            zeile.pop_back();
        Version = Cp1252ZuUtf8(zeile);
    }
    Zeige();
}

void CVersionInfoDlg::Zeige()
{
    // A creator that sets Version or Programmpfad after construction must call this again, since
    // the edits hold copies.
    findChild<QLineEdit*>(QStringLiteral("1000"))->setText(QString::fromStdString(Version));
    findChild<QLineEdit*>(QStringLiteral("1001"))->setText(QString::fromStdString(Programmpfad));
}

void CVersionInfoDlg::ZeigeTextdatei(const char* name)
{
    const std::string pfad = zel::Programmverzeichnis + name;
    if (!DateiVorhanden(pfad)) {
        Meldung(std::string("Die Datei ") + name + " fehlt.", "Fehlende Datei");
        return;
    }
    ZeigeTextanzeige(this, pfad, false, false);
}

CEditToolBar::CEditToolBar(QWidget* eltern) : QToolBar(eltern)
{
    setObjectName(QStringLiteral("CEditToolBar"));
}

bool CEditToolBar::Create(QWidget* rahmen)
{
    for (int id : {32801, 32800, 32794, 32798, 57664, 32797, 0, 32776, 32777, 32779, 32784}) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        // A missing command ends the build at once: the items before it stay in the bar and m_Feld
        // stays null.
        auto* a = rahmen->findChild<QAction*>(QString::number(id));
        if (!a)
            return false;
        addAction(a);
    }
    // the bar has no item 16: the field goes behind its last item
    addSeparator();
    m_Feld = new QLineEdit(this);
    m_Feld->setObjectName(QStringLiteral("128"));
    m_Feld->setFixedWidth(100 + 100);
    SetzeEigeneSchrift(m_Feld, Dialogschrift(QStringLiteral("MS Sans Serif"), 9));
    addWidget(m_Feld);
    return true;
}

} // namespace zelfenster
