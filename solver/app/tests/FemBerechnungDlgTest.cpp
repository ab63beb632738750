#include "FemBerechnungDlg.h"

#include "Adaptionseinstellungen.h"
#include "Adaptivzustand.h"
#include "Aufzeichnung.h"
#include "Beispiel.h"
#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Dialoghaken.h"
#include "Dialogteile.h"
#include "FehlerschaetzerDlg.h"
#include "FesteUhr.h"
#include "Knopftasten.h"
#include "Laufzustand.h"
#include "NetzverfeinerungDlg.h"
#include "QtPlattform.h"
#include "QtDateinamen.h"
#include "Tabellen.h"
#include "Testposition.h"
#include "Zielplatte.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace dravofenster;

namespace {

constexpr double k_E = 3.0e7;
constexpr double k_Nue = 0.2;
constexpr double k_Dicke = 0.25;

// A wall of 4 x 2 elements of 1 m x 1 m standing on a rigid foundation (its
// bottom edge held in x and y), with a downward node load at the top middle.
// Fewer supports would do for the conforming elements, but the centre-point
// elements of such a mesh have zero-energy patterns besides the rigid-body
// motions, which only a held edge stops.
CPositionsbau Kleinscheibe()
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 2, 4.0, 2.0, k_E, k_Nue, k_Dicke);
    for (int i = 0; i <= 4; ++i)
        p.Lager(p.KnotenBei(i, 0.0), true, true);
    p.Knotenlast(1, p.KnotenBei(2.0, 2.0), 0.0, -100.0);
    return p;
}

// esm[1][1] of element 1 in ELEMENTE1: after 5 int32 and 3 doubles (44
// bytes), entry [1][1] of the 9 x 9 doubles.
double SteifigkeitU1U1(const std::string& verzeichnis)
{
    Bytes b;
    if (!LeseDatei(Dateipfad(verzeichnis, Datei::Elemente1), b) || b.size() < 132)
        return 0.0;
    double wert = 0.0;
    std::memcpy(&wert, b.data() + 44 + 8 * (9 * 1 + 1), sizeof wert);
    return wert;
}

// Calls a function whenever the widget is painted.
class CBeimMalen : public QObject {
public:
    CBeimMalen(QWidget* w, std::function<void()> f) : m_F(std::move(f)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            m_F();
        return false;
    }

private:
    std::function<void()> m_F;
};

class Berechnungsdialog : public ::testing::Test {
protected:
    Berechnungsdialog()
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }
    ~Berechnungsdialog() override
    {
        SolverkernZuruecksetzen(Ruecksetzung::Alles);
        AdaptivZuruecksetzen(Ruecksetzung::Alles);
    }

    // Opens the dialog as the command line ".<position> @<datenpfad>" would.
    CFemBerechnungDlg& Oeffne(const std::string& position, const std::string& datenpfad)
    {
        g_Position = position;
        g_Datenpfad = datenpfad;
        dialog = std::make_unique<CFemBerechnungDlg>();
        dialog->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return *dialog;
    }

    template <typename T>
    T& Teil(const char* name)
    {
        return Dialogteil<T>(*dialog, name);
    }
    QString Status() { return Teil<QLabel>("status").text(); }
    QString RechterStatus() { return Teil<QLabel>("rechterStatus").text(); }
    std::string Verzeichnis(const std::string& name = "POS") const
    {
        return BildePositionsverzeichnis(temp.Pfad(), name);
    }

    CPlattformFuerTest plattform;
    CTempVerzeichnis temp;
    std::unique_ptr<CFemBerechnungDlg> dialog;
};

TEST_F(Berechnungsdialog, Eroeffnung)
{
    g_NetzVerfeinert = 1;
    AktuelleStufe = 3;
    Oeffne(".WAND1", "/daten/");

    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("FEM-Berechnung für Scheiben"));
    EXPECT_EQ(Teil<QLineEdit>("datenpfad").text(), QString("/daten/ZOZEVAVWAND1/"));
    EXPECT_EQ(g_Position, "WAND1");
    EXPECT_EQ(g_Positionsverzeichnis, "/daten/ZOZEVAVWAND1/");
    EXPECT_EQ(g_NetzVerfeinert, 0);
    EXPECT_EQ(AktuelleStufe, 0);

    EXPECT_EQ(Teil<QLineEdit>("lastfall").text(), QString("1"));
    EXPECT_FALSE(Teil<QLineEdit>("lastfall").isEnabled());
    EXPECT_TRUE(Teil<QRadioButton>("konform").isChecked());
    EXPECT_FALSE(Teil<QRadioButton>("nichtkonform").isChecked());
    for (const char* name : {"hAdaption", "nichtlinear"})
        EXPECT_FALSE(Teil<QCheckBox>(name).isChecked()) << name;
    // The adaptive and the nonlinear run are offered.
    EXPECT_TRUE(Teil<QCheckBox>("hAdaption").isEnabled());
    EXPECT_TRUE(Teil<QCheckBox>("nichtlinear").isEnabled());
    for (const char* name : {"einstellungenAdaption", "einstellungenNichtlinear"}) {
        EXPECT_FALSE(Teil<QPushButton>(name).isEnabled()) << name;
        EXPECT_EQ(Teil<QPushButton>(name).text(), QString("E&instellungen...")) << name;
    }
    EXPECT_EQ(Status(), QString("Vor der Berechnung ..."));
    EXPECT_EQ(RechterStatus(), QString(" "));
    EXPECT_TRUE(Teil<QPushButton>("start").isDefault());
    EXPECT_TRUE(Teil<QPushButton>("start").isEnabled());
    EXPECT_EQ(Teil<QPushButton>("start").text(), QString("&Start der Berechnung"));
    EXPECT_EQ(Teil<QPushButton>("ende").text(), QString("&Ende"));

    // Opened again with the same name, the dialog does not cut it a second time.
    dialog.reset();
    Oeffne(g_Position, "/daten/");
    EXPECT_EQ(Teil<QLineEdit>("datenpfad").text(), QString("/daten/ZOZEVAVWAND1/"));
    EXPECT_EQ(g_Position, "WAND1");
}

