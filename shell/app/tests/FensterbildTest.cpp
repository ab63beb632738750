// The look of the shell's windows on a position WAND under a data path of
// some depth: every dialog of the shell shows each text whole, in the one
// application font, readable under the application's palette and a dark one,
// tabs through its controls in their order and starts on its first control;
// the main window at 1024 pixels shows every tool-bar button and the whole
// data path. The grid dialogs show their widest values
// whole, read from DIARY and STRBIB and typed in, and keep their cells
// readable under a dark palette; the list dialogs show their widest entries
// whole, read from the files of a position of the longest name.

#include "Shelltest.h"

#include "Archiv.h"
#include "BinaerIO.h"
#include "Dialoge.h"
#include "Dialoghaken.h"
#include "Einstellungsdialoge.h"
#include "Fensterpruefung.h"
#include "GridCtrl.h"
#include "Kodierung.h"
#include "Laufwerksbaum.h"
#include "Listendialoge.h"
#include "Modellsaetze.h"
#include "Positionsdialoge.h"
#include "QtPlattform.h"
#include "Shellrahmen.h"
#include "Spannungspunktsaetze.h"
#include "Textanzeigen.h"
#include "Textdruckdialoge.h"
#include "Versionsinfo.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>

using namespace zel;
using namespace zelfenster;

namespace {

class FensterbildTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // a data path of some depth, as a real one is, among many folders,
        // so that its positions lie below the first rows of a tree
        for (int i = 0; i < 40; ++i)
            std::filesystem::create_directories(daten + "projekte/hochbau/bauteil" + std::to_string(i));
        daten += "projekte/hochbau/wandscheiben/";
        std::filesystem::create_directories(daten + "ZOZEVAVDECKE");
        v = Position(CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
        Schreibe(v + "D1", "Datei D1\r\nZeile 2\r\n");
        Schreibe(v + "ECHO_G.WAND", "PARAMETER\r\n");
        rahmen = std::make_unique<CMainFrame>();
    }
    void TearDown() override
    {
        rahmen.reset();
        CShellTest::TearDown();
    }
    std::string v;
    std::unique_ptr<CMainFrame> rahmen;
};

TEST_F(FensterbildTest, JederDialogZeigtAllesInEinerSchriftUndTabbtDerReiheNach)
{
    const std::pair<const char*, std::function<std::unique_ptr<QDialog>()>> dialoge[] = {
        {"Neue Position", [] { return std::make_unique<CNeuePositionDlg>(nullptr, "Neu"); }},
        {"Neuen Pfad anlegen", [] { return std::make_unique<CNeuerPfadDlg>(nullptr); }},
        {"Positionen (ZOZEVAV...)", [] { return std::make_unique<CPositionenDlg>(nullptr); }},
        {"Duplizieren", [] { return std::make_unique<CPositionDuplizierenDlg>(nullptr, "WAND", "WANDA"); }},
        {"Archivierte Position", [] { return std::make_unique<CArchiviertePositionDlg>(nullptr, "WAND"); }},
        {"Gespeicherte Dateien",
         [this] {
             return std::make_unique<CEingabeSpeichernDlg>(
                 nullptr, 1, std::vector<std::string>{v + "ECHO_G.WAND  ->  " + daten + "ACADGEO.WAND"});
         }},
        {"Info", [] { return std::make_unique<CAboutDlg>(nullptr); }},
        {"Bildschirm", [] { return std::make_unique<CBildschirmgroesseDlg>(nullptr); }},
        {"Ploterzeugung", [] { return std::make_unique<CPloterzeugungDlg>(nullptr); }},
        {"Plotausgabe", [] { return std::make_unique<CPlotausgabeDlg>(nullptr); }},
        {"Druckeransteuerung", [] { return std::make_unique<CDruckeransteuerungDlg>(nullptr); }},
        {"Plotter-Schnittstelle", [] { return std::make_unique<CPlotterSchnittstelleDlg>(nullptr); }},
        {"Textdruck", [] { return std::make_unique<CTextdruckDlg>(nullptr); }},
        {"Kopfzeilen", [] { return std::make_unique<CKopfzeilenDlg>(nullptr); }},
        {"Zurücksetzen", [] { return std::make_unique<CPositionZuruecksetzenDlg>(nullptr); }},
        {"Satzprotokoll", [] { return std::make_unique<CSatzprotokollDlg>(nullptr); }},
        {"Bewehrungswinkel", [] { return std::make_unique<CBewehrungswinkelDlg>(nullptr); }},
        {"Lastfälle und Sätze", [] { return std::make_unique<CListeLastfaelleSaetzeDlg>(nullptr); }},
        {"Protokoll", [] { return std::make_unique<CProtokollDlg>(nullptr); }},
        {"Texte", [] { return std::make_unique<CTexteDlg>(nullptr); }},
        {"Plots", [] { return std::make_unique<CErstelltePlotsDlg>(nullptr, "PLOTS.WAND"); }},
        {"Dateien lesen", [this] { return std::make_unique<CDateienLesenDlg>(nullptr, v + "D1", false); }},
        {"Textanzeige", [] { return std::make_unique<CTextanzeigeDlg>(nullptr, "D1", false, true); }},
        {"Echo-Dateien", [] { return std::make_unique<CAcadEchoDateienDlg>(nullptr); }},
        {"Seitennumerierung", [] { return std::make_unique<CSeitennumerierungDlg>(nullptr); }},
        {"In Datei drucken", [] { return std::make_unique<CInDateiDruckenDlg>(nullptr); }},
        {"Formulardruck", [] { return std::make_unique<CFormulardruckDlg>(nullptr); }},
        {"Versionsinfo", [] { return std::make_unique<CVersionInfoDlg>(nullptr); }},
    };
    for (const auto& [name, baue] : dialoge) {
        SCOPED_TRACE(name);
        std::unique_ptr<QDialog> d = baue();
        PruefeDialog(*d);
    }
}

