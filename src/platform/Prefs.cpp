/*
 * Stores preferences as text by key, in memory or in an SQLite file, and gives typed access to
 * them through Prefs. Reads and changes go to the installed store, unless a PrefsBatch is open:
 * then changes gather in a pending map that reads consult first, and the outermost batch writes
 * them together when it ends. In the SQLite store a null db_ means the file is not in use, and
 * reads and writes turn to fallback_. Changes made in that state are also noted in unsaved_, so
 * that they can reach the file if a later attempt opens it.
 */
#include "platform/Prefs.h"

#include <sqlite3.h>

#include <cassert>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "platform/Log.h"

namespace platform {

std::optional<std::string> MemoryPrefsStore::Get(const std::string& key) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

void MemoryPrefsStore::Set(const std::string& key, const std::string& value) { values_[key] = value; }

void MemoryPrefsStore::Delete(const std::string& key) { values_.erase(key); }

namespace {
// SQLite's companion files, which must follow the database wherever it goes.
const char* const kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  std::filesystem::path result = file;
  result += suffix;
  return result;
}

// A name next to the file that nothing uses yet, so an earlier broken copy is never replaced.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
  const auto stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string base = ".broken-" + std::to_string(stamp);
  std::error_code ignored;
  // The first free name wins: with a stamp of 100 it tries ".broken-100", then ".broken-100-1",
  // then ".broken-100-2".
  for (int attempt = 0;; ++attempt) {
    const std::string suffix = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (!std::filesystem::exists(WithSuffix(file, suffix), ignored)) return WithSuffix(file, suffix);
  }
}
}  // namespace

namespace {
// A file that is not a database, or a damaged one; anything else is not the file's fault.
bool MeansBroken(int code) { return (code & 0xff) == SQLITE_NOTADB || (code & 0xff) == SQLITE_CORRUPT; }
// The low byte is SQLite's primary result code; extended codes add detail above it.
// SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, which is SQLITE_BUSY.
bool MeansBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

// Runs one statement and hands each row to `row`; the SQLite result code of the run.
int Query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
  sqlite3_stmt* statement = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  // A good prepare enters the loop, and each step then yields a row, SQLITE_DONE or an error. If
  // the prepare failed, the loop is skipped and finalizing the null statement does nothing.
  while (code == SQLITE_OK || code == SQLITE_ROW) {
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW) row(statement);
  }
  sqlite3_finalize(statement);
  return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string Column(sqlite3_stmt* statement, int column) {
  // The text is fetched before its byte count, so that the count belongs to the UTF-8 form. An SQL
  // NULL becomes an empty string.
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text),
                            static_cast<size_t>(sqlite3_column_bytes(statement, column)))
              : std::string();
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) {
  // An absolute path: a name starting with "file:" must never be read as an SQLite URI.
  std::error_code error;
  file_ = std::filesystem::absolute(file, error);
  if (error) file_ = std::move(file);
  // An error here is not checked, because a missing directory makes Open fail and is reported from
  // there.
  std::filesystem::create_directories(file_.parent_path(), error);
  // The result decides how the run goes on. Busy leaves the file alone and does not ask for a
  // retry, Broken moves the file away and opens a new one, and any remaining failure sets retry_
  // and loads what can still be read.
  OpenResult result = Open();
  if (result == OpenResult::Busy) {
    Log::Error("Preferences store " + file_.string() +
               " is in use by another program; this run keeps its progress in memory only");
    return;
  }
  if (result == OpenResult::Broken) {
    SetAside();
    // Without a successful rename the damaged file is still in place, so opening again would only
    // meet it once more.
    if (!setAside_) return;
    result = Open();
  }
  if (result == OpenResult::Opened) return;
  retry_ = true;
  ReadIntoMemory();
  Log::Error("Preferences store " + file_.string() + " cannot be used (" + failure_ + "); progress will not be kept");
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

// Leaves db_ set only when every check has passed. Each failure closes the handle and keeps its
// reason in failure_, so the other methods can take a non-null db_ as a usable store.
SqlitePrefsStore::OpenResult SqlitePrefsStore::Open() {
  Close();
  int code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  const auto fail = [&](OpenResult result, const std::string& reason) {
    failure_ = reason;
    Close();
    return result;
  };
  const auto failOn = [&](int failedCode) {
    // The message is copied before fail closes the handle that owns it. SQLite normally gives a
    // handle even when opening fails; the code's general text serves when there is none.
    const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(failedCode);
    if (MeansBusy(failedCode)) return fail(OpenResult::Busy, reason);
    return fail(MeansBroken(failedCode) ? OpenResult::Broken : OpenResult::Failed, reason);
  };
  if (code != SQLITE_OK) return failOn(code);
  // SQLite may open a write-protected file for reading only although writing was asked for, so
  // success alone does not prove that saving will work.
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(OpenResult::Failed, "the file is read-only");
  // Lets the statements below wait up to two seconds for another program's lock before they report
  // busy.
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page, so a damaged file is caught here rather than mid-game.
  std::string verdict;
  // A sound database answers with the single row "ok"; otherwise the first problem found is kept
  // for the message.
  code = Query(db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
    if (verdict.empty()) verdict = Column(row, 0);
  });
  if (code != SQLITE_OK) return failOn(code);
  if (verdict != "ok") return fail(OpenResult::Broken, "quick_check: " + verdict);
  // The layout must be the one this game writes: a prefs table of (key TEXT primary key, value
  // TEXT), or an empty database to create it in.
  std::vector<std::string> columns;
  // Gives one text per column, made of name, type and position in the primary key, such as "key
  // TEXT 1". A table that does not exist gives no rows rather than an error.
  code = Query(db_, "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info('prefs')",
               [&](sqlite3_stmt* row) { columns.push_back(Column(row, 0)); });
  if (code != SQLITE_OK) return failOn(code);
  if (columns.empty()) {
    // No prefs table is fine only in an empty database. One with other content belongs to
    // something else, so it is refused instead of getting a table added.
    int tables = 0;
    code = Query(db_, "SELECT count(*) FROM sqlite_schema",
                 [&](sqlite3_stmt* row) { tables = sqlite3_column_int(row, 0); });
    if (code != SQLITE_OK) return failOn(code);
    if (tables > 0) return fail(OpenResult::Broken, "it holds other tables than the preferences");
    code =
        sqlite3_exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return failOn(code);
  } else if (columns != std::vector<std::string>{"key TEXT 1", "value TEXT 0"}) {
    return fail(OpenResult::Broken, "its prefs table has another layout");
  }
  // Write-ahead logging: each set stays one atomic transaction, but commits need no disk
  // flush of their own (12 ms each before, more than half a frame). A crash of the game loses
  // nothing; a power cut may lose the last sets, never a half-written one.
  code = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failOn(code);
  failure_.clear();
  return OpenResult::Opened;
}

