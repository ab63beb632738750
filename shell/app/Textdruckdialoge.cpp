/*
 * Prints text files and result listings, and edits the settings and form data that go with them. A
 * print run picks the printer first, measures the font and the print area on it, builds all pages
 * from these measures and only then starts the job. The dialogs fill their fields from files in
 * the constructor and write them back on confirmation. The form data travels as length-prefixed
 * strings whose order alone says which field each belongs to.
 */
#include "Textdruckdialoge.h"

#include "BinaerIO.h"
#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "Druckertreiber.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Qtexte.h"
#include "QtZeichenflaeche.h"
#include "Shelleinstellungen.h"
#include "Shellzustand.h"
#include "Textdruck.h"
#include "Textwoerter.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace zelfenster {

namespace {

// The pages made before the job, printed by the one print driver.
class CTextseiten : public CDruckbareAnsicht {
public:
    // Area and font must be the ones the pages were built with, or the lines won't fit the places
    // worked out for them.
    CTextseiten(std::vector<zel::SDruckseite> seiten, zel::SDruckflaeche flaeche, SSchrift schrift)
        : m_Seiten(std::move(seiten)), m_Flaeche(flaeche), m_Schrift(std::move(schrift))
    {
    }
    int Seitenzahl() const override { return static_cast<int>(m_Seiten.size()); }
    void ZeichneSeite(CZeichenflaeche& dc, int seite) override
    {
        dc.WaehleSchrift(m_Schrift);
        dc.SetzeHintergrundmodus(Hintergrundmodus::Deckend);
        // Page numbers count from 1, the vector from 0: page 1 is m_Seiten[0].
        zel::ZeichneDruckseite(dc, m_Flaeche, m_Seiten[static_cast<std::size_t>(seite - 1)]);
    }

private:
    std::vector<zel::SDruckseite> m_Seiten;
    zel::SDruckflaeche m_Flaeche;
    SSchrift m_Schrift;
};

// The print job named "Q" and its printer chosen in the print dialog; false
// when the dialog is cancelled.
bool Druckerwahl(QWidget* eltern, QPrinter& drucker)
{
    drucker.setDocName(QStringLiteral("Q"));
    QPrintDialog d(&drucker, eltern);
    d.setOption(QAbstractPrintDialog::PrintToFile, false);
    d.setOption(QAbstractPrintDialog::PrintSelection, false);
    d.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return ZeigeModal(d) == QDialog::Accepted;
}

// The height is worked out for dc, so the font is valid for that printer only.
SSchrift Druckschrift(const CZeichenflaeche& dc, const std::string& name, int punkte)
{
    SSchrift s;
    s.name = name;
    s.hoehe = zel::Schrifthoehe(dc, punkte);
    return s;
}

} // namespace

void DruckeTextdatei(QWidget* eltern, const std::string& pfad)
{
    std::vector<std::string> zeilen;
    // Reading comes before the printer choice, so an unreadable file ends here without a dialog.
    if (!zel::LeseTextzeilen(pfad, zeilen))
        return;
    QPrinter drucker(QPrinter::HighResolution);
    if (!Druckerwahl(eltern, drucker))
        return;
    const zel::Textdruckeinstellung e = zel::LeseDrucker1Ini();
    // The measuring surface is set up after the choice, because the dialog may have changed the
    // printer and with it the metrics.
    CQtZeichenflaeche mass(drucker, nullptr);
    // The font must be selected before the print area and the pages are computed, as both are
    // measured through this surface; its font is then handed on for drawing.
    mass.WaehleSchrift(Druckschrift(mass, e.Schrift, 10));
    const zel::SDruckflaeche f = zel::Druckflaeche(mass, e);
    CTextseiten seiten(zel::BaueTextdateidruck(mass, f, zeilen), f, mass.Schrift());
    Drucke(drucker, seiten);
}

void DruckeErgebnisdateien(QWidget* eltern, const std::vector<int>& nummern)
{
    QPrinter drucker(QPrinter::HighResolution);
    if (!Druckerwahl(eltern, drucker))
        return;
    const zel::Textdruckeinstellung e = zel::LeseDrucker1Ini();
    CQtZeichenflaeche mass(drucker, nullptr);
    mass.WaehleSchrift(Druckschrift(mass, "Courier New", zel::Atoi(e.Groesse)));
    const zel::SDruckflaeche f = zel::Druckflaeche(mass, e);
    const zel::SErgebnisdruck d = zel::BaueErgebnisdruck(mass, f, nummern);
    // The pages are copied, not moved, because d is still needed whole for the closing step.
    CTextseiten seiten(d.seiten, f, mass.Schrift());
    if (!d.seiten.empty())
        Drucke(drucker, seiten);
    // This runs after the job, and also when there were no pages to print. Cancelling the print
    // dialog returns earlier and skips it.
    zel::SchliesseErgebnisdruckAb(d);
}

