/*
 * Runs the settings dialogs behind the commands 32771 to 32775 and stores what they collect. A
 * constructor builds the controls, reads the stored settings and shows them; accept(), or Ok() for
 * text printing, takes the edits back and writes them. Controls are looked up by number, which
 * ties the numbers in constructors, Schalte() and accept() together. The plot output dialog opens
 * the printer or plotter dialog on top of itself. Printer options, control sequences and parity
 * are CP1252 in their records and are converted for the edits.
 */
#include "Einstellungsdialoge.h"

#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Dialograster.h"
#include "Eingabehilfen.h"
#include "Kodierung.h"
#include "Plattform.h"
#include "Qtexte.h"
#include "Shelleinstellungen.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace zelfenster {

using namespace zel;

namespace {

// Type and number must both match; otherwise the result is a null pointer, which the callers here
// do not test for.
template <typename W>
W* Kind(QWidget* d, int id)
{
    return d->findChild<W*>(QString::number(id));
}

QRadioButton* Radio(QWidget* d, int id)
{
    return Kind<QRadioButton>(d, id);
}

QPushButton* Knopf(QWidget* d, int id)
{
    return Kind<QPushButton>(d, id);
}

// Radio buttons of one group in the next row of the grid.
QButtonGroup* Gruppe(QDialog* d, QGridLayout* g, std::initializer_list<std::pair<int, const char*>> knoepfe)
{
    // Radio buttons with the same parent exclude one another by default. A group of its own keeps
    // each row independent, so choosing the file type does not clear the lettering direction.
    auto* gruppe = new QButtonGroup(d);
    auto* zeile = new QHBoxLayout;
    for (const auto& [id, text] : knoepfe) {
        auto* r = new QRadioButton(T(text), d);
        Nummer(r, id);
        gruppe->addButton(r, id);
        zeile->addWidget(r);
    }
    zeile->addStretch();
    g->addLayout(zeile, g->rowCount(), 0, 1, 2);
    return gruppe;
}

// A number field of dialog 131 as it shows the value of r: a whole number,
// or with two decimals.
QString Zeige(const SPlotzahlfeld& f, const Plotskalierung& r)
{
    // accept() builds this text again to recognise an unedited field, so both uses must go through
    // here. With decimals, 0.704 gives "0.70"; a whole-number field is cut by the cast, not
    // rounded.
    const double w = Zahlwert(f, r);
    return Ganzzahlig(f) ? QString::number(static_cast<int>(w)) : U(FormatiereC("%.2f", w));
}

// Exclusive radio groups start without a choice where the dialog shows none.
void KeineWahl(QButtonGroup* gruppe)
{
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is off
    // during the loop. Call this before presetting a choice, since it clears that too.
    gruppe->setExclusive(false);
    for (auto* k : gruppe->buttons())
        k->setChecked(false);
    gruppe->setExclusive(true);
}

} // namespace

// Each dialog lives on the stack for its modal run. The result is ignored because the dialog
// writes its own settings on OK. A command outside the five cases does nothing.
void OeffneEinstellungsdialog(QWidget* eltern, int befehl)
{
    switch (befehl) {
    case 32771: {
        CBildschirmgroesseDlg d(eltern);
        ZeigeModal(d);
        break;
    }
    case 32772: {
        CPloterzeugungDlg d(eltern);
        ZeigeModal(d);
        break;
    }
    case 32773: {
        CPlotausgabeDlg d(eltern);
        ZeigeModal(d);
        break;
    }
    case 32774: {
        CKopfzeilenDlg d(eltern);
        ZeigeModal(d);
        break;
    }
    case 32775: {
        CTextdruckDlg d(eltern);
        ZeigeModal(d);
        break;
    }
    default:
        break;
    }
}

// --- "Parameter der Ploterzeugung" (131), PSCALA