TEST_F(Berechnungsdialog, FreigabenDerKontrollkaestchen)
{
    Oeffne(".WAND1", "/daten/");
    auto& hAdaption = Teil<QCheckBox>("hAdaption");
    auto& nichtlinear = Teil<QCheckBox>("nichtlinear");
    auto& einstAdaption = Teil<QPushButton>("einstellungenAdaption");
    auto& einstNichtlinear = Teil<QPushButton>("einstellungenNichtlinear");
    auto& konform = Teil<QRadioButton>("konform");
    auto& nichtkonform = Teil<QRadioButton>("nichtkonform");

    struct SSchritt {
        QCheckBox* kaestchen;
        bool an;
        bool adaptionFrei, nichtlinearFrei, artFrei;
        unsigned char geometrischNichtlinear;
    } schritte[] = {
        {&hAdaption, true, true, false, true, 0},
        {&nichtlinear, true, true, true, false, 1},
        {&hAdaption, false, false, true, false, 1},
        {&nichtlinear, false, false, false, true, 0},
    };
    for (const auto& s : schritte) {
        SCOPED_TRACE(s.kaestchen->objectName().toStdString() + (s.an ? " an" : " aus"));
        s.kaestchen->setChecked(s.an);
        EXPECT_EQ(einstAdaption.isEnabled(), s.adaptionFrei);
        EXPECT_EQ(einstNichtlinear.isEnabled(), s.nichtlinearFrei);
        EXPECT_EQ(konform.isEnabled(), s.artFrei);
        EXPECT_EQ(nichtkonform.isEnabled(), s.artFrei);
        EXPECT_EQ(GeometrischNichtlinear, s.geometrischNichtlinear);
    }
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Berechnungsdialog, ErfolgreicheBerechnungJeElementart)
{
    // esm[1][1] of a 1 m x 1 m element, c = E t / (1 - nu²):
    // conforming c (1/3 + (1 - nu)/6), nonconforming c (1/4 + (1 - nu)/8).
    const double c = k_E * k_Dicke / (1.0 - k_Nue * k_Nue);
    struct SFall {
        const char* knopf;
        double k11;
    } faelle[] = {
        {"konform", c * (1.0 / 3.0 + (1.0 - k_Nue) / 6.0)},
        {"nichtkonform", c * (1.0 / 4.0 + (1.0 - k_Nue) / 8.0)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.knopf);
        LoescheBaum(Verzeichnis());
        Kleinscheibe().Schreibe(Verzeichnis());
        plattform.signaltoene = 0;
        Oeffne(".POS", temp.Pfad());
        QTest::mouseClick(&Teil<QRadioButton>(f.knopf), Qt::LeftButton);
        ASSERT_TRUE(Teil<QRadioButton>(f.knopf).isChecked());

        // Return in the path field presses the default button.
        QTest::keyClick(&Teil<QLineEdit>("datenpfad"), Qt::Key_Return);

        EXPECT_TRUE(plattform.Texte().empty()) << plattform.Texte().front();
        EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
        EXPECT_TRUE(RechterStatus().startsWith("Die Berechnung dauerte")) << RechterStatus().toStdString();
        EXPECT_EQ(plattform.signaltoene, 1);
        EXPECT_TRUE(Teil<QPushButton>("start").isEnabled());
        const auto& balken = Teil<QProgressBar>("fortschritt");
        EXPECT_EQ(balken.value(), balken.maximum());
        EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis(), Datei::Knoten3LF, 1)));
        EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis(), Datei::OutputFem)));
        EXPECT_NEAR(SteifigkeitU1U1(Verzeichnis()), f.k11, 1e-9 * f.k11);
        dialog.reset();
    }
}

TEST_F(Berechnungsdialog, RechnetImVerzeichnisDesFeldes)
{
    Kleinscheibe().Schreibe(Verzeichnis("ANDERE"));
    Oeffne(".POS", temp.Pfad());  // ZOZEVAVPOS does not exist
    auto& feld = Teil<QLineEdit>("datenpfad");
    feld.selectAll();
    QTest::keyClicks(&feld, QString::fromStdString(Verzeichnis("ANDERE")));
    EXPECT_EQ(g_Positionsverzeichnis, Verzeichnis("ANDERE"));

    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis("ANDERE"), Datei::Knoten3LF, 1)));
}

TEST_F(Berechnungsdialog, FehlendePositionBrichtAb)
{
    Oeffne(".FEHLT", temp.Pfad());
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);

    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, "Ihr angegebener Datenpfad existiert nicht!");
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    EXPECT_TRUE(RechterStatus().startsWith("Die Berechnung dauerte"));
    EXPECT_TRUE(Teil<QPushButton>("start").isEnabled());
}

TEST_F(Berechnungsdialog, VerfeinertesNetzWirdNichtNochmalVerfeinert)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    ASSERT_TRUE(SchreibeDateiAtomar(Dateipfad(Verzeichnis(), Datei::Astufen), std::string("1")));
    Oeffne(".POS", temp.Pfad());
    Teil<QCheckBox>("hAdaption").setChecked(true);
    testing::internal::CaptureStdout();
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    const std::string ausgabe = testing::internal::GetCapturedStdout();

    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{
                  "Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!"});
    EXPECT_EQ(g_NetzVerfeinert, 1);
    // the end of the run as after every other refusal
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    EXPECT_TRUE(RechterStatus().startsWith("Die Berechnung dauerte")) << RechterStatus().toStdString();
    EXPECT_EQ(ausgabe.rfind("Status: Die Berechnung wurde abgebrochen!\nZeit: Die Berechnung dauerte", 0), 0u)
        << ausgabe;
    EXPECT_TRUE(Teil<QPushButton>("start").isEnabled());
    EXPECT_FALSE(DateiVorhanden(Dateipfad(Verzeichnis(), Datei::Knoten3LF, 1)));
}

TEST_F(Berechnungsdialog, StartWaehrendDesLaufsWirdIgnoriert)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    auto& start = Teil<QPushButton>("start");
    QCoreApplication::processEvents();

    // With 50 ms passing at every reading of the clock, each status text of
    // the run is painted; from the first paint the handler is entered again,
    // as a second click would.
    const CSchrittuhr uhr(50);
    std::vector<bool> startFreiImLauf;
    bool imLauf = false;
    CBeimMalen beimMalen(&Teil<QLabel>("status"), [&] {
        if (!imLauf)
            return;
        startFreiImLauf.push_back(start.isEnabled());
        if (startFreiImLauf.size() == 1)
            dialog->OnStartDerBerechnung();
    });
    imLauf = true;
    QTest::mouseClick(&start, Qt::LeftButton);
    imLauf = false;

    ASSERT_GE(startFreiImLauf.size(), 3u);  // one paint per status text at least
    for (bool frei : startFreiImLauf)
        EXPECT_FALSE(frei);
    EXPECT_EQ(plattform.signaltoene, 1);  // one run only
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(start.isEnabled());
}

TEST_F(Berechnungsdialog, LangesVerzeichnisWirdGanzGezeigtUndAbgewiesen)
{
    // 102 + 7 + 12 + 1 = 122 bytes: one text, never cut
    const std::string datenpfad = temp.Pfad() + std::string(101 - temp.Pfad().size(), 'd') + "/";
    const std::string verzeichnis = BildePositionsverzeichnis(datenpfad, "LANGEPOSITIO");
    ASSERT_EQ(verzeichnis.size(), 122u);
    const std::string meldung = "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + verzeichnis;
    Oeffne(".LANGEPOSITIO", datenpfad);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text, meldung);
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_EQ(Teil<QLineEdit>("datenpfad").text().toStdString(), verzeichnis);
    EXPECT_EQ(g_Positionsverzeichnis, verzeichnis);

    // Start refuses it again, and so it does a text typed too long.
    plattform.meldungen.clear();
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_EQ(plattform.Texte(), std::vector<std::string>{meldung});
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    auto& feld = Teil<QLineEdit>("datenpfad");
    feld.selectAll();
    QTest::keyClicks(&feld, QString::fromStdString("/" + std::string(120, 'x')));
    EXPECT_EQ(feld.text().size(), 121);
    plattform.meldungen.clear();
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    ASSERT_EQ(plattform.meldungen.size(), 1u);
    EXPECT_EQ(plattform.meldungen[0].text,
              "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n/" + std::string(120, 'x'));
}

