// The least a curses program showing one page can cost, for the memory benchmark:
// it takes the terminal as the viewer does, fills 80 x 25 cells in every colour
// pair the viewer defines, waits for a key and gives the terminal back.
#include <curses.h>

#include <clocale>

int main() {
  std::setlocale(LC_ALL, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) return 1;
  set_term(screen);
  raw();
  noecho();
  keypad(stdscr, TRUE);
  start_color();
  for (short pair = 1; pair < 128 && pair < COLOR_PAIRS; ++pair) {
    init_pair(pair, static_cast<short>(pair % 16), static_cast<short>(pair / 16));
  }
  for (int row = 0; row < 25; ++row) {
    for (int column = 0; column < 80; ++column) {
      const wchar_t text[2] = {static_cast<wchar_t>(0x2500 + (row * 80 + column) % 128), L'\0'};
      cchar_t shown;
      setcchar(&shown, text, A_NORMAL, static_cast<short>((row * 80 + column) % 128), nullptr);
      mvadd_wch(row, column, &shown);
    }
  }
  refresh();
  getch();
  endwin();
  delscreen(screen);
  return 0;
}
