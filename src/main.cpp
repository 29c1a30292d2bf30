// Entry point of the client; the engine runtime takes over from here.
int main()
{
    return 0;
}