TEST_F(Berechnungsdialog, VerzeichnisOhneUtf8UeberstehtDasFeld)
{
    // "WÄND" in code page 1252: the byte 0xC4 is no UTF-8.
    const std::string name = "W\xC4ND";
    Kleinscheibe().Schreibe(Verzeichnis(name));
    Oeffne("." + name, temp.Pfad());
    EXPECT_EQ(g_Positionsverzeichnis, Verzeichnis(name));
    // typing in the field and taking it back keeps the byte
    auto& feld = Teil<QLineEdit>("datenpfad");
    feld.end(false);
    QTest::keyClick(&feld, Qt::Key_X);
    QTest::keyClick(&feld, Qt::Key_Backspace);
    EXPECT_EQ(g_Positionsverzeichnis, Verzeichnis(name));

    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_TRUE(plattform.meldungen.empty());
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis(name), Datei::Knoten3LF, 1)));
}

TEST(Dateinamen, JedeBytefolgeKommtZurueck)
{
    const std::string faelle[] = {
        "/daten/ZOZEVAVWAND1/",
        "/daten/ZOZEVAVW\xC4ND/",              // code page 1252
        "/daten/ZOZEVAVW\xC3\x84ND/",          // UTF-8
        "\xC3",                                // cut short
        "\xE0\x80\x80\xED\xA0\x80",            // overlong form, surrogate
        "\xF0\x9F\x98\x80\xF4\x90\x80\x80",    // U+1F600, beyond U+10FFFF
        std::string("a\0b", 3),
    };
    for (const std::string& f : faelle)
        EXPECT_EQ(TextAlsDateiname(DateinameAlsText(f)), f);
    EXPECT_EQ(DateinameAlsText("W\xC3\x84ND"), QString::fromUtf8("WÄND"));
    EXPECT_EQ(DateinameAlsText("W\xC4ND").size(), 4);
}

TEST_F(Berechnungsdialog, StatuszeilenHaltenDieGroesseDesDialogs)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QCoreApplication::processEvents();
    const QSize groesse = dialog->size();
    auto& status = Teil<QLabel>("status");
    const QString lang = QString("Sehr langer Statustext ").repeated(20);
    status.setText(lang);
    Teil<QLabel>("rechterStatus").setText(lang);
    QCoreApplication::processEvents();
    status.repaint();
    EXPECT_EQ(dialog->size(), groesse);
    EXPECT_EQ(status.text(), lang);  // shortened only on the screen
    EXPECT_EQ(status.toolTip(), lang);

    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_EQ(dialog->size(), groesse);
}

TEST_F(Berechnungsdialog, FortschrittStehtNachErfolgVoll)
{
    // One free degree of freedom: the solver has no back substitution that
    // could move the bar.
    CPositionsbau p;
    p.NeuerKnoten(0, 0);
    p.NeuerKnoten(1, 0);
    p.NeuerKnoten(1, 1);
    p.NeuerKnoten(0, 1);
    p.NeuesElement(1, 2, 3, 4, k_E, k_Nue, k_Dicke);
    for (int k : {1, 2, 4})
        p.Lager(k, true, true);
    p.Lager(3, false, true);
    p.Knotenlast(1, 3, 10.0, 0.0);
    p.Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());

    testing::internal::CaptureStdout();
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    const auto& balken = Teil<QProgressBar>("fortschritt");
    EXPECT_EQ(balken.value(), balken.maximum());
    EXPECT_GT(balken.maximum(), balken.minimum());
    EXPECT_NE(ausgabe.find("Status: Berechnung wurde erfolgreich beendet.\nZeit: Die Berechnung dauerte"),
              std::string::npos)
        << ausgabe;
}

// A run shows its progress at most every 50 ms of the monotonic clock (the
// first time at its start). With the clock standing still nothing the run
// sets in between is painted: neither the 259 positions of its back
// substitution nor its status texts. With 5 ms passing at every reading the
// bar is painted with positions between its ends, in ascending order. Either
// way the bar stands full at the end and the last status text is painted.
TEST_F(Berechnungsdialog, FortschrittHoechstensAlle50Millisekunden)
{
    // 13 x 11 nodes, the 13 of the foot held: 2 x 130 = 260 equations.
    CPositionsbau p = CPositionsbau::Rechtecknetz(12, 10, 12.0, 10.0, k_E, k_Nue, k_Dicke);
    for (int i = 0; i <= 12; ++i)
        p.Lager(p.KnotenBei(i, 0.0), true, true);
    p.Knotenlast(1, p.KnotenBei(12.0, 10.0), 100.0, 0.0);
    p.Schreibe(Verzeichnis());
    const std::string ende = "Berechnung wurde erfolgreich beendet.";

    for (const int schritt : {0, 5}) {
        SCOPED_TRACE(schritt);
        Oeffne(".POS", temp.Pfad());
        QCoreApplication::processEvents();
        const CSchrittuhr uhr(schritt);
        auto& balken = Teil<QProgressBar>("fortschritt");
        bool imLauf = false;
        std::vector<int> zwischenwerte;  // positions between the bar's ends, as painted
        CBeimMalen malenBalken(&balken, [&] {
            const int wert = balken.value();
            if (imLauf && wert > balken.minimum() && wert < balken.maximum() &&
                (zwischenwerte.empty() || zwischenwerte.back() != wert))
                zwischenwerte.push_back(wert);
        });
        std::vector<std::string> statusbilder;
        CBeimMalen malenStatus(&Teil<QLabel>("status"), [&] { statusbilder.push_back(Status().toStdString()); });

        imLauf = true;
        QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
        imLauf = false;
        QCoreApplication::processEvents();

        EXPECT_EQ(balken.value(), balken.maximum());
        ASSERT_FALSE(statusbilder.empty());
        EXPECT_EQ(statusbilder.back(), ende);
        if (schritt == 0) {
            // painted empty before the run and full after it, not in between
            EXPECT_TRUE(zwischenwerte.empty());
            for (const std::string& s : statusbilder)
                EXPECT_EQ(s, ende);
        } else {
            // every tenth reading of the clock shows the bar: some 25 of
            // the 259 positions, fewer where the shown percentage is the same
            EXPECT_GE(zwischenwerte.size(), 10u);
            EXPECT_TRUE(std::is_sorted(zwischenwerte.begin(), zwischenwerte.end()));
        }
        dialog.reset();
    }
}

