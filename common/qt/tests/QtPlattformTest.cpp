#include "QtPlattform.h"

#include "Malzaehler.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QStringList Knopftexte(const QMessageBox& box)
{
    QStringList texte;
    for (QAbstractButton* k : box.buttons())
        texte << k->text();
    texte.sort();
    return texte;
}

QAbstractButton* KnopfMitText(const QMessageBox& box, const QString& text)
{
    for (QAbstractButton* k : box.buttons())
        if (k->text() == text)
            return k;
    return nullptr;
}

TEST(Meldungsfenster, KnoepfeAntwortenUndEscape)
{
    struct SFall {
        Knoepfe knoepfe;
        QStringList knoepfeMitAntwort;  // text of each button
        std::vector<Antwort> antworten; // its answer, same order
        QString vorgabe;                // the default button
        Antwort beiEscape;              // Escape and close box
    } faelle[] = {
        {Knoepfe::Ok, {"OK"}, {Antwort::Ok}, "OK", Antwort::Ok},
        {Knoepfe::OkAbbrechen, {"OK", "Abbrechen"}, {Antwort::Ok, Antwort::Abbrechen}, "OK",
         Antwort::Abbrechen},
        {Knoepfe::JaNein, {"&Ja", "&Nein"}, {Antwort::Ja, Antwort::Nein}, "&Ja", Antwort::Nein},
        {Knoepfe::JaNeinAbbrechen,
         {"&Ja", "&Nein", "Abbrechen"},
         {Antwort::Ja, Antwort::Nein, Antwort::Abbrechen},
         "&Ja",
         Antwort::Abbrechen},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.knoepfe));
        auto box = BaueMeldungsfenster("Text", "Titel", f.knoepfe, Symbol::Keins);
        QStringList erwartet = f.knoepfeMitAntwort;
        erwartet.sort();
        EXPECT_EQ(Knopftexte(*box), erwartet);
        for (qsizetype i = 0; i < f.knoepfeMitAntwort.size(); ++i) {
            QAbstractButton* k = KnopfMitText(*box, f.knoepfeMitAntwort[i]);
            ASSERT_NE(k, nullptr);
            EXPECT_EQ(AntwortFuer(*box, k), f.antworten[static_cast<std::size_t>(i)]);
        }
        ASSERT_NE(box->defaultButton(), nullptr);
        EXPECT_EQ(box->defaultButton()->text(), f.vorgabe);
        ASSERT_NE(box->escapeButton(), nullptr);
        EXPECT_EQ(AntwortFuer(*box, box->escapeButton()), f.beiEscape);
        EXPECT_EQ(AntwortFuer(*box, nullptr), f.beiEscape);
    }
}

TEST(Meldungsfenster, TitelTextUndSymbol)
{
    const std::pair<Symbol, QMessageBox::Icon> faelle[] = {
        {Symbol::Keins, QMessageBox::NoIcon},
        {Symbol::Information, QMessageBox::Information},
        {Symbol::Warnung, QMessageBox::Warning},
        {Symbol::Fehler, QMessageBox::Critical},
        {Symbol::Frage, QMessageBox::Question},
    };
    for (const auto& [symbol, bild] : faelle) {
        auto box = BaueMeldungsfenster("Position oder Datenpfad ist länger als 80 Zeichen:\n<b>x</b>",
                                       "Fehlerhafte Eingabe", Knoepfe::Ok, symbol);
        EXPECT_EQ(box->icon(), bild);
        EXPECT_EQ(box->windowTitle(), QString::fromUtf8("Fehlerhafte Eingabe"));
        // UTF-8 umlauts arrive, and markup is shown as it is written
        EXPECT_EQ(box->text(),
                  QString::fromUtf8("Position oder Datenpfad ist länger als 80 Zeichen:\n<b>x</b>"));
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
    }
}

TEST(Statusanzeige, TexteErscheinenSofort)
{
    QWidget fenster;
    auto* status = new QLabel(&fenster);
    auto* rechts = new QLabel(&fenster);
    rechts->move(0, 30);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QCoreApplication::processEvents();
    CMalzaehler malStatus(status), malRechts(rechts);

    CQtStatusanzeige anzeige(status, rechts);
    anzeige.SetzeStatus("FEM-Berechnung läuft ...");
    anzeige.SetzeRechtenStatus("Die Berechnung dauerte\t2 Sekunden.");

    EXPECT_EQ(status->text(), QString::fromUtf8("FEM-Berechnung läuft ..."));
    EXPECT_EQ(rechts->text(), QString::fromUtf8("Die Berechnung dauerte\t2 Sekunden."));
    // painted without the event loop running in between
    EXPECT_GE(malStatus.anzahl, 1);
    EXPECT_GE(malRechts.anzahl, 1);
}

TEST(Fortschritt, NurJedesNeueProzentWirdGezeigt)
{
    QProgressBar balken;
    balken.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&balken));
    QCoreApplication::processEvents();
    QSignalSpy bewegt(&balken, &QProgressBar::valueChanged);
    CMalzaehler malen(&balken);

    CQtFortschritt fortschritt(&balken);
    // The solver's back substitution: range 1..N, positions 2..N. With
    // N = 1001 the percentage (p - 1) * 100 / 1000 takes the values 0..100,
    // so the bar moves 101 times for 1000 positions.
    fortschritt.SetzeBereich(1, 1001);
    for (int p = 2; p <= 1001; ++p)
        fortschritt.SetzePosition(p);
    EXPECT_EQ(bewegt.count(), 101);
    EXPECT_EQ(balken.value(), 1001);
    EXPECT_EQ(balken.minimum(), 1);
    EXPECT_EQ(balken.maximum(), 1001);
    EXPECT_GE(malen.anzahl, 101);
    EXPECT_LE(malen.anzahl, 2 * 101);

    // A new range shows its first position even at an unchanged percentage.
    fortschritt.SetzeBereich(0, 100);
    fortschritt.SetzePosition(0);
    fortschritt.SetzePosition(0);
    EXPECT_EQ(balken.value(), 0);
    EXPECT_EQ(bewegt.count(), 102);
}

TEST(Dialogschrift, WindowsSchriftenWerdenErsetzt)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"DejaVu Sans", "DejaVu Sans"},
    };
    for (const auto& [windows, ersatz] : faelle)
        EXPECT_EQ(Schriftfamilie(windows), QString(ersatz)) << windows;
    const QFont f = Dialogschrift("MS Sans Serif", 8);
    EXPECT_EQ(f.family(), QString("Liberation Sans"));
    EXPECT_EQ(f.pointSize(), 8);
}

} // namespace
