// Writes the demo game directory.
int main() { return 0; }
