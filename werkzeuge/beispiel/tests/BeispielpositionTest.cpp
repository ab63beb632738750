// The program beispielposition, run as a process of its own as the README
// and the scripts run it: names and data paths the programs refuse are
// refused with the check's message and exit code 2, and nothing is touched
// (the whole temporary tree, a sentinel file outside the data path, the
// tool's own temporary folder are compared before and after); a run over an
// old position replaces only the files in its folder (a sub-folder and the
// target of a link stay); a file that cannot be written, moved aside or
// moved in ends the run with exit code 1 and a message naming the file in
// the position folder and the system's reason, and leaves an old position
// as it was, file for file (also for a user who may not move every file of
// a shared folder, and under a file-size limit); a position folder the run
// made goes again; one run at a time writes a position folder, and work
// folders of runs that no longer run are cleared away, but nothing else that
// bears their names, nor anything through a link another user swaps in; a
// run killed at any step of its swap loses no old file, and the next run
// leaves no work folder of a clean-up cut short; the tool needs no temporary
// folder of the system. And the replacing step itself, with a failure
// injected at each rename: whole or not at all; and the removal of work
// folders by descriptor, with a link swapped in before each step.
#include "Arbeitsordner.h"
#include "Aufzeichnung.h"
#include "BinaerIO.h"
#include "Dateiinhalt.h"
#include "Laufmeldungen.h"
#include "Positionstausch.h"
#include "Testposition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <map>
#include <optional>
#include <pwd.h>
#include <set>
#include <sstream>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct SLauf {
    int code = -1;  // exit code, -1 when the program did not end normally
    int signal = 0; // the signal that ended it, if one did
    std::string fehlerausgabe;
};

// The exit code of a child that could not start the program.
constexpr int k_StartetNicht = 127;

struct SBenutzer {
    uid_t uid;
    gid_t gid;
};

// How a run starts: its TMPDIR, the user it runs as (none: the test's own)
// and a limit of the size of the files it writes, in bytes (none: the
// test's own).
struct SStart {
    std::string tmpdir;
    std::optional<SBenutzer> benutzer = std::nullopt;
    std::optional<rlim_t> dateigrenze = std::nullopt;
    // the program to start, when not the built one (a copy another user can
    // reach wherever the build lies)
    std::string programm = DRAVO_BEISPIELPOSITION;
    // further variables of its environment ("NAME=Wert"), in place of any
    // of the same name
    std::vector<std::string> umgebung = {};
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
        else if (S_ISREG(st.st_mode))
            eintrag += "Datei " + Text(pfad);
        else
            eintrag += "Sonderdatei";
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

// The mark file of every work folder, and the one of a run whose swap was
// complete.
const std::string k_Marke = "ARBEITSORDNER";
const std::string k_Fertig = "FERTIG";

// A descriptor of a folder, closed when it goes out of scope.
class COrdnerFd {
public:
    explicit COrdnerFd(const std::string& ordner) : m_Fd(open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}
    COrdnerFd(const COrdnerFd&) = delete;
    COrdnerFd& operator=(const COrdnerFd&) = delete;
    ~COrdnerFd()
    {
        if (m_Fd >= 0)
            close(m_Fd);
    }
    int operator*() const { return m_Fd; }

private:
    int m_Fd;
};

// A work folder as a run of the tool makes it in the position folder (ending
// in "/"), left as a run killed at that point leaves it: with its mark, and
// when fertig with the mark of a complete swap. Its path, ending in "/".
std::string LegeArbeitsordnerAn(const std::string& position, bool fertig = false)
{
    const COrdnerFd fd(position);
    CArbeitsordner a([](const std::string& m) { ADD_FAILURE() << m; });
    EXPECT_TRUE(a.LegeAn(*fd, position));
    if (fertig) {
        EXPECT_TRUE(a.MarkiereFertig());
    }
    const std::string pfad = a.Pfad();
    a.Behalte();
    return pfad;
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
        return Lauf(datenpfad, name, SStart{werkzeugtemp.Pfad()});
    }

    // The same with the given TMPDIR.
    SLauf Lauf(const std::string& datenpfad, const std::string& name, const std::string& tmpdir) const
    {
        return Lauf(datenpfad, name, SStart{tmpdir});
    }

    SLauf Lauf(const std::string& datenpfad, const std::string& name, const SStart& start) const
    {
        const std::string fehler = ausgabe.Pfad() + "fehler.txt";
        return Warte(Starte(datenpfad, name, start, fehler), fehler);
    }

    // Starts the program with its standard error into the file fehler; the
    // process id, 0 when it cannot be started.
    pid_t Starte(const std::string& datenpfad, const std::string& name, const SStart& start,
                 const std::string& fehler) const
    {
        std::vector<std::string> umgebung = start.umgebung;
        umgebung.push_back("LC_ALL=C");
        umgebung.push_back("TMPDIR=" + start.tmpdir);
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (std::none_of(umgebung.begin(), umgebung.end(),
                             [&](const std::string& u) { return v.rfind(u.substr(0, u.find('=') + 1), 0) == 0; }))
                umgebung.push_back(v);
        }
        std::vector<char*> env;
        for (std::string& v : umgebung)
            env.push_back(v.data());
        env.push_back(nullptr);
        std::string programm = start.programm;
        std::string a1 = datenpfad, a2 = name;
        char* argumente[] = {programm.data(), a1.data(), a2.data(), nullptr};

        // Between fork and exec only calls that are safe there.
        const pid_t pid = fork();
        if (pid == 0) {
            const int aus = open("/dev/null", O_WRONLY | O_CLOEXEC);
            const int fehlerausgabe = open(fehler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (aus < 0 || fehlerausgabe < 0 || dup2(aus, 1) < 0 || dup2(fehlerausgabe, 2) < 0)
                _exit(k_StartetNicht);
            if (start.dateigrenze) {
                // A write beyond the limit then fails with EFBIG instead of
                // ending the process.
                const rlimit grenze{*start.dateigrenze, *start.dateigrenze};
                if (setrlimit(RLIMIT_FSIZE, &grenze) != 0 || signal(SIGXFSZ, SIG_IGN) == SIG_ERR)
                    _exit(k_StartetNicht);
            }
            if (start.benutzer && (setgroups(0, nullptr) != 0 || setgid(start.benutzer->gid) != 0 ||
                                   setuid(start.benutzer->uid) != 0))
                _exit(k_StartetNicht);
            execve(programm.c_str(), argumente, env.data());
            _exit(k_StartetNicht);
        }
        if (pid < 0) {
            ADD_FAILURE() << programm << " startet nicht: " << std::strerror(errno);
            return 0;
        }
        return pid;
    }

