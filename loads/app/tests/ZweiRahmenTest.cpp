// The main windows of the geometry editor and of the load editor in one
// process. Both programs call their main window CMainFrame; each keeps it in
// its own namespace, so that a binary may link both window layers. Were the
// two classes one name, their constructors would clash at link time and
// their inline members (view, status panes) would be merged into one copy
// that reads the wrong fields for one of the programs.
#include "Texpatest.h"

#include "Editortesthilfen.h"
#include "Editorprogramm.h"
#include "Editorzustand.h"
#include "Geometrierahmen.h"
#include "Lastansicht.h"
#include "Lastrahmen.h"
#include "Texpaprogramm.h"
#include "Zeichenansicht.h"

#include <QAction>
#include <QLabel>

namespace {

class ZweiRahmenTest : public TexpaTest {
protected:
    void SetUp() override { SchreibePosition(PositionP()); }
    void TearDown() override
    {
        EditorUndZeichnungZuruecksetzen();
        AllesZuruecksetzen();
    }
};

TEST_F(ZweiRahmenTest, JedesProgrammHatSeinenHauptrahmen)
{
    // The geometry editor first, on the position of the load tests.
    EditorUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    int ende = -1;
    auto geometrie = geofenster::ErzeugeEditor(".P @" + daten, ende);
    ASSERT_TRUE(geometrie.has_value());
    {
        geofenster::CMainFrame& r = **geometrie;
        EXPECT_EQ(static_cast<QWidget*>(r.Ansicht()), r.centralWidget());
        EXPECT_NE(dynamic_cast<geofenster::CZeichenansicht*>(r.centralWidget()), nullptr);
        // the geometry editor's status panes are 1 and 2
        EXPECT_EQ(r.Statusfeld(0), nullptr);
        EXPECT_NE(r.Statusfeld(1), nullptr);
        EXPECT_NE(r.Statusfeld(2), nullptr);
        ASSERT_NE(r.Befehl(geo::ID_GEOMETRIE), nullptr);
        EXPECT_EQ(r.Befehl(geo::ID_GEOMETRIE)->text(), QString::fromUtf8("&Geometrie"));
    }
    geometrie->reset();
    Leere();
    EditorUndZeichnungZuruecksetzen();

    // Then the load editor in the same process.
    lastfenster::CMainFrame& r = Starte();
    EXPECT_EQ(static_cast<QWidget*>(r.Ansicht()), r.centralWidget());
    EXPECT_NE(dynamic_cast<lastfenster::CLastansicht*>(r.centralWidget()), nullptr);
    // the load editor's status panes are 0 and 1
    EXPECT_NE(r.Statusfeld(0), nullptr);
    EXPECT_NE(r.Statusfeld(1), nullptr);
    EXPECT_EQ(r.Statusfeld(2), nullptr);
    ASSERT_NE(r.Befehl(last::ID_FLAECHENLASTEN), nullptr);
    EXPECT_EQ(r.Befehl(last::ID_FLAECHENLASTEN)->text(), QString::fromUtf8("&Flächenlasten"));
}

} // namespace
