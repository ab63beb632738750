/*
 * Starts the editor on request and drives its window by command, click and dialog button. Starte
 * has to run before Befehl, Bildpunkt or Klick, because they reach the window through rahmen,
 * which is empty until then. The view state outlives a window, so it is reset on construction, on
 * each start and on destruction.
 */
#include "Texpatest.h"

#include "Fenstertesthilfen.h"
#include "Texpaprogramm.h"

#include <QPushButton>

using namespace lastfenster;

TexpaTest::TexpaTest()
{
    last::AnsichtZuruecksetzen();
    SetzeAnwendungstitel("ZELPAR");
}

TexpaTest::~TexpaTest()
{
    // The window goes first and the view state last, when no window is left to use it.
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
    return UebernimmHauptfenster(rahmen, ErzeugeTexpa(".P @" + daten + dritterTeil, ende), beendet);
}

void TexpaTest::Leere()
{
    LeereEreignisse();
}

void TexpaTest::Befehl(int id)
{
    LoeseBefehlAus(*rahmen, id);
}

QPoint TexpaTest::Bildpunkt(float x, float y)
{
    const SPunkt p = Ansicht().Ansicht().WeltZuBildschirmImFenster(x, y);
    return {p.x, p.y};
}

void TexpaTest::Klick(float x, float y)
{
    KlickeLinks(Ansicht(), Bildpunkt(x, y));
}

void TexpaTest::Fuelle(QDialog& d, std::initializer_list<std::pair<int, const char*>> felder)
{
    for (const auto& [id, text] : felder) {
        auto* f = d.findChild<QLineEdit*>(QString::number(id));
        EXPECT_NE(f, nullptr) << id;
        // EXPECT_NE records the failure but lets the test run on, so a null pointer must still be
        // skipped.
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
