// Signals while the program runs: Ctrl-C before browsing, the signals that end
// the program from outside, and crashes. Handlers only store a flag or write
// bytes prepared in advance; the key read sees the flag and ends browsing.
#include <curses.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "screen/terminal.hpp"
#include "screen/terminal_backend.hpp"

namespace quellmar {
namespace {

constexpr const char interruptLine[] = "^C\n";

constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Whether a signal's default action ends the process and it is left to that
// action: not the ones whose default ignores, stops or continues, not the two
// that cannot be caught, and not those the program answers in its own way
// (Ctrl-C with 255, a crash restored and re-raised, a resize redrawn, job control).
bool endsByDefaultAction(int signalNumber) {
  switch (signalNumber) {
    case SIGCHLD:
    case SIGURG:
    case SIGWINCH:
#ifdef SIGINFO
    case SIGINFO:
#endif
    case SIGCONT:
    case SIGSTOP:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGKILL:
    case SIGINT:
      return false;
    default:
      break;
  }
  for (int crash : crashSignals)
    if (signalNumber == crash) return false;
  return true;
}

// Every signal that would end the program while browsing, found by walking all
// signal numbers (the real-time ones included) rather than named one by one, so
// that each gives the terminal back first. One the program was started with
// ignored (nohup) stays ignored. Filled once the terminal is taken.
int endingSignals[NSIG];
int endingSignalCount = 0;

// Touched by signal handlers: only these, and only plain stores and reads.
volatile std::sig_atomic_t pendingSignal = 0;
struct termios savedModes {};
bool modesSaved = false;
char restoreBytes[256];
std::size_t restoreLength = 0;

// Ctrl-C typed at a terminal that echoes control characters has shown "^C"
// already; then only the line end is missing.
extern "C" void onStartupInterrupt(int, siginfo_t* info, void*) {
  struct termios modes {};
  const bool echoed = info != nullptr && info->si_code == SI_KERNEL &&
                      tcgetattr(STDIN_FILENO, &modes) == 0 && (modes.c_lflag & ECHO) != 0 &&
                      (modes.c_lflag & ECHOCTL) != 0;
  const std::size_t skip = echoed ? 2 : 0;
  [[maybe_unused]] auto written =
      write(STDOUT_FILENO, interruptLine + skip, sizeof interruptLine - 1 - skip);
  _exit(255);
}

extern "C" void onEndingSignal(int signalNumber) {
  pendingSignal = signalNumber;
}

volatile std::sig_atomic_t resized = 0;

extern "C" void onResize(int) {
  resized = 1;
}

// A crash while the terminal is ours: give it back with bytes prepared in
// advance, then let the signal take its own course.
extern "C" void onCrash(int signalNumber) {
  [[maybe_unused]] auto written = write(STDOUT_FILENO, restoreBytes, restoreLength);
  if (modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &savedModes);
  std::raise(signalNumber);
}

void setHandler(int signalNumber, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;  // no SA_RESTART: a blocked read returns and the flag is seen
  sigaction(signalNumber, &action, nullptr);
}

void appendBytes(const char* value) {
  const std::size_t length = std::strlen(value);
  if (restoreLength + length > sizeof restoreBytes) return;
  std::memcpy(restoreBytes + restoreLength, value, length);
  restoreLength += length;
}

void appendCapability(const char* name) {
  const char* value = tigetstr(name);
  if (backend::usableString(value)) appendBytes(value);
}

}  // namespace

void installStartupInterrupt() {
  struct sigaction action {};
  action.sa_sigaction = onStartupInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_SIGINFO;
  sigaction(SIGINT, &action, nullptr);
}

namespace backend {

void saveTerminalModes() {
  modesSaved = tcgetattr(STDIN_FILENO, &savedModes) == 0;
}

void prepareCrashRestore() {
  restoreLength = 0;
  appendCapability("sgr0");
  appendCapability("cnorm");
  appendCapability("rmkx");
  appendCapability("rmcup");
  appendBytes(backend::bracketedPasteOff);
}

void installBrowsingSignals() {
  setHandler(SIGINT, onEndingSignal, 0);
  endingSignalCount = 0;
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
    struct sigaction current {};
    // Numbers the C library keeps for itself are refused here and left alone.
    if (!endsByDefaultAction(signalNumber) || sigaction(signalNumber, nullptr, &current) != 0 ||
        current.sa_handler == SIG_IGN)
      continue;
    endingSignals[endingSignalCount++] = signalNumber;
    setHandler(signalNumber, onEndingSignal, 0);
  }
  for (int crash : crashSignals) {
    setHandler(crash, onCrash, static_cast<int>(SA_RESETHAND));  // the top bit of the flags
  }
}

void installResizeSignal() {
  setHandler(SIGWINCH, onResize, 0);
}

bool resizeSignalled() {
  if (resized == 0) return false;
  resized = 0;
  return true;
}

void restoreDefaultSignals() {
  setHandler(SIGINT, SIG_DFL, 0);
  setHandler(SIGWINCH, SIG_DFL, 0);
  for (int n = 0; n < endingSignalCount; ++n) setHandler(endingSignals[n], SIG_DFL, 0);
  for (int signalNumber : crashSignals) setHandler(signalNumber, SIG_DFL, 0);
}

void endForPendingSignal() {
  const int signalNumber = pendingSignal;
  if (signalNumber == 0) return;
  if (signalNumber == SIGINT) throw TerminalEnd{255, 0};
  throw TerminalEnd{128 + signalNumber, signalNumber};
}

}  // namespace backend
}  // namespace quellmar
