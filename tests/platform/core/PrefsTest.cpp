/*
 * Runs the preferences store against real SQLite files in a temporary directory of its own for
 * each fixture test. Most checks write through one store and read through another opened on the
 * same path, so the compared values come from the file and not from the memory of the first. Files
 * that are broken, locked or out of reach are planted first, and the store's reaction is read from
 * its state, its log lines and the directory. The typed accessors and batches work on a store
 * installed for the whole process, which the fixture replaces after each test.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prefs.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are for exact comparison. A file that cannot be opened reads
// as an empty string, so a comparison with real content fails instead of throwing.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Replaces what the file held, but does not create its folder, so callers make that first. The
// stream closes on return, which puts the bytes in the file before a store opens it.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
}

// The directory has to exist, since the iterator throws otherwise. The order of the result is
// unspecified.
std::vector<fs::path> SetAsideFiles(const fs::path& directory) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(directory))
    if (entry.path().filename().string().find(".broken-") != std::string::npos) found.push_back(entry.path());
  return found;
}

class PrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep tests that run at the same time apart. The directory is
    // only cleared here, not created: a store makes its own folder, while a test that plants a
    // file has to create it first.
    directory_ = fs::temp_directory_path() /
                 ("vendaloo-prefs-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
    fs::remove_all(directory_);
    Log::SetQuiet(true);
  }
  void TearDown() override {
    Log::SetQuiet(false);
    // The installed store outlives the test that set it, so a memory store takes its place before
    // the directory with the SQLite file is deleted.
    Prefs::Use(std::make_unique<MemoryPrefsStore>());
    fs::remove_all(directory_);
  }
  fs::path file() const { return directory_ / "prefs.sqlite"; }
  fs::path directory_;
};

TEST_F(PrefsTest, ValuesSurviveAReopenOfTheSameFile) {
  {
    SqlitePrefsStore store(file());
    store.Set("saveKey", R"({"money":10})");
    store.Set("gone", "x");
    store.Set("saveKey", R"({"money":25,"name":"ünïcode"})");
    store.Delete("gone");
  }
  // The first store is closed by now, so these answers come from the file: the later Set replaced
  // 10 by 25, and a deleted key reads as nullopt, not as an empty string.
  SqlitePrefsStore reopened(file());
  EXPECT_EQ(reopened.Get("saveKey"), std::optional<std::string>(R"({"money":25,"name":"ünïcode"})"));
  EXPECT_EQ(reopened.Get("gone"), std::nullopt);
  EXPECT_FALSE(reopened.setAside());
  EXPECT_TRUE(SetAsideFiles(directory_).empty());
}

// The game may be killed at any moment: what a set wrote is there on the next start.
TEST_F(PrefsTest, ASetSurvivesTheProcessDyingWithoutClosingTheStore) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* store = new SqlitePrefsStore(file());  // never closed
    store->Set("saveKey", "written just before the end");
    // _exit runs no destructors and no exit handlers, so only what Set itself brought into the
    // file can be found by the parent.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(SqlitePrefsStore(file()).Get("saveKey"), std::optional<std::string>("written just before the end"));
}

// Cases of broken files: each is kept byte for byte under a new name, and the store starts empty.
TEST_F(PrefsTest, ABrokenFileIsKeptAsideAndTheStoreStartsEmpty) {
  // The explicit length of 16 keeps the zero byte that ends the signature. With the 4080 filler
  // bytes the second file is 4096 bytes long and begins like a database, so looking at the
  // signature alone would not reveal the damage.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"not a database", "this is not an sqlite file, just some text that happens to be long enough"},
      {"damaged header", std::string("SQLite format 3\0", 16) + std::string(4080, '\x7f')},
  };
  for (const auto& [label, bytes] : cases) {
    SCOPED_TRACE(label);
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    WriteFile(file(), bytes);
    // The capture has to exist before the store, which reports the broken file from its
    // constructor.
    LogCapture log;
    SqlitePrefsStore store(file());
    ASSERT_TRUE(store.setAside());
    EXPECT_EQ(ReadFile(*store.setAside()), bytes);
    EXPECT_EQ(store.Get("saveKey"), std::nullopt);
    store.Set("saveKey", "fresh");
    EXPECT_EQ(store.Get("saveKey"), std::optional<std::string>("fresh"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, "Preferences store " + file().string() + " is unreadable; kept it as " +
                                       store.setAside()->string() + " and started with an empty store");
  }
}

// Both files are set aside from the same path within moments, so the second needs a name of its
// own even then. A rename onto the first name would leave one entry in the list below instead of
// two.
TEST_F(PrefsTest, ASecondBrokenFileNeverReplacesTheFirstOne) {
  fs::create_directories(directory_);
  WriteFile(file(), "first broken file, not a database at all, padded out a bit");
  { SqlitePrefsStore first(file()); }
  fs::remove(file());
  WriteFile(file(), "second broken file, also not a database, padded out as well");
  { SqlitePrefsStore second(file()); }
  std::vector<std::string> kept;
  for (const fs::path& path : SetAsideFiles(directory_)) kept.push_back(ReadFile(path));
  // Directory order is unspecified; sorting makes the comparison independent of it.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first broken file, not a database at all, padded out a bit",
                                            "second broken file, also not a database, padded out as well"}));
}

TEST_F(PrefsTest, AFileLockedByAnotherRunIsLeftAlone) {
  {
    // Starting from a good database with a value in it leaves the lock as the only thing that can
    // go wrong below, and gives the last check something to find.
    SqlitePrefsStore original(file());
    original.Set("saveKey", "kept");
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // Readers get past an ordinary write in WAL mode; exclusive locking mode shuts them out.
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    LogCapture log;
    SqlitePrefsStore locked(file());
    EXPECT_FALSE(locked.setAside());
    EXPECT_TRUE(log.Contains("Preferences store " + file().string() +
                             " is in use by another program; this run keeps its progress in memory only"));
  }
  // In exclusive locking mode the end of the transaction does not give the file lock back; closing
  // the connection does, and the final read depends on that.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(SetAsideFiles(directory_).empty());
  EXPECT_EQ(SqlitePrefsStore(file()).Get("saveKey"), std::optional<std::string>("kept"));
}

// Files that are databases of something else are set aside like broken ones.
TEST_F(PrefsTest, AFileWithAnotherTableLayoutIsKeptAside) {
  // Both are valid SQLite databases. The first has no prefs table and the second has one with
  // other columns, so finding a table of the right name is not enough to accept a file.
  for (const char* schema : {"CREATE TABLE scores (name TEXT, points INTEGER)",
                             "CREATE TABLE prefs (key TEXT PRIMARY KEY, value INTEGER, extra TEXT)"}) {
    SCOPED_TRACE(schema);
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    SqlitePrefsStore store(file());
    EXPECT_TRUE(store.setAside());
    EXPECT_TRUE(store.usesFile());
    store.Set("saveKey", "fresh");
    // The first store is still open here, so the second connection sees the value only if Set has
    // committed it.
    EXPECT_EQ(SqlitePrefsStore(file()).Get("saveKey"), std::optional<std::string>("fresh"));
  }
}

// A file that cannot be used for another reason than its content is left as it is; the run
// keeps what it could read in memory, says why, and tries the file again at the next save.
TEST_F(PrefsTest, AFileThatCannotBeOpenedIsLeftAloneAndALaterSaveRetries) {
  // Its folder's place is taken by a file: nothing can be opened until that is gone.
  fs::create_directories(directory_);
  WriteFile(directory_ / "data", "in the way");
  const fs::path blocked = directory_ / "data" / "prefs.sqlite";
  LogCapture log;
  SqlitePrefsStore store(blocked);
  EXPECT_FALSE(store.usesFile());
  EXPECT_FALSE(store.setAside());
  ASSERT_EQ(log.lines().size(), 1u);
  // With position 0, rfind can match only at the very start, which makes this a prefix test. The
  // reason between the parentheses is not compared.
  EXPECT_EQ(log.lines()[0].text.rfind("Preferences store " + blocked.string() + " cannot be used (", 0), 0u);
  EXPECT_NE(log.lines()[0].text.find("); progress will not be kept"), std::string::npos);
  store.Set("early", "kept in memory");
  EXPECT_EQ(store.Get("early"), std::optional<std::string>("kept in memory"));
  EXPECT_EQ(ReadFile(directory_ / "data"), "in the way");

  fs::remove(directory_ / "data");
  fs::create_directories(directory_ / "data");
  // This Set is itself the retry. It also carries over "early", which had lived in memory only, as
  // the reopened store shows.
  store.Set("saveKey", "saved once the folder is there");
  EXPECT_TRUE(store.usesFile());
  SqlitePrefsStore reopened(blocked);
  EXPECT_EQ(reopened.Get("saveKey"), std::optional<std::string>("saved once the folder is there"));
  EXPECT_EQ(reopened.Get("early"), std::optional<std::string>("kept in memory"));
}

// The web build copies the file to the browser's storage from this callback: each call comes
// once the write is in the file, and none while the values live in memory only.
TEST_F(PrefsTest, TheWrittenCallbackFollowsEachWriteThatReachedTheFile) {
  fs::create_directories(directory_);
  WriteFile(directory_ / "data", "in the way");
  const fs::path later = directory_ / "data" / "prefs.sqlite";
  SqlitePrefsStore store(later);
  std::vector<std::optional<std::string>> seen;  // "saveKey" in the file at each call
  // The callback opens a second store on the file, so it records what is committed at that moment
  // and not what the writing store remembers.
  store.OnWritten([&] { seen.push_back(SqlitePrefsStore(later).Get("saveKey")); });
  store.Set("saveKey", "in memory");
  EXPECT_TRUE(seen.empty());

  fs::remove(directory_ / "data");
  fs::create_directories(directory_ / "data");
  store.Set("other", "x");  // the retry writes what waited, "saveKey" too, in one transaction
  store.Set("saveKey", "second");
  store.Delete("saveKey");
  // Two changes in one Write give one call. That makes four entries for the four writes since the
  // folder appeared: the retry, the Set, the Delete and this one.
  store.Write({{"saveKey", "third"}, {"other", std::nullopt}});
  const std::vector<std::optional<std::string>> expected = {"in memory", "second", std::nullopt, "third"};
  EXPECT_EQ(seen, expected);
}

TEST_F(PrefsTest, APathTooLongForSqliteIsNeitherMovedNorReplaced) {
  // Each round adds a separator and 60 characters, so every single folder name is short enough for
  // the file system while the whole path grows past the length SQLite accepts.
  fs::path deep = directory_;
  while (deep.string().size() < 600) deep /= std::string(60, 'd');
  fs::create_directories(deep);
  const fs::path longFile = deep / "prefs.sqlite";
  WriteFile(longFile, "whatever is there stays");
  SqlitePrefsStore store(longFile);
  EXPECT_FALSE(store.usesFile());
  EXPECT_FALSE(store.setAside());
  EXPECT_EQ(ReadFile(longFile), "whatever is there stays");
  EXPECT_TRUE(SetAsideFiles(deep).empty());
}

// "file:" starts an SQLite URI; a data folder of that name is still just a folder.
TEST_F(PrefsTest, AFolderNamedLikeAnSqliteUriIsAFolder) {
  fs::create_directories(directory_);
  const fs::path previous = fs::current_path();
  // The path must be relative to begin with "file:", hence the change of working directory. That
  // setting belongs to the whole process and is put back before the checks. Read as a URI, the
  // part after the question mark would be parameters and no such folder would appear.
  fs::current_path(directory_);
  {
    SqlitePrefsStore store(fs::path("file:x?mode=memory") / "prefs.sqlite");
    store.Set("saveKey", "on disk");
  }
  fs::current_path(previous);
  const fs::path onDisk = directory_ / "file:x?mode=memory" / "prefs.sqlite";
  ASSERT_TRUE(fs::exists(onDisk));
  EXPECT_EQ(SqlitePrefsStore(onDisk).Get("saveKey"), std::optional<std::string>("on disk"));
}

TEST_F(PrefsTest, TypedAccessorsReadBackWhatWasWrittenAndDefaultsOtherwise) {
  Prefs::Use(std::make_unique<SqlitePrefsStore>(file()));
  Prefs::SetInt("level", -42);
  Prefs::SetFloat("volume", 0.1f);
  Prefs::SetString("name", "");
  EXPECT_EQ(Prefs::GetInt("level"), -42);
  // Exact equality is meant: the store holds strings, so the text written for 0.1f needs enough
  // digits to give the same float back.
  EXPECT_EQ(Prefs::GetFloat("volume"), 0.1f);
  EXPECT_TRUE(Prefs::HasKey("name"));
  // A stored empty string counts as present, so the default is not used.
  EXPECT_EQ(Prefs::GetString("name", "default"), "");
  EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
  Prefs::SetString("word", "abc");
  // Text that is no number gives the caller's default, just as a missing key does.
  EXPECT_EQ(Prefs::GetInt("word", 3), 3);
  EXPECT_EQ(Prefs::GetFloat("word", 1.5f), 1.5f);
  Prefs::DeleteKey("level");
  EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST(DataDirectoryTest, FollowsXdgDataHomeThenHome) {
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string xdg = savedXdg ? savedXdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-data", 1);
  EXPECT_EQ(DefaultDataDirectory(), fs::path("/tmp/xdg-data/vendaloo"));
  // An empty variable counts as unset, so the path falls back to the home directory.
  setenv("XDG_DATA_HOME", "", 1);
  if (const char* home = std::getenv("HOME"); home && *home) {
    EXPECT_EQ(DefaultDataDirectory(), fs::path(home) / ".local/share/vendaloo");
  }
  // Unset and empty are different states of the environment, so each is restored as it was.
  if (savedXdg) {
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

}  // namespace

// Two records that change together: a process ended inside the batch stores neither, one that
// closed it stores both, and reads inside the batch already see its changes.
TEST_F(PrefsTest, ABatchLandsWholeOrNotAtAll) {
  for (const bool closeBatch : {false, true}) {
    SCOPED_TRACE(closeBatch ? "closed" : "ended inside");
    fs::remove_all(directory_);
    {
      // This store is closed before the fork, because an SQLite connection must not be carried
      // into a child process. The child opens its own.
      SqlitePrefsStore store(file());
      store.Set("saveKey", "money 0");
      store.Set("dailyMissionsKey", "unclaimed");
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Prefs::Use(std::make_unique<SqlitePrefsStore>(file()));
      {
        PrefsBatch batch;
        Prefs::SetString("saveKey", "money 250");
        Prefs::SetString("dailyMissionsKey", "claimed");
        Prefs::DeleteKey("gone");
        // The exit code tells the parent what failed: 2 means a read inside the batch missed the
        // change or no batch was open, 3 that the batch was still open after its scope.
        if (Prefs::GetString("saveKey") != "money 250" || !PrefsBatch::Open()) _exit(2);
        // Leaving through _exit skips the destructor of the batch, so its changes never reach the
        // store and the file keeps "money 0" and "unclaimed".
        if (!closeBatch) _exit(0);
      }
      _exit(PrefsBatch::Open() ? 3 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    SqlitePrefsStore reopened(file());
    EXPECT_EQ(reopened.Get("saveKey"), std::optional<std::string>(closeBatch ? "money 250" : "money 0"));
    EXPECT_EQ(reopened.Get("dailyMissionsKey"), std::optional<std::string>(closeBatch ? "claimed" : "unclaimed"));
  }
}

TEST_F(PrefsTest, NestedBatchesWriteOnceWhenTheOutermostEnds) {
  struct CountingStore : MemoryPrefsStore {
    int writes = 0;
    void Write(const std::vector<PrefsChange>& changes) override {
      ++writes;
      MemoryPrefsStore::Write(changes);
    }
  };
  auto owned = std::make_unique<CountingStore>();
  // Moving the unique_ptr hands over ownership but leaves the object where it is, so this
  // reference stays valid while the store is installed.
  CountingStore& store = *owned;
  Prefs::Use(std::move(owned));
  {
    PrefsBatch outer;
    Prefs::SetInt("a", 1);
    {
      PrefsBatch inner;
      Prefs::SetInt("b", 2);
    }
    // The end of the inner batch writes nothing. Until the outer one ends, "b" is visible through
    // Prefs but not in the store itself.
    EXPECT_EQ(store.writes, 0);
    EXPECT_FALSE(store.Get("b"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
  }
  EXPECT_EQ(store.writes, 1);
  EXPECT_EQ(store.Get("a"), std::optional<std::string>("1"));
  EXPECT_EQ(store.Get("b"), std::optional<std::string>("2"));
}