// The printable characters of code page 1252, the code page of the texts of
// TTABLE, DATEIEN and the plot list.
QString Cp1252Zeichen()
{
    QString z;
    for (int b = 0x20; b <= 0xFF; ++b) {
        const QString q = QString::fromStdString(Cp1252ZuUtf8(std::string(1, static_cast<char>(b))));
        if (q.size() == 1 && q[0].isPrint())
            z += q;
    }
    return z;
}

// n of the character as bytes of code page 1252.
std::string Cp1252Text(QChar zeichen, int n)
{
    return Utf8ZuCp1252(QString(n, zeichen).toStdString());
}

// The shell's lists with the widest entries their files give, of the widest
// characters of the lists' fonts: the archive and echo files of a position
// of a name of 79 bytes (its folder of 120 bytes), the copies of its archive
// into a folder of 80 bytes (saved and loaded again), records of the
// protocol with texts of 84 characters (the whole text field), lines of
// DATEIEN and of the plot list of 119 characters (as their readers once took
// them). Every entry shows whole; where the screen is too narrow, the window
// takes its whole width and the list scrolls sideways.
TEST_F(FensterbildTest, ListenZeigenIhreBreitestenEintraegeGanz)
{
    const char w = BreitestesZeichen(QApplication::font(), Namenszeichen()).toLatin1();
    // a data path of 33 bytes, the longest that leaves 79 bytes to the name
    std::string pfad = datenordner.Pfad();
    if (pfad.size() < 33)
        pfad += std::string(32 - pfad.size(), w) + "/";
    const std::size_t laenge = std::min<std::size_t>(79, 120 - 8 - pfad.size());
    ASSERT_GE(laenge, 60u) << "der temporäre Ordner ist zu lang: " << pfad;
    const std::string name(laenge, w);
    daten = pfad;
    const std::string pos = LeerePosition(name);
    ASSERT_EQ(zel::Positionsverzeichnis, pos);
    EXPECT_LE(pos.size(), 120u);
    for (const char* n : {"ACADGEO", "ACADLAST", "ACADPKT", "ECHO_G", "ECHO_L", "ECHO_S"})
        Schreibe(pos + n + "." + name, "PARAMETER\r\n");

    // saved into a folder of 80 bytes and loaded back from there
    const std::string ziel = pfad + std::string(80 - pfad.size() - 1, w) + "/";
    std::filesystem::create_directories(ziel);
    const std::vector<std::string> gesichert = zel::SaveInputSet(ziel);
    ASSERT_EQ(gesichert.size(), 3u);
    const std::optional<std::vector<std::string>> geladen = zel::LoadInputSet(ziel, pos, name, name);
    ASSERT_TRUE(geladen.has_value());

    const QChar p = BreitestesZeichen(QApplication::font(), Cp1252Zeichen());
    std::string ttable;
    for (int i = 0; i < 3; ++i) {
        zel::Protokollsatz satz;
        satz.zeit = 1700000000u + static_cast<std::uint32_t>(i);
        ttable += Protokollbytes(satz).substr(0, 8) + Cp1252Text(p, 84);  // no closing zero
    }
    Schreibe(pos + "TTABLE", Text(pos + "TTABLE") + ttable);
    const QChar f = BreitestesZeichen(Festbreitschrift(9), Cp1252Zeichen());
    Schreibe(pos + "DATEIEN", std::string(12, ' ') + "D1  " + Cp1252Text(f, 103) + "\r\n" + std::string(12, ' ') +
                                  "D2  " + Cp1252Text(f, 103) + "\r\n");
    Schreibe(pos + "PLOTS." + name, "P1: " + Cp1252Text(p, 115) + "\r\nP2: " + Cp1252Text(p, 115) + "\r\n");

    const struct {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> baue;
        int eintraege;
    } listen[] = {
        {"Gespeicherte Dateien", [&] { return std::make_unique<CEingabeSpeichernDlg>(nullptr, 1, gesichert); }, 3},
        {"Laden", [&] { return std::make_unique<CEingabeSpeichernDlg>(nullptr, 2, *geladen); }, 7},
        {"Echo-Dateien", [] { return std::make_unique<CAcadEchoDateienDlg>(nullptr); }, 6},
        {"Protokoll", [] { return std::make_unique<CProtokollDlg>(nullptr); }, 5},
        {"Texte", [] { return std::make_unique<CTexteDlg>(nullptr); }, 3},
        {"Plots", [&] { return std::make_unique<CErstelltePlotsDlg>(nullptr, pos + "PLOTS." + name); }, 2},
    };
    for (const auto& liste : listen) {
        SCOPED_TRACE(liste.name);
        std::unique_ptr<QDialog> d = liste.baue();
        PruefeDialog(*d);
        const auto* l = d->findChild<QListWidget*>(QStringLiteral("1015"));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->count(), liste.eintraege);
    }
}