    SLauf Warte(pid_t pid, const std::string& fehler) const
    {
        SLauf l;
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid) {
            if (WIFEXITED(status))
                l.code = WEXITSTATUS(status);
            else if (WIFSIGNALED(status))
                l.signal = WTERMSIG(status);
        }
        if (l.code == k_StartetNicht)
            ADD_FAILURE() << DRAVO_BEISPIELPOSITION << " startet nicht.";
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

    // Whether the user may write into the folder and start the program
    // (every folder above the temporary one must let him through); tried in
    // a child that becomes the user.
    bool Erreichbar(const SBenutzer& benutzer, const std::string& ordner, const std::string& programm) const
    {
        const pid_t pid = fork();
        if (pid == 0) {
            const bool gut = setgroups(0, nullptr) == 0 && setgid(benutzer.gid) == 0 && setuid(benutzer.uid) == 0 &&
                             access(ordner.c_str(), W_OK | X_OK) == 0 && access(programm.c_str(), X_OK) == 0;
            _exit(gut ? 0 : 1);
        }
        int status = 0;
        return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
};

// A user who is not the test's: "nobody" (or the number 65534, the usual
// one, where the system does not name it), only when the test runs as root,
// which alone can run a program as another user.
std::optional<SBenutzer> AndererBenutzer()
{
    if (geteuid() != 0)
        return std::nullopt;
    if (const passwd* p = getpwnam("nobody"))
        return SBenutzer{p->pw_uid, p->pw_gid};
    return SBenutzer{65534, 65534};
}

// The lock a run of the tool holds on a position folder, held by the test
// as a run that is still going holds it.
class CPositionssperre {
public:
    explicit CPositionssperre(const std::string& ordner)
        : m_Fd(open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        m_Gehalten = m_Fd >= 0 && flock(m_Fd, LOCK_EX | LOCK_NB) == 0;
    }
    CPositionssperre(const CPositionssperre&) = delete;
    CPositionssperre& operator=(const CPositionssperre&) = delete;
    ~CPositionssperre() { Gib(); }
    bool Gehalten() const { return m_Gehalten; }
    void Gib()
    {
        if (m_Fd >= 0)
            close(m_Fd);
        m_Fd = -1;
        m_Gehalten = false;
    }

private:
    int m_Fd;
    bool m_Gehalten = false;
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
    // Neither a folder nor a file nor a link: a named pipe where a model
    // file goes would be replaced without a way back, so it is refused too.
    {
        SCOPED_TRACE("benannte Röhre KNOTEN1");
        ASSERT_TRUE(fs::remove(position + "KNOTEN1"));
        ASSERT_EQ(mkfifo((position + "KNOTEN1").c_str(), 0644), 0);
        const auto vorher = Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position));

        const SLauf l = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, "Die Datei " + position + "KNOTEN1 kann nicht angelegt werden: " +
                                       std::strerror(EEXIST) + ".\n");
        EXPECT_EQ(Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position)), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// A folder is named with its closing "/", as in every message of the tool.
TEST_F(BeispielpositionTest, EinDatenpfadUnterEinerDateiNenntDenGrund)
{
    const std::string datei = temp.Pfad() + "datei";
    ASSERT_TRUE(SchreibeDateiAtomar(datei, std::string("x")));
    const SLauf l = Lauf(datei + "/daten/", "BEISPIEL");
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.fehlerausgabe, "Der Ordner " + datei + "/daten/ kann nicht angelegt werden: " +
                                   std::strerror(ENOTDIR) + ".\n");
    EXPECT_EQ(Text(datei), "x");
}

// A shared folder (mode 1777, owned by root) as users share one: a user may
// move his own files out of it, not another's. The position written, old
// files of the user's in it and one of root's: run as that user, the tool
// ends with code 1 and a message naming root's file, and every old file,
// link and folder is there with its bytes and time, nothing added, whichever
// file is root's: the first the tool moves, one in the middle, a link, the
// last.
TEST_F(BeispielpositionTest, EinGeteilterOrdnerMitFremderDateiBleibtWieErWar)
{
    const std::optional<SBenutzer> benutzer = AndererBenutzer();
    if (!benutzer)
        GTEST_SKIP() << "Nur als root: die Datei eines anderen Benutzers lässt sich sonst nicht anlegen, "
                        "und das Programm nicht als ein anderer starten.";
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    LegeAltenStandAn(position);
    ASSERT_EQ(chmod(temp.Pfad().c_str(), 0755), 0);
    ASSERT_EQ(chmod(daten.c_str(), 0755), 0);
    ASSERT_EQ(chmod(position.c_str(), 01777), 0);
    // the tool started from a copy in a folder of the test's, which the
    // user reaches wherever the build lies (a clone in /root does not let
    // him through)
    CTempVerzeichnis programmordner;
    ASSERT_EQ(chmod(programmordner.Pfad().c_str(), 0755), 0);
    const std::string programm = programmordner.Pfad() + "beispielposition";
    fs::copy_file(DRAVO_BEISPIELPOSITION, programm);
    ASSERT_EQ(chmod(programm.c_str(), 0755), 0);
    if (!Erreichbar(*benutzer, position, programm))
        GTEST_SKIP() << "Der Benutzer " << benutzer->uid << " erreicht " << position << " oder " << programm
                     << " nicht (ein Ordner darüber lässt ihn nicht durch).";
    // the files and links the tool moves, in its order
    std::vector<std::string> alt;
    for (const auto& e : fs::directory_iterator(position))
        if (!e.is_directory() || e.is_symlink())
            alt.push_back(e.path().filename().string());
    std::sort(alt.begin(), alt.end());
    ASSERT_EQ(alt.size(), Beispieldateien("BEISPIEL").size() + 2);
    // the first, one in the middle, the last file, the last of all (a link)
    ASSERT_EQ(alt.back(), "VERWEIS");
    for (const std::string& fremd : {alt.front(), std::string("KNOTEN1"), alt[alt.size() - 2], alt.back()}) {
        SCOPED_TRACE(fremd);
        for (const std::string& name : alt) {
            const bool vonRoot = name == fremd;
            ASSERT_EQ(lchown((position + name).c_str(), vonRoot ? 0 : benutzer->uid, vonRoot ? 0 : benutzer->gid), 0);
        }
        const auto vorher = Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position));

        const SLauf l = Lauf(daten, "BEISPIEL", SStart{werkzeugtemp.Pfad(), benutzer, std::nullopt, programm});
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, "Die Datei " + position + fremd + " kann nicht entfernt werden: " +
                                       std::strerror(EPERM) + ".\n");
        EXPECT_EQ(Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position)), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// A limit of the size of the files the tool writes, set before it starts
