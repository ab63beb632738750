// The computation batch: rows from DIARY, BATCH byte by byte, LAST and
// LASTD, the refused batches that write and start nothing.

#include "Shelltest.h"

#include "Berechnungsliste.h"

using namespace zel;

namespace {

// Checks the way from typed rows of load case and set numbers to the BATCH file, the LAST and
// LASTD files and the start of the computation. SetUp makes a fresh position for each test and
// keeps its directory in v. The tests then call the batch functions and compare the bytes on disk,
// the starts recorded by starter and the messages recorded by plattform. A refused list must leave
// all of these untouched except for one message.
class BerechnungslisteTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        v = Position(CPositionsbau::Rechtecknetz(2, 1, 2.0, 1.0, 3e7, 0.2, 0.25), "WAND");
    }
    static std::string Feld(const std::string& last, int i)
    {
        // Fields are 81 bytes wide and counted from 1, so field 3 starts at byte 162. Building the
        // string from the pointer stops at the first NUL and drops the padding. The offset is not
        // checked, so last must be long enough.
        return std::string(last.c_str() + 81 * (i - 1));
    }
    void KeinBatch()
    {
        EXPECT_FALSE(DateiVorhanden(v + "BATCH.WAND"));
        EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "LAST"));
        EXPECT_TRUE(starter.starts.empty());
    }
    std::string v;
};

TEST_F(BerechnungslisteTest, ZweiFaelleUndEineLeereZeile)
{
    ASSERT_EQ(StarteBerechnungsliste({{"1", "1, 2"}, {"3", ""}, {"0", "5"}, {"", ""}}), Batchergebnis::Gestartet);
    const std::string b = Text(v + "BATCH.WAND");
    ASSERT_EQ(b.size(), 1112U);
    std::string erwartet(1112, '\0');
    // Four rows give a count of 2, because the row with case 0 and the empty row make no entry.
    // The case number of entry i lies at 2 + i, its number of sets at 102 + i, and the sets of
    // entry 1 start at 123.
    erwartet[0] = 2;
    erwartet[3] = 1;
    erwartet[4] = 3;
    erwartet[103] = 2;
    erwartet[104] = 0;
    erwartet[123] = 1;
    erwartet[124] = 2;
    EXPECT_EQ(b, erwartet);
    // LASTD was missing: created with 3
    const std::string last = Text(prog.Pfad() + "LAST");
    ASSERT_EQ(last.size(), 4U * 81U);
    EXPECT_EQ(Feld(last, 1), "1");
    EXPECT_EQ(Feld(last, 2), ".WAND");
    EXPECT_EQ(Feld(last, 3), "3");
    EXPECT_EQ(Feld(last, 4), "1");
    EXPECT_EQ(Text(v + "LASTD"), std::string("\x03\x00", 2));
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl.programm, "orben");
    EXPECT_TRUE(starter.starts[0].befehl.argumente.empty());
    EXPECT_EQ(starter.starts[0].ordner, prog.Pfad());
    EXPECT_FALSE(starter.starts[0].warten);
}

TEST_F(BerechnungslisteTest, VorhandenesLastdBleibt)
{
    Schreibe(v + "LASTD", std::string("\x02\x00", 2));
    ASSERT_EQ(StarteBerechnungsliste({{"4", "4 2"}}), Batchergebnis::Gestartet);
    // The third field of LAST follows the LASTD already there, 2 here, and not the 3 used when
    // LASTD is missing.
    EXPECT_EQ(Feld(Text(prog.Pfad() + "LAST"), 3), "2");
    EXPECT_EQ(Text(v + "LASTD"), std::string("\x02\x00", 2));
    const std::string b = Text(v + "BATCH.WAND");
    EXPECT_EQ(b[123], 4);
    EXPECT_EQ(b[124], 2);
}