CPloterzeugungDlg::CPloterzeugungDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("131"));
    setWindowTitle(T("Parameter der Ploterzeugung"));
    auto* g = new QGridLayout(this);
    RasterFeld(this, g, 1000, "Papierformat DIN A");
    RasterFeld(this, g, 1008, "Maßstab 1 :");
    RasterFeld(this, g, 1009, "Verkleinerung (nur beim Maßstab 1:1)");
    RasterFeld(this, g, 1002, "Buchstabenbreite (PLT)");
    RasterFeld(this, g, 1001, "Buchstabenhöhe (PLT)");
    RasterFeld(this, g, 1005, "Buchstabenhöhe (DXF)");
    Gruppe(this, g, {{1003, "Nur Plotdateien erzeugen (*.PLT)"}, {1004, "Plot- und DXF-Files erzeugen (*.PLT + *.DXF)"}});
    Gruppe(this, g, {{1006, "um 90 ° drehen (vertikale Schrift)"}, {1007, "0 ° (horizontale Schrift)"}});
    OkAbbrechen(this, g);

    PSCALA = Plotskalierung{};
    LesePscala(PSCALA);
    // Keeps the exact values behind the rounded texts; accept() falls back on them for unedited
    // fields.
    m_Gelesen = PSCALA;
    for (const SPlotzahlfeld& f : k_Plotzahlfelder)
        if (f.feld != 0)
            Text(this, f.feld)->setText(Zeige(f, PSCALA));
    Radio(this, PSCALA.MitDxf ? 1004 : 1003)->setChecked(true);
    // A direction other than 1 or 2 leaves this pair without a choice, and accept() then stores 0.
    if (PSCALA.Schriftrichtung == 1)
        Radio(this, 1006)->setChecked(true);
    else if (PSCALA.Schriftrichtung == 2)
        Radio(this, 1007)->setChecked(true);
}

void CPloterzeugungDlg::Ablehnen(int feld, const std::string& meldung)
{
    Meldung(meldung, "Fehler");
    Text(this, feld)->setFocus();
    Text(this, feld)->selectAll();
}

void CPloterzeugungDlg::accept()
{
    // Every field is checked against its range before anything is taken
    // over: a value outside it is refused with a message, the dialog stays
    // open on that field and nothing is written. A text that is no number
    // counts as 0, and so does one that gives no finite number (for a float
    // field: none within the float range); a value shown with fewer decimals
    // than it holds is kept while its text is unedited.
    Plotskalierung neu = PSCALA;
    // Values collect in neu, so a refusal at a later field discards the earlier ones and PSCALA
    // stays whole. Entries with feld 0 have no edit and keep the value copied from PSCALA.
    for (const SPlotzahlfeld& f : k_Plotzahlfelder) {
        if (f.feld == 0)
            continue;
        const QString text = Text(this, f.feld)->text();
        // With 0.704 stored and "0.70" shown, an untouched edit gives 0.704 again, while a typed
        // "0.71" goes through GetippterZahlwert(). Without the comparison, a mere OK would cut the
        // stored value to two decimals.
        const double w = text == Zeige(f, m_Gelesen) ? Zahlwert(f, m_Gelesen) : GetippterZahlwert(f, S(text));
        if (!ImBereich(f, w)) {
            Ablehnen(f.feld, Ablehnung(f, w));
            return;
        }
        SetzeZahlwert(f, neu, w);
    }
    PSCALA = neu;
    PSCALA.MitDxf = Radio(this, 1004)->isChecked() ? 1 : 0;
    // radio index + 1; no choice (index -1) gives 0
    PSCALA.Schriftrichtung = Radio(this, 1006)->isChecked() ? 1 : Radio(this, 1007)->isChecked() ? 2 : 0;
    QDialog::accept();
    SchreibePscala(PSCALA);
}

// --- "Plotausgabe" (156), PMEDIUM1

