#pragma once
// Qt's own file and folder chooser (a non-native QFileDialog) as the programs
// open it.
//
// Dates: Qt's file list writes the modification dates in the locale of the
// environment (LANG, LC_TIME, LC_ALL), so a user without a German locale
// reads "17 Dec 2026"; the chooser here writes them in the default locale
// the programs set at their start, with the day, the month's abbreviation,
// the year and the time (German: "17. Dez. 2024 08:05"). Sizes keep the
// environment's format, as Qt writes them.
//
// Size: the chooser opens in its detail view with every column (name, size,
// type, date) at least as wide as its heading and as the widest text it can
// hold before the folder is read (the type of a folder and of a drive, the
// widest date of the locale's format: BreitesterDatumstext), and with the
// places beside the list (the computer, the home folder, places the user
// added) as wide as their widest entry; the dialog is widened by what the
// columns and the places need beyond what they have, within the screen, and
// centred again. This holds also where Qt has restored narrower places and
// columns that it kept of an earlier chooser. When a folder has been read, a column whose texts (a long
// name) need more grows, and the dialog with it, again within the screen.

class QFileDialog;
class QFontMetrics;
class QString;

// Call right after creating the dialog and choosing its file mode, before a
// file or folder is selected in it (its list is replaced here).
void RichteDateiwahlEin(QFileDialog& dialog);

// The widest date the default locale writes in the list's format (day,
// month, year, hours and minutes) in the font fm: the text of each month with
// a day of two digits, each digit the widest digit of the font.
QString BreitesterDatumstext(const QFontMetrics& fm);
