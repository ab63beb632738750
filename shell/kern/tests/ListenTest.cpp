// Run protocol, result text listings and plots: the started programs, the
// lines shown and written back, the files removed and the ones kept.

#include "Shelltest.h"

#include "Archiv.h"
#include "FesteUhr.h"
#include "Listen.h"
#include "Shelleinstellungen.h"

#include <cstdlib>
#include <ctime>

using namespace zel;

namespace {

// Checks the run protocol, listing and plot functions on real files, with started programs,
// messages and process ends recorded in starter and plattform instead of taking effect. SetUp
// creates the position WAND and keeps its path prefix in v; tests put input files behind that
// prefix, call the function and compare the bytes it leaves. A delete takes indices into a list
// held in memory and changes three things together: that list, the list file and a number file
// (LASTD or NEXTPLOT.WAND). The indices it returns are the chosen entries that stayed, counted in
// the shortened list.
class ListenTest : public CShellTest {
protected:
    void SetUp() override
    {
        CShellTest::SetUp();
        // Protocol times are shown in local time, so the zone is pinned to UTC; without it the
        // expected clock times would hold only on machines set to UTC. tzset makes the C library
        // take up the changed variable.
        setenv("TZ", "UTC", 1);
        tzset();
        v = LeerePosition("WAND");
    }
    // Builds one record with the library's own Protokollbytes, so the tests can join several
    // records into a file without repeating the byte layout here.
    static std::string Satz(std::uint32_t zeit, const std::string& text)
    {
        Protokollsatz s;
        s.zeit = zeit;
        s.text = text;
        return Protokollbytes(s);
    }
    // Path prefix of the position; file names are appended directly, with no separator in between.
    std::string v;
};

TEST_F(ListenTest, ProtokollzeilenMitOrtszeit)
{
    // 2026-03-05 14:07:09 UTC; beyond 2038 the unsigned time still counts
    Schreibe(v + "TTABLE", Satz(1772719629U, "Position zurückgesetzt.") + Satz(2200000000U, "x") +
                               std::string(40, 'y'));
    // The file holds two records and a tail of 40 bytes 'y' that must give no line. The second
    // time, 2200000000, is above 2147483647: taken as signed 32 bits it would be negative and give
    // a date before 1970 instead of 18.09.
    const auto z = Protokollzeilen();
    ASSERT_EQ(z.size(), 2U);
    EXPECT_EQ(z[0], "05.03. 14:07:09  Position zurückgesetzt.");
    EXPECT_EQ(z[1], "18.09. 23:06:40  x");
}

TEST_F(ListenTest, ProtokollzeileStartetProgramme)
{
    // The time stamp in front is optional. The number is taken from the entry at the start of the
    // text, so "Eingabe LF 2 nach Berechnung LF 5" gives texpa with @2 and not quenta with @5. A
    // load case without a number, or with number 0, starts nothing.
    const struct {
        const char* zeile;
        const char* programm;  // nullptr: nothing
        const char* nummer;
    } faelle[] = {
        {"01.01. 10:00:00  Eingabe LF 3", "texpa", "@3"},
        {"01.01. 10:00:00  Eingabe LF 2 nach Berechnung LF 5", "texpa", "@2"},
        {"Berechnung LF 5", "quenta", "@5"},
        {"Eingabe Satz 4", "sirpa", "@4"},
        {"Eingabe Abmessungen", "moltu2", nullptr},
        {"Bemessung", "quenta", nullptr},
        {"Überlagerung", "quenta", nullptr},
        {"Eingabe LF", nullptr, nullptr},
        {"Eingabe LF 0", nullptr, nullptr},
        {"Position zurückgesetzt.", nullptr, nullptr},
    };
    for (const auto& f : faelle) {
        const auto b = StartAusProtokollzeile(f.zeile);
        // Lines that start nothing end here, because the checks below read through the optional.
        if (!f.programm) {
            EXPECT_FALSE(b.has_value()) << f.zeile;
            continue;
        }
        ASSERT_TRUE(b.has_value()) << f.zeile;
        EXPECT_EQ(b->programm, f.programm);
        // Argument order is fixed: the position with a leading dot, the data folder behind "@",
        // then the number only where the line names one.
        std::vector<std::string> arg{".WAND", "@" + daten};
        if (f.nummer)
            arg.push_back(f.nummer);
        EXPECT_EQ(b->argumente, arg) << f.zeile;
    }
}

TEST_F(ListenTest, TexteZeilenGanzUndNamen)
{
    const std::string lang = "            D7          " + std::string(200, 'L');
    // Covers three line shapes: the 12 leading blanks are cut and trailing blanks go together with
    // the carriage return, a line shorter than 12 characters is kept whole, and a line of more
    // than 200 characters is not truncated.
    Schreibe(v + "DATEIEN", "            D1          Netz   \r\nkurz\n" + lang + "\n");
    const auto e = LeseTexteliste();
    ASSERT_EQ(e.size(), 3U);
    EXPECT_EQ(e[0], "D1          Netz");
    EXPECT_EQ(e[1], "kurz");
    EXPECT_EQ(e[2], lang.substr(12));
    EXPECT_EQ(Eintragsname("  D12   x"), "D12");
    EXPECT_EQ(Listennummer("  D12   x"), 12);
    Schreibe(v + "D2.TXT", "a");
    Schreibe(v + "D2", "b");
    // With both files present the name with ".TXT" wins; with neither, as for D3, the plain name
    // is returned.
    EXPECT_EQ(Listendatei("D2   Lastfälle"), v + "D2.TXT");
    EXPECT_EQ(Listendatei("D3"), v + "D3");
    EXPECT_EQ(BefehlTextanzeige(v + "D2.TXT").argumente, std::vector<std::string>{v + "D2.TXT"});
    // A path containing a blank stays one argument; the form print differs from the text display
    // by the added "/p".
    EXPECT_EQ(BefehlFormulardruck("/a b/D2").argumente, (std::vector<std::string>{"/a b/D2", "/p"}));
}

TEST_F(ListenTest, ListenLoeschen)
{
    Schreibe(v + "D2.TXT", "a");
    Schreibe(v + "D2", "b");
    Schreibe(v + "D4", "c");
    std::vector<std::string> e{"D1 Netz", "D2 Lastfälle", "D4 Ergebnisse", "D5 fehlt"};
    // Chosen are D2, D4 and D5. D5 has no file, so its line stays, and it is reported as 1, its
    // place in the shortened list, not as 3, its place before the call.
    const auto geblieben = LoescheListen(e, {1, 2, 3});
    EXPECT_FALSE(DateiVorhanden(v + "D2.TXT"));
    EXPECT_TRUE(DateiVorhanden(v + "D2"));  // ".TXT" first, only one of them
    EXPECT_FALSE(DateiVorhanden(v + "D4"));
    EXPECT_EQ(e, (std::vector<std::string>{"D1 Netz", "D5 fehlt"}));
    EXPECT_EQ(geblieben, std::vector<int>{1});
    // Lines are written back with the 12 blanks that reading cuts off. The test itself wrote no
    // DATEIEN before this call, so the lines come from e.
    EXPECT_EQ(Text(v + "DATEIEN"), "            D1 Netz\n            D5 fehlt\n");
    // LASTD holds the highest listing number still listed, here 5 from the D5 line, even though
    // that listing has no file.
    EXPECT_EQ(Text(v + "LASTD"), Int16(5));
    std::vector<std::string> leer{"D7"};
    Schreibe(v + "DATEIEN", "            D7\n");
    Schreibe(v + "D7", "x");
    // Index 0 is given twice; the repeat must neither fail on the file already removed nor bring
    // the line back.
    LoescheListen(leer, {0, 1, -1, 0});  // indices beyond the list choose nothing
    EXPECT_TRUE(leer.empty());
    EXPECT_FALSE(DateiVorhanden(v + "D7"));
    EXPECT_EQ(Text(v + "DATEIEN"), "");
    // With no line left the last number falls to 0.
    EXPECT_EQ(Text(v + "LASTD"), Int16(0));
}

// Deleting every listing: the mesh listing of the geometry editor stays by
// its name, wherever its line stands, and the first line of DATEIEN goes
// like any other listing.
TEST_F(ListenTest, AlleListenLoeschenLaesstDieNetzliste)
{
    struct SFall {
        const char* name;
        std::string dateien;                 // DATEIEN
        std::vector<std::string> dateinamen; // files in the position
        std::string danach;                  // DATEIEN afterwards
        std::set<std::string> bleiben;       // files that stay; the others go
        std::vector<int> geblieben;
        std::int16_t lastd;
    };
    const std::string l = "            ";
    // In the first case D2 and D3 go from between two D1 lines, so the kept lines move to 0 and 1
    // and LASTD is 1. "D1-alt" counts as the mesh listing and keeps the file D1. In the last case
    // D01 and DD1 are deleted like other listings, while the line d1 keeps its place and its file
    // but adds nothing to LASTD, which becomes 0.
    const SFall faelle[] = {
        {"D1 vorn und weiter unten",
         l + "  D1          Netz\n" + l + "  D2          Lastfälle\n" + l + "  D3          Ergebnisse\n" + l +
             "  D1          Netz\n",
         {"D1.TXT", "D2.TXT", "D3"},
         l + "  D1          Netz\n" + l + "  D1          Netz\n",
         {"D1.TXT"},
         {0, 1},
         1},
        {"erste Zeile kein D1",
         l + "  D3          Ergebnisse\n" + l + "  D2          Lastfälle\n" + l + "  D1.TXT      Netz\n",
         {"D1.TXT", "D1", "D2.TXT", "D3.TXT"},
         l + "  D1.TXT      Netz\n",
         {"D1.TXT", "D1"},
         {0},
         1},
        {"nur unter dem alten Namen",
         l + "  D4          Ergebnisse\n" + l + "D1-alt\n",
         {"D1", "D4"},
         l + "D1-alt\n",
         {"D1"},
         {0},
         1},
        {"D01, DD1 und d1 sind andere Dateien",
         l + "  D01\n" + l + "  DD1\n" + l + "  d1\n",
         {"D01.TXT", "DD1", "d1", "D1.TXT"},
         l + "  d1\n",
         {"d1", "D1.TXT"},
         {0},
         0},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const std::string& n : f.dateinamen)
            Schreibe(v + n, "x");
        Schreibe(v + "DATEIEN", f.dateien);
        // Read back through LeseTexteliste, so that the indices collected below match the lines as
        // the function sees them.
        std::vector<std::string> e = LeseTexteliste();
        std::vector<int> alle;
        for (int i = 0; i < static_cast<int>(e.size()); ++i)
            alle.push_back(i);
        EXPECT_EQ(LoescheListen(e, alle), f.geblieben);
        EXPECT_EQ(Text(v + "DATEIEN"), f.danach);
        // Checks both directions: a file named in bleiben must exist, and one not named there must
        // be gone.
        for (const std::string& n : f.dateinamen)
            EXPECT_EQ(DateiVorhanden(v + n), f.bleiben.count(n) == 1) << n;
        EXPECT_EQ(Text(v + "LASTD"), Int16(f.lastd));
        // The cases share one position folder; a file left over would change which name the next
        // case finds, such as D1.TXT before D1.
        for (const std::string& n : f.dateinamen)
            std::filesystem::remove(v + n);
    }
}