TEST_F(Berechnungsdialog, ZweitePositionImSelbenDialogWieAllein)
{
    // B has no node loads and no springs of its own; A has both.
    auto positionB = [] {
        CPositionsbau p = Kleinscheibe();
        p.Lastfall(1).knoten.assign(p.knoten.size(), Knotenlastsatz{});
        p.Flaechenlast(1, 3, 0.0, -5.0);
        p.schreibeFedern = false;
        p.Lastfall(1).schreibeKnotenlast = false;
        return p;
    };
    auto stand = [](const std::string& v) {
        std::vector<std::pair<std::string, Bytes>> dateien;
        for (const char* name : {"KNOTEN2LF1", "Knoten3LF1", "Federn.bin", "SummeLF1.bin", "OUTPUTFEM.txt"}) {
            Bytes b;
            LeseDatei(v + name, b);
            dateien.emplace_back(name, b);
        }
        return dateien;
    };
    positionB().Schreibe(Verzeichnis("B"));
    Oeffne(".B", temp.Pfad());
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    ASSERT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    const auto allein = stand(Verzeichnis("B"));
    dialog.reset();

    LoescheBaum(Verzeichnis("B"));
    positionB().Schreibe(Verzeichnis("B"));
    CPositionsbau a = Kleinscheibe();
    a.Feder(a.KnotenBei(4.0, 2.0), 1000.0f, 0.0f);
    a.Schreibe(Verzeichnis("A"));
    Oeffne(".A", temp.Pfad());
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    ASSERT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    auto& feld = Teil<QLineEdit>("datenpfad");
    feld.selectAll();
    QTest::keyClicks(&feld, QString::fromStdString(Verzeichnis("B")));
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    ASSERT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(stand(Verzeichnis("B")) == allein);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(Berechnungsdialog, AdaptiveBerechnungDesBeispiels)
{
    Beispielwandscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("hAdaption"), Qt::LeftButton);
    ASSERT_TRUE(Teil<QCheckBox>("hAdaption").isChecked());
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);

    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(RechterStatus().startsWith("Die Berechnung dauerte")) << RechterStatus().toStdString();
    EXPECT_EQ(plattform.signaltoene, 1);
    EXPECT_EQ(AktuelleStufe, 0);
    Bytes astufen, parameter;
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::Astufen), astufen));
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::Adaptionsparameter), parameter));
    ASSERT_EQ(parameter.size(), 34u);
    std::int32_t stufen = 0;
    std::memcpy(&stufen, parameter.data() + 4, sizeof stufen);
    ASSERT_GE(stufen, 2);
    EXPECT_EQ(astufen.size(), 85u * static_cast<std::size_t>(stufen));
    for (int k = 0; k < stufen; ++k)
        EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis(), Datei::Ausgabe, k))) << k;
    EXPECT_TRUE(DateiVorhanden(Dateipfad(Verzeichnis(), Datei::EchoG, ".POS")));

    // The refined mesh is not refined a second time.
    plattform.meldungen.clear();
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{
                  "Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!"});
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    EXPECT_TRUE(RechterStatus().startsWith("Die Berechnung dauerte")) << RechterStatus().toStdString();
    EXPECT_TRUE(Teil<QPushButton>("start").isEnabled());
}

// "Geometrisch nichtlinear": its button opens the settings through the
// dialog hook, the run writes the results and the log of its load steps.
TEST_F(Berechnungsdialog, NichtlineareBerechnung)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("nichtlinear"), Qt::LeftButton);
    ASSERT_TRUE(Teil<QCheckBox>("nichtlinear").isChecked());
    EXPECT_TRUE(Teil<QPushButton>("einstellungenNichtlinear").isEnabled());
    EXPECT_FALSE(Teil<QRadioButton>("konform").isEnabled());
    EXPECT_FALSE(Teil<QRadioButton>("nichtkonform").isEnabled());

    {
        CDialogskriptFuerTest skript([](QDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString("Nichtlineare Berechnung"));
            auto* feld = d.findChild<QLineEdit*>("1095");
            EXPECT_NE(feld, nullptr);
            if (!feld)
                return 0;
            feld->selectAll();
            QTest::keyClicks(feld, "2");
            QTest::mouseClick(d.findChild<QPushButton*>("1"), Qt::LeftButton);
            return d.result();
        });
        QTest::mouseClick(&Teil<QPushButton>("einstellungenNichtlinear"), Qt::LeftButton);
        EXPECT_EQ(skript.Anzahl(), 1);
    }
    EXPECT_EQ(AnzLastschritte, 2);

    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(plattform.meldungen.empty());
    for (const char* name : {"Knoten3LF1", "Elemente3LF1", "SummeLF1.bin", "OUTPUTFEM.txt", "OUTPUTNONLINEAR.txt"})
        EXPECT_TRUE(DateiVorhanden(Verzeichnis() + name)) << name;
    Bytes log;
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::OutputNonlinear), log));
    const std::string text(log.begin(), log.end());
    EXPECT_NE(text.find("\nLastschritt: 2\n"), std::string::npos);
    EXPECT_NE(text.find("Berechnung erfolgreich beendet."), std::string::npos);
}

// Through the settings dialog of the adaptive run: one level, "mit
// Fehlerschätzung", and in the goal dialog uy at (2.2, 0.9), with or without
// "mit Grundlösungen". Returns the dialogs opened, in order.
std::vector<std::string> SetzeZielUeberDieDialoge(QPushButton& einstellungen, bool mitGrundloesungen)
{
    auto teil = [](QDialog& d, int nummer) -> QWidget& { return Dialogteil<QWidget>(d, nummer); };
    auto tippe = [](QWidget& w, const char* text) {
        auto& feld = dynamic_cast<QLineEdit&>(w);
        feld.selectAll();
        QTest::keyClicks(&feld, text);
    };
    std::vector<std::string> dialoge;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        d.show();
        if (dynamic_cast<CFehlerschaetzerDlg*>(&d)) {
            dialoge.push_back("Ziel");
            KlickeAufIndikator(teil(d, 1077));  // uy
            tippe(teil(d, 1078), "2,2");
            tippe(teil(d, 1079), "0.9");
            if (mitGrundloesungen)
                KlickeAufIndikator(teil(d, 1092));
            QTest::mouseClick(&teil(d, 1), Qt::LeftButton);
        } else if (dynamic_cast<CNetzverfeinerungDlg*>(&d)) {
            dialoge.push_back("Einstellungen");
            tippe(teil(d, 1069), "1");
            KlickeAufIndikator(teil(d, 1091));
            QTest::mouseClick(&teil(d, 1090), Qt::LeftButton);
            QTest::mouseClick(&teil(d, 1058), Qt::LeftButton);
        }
        return d.result();
    });
    QTest::mouseClick(&einstellungen, Qt::LeftButton);
    return dialoge;
}

