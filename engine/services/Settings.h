// The settings store: texts and switches by key, read once from an SQLite file into memory.
//
// Everything flushed during one step is committed as one transaction before that step is drawn, so it is
// saved whole or not at all. A commit writes every value, so that the file always holds one game's
// consistent state even if two copies of the game share it.
//
// A file that is not a readable database is renamed aside, never overwritten. One that cannot be written
// is reported once and tried again later; the game plays on from memory.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;

namespace lw {

class Settings {
public:
    static constexpr const char* kFileName = "settings.db";

    /// Where an application's settings belong: under the user's data directory.
    static std::string defaultFile(const std::string& applicationName);

    /// With an empty `file` nothing is kept.
    explicit Settings(std::string file);
    /// Makes a last attempt at whatever could not be committed.
    ~Settings();

    /// Empty if the key holds no text.
    const std::string& getString(const std::string& key) const;
    /// False if the key holds no switch.
    bool getBool(const std::string& key) const;
    bool holdsBool(const std::string& key) const;

    void setString(const std::string& key, std::string text) { set(key, std::move(text)); }
    void setBool(const std::string& key, bool value) { set(key, value); }

    /// Has the changes so far saved at the end of this step.
    void flush() { mFlushed = mChanged; }

    /// The engine calls this at the end of every step.
    void commit();

private:
    using Value = std::variant<std::string, bool>;
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    const Value* find(const std::string& key) const;
    void set(const std::string& key, Value value);
    void load();
    int read(bool frozen);
    void setAside();
    void write();

    std::string mFile;  // empty when nothing may be written
    Database mDatabase;
    std::unordered_map<std::string, Value> mValues;
    bool mChanged = false;
    bool mFlushed = false;
    bool mFailing = false;
    int mStepsUntilRetry = 0;
};

}  // namespace lw