// A listing whose line stands twice: once its file is removed no line names
// it, in the list and in DATEIEN, whether the second line was chosen or not;
// a line whose file is left (D2 beside the removed D2.TXT) or was missing
// before stays, as the mesh listing does.
TEST_F(ListenTest, KeineZeileNenntEineEntfernteDatei)
{
    struct SFall {
        const char* name;
        std::vector<std::string> zeilen;     // DATEIEN, without the 12 blanks
        std::vector<std::string> dateinamen; // files in the position
        std::vector<int> auswahl;            // empty: every line
        std::vector<std::string> danach;     // the list and DATEIEN afterwards
        std::set<std::string> bleiben;       // files that stay; the others go
        std::vector<int> geblieben;
        std::int16_t lastd;
    };
    const SFall faelle[] = {
        {"D2 zweimal, alle gewählt",
         {"  D1          Netz", "  D2          Lastfälle", "  D3          Ergebnisse", "  D2          Lastfälle"},
         {"D1.TXT", "D2.TXT", "D3"},
         {},
         {"  D1          Netz"},
         {"D1.TXT"},
         {0},
         1},
        {"D2 zweimal mit verschiedenen Texten",
         {"  D2          LF 1", "  D1          Netz", "  D2          LF 2"},
         {"D1.TXT", "D2.TXT"},
         {},
         {"  D1          Netz"},
         {"D1.TXT"},
         {0},
         1},
        {"nur eine der beiden D2-Zeilen gewählt",
         {"  D1          Netz", "  D2          Lastfälle", "  D4          Ergebnisse", "  D2          Lastfälle"},
         {"D1.TXT", "D2.TXT", "D4"},
         {1},
         {"  D1          Netz", "  D4          Ergebnisse"},
         {"D1.TXT", "D4"},
         {},
         4},
        {"D2 neben dem entfernten D2.TXT bleibt",
         {"  D1          Netz", "  D2          Lastfälle", "  D2          Lastfälle"},
         {"D1.TXT", "D2.TXT", "D2"},
         {1},
         {"  D1          Netz", "  D2          Lastfälle"},
         {"D1.TXT", "D2"},
         {},
         2},
        {"D2.TXT und D2, beide Zeilen gewählt",
         {"  D2          Lastfälle", "  D2          Lastfälle"},
         {"D2.TXT", "D2"},
         {},
         {},
         {},
         {},
         0},
        {"fehlende Datei und Netzliste zweimal",
         {"  D1          Netz", "  D5          fehlt", "  D3          Ergebnisse", "  D1          Netz",
          "  D3          Ergebnisse", "  D5          fehlt"},
         {"D1.TXT", "D3.TXT"},
         {},
         {"  D1          Netz", "  D5          fehlt", "  D1          Netz", "  D5          fehlt"},
         {"D1.TXT"},
         {0, 1, 2, 3},
         5},
    };
    const std::string l = "            ";
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const std::string& n : f.dateinamen)
            Schreibe(v + n, "x");
        std::string dateien;
        for (const std::string& z : f.zeilen)
            dateien += l + z + "\n";
        Schreibe(v + "DATEIEN", dateien);
        std::vector<std::string> e = LeseTexteliste();
        std::vector<int> auswahl = f.auswahl;
        // The condition asks the table's selection, not the copy being filled; asking the copy
        // would end the loop after the first index.
        for (int i = 0; f.auswahl.empty() && i < static_cast<int>(e.size()); ++i)
            auswahl.push_back(i);
        EXPECT_EQ(LoescheListen(e, auswahl), f.geblieben);
        // Reading cuts 12 blanks only, so the two blanks before the names in the table remain and
        // the list can be compared with danach directly.
        EXPECT_EQ(e, f.danach);
        std::string danach;
        for (const std::string& z : f.danach)
            danach += l + z + "\n";
        EXPECT_EQ(Text(v + "DATEIEN"), danach);
        for (const std::string& n : f.dateinamen)
            EXPECT_EQ(DateiVorhanden(v + n), f.bleiben.count(n) == 1) << n;
        EXPECT_EQ(Text(v + "LASTD"), Int16(f.lastd));
        for (const std::string& n : f.dateinamen)
            std::filesystem::remove(v + n);
    }
}

