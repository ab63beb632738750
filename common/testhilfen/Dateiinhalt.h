#pragma once
// A file read back whole for a test: its bytes, none when it cannot be read;
// and the same bytes as text.

#include "BinaerIO.h"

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
