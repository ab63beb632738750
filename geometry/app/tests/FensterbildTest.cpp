// The look of the geometry editor's windows on a meshed position: every
// dialog and tool window shows each text whole, in the one application font,
// readable under the application's palette and a dark one, tabs through its
// controls in their order and starts on its first control; the main window
// at 1024 pixels shows every tool-bar button. The tables
// (elements, nodes, polygon) show their widest values whole, loaded from the
// position's files and typed in, and keep their cells readable under a dark
// palette.

#include "Fenstertest.h"

#include "BinaerIO.h"
#include "Editorgitter.h"
#include "EingabeGridCtrl.h"
#include "Fensterpruefung.h"
#include "GeometrieDlg.h"
#include "Geometrieecho.h"
#include "Geometrietabellen.h"
#include "Linieneingabe.h"
#include "KleineDialoge.h"
#include "LagerDlg.h"
#include "RuhendeDialoge.h"
#include "TabellenDlg.h"
#include "Werkzeugfenster.h"

#include <QApplication>
#include <QListWidget>

#include <filesystem>
#include <functional>
#include <memory>

using namespace geofenster;

namespace {

TEST_F(FensterTest, JederDialogZeigtAllesInEinerSchriftUndTabbtDerReiheNach)
{
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    QObject* ansicht = &Ansicht();
    QWidget* r = rahmen.get();
    struct SDialog {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> baue;
        // where the dialog's controls are listed otherwise than its layout
        // reads: the control the focus starts on and the order of Tab
        QString start = {};
        std::vector<QString> reihe = {};
    };
    const SDialog dialoge[] = {
        {"Eingabe der Geometrie", [] { return std::make_unique<CGeometrieDlg>(); }},
        {"Speichern", [] { return std::make_unique<CSpeichernDlg>("P1"); }},
        {"Schrift", [] { return std::make_unique<CFontDlg>("10"); }},
        // the focus on the first control of the listing's template, OK
        {"Datei D1", [] { return std::make_unique<CDateiD1Dlg>(); }, QStringLiteral("1")},
        // the kinds of support, the stiffness, then the two buttons
        {"Lager", [=] { return std::make_unique<CLagerDlg>(ansicht, r); }, {},
         {QStringLiteral("1009"), QStringLiteral("1000"), QStringLiteral("1008"), QStringLiteral("1")}},
        {"Elemente", [] { return std::make_unique<CElementeDlg>(); }},
        {"Knoten", [=] { return std::make_unique<CKnotenDlg>(ansicht, r); }},
        {"Rechteckscheibe", [] { return std::make_unique<CRechteckscheibeDlg>(); }},
        {"Hilfslinie", [] { return std::make_unique<CHilfslinieDlg>("2.50"); }},
        {"Titel", [] { return std::make_unique<CTitelDlg>("Wandscheibe im Erdgeschoss"); }},
        {"Toleranz", [] { return std::make_unique<CToleranzDlg>(); }},
        {"Fangen", [] { return std::make_unique<CFangenDlg>(); }},
        {"Zeichnungsinfo", [] { return std::make_unique<CZeichnungsinfoDlg>(); }},
        {"Info", [] { return std::make_unique<CInfoDlg>(); }},
        {"Directory", [] { return std::make_unique<CDirectoryDlg>(); }},
        {"Hinweis", [] { return std::make_unique<CHinweisDlg>(); }},
        {"Polygonzug", [=] { return std::make_unique<CPolygonzugDlg>(ansicht, r); }},
        {"Maskeneingabe", [=] { return std::make_unique<CMaskeneingabeDlg>(ansicht, r); }},
        {"Innenwände", [=] { return std::make_unique<CInnenwaendeDlg>(ansicht, r); }},
        // OK and Abbrechen first, as the template lists them
        {"Eingabe", [=] { return std::make_unique<CEingabeDlg>(ansicht, r); }, QStringLiteral("1072"),
         {QStringLiteral("1072"), QStringLiteral("2"), QStringLiteral("1008"), QStringLiteral("1031"),
          QStringLiteral("1035")}},
    };
    for (const SDialog& dialog : dialoge) {
        SCOPED_TRACE(dialog.name);
        std::unique_ptr<QDialog> d = dialog.baue();
        PruefeDialog(*d, dialog.start, dialog.reihe);
    }
}

// The folder list of "Directory" with the widest folder a position can
// have: "ZOZEVAV" and a name of 79 bytes of the widest character, beside a
// short one. Each shows whole; where the screen is too narrow, the dialog
// takes its whole width and the list scrolls sideways.
TEST_F(FensterTest, DirectoryZeigtDenBreitestenPositionsordnerGanz)
{
    Starte();
    const char w = BreitestesZeichen(QApplication::font(), Namenszeichen()).toLatin1();
    const std::string breit = "ZOZEVAV" + std::string(79, w);
    std::filesystem::create_directories(arbeit + breit);
    std::filesystem::create_directories(arbeit + "ZOZEVAVP2");
    CDirectoryDlg d;
    PruefeDialog(d);
    QStringList ordner;
    for (int i = 0; i < d.Ordner()->count(); ++i)
        ordner.append(d.Ordner()->item(i)->text());
    EXPECT_TRUE(ordner.contains(QString::fromStdString(breit))) << ordner.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(ordner.contains(QStringLiteral("ZOZEVAVP2")));
    // the widest folder chosen: its position's name of 79 characters in the
    // field below the list, whole
    const int zeile = static_cast<int>(ordner.indexOf(QString::fromStdString(breit)));
    ASSERT_GE(zeile, 0);
    d.Ordner()->setCurrentRow(zeile);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.Auswahl()->text().toStdString(), std::string(79, w));
    EXPECT_EQ(AbgeschnitteneTexte(d), std::vector<std::string>{});
}

