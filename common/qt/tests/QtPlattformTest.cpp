#include "QtPlattform.h"

#include "Malzaehler.h"

#include <QClipboard>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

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

// The label of a box that holds its text.
QLabel& Textfeld(const QMessageBox& box)
{
    auto* feld = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    EXPECT_NE(feld, nullptr);
    return *feld;
}

// The lines of text as a label of the given font, width and wrapping lays it
// out: the document QLabel builds for a text that can be selected (margin 0,
// the label's alignment, word wrap when the label wraps). Each line with the
// blanks at its end; the height of all of them.
struct SSatzbild {
    QStringList zeilen;
    int hoehe = 0;
};

SSatzbild Satzbild(const QString& text, const QLabel& feld, int breite)
{
    QTextDocument dokument;
    dokument.setDefaultFont(feld.font());
    dokument.setDocumentMargin(0);
    QTextOption art(feld.alignment());
    art.setWrapMode(feld.wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    dokument.setDefaultTextOption(art);
    dokument.setPlainText(text);
    dokument.setTextWidth(breite);
    SSatzbild bild;
    bild.hoehe = qCeil(dokument.size().height());  // also lays the document out
    for (QTextBlock block = dokument.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* satz = block.layout();
        for (int i = 0; i < satz->lineCount(); ++i)
            bild.zeilen << block.text().mid(satz->lineAt(i).textStart(), satz->lineAt(i).textLength());
    }
    return bild;
}

// The first "/" of a path: one at the start of the text or after a blank or
// an opening quote, with more of the path after it.
bool Pfadbeginn(const QString& text, qsizetype i)
{
    if (text[i] != u'/' || i + 1 >= text.size() || text[i + 1].isSpace())
        return false;
    return i == 0 || text[i - 1].isSpace() || text[i - 1] == u'"';
}

// A line that ends with the first "/" of a path (blanks and characters of no
// width at its end not counted), so that the next one reads like a relative
// path.
bool EndetMitPfadbeginn(const QString& zeile)
{
    qsizetype ende = zeile.size();
    while (ende > 0 && (zeile[ende - 1].isSpace() || zeile[ende - 1] == QChar(0x2060)))
        --ende;
    return ende > 0 && Pfadbeginn(zeile.left(ende) + u'x', ende - 1);
}

// A message with a long path, once bare and once in quotes as the solver
// writes it. The box lays it out so that no line ends with the path's first
// "/" (Qt's line breaking allows a break after any "/", and "Die Datei /"
// over "daten/ZOZEVAVBEISPIEL/KNOTEN1" reads like a relative path), at scale
// 1 and in the second run at scale 2. Short words put before the message move
// the path's start across two whole lines in steps narrower than "daten/", so
// some of the boxes meet the width at which the text alone would break there;
// the text shown allows that break at no width at all.
TEST(Meldungsfenster, PfadBrichtNieNachSeinemErstenSchraegstrich)
{
    const QString meldungen[] = {
        QString::fromUtf8("Die Datei /daten/ZOZEVAVBEISPIEL/KNOTEN1 kann nicht angelegt werden: Permission denied."),
        QString::fromUtf8("Fehler: Datei: \"/daten/ZOZEVAVBEISPIEL/KNOTEN1\" kann nicht gespeichert werden!"),
    };
    for (const QString& meldung : meldungen) {
        int getroffen = 0;  // boxes in which the text alone breaks after the path's first "/"
        for (QString vorne; ; vorne += QStringLiteral("ab ")) {
            const QString text = vorne + meldung;
            SCOPED_TRACE(text.toStdString());
            auto box = BaueMeldungsfenster(text.toStdString(), "Fehler", Knoepfe::Ok, Symbol::Fehler);
            box->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
            const QLabel& feld = Textfeld(*box);
            const int breite = feld.contentsRect().width();
            if (QFontMetricsF(feld.font()).horizontalAdvance(vorne) > 2 * breite)
                break;  // the path's start has crossed two whole lines
            // the document here is the label's: the same height at its width
            const SSatzbild bild = Satzbild(feld.text(), feld, breite);
            ASSERT_EQ(bild.hoehe, feld.heightForWidth(feld.width())) << bild.zeilen.join(u'|').toStdString();
            for (const QString& zeile : bild.zeilen)
                EXPECT_FALSE(EndetMitPfadbeginn(zeile)) << bild.zeilen.join(u'|').toStdString();
            for (const QString& zeile : Satzbild(text, feld, breite).zeilen)
                getroffen += EndetMitPfadbeginn(zeile) ? 1 : 0;
            // what keeps the path together has no width and draws nothing
            EXPECT_EQ(QFontMetricsF(feld.font()).horizontalAdvance(feld.text()),
                      QFontMetricsF(feld.font()).horizontalAdvance(text));
        }
        EXPECT_GT(getroffen, 0) << meldung.toStdString();

        // nor at any other width
        auto box = BaueMeldungsfenster(meldung.toStdString(), "Fehler", Knoepfe::Ok, Symbol::Fehler);
        const QString gezeigt = box->text();
        QTextBoundaryFinder umbrueche(QTextBoundaryFinder::Line, gezeigt);
        while (umbrueche.toNextBoundary() != -1 && umbrueche.position() < gezeigt.size())
            EXPECT_FALSE(EndetMitPfadbeginn(gezeigt.left(umbrueche.position()))) << umbrueche.position();
    }
}

// Whatever the user copies from such a box is the program's own text: its
// whole text or a part of it selected and copied with Ctrl+C.
TEST(Meldungsfenster, KopieEinesPfadesIstDerPfad)
{
    const QString text =
        QString::fromUtf8("Die Datei /daten/ZOZEVAVBEISPIEL/KNOTEN1 kann nicht angelegt werden: Permission denied.");
    auto box = BaueMeldungsfenster(text.toStdString(), "Fehler", Knoepfe::Ok, Symbol::Fehler);
    box->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
    QClipboard* ablage = QGuiApplication::clipboard();

    QLabel& feld = Textfeld(*box);
    ablage->clear();
    feld.setSelection(0, static_cast<int>(feld.text().size()));
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), text);
    ablage->clear();
    const int von = static_cast<int>(feld.text().indexOf(QStringLiteral("Datei")));
    const int bis = static_cast<int>(feld.text().indexOf(QStringLiteral("daten"))) + 5;
    feld.setSelection(von, bis - von);
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ablage->text(), QStringLiteral("Datei /daten"));
    ablage->clear();

    // a text the program writes without a path stays as it is
    auto ohnePfad = BaueMeldungsfenster("Speichern?\n<b>x</b> 1/2", "Frage", Knoepfe::Ok, Symbol::Frage);
    EXPECT_EQ(ohnePfad->text(), QString::fromUtf8("Speichern?\n<b>x</b> 1/2"));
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