CPlotausgabeDlg::CPlotausgabeDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("156"));
    setWindowTitle(T("Plotausgabe"));
    auto* g = new QGridLayout(this);
    auto* gruppe = Gruppe(this, g, {{1003, "Drucker"}, {1004, "Plotter"}});
    auto* drucker = NeuerKnopf(this, 1010, "Einstellungen für &Drucker");
    auto* plotter = NeuerKnopf(this, 1011, "Einstellungen für &Plotter");
    g->addWidget(drucker, g->rowCount(), 0);
    g->addWidget(plotter, g->rowCount() - 1, 1);
    OkAbbrechen(this, g);

    // The stored medium counts from 1, the index from 0: 1 gives 0 (Drucker), 2 gives 1 (Plotter),
    // and 0 gives -1, which leaves both radio buttons unset. accept() adds the 1 again, so an
    // untouched -1 is stored as 0.
    m_Index = LesePlotmedium() - 1;
    KeineWahl(gruppe);
    if (m_Index == 0)
        Radio(this, 1003)->setChecked(true);
    else if (m_Index == 1)
        Radio(this, 1004)->setChecked(true);
    // idClicked comes from clicks, not from setChecked(), so the presets above do not arrive here
    // and the constructor has to call Schalte() itself at the end.
    connect(gruppe, &QButtonGroup::idClicked, this, [this](int id) {
        m_Index = id == 1003 ? 0 : 1;
        Schalte();
    });
    connect(drucker, &QPushButton::clicked, this, [this] {
        CDruckeransteuerungDlg d(this);
        Unterdialog(d);
    });
    connect(plotter, &QPushButton::clicked, this, [this] {
        CPlotterSchnittstelleDlg d(this);
        Unterdialog(d);
    });
    Schalte();
}

void CPlotausgabeDlg::Schalte()
{
    Knopf(this, 1010)->setEnabled(m_Index == 0);
    Knopf(this, 1011)->setEnabled(m_Index != 0);
}

// The sub-dialog has written its own records by the time ZeigeModal() returns Accepted; accept()
// then adds the medium. Cancel there leaves this dialog open with its choice unchanged.
void CPlotausgabeDlg::Unterdialog(QDialog& d)
{
    // OK there confirms this dialog as well
    if (ZeigeModal(d) == QDialog::Accepted)
        accept();
}

void CPlotausgabeDlg::accept()
{
    QDialog::accept();
    SchreibePlotmedium(static_cast<std::int16_t>(m_Index + 1));
}

// --- "Druckeransteuerung" (157), PGLINFO and LASINFO

CDruckeransteuerungDlg::CDruckeransteuerungDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("157"));
    setWindowTitle(T("Druckeransteuerung"));
    auto* g = new QGridLayout(this);
    auto* art = Gruppe(this, g, {{1003, "Durch Programm (Standard)"}, {1004, "Hardwaremäßig  ('Intelligente Drucker')"}});
    auto* optionen = RasterFeld(this, g, 1000, "Optionen");
    // One byte of the fixed field stays free for the closing zero; a CP1252 character takes one
    // byte.
    optionen->setMaxLength(static_cast<int>(sizeof PGLINFO.Optionen - 1));
    g->addWidget(new QLabel(T("HP-Laser Jet Classic:     /FL  /M0.9  /D+W\n"
                              "HP-Laserjet mit 600 dpi: /FI+ /M0.9  /D+W\n"
                              "HP-InkJet:                     /FA  /M0.9  /D+W\n"
                              "/M0.9 = Maßstab 90 %\n"
                              "/D+W = Windows-Druck-Manager benutzen"),
                            this),
                 g->rowCount(), 0, 1, 2);
    auto* drucker = Gruppe(this, g, {{1006, "HP-LaserJet"}, {1025, "NEC"}, {1007, "Brother"}, {1026, "Anderer"}});
    RasterFeld(this, g, 1001, "Startsequenz");
    RasterFeld(this, g, 1002, "Endsequenz");
    g->addWidget(new QLabel(T("Sonderzeichen, wie ESCAPE, als  # + ASCII-Code eingeben:\n\nESC = #27"), this),
                 g->rowCount(), 0, 1, 2);
    OkAbbrechen(this, g);

    PGLINFO = Plotumwandlung{};
    // When reading fails, the dialog starts with conversion by the program and the standard
    // options. The options edit is filled after this branch, so it is right in both cases.
    if (LesePglinfo(PGLINFO)) {
        Radio(this, PGLINFO.DurchProgramm == 1 ? 1003 : 1004)->setChecked(true);
    } else {
        SetzeUmwandlungDurchProgramm(PGLINFO, k_Standardoptionen);
        Radio(this, 1003)->setChecked(true);
    }
    optionen->setText(U(Cp1252ZuUtf8(Feldtext(PGLINFO.Optionen))));
    LeseLasinfo(LASINFO);
    Text(this, 1001)->setText(U(Cp1252ZuUtf8(ZeigeSteuersequenz(Feldtext(LASINFO.Start)))));
    Text(this, 1002)->setText(U(Cp1252ZuUtf8(ZeigeSteuersequenz(Feldtext(LASINFO.Ende)))));
    // The printer names only select templates for the two sequences. accept() does not store the
    // choice, so none is shown at the start.
    KeineWahl(drucker);
    connect(art, &QButtonGroup::idClicked, this, [this] { Schalte(); });
    connect(drucker, &QButtonGroup::idClicked, this, [this](int id) { Vorgabe(id); });
    Schalte();
}