// (as root too): 4096 bytes hold the parameters (two numbers), not the node
// table of the 33 x 17 nodes, so the model file KNOTEN1 fails with EFBIG.
// The message names the file in the position folder (where the user looks
// for it), not in the work folder. A position folder the run made is removed
// again (the data path, which was there, stays, empty); an old position
// stays as it was.
TEST_F(BeispielpositionTest, EineDateigrenzeNenntDieDateiDerPositionUndLaesstNichtsZurueck)
{
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    const SStart begrenzt{werkzeugtemp.Pfad(), std::nullopt, rlim_t{4096}};
    const std::string meldung =
        "Die Datei " + position + "KNOTEN1 kann nicht angelegt werden: " + std::strerror(EFBIG) + ".\n";
    {
        SCOPED_TRACE("neue Position");
        ErzeugeVerzeichnis(daten);
        const auto vorher = OhneOrdnerzeit(Bestand(temp.Pfad()), daten);

        const SLauf l = Lauf(daten, "BEISPIEL", begrenzt);
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, meldung);
        EXPECT_FALSE(fs::exists(position));
        EXPECT_EQ(OhneOrdnerzeit(Bestand(temp.Pfad()), daten), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
    {
        SCOPED_TRACE("alte Position");
        SchreibeBeispiel();
        LegeAltenStandAn(position);
        const auto vorher = Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position));

        const SLauf l = Lauf(daten, "BEISPIEL", begrenzt);
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, meldung);
        EXPECT_EQ(Knapp(OhneOrdnerzeit(Bestand(temp.Pfad()), position)), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// Work folders that runs killed on the way left in the position folder
// (no run holds the folder's lock): one holding half a position, one of a
// run killed as it made its folder (empty, without its mark yet) and one of
// a run killed while removing its folder after its swap was complete go with
// the next run; one whose store alt/ holds files of a swap that did not
// complete (their only copies) stays, and the run says so. Whatever else
// bears a work folder's name stays as it is, without a word: folders of the
// user's of any name of the form, with or without files, with the tool's mode
// or a mark of another text, a link (what it points to stays whole too) and
// a file. The position is written whole.
TEST_F(BeispielpositionTest, ArbeitsordnerToterLaeufeGehenMitDemNaechstenLauf)
{
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    const Dateien beispiel = LiesOrdner(position);
    const std::string halb = LegeArbeitsordnerAn(position);
    for (const char* ordner : {"ZOZEVAVBEISPIEL/", "moltu2/", "texpa/", "alt/"})
        ErzeugeVerzeichnis(halb + ordner);
    ASSERT_TRUE(SchreibeDateiAtomar(halb + "ZOZEVAVBEISPIEL/KNOTEN1", std::string("halb")));
    ASSERT_TRUE(SchreibeDateiAtomar(halb + "texpa/LAST", std::string("LAST")));
    const std::string ohneMarke = LegeArbeitsordnerAn(position);
    ASSERT_TRUE(fs::remove(ohneMarke + k_Marke));
    const std::string fertig = LegeArbeitsordnerAn(position, true);
    ErzeugeVerzeichnis(fertig + "alt/");
    ASSERT_TRUE(SchreibeDateiAtomar(fertig + "alt/KNOTEN1", std::string("ersetzte Knoten")));
    ASSERT_EQ(symlink(wache.c_str(), (fertig + "alt/VERWEIS").c_str()), 0);
    const std::string gerettet = LegeArbeitsordnerAn(position);
    ErzeugeVerzeichnis(gerettet + "alt/");
    ASSERT_TRUE(SchreibeDateiAtomar(gerettet + "alt/KNOTEN1", std::string("alte Knoten")));

    // the user's entries
    struct SFremd {
        std::string name;
        mode_t modus;
        std::string marke;  // the text of a file ARBEITSORDNER in it, none when empty
        bool mitDatei;
    };
    const std::vector<SFremd> fremde = {
        {".beispielposition-Notizen", 0755, "", true},
        {".beispielposition-backup", 0700, "", true},
        {".beispielposition-Q7xK2p", 01700, "", true},
        {".beispielposition-Mk4rk3", 01700, "eigene Notiz\n", true},
        {".beispielposition-Mk4rk4", 01700, "Arbeitsordner eines Laufs von Beispielposition\n", true},
        // a copy the user made of a work folder, mark and all
        {".beispielposition-Kopie1", 0755, "Arbeitsordner eines Laufs von beispielposition\n", true},
        {".beispielposition-leer00", 0755, "", false},
        {".beispielposition-leer01", 0700, "", false},
    };
    for (const SFremd& f : fremde) {
        const std::string ordner = position + f.name + "/";
        ErzeugeVerzeichnis(ordner);
        if (f.mitDatei) {
            ASSERT_TRUE(SchreibeDateiAtomar(ordner + "BRIEF.TXT", "Brief in " + f.name));
        }
        if (!f.marke.empty()) {
            ASSERT_TRUE(SchreibeDateiAtomar(ordner + k_Marke, f.marke));
        }
        ASSERT_EQ(chmod(ordner.c_str(), f.modus), 0);
    }
    ASSERT_EQ(symlink(opfer.c_str(), (position + ".beispielposition-Zz99Zz").c_str()), 0);
    ASSERT_TRUE(SchreibeDateiAtomar(position + ".beispielposition-Datei0", std::string("Datei")));
    // everything under the names that stay, the entries themselves included
    const std::vector<std::string> weg = {halb, ohneMarke, fertig};
    const auto geht = [&](const std::string& pfad) {
        return !pfad.starts_with(position + ".beispielposition-") ||
               std::any_of(weg.begin(), weg.end(), [&](const std::string& w) { return (pfad + "/").starts_with(w); });
    };
    std::map<std::string, std::string> bleibt;
    for (const auto& [pfad, eintrag] : Bestand(position))
        if (!geht(pfad))
            bleibt[pfad] = eintrag;
    ASSERT_EQ(bleibt.count(position + ".beispielposition-Zz99Zz"), 1u);
    const auto draussen = Ausserhalb(Bestand(temp.Pfad()), position);

    const SLauf l = Lauf(daten, "BEISPIEL");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.fehlerausgabe, "Der Arbeitsordner " + gerettet + " eines abgebrochenen Laufs bleibt stehen: er "
                                   "hält in alt/ Dateien der Position, die es sonst nirgends mehr gibt.\n");
    std::vector<std::string> eintraege = Beispieldateien("BEISPIEL");
    for (const SFremd& f : fremde)
        eintraege.push_back(f.name);
    eintraege.push_back(".beispielposition-Zz99Zz");
    eintraege.push_back(".beispielposition-Datei0");
    eintraege.push_back(gerettet.substr(position.size(), gerettet.size() - position.size() - 1));
    std::sort(eintraege.begin(), eintraege.end());
    EXPECT_EQ(Eintraege(position), eintraege);
    std::map<std::string, std::string> danach;
    for (const auto& [pfad, eintrag] : Bestand(position))
        if (bleibt.count(pfad))
            danach[pfad] = eintrag;
    EXPECT_EQ(danach, bleibt);
    EXPECT_TRUE(LiesOrdner(position).at("KNOTEN1") == beispiel.at("KNOTEN1"));
    EXPECT_EQ(Ausserhalb(Bestand(temp.Pfad()), position), draussen);
    EXPECT_TRUE(WerkzeugtempLeer());
}