TEST_F(FensterTest, HauptfensterZeigtBei1024PunktenJedenKnopfInEinerSchrift)
{
    Starte();
    rahmen->resize(1024, 768);
    Leere();
    EXPECT_EQ(AbgeschnitteneTexte(*rahmen), std::vector<std::string>{});
    EXPECT_EQ(FremdeSchriften(*rahmen), std::vector<std::string>{});
    // and every text reads under the application's palette and a dark one
    EXPECT_EQ(UnlesbareTexte(*rahmen), std::vector<std::string>{});
}

// The position P1 with the widest values the tables show, as the editor
// loads it from its echo: 1066 nodes and 1000 elements (numbers of four
// digits), coordinates near -1e6 m and one grid line far beyond that, an
// E-modulus with a three-digit exponent, a thickness beyond 1e6 m (the
// echo takes only positive ones), and held nodes.
void SchreibeBreitestePosition(const std::string& pos, const std::string& arbeit)
{
    std::vector<double> xs{-123456789.5}, ys;
    for (int i = 0; i < 40; ++i)
        xs.push_back(-999999.12345 + i);
    for (int j = 0; j <= 25; ++j)
        ys.push_back(-999999.98765 + j);
    CPositionsbau p = CPositionsbau::Gitternetz(xs, ys, 2.345e300, 0.499, 123456789.123);
    for (int k = 1; k <= 41; ++k)
        p.Lager(k, true, true);
    p.Schreibe(pos);
    UebernimmNetz(p);
    ASSERT_TRUE(SchreibeDateiAtomar(pos + "ECHO_G.P1", geo::EchoText()));
    EditorUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
}

// The editor's three tables, each with its rows typed in: the widest values
// of the columns' formats, and one beyond the columns' range.
struct STabelle {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> baue;
    std::function<CGridCtrl&(QDialog&)> gitter;
    std::vector<std::vector<QString>> zeilen;  // from row 1, column 1
};

std::vector<STabelle> Tabellen(QObject* ansicht, QWidget* rahmen)
{
    return {
        {"Elemente", [] { return std::make_unique<CElementeDlg>(); },
         [](QDialog& d) -> CGridCtrl& { return *dynamic_cast<CElementeDlg&>(d).Tabelle(); },
         {{"3000", "3000", "3000", "3000", "-1,797E+308", "-0,999", "-999999,999"},
          {"2999", "2998", "2997", "2996", "-2.225E-308", "-1.000", "-123456789.125"}}},
        {"Knoten",
         [=] {
             auto d = std::make_unique<CKnotenDlg>(ansicht, rahmen);
             d->Oeffne();
             return d;
         },
         [](QDialog& d) -> CGridCtrl& { return *dynamic_cast<CKnotenDlg&>(d).Tabelle(); },
         {{"-999999.99999", "-999999,99999", "1", "1", "-999999.99", "-123456789.99"}}},
        {"Polygonzug", [=] { return std::make_unique<CPolygonzugDlg>(ansicht, rahmen); },
         [](QDialog& d) -> CGridCtrl& { return *dynamic_cast<CPolygonzugDlg&>(d).Tabelle(); },
         {{"-999999.99", "-123456789.99"}}},
    };
}

TEST_F(FensterTest, TabellenZeigenDieBreitestenWerteGeladenUndGetipptGanz)
{
    SchreibeBreitestePosition(Pos("P1"), arbeit);
    Starte();
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{});
    ASSERT_EQ(geo::AnzKnoten, 41 * 26);
    ASSERT_EQ(geo::AnzElemente, 1000);
    // a polygon begun in the drawing, its vertices far out
    geo::AnzPolygonpunkte = 2;
    geo::Polygonpunkt[1] = {-999999.9f, -123456789.0f, 0, 0};
    geo::Polygonpunkt[2] = {-1000000.0f, -999999.9f, 0, 0};
    geo::LetzterPunktInListe = 1;
    for (const STabelle& t : Tabellen(&Ansicht(), rahmen.get())) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<QDialog> d = t.baue();
        PruefeDialog(*d);  // as loaded
        CGridCtrl& g = t.gitter(*d);
        if (t.name == std::string("Elemente")) {
            EXPECT_EQ(g.GetItemText(1, 5), "2.345E+300");
            EXPECT_EQ(g.GetItemText(1, 7), "123456789.123");
            EXPECT_EQ(g.GetItemText(1000, 3), "1066");
        }
        for (std::size_t z = 0; z < t.zeilen.size(); ++z)
            for (std::size_t s = 0; s < t.zeilen[z].size(); ++s)
                TippeInZelle(g, static_cast<int>(z) + 1, static_cast<int>(s) + 1, t.zeilen[z][s]);
        PruefeDialog(*d);  // as typed
        EXPECT_EQ(g.GetItemText(1, 1), t.zeilen[0][0].toStdString());
    }
}

TEST_F(FensterTest, TabellenBleibenUnterDunklerPaletteLesbar)
{
    const CAnwendungspalette dunkel(DunklePalette());
    Starte();
    Netz({"1", "1", "4", "2", "", "", ""});
    for (const STabelle& t : Tabellen(&Ansicht(), rahmen.get())) {
        SCOPED_TRACE(t.name);
        std::unique_ptr<QDialog> d = t.baue();
        EXPECT_EQ(SchwacheKontrasteBeimTippen(*d, t.gitter(*d), 1, 1, t.zeilen[0][0]), std::vector<std::string>{});
    }
}

} // namespace
