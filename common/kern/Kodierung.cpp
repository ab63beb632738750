/*
 * Converts text between UTF-8 and two single-byte code pages, using one byte-to-code-point
 * function per page for both directions. Towards a code page, ZuEinzelbyte copies ASCII runs
 * unchanged, hands the runs between them to Dekodiere and searches the page for the byte that
 * stands for a code point. Back to UTF-8, AusEinzelbyte looks up each byte and lets HaengeUtf8An
 * append its encoding. The public functions only pair a direction with a page, and the tables are
 * constant, so no state survives a call.
 */
#include "Kodierung.h"

#include <cstdint>
#include <vector>

namespace {

// Unicode code points of bytes 0x80..0x9F of code page 1252; the five bytes
// the code page leaves undefined keep their own value, so that a round trip
// loses nothing.
constexpr char32_t k_Cp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Unicode code points of bytes 0x80..0xFF of code page 850.
constexpr char32_t k_Cp850[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8,
    0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2,
    0x00FB, 0x00F9, 0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1,
    0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD,
    0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2,
    0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534,
    0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560,
    0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4,
    0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD,
    0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8, 0x00B0,
    0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Decodes UTF-8; a malformed sequence yields U+FFFD for its first byte.
std::vector<char32_t> Dekodiere(const std::string& utf8)
{
    std::vector<char32_t> zeichen;
    zeichen.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        int folge = 0;
        char32_t wert = 0;
        if (c < 0x80) {
            zeichen.push_back(c);
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            // The high bits of the lead byte tell how many continuation bytes follow, and the mask
            // keeps its payload: 0xC3 leaves 3 with one byte to come.
            folge = 1;
            wert = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            folge = 2;
            wert = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            folge = 3;
            wert = c & 0x07;
        } else {
            zeichen.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The last continuation byte sits at i + folge, so that index must lie inside the text;
        // otherwise the loop below would read past the end of a cut-off sequence.
        bool gut = i + folge < n;
        for (int k = 1; gut && k <= folge; ++k) {
            if ((s[i + k] & 0xC0) != 0x80)
                gut = false;
            else
                wert = (wert << 6) | (s[i + k] & 0x3F);
        }
        if (!gut) {
            zeichen.push_back(0xFFFD);
            // Only the lead byte is skipped and the bytes after it are examined afresh: a cut-off
            // E2 82 gives two U+FFFD, and a valid character behind a broken lead byte is still
            // found.
            ++i;
            continue;
        }
        // For E2 82 AC the value grows from 2 to (2 << 6) | 2 = 0x82 and then to (0x82 << 6) |
        // 0x2C = 0x20AC.
        zeichen.push_back(wert);
        i += folge + 1;
    }
    return zeichen;
}

char32_t Cp1252Zeichen(unsigned char b)
{
    // Outside 0x80..0x9F code page 1252 agrees with Unicode, so the byte is its own code point:
    // 0xE4 is U+00E4.
    if (b >= 0x80 && b < 0xA0)
        return k_Cp1252[b - 0x80];
    return b;
}

char32_t Cp850Zeichen(unsigned char b)
{
    return b < 0x80 ? b : k_Cp850[b - 0x80];
}

template <typename Tabelle>
std::string ZuEinzelbyte(const std::string& utf8, Tabelle zeichenVon)
{
    // ASCII passes unchanged; each run of other bytes is decoded on its own
    // (no UTF-8 sequence contains an ASCII byte, and a malformed one ends
    // before the next ASCII byte).
    std::string aus;
    // Enough for the whole result, since a decoded character takes at least one input byte and
    // gives exactly one output byte.
    aus.reserve(utf8.size());
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        std::size_t j = i;
        // The cast matters where char is signed: bytes from 0x80 up would be negative there and
        // pass as ASCII.
        while (j < n && static_cast<unsigned char>(utf8[j]) < 0x80)
            ++j;
        aus.append(utf8, i, j - i);
        std::size_t k = j;
        while (k < n && static_cast<unsigned char>(utf8[k]) >= 0x80)
            ++k;
        if (k > j) {
            for (char32_t z : Dekodiere(utf8.substr(j, k - j))) {
                if (z < 0x80) {
                    aus.push_back(static_cast<char>(z));
                    continue;
                }
                char gefunden = '?';
                // Searches the table backwards, from code point to byte. The counter is an int
                // because an unsigned char would wrap from 0xFF to 0 and the loop would not end.
                // U+20AC finds 0x80 in code page 1252; U+FFFD is in neither page and stays '?'.
                for (int b = 0x80; b <= 0xFF; ++b) {
                    if (zeichenVon(static_cast<unsigned char>(b)) == z) {
                        gefunden = static_cast<char>(b);
                        break;
                    }
                }
                aus.push_back(gefunden);
            }
        }
        // At least one of the two scans has moved on, because the byte at i belongs to one of the
        // two runs, so the loop ends.
        i = k;
    }
    return aus;
}

template <typename Tabelle>
std::string AusEinzelbyte(const std::string& bytes, Tabelle zeichenVon)
{
    std::string aus;
    aus.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes)
        HaengeUtf8An(aus, zeichenVon(static_cast<unsigned char>(c)));
    return aus;
}

} // namespace

std::string Utf8ZuCp1252(const std::string& utf8)
{
    return ZuEinzelbyte(utf8, Cp1252Zeichen);
}

std::string Cp1252ZuUtf8(const std::string& bytes)
{
    return AusEinzelbyte(bytes, Cp1252Zeichen);
}

std::string Utf8ZuCp850(const std::string& utf8)
{
    return ZuEinzelbyte(utf8, Cp850Zeichen);
}

std::string Cp850ZuUtf8(const std::string& bytes)
{
    return AusEinzelbyte(bytes, Cp850Zeichen);
}

// Puts the lowest six bits into the last byte and works upwards; the lead byte carries the length
// mark and the remaining bits. 0x20AC gives 0xE0 | 2, 0x80 | 2 and 0x80 | 0x2C, that is E2 82 AC.
// Callers must pass a valid code point, as the range is not checked here.
void HaengeUtf8An(std::string& ziel, char32_t z)
{
    if (z < 0x80) {
        ziel.push_back(static_cast<char>(z));
    } else if (z < 0x800) {
        ziel.push_back(static_cast<char>(0xC0 | (z >> 6)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else if (z < 0x10000) {
        ziel.push_back(static_cast<char>(0xE0 | (z >> 12)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    } else {
        ziel.push_back(static_cast<char>(0xF0 | (z >> 18)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 12) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | ((z >> 6) & 0x3F)));
        ziel.push_back(static_cast<char>(0x80 | (z & 0x3F)));
    }
}
