/*
 * Holds the settings in memory and saves them to an SQLite database. The constructor reads the
 * file once; a locked save is left alone, and one that cannot be read is moved aside. Setting a
 * value only changes the map, and commit, once mFlushed is set, writes the whole map in one
 * transaction. A failed write keeps the flags, so a later commit tries again. An empty mFile means
 * that nothing is read or written.
 */
#include "services/Settings.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "core/Log.h"
#include "core/Step.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

// Counted down by calls to commit, so it lasts five seconds if commit is called once a step.
constexpr int kRetrySteps = 5 * kStepsPerSecond;
// How long to wait for another copy of the game: patiently at launch, briefly in the middle of play.
constexpr int kReadPatienceMs = 3000;
constexpr int kWritePatienceMs = 50;
// Files that SQLite may keep beside a database; setAside moves them along with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

/// The primary result code of a failed call.
struct DatabaseError {
    int code;
};

void check(int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw DatabaseError{result & 0xFF};
}

void execute(sqlite3* database, const char* sql) {
    check(sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) {
        // If this throws, the destructor does not run, but a failed prepare leaves no statement to
        // finalize.
        check(sqlite3_prepare_v2(database, sql, -1, &mNative, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(mNative); }

    bool nextRow() {
        const int result = sqlite3_step(mNative);
        check(result);
        return result == SQLITE_ROW;
    }
    void run() {
        nextRow();
        // Makes the statement ready for new bindings and another run.
        sqlite3_reset(mNative);
    }

    void bind(int place, const std::string& text) {
        // SQLITE_STATIC makes no copy, so the text must stay alive and unchanged until the
        // statement has run.
        check(sqlite3_bind_text(mNative, place, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    void bind(int place, bool flag) { check(sqlite3_bind_int(mNative, place, flag)); }

    // Flags are stored as integers and the value column has no declared type, so the text "1"
    // stays text and is not taken for a flag.
    bool isFlag(int column) { return sqlite3_column_type(mNative, column) == SQLITE_INTEGER; }
    bool flag(int column) { return sqlite3_column_int(mNative, column) != 0; }
    std::string text(int column) {
        // The text is fetched before its length, which then counts the bytes of that form. An SQL
        // NULL becomes an empty string.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(mNative, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(mNative, column)) : std::string();
    }

private:
    sqlite3_stmt* mNative = nullptr;
};

std::unique_ptr<sqlite3, int (*)(sqlite3*)> open(const std::string& name, int flags) {
    sqlite3* native = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &native, flags, nullptr);
    // SQLite can return a handle even when opening fails, so it gets its owner before the check
    // can throw.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(native, sqlite3_close);
    check(result);
    return database;
}

/// Names the file as one that cannot change, which SQLite can read without writing beside it.
std::string frozenName(const std::string& file) {
    std::string uri = "file:";
    // Encoding every byte keeps characters such as ? and # in a path from being read as URI
    // syntax: "a/b" becomes %61%2F%62.
    for (const unsigned char byte : file) uri += formatted("%%%02X", static_cast<int>(byte));
    return uri + "?immutable=1";
}

}  // namespace

std::string Settings::defaultFile(const std::string& applicationName) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path directory =
        dataHome && *dataHome ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share";
    return directory / applicationName / kFileName;
}

Settings::Settings(std::string file) : mFile(std::move(file)), mDatabase(nullptr, sqlite3_close) {
    std::error_code error;
    // Only a file known to be absent skips loading. No database is created until the first write.
    if (mFile.empty() || fs::status(mFile, error).type() == fs::file_type::not_found) return;
    load();
}

Settings::~Settings() {
    // Lets the last commit through even in the middle of a retry wait.
    mStepsUntilRetry = 0;
    commit();
}

const Settings::Value* Settings::find(const std::string& key) const {
    const auto found = mValues.find(key);
    return found == mValues.end() ? nullptr : &found->second;
}

const std::string& Settings::getString(const std::string& key) const {
    static const std::string kNone;
    // std::get_if accepts a null pointer, so an absent key and a value of the other type both end
    // in the empty string.
    const std::string* text = std::get_if<std::string>(find(key));
    return text ? *text : kNone;
}

bool Settings::getBool(const std::string& key) const {
    const bool* flag = std::get_if<bool>(find(key));
    return flag && *flag;
}

bool Settings::holdsBool(const std::string& key) const {
    return std::get_if<bool>(find(key)) != nullptr;
}

void Settings::set(const std::string& key, Value value) {
    const Value* held = find(key);
    // Setting an equal value does not mark the settings as changed.
    if (held && *held == value) return;
    mValues.insert_or_assign(key, std::move(value));
    mChanged = true;
}

void Settings::load() {
    int result = read(false);
    // Even reading a WAL database can need files beside it, which fails in a directory without
    // write access. The second attempt does without them.
    if (result == SQLITE_READONLY || result == SQLITE_CANTOPEN) result = read(true);
    if (result == SQLITE_OK) return;

    if (result == SQLITE_BUSY) {
        logLine("the save %s is locked: playing without it", mFile);
        // With no file name, commit never writes over the save that the other process holds.
        mFile.clear();
    } else {
        setAside();
    }
}

int Settings::read(bool frozen) {
    try {
        const Database database = frozen ? open(frozenName(mFile), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                                         : open(mFile, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(database.get(), kReadPatienceMs);
        Statement health(database.get(), "PRAGMA integrity_check");
        // The check's first row is "ok" for a sound database. Otherwise the code returned makes
        // load move the file aside.
        if (!health.nextRow() || health.text(0) != "ok") return SQLITE_CORRUPT;
        // A game killed before its first commit leaves a database without tables.
        if (!Statement(database.get(), "SELECT 1 FROM sqlite_master").nextRow()) return SQLITE_OK;

        for (Statement rows(database.get(), "SELECT key, value FROM settings"); rows.nextRow();) {
            mValues.insert_or_assign(rows.text(0),
                                     rows.isFlag(1) ? Value(rows.flag(1)) : Value(rows.text(1)));
        }
        return SQLITE_OK;
    } catch (const DatabaseError& error) {
        // Drops the rows read before the failure, so neither a second attempt nor a fresh start
        // mixes with them.
        mValues.clear();
        return error.code;
    }
}

void Settings::setAside() {
    std::error_code error;
    std::string aside = mFile + ".damaged";
    // Takes the first free name, ".damaged", then ".damaged-2", because a rename would replace an
    // earlier copy.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = formatted("%s.damaged-%d", mFile, number);

    fs::rename(mFile, aside, error);
    if (error) {
        logLine("the save %s can be neither read nor moved: playing without it", mFile);
        mFile.clear();
        return;
    }
    // A journal left behind could be applied to the new database of the same name. Errors are
    // ignored, as these files often do not exist.
    for (const char* suffix : kCompanionSuffixes) fs::rename(mFile + suffix, aside + suffix, error);
    logLine("the save could not be read and was moved to %s: starting afresh", aside);
}

void Settings::commit() {
    // The order matters: the countdown moves only when there is something to write and somewhere
    // to write it.
    if (!mFlushed || mFile.empty() || --mStepsUntilRetry > 0) return;
    try {
        write();
        if (mFailing) logLine("the save %s has been written after all", mFile);
        mChanged = mFlushed = mFailing = false;
    } catch (const DatabaseError& error) {
        mDatabase.reset();  // which rolls the transaction back
        mStepsUntilRetry = kRetrySteps;
        // Only the first failure in a row is logged.
        if (std::exchange(mFailing, true)) return;
        logLine("the save %s cannot be written (%s): playing on, and trying again later", mFile,
                sqlite3_errstr(error.code));
    }
}

void Settings::write() {
    // The connection is opened by the first write and kept for later ones, until a failure closes
    // it.
    if (!mDatabase) {
        std::error_code error;
        fs::create_directories(fs::path(mFile).parent_path(), error);
        mDatabase = open(mFile, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        sqlite3_busy_timeout(mDatabase.get(), kWritePatienceMs);
        execute(mDatabase.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    }
    // IMMEDIATE takes the write lock at once, so another writer is met here and not halfway
    // through the rows.
    execute(
        mDatabase.get(),
        "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    Statement store(mDatabase.get(), "REPLACE INTO settings VALUES (?, ?)");
    // Stores every value, changed or not. Rows whose keys are not in the map stay as they are.
    for (const auto& [key, value] : mValues) {
        store.bind(1, key);
        std::visit([&store](const auto& held) { store.bind(2, held); }, value);
        store.run();
    }
    execute(mDatabase.get(), "COMMIT");
}

}  // namespace lw
