// SQLite through prepared statements only: a statement's SQL is this program's own
// text, with table and column names from its own lists, and every value is bound.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quellmar {

// A failed call, in the library's words (see sqliteFailure).
struct SqliteError : std::runtime_error {
  using std::runtime_error::runtime_error;
  SqliteError(const std::string& what, int failure) : std::runtime_error(what), code(failure) {}
  int code = 0;  // the library's extended result code; 0 for a refusal of this program's own
};

struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

// Why the last call on `db` failed; the library's own words for a file that is not
// a database and for a write that failed ("cannot write" and the system's reason)
// are made plainer.
std::string sqliteFailure(sqlite3* db);
// The last call's failure on `db`, as sqliteFailure words it, to throw.
SqliteError sqliteError(sqlite3* db);

class Statement {
 public:
  Statement(sqlite3* db, const std::string& sql);

  // A bound text or blob is not copied: it must live until the statement is done.
  void bindInteger(int index, std::int64_t value);
  void bindText(int index, std::string_view text);
  void bindBlob(int index, std::span<const std::uint8_t> bytes);
  void bindNull(int index);

  // Whether a row came; false when the statement is done.
  bool step();
  // Runs it to its end and makes it ready to run again with new values.
  void run();
  // Makes it ready to run again, however far it ran, its values still bound: one
  // left part-way holds its read of the file.
  void reset();

  std::int64_t integer(int column);
  std::string text(int column);
  bool isNull(int column);
  bool isText(int column);
  int columns();                                   // how many the statement's rows have
  std::span<const std::uint8_t> blob(int column);  // valid until the next step

 private:
  void check(int code);

  sqlite3* db_;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
};

void execute(sqlite3* db, const std::string& sql);

// The first column of the first row `sql` gives, or 0 when it gives none.
std::int64_t queryInteger(sqlite3* db, const std::string& sql);

// A name of this program's own lists, quoted as an SQL identifier.
std::string quoted(std::string_view name);

}  // namespace quellmar