// One run at a time on a position folder. While a run holds the folder's
// lock (the test holds it as such a run does) with its work folder in the
// position folder, another run changes nothing, not that work folder
// either, and ends with code 1 and a message; once the lock is free, the
// next run writes the position and clears the work folder away. Two runs
// started together, on a new position folder and over an old position:
// at least one writes the position whole, the other either does so after
// it or ends with the message; never is a position half written or a work
// folder left.
TEST_F(BeispielpositionTest, ZweiLaeufeZugleichSchreibenEineGanzePosition)
{
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    const Dateien beispiel = LiesOrdner(position);
    const std::string besetzt = "In den Ordner " + position + " schreibt gerade ein anderer Lauf die "
                                "Beispielposition; dieser Lauf ändert nichts.\n";
    // every file of the example there, nothing else, the bytes the example's
    // (the listing's date may be a later day's)
    const auto ganz = [&] {
        EXPECT_EQ(Eintraege(position), Beispieldateien("BEISPIEL"));
        for (const auto& [name, inhalt] : LiesOrdner(position)) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(beispiel.count(name) && OhneDatum(inhalt) == OhneDatum(beispiel.at(name)));
        }
    };
    {
        SCOPED_TRACE("ein Lauf hält die Sperre");
        const std::string laeuft = LegeArbeitsordnerAn(position);
        ErzeugeVerzeichnis(laeuft + "ZOZEVAVBEISPIEL/");
        ASSERT_TRUE(SchreibeDateiAtomar(laeuft + "ZOZEVAVBEISPIEL/KNOTEN1", std::string("halb")));
        CPositionssperre sperre(position);
        ASSERT_TRUE(sperre.Gehalten());
        const auto vorher = Knapp(Bestand(temp.Pfad()));

        const SLauf l = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(l.code, 1);
        EXPECT_EQ(l.fehlerausgabe, besetzt);
        EXPECT_EQ(Knapp(Bestand(temp.Pfad())), vorher);
        EXPECT_TRUE(WerkzeugtempLeer());

        sperre.Gib();
        const SLauf danach = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(danach.code, 0);
        EXPECT_EQ(danach.fehlerausgabe, "");
        ganz();
    }
    for (int runde = 0; runde < 4; ++runde) {
        SCOPED_TRACE("zwei Läufe zugleich, Runde " + std::to_string(runde));
        if (runde == 0)
            fs::remove_all(position);
        const std::string fehler1 = ausgabe.Pfad() + "fehler1.txt", fehler2 = ausgabe.Pfad() + "fehler2.txt";
        const SStart start{werkzeugtemp.Pfad()};
        const pid_t erster = Starte(daten, "BEISPIEL", start, fehler1);
        const pid_t zweiter = Starte(daten, "BEISPIEL", start, fehler2);
        const SLauf l1 = Warte(erster, fehler1), l2 = Warte(zweiter, fehler2);
        EXPECT_TRUE(l1.code == 0 || l2.code == 0) << l1.fehlerausgabe << l2.fehlerausgabe;
        for (const SLauf& l : {l1, l2})
            EXPECT_EQ(l.fehlerausgabe, l.code == 0 ? "" : besetzt) << l.code;
        ganz();
        EXPECT_TRUE(WerkzeugtempLeer());
    }
}

