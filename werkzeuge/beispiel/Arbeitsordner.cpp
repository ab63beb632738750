#include "Arbeitsordner.h"

#include "Laufmeldungen.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const std::string k_Vorsilbe = ".beispielposition-";
// The mark every work folder gets when it is made, and its text.
const std::string k_Marke = "ARBEITSORDNER";
const std::string k_Markentext = "Arbeitsordner eines Laufs von beispielposition\n";
// The mark of a run whose new files are all in the position folder.
const std::string k_Fertig = "FERTIG";
// The store of the old files while the new ones move in.
const std::string k_Ablage = "alt";
// Only the owner enters; the sticky bit marks the folder as the tool's
// until the folder itself is gone.
constexpr mode_t k_Modus = S_ISVTX | S_IRWXU;

// A descriptor closed when it goes out of scope.
class CFd {
public:
    explicit CFd(int fd) : m_Fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);
    }
    int operator*() const { return m_Fd; }
    bool Offen() const { return m_Fd >= 0; }

private:
    int m_Fd;
};

int OeffneOrdner(int ordner, const std::string& name)
{
    return ::openat(ordner, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The names of the entries of the folder open as ordner (without "." and
// ".."), sorted; 0 or the system's error number.
int LiesEintraege(int ordner, std::vector<std::string>& namen)
{
    namen.clear();
    // A descriptor of its own, so that reading moves no position of ordner's.
    const int fd = OeffneOrdner(ordner, ".");
    if (fd < 0)
        return errno;
    DIR* d = ::fdopendir(fd);
    if (!d) {
        const int fehler = errno;
        ::close(fd);
        return fehler;
    }
    errno = 0;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            namen.push_back(name);
    }
    const int fehler = errno;
    ::closedir(d);
    std::sort(namen.begin(), namen.end());
    return fehler;
}

// Whether the entry name of the folder ordner is still the object st was
// taken of (not another one put in its place since).
bool IstNoch(int ordner, const std::string& name, const struct stat& st)
{
    struct stat jetzt {};
    return ::fstatat(ordner, name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 && jetzt.st_dev == st.st_dev &&
           jetzt.st_ino == st.st_ino;
}

// A failed removal: the system's error number, or k_Ersetzt when the entry
// of a folder's name was no longer that folder.
constexpr int k_Ersetzt = -1;

struct SEntfernung {
    const FSchritt& schritt;
    uid_t eigner = ::geteuid();
    int fehler = 0;
};

// Removes the emptied folder st, open below ordner by the name name (path
// pfad below the position folder, ending in "/"), if that name still holds
// it. False with r.fehler set.
bool EntferneLeerenOrdner(int ordner, const std::string& name, const struct stat& st, const std::string& pfad,
                          SEntfernung& r)
{
    if (r.schritt)
        r.schritt(pfad);
    if (!IstNoch(ordner, name, st)) {
        r.fehler = k_Ersetzt;
        return false;
    }
    if (::unlinkat(ordner, name.c_str(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
        r.fehler = errno;
        return false;
    }
    return true;
}

bool EntferneEintrag(int ordner, const std::string& name, const std::string& pfad, SEntfernung& r)
{
    if (r.schritt)
        r.schritt(pfad);
    if (::unlinkat(ordner, name.c_str(), 0) != 0 && errno != ENOENT) {
        r.fehler = errno;
        return false;
    }
    return true;
}

// Removes what is in the folder open as ordner (path pfad below the position
// folder, ending in "/") but the entries ausser: files and links by their
// entries, sub-folders of the runner's opened without
// following a link and emptied the same way. False with r.fehler set (a
// sub-folder of another owner: EPERM).
bool Leere(int ordner, const std::string& pfad, const std::vector<std::string>& ausser, SEntfernung& r)
{
    std::vector<std::string> namen;
    if ((r.fehler = LiesEintraege(ordner, namen)) != 0)
        return false;
    for (const std::string& name : namen) {
        if (std::find(ausser.begin(), ausser.end(), name) != ausser.end())
            continue;
        struct stat st {};
        if (::fstatat(ordner, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                continue;
            r.fehler = errno;
            return false;
        }
        if (!S_ISDIR(st.st_mode)) {
            if (!EntferneEintrag(ordner, name, pfad + name, r))
                return false;
            continue;
        }
        const CFd unter(OeffneOrdner(ordner, name));
        struct stat ust {};
        if (!unter.Offen() || ::fstat(*unter, &ust) != 0) {
            r.fehler = errno;
            return false;
        }
        if (ust.st_uid != r.eigner) {
            r.fehler = EPERM;
            return false;
        }
        if (!Leere(*unter, pfad + name + "/", {}, r) || !EntferneLeerenOrdner(ordner, name, ust, pfad + name + "/", r))
            return false;
    }
    return true;
}

// Removes the work folder open as fd (st its status) by the name name in the
// position folder: everything in it, then its marks, then the folder.
bool EntferneArbeitsordner(int position, const std::string& name, int fd, const struct stat& st, SEntfernung& r)
{
    const std::string pfad = name + "/";
    return Leere(fd, pfad, {k_Marke, k_Fertig}, r) && EntferneEintrag(fd, k_Fertig, pfad + k_Fertig, r) &&
           EntferneEintrag(fd, k_Marke, pfad + k_Marke, r) && EntferneLeerenOrdner(position, name, st, pfad, r);
}

std::string Entfernungsgrund(int fehler)
{
    return fehler == k_Ersetzt ? "an seiner Stelle steht inzwischen ein anderer Eintrag" : Grund(fehler);
}

// Whether the folder open as fd (the runner's, which only he enters) bears
// the mark file with its text.
bool IstMarkiert(int fd)
{
    const CFd marke(::openat(fd, k_Marke.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!marke.Offen() || ::fstat(*marke, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_size != static_cast<off_t>(k_Markentext.size()))
        return false;
    std::string text(k_Markentext.size(), '\0');
    return ::read(*marke, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && text == k_Markentext;
}

bool IstFertig(int fd)
{
    struct stat st {};
    return ::fstatat(fd, k_Fertig.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// Whether the store of the work folder fd holds anything (or cannot be
// looked into, which counts as holding, to keep what may be there).
bool AblageHaeltDateien(int fd)
{
    const CFd ablage(OeffneOrdner(fd, k_Ablage));
    if (!ablage.Offen())
        return errno != ENOENT;
    std::vector<std::string> namen;
    return LiesEintraege(*ablage, namen) != 0 || !namen.empty();
}

std::string NeuerName()
{
    static const char zeichen[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device zufall;
    std::uniform_int_distribution<std::size_t> wahl(0, sizeof zeichen - 2);
    std::string name = k_Vorsilbe;
    for (int i = 0; i < 6; ++i)
        name += zeichen[wahl(zufall)];
    return name;
}

} // namespace

bool IstArbeitsordnername(const std::string& name)
{
    return name.size() == k_Vorsilbe.size() + 6 && name.starts_with(k_Vorsilbe) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(k_Vorsilbe.size()), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

CArbeitsordner::~CArbeitsordner()
{
    Entferne();
}

bool CArbeitsordner::LegeAn(int positionsordner, const std::string& verzeichnis)
{
    const auto scheitert = [&](int fehler) {
        m_Melde("Im Ordner " + verzeichnis + " kann kein Arbeitsordner angelegt werden: " + Grund(fehler) + ".");
        return false;
    };
    std::string name;
    for (int versuch = 0;; ++versuch) {
        name = NeuerName();
        if (::mkdirat(positionsordner, name.c_str(), k_Modus) == 0)
            break;
        if (errno != EEXIST || versuch == 99)
            return scheitert(errno);
    }
    m_Position = positionsordner;
    m_Name = name;
    m_Pfad = verzeichnis + name + "/";
    m_Fd = OeffneOrdner(positionsordner, name);
    struct stat st {};
    int fehler = m_Fd < 0 || ::fstat(m_Fd, &st) != 0 ? errno : 0;
    // A umask that takes bits the mode needs away: the mode set again.
    if (fehler == 0 && (st.st_mode & 07777) != k_Modus && ::fchmod(m_Fd, k_Modus) != 0)
        fehler = errno;
    if (fehler == 0) {
        const CFd marke(::openat(m_Fd, k_Marke.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!marke.Offen() ||
            ::write(*marke, k_Markentext.data(), k_Markentext.size()) != static_cast<ssize_t>(k_Markentext.size()))
            fehler = errno != 0 ? errno : EIO;
    }
    if (fehler != 0) {
        // What was made goes again: the folder and a mark half written.
        if (m_Fd >= 0) {
            ::unlinkat(m_Fd, k_Marke.c_str(), 0);
            if (IstNoch(positionsordner, name, st))
                ::unlinkat(positionsordner, name.c_str(), AT_REMOVEDIR);
        }
        Behalte();
        return scheitert(fehler);
    }
    return true;
}

bool CArbeitsordner::MarkiereFertig()
{
    if (m_Fd < 0)
        return false;
    const CFd marke(::openat(m_Fd, k_Fertig.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    return marke.Offen();
}

bool CArbeitsordner::Entferne(const FSchritt& schritt)
{
    if (m_Fd < 0)
        return true;
    const std::string pfad = m_Pfad;
    SEntfernung r{schritt};
    struct stat st {};
    const bool gut = ::fstat(m_Fd, &st) == 0 ? EntferneArbeitsordner(m_Position, m_Name, m_Fd, st, r)
                                            : (r.fehler = errno, false);
    Behalte();
    if (!gut)
        m_Melde("Der Arbeitsordner " + pfad + " kann nicht entfernt werden: " + Entfernungsgrund(r.fehler) + ".");
    return gut;
}

void CArbeitsordner::Behalte()
{
    if (m_Fd >= 0)
        ::close(m_Fd);
    m_Fd = -1;
    m_Position = -1;
    m_Name.clear();
    m_Pfad.clear();
}

std::vector<std::string> RaeumeAlteArbeitsordnerAuf(int positionsordner, const std::string& verzeichnis,
                                                    const FSchritt& schritt)
{
    std::vector<std::string> meldungen;
    std::vector<std::string> namen;
    if (LiesEintraege(positionsordner, namen) != 0)
        return meldungen;  // the run that follows says what cannot be read
    for (const std::string& name : namen) {
        if (!IstArbeitsordnername(name))
            continue;
        // A link, a file or an entry gone since: not opened, left alone.
        const CFd fd(OeffneOrdner(positionsordner, name));
        SEntfernung r{schritt};
        struct stat st {};
        if (!fd.Offen() || ::fstat(*fd, &st) != 0 || st.st_uid != r.eigner || (st.st_mode & 07777) != k_Modus)
            continue;
        const std::string pfad = verzeichnis + name + "/";
        bool gut = true;
        if (IstMarkiert(*fd)) {
            if (!IstFertig(*fd) && AblageHaeltDateien(*fd)) {
                meldungen.push_back("Der Arbeitsordner " + pfad + " eines abgebrochenen Laufs bleibt stehen: er "
                                    "hält in alt/ Dateien der Position, die es sonst nirgends mehr gibt.");
                continue;
            }
            gut = EntferneArbeitsordner(positionsordner, name, *fd, st, r);
        } else {
            // Without its mark only while it holds nothing at all: a run was
            // killed as it made its folder or removed it.
            std::vector<std::string> inhalt;
            if (LiesEintraege(*fd, inhalt) != 0 || !inhalt.empty())
                continue;
            gut = EntferneLeerenOrdner(positionsordner, name, st, name + "/", r);
        }
        if (!gut)
            meldungen.push_back("Der Arbeitsordner " + pfad + " eines früheren Laufs kann nicht entfernt werden: " +
                                Entfernungsgrund(r.fehler) + ".");
    }
    return meldungen;
}
