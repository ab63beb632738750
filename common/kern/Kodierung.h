#pragma once
// Conversion between the program's internal text (UTF-8) and the single-byte
// code pages of the position files: Windows code page 1252 for the text files
// the programs write, OEM code page 850 for the keyword files ("Ä" = 0x8E).
// Converted only at the file boundary. Characters a code page cannot hold
// become '?'.

#include <string>

std::string Utf8ZuCp1252(const std::string& utf8);
std::string Cp1252ZuUtf8(const std::string& bytes);
std::string Utf8ZuCp850(const std::string& utf8);
std::string Cp850ZuUtf8(const std::string& bytes);

// Appends the code point z to a UTF-8 text (one to four bytes).
void HaengeUtf8An(std::string& ziel, char32_t z);