// Another user shares the position folder (mode 1777, owned by root, as in
// the test above) and keeps there a folder of his own that bears a work
// folder's name (with the tool's mode and mark), which he swaps with a link
// of such a name to a folder of root's (20 files, two sub-folders) as fast
// as he can, while root runs the
// tool again and again. The tool never removes what another user owns, nor
// anything through a link: the folder of root's is whole after every run,
// every run writes the position, says nothing and leaves the other user's
// folder and link as they are.
TEST_F(BeispielpositionTest, EinFremderTauschtSeinenOrdnerMitEinemVerweisOhneWirkung)
{
    const std::optional<SBenutzer> benutzer = AndererBenutzer();
    if (!benutzer)
        GTEST_SKIP() << "Nur als root: das Programm lässt sich sonst nicht als ein anderer Benutzer starten.";
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    ASSERT_EQ(chmod(temp.Pfad().c_str(), 0755), 0);
    ASSERT_EQ(chmod(daten.c_str(), 0755), 0);
    ASSERT_EQ(chmod(position.c_str(), 01777), 0);
    if (!Erreichbar(*benutzer, position, "/bin/sh"))
        GTEST_SKIP() << "Der Benutzer " << benutzer->uid << " erreicht " << position
                     << " nicht (ein Ordner darüber lässt ihn nicht durch).";
    for (int i = 1; i < 10; ++i)
        ASSERT_TRUE(SchreibeDateiAtomar(opfer + "DATEI" + std::to_string(i), "Datei " + std::to_string(i)));
    for (const std::string unter : {"EINS/", "ZWEI/"}) {
        ErzeugeVerzeichnis(opfer + unter);
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(SchreibeDateiAtomar(opfer + unter + "DATEI" + std::to_string(i), unter + std::to_string(i)));
    }
    const auto vorher = Bestand(opfer);
    ASSERT_EQ(vorher.size(), 22u);
    const std::string ordner = position + ".beispielposition-AAAAAA";
    const std::string verweis = position + ".beispielposition-BBBBBB";
    const std::string bereit = position + ".beispielposition-bereit";
    const std::string marke = "Arbeitsordner eines Laufs von beispielposition\n";
    // and an empty one, as a run leaves it that was killed before it marked
    // its folder
    const std::string leer = position + ".beispielposition-CCCCCC";

    // The other user: only system calls between fork and the end.
    const pid_t fremder = fork();
    if (fremder == 0) {
        if (setgroups(0, nullptr) != 0 || setgid(benutzer->gid) != 0 || setuid(benutzer->uid) != 0 ||
            mkdir(ordner.c_str(), 01700) != 0 || symlink(opfer.c_str(), verweis.c_str()) != 0)
            _exit(1);
        // his folder made to look like a work folder of the tool's, mark and all
        for (const auto& [name, text] : {std::pair{"/MEINE", std::string("meine")}, std::pair{"/ARBEITSORDNER", marke}}) {
            const int datei = open((ordner + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
            if (datei < 0 || write(datei, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
                close(datei) != 0)
                _exit(1);
        }
        if (mkdir(leer.c_str(), 01700) != 0 || mkdir(bereit.c_str(), 0755) != 0)
            _exit(1);
        for (;;)
            renameat2(AT_FDCWD, ordner.c_str(), AT_FDCWD, verweis.c_str(), RENAME_EXCHANGE);
    }
    ASSERT_GT(fremder, 0);
    for (int i = 0; i < 500 && !fs::exists(bereit); ++i)
        usleep(10000);
    const bool tauscht = fs::exists(bereit);
    int runde = 0;
    for (; tauscht && runde < 30 && !HasFailure(); ++runde) {
        SCOPED_TRACE("Lauf " + std::to_string(runde));
        const SLauf l = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(l.code, 0);
        EXPECT_EQ(l.fehlerausgabe, "");
        EXPECT_EQ(Bestand(opfer), vorher);
    }
    kill(fremder, SIGKILL);
    int status = 0;
    waitpid(fremder, &status, 0);
    ASSERT_TRUE(tauscht) << "Der andere Benutzer konnte seinen Ordner und Verweis nicht anlegen.";
    EXPECT_EQ(runde, 30);
    // his folder under one of the two names, his link under the other
    struct stat a {}, b {};
    ASSERT_EQ(lstat(ordner.c_str(), &a), 0);
    ASSERT_EQ(lstat(verweis.c_str(), &b), 0);
    const std::string jetzt = S_ISDIR(a.st_mode) ? ordner : verweis;
    const std::string link = S_ISDIR(a.st_mode) ? verweis : ordner;
    EXPECT_EQ(Text(jetzt + "/MEINE"), "meine");
    EXPECT_TRUE(fs::is_directory(leer));
    EXPECT_EQ(fs::read_symlink(link).string(), opfer);
    EXPECT_EQ(Bestand(opfer), vorher);
}

// A run killed (SIGKILL, as by kill -9 or a power cut) before each step that
// changes the file system while it makes its work folder and from the first
// move of an old file on: while it moves the old files aside, the new ones
// in, and while it removes its work folder. The steps are counted by a
// library put in front of the C library. Right after the kill no old file
// is lost: each is in the position folder or in the store of the run's work
// folder with its bytes, unless the new position is whole in the folder (the
// replacement the user asked for). The next run writes the position whole.
// It keeps and names the work folder of a run killed during its swap (after
// an old file was moved aside, before the swap was marked complete), whose
// store still holds those old files; every other work folder goes, and then
// the run says nothing.
TEST_F(BeispielpositionTest, EinAbbruchBeiJedemSchrittVerliertNichtsUndLaesstNichtsLiegen)
{
    const std::string position = daten + "ZOZEVAVBEISPIEL/";
    SchreibeBeispiel();
    const Dateien beispiel = LiesOrdner(position);
    LegeAltenStandAn(position);
    // the old position, to put back before each case
    const std::string vorlage = temp.Pfad() + "vorlage";
    fs::copy(position, vorlage, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const auto stelleHer = [&] {
        fs::remove_all(position);
        fs::copy(vorlage, position, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    };
    // a file's bytes or a link's target, by name
    const auto inhalt = [](const std::string& pfad) {
        return fs::is_symlink(pfad) ? "Verweis " + fs::read_symlink(pfad).string()
                                    : fs::is_regular_file(pfad) ? "Datei " + Text(pfad) : std::string("fehlt");
    };
    std::map<std::string, std::string> alte;
    for (const std::string& name : Eintraege(position))
        if (!fs::is_directory(fs::symlink_status(position + name)))
            alte[name] = inhalt(position + name);
    ASSERT_EQ(alte.size(), Beispieldateien("BEISPIEL").size() + 2);

    const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "";
    const auto start = [&](const std::vector<std::string>& umgebung) {
        SStart s{werkzeugtemp.Pfad()};
        // The sanitizers' runtime need not come first where the library
        // stands in front of it.
        s.umgebung = umgebung;
        s.umgebung.push_back(std::string("LD_PRELOAD=") + DRAVO_ABBRUCH);
        s.umgebung.push_back("ASAN_OPTIONS=" + asan + (asan.empty() ? "" : ":") + "verify_asan_link_order=0");
        return s;
    };

    // The steps of a whole run, as the library lists them.
    const std::string protokoll = ausgabe.Pfad() + "schritte.txt";
    {
        const SLauf l = Lauf(daten, "BEISPIEL", start({"DRAVO_ABBRUCH_PROTOKOLL=" + protokoll}));
        ASSERT_EQ(l.code, 0) << l.fehlerausgabe;
        stelleHer();
    }
    struct SSchritt {
        long nr;
        std::string aufruf, von, nach;
    };
    std::vector<SSchritt> schritte;
    {
        std::istringstream zeilen(Text(protokoll));
        SSchritt s;
        while (zeilen >> s.nr >> s.aufruf >> s.von >> s.nach)
            schritte.push_back(s);
    }
    ASSERT_FALSE(schritte.empty());
    const auto finde = [&](const std::function<bool(const SSchritt&)>& passt) {
        const auto i = std::find_if(schritte.begin(), schritte.end(), passt);
        return i == schritte.end() ? 0L : i->nr;
    };
    const auto endet = [](const std::string& s, const std::string& ende) { return s.ends_with(ende); };
    // making the work folder, its mark and its sub-folders (the store last)
    const long anlegen = finde([](const SSchritt& s) {
        return s.aufruf == "mkdirat" && s.von.find("/.beispielposition-") != std::string::npos;
    });
    const long ablage = finde([&](const SSchritt& s) { return s.aufruf == "mkdir" && endet(s.von, "/alt"); });
    // the first old file moved aside, the mark of the complete swap, the end
    const long beiseite = finde([&](const SSchritt& s) {
        return s.aufruf.starts_with("rename") && s.nach.find("/alt/") != std::string::npos;
    });
    const long fertig = finde([&](const SSchritt& s) { return s.aufruf == "openat" && endet(s.von, "/FERTIG"); });
    const long letzter = schritte.back().nr;
    ASSERT_TRUE(anlegen > 0 && anlegen < ablage && ablage < beiseite && beiseite < fertig && fertig < letzter)
        << Text(protokoll);
    std::vector<long> abbrueche;
    for (long k = anlegen; k <= ablage + 1; ++k)
        abbrueche.push_back(k);
    for (long k = beiseite; k <= letzter; ++k)
        abbrueche.push_back(k);

    const std::string gehalten =
        " eines abgebrochenen Laufs bleibt stehen: er hält in alt/ Dateien der Position, die es sonst nirgends "
        "mehr gibt.\n";
    for (const long k : abbrueche) {
        SCOPED_TRACE("Abbruch vor Schritt " + std::to_string(k));
        stelleHer();
        const SLauf abgebrochen = Lauf(daten, "BEISPIEL", start({"DRAVO_ABBRUCH_VOR=" + std::to_string(k)}));
        ASSERT_EQ(abgebrochen.signal, SIGKILL) << abgebrochen.code << " " << abgebrochen.fehlerausgabe;

        std::vector<std::string> arbeitsordner;
        for (const std::string& name : Eintraege(position))
            if (name.starts_with(".beispielposition-"))
                arbeitsordner.push_back(position + name + "/");
        ASSERT_LE(arbeitsordner.size(), 1u);
        bool ganzNeu = true;
        for (const std::string& name : Beispieldateien("BEISPIEL")) {
            const Dateien d = LiesOrdner(position);
            ganzNeu = ganzNeu && d.count(name) && OhneDatum(d.at(name)) == OhneDatum(beispiel.at(name));
        }
        std::map<std::string, std::string> aufgehoben;  // old files in the store
        if (!arbeitsordner.empty())
            for (const auto& [name, wert] : alte)
                if (inhalt(arbeitsordner[0] + "alt/" + name) == wert)
                    aufgehoben[name] = wert;
        if (!ganzNeu) {
            for (const auto& [name, wert] : alte)
                EXPECT_TRUE(inhalt(position + name) == wert || aufgehoben.count(name)) << name << " verloren";
        }

        const SLauf danach = Lauf(daten, "BEISPIEL");
        EXPECT_EQ(danach.code, 0);
        std::vector<std::string> eintraege = Beispieldateien("BEISPIEL");
        eintraege.push_back("NOTIZEN");
        if (k > beiseite && k <= fertig) {
            ASSERT_EQ(arbeitsordner.size(), 1u);
            EXPECT_FALSE(aufgehoben.empty());
            EXPECT_EQ(danach.fehlerausgabe, "Der Arbeitsordner " + arbeitsordner[0] + gehalten);
            const std::string& a = arbeitsordner[0];
            eintraege.push_back(a.substr(position.size(), a.size() - position.size() - 1));
            for (const auto& [name, wert] : aufgehoben)
                EXPECT_EQ(inhalt(a + "alt/" + name), wert) << name;
        } else {
            EXPECT_EQ(danach.fehlerausgabe, "");
        }
        std::sort(eintraege.begin(), eintraege.end());
        EXPECT_EQ(Eintraege(position), eintraege);
        for (const auto& [name, bytes] : LiesOrdner(position))
            EXPECT_TRUE(beispiel.count(name) && OhneDatum(bytes) == OhneDatum(beispiel.at(name))) << name;
        EXPECT_EQ(Text(position + "NOTIZEN/BRIEF.TXT"), "Brief");
        EXPECT_EQ(Text(wache), "nicht anfassen");
        if (HasFailure())
            break;
    }
    EXPECT_TRUE(WerkzeugtempLeer());
}

// The replacing step on its own, each rename through a stand-in that can
// fail: a position folder with old files (one the draft has too, a link to
// a file outside, a sub-folder), a draft of new files and an empty store.
class PositionstauschTest : public ::testing::Test {
protected:
    CTempVerzeichnis temp;
    const std::string verzeichnis = temp.Pfad() + "ZOZEVAVP/";
    const std::string entwurf = temp.Pfad() + "arbeit/ZOZEVAVP/";
    const std::string ablage = temp.Pfad() + "arbeit/alt/";
    const std::string ziel = temp.Pfad() + "ziel";
    const std::vector<std::string> alt = {"ERGEBNIS", "KNOTEN1", "VERWEIS"};
    const std::vector<std::string> neu = {"ELEMENTE1", "KNOTEN1", "PARAMETER"};
    // the renames the stand-in makes fail (counted from 0), and all it was asked
    std::set<int> scheitern;
    std::vector<std::string> aufrufe;

    void SetUp() override
    {
        ErzeugeVerzeichnis(verzeichnis + "NOTIZEN/");
        ErzeugeVerzeichnis(entwurf);
        ErzeugeVerzeichnis(ablage);
        ASSERT_TRUE(SchreibeDateiAtomar(ziel, std::string("Ziel")));
        ASSERT_TRUE(SchreibeDateiAtomar(verzeichnis + "ERGEBNIS", std::string("alte Ergebnisse")));
        ASSERT_TRUE(SchreibeDateiAtomar(verzeichnis + "KNOTEN1", std::string("alte Knoten")));
        ASSERT_EQ(symlink(ziel.c_str(), (verzeichnis + "VERWEIS").c_str()), 0);
        ASSERT_TRUE(SchreibeDateiAtomar(verzeichnis + "NOTIZEN/BRIEF.TXT", std::string("Brief")));
        for (const std::string& name : neu)
            ASSERT_TRUE(SchreibeDateiAtomar(entwurf + name, "neu " + name));
    }

    SPositionstausch Tausche()
    {
        return TauschePosition(verzeichnis, alt, entwurf, neu, ablage,
                               [this](const std::string& von, const std::string& nach) {
                                   const int nr = static_cast<int>(aufrufe.size());
                                   aufrufe.push_back(von + " -> " + nach);
                                   return scheitern.count(nr) ? EACCES : Umbenenne(von, nach);
                               });
    }

    // The entries of a folder by name (the store's and the draft's are
    // compared with the position folder's).
    static std::map<std::string, std::string> Stand(const std::string& ordner)
    {
        std::map<std::string, std::string> s;
        for (const auto& [pfad, eintrag] : Bestand(ordner))
            s[pfad.substr(ordner.size())] = eintrag;
        return s;
    }
};

// A failure at each of the six steps (three old files aside, three new
// ones in): one message naming the file in the position folder and the
// reason, the position folder as it was (bytes, links, times), the draft
// whole again, the store empty; the target of the link untouched. Without a
// failure the new files are in and the old ones in the store.
TEST_F(PositionstauschTest, EinFehlschlagBeiJedemSchrittLaesstDieAltePosition)
{
    const auto position = Stand(verzeichnis), draft = Stand(entwurf);
    const std::string grund = std::strerror(EACCES);
    for (int schritt = 0; schritt < 6; ++schritt) {
        SCOPED_TRACE(schritt);
        scheitern = {schritt};
        aufrufe.clear();
        const SPositionstausch t = Tausche();
        EXPECT_FALSE(t.ersetzt);
        EXPECT_FALSE(t.ablageBleibt);
        const std::string meldung =
            schritt < 3 ? "Die Datei " + verzeichnis + alt[static_cast<std::size_t>(schritt)] +
                              " kann nicht entfernt werden: " + grund + "."
                        : "Die Datei " + verzeichnis + neu[static_cast<std::size_t>(schritt - 3)] +
                              " kann nicht angelegt werden: " + grund + ".";
        EXPECT_EQ(t.meldungen, std::vector<std::string>{meldung});
        EXPECT_EQ(Stand(verzeichnis), position);
        EXPECT_EQ(Stand(entwurf), draft);
        EXPECT_TRUE(fs::is_empty(ablage));
        EXPECT_EQ(Text(ziel), "Ziel");
        // every step that went forward went back, and no more
        EXPECT_EQ(aufrufe.size(), 2 * static_cast<std::size_t>(schritt) + 1) << ::testing::PrintToString(aufrufe);
    }
    scheitern.clear();
    const SPositionstausch t = Tausche();
    EXPECT_TRUE(t.ersetzt);
    EXPECT_TRUE(t.meldungen.empty());
    std::map<std::string, std::string> erwartet;
    for (const auto& [name, eintrag] : draft)
        erwartet[name] = eintrag;
    erwartet["NOTIZEN"] = position.at("NOTIZEN");
    erwartet["NOTIZEN/BRIEF.TXT"] = position.at("NOTIZEN/BRIEF.TXT");
    EXPECT_EQ(Stand(verzeichnis), erwartet);
    std::map<std::string, std::string> alteDateien = position;
    alteDateien.erase("NOTIZEN");
    alteDateien.erase("NOTIZEN/BRIEF.TXT");
    EXPECT_EQ(Stand(ablage), alteDateien);
    EXPECT_TRUE(fs::is_empty(entwurf));
}

// A step back that fails too. A new file that cannot be moved out again
// stays and is named, unless an old file of its name takes its place; an
// old file that cannot be moved back stays in the store, which must then
// stay, and the message says where it lies. No old file is lost.
TEST_F(PositionstauschTest, EinFehlschlagAufDemRueckwegVerliertKeineAlteDatei)
{
    const std::string grund = std::strerror(EACCES);
    struct SFall {
        const char* fall;
        std::set<int> scheitern;
        std::vector<std::string> meldungen;  // after the first, which names the failed step
        std::vector<std::string> inAblage;   // old files left in the store
        std::vector<std::string> neuDrin;    // new files left in the position folder
    };
    // Calls: 0-2 the old files aside, 3 ELEMENTE1 in, 4 KNOTEN1 in (fails),
    // 5 ELEMENTE1 out, 6 VERWEIS back, 7 KNOTEN1 back, 8 ERGEBNIS back; when
    // 5 PARAMETER in fails: 5, 6 KNOTEN1 and ELEMENTE1 out, 7-9 the old ones
    // back.
    const std::vector<SFall> faelle = {
        {"neue Datei bleibt", {4, 5},
         {"Die neue Datei " + verzeichnis + "ELEMENTE1 kann nicht wieder entfernt werden: " + grund + "."},
         {},
         {"ELEMENTE1"}},
        {"alte Datei bleibt in der Ablage", {4, 7},
         {"Die Datei " + verzeichnis + "KNOTEN1 kann nicht zurückgelegt werden: " + grund + "; sie liegt in " +
          ablage + "KNOTEN1."},
         {"KNOTEN1"},
         {}},
        {"alte Datei nimmt den Platz der neuen", {5, 6}, {}, {}, {}},
    };
    for (const SFall& f : faelle) {
        SCOPED_TRACE(f.fall);
        fs::remove_all(temp.Pfad() + "ZOZEVAVP");
        fs::remove_all(temp.Pfad() + "arbeit");
        SetUp();
        const auto vorher = Stand(verzeichnis), draft = Stand(entwurf);
        scheitern = f.scheitern;
        aufrufe.clear();
        const SPositionstausch t = Tausche();
        EXPECT_FALSE(t.ersetzt);
        EXPECT_EQ(t.ablageBleibt, !f.inAblage.empty());
        ASSERT_FALSE(t.meldungen.empty());
        EXPECT_EQ(std::vector<std::string>(t.meldungen.begin() + 1, t.meldungen.end()), f.meldungen);
        std::map<std::string, std::string> erwartet = vorher, imLager;
        for (const std::string& name : f.inAblage) {
            imLager[name] = erwartet.at(name);
            erwartet.erase(name);
        }
        for (const std::string& name : f.neuDrin)
            erwartet[name] = draft.at(name);
        EXPECT_EQ(Stand(verzeichnis), erwartet);
        EXPECT_EQ(Stand(ablage), imLager);
        EXPECT_EQ(Text(ziel), "Ziel");
    }
}


// An old file that someone else removes while the files move (after the
// tool listed it) is passed over: the position is replaced all the same,
// and the store holds the other old files.
TEST_F(PositionstauschTest, EineAlteDateiDieUnterwegsVerschwindetWirdUebergangen)
{
    const auto position = Stand(verzeichnis);
    const SPositionstausch t =
        TauschePosition(verzeichnis, alt, entwurf, neu, ablage, [this](const std::string& von, const std::string& nach) {
            if (von == verzeichnis + "ERGEBNIS")
                fs::remove(von);
            return Umbenenne(von, nach);
        });
    EXPECT_TRUE(t.ersetzt);
    EXPECT_TRUE(t.meldungen.empty());
    std::map<std::string, std::string> alteDateien = position;
    for (const char* weg : {"ERGEBNIS", "NOTIZEN", "NOTIZEN/BRIEF.TXT"})
        alteDateien.erase(weg);
    EXPECT_EQ(Stand(ablage), alteDateien);
    EXPECT_TRUE(fs::is_empty(entwurf));
}

// The removal of work folders, by descriptor from the position folder, with
// another user's program that swaps the folder being removed with a link to
// a folder outside (20 files, two sub-folders), injected before each step of
// the removal, after the folder was checked: the removal never goes through
// the link; what it points to stays whole, and the link stays. The run says
// that the folder could not be removed. So for a work folder of an earlier
// run and for the run's own.
class ArbeitsordnerTest : public ::testing::Test {
protected:
    CTempVerzeichnis temp;
    const std::string position = temp.Pfad() + "ZOZEVAVP/";
    const std::string opfer = temp.Pfad() + "opfer/";
    // before any work folder in the order of names, so that the clean-up
    // passes it while it is still the link
    const std::string verweis = position + ".beispielposition-000000";

    void SetUp() override
    {
        ErzeugeVerzeichnis(position);
        for (const std::string unter : {"", "EINS/", "ZWEI/"}) {
            ErzeugeVerzeichnis(opfer + unter);
            for (int i = 0; i < (unter.empty() ? 10 : 5); ++i)
                ASSERT_TRUE(SchreibeDateiAtomar(opfer + unter + "DATEI" + std::to_string(i), unter + "Datei"));
        }
    }

    // What a work folder holds when its run removes it after a complete
    // swap: the emptied draft, the editors' working folders, the store with
    // the old files (one a link to the folder outside).
    void Fuelle(const std::string& arbeit) const
    {
        for (const char* ordner : {"ZOZEVAVP/", "moltu2/", "texpa/", "alt/"})
            ErzeugeVerzeichnis(arbeit + ordner);
        ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "moltu2/EXT", std::string("EXT")));
        ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "texpa/LAST", std::string("LAST")));
        ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "alt/KNOTEN1", std::string("alte Knoten")));
        ASSERT_EQ(symlink(opfer.c_str(), (arbeit + "alt/VERWEIS").c_str()), 0);
    }
};

