// A stand-in for the click-script program: accepts its command line (START, the filled script, ZAHL1,
// TEXT1, ZAHL2, TEXT2) and writes every argument on a line of its own to the file named by the
// environment variable KLICKWERK_RECEIVED, else to the filled script's path followed by ".received".
// Built with the project for tests and trials; never installed.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char* argv[]) {
    if (argc < 3)
        return 2;
    const char* named = std::getenv("KLICKWERK_RECEIVED");
    const std::string path = named ? named : std::string(argv[2]) + ".received";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(file, "%s\n", argv[i]);
    return std::fclose(file) == 0 ? 0 : 1;
}
