// A stand-in for the programs the shell starts. Copied under a program's name
// ("moltu2", "dravolinek", ...) into a folder of a test, it appends one line
// to the log file named by the environment variable ATTRAPPE_PROTOKOLL: its
// name (its file name), its working folder and its arguments, separated by
// tabs. It then follows the plan file <log>.<name> when there is one, line by
// line:
//   schreibe <path> <text>   writes the text (relative: to the working folder)
//   warte <ms>               waits
//   ende <code>              ends with the code
// and ends with 0.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string name = argv[0];
    name = name.substr(name.find_last_of('/') + 1);
    const char* protokoll = std::getenv("ATTRAPPE_PROTOKOLL");
    if (!protokoll)
        return 0;
    char ordner[4096] = {};
    if (!getcwd(ordner, sizeof ordner))
        ordner[0] = '\0';
    {
        std::ofstream log(protokoll, std::ios::app | std::ios::binary);
        log << name << '\t' << ordner;
        for (int i = 1; i < argc; ++i)
            log << '\t' << argv[i];
        log << '\n';
    }
    std::ifstream plan(std::string(protokoll) + "." + name);
    std::string zeile;
    while (std::getline(plan, zeile)) {
        std::istringstream z(zeile);
        std::string befehl;
        z >> befehl;
        if (befehl == "schreibe") {
            std::string pfad;
            z >> pfad;
            std::string text;
            std::getline(z, text);
            if (!text.empty() && text[0] == ' ')
                text.erase(0, 1);
            std::ofstream(pfad, std::ios::binary) << text;
        } else if (befehl == "warte") {
            int ms = 0;
            z >> ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        } else if (befehl == "ende") {
            int code = 0;
            z >> code;
            return code;
        }
    }
    return 0;
}