TEST_F(ArbeitsordnerTest, EinVerweisAnSeinerStelleWirdNieVerfolgt)
{
    const auto vorher = Bestand(opfer);
    ASSERT_EQ(vorher.size(), 22u);
    // The steps of a removal without a swap; the folder is gone after it.
    int schritte = 0;
    {
        const std::string arbeit = LegeArbeitsordnerAn(position, true);
        Fuelle(arbeit);
        const COrdnerFd fd(position);
        EXPECT_TRUE(RaeumeAlteArbeitsordnerAuf(*fd, position, [&](const std::string&) { ++schritte; }).empty());
        EXPECT_TRUE(Eintraege(position).empty());
    }
    ASSERT_GE(schritte, 10);
    for (int k = 0; k < schritte; ++k) {
        for (const bool eigener : {false, true}) {
            SCOPED_TRACE(std::string(eigener ? "eigener" : "früherer") + " Arbeitsordner, Tausch vor Schritt " +
                         std::to_string(k));
            LoescheBaum(position);
            ErzeugeVerzeichnis(position);
            ASSERT_EQ(symlink(opfer.c_str(), verweis.c_str()), 0);
            const COrdnerFd fd(position);
            std::vector<std::string> meldungen;
            std::string arbeit;
            int schritt = 0;
            const FSchritt tausche = [&](const std::string&) {
                if (schritt++ == k) {
                    ASSERT_EQ(renameat2(AT_FDCWD, arbeit.substr(0, arbeit.size() - 1).c_str(), AT_FDCWD,
                                        verweis.c_str(), RENAME_EXCHANGE),
                              0);
                }
            };
            std::string meldung;
            if (eigener) {
                CArbeitsordner a([&](const std::string& m) { meldungen.push_back(m); });
                ASSERT_TRUE(a.LegeAn(*fd, position));
                arbeit = a.Pfad();
                Fuelle(arbeit);
                ASSERT_TRUE(a.MarkiereFertig());
                EXPECT_FALSE(a.Entferne(tausche));
                meldung = "Der Arbeitsordner " + arbeit + " kann nicht entfernt werden: ";
            } else {
                arbeit = LegeArbeitsordnerAn(position, true);
                Fuelle(arbeit);
                meldungen = RaeumeAlteArbeitsordnerAuf(*fd, position, tausche);
                meldung = "Der Arbeitsordner " + arbeit + " eines früheren Laufs kann nicht entfernt werden: ";
            }
            EXPECT_EQ(schritt, schritte);
            EXPECT_EQ(meldungen,
                      std::vector<std::string>{meldung + "an seiner Stelle steht inzwischen ein anderer Eintrag."});
            EXPECT_EQ(Bestand(opfer), vorher);
            const std::string stelle = arbeit.substr(0, arbeit.size() - 1);
            EXPECT_TRUE(fs::is_symlink(stelle));
            EXPECT_EQ(fs::read_symlink(stelle).string(), opfer);
        }
    }
}