TEST_F(ListenTest, NetzlisteAnIhremNamen)
{
    // After leading blanks the name must be a capital D and a 1, followed by the end or by
    // something other than a digit: a dot, blank, tab or hyphen all pass.
    for (const char* e : {"D1", "D1.TXT      Netz", "  D1          Netz", "D1-alt", "D1\tNetz"})
        EXPECT_TRUE(IstNetzliste(e)) << e;
    // Counterexamples: a further digit (D10, D12), a leading zero, a doubled or small letter, half
    // a name, and the empty entry.
    for (const char* e : {"D01", "DD1", "d1", "D12", "D10", "D", "1", "D2   Lastfälle", "", "  Datei   Lastfall"})
        EXPECT_FALSE(IstNetzliste(e)) << e;
}

TEST_F(ListenTest, DateienNichtSchreibbarBeendet)
{
    // A directory in the place of DATEIEN makes opening it for writing fail. The selection is
    // empty, so this also shows that the list is rewritten when nothing is deleted.
    std::filesystem::create_directory(v + "DATEIEN");
    std::vector<std::string> e{"D3"};
    LoescheListen(e, {});
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + v + "DATEIEN fehlt");
    EXPECT_EQ(plattform.prozessenden.size(), 1U);
}

TEST_F(ListenTest, PlotnamenUndNummern)
{
    // The name ends at a colon or a blank, and leading blanks are skipped.
    for (const char* e : {"P12: Grundriss", "  P12 Grundriss"}) {
        EXPECT_EQ(Plotname(e), "P12") << e;
        EXPECT_EQ(Plotnummer(e), 12) << e;
    }
    EXPECT_EQ(Plotname("P7"), "P7");
    // Lines not starting with P after leading blanks are dropped, unlike in LeseTexteliste, which
    // keeps "kurz". Trailing blanks are cut, leading ones stay.
    Schreibe(v + "PLOTS.WAND", "P3 a\nx\n  P5: b  \n");
    EXPECT_EQ(LesePlotliste(v + "PLOTS.WAND"), (std::vector<std::string>{"P3 a", "  P5: b"}));
}

