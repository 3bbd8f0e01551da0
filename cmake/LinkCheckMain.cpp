// Linked with one whole library; never run.
int main()
{
    return 0;
}