// --- "Numerierung der Seiten im Ausdruck" (115)

namespace {
// The numbers of the fields for font, font size, left and top margin; loading and saving share
// them, so both address the same fields.
constexpr SDruckfelder k_Textdruckfelder{1005, 1002, 1008, 1009};
} // namespace

CSeitennumerierungDlg::CSeitennumerierungDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("115"));
    setWindowTitle(T("Numerierung der Seiten im Ausdruck"));
    auto* g = new QGridLayout(this);
    RasterFeld(this, g, 1000, "Nummer erste Seite");
    RasterFeld(this, g, 1001, "Nummer erstes Blatt");
    // The group numbers the buttons 0 to 4 in table order, and that index is the stored style:
    // "Blatt ___  Seite ___" (1006) is style 2.
    auto* gruppe = new QButtonGroup(this);
    const std::pair<int, const char*> stile[] = {{1003, "Seite ___"},
                                                 {1004, "Blatt ___"},
                                                 {1006, "Blatt ___  Seite ___"},
                                                 {1007, "Blatt ___  Seite "},
                                                 {1025, "Seite ___  Blatt"}};
    int index = 0;
    for (const auto& [id, text] : stile) {
        auto* r = new QRadioButton(T(text), this);
        Nummer(r, id);
        gruppe->addButton(r, index++);
        g->addWidget(r, g->rowCount(), 0, 1, 2);
    }
    auto* datum = new QCheckBox(T("Datum mit ausdrucken"), this);
    datum->setObjectName(QStringLiteral("1023"));
    g->addWidget(datum, g->rowCount(), 0, 1, 2);
    RasterFeld(this, g, 1002, "Schriftgröße");
    RasterFeld(this, g, 1005, "Schrift")->setReadOnly(true);
    RasterFeld(this, g, 1008, "Linker Rand in mm");
    RasterFeld(this, g, 1009, "Oberer Rand in mm");
    OkAbbrechen(this, g);

    zel::Seitennumerierung n = zel::LesePagenr();
    // A number above zero is shown one lower than it was read, 5 as 4; the test keeps 0 from
    // turning into -1.
    if (n.Seite > 0)
        --n.Seite;
    if (n.Blatt > 0)
        --n.Blatt;
    Text(this, 1000)->setText(QString::number(n.Seite));
    Text(this, 1001)->setText(QString::number(n.Blatt));
    // A style outside 0 to 4 has no button, so none is checked.
    if (auto* r = gruppe->button(n.Stil))
        r->setChecked(true);
    datum->setChecked(n.Datum == 1);
    ZeigeDruckeinstellung(this, k_Textdruckfelder);
}

void CSeitennumerierungDlg::accept()
{
    // Closing only hides the dialog; its fields still exist and can be read below.
    QDialog::accept();
    zel::Seitennumerierung n;
    n.Seite = zel::Atoi16(S(Text(this, 1000)->text()));
    n.Blatt = zel::Atoi16(S(Text(this, 1001)->text()));
    // Stays -1 when no button is checked.
    n.Stil = -1;
    int index = 0;
    // The order must match the button table in the constructor, since the position in this list
    // becomes the style.
    for (int id : {1003, 1004, 1006, 1007, 1025}) {
        if (findChild<QRadioButton*>(QString::number(id))->isChecked())
            n.Stil = static_cast<std::int16_t>(index);
        ++index;
    }
    n.Datum = findChild<QCheckBox*>(QStringLiteral("1023"))->isChecked() ? 1 : 0;
    zel::SchreibePagenr(n);
    SchreibeDruckeinstellung(this, k_Textdruckfelder);
}

// --- "In eine Datei drucken" (109)

CInDateiDruckenDlg::CInDateiDruckenDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("109"));
    setWindowTitle(T("In eine Datei drucken"));
    auto* g = new QGridLayout(this);
    auto* f = RasterFeld(this, g, 1000, "Name der Datei");
    OkAbbrechen(this, g);
    f->setFocus();
    f->selectAll();
}

// Reads the field directly, so it can be called after the dialog has closed, as long as the object
// exists. An empty name is returned as such.
std::string CInDateiDruckenDlg::Name() const
{
    return P(findChild<QLineEdit*>(QStringLiteral("1000"))->text());
}

// --- "Formulardruck" (108)

namespace {
// The row order is also the order of the strings in FKOPF, for reading and writing. Moving or
// inserting a row would put the values of existing files into the wrong fields.
const std::pair<int, const char*> k_Formularfelder[] = {
    {1000, "Verfasser"}, {1001, "Programm"},   {1002, "Bauwerk"},    {1005, "Bauteil"},
    {1008, "Block"},     {1009, "Vorgang"},    {1034, "ASB-Nr."},    {1035, "Archiv-Nr."},
    {1036, "Datum"},     {1037, "Nummer 1. Seite"}, {1011, "Font-Größe"},
};
} // namespace