// A sub-folder of another user's in a work folder (only root can put one
// there) is not entered: the removal stops with EPERM and names the folder,
// which stays with the sub-folder and its file.
TEST_F(ArbeitsordnerTest, EinUnterordnerEinesAnderenBleibt)
{
    const std::optional<SBenutzer> benutzer = AndererBenutzer();
    if (!benutzer)
        GTEST_SKIP() << "Nur als root: der Ordner eines anderen Benutzers lässt sich sonst nicht anlegen.";
    const std::string arbeit = LegeArbeitsordnerAn(position, true);
    Fuelle(arbeit);
    ErzeugeVerzeichnis(arbeit + "alt/fremd/");
    ASSERT_TRUE(SchreibeDateiAtomar(arbeit + "alt/fremd/SEINE", std::string("seine")));
    ASSERT_EQ(chown((arbeit + "alt/fremd").c_str(), benutzer->uid, benutzer->gid), 0);
    const COrdnerFd fd(position);
    EXPECT_EQ(RaeumeAlteArbeitsordnerAuf(*fd, position),
              std::vector<std::string>{"Der Arbeitsordner " + arbeit + " eines früheren Laufs kann nicht entfernt " +
                                       "werden: " + std::strerror(EPERM) + "."});
    EXPECT_EQ(Text(arbeit + "alt/fremd/SEINE"), "seine");
}