TEST_F(FensterbildTest, PositionsbaumZeigtDieZeilenDesDatenpfadsGanz)
{
    rahmen->Befehl(32800)->trigger();
    QCoreApplication::processEvents();
    auto* baum = rahmen->findChild<CPositionOeffnenDlg*>();
    ASSERT_NE(baum, nullptr);
    ASSERT_TRUE(baum->isVisible());
    PruefeDialog(*baum);
    // taller than wide, as the template draws it
    EXPECT_GT(baum->height(), baum->width());
    ASSERT_NE(baum->findChild<CDriveTreeCtrl*>()->currentItem(), nullptr);
}

TEST_F(FensterbildTest, HauptfensterZeigtBei1024PunktenJedenKnopfInEinerSchrift)
{
    rahmen->resize(1024, 768);
    rahmen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(rahmen.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(AbgeschnitteneTexte(*rahmen), std::vector<std::string>{});
    EXPECT_EQ(FremdeSchriften(*rahmen), std::vector<std::string>{});
    // the tips keep the whole texts of the commands
    const std::pair<int, const char*> tipps[] = {
        {32801, "Neue Position"},        {32800, "Position öffnen"},
        {32794, "Sichern der Position"}, {32798, "Position duplizieren"},
        {57664, "Info"},                 {32797, "Grundriß einblenden ALT + A"},
        {32776, "Abmessungen eingeben"}, {32777, "Belastung eingeben"},
        {32779, "Starten der Berechnung"}, {32784, "Darstellung der Ergebnisse"},
    };
    for (const auto& [id, tipp] : tipps)
        EXPECT_EQ(rahmen->Befehl(id)->toolTip(), QString::fromUtf8(tipp)) << id;
}

// The grid dialogs, each with a row typed in: a load case of two digits and
// the lists of nine sets with numbers of the int16 range, angles of a turn
// and beyond.
struct SGitterdialog {
    const char* name;
    std::function<std::unique_ptr<CShellGitterDlg>()> baue;
    std::vector<QString> zeile;  // from column 1 of row 1
    // the cell that shows the widest value read (SchreibeBreitesteDiary)
    int gelesenZeile;
    int gelesenSpalte;
    const char* gelesen;
};

std::vector<SGitterdialog> Gitterdialoge()
{
    const QString saetze = QStringLiteral("-32768,-32768,-32768,-32768,-32768,-32768,-32768,-32768,-32768");
    return {
        {"Satzprotokoll", [] { return std::make_unique<CSatzprotokollDlg>(nullptr); }, {"99", saetze, saetze},
         99, 1, "-32768"},
        {"Bewehrungswinkel", [] { return std::make_unique<CBewehrungswinkelDlg>(nullptr); },
         {"9", "-359,99", "-12345.67"}, 8, 2, "-360.00"},
        {"Lastfälle und Sätze", [] { return std::make_unique<CListeLastfaelleSaetzeDlg>(nullptr); }, {"99", saetze},
         1, 2, "-32768, 1, 2, 3, 4, 5, 6, 7, 8"},
    };
}

// DIARY with 99 load cases, the last numbered -32768, and nine sets, the
// first numbered -32768; STRBIB with angles of almost a turn, one of a whole
// turn (the widest that reads: beyond it an angle reads as 0).
void SchreibeBreitesteDiary(const std::string& v)
{
    Lastfallverzeichnis d;
    d.AnzLF = 99;
    d.AnzSaetze = 9;
    d.SatzNr[1] = -32768;
    for (int k = 2; k <= 9; ++k)
        d.SatzNr[k] = static_cast<std::int16_t>(k - 1);
    for (int i = 1; i <= 99; ++i) {
        d.LFNr[i] = static_cast<std::int16_t>(i == 99 ? -32768 : i);
        for (int s = 1; s <= 8; ++s)
            d.SatzBerechnet[i][s] = 1;
    }
    d.LFGeaendert[1] = 1;
    Bytes b;
    CBinaerSchreiber schreiber(b);
    SchreibeSatz(schreiber, d);
    ASSERT_TRUE(SchreibeDateiAtomar(v + "DIARY.WAND", b));
    zel::Strbib strbib{};
    const float grad = 3.14159265f / 180.0f;
    for (int s = 1; s <= 8; ++s) {
        zel::SetzeStrbibWinkel(strbib, s, 1, s == 8 ? -2.0f * 3.14159265f : -359.99f * grad);
        zel::SetzeStrbibWinkel(strbib, s, 2, 359.99f * grad);
    }
    ASSERT_TRUE(SchreibeDateiAtomar(v + "STRBIB.WAND", Bytes(strbib.begin(), strbib.end())));
}

TEST_F(FensterbildTest, GitterZeigenDieBreitestenWerteGeladenUndGetipptGanz)
{
    GitterdialogeZuruecksetzen();
    SchreibeBreitesteDiary(v);
    for (const SGitterdialog& t : Gitterdialoge()) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<CShellGitterDlg> d = t.baue();
        PruefeDialog(*d);  // as read
        CGridCtrl& g = *d->Gitter();
        EXPECT_EQ(g.GetItemText(t.gelesenZeile, t.gelesenSpalte), t.gelesen);
        for (std::size_t s = 0; s < t.zeile.size(); ++s)
            TippeInZelle(g, 1, static_cast<int>(s) + 1, t.zeile[s]);
        PruefeDialog(*d);  // as typed
        EXPECT_EQ(g.GetItemText(1, 2), t.zeile[1].toStdString());  // the shell keeps its separators
    }
    GitterdialogeZuruecksetzen();
}

TEST_F(FensterbildTest, GitterBleibenUnterDunklerPaletteLesbar)
{
    const CAnwendungspalette dunkel(DunklePalette());
    GitterdialogeZuruecksetzen();
    SchreibeBreitesteDiary(v);
    for (const SGitterdialog& t : Gitterdialoge()) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<CShellGitterDlg> d = t.baue();
        EXPECT_EQ(SchwacheKontrasteBeimTippen(*d, *d->Gitter(), 2, 1, t.zeile[0]), std::vector<std::string>{});
    }
    GitterdialogeZuruecksetzen();
}

} // namespace