void SqlitePrefsStore::ReadIntoMemory() {
  // What the player had stays visible to this run even when the file cannot be written.
  sqlite3* reader = nullptr;
  if (sqlite3_open_v2(file_.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    Query(reader, "SELECT key, value FROM prefs",
          [&](sqlite3_stmt* row) { fallback_.Set(Column(row, 0), Column(row, 1)); });
  // A failed open can still leave a handle to release, and closing null does nothing.
  sqlite3_close(reader);
}

// Write calls this after each change made without the file, so recovery needs no timer. True means
// db_ is usable; false means no retry is wanted or the open failed again.
bool SqlitePrefsStore::TryFileAgain() {
  if (db_) return true;
  if (!retry_ || Open() != OpenResult::Opened) return false;
  retry_ = false;
  Log::Info("Preferences store " + file_.string() + " can be written again");
  // What was saved in the meantime goes to the file together.
  const std::vector<PrefsChange> pending(unsaved_.begin(), unsaved_.end());
  // Open has set db_ by now, so Write sends the copied list to the file. Each key holds its last
  // change only: setting a to 1 and then to 2 writes just 2.
  unsaved_.clear();
  Write(pending);
  return true;
}

// Resetting db_ makes a second call harmless and switches Get and Write to memory.
void SqlitePrefsStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::SetAside() {
  const std::filesystem::path aside = FreeAsideName(file_);
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    // Stops later writes from opening the damaged file again.
    retry_ = false;
    Log::Error("Preferences store " + file_.string() + " is unreadable (" + failure_ +
               ") and could not be moved aside (" + error.message() + "); progress will not be kept");
    return;
  }
  // Tells the constructor that the old name is free for a new store.
  setAside_ = aside;
  // A leftover journal would otherwise be replayed into the new, empty store.
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code ignored;
    // The companions take the new base name, so "p.db-wal" becomes "p.db.broken-100-wal" and
    // SQLite still finds it beside the kept copy.
    if (std::filesystem::exists(WithSuffix(file_, suffix), ignored))
      std::filesystem::rename(WithSuffix(file_, suffix), WithSuffix(aside, suffix), ignored);
  }
  Log::Error("Preferences store " + file_.string() + " is unreadable; kept it as " + aside.string() +
             " and started with an empty store");
}

std::optional<std::string> SqlitePrefsStore::Get(const std::string& key) const {
  if (!db_) return fallback_.Get(key);
  sqlite3_stmt* statement = nullptr;
  std::optional<std::string> result;
  if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW)
      result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
  }
  // The value was copied into result above, because finalizing frees the text that SQLite
  // returned.
  sqlite3_finalize(statement);
  return result;
}

// A change with a value inserts or replaces the row; one without a value deletes it. Deleting a
// key that is not stored also counts as done.
bool SqlitePrefsStore::Apply(const PrefsChange& change) {
  const auto& [key, value] = change;
  sqlite3_stmt* statement = nullptr;
  const char* sql =
      value ? "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)" : "DELETE FROM prefs WHERE key = ?1";
  bool done = sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) sqlite3_bind_text(statement, 2, value->c_str(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    done = sqlite3_step(statement) == SQLITE_DONE;
  }
  sqlite3_finalize(statement);
  if (!done)
    Log::Error("Preferences store could not " + std::string(value ? "save '" : "delete '") + key +
               "': " + sqlite3_errmsg(db_));
  return done;
}