// Conversion by the program uses the options, the other mode the sequences and printer templates.
// Disabled edits keep their texts, so switching back and forth loses no input.
void CDruckeransteuerungDlg::Schalte()
{
    const bool programm = Radio(this, 1003)->isChecked();
    Text(this, 1000)->setEnabled(programm);
    for (int id : {1001, 1002})
        Text(this, id)->setEnabled(!programm);
    for (int id : {1006, 1025, 1007, 1026})
        Radio(this, id)->setEnabled(!programm);
}

// Replaces both sequences with a template in the notation the user types, which accept() parses
// later. 1026 ("Anderer") returns early, so sequences already entered survive that choice.
void CDruckeransteuerungDlg::Vorgabe(int radio)
{
    const char* start = nullptr;
    const char* ende = nullptr;
    if (radio == 1006) {
        start = "#27 + % + 0 + B + ;";
        ende = "#27 + % + 0 + A + ; + #27+ % + E + #12";
    } else if (radio == 1025) {
        start = "#28 + A + b + ;";
        ende = "#28 + A + z + #12";
    } else if (radio == 1007) {
        start = "#27 + #13 + GL";
        ende = "E + X + #12";
    } else {
        return;
    }
    Text(this, 1001)->setText(T(start));
    Text(this, 1002)->setText(T(ende));
}

void CDruckeransteuerungDlg::accept()
{
    // Both sequences are parsed before a record is touched, so if either is refused, LASINFO and
    // PGLINFO are unchanged and the dialog stays open.
    if (Radio(this, 1004)->isChecked()) {
        const auto start = ParseSteuersequenz(Utf8ZuCp1252(S(Text(this, 1001)->text())));
        const auto ende = ParseSteuersequenz(Utf8ZuCp1252(S(Text(this, 1002)->text())));
        if (!start || !ende) {
            Meldung(k_SequenzZuLang, "Fehler");
            return;
        }
        LASINFO.Grafikmodus = 1;
        PGLINFO.DurchProgramm = 0;
        SetzeFeldtext(LASINFO.Start, *start);
        SetzeFeldtext(LASINFO.Ende, *ende);
    } else {
        // The sequences in LASINFO are left alone here, just as the branch above leaves the
        // options, so the settings of the unused mode are written back as they were.
        LASINFO.Grafikmodus = 0;
        SetzeUmwandlungDurchProgramm(PGLINFO, Utf8ZuCp1252(S(Text(this, 1000)->text())));
    }
    QDialog::accept();
    SchreibePglinfo(PGLINFO);
    SchreibeLasinfo(LASINFO);
}

// --- "Schnittstelle zum Plotter" (111), PLOTINFO