// The messages of a run name the files of the draft by their places in the
// position folder, whoever writes them: the tool itself (Anlegefehler) and
// the editors' saves through the platform (CPositionsmeldungen, which hands
// them on to the platform installed before it and answers as that one
// does); a file of the editors' working folders is named as a work file of
// the run in the position folder. Afterwards the platform before is back.
TEST(Laufmeldungen, NennenDieDateienDerPosition)
{
    const SOrte orte{"/daten/ZOZEVAVP/", "/daten/ZOZEVAVP/.beispielposition-AbC123/",
                     "/daten/ZOZEVAVP/.beispielposition-AbC123/ZOZEVAVP/"};
    const std::string grund = std::strerror(EFBIG);
    EXPECT_EQ(orte.Anlegefehler(orte.entwurf + "KNOTEN1", EFBIG),
              "Die Datei /daten/ZOZEVAVP/KNOTEN1 kann nicht angelegt werden: " + grund + ".");
    EXPECT_EQ(orte.Anlegefehler(orte.arbeit + "moltu2/EXT", EFBIG),
              "Die Arbeitsdatei EXT des Laufs im Ordner /daten/ZOZEVAVP/ kann nicht angelegt werden: " + grund +
                  ".");
    EXPECT_EQ(orte.Anlegefehler("/anderswo/DATEI", EFBIG),
              "Die Datei /anderswo/DATEI kann nicht angelegt werden: " + grund + ".");

    CPlattformFuerTest plattform;
    plattform.antworten = {Antwort::Nein};
    {
        CPositionsmeldungen meldungen(orte);
        EXPECT_EQ(&Plattform(), &meldungen);
        EXPECT_EQ(Meldung("Die Datei " + orte.entwurf + "ECHO_G.P und " + orte.entwurf + "D1.TXT fehlen.",
                          "Fehler", Knoepfe::JaNein, Symbol::Keins),
                  Antwort::Nein);
        Plattform().Signalton();
    }
    EXPECT_EQ(&Plattform(), &plattform);
    EXPECT_EQ(plattform.Texte(),
              std::vector<std::string>{"Die Datei /daten/ZOZEVAVP/ECHO_G.P und /daten/ZOZEVAVP/D1.TXT fehlen."});
    EXPECT_EQ(plattform.signaltoene, 1);
}

} // namespace