// Goal fields of the ASTUFEN records: Zielorientiert, Groesse, xZiel,
// MitGrundloesungen.
void PruefeZielfelder(const Bytes& astufen, std::size_t stufen, std::int32_t mitGrundloesungen)
{
    ASSERT_EQ(astufen.size(), stufen * 85);
    for (std::size_t q = 0; q < stufen; ++q) {
        double groesse = 0.0, x = 0.0;
        std::int32_t grund = -1;
        std::memcpy(&groesse, astufen.data() + 85 * q + 56, 8);
        std::memcpy(&x, astufen.data() + 85 * q + 64, 8);
        std::memcpy(&grund, astufen.data() + 85 * q + 81, 4);
        EXPECT_EQ(astufen[85 * q + 80], 1);
        EXPECT_EQ(groesse, 4.0);
        EXPECT_EQ(x, 2.2);
        EXPECT_EQ(grund, mitGrundloesungen);
    }
}

TEST_F(Berechnungsdialog, ZielorientierteBerechnungUeberDieDialoge)
{
    AdaptionseinstellungenZuruecksetzen();
    Zielplatte().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("hAdaption"), Qt::LeftButton);
    EXPECT_EQ(SetzeZielUeberDieDialoge(Teil<QPushButton>("einstellungenAdaption"), true),
              (std::vector<std::string>{"Einstellungen", "Ziel"}));
    EXPECT_EQ(g_MitFehlerschaetzung, 1);
    EXPECT_EQ(MitGrundloesungen, 1);
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);

    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
    Bytes astufen;
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::Astufen), astufen));
    PruefeZielfelder(astufen, 2, 1);
    AdaptionseinstellungenZuruecksetzen();
}

// The goal-oriented nonlinear adaptive run through the same dialogs, with
// both boxes of the computation dialog checked: without "mit Grundlösungen"
// it computes with the dual problem on every level and logs its load step;
// with it the start is refused with one message before anything is written.
TEST_F(Berechnungsdialog, ZielorientierteNichtlineareBerechnungUeberDieDialoge)
{
    for (bool mitGrundloesungen : {false, true}) {
        SCOPED_TRACE(mitGrundloesungen ? "mit Grundlösungen" : "ohne Grundlösungen");
        AdaptionseinstellungenZuruecksetzen();
        LaufzustandZuruecksetzen();
        plattform.meldungen.clear();
        dialog.reset();
        std::filesystem::remove_all(Verzeichnis());
        Zielplatte().Schreibe(Verzeichnis());
        Oeffne(".POS", temp.Pfad());
        QTest::mouseClick(&Teil<QCheckBox>("hAdaption"), Qt::LeftButton);
        QTest::mouseClick(&Teil<QCheckBox>("nichtlinear"), Qt::LeftButton);
        ASSERT_TRUE(Teil<QCheckBox>("nichtlinear").isChecked());
        EXPECT_EQ(SetzeZielUeberDieDialoge(Teil<QPushButton>("einstellungenAdaption"), mitGrundloesungen),
                  (std::vector<std::string>{"Einstellungen", "Ziel"}));
        EXPECT_EQ(g_MitFehlerschaetzung, 1);
        QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);

        Bytes astufen, log;
        LeseDatei(Dateipfad(Verzeichnis(), Datei::Astufen), astufen);
        LeseDatei(Dateipfad(Verzeichnis(), Datei::OutputNonlinear), log);
        const std::string text(log.begin(), log.end());
        if (mitGrundloesungen) {
            EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
            ASSERT_EQ(plattform.meldungen.size(), 1u);
            EXPECT_EQ(plattform.meldungen[0].text.rfind("Bei geometrisch nichtlinearer Berechnung kann nicht mit "
                                                        "Grundlösungen gerechnet werden!",
                                                        0),
                      0u);
            EXPECT_TRUE(astufen.empty());
            EXPECT_TRUE(log.empty());
        } else {
            EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
            EXPECT_TRUE(plattform.meldungen.empty()) << plattform.Texte().front();
            PruefeZielfelder(astufen, 2, 0);
            EXPECT_NE(text.find("\n\n*** Adaptionsstufe 0 ***\n\n"), std::string::npos);
            EXPECT_NE(text.find("Berechnung erfolgreich beendet."), std::string::npos);
        }
        EXPECT_EQ(DualesProblem, 0);
        EXPECT_EQ(DualerLauf, 0);
    }
    AdaptionseinstellungenZuruecksetzen();
}

TEST_F(Berechnungsdialog, JedesSchliessenBeendetDasProgramm)
{
    const std::pair<const char*, std::function<void(CFemBerechnungDlg&, QPushButton&)>> wege[] = {
        {"&Ende", [](CFemBerechnungDlg&, QPushButton& ende) { QTest::mouseClick(&ende, Qt::LeftButton); }},
        {"Escape", [](CFemBerechnungDlg& d, QPushButton&) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"Schliessfeld", [](CFemBerechnungDlg& d, QPushButton&) { d.close(); }},
    };
    for (const auto& [name, schliesse] : wege) {
        SCOPED_TRACE(name);
        plattform.prozessenden.clear();
        Oeffne(".WAND1", "/daten/");
        schliesse(*dialog, Teil<QPushButton>("ende"));
        EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
        EXPECT_TRUE(plattform.meldungen.empty());
        dialog.reset();
    }
}


// Posts a click of the left mouse button on a widget, as a click the user
// gives while the window's thread is busy: it waits in the queue.
void PosteKlick(QWidget& w)
{
    const QPointF mitte = QRectF(w.rect()).center();
    const QPointF global = w.mapToGlobal(mitte);
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, mitte, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonRelease, mitte, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
}

void PosteTaste(QWidget& w, int taste)
{
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyPress, taste, Qt::NoModifier));
    QCoreApplication::postEvent(&w, new QKeyEvent(QEvent::KeyRelease, taste, Qt::NoModifier));
}

