#pragma once
// Prefs: the key-value preferences store. The game talks to Prefs; where the values live
// (an SQLite file, or memory in tests) is the store installed with Prefs::Use.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace platform {

// A set (a value) or a delete (none) of one key.
using PrefsChange = std::pair<std::string, std::optional<std::string>>;

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;
  virtual std::optional<std::string> Get(const std::string& key) const = 0;
  virtual void Set(const std::string& key, const std::string& value) = 0;
  virtual void Delete(const std::string& key) = 0;
  // Several changes that land together or not at all; a store without transactions applies
  // them one by one.
  virtual void Write(const std::vector<PrefsChange>& changes);
};

class MemoryPrefsStore : public PrefsStore {
 public:
  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;

 private:
  std::map<std::string, std::string> values_;
};

// One SQLite file. Each set is its own transaction, so a crash never leaves half a record.
// Only a file that is not a database, is corrupt or has another table layout is renamed aside
// (never overwritten) and replaced by a new one. A file locked by another run is left alone and
// this run keeps its values in memory. Any other failure (a full or read-only disk, a path too
// long) leaves the file untouched: the reason is logged, the run goes on in memory with what
// could be read, and each later set tries the file again.
class SqlitePrefsStore : public PrefsStore {
 public:
  explicit SqlitePrefsStore(std::filesystem::path file);
  ~SqlitePrefsStore() override;
  SqlitePrefsStore(const SqlitePrefsStore&) = delete;
  SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Delete(const std::string& key) override;
  // One transaction: a crash leaves either every change or none.
  void Write(const std::vector<PrefsChange>& changes) override;

  const std::filesystem::path& file() const { return file_; }
  // Where a broken file was moved, if one was.
  const std::optional<std::filesystem::path>& setAside() const { return setAside_; }
  // False while the values live in memory only.
  bool usesFile() const { return db_ != nullptr; }
  // Called after each set, delete or batch whose transaction reached the file (the web build
  // copies the file to the browser's storage then).
  void OnWritten(std::function<void()> callback) { onWritten_ = std::move(callback); }

 private:
  enum class OpenResult { Opened, Busy, Broken, Failed };
  OpenResult Open();
  void Close();
  void SetAside();
  void ReadIntoMemory();
  bool TryFileAgain();
  bool Apply(const PrefsChange& change);

  std::filesystem::path file_;
  std::optional<std::filesystem::path> setAside_;
  sqlite3* db_ = nullptr;
  std::string failure_;                                        // SQLite's reason for the last failed open
  bool retry_ = false;                                         // the file failed for a reason a later set may not meet
  MemoryPrefsStore fallback_;                                  // the values while there is no file
  std::map<std::string, std::optional<std::string>> unsaved_;  // sets and deletes the file has not seen
  std::function<void()> onWritten_;
};

class Prefs {
 public:
  static void Use(std::unique_ptr<PrefsStore> store);
  static PrefsStore& Store();

  static bool HasKey(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetString(const std::string& key, const std::string& value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static void DeleteKey(const std::string& key);
};

// While one lives, Prefs collects its sets and deletes (and reads them back) and hands them to
// the store as one Write when the outermost batch ends: a change of two records that belong
// together (money and the claim that paid it) is stored whole or not at all.
class PrefsBatch {
 public:
  PrefsBatch();
  ~PrefsBatch();
  PrefsBatch(const PrefsBatch&) = delete;
  PrefsBatch& operator=(const PrefsBatch&) = delete;

  static bool Open();
};

// $XDG_DATA_HOME/vendaloo, else ~/.local/share/vendaloo; --data-dir overrides it.
std::filesystem::path DefaultDataDirectory();

}  // namespace platform