CPlotterSchnittstelleDlg::CPlotterSchnittstelleDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("111"));
    setWindowTitle(T("Schnittstelle zum Plotter"));
    auto* g = new QGridLayout(this);
    auto* art = Gruppe(this, g, {{1003, "parallele Schnittstellte"}, {1004, "serielle Schnittstelle"}});
    auto* lpt = Gruppe(this, g, {{1006, "LPT1"}, {1007, "LPT2"}});
    Gruppe(this, g, {{1025, "COM 1"}, {1026, "COM 2"}});
    RasterFeld(this, g, 1000, "Baudrate (150, 300, 600, 1200, 2400, 4800, 9600)");
    RasterFeld(this, g, 1001, "Stopbits (1,2)");
    RasterFeld(this, g, 1002, "Parität (None, Even, Odd)");
    RasterFeld(this, g, 1005, "Datenbits (7,8)");
    OkAbbrechen(this, g);

    PLOTINFO = Plotterschnittstelle{};
    LesePlotinfo(PLOTINFO);
    Text(this, 1000)->setText(QString::number(PLOTINFO.Baudrate));
    Text(this, 1001)->setText(QString::number(PLOTINFO.Stopbits));
    // The string is built from a count and a character: a zero byte gives an empty text, 'N' gives
    // "N".
    Text(this, 1002)->setText(U(Cp1252ZuUtf8(std::string(PLOTINFO.Paritaet ? 1 : 0, static_cast<char>(PLOTINFO.Paritaet)))));
    Text(this, 1005)->setText(QString::number(PLOTINFO.Datenbits));
    const std::string port = Feldtext(PLOTINFO.Port);
    KeineWahl(lpt);
    if (PLOTINFO.Parallel) {
        Radio(this, 1003)->setChecked(true);
        // A parallel port other than LPT1 shows as LPT2. The COM pair below is preset in either
        // mode, with COM 2 for everything but COM1, while the LPT pair stays empty for a serial
        // port.
        Radio(this, port == "LPT1" ? 1006 : 1007)->setChecked(true);
    } else {
        Radio(this, 1004)->setChecked(true);
    }
    Radio(this, port == "COM1" ? 1025 : 1026)->setChecked(true);
    for (auto* gruppe : {art, lpt})
        connect(gruppe, &QButtonGroup::idClicked, this, [this] { Schalte(); });
    Schalte();
}

void CPlotterSchnittstelleDlg::Schalte()
{
    const bool seriell = !Radio(this, 1003)->isChecked();
    for (int id : {1000, 1001, 1002, 1005})
        Text(this, id)->setEnabled(seriell);
    for (int id : {1025, 1026})
        Radio(this, id)->setEnabled(seriell);
    for (int id : {1006, 1007})
        Radio(this, id)->setEnabled(!seriell);
}

void CPlotterSchnittstelleDlg::accept()
{
    PLOTINFO.Parallel = Radio(this, 1003)->isChecked() ? 1 : 0;
    if (PLOTINFO.Parallel)
        SetzeFeldtext(PLOTINFO.Port, Radio(this, 1006)->isChecked() ? "LPT1" : "LPT2");
    else
        SetzeFeldtext(PLOTINFO.Port, Radio(this, 1025)->isChecked() ? "COM1" : "COM2");
    // The serial settings are taken over in parallel mode too; their disabled edits still hold the
    // values shown, so these survive.
    PLOTINFO.Baudrate = Atoi16(S(Text(this, 1000)->text()));
    PLOTINFO.Stopbits = Atoi16(S(Text(this, 1001)->text()));
    const std::string paritaet = Utf8ZuCp1252(S(Text(this, 1002)->text()));
    // Only the first character counts: "Even" is stored as 'E', and an empty edit as 0, which the
    // constructor shows as empty again.
    PLOTINFO.Paritaet = paritaet.empty() ? 0 : static_cast<std::uint8_t>(paritaet[0]);
    PLOTINFO.Datenbits = Atoi16(S(Text(this, 1005)->text()));
    QDialog::accept();
    SchreibePlotinfo(PLOTINFO);
}

// --- "Textdruck (DRUCKER1.INI)" (106)

namespace {
// The order is that of SDruckfelder: font, size, left margin, top margin. The left margin is 1002
// and the top one 1001, so sorting the numbers would swap the margins.
constexpr SDruckfelder k_Druckfelder{1005, 1000, 1002, 1001};
} // namespace

CTextdruckDlg::CTextdruckDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("106"));
    setWindowTitle(T("Textdruck (DRUCKER1.INI)"));
    auto* g = new QGridLayout(this);
    RasterFeld(this, g, 1005, "Font")->setReadOnly(true);
    RasterFeld(this, g, 1000, "Schriftgröße in Punkten");
    RasterFeld(this, g, 1002, "Linker Rand, Maß in mm");
    RasterFeld(this, g, 1001, "Oberer Rand, Maß in mm");
    // OK has the number 1010 here, while OkAbbrechen() fixes it at 1. Knopfzeile() returns the
    // button unconnected, so Ok() is attached by hand.
    connect(Knopfzeile(this, g, 1010), &QPushButton::clicked, this, [this] { Ok(); });

    ZeigeDruckeinstellung(this, k_Druckfelder);
}

