/*
 * Decodes little-endian fields from a byte range and moves whole files between memory and disk.
 * The typed reads go through Lese, which advances the cursor they share. Text files pass from
 * LeseDatei through TeileInZeilen into the caller's list. Both atomic writers fill a temporary
 * file beside the target and rename it afterwards. When they fail they leave the path and the
 * errno in a per-thread record, which LetzterSchreibfehler hands out.
 */
#include "BinaerIO.h"

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::uint64_t CBinaerLeser::Lese(int bytes)
{
    if (!Reicht(static_cast<std::size_t>(bytes))) {
        // A field cut short is dropped whole: with 3 bytes left, U32 gives 0 and a U8 after it
        // gives 0 too, instead of a stray byte.
        m_Pos = m_Laenge;
        return 0;
    }
    // Must start at zero, since fewer than 8 bytes fill only the low end.
    std::uint64_t w = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&w, m_Daten + m_Pos, static_cast<std::size_t>(bytes));  // the file's order is the machine's
    } else {
        // The bytes 34 12 (hex) become 0x34 | 0x12 << 8 = 0x1234.
        for (int i = 0; i < bytes; ++i)
            w |= static_cast<std::uint64_t>(m_Daten[m_Pos + i]) << (8 * i);
    }
    m_Pos += static_cast<std::size_t>(bytes);
    return w;
}

std::uint8_t CBinaerLeser::U8()
{
    return static_cast<std::uint8_t>(Lese(1));
}

std::uint16_t CBinaerLeser::U16()
{
    return static_cast<std::uint16_t>(Lese(2));
}

std::uint32_t CBinaerLeser::U32()
{
    return static_cast<std::uint32_t>(Lese(4));
}

float CBinaerLeser::F32()
{
    return std::bit_cast<float>(U32());
}

double CBinaerLeser::F64()
{
    return std::bit_cast<double>(Lese(8));
}

void CBinaerLeser::Ueberspringe(std::size_t anzahl)
{
    m_Pos = Reicht(anzahl) ? m_Pos + anzahl : m_Laenge;
}

std::vector<std::string> TeileInZeilen(const Bytes& text)
{
    std::vector<std::string> zeilen;
    std::string z;
    // "a\r\n\nb" gives "a", "" and "b": empty lines inside the text are kept, so line numbers stay
    // right.
    for (std::uint8_t c : text) {
        if (c == '\n') {
            if (!z.empty() && z.back() == '\r')
                z.pop_back();
            zeilen.push_back(z);
            z.clear();
        } else {
            z.push_back(static_cast<char>(c));
        }
    }
    // A text ending in LF has z empty here and gets no extra line.
    if (!z.empty())
        zeilen.push_back(z);
    return zeilen;
}

bool LeseZeilendatei(const std::string& pfad, std::vector<std::string>& zeilen)
{
    Bytes b;
    if (!LeseDatei(pfad, b))
        return false;
    // Split into a list of its own, so a failed read leaves zeilen as it was.
    const std::vector<std::string> neu = TeileInZeilen(b);
    zeilen.insert(zeilen.end(), neu.begin(), neu.end());
    return true;
}

bool LeseDatei(const std::string& pfad, Bytes& inhalt)
{
    inhalt.clear();
    struct stat st {};
    // Follows links, so a link to an ordinary file is read; a folder is refused before fopen,
    // which may open one for reading.
    if (stat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f)
        return false;
    // The size the file has now in one read; what a writer adds meanwhile
    // is read on in pieces as before.
    inhalt.resize(static_cast<std::size_t>(st.st_size));
    // Cut to the count really read, in case the file has shrunk since stat.
    inhalt.resize(inhalt.empty() ? 0 : std::fread(inhalt.data(), 1, inhalt.size(), f));
    std::uint8_t puffer[65536];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
        inhalt.insert(inhalt.end(), puffer, puffer + n);
    // fread returns 0 at the end and on an error alike; only ferror tells them apart, and it needs
    // f still open.
    const bool gut = !std::ferror(f);
    std::fclose(f);
    return gut;
}

