#pragma once
// Little-endian field-by-field encoding of the binary records of the position
// files, and whole-file reading and writing. A file is written under a
// temporary name and renamed over the old one only when every byte is out, so
// that a failure never leaves a half-written file.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

class CBinaerSchreiber {
public:
    explicit CBinaerSchreiber(Bytes& ziel) : m_Ziel(ziel) {}
    void U8(std::uint8_t w) { m_Ziel.push_back(w); }
    void I16(std::int16_t w) { U16(static_cast<std::uint16_t>(w)); }
    void U16(std::uint16_t w) { Haenge<2>(w); }
    void I32(std::int32_t w) { U32(static_cast<std::uint32_t>(w)); }
    void U32(std::uint32_t w) { Haenge<4>(w); }
    void F32(float w) { U32(std::bit_cast<std::uint32_t>(w)); }
    void F64(double w) { Haenge<8>(std::bit_cast<std::uint64_t>(w)); }
    void Null(std::size_t anzahl) { m_Ziel.insert(m_Ziel.end(), anzahl, 0); }
    // n doubles in a row, as n calls of F64 would write them.
    void F64Feld(const double* w, std::size_t n)
    {
        if constexpr (std::endian::native == std::endian::little) {
            const std::size_t alt = m_Ziel.size();
            m_Ziel.resize(alt + 8 * n);
            std::memcpy(m_Ziel.data() + alt, w, 8 * n);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                F64(w[i]);
        }
    }

private:
    // Appends the n lowest bytes of w, least significant first. Inline and
    // without zero-filling: the records of a level are millions of fields.
    template <int n>
    void Haenge(std::uint64_t w)
    {
        if (m_Ziel.capacity() - m_Ziel.size() < static_cast<std::size_t>(n))
            m_Ziel.reserve(m_Ziel.size() < 64 ? 128 : 2 * m_Ziel.size());
        for (int i = 0; i < n; ++i)
            m_Ziel.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    }
    Bytes& m_Ziel;
};

// Reads fields from a byte range. Reading past the end yields zeros and marks
// the reader as exhausted; callers check Reicht() before a record.
class CBinaerLeser {
public:
    CBinaerLeser(const std::uint8_t* daten, std::size_t laenge) : m_Daten(daten), m_Laenge(laenge) {}
    explicit CBinaerLeser(const Bytes& b) : CBinaerLeser(b.data(), b.size()) {}
    bool Reicht(std::size_t anzahl) const { return m_Pos + anzahl <= m_Laenge; }
    std::size_t Position() const { return m_Pos; }
    std::size_t Rest() const { return m_Laenge - m_Pos; }
    std::uint8_t U8();
    std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
    std::uint16_t U16();
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    std::uint32_t U32();
    float F32();
    double F64();
    void Ueberspringe(std::size_t anzahl);
    // n doubles in a row, as n calls of F64 would read them.
    void F64Feld(double* w, std::size_t n)
    {
        if (std::endian::native == std::endian::little && Reicht(8 * n)) {
            std::memcpy(w, m_Daten + m_Pos, 8 * n);
            m_Pos += 8 * n;
        } else {
            for (std::size_t i = 0; i < n; ++i)
                w[i] = F64();
        }
    }

private:
    std::uint64_t Lese(int bytes);
    const std::uint8_t* m_Daten;
    std::size_t m_Laenge;
    std::size_t m_Pos = 0;
};

// One list of a record's fields serves both directions: a record type has
//   template <typename F, typename Satz> static void Felder(F& f, Satz& r)
// that calls f(field) for every field in file order (and f.Luecke(n) for
// padding); SchreibeSatz and LeseSatz pass a writer or a reader as f.
struct CFeldSchreiber {
    CBinaerSchreiber& s;
    void operator()(std::int32_t w) { s.I32(w); }
    void operator()(std::int16_t w) { s.I16(w); }
    void operator()(std::uint16_t w) { s.U16(w); }
    void operator()(std::uint8_t w) { s.U8(w); }
    void operator()(float w) { s.F32(w); }
    void operator()(double w) { s.F64(w); }
    void Feld(const double* w, std::size_t n) { s.F64Feld(w, n); }
    void Luecke(std::size_t n) { s.Null(n); }
};

struct CFeldLeser {
    CBinaerLeser& l;
    void operator()(std::int32_t& w) { w = l.I32(); }
    void operator()(std::int16_t& w) { w = l.I16(); }
    void operator()(std::uint16_t& w) { w = l.U16(); }
    void operator()(std::uint8_t& w) { w = l.U8(); }
    void operator()(float& w) { w = l.F32(); }
    void operator()(double& w) { w = l.F64(); }
    void Feld(double* w, std::size_t n) { l.F64Feld(w, n); }
    void Luecke(std::size_t n) { l.Ueberspringe(n); }
};