TEST_F(ListenTest, ColaBatWirdGeschriebenNieGestartet)
{
    // With 4 in PMEDIUM the plots go into COLA.BAT, one TYPE line each in list order; with 3, as
    // in the next test, a program is started instead.
    Schreibe(prog.Pfad() + "PMEDIUM", Int16(4));
    PlottePlots({"P3 Grundriss", "P5: Schnitt"});
    EXPECT_EQ(Text(prog.Pfad() + "COLA.BAT"),
              "REM PLOTTERDATEIEN AN LASERDRUCKER *.PLT --> DRUCKER (IM GL-MODUS)\n"
              "REM DIE STEUERZEICHEN ZUM UMSCHALTEN IN DEN GL-MODUS STEHEN IN DEN DATEIEN\n"
              "TYPE PLOTS/WAND/P3.PLT >PRN\n"
              "TYPE PLOTS/WAND/P5.PLT >PRN\n");
    EXPECT_TRUE(starter.starts.empty());
}

TEST_F(ListenTest, PlottenUndBetrachtenMitPglinfo)
{
    Schreibe(prog.Pfad() + "PMEDIUM", Int16(3));
    // Before plot settings have been written, plotting gives only a message and starts nothing;
    // the same call after SchreibePglinfo goes through.
    PlottePlots({"P3"});
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].titel, "Rufen Sie INST -> Plotausgabe auf! ");
    EXPECT_TRUE(starter.starts.empty());
    Plotumwandlung r;
    SetzeUmwandlungDurchProgramm(r, "/FL /M0.9");
    ASSERT_TRUE(SchreibePglinfo(r));
    PlottePlots({"P3"});
    BetrachtePlot("P4: x");
    ASSERT_EQ(starter.starts.size(), 2U);
    // The settings string is split at the blank into separate arguments. Viewing passes the plot
    // file alone, and the relative path works because the program starts in the program folder.
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"zophiral", {"PLOTS/WAND/P3.PLT", "/FL", "/M0.9"}}));
    EXPECT_EQ(starter.starts[1].befehl, (SStartbefehl{"zophiral", {"PLOTS/WAND/P4.PLT"}}));
    EXPECT_EQ(starter.starts[1].ordner, prog.Pfad());
}

