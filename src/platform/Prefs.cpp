#include "platform/Prefs.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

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
  for (int attempt = 0;; ++attempt) {
    const std::string suffix = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    if (!std::filesystem::exists(WithSuffix(file, suffix), ignored)) return WithSuffix(file, suffix);
  }
}
}  // namespace

SqlitePrefsStore::SqlitePrefsStore(std::filesystem::path file) : file_(std::move(file)) {
  std::error_code ignored;
  std::filesystem::create_directories(file_.parent_path(), ignored);
  if (Open()) return;
  if (busy_) {
    Log::Error("Preferences store " + file_.string() +
               " is in use by another program; this run keeps its progress in memory only");
    return;
  }
  if (std::filesystem::exists(file_, ignored)) SetAside();
  if (!Open()) Log::Error("Preferences store " + file_.string() + " cannot be created; progress will not be kept");
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

bool SqlitePrefsStore::Open() {
  busy_ = false;
  if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    Close();
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  // quick_check reads every page, so a damaged file is caught here rather than mid-game.
  sqlite3_stmt* check = nullptr;
  bool healthy = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
                 sqlite3_step(check) == SQLITE_ROW;
  if (healthy) {
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    healthy = verdict && std::string(reinterpret_cast<const char*>(verdict)) == "ok";
  }
  sqlite3_finalize(check);
  healthy = healthy && sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
  // Write-ahead logging: each set stays one atomic transaction, but commits need no disk
  // flush of their own (12 ms each before, more than half a frame). A crash of the game loses
  // nothing; a power cut may lose the last sets, never a half-written one.
  if (healthy) sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
  if (!healthy) {
    // A file locked by another run is not broken; it must not be moved aside.
    const int code = sqlite3_errcode(db_) & 0xff;
    busy_ = code == SQLITE_BUSY || code == SQLITE_LOCKED;
    Close();
  }
  return healthy;
}

void SqlitePrefsStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void SqlitePrefsStore::SetAside() {
  const std::filesystem::path aside = FreeAsideName(file_);
  std::error_code error;
  std::filesystem::rename(file_, aside, error);
  if (error) {
    Log::Error("Preferences store " + file_.string() + " is unreadable and could not be moved aside (" +
               error.message() + "); starting with an empty store in memory");
    return;
  }
  setAside_ = aside;
  // A leftover journal would otherwise be replayed into the new, empty store.
  for (const char* suffix : kCompanionSuffixes) {
    std::error_code ignored;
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
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(statement) == SQLITE_ROW)
      result = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)),
                           static_cast<size_t>(sqlite3_column_bytes(statement, 0)));
  }
  sqlite3_finalize(statement);
  return result;
}

void SqlitePrefsStore::Set(const std::string& key, const std::string& value) {
  if (!db_) return fallback_.Set(key, value);
  sqlite3_stmt* statement = nullptr;
  bool done = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", -1, &statement,
                                 nullptr) == SQLITE_OK;
  if (done) {
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(statement, 2, value.c_str(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    done = sqlite3_step(statement) == SQLITE_DONE;
  }
  sqlite3_finalize(statement);
  if (!done) Log::Error("Preferences store could not save '" + key + "': " + sqlite3_errmsg(db_));
}

void SqlitePrefsStore::Delete(const std::string& key) {
  if (!db_) return fallback_.Delete(key);
  sqlite3_stmt* statement = nullptr;
  bool done = false;
  if (sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(statement, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    done = sqlite3_step(statement) == SQLITE_DONE;
  }
  sqlite3_finalize(statement);
  if (!done) Log::Error("Preferences store could not delete '" + key + "': " + sqlite3_errmsg(db_));
}

namespace {
std::unique_ptr<PrefsStore>& Installed() {
  static std::unique_ptr<PrefsStore> store = std::make_unique<MemoryPrefsStore>();
  return store;
}
}  // namespace

void Prefs::Use(std::unique_ptr<PrefsStore> store) { Installed() = std::move(store); }

PrefsStore& Prefs::Store() { return *Installed(); }

bool Prefs::HasKey(const std::string& key) { return Store().Get(key).has_value(); }

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().Get(key).value_or(defaultValue);
}

void Prefs::SetString(const std::string& key, const std::string& value) { Store().Set(key, value); }

int Prefs::GetInt(const std::string& key, int defaultValue) {
  auto value = Store().Get(key);
  if (!value) return defaultValue;
  try {
    return std::stoi(*value);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

void Prefs::SetInt(const std::string& key, int value) { Store().Set(key, std::to_string(value)); }

float Prefs::GetFloat(const std::string& key, float defaultValue) {
  auto value = Store().Get(key);
  if (!value) return defaultValue;
  try {
    return std::stof(*value);
  } catch (const std::exception&) {
    return defaultValue;
  }
}

void Prefs::SetFloat(const std::string& key, float value) {
  std::ostringstream text;
  text.precision(9);
  text << value;
  Store().Set(key, text.str());
}

void Prefs::DeleteKey(const std::string& key) { Store().Delete(key); }

std::filesystem::path DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "vendaloo";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "vendaloo";
  return std::filesystem::current_path() / "vendaloo-data";
}

}  // namespace platform
