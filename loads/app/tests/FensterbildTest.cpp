// The look of the load editor's windows on the position P: every dialog the
// editor opens, opened by its command or click as the user opens it, shows
// each text whole, in the one application font, tabs through its controls
// in their order and starts on its first field; the main window at 1024
// pixels shows every tool-bar button; the group boxes carry their captions
// and the tool-bar buttons their tips.
#include "Texpatest.h"

#include "Dialogfenster.h"
#include "Fensterpruefung.h"

#include <QGroupBox>
#include <QToolBar>


namespace {

using namespace last;
using namespace lastfenster;

class FensterbildTest : public TexpaTest {
protected:
    void SetUp() override
    {
        SchreibePosition(PositionP());
        Starte();
    }

    // Checks each dialog that opens meanwhile, records its caption and
    // cancels it.
    struct SPruefer {
        SPruefer()
            : m_Skript([this](QDialog& d) {
                  gesehen.push_back(d.windowTitle());
                  PruefeDialog(d, Startfeld(d));
                  return static_cast<int>(QDialog::Rejected);
              })
        {
        }
        std::vector<QString> gesehen;

    private:
        // the start fields the dialogs name; the others start on their
        // first control
        static QString Startfeld(QDialog& d)
        {
            if (dynamic_cast<CFlaechenlastDlg*>(&d) || dynamic_cast<CElementlastDlg*>(&d))
                return QStringLiteral("1000");
            if (dynamic_cast<CLinienlastDlg*>(&d))
                return QStringLiteral("1014");
            return {};
        }
        CDialogskriptFuerTest m_Skript;
    };
};

TEST_F(FensterbildTest, JederDialogZeigtAllesInEinerSchriftUndTabbtDerReiheNach)
{
    SPruefer pruefer;
    // menu commands
    for (int id : {ID_FLAECHENLASTEN, ID_ELEMENTLASTEN, ID_KNOTENLASTEN, ID_LINIENLASTEN, ID_SKALIERUNG, ID_TITEL,
                   ID_FILE_OPEN, ID_KOPIEREN, ID_LOESCHEN})
        Befehl(id);
    rahmen->activateWindow();
    // clicks in the pick modes: element 1, node 7 at (1, 1), the lower side
    // of element 1, and the influence modes
    Befehl(ID_MODUS_ELEMENTLASTEN);
    Klick(0.5f, 0.5f);
    Befehl(ID_MODUS_ELEMENTLASTEN);
    Befehl(ID_MODUS_KNOTENLASTEN);
    Klick(1.0f, 1.0f);
    Befehl(ID_MODUS_KNOTENLASTEN);
    Befehl(ID_MODUS_LINIENLASTEN);
    Klick(0.5f, 0.02f);
    Befehl(ID_MODUS_LINIENLASTEN);
    Befehl(ID_IM_ELEMENT);
    Klick(0.3f, 0.7f);
    Befehl(ID_IM_KNOTEN);
    Klick(1.0f, 1.0f);
    Befehl(ID_HORIZONTALER_SCHNITT);
    Klick(0.3f, 0.7f);
    Befehl(ID_VERTIKALER_SCHNITT);
    Klick(0.3f, 0.7f);
    std::vector<QString> soll;
    for (const char* t : {"Flächenlast über die ganze Scheibe [kN/m²] ", "Elementlasten", "Knotenlasten", "Linienlasten",
                          "Skalierung der Zeichnung", "Titel des Lastfalls", "LF-Nummer eingeben", "Übernahme eines LF",
                          "Lastfälle", "Elementlast [kN/m²]", "Knotenlasten", "Linienlasten",
                          "Einflussfunktion für Punktwert", "Einflussfunktion für Knotenpunkt",
                          "Einflussfunktion für integrale Größe", "Einflussfunktion für integrale Größe"})
        soll.push_back(QString::fromUtf8(t));
    EXPECT_EQ(pruefer.gesehen, soll);

    // the dialogs that only a click on a point or a free line load opens
    SPunktlastDlg punkt{1, 0, "1.00", "2.00", "10.00", "-5.00", "Punktlast am Rand"};
    CPunktlastenDlg punktDlg(punkt);
    PruefeDialog(punktDlg, QStringLiteral("1014"));
    SFreieLinienlastDlg linie{1, 0, 0, "0.00", "0.00", "4.00", "0.00", "1.50", "1.50", "0.00", "0.00", "Linie"};
    CFreieLinienlastDlg linieDlg(linie);
    PruefeDialog(linieDlg, QStringLiteral("1016"));
    SLFSpeichernDlg speichern{12, "Eigengewicht und Verkehrslast"};
    CLFSpeichernDlg speichernDlg(speichern);
    PruefeDialog(speichernDlg, QStringLiteral("1000"));
}

TEST_F(FensterbildTest, HauptfensterZeigtBei1024PunktenJedenKnopfInEinerSchrift)
{
    rahmen->resize(1024, 768);
    Leere();
    EXPECT_EQ(AbgeschnitteneTexte(*rahmen), std::vector<std::string>{});
    EXPECT_EQ(FremdeSchriften(*rahmen), std::vector<std::string>{});
}

TEST_F(FensterbildTest, KnoepfeDerSymbolleisteTragenIhreTipps)
{
    const std::pair<int, const char*> tipps[] = {
        {57600, "Neu"},          {57601, "Öffnen"},       {57603, "Speichern"},
        {57634, "Kopieren"},     {57609, "Seitenansicht"}, {57607, "Drucken"},
        {32815, "Elementlasten"}, {32794, "Linienlasten"}, {32816, "Knotenlasten"},
    };
    for (const auto& [id, tipp] : tipps) {
        QAction* a = rahmen->Befehl(id);
        ASSERT_NE(a, nullptr) << id;
        EXPECT_EQ(a->toolTip(), QString::fromUtf8(tipp)) << id;
        EXPECT_TRUE(rahmen->Symbolleiste()->actions().contains(a)) << id;
    }
}

// The group box that holds the control with the number (its caption), "-"
// for a control in no group box.
QString Gruppe(QDialog& d, int id)
{
    auto* w = d.findChild<QWidget*>(QString::number(id));
    if (!w)
        return QStringLiteral("?");
    for (QWidget* p = w->parentWidget(); p && p != &d; p = p->parentWidget())
        if (auto* g = qobject_cast<QGroupBox*>(p))
            return g->title();
    return QStringLiteral("-");
}

TEST_F(FensterbildTest, GruppenTragenIhreTitel)
{
    struct SFall {
        int modus;
        float x, y;
        std::vector<std::pair<int, const char*>> gruppen;
    };
    const SFall faelle[] = {
        {ID_MODUS_KNOTENLASTEN, 1.0f, 1.0f,
         {{1000, "Knotendaten"}, {1001, "Knotendaten"}, {1014, "Knotendaten"},
          {1016, "Äquivalente Knotenkräfte"}, {1017, "Äquivalente Knotenkräfte"},
          {1024, "Vorgegebene Zwangsverschiebungen"}, {1029, "Vorgegebene Zwangsverschiebungen"}, {1, "-"}}},
        {ID_MODUS_LINIENLASTEN, 0.5f, 0.02f,
         {{1000, "-"}, {1014, "Horizontale Komponente"}, {1015, "Horizontale Komponente"},
          {1016, "Vertikale Komponente"}, {1017, "Vertikale Komponente"}}},
        {ID_IM_ELEMENT, 0.3f, 0.7f,
         {{1056, "Element:"}, {1057, "Schnittpunkt im Element:"}, {1051, "Schnittpunkt im Element:"},
          {1058, "Schnittpunkt im Element:"}, {1052, "Schnittpunkt im Element:"},
          {1061, "Globale Koordinaten:"}, {1062, "Globale Koordinaten:"},
          {1019, "Einflussfunktion für Spannung:"}, {1021, "Einflussfunktion für Spannung:"}, {1053, "-"}}},
        {ID_IM_KNOTEN, 1.0f, 1.0f, {{1069, "Knoten:"}, {1070, "Knoten:"}, {1071, "Knoten:"}}},
        {ID_HORIZONTALER_SCHNITT, 0.3f, 0.7f,
         {{1021, "Schnittart:"}, {1022, "Schnittart:"}, {1019, "Schnittrichtung:"}, {1020, "Schnittrichtung:"},
          {1063, "Elemente:"}, {1064, "Elemente:"}, {1057, "Schnittpunkt im Element:"},
          {1052, "Schnittpunkt im Element:"}, {1061, "Globale Koordinaten:"}, {1062, "Globale Koordinaten:"}}},
    };
    for (const SFall& f : faelle) {
        int geoeffnet = 0;
        {
            CDialogskriptFuerTest skript([&](QDialog& d) {
                ++geoeffnet;
                for (const auto& [id, titel] : f.gruppen)
                    EXPECT_EQ(Gruppe(d, id), QString::fromUtf8(titel)) << d.windowTitle().toStdString() << " " << id;
                return static_cast<int>(QDialog::Rejected);
            });
            Befehl(f.modus);
            Klick(f.x, f.y);
        }
        EXPECT_EQ(geoeffnet, 1) << f.modus;
        // the pick modes stay on after a cancelled dialog
        if (f.modus == ID_MODUS_KNOTENLASTEN || f.modus == ID_MODUS_LINIENLASTEN)
            Befehl(f.modus);
    }
    SPunktlastDlg punkt{1, 0, "1.00", "2.00", "10.00", "-5.00", "P"};
    CPunktlastenDlg punktDlg(punkt);
    for (const auto& [id, titel] : std::vector<std::pair<int, const char*>>{
             {1000, "Koordinaten [m]"}, {1001, "Koordinaten [m]"}, {1014, "Last"}, {1015, "Last"}, {1016, "Kommentar"}})
        EXPECT_EQ(Gruppe(punktDlg, id), QString::fromUtf8(titel)) << id;
}

} // namespace
