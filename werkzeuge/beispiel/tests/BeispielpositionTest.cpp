// The program beispielposition, run as a process of its own as the README
// and the scripts run it: names and data paths the programs refuse are
// refused with the check's message and exit code 2, and nothing is touched
// (the whole temporary tree, a sentinel file outside the data path, the
// tool's own temporary folder are compared before and after); a run over an
// old position replaces only the files in its folder (a sub-folder and the
// target of a link stay); a file that cannot be written ends the run with
// exit code 1 and a message naming the file and the system's reason, and
// leaves an old position as it was; the tool needs no temporary folder of
// the system.
#include "BinaerIO.h"
#include "Dateiinhalt.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct SLauf {
    int code = -1;  // exit code, -1 when the program did not end normally
    std::string fehlerausgabe;
};

// What a folder holds, everything below it included: per path its kind, its
// bytes (files) or target (links) and its modification time, so that a file
// written again with the same bytes counts as touched.
std::map<std::string, std::string> Bestand(const std::string& wurzel)
{
    std::map<std::string, std::string> b;
    std::error_code f;
    for (auto i = fs::recursive_directory_iterator(wurzel, f); !f && i != fs::recursive_directory_iterator();
         i.increment(f)) {
        const std::string pfad = i->path().string();
        struct stat st {};
        if (lstat(pfad.c_str(), &st) != 0) {
            b[pfad] = "<weg>";
            continue;
        }
        std::string eintrag = std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec) + " ";
        if (S_ISLNK(st.st_mode))
            eintrag += "Verweis " + fs::read_symlink(i->path()).string();
        else if (S_ISDIR(st.st_mode))
            eintrag += "Ordner";
        else
            eintrag += "Datei " + Text(pfad);
        b[pfad] = eintrag;
    }
    return b;
}

// The entries of a Bestand outside the folder ordner (ending in "/").
std::map<std::string, std::string> Ausserhalb(std::map<std::string, std::string> b, const std::string& ordner)
{
    const std::string ohneStrich = ordner.substr(0, ordner.size() - 1);
    std::erase_if(b, [&](const auto& e) { return e.first == ohneStrich || e.first.rfind(ordner, 0) == 0; });
    return b;
}

// A Bestand without the entry of the folder ordner (ending in "/") itself,
// whose time changes with any entry made and removed in it; what is in it
// stays.
std::map<std::string, std::string> OhneOrdnerzeit(std::map<std::string, std::string> b, const std::string& ordner)
{
    b.erase(ordner.substr(0, ordner.size() - 1));
    return b;
}

// A Bestand as a failed comparison shows it: a long entry (a file's bytes)
// as its beginning, its length and a hash of it.
std::map<std::string, std::string> Knapp(std::map<std::string, std::string> b)
{
    for (auto& [pfad, eintrag] : b)
        if (eintrag.size() > 100)
            eintrag = eintrag.substr(0, 60) + "... (" + std::to_string(eintrag.size()) + " Bytes, Hash " +
                      std::to_string(std::hash<std::string>{}(eintrag)) + ")";
    return b;
}