// Clicks on the start button and Return given while a run computes start no
// further run; the options cannot be changed meanwhile and are shown
// disabled; "&Ende", Escape and the close box given during the run are
// dropped as well: the program goes on, and after the run the dialog is as
// after a run without them.
TEST_F(Berechnungsdialog, EingabenWaehrendDesLaufsStartenNichts)
{
    const std::pair<const char*, std::function<void(CFemBerechnungDlg&)>> eingaben[] = {
        {"Start und Return", [](CFemBerechnungDlg& d) {
             for (int i = 0; i < 3; ++i) {
                 PosteKlick(Dialogteil<QPushButton>(d, "start"));
                 PosteTaste(d, Qt::Key_Return);
             }
         }},
        {"&Ende", [](CFemBerechnungDlg& d) {
             PosteKlick(Dialogteil<QPushButton>(d, "ende"));
             PosteKlick(Dialogteil<QPushButton>(d, "start"));
         }},
        {"Escape", [](CFemBerechnungDlg& d) {
             PosteTaste(d, Qt::Key_Escape);
             PosteKlick(Dialogteil<QPushButton>(d, "start"));
         }},
        {"Schliessfeld", [](CFemBerechnungDlg& d) {
             QCoreApplication::postEvent(&d, new QCloseEvent);
             PosteKlick(Dialogteil<QPushButton>(d, "start"));
         }},
    };
    Kleinscheibe().Schreibe(Verzeichnis());
    for (const auto& [name, poste] : eingaben) {
        SCOPED_TRACE(name);
        plattform.signaltoene = 0;
        plattform.prozessenden.clear();
        Oeffne(".POS", temp.Pfad());
        QCoreApplication::processEvents();
        auto& start = Teil<QPushButton>("start");
        const char* const optionen[] = {"start", "hAdaption", "nichtlinear", "konform", "nichtkonform",
                                        "einstellungenAdaption", "einstellungenNichtlinear"};
        int gesperrt = 0, frei = 0;
        bool imLauf = false;
        CBeimMalen beimMalen(&Teil<QLabel>("status"), [&] {
            if (!imLauf)
                return;
            for (const char* o : optionen)
                (Teil<QWidget>(o).isEnabled() ? frei : gesperrt) += 1;
            if (!Teil<QLineEdit>("datenpfad").isReadOnly())
                ++frei;
        });
        poste(*dialog);
        imLauf = true;
        QTest::mouseClick(&start, Qt::LeftButton);
        imLauf = false;
        QCoreApplication::processEvents();

        EXPECT_EQ(plattform.signaltoene, 1);  // one run only
        EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
        EXPECT_GT(gesperrt, 0);
        EXPECT_EQ(frei, 0);
        EXPECT_TRUE(plattform.prozessenden.empty());
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(start.isEnabled());
        EXPECT_TRUE(Teil<QCheckBox>("hAdaption").isEnabled());
        EXPECT_FALSE(Teil<QPushButton>("einstellungenAdaption").isEnabled());
        EXPECT_FALSE(Teil<QLineEdit>("datenpfad").isReadOnly());
        dialog.reset();
    }
}

// Input as the window system hands it over: to the dialog's window, which
// passes a click to the widget under the pointer and a key to the shortcuts
// and the widget with the focus.
void KlickeImFenster(QWidget& dialog, QWidget& w, QPoint stelle = {-1, -1}, Qt::MouseButton knopf = Qt::LeftButton)
{
    if (stelle == QPoint(-1, -1))
        stelle = w.rect().center();
    QTest::mouseClick(dialog.windowHandle(), knopf, {}, w.mapTo(&dialog, stelle));
}

void TasteImFenster(QWidget& dialog, Qt::Key taste, Qt::KeyboardModifiers umschalter = {})
{
    QTest::keyClick(dialog.windowHandle(), taste, umschalter);
}

// What the user can see of the dialog and change in it: focus, texts, the
// state of every control, and any other window open beside it (a menu).
std::vector<std::string> Zustand(CFemBerechnungDlg& d)
{
    std::vector<std::string> z;
    QWidget* fokus = QApplication::focusWidget();
    z.push_back("Fokus " + (fokus ? fokus->objectName().toStdString() : std::string("-")));
    z.push_back("sichtbar " + std::to_string(d.isVisible()));
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w != &d && w->isVisible())
            z.push_back("offen " + std::string(w->metaObject()->className()));
    z.push_back("Datenpfad " + Dialogteil<QLineEdit>(d, "datenpfad").text().toStdString() + " nur lesen " +
                std::to_string(Dialogteil<QLineEdit>(d, "datenpfad").isReadOnly()));
    z.push_back("Status " + Dialogteil<QLabel>(d, "status").text().toStdString());
    for (const char* name : {"start", "ende", "einstellungenAdaption", "einstellungenNichtlinear"})
        z.push_back(std::string(name) + " frei " + std::to_string(Dialogteil<QPushButton>(d, name).isEnabled()));
    for (const char* name : {"hAdaption", "nichtlinear"}) {
        const auto& k = Dialogteil<QCheckBox>(d, name);
        z.push_back(std::string(name) + " frei " + std::to_string(k.isEnabled()) + " an " +
                    std::to_string(k.isChecked()));
    }
    for (const char* name : {"konform", "nichtkonform"}) {
        const auto& k = Dialogteil<QRadioButton>(d, name);
        z.push_back(std::string(name) + " frei " + std::to_string(k.isEnabled()) + " an " +
                    std::to_string(k.isChecked()));
    }
    return z;
}

std::size_t Anzahl(const std::string& text, const std::string& teil)
{
    std::size_t n = 0;
    for (std::size_t p = text.find(teil); p != std::string::npos; p = text.find(teil, p + 1))
        ++n;
    return n;
}