// Plot names from the list that would lead out of the plot folder start no
// plot program and stand in no COLA.BAT line, as the delete leaves them.
TEST_F(ListenTest, PlotnamenMitPfadteilenBleibenDraussen)
{
    Plotumwandlung r;
    SetzeUmwandlungDurchProgramm(r, "/FL");
    ASSERT_TRUE(SchreibePglinfo(r));
    const std::vector<std::string> fremde{"P../../OPFER b", "P..\\OPFER c", "P/x d", "P.. e", "  xP/../y"};
    for (const std::string& e : fremde)
        BetrachtePlot(e);
    EXPECT_TRUE(starter.starts.empty());
    std::vector<std::string> alle = fremde;
    // The one usable plot stands between refused ones, so a refusal must skip just its own entry
    // and not end the loop.
    alle.insert(alle.begin() + 2, "P3 Grundriss");
    Schreibe(prog.Pfad() + "PMEDIUM", Int16(3));
    PlottePlots(alle);
    ASSERT_EQ(starter.starts.size(), 1U);
    EXPECT_EQ(starter.starts[0].befehl, (SStartbefehl{"zophiral", {"PLOTS/WAND/P3.PLT", "/FL"}}));
    Schreibe(prog.Pfad() + "PMEDIUM", Int16(4));
    PlottePlots(alle);
    EXPECT_EQ(Text(prog.Pfad() + "COLA.BAT"),
              "REM PLOTTERDATEIEN AN LASERDRUCKER *.PLT --> DRUCKER (IM GL-MODUS)\n"
              "REM DIE STEUERZEICHEN ZUM UMSCHALTEN IN DEN GL-MODUS STEHEN IN DEN DATEIEN\n"
              "TYPE PLOTS/WAND/P3.PLT >PRN\n");
    // Still the one start from the run with 3 in PMEDIUM; writing COLA.BAT adds none.
    EXPECT_EQ(starter.starts.size(), 1U);
    EXPECT_TRUE(plattform.meldungen.empty());
}

