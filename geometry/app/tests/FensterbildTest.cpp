// The look of the geometry editor's windows on a meshed position: every
// dialog and tool window shows each text whole, in the one application font,
// tabs through its controls in their order and starts on its first control;
// the main window at 1024 pixels shows every tool-bar button.

#include "Fenstertest.h"

#include "Fensterpruefung.h"
#include "GeometrieDlg.h"
#include "KleineDialoge.h"
#include "LagerDlg.h"
#include "RuhendeDialoge.h"
#include "TabellenDlg.h"
#include "Werkzeugfenster.h"

#include <QCoreApplication>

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

TEST_F(FensterTest, HauptfensterZeigtBei1024PunktenJedenKnopfInEinerSchrift)
{
    Starte();
    rahmen->resize(1024, 768);
    Leere();
    EXPECT_EQ(AbgeschnitteneTexte(*rahmen), std::vector<std::string>{});
    EXPECT_EQ(FremdeSchriften(*rahmen), std::vector<std::string>{});
}

} // namespace
