// Nothing of one run or one position reaches the next: two different
// positions computed one after the other in one process, in every kind of run
// the dialog starts, leave exactly the files (byte for byte) that each leaves
// when it is computed alone in a new process (dravolinek_einzellauf). The
// second position's name holds the letters of its folder's prefix
// ("ZOZEVAVAZOZEVAVB"): the run log and the levels' echo name it AZOZEVAVB.
#include "Berechnungsstart.h"
#include "BinaerIO.h"
#include "FesteUhr.h"
#include "Laufarten.h"
#include "Lauftest.h"
#include "Modellsaetze.h"
#include "Zielgroesse.h"
#include "Zielplatte.h"

#include <filesystem>
#include <map>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

using Stand = std::map<std::string, Bytes>;

// The second position (the first is the goal plate): a plate 2 x 2 m of
// 4 x 4 elements standing on its bottom edge, loaded along its top down and
// sideways, of another material.
CPositionsbau PositionB()
{
    CPositionsbau p = CPositionsbau::Rechtecknetz(4, 4, 2.0, 2.0, 2.1e7, 0.2, 0.25);
    p.Lastfall(1);
    for (int k = 1; k <= 5; ++k)
        p.Lager(k, true, true);
    for (int e = 13; e <= 16; ++e)
        p.Kantenlast(1, e, 3, 15.0, -30.0);
    return p;
}

class FolgelaufTest : public Lauftest, public ::testing::WithParamInterface<Laufart> {
protected:
    std::string A() const { return Position("WAND1"); }
    std::string B() const { return Position("AZOZEVAVB"); }

    // The input of both positions, into empty directories.
    void SchreibeEingaben(const std::string& verzeichnis) const
    {
        std::filesystem::remove_all(verzeichnis);
        const bool a = verzeichnis == A();
        (a ? Zielplatte() : PositionB()).Schreibe(verzeichnis);
        // The goal of the goal-oriented runs: uy at an inner point.
        ASSERT_TRUE(SchreibeZiel(verzeichnis, a ? Punktziel(4, 2.2, 0.9) : Punktziel(4, 1.3, 1.1)));
    }

    static Stand Dateien(const std::string& verzeichnis)
    {
        Stand s;
        for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
            if (e.is_regular_file())
                LeseDatei(e.path().string(), s[e.path().filename().string()]);
        return s;
    }

    // The run of the kind in this process, with the dialog's settings as a
    // new program has them.
    bool RechneHier(const std::string& verzeichnis)
    {
        AdaptionseinstellungenZuruecksetzen();
        CAufzeichnendeStatusanzeige status;
        return StarteBerechnung(StelleEin(GetParam(), verzeichnis), status, nullptr);
    }

    // The run of the kind alone in a new process; its exit code.
    int RechneAllein(const std::string& verzeichnis) const
    {
        const std::string art = std::to_string(static_cast<int>(GetParam()));
        std::string programm = DRAVO_EINZELLAUF;
        char* argumente[] = {programm.data(), const_cast<char*>(art.c_str()),
                             const_cast<char*>(verzeichnis.c_str()), nullptr};
        pid_t pid = 0;
        if (posix_spawn(&pid, programm.c_str(), nullptr, nullptr, argumente, environ) != 0)
            return -1;
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
            return -1;
        return WEXITSTATUS(status);
    }

    static void Vergleiche(const Stand& hier, const Stand& allein)
    {
        for (const auto& [name, inhalt] : allein) {
            const auto i = hier.find(name);
            if (i == hier.end()) {
                ADD_FAILURE() << name << " fehlt nach dem Folgelauf";
            } else {
                EXPECT_TRUE(i->second == inhalt) << name << " weicht vom Einzellauf ab";
            }
        }
        for (const auto& [name, inhalt] : hier)
            EXPECT_TRUE(allein.count(name)) << name << " nur im Folgelauf";
    }
};

TEST_P(FolgelaufTest, ZweiPositionenWieJedeAllein)
{
    CFesteUhr uhr(k_Laufdatum);
    SchreibeEingaben(A());
    SchreibeEingaben(B());
    ASSERT_TRUE(RechneHier(A())) << (plattform.meldungen.empty() ? "" : plattform.meldungen[0].text);
    ASSERT_TRUE(RechneHier(B())) << (plattform.meldungen.empty() ? "" : plattform.meldungen[0].text);
    EXPECT_TRUE(plattform.meldungen.empty());
    const Stand a = Dateien(A());
    const Stand b = Dateien(B());
    EXPECT_NE(a.at("Knoten3LF1"), b.at("Knoten3LF1"));

    const Laufart art = GetParam();
    if (art == Laufart::Nichtlinear || art == Laufart::NichtlinearAdaptiv) {
        const Bytes& log = b.at("OUTPUTNONLINEAR.txt");
        EXPECT_NE(std::string(log.begin(), log.end()).find("Projekt: AZOZEVAVB\n"), std::string::npos);
    }
    if (art != Laufart::Linear && art != Laufart::Nichtlinear) {
        EXPECT_TRUE(b.count("ECHO_G.AZOZEVAVB"));  // the echo of a refined level
        EXPECT_TRUE(a.count("ECHO_G.WAND1"));
    }

    for (const std::string& v : {A(), B()}) {
        SCOPED_TRACE(v);
        SchreibeEingaben(v);
        ASSERT_EQ(RechneAllein(v), 0);
        Vergleiche(v == A() ? a : b, Dateien(v));
    }
}

INSTANTIATE_TEST_SUITE_P(JedeLaufart, FolgelaufTest, ::testing::ValuesIn(k_Laufarten),
                         [](const ::testing::TestParamInfo<Laufart>& i) { return std::string(Name(i.param)); });

} // namespace
