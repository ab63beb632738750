#include "Bildschirmgroesse.h"

#include "BinaerIO.h"
#include "Dateinamen.h"
#include "Weltzustand.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

void LeseWdev(const std::string& programmverzeichnis)
{
    Bytes b;
    ScreenWidth = 640;
    ScreenHeight = 480;
    if (!LeseDatei(Dateipfad(programmverzeichnis, Datei::Wdev), b))
        return;
    const std::string text(b.begin(), b.end());
    const char* p = text.c_str();
    long werte[2] = {};
    for (long& w : werte) {
        char* ende = nullptr;
        errno = 0;
        w = std::strtol(p, &ende, 10);
        if (ende == p || errno != 0 || w < -2147483647L || w > 2147483647L)
            return;
        p = ende;
    }
    ScreenWidth = static_cast<std::int32_t>(werte[0]);
    ScreenHeight = static_cast<std::int32_t>(werte[1]);
}