// The names of the entries in a folder, sorted; only the sub-folders when
// nurOrdner.
std::vector<std::string> Eintraege(const std::string& ordner, bool nurOrdner = false)
{
    std::vector<std::string> namen;
    std::error_code f;
    for (const auto& e : fs::directory_iterator(ordner, f))
        if (!nurOrdner || (e.is_directory() && !e.is_symlink()))
            namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

std::vector<std::string> Namen(const Dateien& d)
{
    std::vector<std::string> namen;
    for (const auto& [name, inhalt] : d)
        namen.push_back(name);
    return namen;
}

// The files of the example position <name>, as the geometry editor's save
// and the load editor's store leave them: the model files, the echo, the
// listing D1.TXT, the bookkeeping files LASTD and DATEIEN and the drawing
// files; load case 1 with the solver's load files, the uniform load, the
// directory, echo and listing of the cases and the logs.
std::vector<std::string> Beispieldateien(const std::string& name)
{
    std::vector<std::string> d = {"PARAMETER", "KNOTEN1",    "ELEMENTE1", "FEDER1", "D1.TXT",
                                  "LASTD",     "DATEIEN",    "KNOTEN2LF1", "ELEMENTE2LF1",
                                  "Gleichlast", "D2.TXT",    "D2LOG",     "D2LOGW"};
    for (const char* datei : {"ECHO_G.", "CCURV.", "CCURVSP.", "CFIXED.", "CMAC.", "CWIN.", "MACRO01.", "PCAD.",
                              "DIARY.", "ECHO_L.", "PL01."})
        d.push_back(datei + name);
    std::sort(d.begin(), d.end());
    return d;
}

// The listing D1.TXT without the line of its date and the dashes under it
// (the date is the day of the run).
std::string OhneDatum(const Bytes& d1)
{
    std::string t(d1.begin(), d1.end());
    const std::size_t anfang = t.find("\n Datum: ");
    if (anfang == std::string::npos)
        return t;
    const std::size_t ende = t.find('\n', t.find('\n', anfang + 1) + 1);
    return t.erase(anfang, ende - anfang);
}

// The line of D1.TXT with the date, which names the folder of the position.
std::string Datumszeile(const std::string& d1)
{
    std::size_t i = 0;
    for (int z = 0; z < 4 && i != std::string::npos; ++z)
        i = d1.find('\n', i) + 1;
    return d1.substr(i, d1.find('\n', i) - i);
}

class BeispielpositionTest : public ::testing::Test {
protected:
    // The tree every case works in: the data path and a folder beside it
    // with a sentinel file.
    CTempVerzeichnis temp;
    const std::string daten = temp.Pfad() + "daten/";
    const std::string opfer = temp.Pfad() + "opfer/";
    const std::string wache = opfer + "WICHTIG";
    // The tool's own temporary folder (its TMPDIR), empty after every run,
    // and the file of its standard error.
    CTempVerzeichnis werkzeugtemp;
    CTempVerzeichnis ausgabe;

    void SetUp() override
    {
        ErzeugeVerzeichnis(opfer);
        ASSERT_TRUE(SchreibeDateiAtomar(wache, std::string("nicht anfassen")));
    }

    // Runs the program with the messages of the C locale (the system's
    // reasons in English, as strerror gives them here).
    SLauf Lauf(const std::string& datenpfad, const std::string& name) const
    {
        return Lauf(datenpfad, name, werkzeugtemp.Pfad());
    }

    // The same with the given TMPDIR.
    SLauf Lauf(const std::string& datenpfad, const std::string& name, const std::string& tmpdir) const
    {
        SLauf l;
        const std::string fehler = ausgabe.Pfad() + "fehler.txt";
        std::vector<std::string> umgebung;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("LC_ALL=", 0) != 0 && v.rfind("TMPDIR=", 0) != 0)
                umgebung.push_back(v);
        }
        umgebung.push_back("LC_ALL=C");
        umgebung.push_back("TMPDIR=" + tmpdir);
        std::vector<char*> env;
        for (std::string& v : umgebung)
            env.push_back(v.data());
        env.push_back(nullptr);
        std::string programm = DRAVO_BEISPIELPOSITION;
        std::string a1 = datenpfad, a2 = name;
        char* argumente[] = {programm.data(), a1.data(), a2.data(), nullptr};

        posix_spawn_file_actions_t aktionen;
        posix_spawn_file_actions_init(&aktionen);
        posix_spawn_file_actions_addopen(&aktionen, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&aktionen, 2, fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int start = posix_spawn(&pid, programm.c_str(), &aktionen, nullptr, argumente, env.data());
        posix_spawn_file_actions_destroy(&aktionen);
        if (start != 0) {
            ADD_FAILURE() << programm << " startet nicht: " << std::strerror(start);
            return l;
        }
        int status = 0;
        if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            l.code = WEXITSTATUS(status);
        l.fehlerausgabe = Text(fehler);
        return l;
    }

    // The example as the README writes it, before each case.
    void SchreibeBeispiel() const
    {
        const SLauf l = Lauf(daten, "BEISPIEL");
        ASSERT_EQ(l.code, 0) << l.fehlerausgabe;
    }

    bool WerkzeugtempLeer() const { return fs::is_empty(werkzeugtemp.Pfad()); }

    // What an earlier run and the user leave in the position folder:
    // results, a model file changed by hand, a folder of the user's with a
    // file in it, a link to a file outside.
    void LegeAltenStandAn(const std::string& position) const
    {
        ASSERT_TRUE(SchreibeDateiAtomar(position + "Knoten3LF1", std::string("alte Ergebnisse")));
        ASSERT_TRUE(SchreibeDateiAtomar(position + "KNOTEN1", std::string("von Hand")));
        ErzeugeVerzeichnis(position + "NOTIZEN/");
        ASSERT_TRUE(SchreibeDateiAtomar(position + "NOTIZEN/BRIEF.TXT", std::string("Brief")));
        ASSERT_EQ(symlink(wache.c_str(), (position + "VERWEIS").c_str()), 0);
    }
};

