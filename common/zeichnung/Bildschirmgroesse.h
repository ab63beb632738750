#pragma once
// The screen size the shell keeps for the editors in WDEV (working folder):
// two decimal integers, the width and the height of the graphics window in
// pixels, separated by white space. Both editors read it at start-up.

#include <string>

// ScreenWidth and ScreenHeight of the drawing library from WDEV in the given
// folder (ending in "/"); 640 by 480 when WDEV is missing or does not begin
// with two whole numbers from 0 to 2147483647.
void LeseWdev(const std::string& programmverzeichnis);
