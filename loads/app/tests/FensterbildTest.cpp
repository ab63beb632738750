// The look of the load editor's windows on the position P: every dialog the
// editor opens, opened by its command or click as the user opens it, shows
// each text whole, in the one application font, readable under the
// application's palette and a dark one, tabs through its controls in their
// order and starts on its first field; the main window at 1024
// pixels shows every tool-bar button; the group boxes carry their captions
// and the tool-bar buttons their tips. The three load tables show their
// widest values whole, loaded from the case's files and typed in, and keep
// their cells readable under a dark palette. The list of the cases to delete
// shows the widest numbers whole.
#include "Texpatest.h"

#include "Dialogfenster.h"
#include "Fensterpruefung.h"
#include "Lasttabellenfenster.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QToolBar>

#include <memory>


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
    // and every text reads under the application's palette and a dark one
    EXPECT_EQ(UnlesbareTexte(*rahmen), std::vector<std::string>{});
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

// The load tables, each with a row typed in: the widest values of the
// table's format and one beyond the columns' range.
struct SLasttabelle {
    last::Lasttabelle art;
    std::vector<QString> zeile;  // from column 1 of row 1; empty: left as it is
};

const SLasttabelle k_Lasttabellen[] = {
    {last::Lasttabelle::Elementlasten, {"", "-999999,99", "-123456789.99"}},
    {last::Lasttabelle::Knotenlasten, {"-1250,5", "-999999,9999", "-1250.5", "-123456789.1234"}},
    {last::Lasttabelle::Linienlasten,
     {"", "-999999.99", "-999999.99", "-999999.99", "-999999.99", "-999999.99", "-999999.99", "-999999.99",
      "-123456789.99"}},
};

std::unique_ptr<CLasttabelleDlg> Lasttabelle(last::Lasttabelle art)
{
    last::SLasttabelleDlg daten{art};
    return std::make_unique<CLasttabelleDlg>(daten);
}

class LasttabellenBildTest : public TexpaTest {};

// A position of 1000 elements and 1066 nodes (numbers of four digits) whose
// case 1 holds loads as wide as the formats allow, and wider.
TEST_F(LasttabellenBildTest, TabellenZeigenDieBreitestenWerteGeladenUndGetipptGanz)
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(40, 25, 40.0, 25.0, 3e7, 0.2, 0.25);
    p.Lager(1, true, true);
    p.Lager(2, false, true);
    p.Verschiebung(1, 1, -999999.9999, -0.0125);
    p.Knotenlast(1, 1066, -1250.5, -123456789.5);
    p.Flaechenlast(1, 1000, -999999.99, -123456789.5);
    for (int seite = 1; seite <= 4; ++seite)
        p.Kantenlast(1, 1000, seite, -999999.99, seite == 4 ? -123456789.5 : -999999.99);
    SchreibePosition(p);
    Lastfallverzeichnis diary;
    diary.LFNr[++diary.AnzLF] = 1;
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, diary);
    ASSERT_TRUE(SchreibeDateiAtomar(Pos() + "DIARY.P", b));
    Starte();
    ASSERT_EQ(last::AnzElemente, 1000);
    ASSERT_EQ(last::Lastfallkopf.LFNr, 1);
    for (const SLasttabelle& t : k_Lasttabellen) {
        SCOPED_TRACE(last::Tabellentitel(t.art));
        auto d = Lasttabelle(t.art);
        PruefeDialog(*d, QStringLiteral("1041"));  // as loaded
        CGridCtrl& g = d->Gitter();
        if (t.art == last::Lasttabelle::Knotenlasten) {
            EXPECT_EQ(g.GetItemText(1, 1), "-999999.9999");
            EXPECT_EQ(g.GetItemText(1066, 4), "-123456789.5000");
        } else {
            EXPECT_EQ(g.GetItemText(1000, 1), "1000");
            EXPECT_EQ(g.GetItemText(1000, g.GetColumnCount() - 1), "-123456789.50");
        }
        for (std::size_t s = 0; s < t.zeile.size(); ++s)
            if (!t.zeile[s].isEmpty())
                TippeInZelle(g, 1, static_cast<int>(s) + 1, t.zeile[s]);
        PruefeDialog(*d, QStringLiteral("1041"));  // as typed
        if (t.art == last::Lasttabelle::Knotenlasten) {
            EXPECT_EQ(g.GetItemText(1, 1), "-1250.5");
        }
    }
}

// "Lastfälle" (the cases to delete) with the most and the widest entries
// DIARY can list: the cases 1 to 99 ("%2i").
TEST_F(LasttabellenBildTest, LastfaelleZeigenDieBreitestenNummernGanz)
{
    SchreibePosition(PositionP());
    Lastfallverzeichnis diary;
    while (diary.AnzLF < Lastfallverzeichnis::MaxLastfaelle) {
        ++diary.AnzLF;
        diary.LFNr[diary.AnzLF] = diary.AnzLF;
    }
    Bytes b;
    CBinaerSchreiber s(b);
    SchreibeSatz(s, diary);
    ASSERT_TRUE(SchreibeDateiAtomar(Pos() + "DIARY.P", b));
    Starte();
    int gesehen = 0;
    {
        CDialogskriptFuerTest skript([&](QDialog& d) {
            ++gesehen;
            PruefeDialog(d);
            const auto* liste = d.findChild<QListWidget*>(QStringLiteral("1028"));
            EXPECT_NE(liste, nullptr);
            if (liste) {
                EXPECT_EQ(liste->count(), 99);
                EXPECT_FALSE(liste->findItems(QStringLiteral("99"), Qt::MatchExactly).isEmpty());
            }
            return static_cast<int>(QDialog::Rejected);
        });
        Befehl(ID_LOESCHEN);
    }
    EXPECT_EQ(gesehen, 1);
}

// Each table's dialog is no wider than its columns need: beside the last
// column no empty cells stand (but the room kept for a vertical scroll bar
// while none is shown).
TEST_F(LasttabellenBildTest, TabellenStehenOhneLeereFlaecheNebenDerLetztenSpalte)
{
    SchreibePosition(PositionP());
    Starte();
    for (const SLasttabelle& t : k_Lasttabellen) {
        SCOPED_TRACE(last::Tabellentitel(t.art));
        auto d = Lasttabelle(t.art);
        d->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        QCoreApplication::processEvents();
        CGridCtrl& g = d->Gitter();
        const int leer = g.viewport()->width() - g.horizontalHeader()->length();
        const int balken = g.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g.verticalScrollBar());
        EXPECT_LE(leer, g.verticalScrollBar()->isVisible() ? 0 : balken);
        EXPECT_EQ(AbgeschnitteneTexte(*d), std::vector<std::string>{});
    }
}

TEST_F(LasttabellenBildTest, TabellenBleibenUnterDunklerPaletteLesbar)
{
    const CAnwendungspalette dunkel(DunklePalette());
    SchreibePosition(PositionP());
    Starte();
    for (const SLasttabelle& t : k_Lasttabellen) {
        SCOPED_TRACE(last::Tabellentitel(t.art));
        auto d = Lasttabelle(t.art);
        EXPECT_EQ(SchwacheKontrasteBeimTippen(*d, d->Gitter(), 1, 2, t.zeile[1]), std::vector<std::string>{});
    }
}

} // namespace