void CTextdruckDlg::Ok()
{
    SchreibeDruckeinstellung(this, k_Druckfelder);
    QDialog::accept();
}

// --- "Kopfzeilen" (105)

CKopfzeilenDlg::CKopfzeilenDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("105"));
    setWindowTitle(T("Kopfzeilen"));
    auto* g = new QGridLayout(this);
    RasterFeld(this, g, 1002, "Zahl der Kopfzeilen (1 oder 2)");
    RasterFeld(this, g, 1000, "1. Kopfzeile");
    RasterFeld(this, g, 1001, "2. Kopfzeile");
    OkAbbrechen(this, g);
    const auto k = LeseKopfzeilen();
    Text(this, 1002)->setText(QString::number(k.Anzahl));
    Text(this, 1000)->setText(U(k.Zeile1));
    Text(this, 1001)->setText(U(k.Zeile2));
}

// Both lines are stored whatever the number says, so a second line is not lost while the count is
// 1.
void CKopfzeilenDlg::accept()
{
    Kopfzeilen k;
    k.Anzahl = Atoi16(S(Text(this, 1002)->text()));
    k.Zeile1 = S(Text(this, 1000)->text());
    k.Zeile2 = S(Text(this, 1001)->text());
    SchreibeKopfzeilen(k);
    QDialog::accept();
}

// --- "Bildschirmgröße für Grafik (default)" (130), WDEV

CBildschirmgroesseDlg::CBildschirmgroesseDlg(QWidget* eltern) : QDialog(eltern)
{
    setObjectName(QStringLiteral("130"));
    setWindowTitle(T("Bildschirmgröße für Grafik (default)"));
    auto* g = new QGridLayout(this);
    const QString ziffern = QStringLiteral("0123456789");
    RasterFeld(this, g, 1000, "Horizontal (Pixel)");
    RasterFeld(this, g, 1001, "Vertikal (Pixel)");
    for (int id : {1000, 1001})
        Text(this, id)->installEventFilter(new CZeichenfilter(ziffern, this));
    RasterFeld(this, g, 1002, "Aktuelle Bildschirmgröße (Ganzer Bildschirm)")->setReadOnly(true);
    g->addWidget(new QLabel(T("Es empfiehlt sich die Grafikgröße etwas kleiner zu wählen als die \nBildschirmgröße."), this),
                 g->rowCount(), 0, 1, 2);
    OkAbbrechen(this, g);

    const auto w = LeseWdev();
    Text(this, 1000)->setText(QString::number(w.Breite));
    Text(this, 1001)->setText(QString::number(w.Hoehe));
    // geometry() is in device-independent pixels, and the ratio turns them into real ones: 1280 x
    // 720 at 1.5 shows as 1920 x 1080. Without a primary screen the text is "0 x 0".
    QSize bild(0, 0);
    if (QScreen* s = QGuiApplication::primaryScreen())
        bild = s->geometry().size() * s->devicePixelRatio();
    Text(this, 1002)->setText(QStringLiteral("%1 x %2").arg(bild.width()).arg(bild.height()));
    Text(this, 1000)->setFocus();
}

// Return leads from the width to the height and then to the OK button. The early returns keep
// QDialog from pressing its default button, which would confirm the dialog from inside an edit.
// With the focus elsewhere the key takes its usual course.
void CBildschirmgroesseDlg::keyPressEvent(QKeyEvent* ereignis)
{
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
        QWidget* fokus = focusWidget();
        if (fokus == Text(this, 1000)) {
            Text(this, 1001)->setFocus();
            Text(this, 1001)->selectAll();
            return;
        }
        if (fokus == Text(this, 1001)) {
            Knopf(this, 1)->setFocus();
            return;
        }
    }
    QDialog::keyPressEvent(ereignis);
}

void CBildschirmgroesseDlg::accept()
{
    QDialog::accept();
    // Width comes first, then height. The screen size shown in 1002 is for information and is not
    // stored.
    SchreibeWdev({Atoi(S(Text(this, 1000)->text())), Atoi(S(Text(this, 1001)->text()))});
}

} // namespace zelfenster
