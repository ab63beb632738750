#pragma once
// A text written in the program's source (captions, labels, messages: UTF-8)
// as Qt's text. File and folder names cross with their own conversion
// (QtDateinamen.h).

#include <QString>

inline QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