void SqlitePrefsStore::Set(const std::string& key, const std::string& value) { Write({{key, value}}); }

void SqlitePrefsStore::Delete(const std::string& key) { Write({{key, std::nullopt}}); }

// Without the file, changes go to memory and are noted for later. With it, a single change runs as
// its own transaction, and several run inside one, so either all of them are stored or none.
// onWritten_ is called only after the file has accepted the changes.
void SqlitePrefsStore::Write(const std::vector<PrefsChange>& changes) {
  if (!db_) {
    for (const auto& [key, value] : changes) {
      if (value)
        fallback_.Set(key, *value);
      else
        fallback_.Delete(key);
      // Deletions are noted too, as an empty optional; otherwise the key would still be in the
      // file after recovery.
      unsaved_[key] = value;
    }
    // Comes after the loop so that a successful retry carries these changes as well.
    TryFileAgain();
    return;
  }
  if (changes.size() == 1) {
    if (Apply(changes.front()) && onWritten_) onWritten_();
    return;
  }
  // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows up before any
  // change is applied.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("Preferences store could not start a transaction: ") + sqlite3_errmsg(db_));
    return;
  }
  for (const PrefsChange& change : changes)
    if (!Apply(change)) {
      // Undoes the changes already applied from this list.
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return;
    }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    Log::Error(std::string("Preferences store could not commit: ") + sqlite3_errmsg(db_));
    // A commit that fails as busy leaves the transaction open, and the next BEGIN would then be
    // refused.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  if (onWritten_) onWritten_();
}

// Applies the changes one by one in the given order, with no transaction around them.
void PrefsStore::Write(const std::vector<PrefsChange>& changes) {
  for (const auto& [key, value] : changes) {
    if (value)
      Set(key, *value);
    else
      Delete(key);
  }
}

namespace {
// Starts with a memory store, so Prefs can be used before any call to Use.
std::unique_ptr<PrefsStore>& Installed() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  return store;
}

// The changes of the open batches, by key; none while no batch is open.
int batchDepth = 0;
// An empty optional here is a pending deletion, which differs from a key that has no entry.
std::map<std::string, std::optional<std::string>>& Pending() {
  static std::map<std::string, std::optional<std::string>> pending;
  return pending;
}

std::optional<std::string> Read(const std::string& key) {
  // A pending deletion is found and returned as no value, so the key reads as missing although the
  // store still has it until the batch ends.
  if (batchDepth > 0)
    if (auto found = Pending().find(key); found != Pending().end()) return found->second;
  return Prefs::Store().Get(key);
}

void Change(const std::string& key, std::optional<std::string> value) {
  if (batchDepth > 0) {
    Pending()[key] = std::move(value);
    return;
  }
  if (value)
    Prefs::Store().Set(key, *value);
  else
    Prefs::Store().Delete(key);
}
}  // namespace

// Destroys the previous store, so references from Store() end here. The new one must not be null,
// since Store() dereferences it. Changes pending in an open batch will go to the new store.
void Prefs::Use(std::unique_ptr<PrefsStore> store) { Installed() = std::move(store); }

PrefsStore& Prefs::Store() { return *Installed(); }

bool Prefs::HasKey(const std::string& key) { return Read(key).has_value(); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Read(key).value_or(defaultValue);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Change(key, value); }

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto value = Read(key);
  if (!value) return defaultValue;
  try {
    // Reads a leading whole number, so "12abc" gives 12. Text without one, or a number beyond int,
    // throws and gives the default.
    return std::stoi(*value);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

void Prefs::SetInt(const std::string& key, int value) { Change(key, std::to_string(value)); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  auto value = Read(key);
  if (!value) return defaultValue;
  try {
    return std::stof(*value);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

void Prefs::SetFloat(const std::string& key, float value) {
  std::ostringstream text;
  // Nine significant digits are enough to bring back any float exactly; 0.1f is stored as
  // "0.100000001".
  text.precision(9);
  text << value;
  Change(key, text.str());
}

void Prefs::DeleteKey(const std::string& key) { Change(key, std::nullopt); }

PrefsBatch::PrefsBatch() { ++batchDepth; }

PrefsBatch::~PrefsBatch() {
  assert(batchDepth > 0);
  // Only the outermost batch writes. With two open, the inner one lowers the depth from 2 to 1 and
  // leaves its changes pending.
  if (--batchDepth > 0) return;
  std::vector<PrefsChange> changes(Pending().begin(), Pending().end());
  // Emptied before the write, with the depth already 0, so a callback from the store can use Prefs
  // or open a new batch without meeting these changes again.
  Pending().clear();
  if (!changes.empty()) Prefs::Store().Write(changes);
}

bool PrefsBatch::Open() { return batchDepth > 0; }

// A variable that is set but empty counts as unset, and the working directory is the last resort.
// Only the path is built; nothing is created here.
std::filesystem::path DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vendaloo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vendaloo";
  return std::filesystem::current_path() / "vendaloo-data";
}

}  // namespace platform
