#pragma once
// File and folder names between the file system and Qt. A name is a string
// of bytes, which Qt holds as text: valid UTF-8 becomes its characters, and
// every byte that is not part of valid UTF-8 (a name written in code page
// 1252, such as "WÄND" with the byte 0xC4) becomes the lone surrogate
// U+DC00 + byte, which no valid UTF-8 produces and which goes back to that
// byte. So every name comes back unchanged, whatever its bytes; a field shows
// such a byte as a replacement sign. (QFile::decodeName turns it into
// U+FFFD and loses it.)

#include <QString>

#include <string>

QString DateinameAlsText(const std::string& name);
std::string TextAlsDateiname(const QString& text);

// A name as Qt's own file calls read it (QFile::decodeName: a byte that is
// not part of valid UTF-8 becomes U+FFFD), for names that are shown or handed
// to Qt (a folder to list, a program to start, its arguments and folder),
// which turns them back into bytes with QFile::encodeName.
QString DateinameWieQFile(const std::string& name);
