/*
 * Creates a uniquely named folder under TMPDIR, or under /tmp when that is unset or empty, and
 * deletes it recursively when the object dies. Failed deletions are ignored.
 */
#include "Testposition.h"

#include <cstdlib>
#include <dirent.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

CTempVerzeichnis::CTempVerzeichnis()
{
    const char* basis = std::getenv("TMPDIR");
    std::string muster = std::string(basis && *basis ? basis : "/tmp") + "/scheibe_test_XXXXXX";
    if (!mkdtemp(muster.data()))
        throw std::runtime_error("mkdtemp fehlgeschlagen");
    m_Pfad = muster + "/";
}

CTempVerzeichnis::~CTempVerzeichnis()
{
    LoescheBaum(m_Pfad);
}

void LoescheBaum(const std::string& pfad)
{
    struct stat st {};
    // lstat does not follow a symbolic link, so a link to a folder is itself unlinked and its
    // target stays.
    if (lstat(pfad.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR* d = opendir(pfad.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string name = e->d_name;
                if (name == "." || name == "..")
                    continue;
                LoescheBaum(pfad + (pfad.back() == '/' ? "" : "/") + name);
            }
            closedir(d);
        }
        // rmdir takes only an empty folder, hence the entries go first.
        rmdir(pfad.c_str());
    } else {
        unlink(pfad.c_str());
    }
}
