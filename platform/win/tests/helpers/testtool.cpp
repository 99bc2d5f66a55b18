// A tool for the launcher's tests: writes what it was given into "report.txt" in its working folder (one argument
// a line, then the secret it read on standard input), then reports ready unless its first argument is "--silent".
#include "win/launcher.h"
#include "win/wtext.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv)
{
    const std::string secret = win::toUtf8(win::readLaunchSecret());
    FILE* f = std::fopen("report.tmp", "w");
    if (!f) return 1;
    for (int i = 1; i < argc; ++i) std::fprintf(f, "arg:%s\n", argv[i]);
    std::fprintf(f, "secret:%s\n", secret.c_str());
    std::fclose(f);
    std::rename("report.tmp", "report.txt");
    if (argc > 1 && std::strcmp(argv[1], "--silent") == 0) {
        // other lines, never the ready one, until the starter stops reading (the write then ends the tool)
        for (int i = 0; i < 500; ++i) {
            if (write(STDOUT_FILENO, "busy\n", 5) != 5) return 0;
            usleep(20000);
        }
        return 0;
    }
    win::announceReady();
    return 0;
}
