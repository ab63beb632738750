// The checks of the mesh dialog's OK and the texts it shows; the view's
// mesh command with the generator behind it.

#include "Eingabetest.h"

#include "Geometrietabellen.h"
#include "Netzeingabe.h"

using namespace geo;

namespace {

// Checks how the mesh dialog's texts become MASTERELEMENT and Punkttoleranz, and what is refused
// on the way. NetzeingabeAusMasterelement formats the stored values; UebernehmeNetzeingabe takes
// those shown texts together with the entered ones, and either stores the result or fills
// SNetzfehler with text, title and field id. The comparison of shown with entered text decides
// whether a number is read again, so the tests choose their shown side with care. The last test
// goes through the view's mesh command and counts the nodes and elements produced.
const char* k_Schaetzung = "Sie haben die maximale Knotenzahl überschritten!\nBitte geben Sie die Geometrie erneut ein";

// The defaults form an acceptable input, so a table row spells out just the counts and the texts
// up to the one it varies.
SNetzeingabe Eingabe(int nx, int ny, const char* laenge = "1", const char* hoehe = "1", const char* e = "3e7",
                     const char* nu = "0.2", const char* t = "0.2")
{
    return {laenge, hoehe, nx, ny, e, nu, t};
}

TEST_F(EingabeTest, NetzdialogZeigtDieWerte)
{
    // 3.14e7 is chosen because its shown text, 3.1E+07, loses a digit: reading that text back
    // would change E to 3.1e7, which the check after the first OK would catch.
    MASTERELEMENT = {0.25, 1.5, 4, 2, 3.14e7, 0.16, 0.2};
    const SNetzeingabe e = NetzeingabeAusMasterelement();
    EXPECT_EQ(e.laenge, "0.250");
    EXPECT_EQ(e.hoehe, "1.500");
    EXPECT_EQ(e.nx, 4);
    EXPECT_EQ(e.ny, 2);
    EXPECT_EQ(e.emodul, "3.1E+07");
    EXPECT_EQ(e.querdehnzahl, "0.160");
    EXPECT_EQ(e.dicke, "0.200");

    // unedited fields keep their exact values, edited ones are read
    SNetzeingabe neu = e;
    // A decimal comma is accepted like a point, so this gives 1.25.
    neu.hoehe = "1,25";
    SNetzfehler f;
    ASSERT_TRUE(UebernehmeNetzeingabe(e, neu, f));
    EXPECT_EQ(MASTERELEMENT.E, 3.14e7);
    EXPECT_EQ(MASTERELEMENT.nu, 0.16);
    EXPECT_EQ(MASTERELEMENT.dx, 0.25);
    EXPECT_EQ(MASTERELEMENT.dy, 1.25);
    // a text typed as shown is the shown value only when it was edited
    neu.emodul = "3.1E+07 ";
    ASSERT_TRUE(UebernehmeNetzeingabe(e, neu, f));
    EXPECT_EQ(MASTERELEMENT.E, 3.1e7);
}

// The node estimate is judged before the sign of the counts: -2 x 3000 gets the estimate message,
// while -2 x 300 gets the one about at least 1 element.
TEST_F(EingabeTest, NetzdialogPrueftVorDemSpeichern)
{
    // Unreadable or overflowing texts such as 1x6 or 1e400 are reported as no number, whereas nan
    // and inf are read and then fail the range check. 1e-50 counts as not greater than 0; it would
    // be 0 as a float. For the Querdehnzahl both limits are allowed: 0.5 gets as far as the
    // thickness error, and 0 is accepted.
    struct SFall {
        SNetzeingabe eingabe;
        const char* meldung;  // nullptr: accepted
        int feld;
    } faelle[] = {
        {Eingabe(53, 53), nullptr, 0},
        {Eingabe(55, 52), nullptr, 0},
        {Eingabe(149, 1), nullptr, 0},
        {Eingabe(54, 54), k_Schaetzung, 1006},
        {Eingabe(140, 20), k_Schaetzung, 1006},
        {Eingabe(-2, 3000), k_Schaetzung, 1006},
        {Eingabe(150, 1), "Zu viele Elemente: höchstens 149 in x-Richtung und 399 in y-Richtung.", 1006},
        {Eingabe(1, 400), "Zu viele Elemente: höchstens 149 in x-Richtung und 399 in y-Richtung.", 1007},
        {Eingabe(-2, 300), "Die Anzahl der Elemente muss mindestens 1 sein.", 1006},
        {Eingabe(2, 0), "Die Anzahl der Elemente muss mindestens 1 sein.", 1007},
        {Eingabe(2, 1, ""), "Elementlänge und Elementhöhe müssen größer als 0 sein.", 1000},
        {Eingabe(2, 1, "1", "-0,5"), "Elementlänge und Elementhöhe müssen größer als 0 sein.", 1005},
        {Eingabe(2, 1, "1e-50"), "Elementlänge und Elementhöhe müssen größer als 0 sein.", 1000},
        {Eingabe(2, 1, "nan"), "Elementlänge und Elementhöhe müssen größer als 0 sein.", 1000},
        {Eingabe(2, 1, "abc"), "abc ist keine Zahl.", 1000},
        {Eingabe(2, 1, "1e400"), "1e400 ist keine Zahl.", 1000},
        {Eingabe(2, 1, "1", "1x6"), "1x6 ist keine Zahl.", 1005},
        {Eingabe(2, 1, "1", "1", "3e7x"), "3e7x ist keine Zahl.", 1019},
        {Eingabe(2, 1, "1", "1", "3e7", "0,2,"), "0,2, ist keine Zahl.", 1020},
        {Eingabe(2, 1, "1", "1", "3e7", "0.2", "-1e999"), "-1e999 ist keine Zahl.", 1023},
        {Eingabe(2, 1, "1,5 ", "1", "3e7", "0.2", "0.2"), nullptr, 0},
        {Eingabe(2, 1, "1", "1", "0"), "Der Elastizitätsmodul muss größer als 0 sein.", 1019},
        {Eingabe(2, 1, "1", "1", "inf"), "Der Elastizitätsmodul muss größer als 0 sein.", 1019},
        {Eingabe(2, 1, "1", "1", "3e7", "0.51"), "Die Querdehnzahl muss zwischen 0 und 0.5 liegen.", 1020},
        {Eingabe(2, 1, "1", "1", "3e7", "-0.1"), "Die Querdehnzahl muss zwischen 0 und 0.5 liegen.", 1020},
        {Eingabe(2, 1, "1", "1", "3e7", "0.5", "0"), "Die Dicke der Scheibe muss größer als 0 sein.", 1023},
        {Eingabe(2, 1, "1", "1", "3e7", "0", "0,2"), nullptr, 0},
    };
    // No row enters x, so every text differs from the shown one and is really read.
    const SNetzeingabe gezeigt = Eingabe(0, 0, "x", "x", "x", "x", "x");
    for (const auto& f : faelle) {
        // Reset for each row, since an accepted one overwrites these globals. No row uses 7 as nx,
        // so a 7 left afterwards proves that nothing was stored.
        MASTERELEMENT = {7.0, 7.0, 7, 7, 7.0, 0.1, 7.0};
        Punkttoleranz = 0.5f;
        SNetzfehler fehler;
        const bool gut = UebernehmeNetzeingabe(gezeigt, f.eingabe, fehler);
        const std::string fall = std::to_string(f.eingabe.nx) + " " + std::to_string(f.eingabe.ny) + " " +
                                 f.eingabe.laenge + " " + f.eingabe.emodul;
        EXPECT_EQ(gut, f.meldung == nullptr) << fall;
        if (f.meldung) {
            EXPECT_EQ(fehler.text, f.meldung) << fall;
            // Comparing pointers is enough here, because the estimate rows hold k_Schaetzung
            // itself.
            EXPECT_EQ(fehler.titel, std::string(f.feld == 1006 && f.meldung == k_Schaetzung ? "ZELPAR" : "Fehler"));
            EXPECT_EQ(fehler.feld, f.feld) << fall;
            EXPECT_EQ(MASTERELEMENT.nx, 7) << "nothing stored: " << fall;
            EXPECT_EQ(Punkttoleranz, 0.5f);
        } else {
            EXPECT_EQ(MASTERELEMENT.nx, f.eingabe.nx);
        }
    }
    // These values fit (nx + 1) * (ny + 1) + |nx - ny|: 55 x 52 gives 56 * 53 + 3 = 2971, still
    // accepted above, and 140 x 20 gives 141 * 21 + 120 = 3081, refused although the grid itself
    // has 2961 nodes.
    EXPECT_EQ(Knotenschaetzung(53, 53), 2916);
    EXPECT_EQ(Knotenschaetzung(55, 52), 2971);
    EXPECT_EQ(Knotenschaetzung(54, 54), 3025);
    EXPECT_EQ(Knotenschaetzung(140, 20), 3081);
    EXPECT_EQ(Knotenschaetzung(1, 3000), 9001);
}

TEST_F(EingabeTest, PunkttoleranzAusDerElementgroesse)
{
    // The tolerance is a tenth of the length, capped at 0.01: 0.05 gives 0.005, while 1.0 would
    // give 0.1 and is cut to 0.01. In these rows the length never exceeds the height.
    struct SFall {
        const char* laenge;
        const char* hoehe;
        float toleranz;
    } faelle[] = {
        {"0.05", "0.08", 0.005f},
        {"1.0", "1.0", 0.01f},
        {"0,1", "5", 0.01f},
        {"0.02", "0.5", 0.002f},
    };
    for (const auto& f : faelle) {
        SNetzfehler fehler;
        // An empty shown input differs from every entered text, so both sizes are read.
        ASSERT_TRUE(UebernehmeNetzeingabe({}, Eingabe(2, 2, f.laenge, f.hoehe), fehler)) << f.laenge;
        EXPECT_FLOAT_EQ(Punkttoleranz, f.toleranz) << f.laenge;
    }
}

// 149 x 1 gives 300 nodes; a refused estimate leaves the mesh as it was.
TEST_F(EingabeTest, NetzbefehlErzeugtDasNetz)
{
    Starte("P1");
    Netz(149, 1, 0.1, 0.1);
    EXPECT_EQ(AnzKnoten, 300);
    EXPECT_EQ(AnzElemente, 149);
    // A netz callback returning false must make OnNetz keep the mesh just built.
    fenster.netz = [] { return false; };
    ansicht.OnNetz();
    EXPECT_EQ(AnzKnoten, 300);
}

} // namespace
