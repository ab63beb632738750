#include "Fenstertest.h"

#include "Editorprogramm.h"
#include "Editorzustand.h"
#include "GeometrieDlg.h"
#include "Geometrietabellen.h"
#include "Weltzustand.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

FensterTest::FensterTest() : uhr(Dienstag3Juli2007())
{
    EditorUndZeichnungZuruecksetzen();
    LegeTestordnerAn(temp, arbeit, daten);
}

FensterTest::~FensterTest()
{
    rahmen.reset();
    Leere();
    EditorUndZeichnungZuruecksetzen();
}

CMainFrame& FensterTest::Starte(const std::string& name)
{
    int ende = -1;
    auto r = ErzeugeEditor("." + name + " @" + daten, ende);
    EXPECT_TRUE(r.has_value());
    rahmen = std::move(*r);
    rahmen->Ansicht()->SetzeBeenden([this] { ++beendet; });
    rahmen->resize(1000, 700);
    rahmen->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(rahmen.get()));
    Leere();
    return *rahmen;
}

CMainFrame& FensterTest::Neustart(const std::string& name)
{
    rahmen.reset();
    Leere();
    EditorUndZeichnungZuruecksetzen();
    geo::Programmverzeichnis = arbeit;
    return Starte(name);
}

void FensterTest::Leere()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void FensterTest::Befehl(int id)
{
    QAction* a = rahmen->Befehl(id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
    Leere();
}

QPoint FensterTest::Geraet(float x, float y)
{
    const SPunkt p = Ansicht().Ansicht().WeltZuGeraet(x, y);
    return {p.x, p.y};
}

void FensterTest::Klick(float x, float y)
{
    QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, Geraet(x, y));
    Leere();
}

void FensterTest::Netz(const SNetzwerte& w)
{
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& dialog = dynamic_cast<CGeometrieDlg&>(d);
        dialog.show();
        dialog.activateWindow();
        const std::pair<int, const std::string*> felder[] = {
            {1000, &w.laenge}, {1005, &w.hoehe}, {1006, &w.nx}, {1007, &w.ny},
            {1019, &w.emodul}, {1020, &w.querdehnzahl}, {1023, &w.dicke}};
        for (const auto& [id, text] : felder) {
            QLineEdit* feld = dialog.Feld(id);
            EXPECT_EQ(dialog.focusWidget(), feld) << id;
            if (!text->empty()) {
                feld->selectAll();
                QTest::keyClicks(feld, QString::fromStdString(*text));
            }
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        }
        return dialog.result();
    });
    Befehl(geo::ID_GEOMETRIE);
    EXPECT_EQ(skript.Anzahl(), 1);
}
