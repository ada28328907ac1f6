// Reading a history database, for the viewer: the turns it keeps and a kept turn's
// file, read back byte for byte. Open it first with openHistory(path,
// HistoryAccess::read), which checks that it is one of ours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "history/history_open.hpp"

namespace quellmar {

// Several reads as one read of the file: what they give is of one moment, even with
// an import adding a turn meanwhile, and the file is locked once rather than for
// each statement. Held only while the reads run, never while browsing, so that an
// import does not wait for the viewer. Ends when it goes out of scope.
class ReadTogether {
 public:
  explicit ReadTogether(const OpenedHistory& history);
  ~ReadTogether();
  ReadTogether(const ReadTogether&) = delete;
  ReadTogether& operator=(const ReadTogether&) = delete;

 private:
  sqlite3* db_ = nullptr;  // null when it could not begin: each read then stands alone
};

struct KeptTurn {
  int player = 0;
  int turn = 0;
  std::string timestamp;  // the turn's date and time as the file gives it
  bool fileKept = false;  // its file's bytes are kept (added by a program of version 2 on)
};

// Every turn in the database, by player, then turn; with `onlyPlayer` above 0 only
// that player's and, when it has none, one turn of each other player (enough to
// name them). Gives the error text (naming the file) for an "Error: " line, or an
// empty text.
std::string readKeptTurns(const OpenedHistory& history, std::vector<KeptTurn>& turns,
                          int onlyPlayer = 0);

// The file of the player's turn as it was added, into `bytes`; empty when the
// database holds that turn without its file, or not at all. Gives the error text
// or an empty text.
std::string readKeptTurnFile(const OpenedHistory& history, int player, int turn,
                             std::vector<std::uint8_t>& bytes);

// A kept turn's file opened for reading pieces of it, so that a page that needs one
// section of each turn does not read the whole of every file. What finds the file
// is prepared once for the history's connection and reset after each open: between
// opens it holds no read of the file, and an open file holds one until it closes.
class KeptTurnPieces {
 public:
  KeptTurnPieces() = default;
  KeptTurnPieces(const KeptTurnPieces&) = delete;
  KeptTurnPieces& operator=(const KeptTurnPieces&) = delete;
  ~KeptTurnPieces();

  // Gives the error text or an empty text; kept() is false when the database holds
  // the turn without its file, or not at all. The history must outlive the pieces.
  std::string open(const OpenedHistory& history, int player, int turn);
  bool kept() const { return blob_ != nullptr; }
  std::size_t size() const;  // of the whole file
  // The bytes at `offset`; false when they cannot be read or lie outside the file.
  bool read(std::size_t offset, std::span<std::uint8_t> into) const;

 private:
  sqlite3_blob* blob_ = nullptr;
};

}  // namespace quellmar
