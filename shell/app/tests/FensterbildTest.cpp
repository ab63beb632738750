// The look of the shell's windows on a position WAND under a data path of
// some depth: every dialog of the shell shows each text whole, in the one
// application font, tabs through its controls in their order and starts on
// its first control; the main window at 1024 pixels shows every tool-bar
// button and the whole data path.

#include "Shelltest.h"

#include "Dialoge.h"
#include "Dialoghaken.h"
#include "Einstellungsdialoge.h"
#include "Fensterpruefung.h"
#include "Laufwerksbaum.h"
#include "Listendialoge.h"
#include "Positionsdialoge.h"
#include "Shellrahmen.h"
#include "Textanzeigen.h"
#include "Textdruckdialoge.h"
#include "Versionsinfo.h"

#include <QApplication>
#include <QTest>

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
        v = Position(CTestposition::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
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

} // namespace