TEST_F(BerechnungslisteTest, AbgelehnteListenSchreibenNichts)
{
    // 257 cut to one byte would be 1, a valid case, so the range check has to see the whole
    // number. Repeated sets count too: ten sets are refused although 1 occurs twice.
    std::vector<SBatchzeile> einundzwanzig(21, {"1", ""});
    const struct {
        std::vector<SBatchzeile> zeilen;
        const char* meldung;
        const char* titel;
    } faelle[] = {
        {{{"257", "1"}}, "Die Lastfallnummer 257 liegt nicht zwischen 1 und 99.", "Fehler"},
        {{{"-5", ""}}, "Die Lastfallnummer -5 liegt nicht zwischen 1 und 99.", "Fehler"},
        {einundzwanzig, "Höchstens 20 Lastfälle mit je höchstens 9 Sätzen.", "Achtung"},
        {{{"1", "1 2 3 4 5 6 7 8 9 1"}}, "Höchstens 20 Lastfälle mit je höchstens 9 Sätzen.", "Achtung"},
        {{{"0", "1"}, {"", ""}}, "Keine Berechnung, da die Lastfälle fehlen.", "Achtung"},
        {{}, "Keine Berechnung, da die Lastfälle fehlen.", "Achtung"},
    };
    for (const auto& f : faelle) {
        // The recorder outlives each round, so without clearing it the second case would find two
        // messages.
        plattform.meldungen.clear();
        EXPECT_NE(StarteBerechnungsliste(f.zeilen), Batchergebnis::Gestartet) << f.meldung;
        ASSERT_EQ(plattform.meldungen.size(), 1U) << f.meldung;
        EXPECT_EQ(plattform.meldungen[0].text, f.meldung);
        EXPECT_EQ(plattform.meldungen[0].titel, f.titel);
        KeinBatch();
    }
    // twenty rows of nine sets are accepted; entry 20's count lies at 122
    std::vector<SBatchzeile> zwanzig(20, {"1", "1 2 3 4 5 6 7 8 9"});
    Bytes b;
    ASSERT_EQ(BaueBatch(zwanzig, b), Batchergebnis::Gestartet);
    EXPECT_EQ(b[0], 20);
    EXPECT_EQ(b[122], 9);
    EXPECT_EQ(b[123], 1);  // set 1 of entry 1 untouched by any count
}

TEST_F(BerechnungslisteTest, BatchDurchOrdnerBlockiert)
{
    // A directory under the file's name makes the write fail. LAST must then be absent too, so a
    // failed BATCH ends the run before LAST is written.
    std::filesystem::create_directory(v + "BATCH.WAND");
    EXPECT_EQ(StarteBerechnungsliste({{"1", "1"}}), Batchergebnis::NichtGeschrieben);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + v + "BATCH.WAND kann nicht angelegt werden.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehler");
    EXPECT_TRUE(starter.starts.empty());
    EXPECT_FALSE(DateiVorhanden(prog.Pfad() + "LAST"));
}

TEST_F(BerechnungslisteTest, LastDurchOrdnerBlockiert)
{
    // Here only LAST is blocked, and the computation still must not start.
    std::filesystem::create_directory(prog.Pfad() + "LAST");
    EXPECT_EQ(StarteBerechnungsliste({{"1", "1"}}), Batchergebnis::NichtGeschrieben);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei " + prog.Pfad() + "LAST kann nicht angelegt werden.");
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(BerechnungslisteTest, ZeilenAusDemVerzeichnis)
{
    Lastfallverzeichnis d;
    d.AnzLF = 3;
    d.AnzSaetze = 2;
    d.SatzNr[1] = 1;
    d.SatzNr[2] = 4;
    d.LFNr[1] = 1;
    d.LFNr[2] = 3;
    d.LFNr[3] = 7;
    // case 1: all computed, unchanged; case 3 (position 2): set 4 open;
    // case 7: all computed but changed since
    d.SatzBerechnet[1][1] = d.SatzBerechnet[1][4] = 1;
    // The first index is the position in LFNr, the second the set number itself and not its
    // position: set 4 is column 4 although it is the second set.
    d.SatzBerechnet[2][1] = 1;
    d.SatzBerechnet[3][1] = d.SatzBerechnet[3][4] = 1;
    d.LFGeaendert[3] = 1;
    const auto offen = Batchzeilen(d, true);
    ASSERT_EQ(offen.size(), 2U);
    EXPECT_EQ(offen[0].lastfall, "3");
    EXPECT_EQ(offen[0].saetze, "4");
    EXPECT_EQ(offen[1].lastfall, "7");
    EXPECT_EQ(offen[1].saetze, "1, 4");
    // Without sets the rows keep an empty set text, and with false as the second argument the
    // computed cases are listed as well.
    d.AnzSaetze = 0;
    const auto alle = Batchzeilen(d, false);
    ASSERT_EQ(alle.size(), 3U);
    EXPECT_EQ(alle[0].saetze, "");
}

} // namespace
