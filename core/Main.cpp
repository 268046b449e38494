/*
 * Prints one fixed line to standard output and reports success.
 */
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("tycoonrow");
    return 0;
}
