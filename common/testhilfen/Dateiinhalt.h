#pragma once
// A file read back whole for a test: its bytes, none when it cannot be read;
// and the same bytes as text. The files of a folder by name, read and
// written as a whole (for runs that put a position back before each case).

#include "BinaerIO.h"

#include <filesystem>
#include <map>
#include <string>

inline Bytes Inhalt(const std::string& pfad)
{
    Bytes b;
    LeseDatei(pfad, b);
    return b;
}

inline std::string Text(const std::string& pfad)
{
    const Bytes b = Inhalt(pfad);
    return std::string(b.begin(), b.end());
}

using Dateien = std::map<std::string, Bytes>;  // file name -> bytes

// The ordinary files of a folder (not those of its subfolders).
inline Dateien LiesOrdner(const std::string& ordner)
{
    Dateien d;
    std::error_code f;
    for (const auto& e : std::filesystem::directory_iterator(ordner, f))
        if (e.is_regular_file())
            LeseDatei(e.path().string(), d[e.path().filename().string()]);
    return d;
}

// The folder (ending in "/") made anew with exactly these files.
inline void SchreibeOrdner(const std::string& ordner, const Dateien& d)
{
    std::error_code f;
    std::filesystem::remove_all(ordner, f);
    std::filesystem::create_directories(ordner, f);
    for (const auto& [name, inhalt] : d)
        SchreibeDateiAtomar(ordner + name, inhalt);
}
