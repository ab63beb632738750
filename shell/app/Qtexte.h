#pragma once
// Strings between the shell's code and Qt. The program's own texts (captions,
// messages, the fields of its settings files) are UTF-8, written in the
// source with T (Quelltext.h); names of files and folders are the file
// system's bytes, converted the way QFile converts them (DateinameWieQFile,
// QtDateinamen.h, and P here).

#include "QtDateinamen.h"
#include "Quelltext.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace zelfenster {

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

// A field's text as a file or folder name.
inline std::string P(const QString& text)
{
    return QFile::encodeName(text).toStdString();
}

} // namespace zelfenster