// Calls f for every element of an array of any rank.
// A row of doubles goes in one piece to a writer or reader that takes rows
// (same bytes, same values as element by element).
template <typename F, typename T, std::size_t N>
void FelderVon(F& f, T (&feld)[N])
{
    if constexpr (std::is_same_v<std::remove_cv_t<T>, double> && requires { f.Feld(feld, N); }) {
        f.Feld(feld, N);
        return;
    }
    for (auto& w : feld) {
        if constexpr (std::is_array_v<std::remove_cvref_t<decltype(w)>>)
            FelderVon(f, w);
        else
            f(w);
    }
}

// Visits the fields of records (through their field lists) and notes
// whether every floating-point one lies within ±grenze (by default: is
// finite; a NaN never does).
struct CEndlichkeit {
    bool endlich = true;
    double grenze = std::numeric_limits<double>::max();
    template <typename T>
    void operator()(const T& w)
    {
        if constexpr (std::is_floating_point_v<T>)
            endlich = endlich && std::fabs(static_cast<double>(w)) <= grenze;
    }
    void Luecke(std::size_t) {}
};

// True when every floating-point field of the record lies within ±grenze.
template <typename Satz>
bool SatzInnerhalb(const Satz& satz, double grenze)
{
    CEndlichkeit pruefer;
    pruefer.grenze = grenze;
    Satz::Felder(pruefer, satz);
    return pruefer.endlich;
}

// True when every floating-point field of the record is finite.
template <typename Satz>
bool SatzEndlich(const Satz& satz)
{
    return SatzInnerhalb(satz, std::numeric_limits<double>::max());
}

// True when every floating-point field of the n records from erster on
// lies within ±grenze.
template <typename Satz>
bool SaetzeInnerhalb(const Satz* erster, int n, double grenze)
{
    for (int i = 0; i < n; ++i)
        if (!SatzInnerhalb(erster[i], grenze))
            return false;
    return true;
}

template <typename Satz>
void SchreibeSatz(CBinaerSchreiber& s, const Satz& r)
{
    CFeldSchreiber f{s};
    Satz::Felder(f, r);
}

template <typename Satz>
void LeseSatz(CBinaerLeser& l, Satz& r)
{
    CFeldLeser f{l};
    Satz::Felder(f, r);
}

// Whole file into memory; false when it cannot be opened or read.
bool LeseDatei(const std::string& pfad, Bytes& inhalt);
// The lines of a text: split at LF, a CR right before the LF dropped. An
// unfinished last line counts when it is not empty and is kept as it is.
std::vector<std::string> TeileInZeilen(const Bytes& text);
// The lines of a text file (as TeileInZeilen) appended to zeilen; false when
// the file cannot be read.
bool LeseZeilendatei(const std::string& pfad, std::vector<std::string>& zeilen);
bool DateiVorhanden(const std::string& pfad);
// Removes an ordinary file or a link (never a folder); true when no file of
// that name is left.
bool EntferneDatei(const std::string& pfad);
// Writes under a temporary name and renames it over pfad; false (and pfad
// untouched) when anything fails.
bool SchreibeDateiAtomar(const std::string& pfad, const void* daten, std::size_t laenge);
// Several files that belong together: all are written under temporary names
// first and renamed over the old files only when every one is complete and no
// target is blocked (by a folder of the same name, say). Returns -1 when all
// were written, else the index of the first file that failed; then none of
// the old files is touched.
struct SDateiinhalt {
    std::string pfad;
    Bytes inhalt;
};
int SchreibeDateienAtomar(const std::vector<SDateiinhalt>& dateien);
// The file and the system's reason (errno) of the latest write through
// SchreibeDateiAtomar or SchreibeDateienAtomar that failed in this thread,
// for a message that says why; an empty path and 0 until one fails or after
// VergissSchreibfehler.
struct SSchreibfehler {
    std::string pfad;
    int fehler = 0;
};
const SSchreibfehler& LetzterSchreibfehler();
void VergissSchreibfehler();
inline bool SchreibeDateiAtomar(const std::string& pfad, const Bytes& inhalt)
{
    return SchreibeDateiAtomar(pfad, inhalt.data(), inhalt.size());
}
inline bool SchreibeDateiAtomar(const std::string& pfad, const std::string& inhalt)
{
    return SchreibeDateiAtomar(pfad, inhalt.data(), inhalt.size());
}