bool DateiVorhanden(const std::string& pfad)
{
    struct stat st {};
    return stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool EntferneDatei(const std::string& pfad)
{
    struct stat st {};
    // lstat sees the link itself, so a link whose target is gone is still found and removed.
    if (lstat(pfad.c_str(), &st) != 0)
        return true;
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return false;
    return ::unlink(pfad.c_str()) == 0;
}

namespace {

thread_local SSchreibfehler t_Schreibfehler;

// A later successful write does not clear the record, so it explains a failure only right after
// the call that reported it.
void MerkeSchreibfehler(const std::string& pfad, int fehler)
{
    t_Schreibfehler = {pfad, fehler};
}

// Same folder as the target, so the rename stays within one file system.
std::string TempName(const std::string& pfad)
{
    return pfad + ".neu~";
}

// The system's reason of a call that just failed; EIO when it left none
// (a short write).
int Grund()
{
    return errno != 0 ? errno : EIO;
}

// The temporary file; 0 when it is written and closed, else the system's
// reason.
int SchreibeTemp(const std::string& temp, const void* daten, std::size_t laenge)
{
    // Cleared so that Grund cannot pick up a value left by an earlier call.
    errno = 0;
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        return Grund();
    int fehler = 0;
    if (laenge != 0 && std::fwrite(daten, 1, laenge, f) != laenge)
        fehler = Grund();
    // Buffered bytes may reach the system only here or in fclose, so a full disk can show up this
    // late. The first error is the one kept.
    if (std::fflush(f) != 0 && fehler == 0)
        fehler = Grund();
    if (std::fclose(f) != 0 && fehler == 0)
        fehler = Grund();
    return fehler;
}

// A target can be replaced when it is missing, an ordinary file or a link
// (the rename replaces the link itself). 0 when it can, else the reason.
int Ersetzbar(const std::string& pfad)
{
    struct stat st {};
    if (lstat(pfad.c_str(), &st) != 0)
        return 0;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
        return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : EEXIST;
}

} // namespace

// The reference shows the calling thread's live record; copy it if it must outlast the next failed
// write.
const SSchreibfehler& LetzterSchreibfehler()
{
    return t_Schreibfehler;
}

void VergissSchreibfehler()
{
    t_Schreibfehler = {};
}

bool SchreibeDateiAtomar(const std::string& pfad, const void* daten, std::size_t laenge)
{
    const std::string temp = TempName(pfad);
    int fehler = SchreibeTemp(temp, daten, laenge);
    if (fehler == 0 && std::rename(temp.c_str(), pfad.c_str()) != 0)
        fehler = Grund();
    // The reason is already saved in fehler, so unlink may change errno.
    if (fehler != 0) {
        ::unlink(temp.c_str());
        MerkeSchreibfehler(pfad, fehler);
    }
    return fehler == 0;
}

int SchreibeDateienAtomar(const std::vector<SDateiinhalt>& dateien)
{
    // -1 means no failure so far; otherwise the index of the failed file.
    int fehler = -1;
    std::size_t geschrieben = 0;
    for (; geschrieben < dateien.size(); ++geschrieben) {
        const SDateiinhalt& d = dateien[geschrieben];
        int grund = Ersetzbar(d.pfad);
        if (grund == 0)
            grund = SchreibeTemp(TempName(d.pfad), d.inhalt.data(), d.inhalt.size());
        if (grund != 0) {
            MerkeSchreibfehler(d.pfad, grund);
            // Its own temporary file goes here, because the clean-up loop at the end covers only
            // the indices below this one.
            fehler = static_cast<int>(geschrieben);
            ::unlink(TempName(d.pfad).c_str());
            break;
        }
    }
    if (fehler < 0) {
        for (std::size_t i = 0; i < dateien.size(); ++i) {
            if (std::rename(TempName(dateien[i].pfad).c_str(), dateien[i].pfad.c_str()) != 0) {
                // Cannot happen after the checks above short of a change in
                // the folder meanwhile; the rest stays as it was.
                MerkeSchreibfehler(dateien[i].pfad, Grund());
                fehler = static_cast<int>(i);
                // Starts at i: the temporary files before it have already been renamed away.
                for (std::size_t j = i; j < dateien.size(); ++j)
                    ::unlink(TempName(dateien[j].pfad).c_str());
                return fehler;
            }
        }
        return -1;
    }
    for (std::size_t i = 0; i < geschrieben; ++i)
        ::unlink(TempName(dateien[i].pfad).c_str());
    return fehler;
}
