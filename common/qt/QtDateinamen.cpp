/*
 * Converts names byte by byte into UTF-16 text and back. One direction decodes each sequence
 * strictly and stores a byte that fails as a lone low surrogate; the other joins surrogate pairs
 * first, then turns such lone units back into bytes. The round trip depends on the decoder
 * refusing encoded surrogates.
 */
#include "QtDateinamen.h"

#include "Kodierung.h"

#include <QByteArray>
#include <QFile>

namespace {

// Length of the valid UTF-8 sequence at i and its code point; 0 when the
// bytes there are not valid UTF-8 (stray continuation byte, overlong form,
// surrogate, beyond U+10FFFF, cut short).
int Utf8Folge(const std::string& s, std::size_t i, char32_t& zeichen)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and pass as
    // ASCII below.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    int laenge = 0;
    char32_t wert = 0;
    char32_t kleinster = 0;
    if (c < 0x80) {
        zeichen = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        laenge = 2;
        wert = c & 0x1F;
        kleinster = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        laenge = 3;
        wert = c & 0x0F;
        kleinster = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        laenge = 4;
        wert = c & 0x07;
        kleinster = 0x10000;
    } else {
        return 0;
    }
    // Checked before the loop, which reads up to laenge - 1 bytes past i.
    if (i + static_cast<std::size_t>(laenge) > s.size())
        return 0;
    for (int k = 1; k < laenge; ++k) {
        const unsigned char f = b(i + static_cast<std::size_t>(k));
        if ((f & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 84 gives (3 << 6) | 4 = 0xC4.
        wert = (wert << 6) | (f & 0x3F);
    }
    if (wert < kleinster || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF))
        return 0;
    zeichen = wert;
    return laenge;
}

} // namespace

QString DateinameAlsText(const std::string& name)
{
    QString text;
    text.reserve(static_cast<qsizetype>(name.size()));
    for (std::size_t i = 0; i < name.size();) {
        char32_t z = 0;
        const int laenge = Utf8Folge(name, i, z);
        if (laenge == 0) {
            // Only bytes from 0x80 up get here, giving U+DC80 to U+DCFF. One byte is skipped, so
            // the next may start a valid sequence.
            text.append(QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(name[i]))));
            ++i;
        } else {
            const char32_t einzeln[1] = {z};
            text.append(QString::fromUcs4(einzeln, 1));
            i += static_cast<std::size_t>(laenge);
        }
    }
    return text;
}

std::string TextAlsDateiname(const QString& text)
{
    std::string name;
    name.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // Pairs come first, since a pair's low half may lie in the byte range: U+1F480 is D83D
        // DC80.
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            HaengeUtf8An(name, QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            name.push_back(static_cast<char>(u - 0xDC00));  // a byte that was not UTF-8
        } else if (QChar::isSurrogate(u)) {
            HaengeUtf8An(name, 0xFFFD);
        } else {
            HaengeUtf8An(name, u);
        }
    }
    return name;
}

QString DateinameWieQFile(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}
