// The floor of a list's loading: one pass over the file as `wc -l` makes it, reading a megabyte at
// a time into the same buffer and finding each line end with memchr. Prints the milliseconds it
// took:
//   floorpass FILE
//   floor <ms> <lines>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: floorpass FILE\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    std::FILE *file = std::fopen(argv[1], "rb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<char> buffer(1 << 20);
    long long lines = 0;
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), file)) > 0;) {
        const char *at = buffer.data();
        const char *end = at + read;
        while ((at = static_cast<const char *>(std::memchr(at, '\n', std::size_t(end - at))))) {
            ++lines;
            ++at;
        }
    }
    std::fclose(file);
    const std::chrono::duration<double, std::milli> took
            = std::chrono::steady_clock::now() - started;
    std::printf("floor %.1f %lld\n", took.count(), lines);
    return 0;
}