TEST_F(ListenTest, PmediumFehltBeendet)
{
    PlottePlots({"P3"});
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Der File " + prog.Pfad() + "PMEDIUM fehlt");
    EXPECT_EQ(plattform.prozessenden.size(), 1U);
}

// DATEIEN and the plot list are rewritten from what their files hold when
// the entries go, not from the list the dialog read earlier: a line another
// program wrote meanwhile for another listing stays, and one that names the
// file that went goes with it.
TEST_F(ListenTest, ZeilenDieInzwischenDazukamenBleiben)
{
    Schreibe(v + "D4", "c");
    Schreibe(v + "DATEIEN", "            D1 Netz\n            D4 Ergebnisse\n");
    std::vector<std::string> e = LeseTexteliste();
    // meanwhile another program lists D6 and a second D4 line
    Schreibe(v + "DATEIEN",
             "            D1 Netz\n            D4 Ergebnisse\n            D6 neu\n            D4 Ergebnisse\n");
    // Index 1 refers to the list read earlier, yet both D4 lines leave the file. The D6 line stays
    // in DATEIEN without entering e, and LASTD becomes 6, so it follows the file rather than e.
    LoescheListen(e, {1});
    EXPECT_FALSE(DateiVorhanden(v + "D4"));
    EXPECT_EQ(e, (std::vector<std::string>{"D1 Netz"}));
    EXPECT_EQ(Text(v + "DATEIEN"), "            D1 Netz\n            D6 neu\n");
    EXPECT_EQ(Text(v + "LASTD"), Int16(6));

    const std::string ordner = prog.Pfad() + "PLOTS/WAND/";
    std::filesystem::create_directories(ordner);
    Schreibe(ordner + "P3.PLT", "x");
    Schreibe(v + "PLOTS.WAND", "P3 a\n");
    std::vector<std::string> p = LesePlotliste(v + "PLOTS.WAND");
    Schreibe(v + "PLOTS.WAND", "P3 a\nP8 neu\n");
    LoeschePlots(p, {0});
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(Text(v + "PLOTS.WAND"), "P8 neu\n");
    // The next plot number is one above the highest left in the file: P8 gives 9, although p is
    // already empty.
    EXPECT_EQ(Text(v + "NEXTPLOT.WAND"), Int16(9));
}

TEST_F(ListenTest, PlotsLoeschen)
{
    const std::string ordner = prog.Pfad() + "PLOTS/WAND/";
    std::filesystem::create_directories(ordner);
    for (const char* n : {"P3.PLT", "P5.PLT", "P9.PLT"})
        Schreibe(ordner + n, "x");
    std::vector<std::string> e{"P3 a", "P5 b", "P9 c"};
    // no PLOTDIR: the position's name is the folder
    EXPECT_TRUE(LoeschePlots(e, {2}).empty());
    EXPECT_EQ(e, (std::vector<std::string>{"P3 a", "P5 b"}));
    // P5 is the highest plot left, so the next number is 6; once the list is empty it starts again
    // at 1.
    EXPECT_EQ(Text(v + "NEXTPLOT.WAND"), Int16(6));
    EXPECT_EQ(Text(v + "PLOTS.WAND"), "P3 a\nP5 b\n");
    LoeschePlots(e, {0, 1});
    EXPECT_TRUE(e.empty());
    EXPECT_EQ(Text(v + "NEXTPLOT.WAND"), Int16(1));
    EXPECT_EQ(Text(v + "PLOTS.WAND"), "");
}

