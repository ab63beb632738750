#include "Texpatest.h"

#include "Texpaprogramm.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

TexpaTest::TexpaTest()
{
    last::AnsichtZuruecksetzen();
    SetzeAnwendungstitel("ZELPAR");
}

TexpaTest::~TexpaTest()
{
    rahmen.reset();
    Leere();
    last::AnsichtZuruecksetzen();
}

CMainFrame& TexpaTest::Starte(const std::string& dritterTeil)
{
    rahmen.reset();
    Leere();
    AllesZuruecksetzen();
    last::AnsichtZuruecksetzen();
    last::Programmverzeichnis = arbeit;
    int ende = -1;
    auto r = ErzeugeTexpa(".P @" + daten + dritterTeil, ende);
    EXPECT_TRUE(r.has_value());
    rahmen = std::move(*r);
    rahmen->Ansicht()->SetzeBeenden([this] { ++beendet; });
    rahmen->resize(1000, 700);
    rahmen->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(rahmen.get()));
    Leere();
    return *rahmen;
}

void TexpaTest::Leere()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

void TexpaTest::Befehl(int id)
{
    QAction* a = rahmen->Befehl(id);
    ASSERT_NE(a, nullptr) << id;
    ASSERT_TRUE(a->isEnabled()) << id;
    a->trigger();
    Leere();
}

QPoint TexpaTest::Bildpunkt(float x, float y)
{
    const SPunkt p = Ansicht().Ansicht().WeltZuBildschirmImFenster(x, y);
    return {p.x, p.y};
}

void TexpaTest::Klick(float x, float y)
{
    QTest::mouseClick(&Ansicht(), Qt::LeftButton, Qt::NoModifier, Bildpunkt(x, y));
    Leere();
}

void TexpaTest::Fuelle(QDialog& d, std::initializer_list<std::pair<int, const char*>> felder)
{
    for (const auto& [id, text] : felder) {
        auto* f = d.findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(f, nullptr) << id;
        if (!f)
            continue;
        f->selectAll();
        f->setText(QString::fromUtf8(text));
    }
}

void TexpaTest::Druecke(QDialog& d, int knopf)
{
    auto* k = d.findChild<QPushButton*>(QString::number(knopf));
    EXPECT_NE(k, nullptr) << knopf;
    if (k)
        k->click();
}
