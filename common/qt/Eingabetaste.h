#pragma once
// Return and Enter alike under every desktop theme.
//
// Qt lets the platform theme name the keys that press a button. Qt's own
// theme names Space (and Select); a GTK desktop theme adds Return and Enter.
// Under such a theme a focused check box or radio button toggles on Return,
// a push button that is not the dialog's default is clicked (the "Ende" of
// a dialog ends the program), a closed combo box opens its list, and a
// group box, checkable or not, takes the key as if it were its own, so that
// Return typed into a field inside a group box never reaches the dialog, and
// neither its default button nor its own handling of Return acts.
//
// The programs answer Return and Enter as their dialogs do under Qt's own
// theme, whatever the desktop: these keys pass by group boxes, check boxes,
// radio buttons, tool buttons, push buttons that do not press themselves on
// Return (Qt's auto-default and default buttons do, under every theme) and
// combo boxes without a field of their own, on to the widget's parent, as
// Qt's own theme lets them pass. Every other widget (fields, tables and
// their editors, lists, an open combo list) gets them as ever.
//
// The keys pass on only after every filter of the program has seen them:
// the application's filters (a run's input block, a key prompt, the
// accelerators) and the filters a window installs on its buttons (a dialog
// whose OK button takes Return itself).

// Installs this for the whole application: once, at the start, right after
// the application object; it covers the widgets created from then on.
void RichteEingabetasteEin();