// The length counts bytes, so text must be converted to its code page before it comes here. 254
// bytes get the single length byte 254; 300 bytes get 255 and then 300 in 16 bits. An empty string
// is a single 0.
std::string ArchivString(const std::string& text)
{
    Bytes b;
    CBinaerSchreiber s(b);
    const std::size_t n = text.size();
    if (n < 255) {
        s.U8(static_cast<std::uint8_t>(n));
    } else if (n < 65534) {
        s.U8(255);
        s.U16(static_cast<std::uint16_t>(n));
    } else {
        s.U8(255);
        s.U16(65535);
        s.U32(static_cast<std::uint32_t>(n));
    }
    return std::string(b.begin(), b.end()) + text;
}

std::vector<std::string> LeseArchivStrings(const std::string& bytes)
{
    std::vector<std::string> aus;
    CBinaerLeser l(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    // Every pass consumes at least the length byte, so the loop ends even on damaged data. A
    // length of 0 yields an empty string, which keeps the later fields in their places.
    while (l.Reicht(1)) {
        std::size_t n = l.U8();
        if (n == 255) {
            if (!l.Reicht(2))
                break;
            n = l.U16();
            if (n == 65535) {
                if (!l.Reicht(4))
                    break;
                n = l.U32();
            }
        }
        // The length is checked before the characters are taken; a string cut short is dropped and
        // the ones before it are kept.
        if (!l.Reicht(n))
            break;
        const std::size_t a = l.Position();
        aus.push_back(bytes.substr(a, n));
        l.Ueberspringe(n);
    }
    return aus;
}

CFormulardruckDlg::CFormulardruckDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("108"));
    setWindowTitle(T("Formulardruck"));
    auto* g = new QGridLayout(this);
    for (const auto& [id, text] : k_Formularfelder)
        RasterFeld(this, g, id, text);
    // Confirmation goes through this button to Ok(), as accept() is empty.
    connect(Knopfzeile(this, g, 1010), &QPushButton::clicked, this, [this] { Ok(); });

    std::vector<std::string> zeilen;
    // Program and author are filled in first as defaults; an FKOPF of the position replaces them
    // below.
    if (zel::LeseTextzeilen(zel::Programmverzeichnis + "VERSION.SCHEIBE", zeilen) && !zeilen.empty())
        Text(this, 1001)->setText(U(Cp1252ZuUtf8(zeilen[0])));
    Bytes b;
    if (LeseDatei(zel::Programmverzeichnis + "AUFSTELLER1", b)) {
        const auto s = LeseArchivStrings(std::string(b.begin(), b.end()));
        if (!s.empty())
            Text(this, 1000)->setText(U(Cp1252ZuUtf8(s[0])));
    }
    if (LeseDatei(zel::Positionsverzeichnis + "FKOPF", b)) {
        const auto s = LeseArchivStrings(std::string(b.begin(), b.end()));
        std::size_t i = 0;
        for (const auto& [id, text] : k_Formularfelder) {
            (void)text;
            // Fields beyond the strings read are cleared, the defaults included: with three
            // strings, the fields from "Bauteil" on become empty.
            Text(this, id)->setText(i < s.size() ? U(Cp1252ZuUtf8(s[i])) : QString());
            ++i;
        }
    }
    // Set last, so today's date replaces the one stored in FKOPF.
    Text(this, 1036)->setText(U(zel::HeutigesDatum()));
}

void CFormulardruckDlg::Ok()
{
    // The base class is called by name because the dialog's own accept() would not close it.
    QDialog::accept();
    std::string fkopf;
    for (const auto& [id, text] : k_Formularfelder) {
        (void)text;
        // An empty field is written too, as a zero length, so the strings after it keep their
        // positions.
        fkopf += ArchivString(Utf8ZuCp1252(S(Text(this, id)->text())));
    }
    if (!SchreibeDateiAtomar(zel::Positionsverzeichnis + "FKOPF", fkopf))
        MeldeAnlegefehler(zel::Positionsverzeichnis + "FKOPF");
    // The path is written bare, without the length prefix used in FKOPF.
    SchreibeDateiAtomar(zel::Programmverzeichnis + "FKPFAD", zel::Positionsverzeichnis);
    Bytes seite;
    CBinaerSchreiber s(seite);
    // The page number goes out as a 16-bit binary value, not as text.
    s.I16(zel::Atoi16(S(Text(this, 1037)->text())));
    SchreibeDateiAtomar(zel::Programmverzeichnis + "FSEITE", seite);
    // The author is kept in the program directory as well, so the constructor can offer it for a
    // position that has no FKOPF yet.
    SchreibeDateiAtomar(zel::Programmverzeichnis + "AUFSTELLER1",
                        ArchivString(Utf8ZuCp1252(S(Text(this, 1000)->text()))));
}

} // namespace zelfenster
