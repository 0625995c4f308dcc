// A stand-in for the launched program: it writes its arguments, one a line, to
// "<pid>.txt" in the folder named by its first argument, and exits. The file is written
// under another name and renamed, so a reader never sees half of it.
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string folder = argv[1];
    const std::string base = folder + "/" + std::to_string(getpid());
    const std::string part = base + ".part";
    std::FILE *f = std::fopen(part.c_str(), "w");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(f, "%s\n", argv[i]);
    if (std::fclose(f) != 0)
        return 1;
    return std::rename(part.c_str(), (base + ".txt").c_str()) == 0 ? 0 : 1;
}