struct SFeindlich {
    const char* fall;
    std::string datenpfad;  // relative to the temporary folder
    std::string name;
    std::string meldung;    // the message on standard error
};

TEST_F(BeispielpositionTest, UnzulaessigeNamenUndDatenpfadeBeruehrenNichts)
{
    SchreibeBeispiel();
    ASSERT_LT(temp.Pfad().size(), 60u) << "Der temporäre Ordner liegt zu tief für die Fälle.";
    const std::string lang80(80, 'N');
    // 80 bytes with the closing "/", the longest data path the programs take.
    const std::string pfad80 = temp.Pfad() + std::string(79 - temp.Pfad().size(), 'p') + "/";
    ASSERT_EQ(pfad80.size(), 80u);
    const std::string pfad81 = temp.Pfad() + std::string(80 - temp.Pfad().size(), 'p') + "/";
    const std::string name33(33, 'L');  // 80 + 7 + 33 + 1 = 121 bytes of position directory
    const std::vector<SFeindlich> faelle = {
        {"aus dem Datenpfad hinaus", daten, "BEISPIEL/../../opfer",
         "Der Positionsname BEISPIEL/../../opfer enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen)."},
        {"zwei Punkte", daten, "..", "Der Positionsname darf nicht leer, \".\" oder \"..\" sein."},
        {"ein Punkt", daten, ".", "Der Positionsname darf nicht leer, \".\" oder \"..\" sein."},
        {"leer", daten, "", "Der Positionsname darf nicht leer, \".\" oder \"..\" sein."},
        {"Rückstrich", daten, "A\\B",
         "Der Positionsname A\\B enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen)."},
        {"Klammeraffe", daten, "A@B",
         "Der Positionsname A@B enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen)."},
        {"Steuerzeichen", daten, "A\x1b" "B",
         "Der Positionsname A\x1b" "B enthält ein unzulässiges Zeichen (/, \\, @ oder Steuerzeichen)."},
        {"80 Bytes", daten, lang80, "Der Positionsname ist zu lang (höchstens 79 Zeichen):\n" + lang80},
        {"Datenpfad mit Klammeraffe", temp.Pfad() + "da@ten/", "BEISPIEL",
         "Der Datenpfad " + temp.Pfad() + "da@ten/ enthält ein unzulässiges Zeichen (@ oder Steuerzeichen)."},
        {"Datenpfad mit Steuerzeichen", temp.Pfad() + "da\tten/", "BEISPIEL",
         "Der Datenpfad " + temp.Pfad() + "da\tten/ enthält ein unzulässiges Zeichen (@ oder Steuerzeichen)."},
        {"Datenpfad von 81 Bytes", pfad81, "BEISPIEL", "Der Datenpfad ist zu lang (höchstens 80 Zeichen):\n" + pfad81},
        {"Positionsverzeichnis von 121 Bytes", pfad80, name33,
         "Der Pfad der Position ist zu lang (höchstens 120 Zeichen erlaubt):\n" + pfad80 + "ZOZEVAV" + name33 + "/"},
    };
    for (const SFeindlich& f : faelle) {
        SCOPED_TRACE(f.fall);
        const auto vorher = Bestand(temp.Pfad());
        const SLauf l = Lauf(f.datenpfad, f.name);
        EXPECT_EQ(l.code, 2);
        EXPECT_EQ(l.fehlerausgabe, f.meldung + "\n");
        EXPECT_EQ(Text(wache), "nicht anfassen");
        EXPECT_EQ(Bestand(temp.Pfad()), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
    // An empty data path names no folder (it is not the root folder): the
    // call is refused as a wrong one.
    {
        SCOPED_TRACE("leerer Datenpfad");
        const auto vorher = Bestand(temp.Pfad());
        const SLauf l = Lauf("", "BEISPIEL");
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.fehlerausgabe.find("Aufruf: "), std::string::npos) << l.fehlerausgabe;
        EXPECT_EQ(Bestand(temp.Pfad()), vorher);
        EXPECT_FALSE(fs::exists("/ZOZEVAVBEISPIEL"));
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

TEST_F(BeispielpositionTest, ErsetztNurDieDateienImEigenenOrdner)
{
    SchreibeBeispiel();
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    const Dateien beispiel = LiesOrdner(position);
    LegeAltenStandAn(position);
    const auto draussen = Ausserhalb(Bestand(temp.Pfad()), position);

    const SLauf l = Lauf(daten, "BEISPIEL");
    ASSERT_EQ(l.code, 0) << l.fehlerausgabe;
    // The old files gone, the example's there again (the listing's date
    // may differ from the first run's); the model file changed by hand
    // written anew.
    const Dateien neu = LiesOrdner(position);
    std::vector<std::string> namen, beispielnamen;
    for (const auto& [name, inhalt] : neu)
        namen.push_back(name);
    for (const auto& [name, inhalt] : beispiel)
        beispielnamen.push_back(name);
    EXPECT_EQ(namen, beispielnamen);
    EXPECT_TRUE(neu.count("KNOTEN1") && neu.at("KNOTEN1") == beispiel.at("KNOTEN1"));
    EXPECT_FALSE(fs::is_symlink(position + "VERWEIS"));
    EXPECT_EQ(Text(position + "NOTIZEN/BRIEF.TXT"), "Brief");
    EXPECT_EQ(Ausserhalb(Bestand(temp.Pfad()), position), draussen);
    EXPECT_TRUE(WerkzeugtempLeer());
}

// A position folder that is a link to a folder outside the data path: the
// files there are not the position's, so nothing is removed or written.
TEST_F(BeispielpositionTest, EinVerweisAlsPositionsordnerBeruehrtNichts)
{
    ErzeugeVerzeichnis(daten);
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    ASSERT_EQ(symlink(opfer.c_str(), (daten + "ZOZEVAVBEISPIEL").c_str()), 0);
    const auto vorher = Bestand(temp.Pfad());

    const SLauf l = Lauf(daten, "BEISPIEL");
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.fehlerausgabe, "Der Ordner " + position + " ist ein Verweis auf einen anderen Ordner; die "
                                   "Beispielposition wird nur in einen eigenen Ordner geschrieben.\n");
    EXPECT_EQ(Text(wache), "nicht anfassen");
    EXPECT_EQ(Bestand(temp.Pfad()), vorher);
    EXPECT_TRUE(WerkzeugtempLeer());
}

TEST_F(BeispielpositionTest, SchreibfehlerNennenDateiUndGrund)
{
    // A folder where a file of the position goes, one of each writer: the
    // model files, the geometry editor's save (a listing, a drawing file it
    // writes without a message) and the load editor's store.
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    for (const std::string datei : {"KNOTEN1", "D1.TXT", "CMAC.BEISPIEL", "DIARY.BEISPIEL"}) {
        SCOPED_TRACE(datei);
        fs::remove_all(daten);
        ErzeugeVerzeichnis(position + datei + "/");
        const auto draussen = Ausserhalb(Bestand(temp.Pfad()), position);

        const SLauf l = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(l.code, 1);
        const std::string meldung = "Die Datei " + position + datei + " kann nicht angelegt werden: " +
                                    std::strerror(EISDIR) + ".\n";
        EXPECT_NE(l.fehlerausgabe.find(meldung), std::string::npos) << l.fehlerausgabe;
        EXPECT_TRUE(fs::is_directory(position + datei));
        EXPECT_EQ(Ausserhalb(Bestand(temp.Pfad()), position), draussen);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// The tool needs no temporary folder of the system: with TMPDIR a file or a
// folder that is not there, it writes the whole position over an earlier
// run as it does with a good TMPDIR, on a short data path and on the
// longest the programs take (80 bytes, a position folder of 120), and leaves
// no folder of its own behind. The listing's head names the position folder.
TEST_F(BeispielpositionTest, SchreibtDieGanzePositionOhneTempverzeichnis)
{
    ASSERT_LT(temp.Pfad().size(), 60u) << "Der temporäre Ordner liegt zu tief für die Fälle.";
    const std::string tmpdatei = temp.Pfad() + "tmpdatei";
    ASSERT_TRUE(SchreibeDateiAtomar(tmpdatei, std::string("x")));
    const std::string fehlt = temp.Pfad() + "fehlt/";
    const std::string pfad80 = temp.Pfad() + std::string(79 - temp.Pfad().size(), 'p') + "/";
    const std::string name32(32, 'L');  // 80 + 7 + 32 + 1 = 120 bytes of position folder
    struct SFall {
        const char* fall;
        std::string tmpdir, datenpfad, name;
    };
    const std::vector<SFall> faelle = {
        {"TMPDIR gut", werkzeugtemp.Pfad(), daten, "BEISPIEL"},
        {"TMPDIR eine Datei", tmpdatei, daten, "BEISPIEL"},
        {"TMPDIR fehlt", fehlt, daten, "BEISPIEL"},
        {"TMPDIR fehlt, längster Pfad", fehlt, pfad80, name32},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        const std::string position = f.datenpfad + "ZOZEVAV" + f.name + "/";
        // The earlier run: the case before, or one of its own on a new path.
        if (!fs::exists(position)) {
            const SLauf erster = Lauf(f.datenpfad, f.name);
            ASSERT_EQ(erster.code, 0) << erster.fehlerausgabe;
        }
        const Dateien vorher = LiesOrdner(position);
        LegeAltenStandAn(position);

        const SLauf l = Lauf(f.datenpfad, f.name, f.tmpdir);
        EXPECT_EQ(l.code, 0);
        EXPECT_EQ(l.fehlerausgabe, "");
        const Dateien neu = LiesOrdner(position);
        EXPECT_EQ(Namen(neu), Beispieldateien(f.name));
        for (const auto& [name, inhalt] : neu) {
            SCOPED_TRACE(name);
            if (name == "D1.TXT") {
                EXPECT_EQ(OhneDatum(inhalt), OhneDatum(vorher.at(name)));
            } else if (vorher.count(name)) {
                EXPECT_TRUE(inhalt == vorher.at(name));
            }
        }
        const std::string kopf = Datumszeile(Text(position + "D1.TXT"));
        EXPECT_TRUE(kopf.starts_with(" Datum: ") && kopf.ends_with("  " + position.substr(0, position.size() - 1)))
            << kopf;
        EXPECT_EQ(Eintraege(f.datenpfad), std::vector<std::string>{"ZOZEVAV" + f.name});
        EXPECT_EQ(Eintraege(position, true), std::vector<std::string>{"NOTIZEN"});
        EXPECT_EQ(Text(position + "NOTIZEN/BRIEF.TXT"), "Brief");
        EXPECT_EQ(Text(tmpdatei), "x");
        EXPECT_FALSE(fs::exists(fehlt));
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// A run that cannot write the whole position leaves an earlier one as it
// was: every file, link and sub-folder with its bytes and time, nothing
// added, nothing removed, no folder of the tool's left behind, and nothing
// outside changed; it ends with code 1 and a message naming the file and the
// system's reason. A folder of the user's stands where a file of the
// position goes: one of the model files, of the geometry editor's save (its
// listing, a drawing file it writes without a message) and of the load
// editor's store, which writes last.
TEST_F(BeispielpositionTest, EinFehlschlagLaesstDieAltePositionWieSieWar)
{
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    LegeAltenStandAn(position);
    const Dateien alt = LiesOrdner(position);
    for (const std::string datei : {"KNOTEN1", "D1.TXT", "CMAC.BEISPIEL", "DIARY.BEISPIEL"}) {
        SCOPED_TRACE(datei);
        ASSERT_TRUE(fs::remove(position + datei));
        ErzeugeVerzeichnis(position + datei + "/");
        ASSERT_TRUE(SchreibeDateiAtomar(position + datei + "/NOTIZ", std::string("Notiz")));
        const auto vorher = Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position));

        const SLauf l = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, "Die Datei " + position + datei + " kann nicht angelegt werden: " +
                                       std::strerror(EISDIR) + ".\n");
        EXPECT_EQ(Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position)), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
        // the file back for the next case
        fs::remove_all(position + datei);
        ASSERT_TRUE(SchreibeDateiAtomar(position + datei, alt.at(datei)));
    }
}

TEST_F(BeispielpositionTest, EinDatenpfadUnterEinerDateiNenntDenGrund)
{
    const std::string datei = temp.Pfad() + "datei";
    ASSERT_TRUE(SchreibeDateiAtomar(datei, std::string("x")));
    const SLauf l = Lauf(datei + "/daten/", "BEISPIEL");
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.fehlerausgabe, "Der Ordner " + datei + "/daten kann nicht angelegt werden: " +
                                   std::strerror(ENOTDIR) + ".\n");
    EXPECT_EQ(Text(datei), "x");
}

} // namespace
