#include <cstdio>

int main() {
    std::puts("Harrowline " HARROWLINE_VERSION);
    return 0;
}