// A plot whose line stands twice: once its file is removed no line names
// it, in the list and in the list file, whether the second line was chosen
// or not; a plot whose file could not be removed keeps its lines.
TEST_F(ListenTest, KeinePlotzeileNenntEineEntfernteDatei)
{
    struct SFall {
        const char* name;
        std::vector<std::string> zeilen;   // PLOTS.WAND
        std::vector<int> auswahl;
        std::vector<std::string> danach;   // the list and PLOTS.WAND afterwards
        std::vector<int> geblieben;
        std::int16_t naechster;            // NEXTPLOT
    };
    const SFall faelle[] = {
        {"P3 zweimal, beide gewählt", {"P3 a", "P5 b", "P3 a"}, {0, 2}, {"P5 b"}, {}, 6},
        {"nur eine der beiden P3-Zeilen gewählt", {"P3 a", "P5 b", "P3 zweiter Text"}, {2}, {"P5 b"}, {}, 6},
        {"P3 zweimal, alle gewählt", {"P3 a", "P5 b", "P3 a", "P9 c"}, {0, 1, 2, 3}, {}, {}, 1},
        {"P7 ohne Datei bleibt zweimal", {"P7 x", "P3 a", "P7 x"}, {0, 1}, {"P7 x", "P7 x"}, {0}, 8},
    };
    const std::string ordner = prog.Pfad() + "PLOTS/WAND/";
    std::filesystem::create_directories(ordner);
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // All three files are written anew for each case, so what the previous case deleted is
        // back; P7.PLT is deliberately never created.
        for (const char* n : {"P3.PLT", "P5.PLT", "P9.PLT"})
            Schreibe(ordner + n, "x");
        std::string liste;
        for (const std::string& z : f.zeilen)
            liste += z + "\n";
        Schreibe(v + "PLOTS.WAND", liste);
        std::vector<std::string> e = LesePlotliste(v + "PLOTS.WAND");
        EXPECT_EQ(LoeschePlots(e, f.auswahl), f.geblieben);
        EXPECT_EQ(e, f.danach);
        std::string danach;
        for (const std::string& z : f.danach)
            danach += z + "\n";
        EXPECT_EQ(Text(v + "PLOTS.WAND"), danach);
        EXPECT_EQ(Text(v + "NEXTPLOT.WAND"), Int16(f.naechster));
        EXPECT_FALSE(DateiVorhanden(ordner + "P3.PLT"));
    }
}

TEST_F(ListenTest, PlotdirUndNamenAusserhalbLoeschenNichts)
{
    Schreibe(daten + "OPFER.PLT", "x");
    Schreibe(prog.Pfad() + "OPFER.PLT", "x");
    std::filesystem::create_directories(prog.Pfad() + "PLOTS/WAND");
    // A PLOTDIR that leads out of the plot folder blocks the whole delete: both entries stay and
    // both indices come back.
    Schreibe(v + "PLOTDIR", "../..\n");
    std::vector<std::string> e{"P3 a", "P/../../OPFER b"};
    EXPECT_EQ(LoeschePlots(e, {0, 1}), (std::vector<int>{0, 1}));
    EXPECT_EQ(e.size(), 2U);
    Schreibe(v + "PLOTDIR", "WAND\n");
    Schreibe(prog.Pfad() + "PLOTS/WAND/P3.PLT", "x");
    // With a usable folder the entry is judged by its own name: P3 goes, and the name with path
    // parts stays and moves from index 1 to 0.
    EXPECT_EQ(LoeschePlots(e, {0, 1}), (std::vector<int>{0}));
    EXPECT_EQ(e, std::vector<std::string>{"P/../../OPFER b"});
    EXPECT_TRUE(DateiVorhanden(prog.Pfad() + "OPFER.PLT"));
    EXPECT_TRUE(DateiVorhanden(daten + "OPFER.PLT"));
}

} // namespace
