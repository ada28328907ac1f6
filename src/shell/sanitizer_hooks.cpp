// Built into the viewer only with the sanitizers (QUELLMAR_SANITIZE), under gcc and
// clang alike: the sanitizer runtimes read these hooks at start, so every run of the
// program, in CI or by hand, gets them without options in the environment.

// curses keeps a block it allocated when newterm fails on an unknown terminal type;
// it is not ours to free, and the program ends right after.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:new_prescr\n";
}

// The list of suppressions used would end up on the player's terminal.
extern "C" const char* __asan_default_options() {
  return "print_suppressions=0";
}
