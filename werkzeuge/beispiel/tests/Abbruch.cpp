// A library the tests put in front of the C library (LD_PRELOAD) when they
// start the example writer, to kill the run at a chosen step as a user's
// kill -9 or a power cut would, and to list its steps. A step is each call
// that changes the file system: rename, renameat, renameat2, unlink,
// unlinkat, rmdir, mkdir, mkdirat, and open or openat that may create a file.
//
//   DRAVO_ABBRUCH_VOR=<n>          the process kills itself (SIGKILL) before
//                                  its n-th step is carried out (1-based)
//   DRAVO_ABBRUCH_PROTOKOLL=<file> each step appended to the file as a line
//                                  "<n> <call> <first path> <second path>"
//                                  (a path relative to a descriptor as
//                                  "@<fd>/<path>")
//
// Each call then goes on to the C library's own function.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<long> g_Schritte{0};

long AbbruchVor()
{
    static const long n = [] {
        const char* v = std::getenv("DRAVO_ABBRUCH_VOR");
        return v ? std::atol(v) : 0L;
    }();
    return n;
}

std::string Pfad(int fd, const char* pfad)
{
    if (!pfad)
        return "-";
    if (fd == AT_FDCWD || pfad[0] == '/')
        return pfad;
    return "@" + std::to_string(fd) + "/" + pfad;
}

// Counts the step, writes it to the protocol and kills the process when it
// is the chosen one. errno is kept for the call that follows.
void Schritt(const char* aufruf, const std::string& a, const std::string& b = "-")
{
    const int gespeichert = errno;
    const long n = ++g_Schritte;
    if (const char* protokoll = std::getenv("DRAVO_ABBRUCH_PROTOKOLL")) {
        // Straight to the system: the open of the C library would be a step.
        const int fd = static_cast<int>(
            ::syscall(SYS_openat, AT_FDCWD, protokoll, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        if (fd >= 0) {
            const std::string zeile = std::to_string(n) + " " + aufruf + " " + a + " " + b + "\n";
            [[maybe_unused]] const ssize_t geschrieben = ::write(fd, zeile.data(), zeile.size());
            ::close(fd);
        }
    }
    if (n == AbbruchVor())
        ::kill(::getpid(), SIGKILL);
    errno = gespeichert;
}

template <typename F>
F Echt(const char* name)
{
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool Erzeugt(int flags)
{
    return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
}

mode_t Modus(int flags, va_list& ap)
{
    return Erzeugt(flags) ? static_cast<mode_t>(va_arg(ap, unsigned int)) : 0;
}

// The C library's open function echt (open and open64 without a folder's
// descriptor, openat and openat64 with one), a step when it may create a
// file.
int Oeffne(const char* echt, int fd, const char* pfad, int flags, mode_t modus)
{
    const bool mitOrdner = std::strncmp(echt, "openat", 6) == 0;
    if (Erzeugt(flags))
        Schritt(mitOrdner ? "openat" : "open", Pfad(fd, pfad));
    if (mitOrdner)
        return Echt<int (*)(int, const char*, int, ...)>(echt)(fd, pfad, flags, modus);
    return Echt<int (*)(const char*, int, ...)>(echt)(pfad, flags, modus);
}

} // namespace

extern "C" {

int rename(const char* von, const char* nach)
{
    Schritt("rename", Pfad(AT_FDCWD, von), Pfad(AT_FDCWD, nach));
    return Echt<int (*)(const char*, const char*)>("rename")(von, nach);
}

int renameat(int vfd, const char* von, int nfd, const char* nach)
{
    Schritt("renameat", Pfad(vfd, von), Pfad(nfd, nach));
    return Echt<int (*)(int, const char*, int, const char*)>("renameat")(vfd, von, nfd, nach);
}

int renameat2(int vfd, const char* von, int nfd, const char* nach, unsigned int flags)
{
    Schritt("renameat2", Pfad(vfd, von), Pfad(nfd, nach));
    return Echt<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(vfd, von, nfd, nach, flags);
}

int unlink(const char* pfad)
{
    Schritt("unlink", Pfad(AT_FDCWD, pfad));
    return Echt<int (*)(const char*)>("unlink")(pfad);
}

int unlinkat(int fd, const char* pfad, int flags)
{
    Schritt("unlinkat", Pfad(fd, pfad));
    return Echt<int (*)(int, const char*, int)>("unlinkat")(fd, pfad, flags);
}

int rmdir(const char* pfad)
{
    Schritt("rmdir", Pfad(AT_FDCWD, pfad));
    return Echt<int (*)(const char*)>("rmdir")(pfad);
}

int mkdir(const char* pfad, mode_t modus)
{
    Schritt("mkdir", Pfad(AT_FDCWD, pfad));
    return Echt<int (*)(const char*, mode_t)>("mkdir")(pfad, modus);
}

int mkdirat(int fd, const char* pfad, mode_t modus)
{
    Schritt("mkdirat", Pfad(fd, pfad));
    return Echt<int (*)(int, const char*, mode_t)>("mkdirat")(fd, pfad, modus);
}

int open(const char* pfad, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t modus = Modus(flags, ap);
    va_end(ap);
    return Oeffne("open", AT_FDCWD, pfad, flags, modus);
}

int open64(const char* pfad, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t modus = Modus(flags, ap);
    va_end(ap);
    return Oeffne("open64", AT_FDCWD, pfad, flags, modus);
}

int openat(int fd, const char* pfad, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t modus = Modus(flags, ap);
    va_end(ap);
    return Oeffne("openat", fd, pfad, flags, modus);
}

int openat64(int fd, const char* pfad, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const mode_t modus = Modus(flags, ap);
    va_end(ap);
    return Oeffne("openat64", fd, pfad, flags, modus);
}

} // extern "C"
