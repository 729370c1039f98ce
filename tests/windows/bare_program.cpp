// A Windows program without a manifest: the program file checks must refuse it.
int main() { return 0; }
