#include <cstdio>

int main()
{
    std::puts("The price checker has no window yet.");
    return 0;
}