// Input given while a run computes, handed over as the window system does, is
// dropped: the run is the only one (one "Status:" line, one beep), the
// program does not end, and afterwards the dialog is as after a run without
// that input, no menu opened beside it; a click on "&Ende" then ends the
// program as ever. The input
// comes while the run computes: when it shows its progress for the first
// time, or when it shows its elapsed time at its very end, where it is
// still waiting in the queue when the run returns.
TEST_F(Berechnungsdialog, EingabenWaehrendDesLaufsVerfallen)
{
    enum class Wann { Anfang, Ende };
    const struct {
        const char* name;
        Wann wann;
        std::function<void(CFemBerechnungDlg&)> gib;
    } eingaben[] = {
        {"ohne Eingabe", Wann::Anfang, [](CFemBerechnungDlg&) {}},
        {"Start dreimal und Return", Wann::Anfang, [](CFemBerechnungDlg& d) {
             for (int i = 0; i < 3; ++i)
                 KlickeImFenster(d, Dialogteil<QPushButton>(d, "start"));
             TasteImFenster(d, Qt::Key_Return);
         }},
        {"&Ende", Wann::Anfang, [](CFemBerechnungDlg& d) { KlickeImFenster(d, Dialogteil<QPushButton>(d, "ende")); }},
        {"Escape", Wann::Anfang, [](CFemBerechnungDlg& d) { TasteImFenster(d, Qt::Key_Escape); }},
        {"Alt+E", Wann::Anfang, [](CFemBerechnungDlg& d) { TasteImFenster(d, Qt::Key_E, Qt::AltModifier); }},
        {"Schliessfeld", Wann::Anfang, [](CFemBerechnungDlg& d) {
             QCloseEvent schliessen;
             QCoreApplication::sendEvent(d.windowHandle(), &schliessen);
         }},
        {"Optionen, Feld und Tasten", Wann::Anfang, [](CFemBerechnungDlg& d) {
             for (const char* name : {"hAdaption", "nichtlinear", "nichtkonform"}) {
                 auto& knopf = Dialogteil<QWidget>(d, name);
                 KlickeImFenster(d, knopf, QPoint(6, knopf.height() / 2));
             }
             KlickeImFenster(d, Dialogteil<QPushButton>(d, "einstellungenAdaption"));
             KlickeImFenster(d, Dialogteil<QLineEdit>(d, "datenpfad"));
             TasteImFenster(d, Qt::Key_End);
             TasteImFenster(d, Qt::Key_X);
             TasteImFenster(d, Qt::Key_Tab);
             TasteImFenster(d, Qt::Key_Space);
         }},
        // The data path field is only read-only during the run, not
        // disabled: a right click on it would open its context menu.
        {"Kontextmenue des Datenpfads", Wann::Anfang, [](CFemBerechnungDlg& d) {
             KlickeImFenster(d, Dialogteil<QLineEdit>(d, "datenpfad"), {-1, -1}, Qt::RightButton);
         }},
        {"Start, &Ende und Schliessfeld am Ende des Laufs", Wann::Ende, [](CFemBerechnungDlg& d) {
             PosteKlick(Dialogteil<QPushButton>(d, "start"));
             PosteTaste(d, Qt::Key_Return);
             PosteKlick(Dialogteil<QPushButton>(d, "ende"));
             PosteTaste(d, Qt::Key_Escape);
             QCoreApplication::postEvent(d.windowHandle(), new QCloseEvent);
             QCoreApplication::postEvent(&d, new QCloseEvent);
         }},
    };
    Kleinscheibe().Schreibe(Verzeichnis());
    std::vector<std::string> ohneEingabe;
    for (const auto& e : eingaben) {
        SCOPED_TRACE(e.name);
        plattform.signaltoene = 0;
        plattform.prozessenden.clear();
        Oeffne(".POS", temp.Pfad());
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QCoreApplication::processEvents();
        auto& start = Teil<QPushButton>("start");

        // Every status text is shown (50 ms pass at every reading of the
        // clock); the input is given once, while the start button is
        // disabled by the run.
        const CSchrittuhr uhr(50);
        bool gegeben = false, gegebenImLauf = false;
        auto gib = [&] {
            if (gegeben)
                return;
            gegeben = true;
            gegebenImLauf = !start.isEnabled();
            e.gib(*dialog);
        };
        CBeimMalen beimMalen(&Teil<QLabel>("rechterStatus"), [&] {
            if (e.wann == Wann::Ende && RechterStatus().startsWith("Die Berechnung dauerte") && !start.isEnabled())
                gib();
        });
        if (e.wann == Wann::Anfang)
            QTimer::singleShot(0, dialog.get(), gib);

        testing::internal::CaptureStdout();
        QTest::mouseClick(&start, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::qWait(150);  // a click by a shortcut comes a moment later
        const std::string ausgabe = testing::internal::GetCapturedStdout();

        EXPECT_TRUE(gegebenImLauf);
        EXPECT_EQ(Anzahl(ausgabe, "Status: "), 1u) << ausgabe;
        EXPECT_EQ(plattform.signaltoene, 1);
        EXPECT_TRUE(plattform.prozessenden.empty());
        EXPECT_TRUE(plattform.meldungen.empty());
        EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
        const std::vector<std::string> zustand = Zustand(*dialog);
        if (ohneEingabe.empty())
            ohneEingabe = zustand;
        else
            EXPECT_EQ(zustand, ohneEingabe);

        // The dialog takes input again.
        QTest::mouseClick(&Teil<QPushButton>("ende"), Qt::LeftButton);
        EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
        dialog.reset();
    }
}

// A message box that a run opens (the refusal of a second refinement) takes
// its keys while the run drops the dialog's input: Return answers it, and a
// click on "&Start der Berechnung" or "&Ende" given meanwhile is dropped;
// after the run the dialog takes input again.
TEST_F(Berechnungsdialog, MeldungImLaufNimmtIhreTasten)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    ASSERT_TRUE(SchreibeDateiAtomar(Dateipfad(Verzeichnis(), Datei::Astufen), std::string("1")));
    Oeffne(".POS", temp.Pfad());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    Teil<QCheckBox>("hAdaption").setChecked(true);

    // the window layer's message boxes for the run, the test's platform again
    // afterwards
    struct SEchteMeldungen {
        CQtPlattform echt;
        CPlattform& vorher;
        explicit SEchteMeldungen(CPlattform& p) : vorher(p) { SetzePlattform(&echt); }
        ~SEchteMeldungen() { SetzePlattform(&vorher); }
    };
    QString text;
    bool beantwortet = false;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        text = box.text();
        KlickeImFenster(*dialog, Teil<QPushButton>("start"));
        KlickeImFenster(*dialog, Teil<QPushButton>("ende"));
        box.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(box.windowHandle(), Qt::Key_Return);
        beantwortet = box.clickedButton() != nullptr;
        return box.result();
    });
    testing::internal::CaptureStdout();
    {
        const SEchteMeldungen meldungen(plattform);
        QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    const std::string ausgabe = testing::internal::GetCapturedStdout();

    EXPECT_EQ(skript.Anzahl(), 1);
    EXPECT_EQ(text, QString("Ein bereits adaptiv verfeinertes Netz\nkann nicht noch einmal verfeinert werden!"));
    EXPECT_TRUE(beantwortet);
    EXPECT_EQ(Anzahl(ausgabe, "Status: "), 1u) << ausgabe;
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    EXPECT_TRUE(plattform.prozessenden.empty());
    KlickeImFenster(*dialog, Teil<QPushButton>("ende"));
    EXPECT_EQ(plattform.prozessenden, std::vector<int>{0});
}

// A system the solver cannot factorise: the window's message box says where
// the factorisation stopped. Element 6 of the small wall (nodes 7, 8, 13, 12)
// at E = 1e12 kN/m² and t = 1e6 m is some 1e11 times as stiff as the rest;
// with the equations in the order of the nodes, x before y, the first of its
// rigid motions to end is the turn about node 13, which moves node 12
// beside it in y only.
TEST_F(Berechnungsdialog, NichtZerlegbaresSystemNenntDenOrtImMeldungsfenster)
{
    CPositionsbau p = Kleinscheibe();
    p.elemente[6].emodul = 1e12;
    p.elemente[6].t = 1e6;
    p.Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());

    struct SEchteMeldungen {
        CQtPlattform echt;
        CPlattform& vorher;
        explicit SEchteMeldungen(CPlattform& p) : vorher(p) { SetzePlattform(&echt); }
        ~SEchteMeldungen() { SetzePlattform(&vorher); }
    };
    std::vector<QString> texte;
    CDialogskriptFuerTest skript([&](QDialog& d) {
        auto& box = dynamic_cast<QMessageBox&>(d);
        texte.push_back(box.text());
        return static_cast<int>(QMessageBox::Ok);
    });
    {
        const SEchteMeldungen meldungen(plattform);
        QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(texte, std::vector<QString>{QString::fromUtf8("Stiffness matrix is not positiv definit!\n"
                                                            "Die Zerlegung bricht an der Gleichung von Knoten 12 "
                                                            "in Richtung y ab.\n"
                                                            "Am Knoten 12 liegen Element 5, Element 6.")});
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
}

// The elapsed time right of the status line is shown whole at the dialog's
// size, each of its forms.
TEST_F(Berechnungsdialog, LaufzeitIstGanzZuSehen)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto& zeit = Teil<QLabel>("rechterStatus");
    EXPECT_EQ(zeit.text().left(22), QString("Die Berechnung dauerte"));
    for (const QString& text : {zeit.text(), QString("Die Berechnung dauerte weniger als 1 Sekunde."),
                                QString("Die Berechnung dauerte\t1 Sekunde."),
                                QString("Die Berechnung dauerte\t12345 Sekunden.")}) {
        SCOPED_TRACE(text.toStdString());
        zeit.setText(text);
        zeit.repaint();
        const int breite = zeit.fontMetrics().boundingRect(QRect(0, 0, 10000, 100), Qt::TextExpandTabs, text).width();
        EXPECT_GE(zeit.contentsRect().width() - 4, breite);
        EXPECT_EQ(zeit.toolTip(), QString());  // the text was not shortened
    }
}

