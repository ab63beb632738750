#pragma once
// Strings between the shell's code and Qt. The program's own texts (captions,
// messages, the fields of its settings files) are UTF-8; names of files and
// folders are the file system's bytes, converted the way QFile converts them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace zelfenster {

// A caption or message written in the source.
inline QString T(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A UTF-8 text.
inline QString U(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// A field's text as UTF-8.
inline std::string S(const QString& text)
{
    return text.toStdString();
}

// A file or folder name as text.
inline QString Q(const std::string& pfad)
{
    return QFile::decodeName(QByteArray::fromStdString(pfad));
}

// A field's text as a file or folder name.
inline std::string P(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace zelfenster