// Return after a settings dialog has closed starts the computation; it does
// not open the settings again.
TEST_F(Berechnungsdialog, ReturnNachDenEinstellungenStartet)
{
    Kleinscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("nichtlinear"), Qt::LeftButton);
    CDialogskriptFuerTest skript([](QDialog&) { return int(QDialog::Rejected); });
    auto& einstellungen = Teil<QPushButton>("einstellungenNichtlinear");
    einstellungen.setFocus();
    QTest::keyClick(&einstellungen, Qt::Key_Space);
    ASSERT_EQ(skript.Anzahl(), 1);
    ASSERT_TRUE(einstellungen.hasFocus());
    QTest::keyClick(&einstellungen, Qt::Key_Return);
    EXPECT_EQ(skript.Anzahl(), 1);
    EXPECT_EQ(plattform.signaltoene, 1);
    EXPECT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
}

// Under a desktop theme that presses buttons with Return and Enter (GTK),
// Return and keypad Enter start the computation wherever the focus is, as
// under Qt's own theme: in "Datenpfad:" (inside its group box), on an option
// and on "&Ende", which neither toggle nor end the program.
TEST_F(Berechnungsdialog, ReturnStartetAuchUnterEinemThemaMitKnopftasten)
{
    const struct {
        const char* fokus;
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
    } faelle[] = {
        {"datenpfad", Qt::Key_Return, Qt::NoModifier},
        {"datenpfad", Qt::Key_Enter, Qt::KeypadModifier},
        {"nichtkonform", Qt::Key_Return, Qt::NoModifier},
        {"hAdaption", Qt::Key_Return, Qt::NoModifier},
        {"nichtlinear", Qt::Key_Enter, Qt::KeypadModifier},
        {"ende", Qt::Key_Return, Qt::NoModifier},
    };
    Kleinscheibe().Schreibe(Verzeichnis());
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fokus) + " " + QKeySequence(f.taste | f.mods).toString().toStdString());
        const CKnopftastenWieGtk thema;
        plattform.signaltoene = 0;
        plattform.prozessenden.clear();
        Oeffne(".POS", temp.Pfad());
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        auto& fokus = Teil<QWidget>(f.fokus);
        fokus.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(fokus.hasFocus());
        QTest::keyClick(&fokus, f.taste, f.mods);

        EXPECT_EQ(Status().toStdString(), "Berechnung wurde erfolgreich beendet.");
        EXPECT_EQ(plattform.signaltoene, 1);
        EXPECT_EQ(plattform.prozessenden, std::vector<int>{});
        EXPECT_TRUE(Teil<QRadioButton>("konform").isChecked());
        EXPECT_FALSE(Teil<QCheckBox>("hAdaption").isChecked());
        EXPECT_FALSE(Teil<QCheckBox>("nichtlinear").isChecked());
        EXPECT_EQ(thema.Druecke(), 0);
        dialog.reset();
    }
}

// A run that stops after its equations were solved leaves the bar empty,
// not full.
TEST_F(Berechnungsdialog, FortschrittNachAbbruchNichtVoll)
{
    AdaptionseinstellungenZuruecksetzen();
    CPositionsbau p = Kleinscheibe();
    p.Knotenlast(1, p.KnotenBei(2.0, 2.0), 0.0, -1e152);  // the estimate overflows
    p.Schreibe(Verzeichnis());
    g_AdaptionsArt = 3;
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("hAdaption"), Qt::LeftButton);
    const CSchrittuhr uhr(50);  // every step of the bar shown
    int vollImLauf = 0;
    const auto& balken = Teil<QProgressBar>("fortschritt");
    CBeimMalen beimMalen(&Teil<QProgressBar>("fortschritt"), [&] {
        if (balken.value() == balken.maximum())
            ++vollImLauf;
    });
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    EXPECT_EQ(Status(), QString("Die Berechnung wurde abgebrochen!"));
    EXPECT_GT(vollImLauf, 0);  // the solve ran to its end
    EXPECT_LT(balken.value(), balken.maximum());
    AdaptionseinstellungenZuruecksetzen();
}

// The report's "Summe der Scheibenkräfte (LF ph)" sums the area forces and
// the edge jumps of the finite-element load case; each element is in
// equilibrium with its own forces, so the sum vanishes on a mesh with hanging
// nodes as on a regular one.
TEST_F(Berechnungsdialog, ScheibenkraefteNachAdaptionImGleichgewicht)
{
    Beispielwandscheibe().Schreibe(Verzeichnis());
    Oeffne(".POS", temp.Pfad());
    QTest::mouseClick(&Teil<QCheckBox>("hAdaption"), Qt::LeftButton);
    QTest::mouseClick(&Teil<QPushButton>("start"), Qt::LeftButton);
    ASSERT_EQ(Status(), QString("Berechnung wurde erfolgreich beendet."));
    Bytes irr, summen;
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::IrrKno), irr));
    ASSERT_GE(irr.size(), 4u);
    std::int32_t haengend = 0;
    std::memcpy(&haengend, irr.data(), sizeof haengend);
    EXPECT_GT(haengend, 0);  // the last level has hanging nodes
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::SummeLF, 1), summen));
    ASSERT_EQ(summen.size(), 240u);
    auto vektor = [&](int v, int c) {
        double w = 0.0;
        std::memcpy(&w, summen.data() + 24 * v + 8 * c, sizeof w);
        return w;
    };
    const double last = std::hypot(vektor(0, 1), vektor(0, 2));
    EXPECT_GT(last, 100.0);
    EXPECT_LE(std::hypot(vektor(9, 1), vektor(9, 2)), 1e-6 * last) << vektor(9, 1) << " " << vektor(9, 2);
    // the reactions balance the load
    EXPECT_NEAR(vektor(0, 1) + vektor(1, 1), 0.0, 1e-6 * last);
    EXPECT_NEAR(vektor(0, 2) + vektor(1, 2), 0.0, 1e-6 * last);
    Bytes bericht;
    ASSERT_TRUE(LeseDatei(Dateipfad(Verzeichnis(), Datei::OutputFem), bericht));
    const std::string text(bericht.begin(), bericht.end());
    const auto zeile = text.find("(LF ph):\t");
    ASSERT_NE(zeile, std::string::npos);
    double x = 1.0, y = 1.0;
    ASSERT_EQ(std::sscanf(text.c_str() + zeile + 9, "%lf\t%lf", &x, &y), 2);
    EXPECT_EQ(std::fabs(x), 0.0);
    EXPECT_EQ(std::fabs(y), 0.0);
}

} // namespace
