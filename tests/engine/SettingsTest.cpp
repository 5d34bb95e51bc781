/*
 * Checks that settings reach the disk at the right moment and survive kills, damaged files,
 * read-only directories and a second writer. A value passes through three stages: setString or
 * setBool changes the store, flush hands the change over, and commit makes it lasting, which the
 * engine does at the end of a step. Most tests write through one Settings object and read back
 * through a fresh one, so they see what the file holds and not what the first object remembers.
 */
#include "services/Settings.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "EngineTest.h"
#include "core/Step.h"

namespace lw {
namespace {

namespace fs = std::filesystem;

class Store : public ScratchTest {
protected:
    std::string file() const { return mDirectory / "save" / "settings.db"; }

    static void save(Settings& store, const std::string& key, const std::string& text) {
        store.setString(key, text);
        store.flush();
        store.commit();
    }
    // Opens the file anew for each read, so changes that another store has not committed do not
    // show.
    std::string stored(const std::string& key) const { return Settings(file()).getString(key); }

    void saveCoinsAndClose() const {
        Settings store(file());
        save(store, "coins", "700");
    }

    static std::string contentOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(Store, BelongsUnderTheUsersDataDirectory) {
    // Copies the value into a string, since the pointer from getenv may no longer be valid once
    // setenv changes the variable.
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // The environment belongs to the whole process, so a variable that was unset must be unset
    // again and not left empty for later tests.
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    const auto home = variable("HOME");

    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(Settings::defaultFile("game"), "/data/game/settings.db");
    // An empty variable counts like a missing one; both fall back to the home directory.
    for (const bool empty : {true, false}) {
        empty ? setenv("XDG_DATA_HOME", "", 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(Settings::defaultFile("game"), "/home/someone/.local/share/game/settings.db");
    }
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

TEST_F(Store, KeepsTextsAndSwitchesApart) {
    {
        Settings store(file());
        store.setBool("on", true);
        store.setString("empty", "");
        save(store, "it's", "1");
    }
    const Settings store(file());
    EXPECT_TRUE(store.getBool("on"));
    // Reading a value as the other kind gives the default, "" or false, even for the text "1". The
    // quote in "it's" checks that keys may hold such characters.
    EXPECT_EQ(store.getString("on"), "");
    EXPECT_EQ(store.getString("it's"), "1");
    EXPECT_FALSE(store.getBool("it's"));
    EXPECT_FALSE(store.holdsBool("empty"));
}

TEST_F(Store, AKillBeforeTheStepEndsSavesNoneOfItsFlushes) {
    const auto buyAndDie = [this](bool stepEnds) {
        Settings store(file());
        for (const char* key : {"coins", "level"}) {
            store.setString(key, "bought");
            store.flush();
        }
        if (stepEnds) store.commit();
        // SIGKILL lets no destructor run, so closing the store cannot save anything. EXPECT_DEATH
        // runs this in a child process, and the parent then reads the file it left.
        raise(SIGKILL);
    };
    saveCoinsAndClose();
    EXPECT_DEATH(buyAndDie(false), "");
    // Coins keep their old 700 and level is still empty, so neither of the two flushes got
    // through.
    EXPECT_EQ(stored("coins") + stored("level"), "700");
    EXPECT_DEATH(buyAndDie(true), "");
    EXPECT_EQ(stored("coins") + stored("level"), "boughtbought");
}

TEST_F(Store, TheEngineCommitsAtTheEndOfEachStep) {
    Engine engine({.packageRoot = mDirectory, .settingsFile = file()});
    settings().setString("coins", "700");
    settings().flush();
    EXPECT_EQ(stored("coins"), "");
    engine.step();
    EXPECT_EQ(stored("coins"), "700");
}

TEST_F(Store, AnUnchangedValueTouchesNoFile) {
    saveCoinsAndClose();
    Settings store(file());
    // With the directory gone, its absence at the end shows that saving an equal value wrote
    // nothing.
    fs::remove_all(mDirectory / "save");
    save(store, "coins", "700");
    EXPECT_FALSE(fs::exists(mDirectory / "save"));
}

TEST_F(Store, ADamagedFileIsSetAsideAndNeverOverwritten) {
    saveCoinsAndClose();
    const std::string whole = contentOf(file());
    // Three kinds of damage: foreign text, a file cut off midway, and a sound beginning with a
    // ruined rest. The last needs a file of at least 200 bytes, because the subtraction is
    // unsigned.
    const std::string damages[] = {"not a database, though long enough to look as if it might be one",
                                   whole.substr(0, whole.size() / 2 + 100),
                                   whole.substr(0, 200) + std::string(whole.size() - 200, '\x7F')};
    const char* asides[] = {".damaged", ".damaged-2", ".damaged-3"};
    for (const std::string& damaged : damages) {
        writeFile("save/settings.db", damaged);
        // Capturing has to begin before the store is made, as the message comes while the file is
        // opened.
        testing::internal::CaptureStderr();
        Settings store(file());
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("starting afresh"));
        EXPECT_EQ(store.getString("coins"), "");
        save(store, "coins", "1");
        EXPECT_EQ(stored("coins"), "1");
    }
    // Checked after the last round, so that a later damaged file replacing an earlier one would be
    // noticed.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(contentOf(file() + asides[i]), damages[i]);
}

TEST_F(Store, AReadOnlySaveIsReadSaysSoOnceAndIsWrittenWhenItCanBe) {
    saveCoinsAndClose();
    // Permissions do not bind the superuser.
    constexpr uid_t kNobody = 65534;
    const bool isSuperuser = geteuid() == 0;
    const auto allow = [&](fs::perms permissions) {
        for (const auto& entry : fs::recursive_directory_iterator(mDirectory))
            fs::permissions(entry, permissions);
        fs::permissions(mDirectory, permissions);
    };
    allow(fs::perms{0555});
    // Only a superuser has to change identity; for others the left side is true and seteuid is not
    // called.
    ASSERT_TRUE(!isSuperuser || seteuid(kNobody) == 0);

    testing::internal::CaptureStderr();
    Settings store(file());
    EXPECT_EQ(store.getString("coins"), "700");
    // Twelve seconds of failing saves, with values from 0 to 719. The pattern below must match the
    // entire output, so a second warning would fail it.
    for (int step = 0; step < 12 * kStepsPerSecond; ++step) save(store, "coins", std::to_string(step));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*cannot be written[^\n]*\n"));

    // The identity must come back before the permissions, which only the owner or the superuser
    // may change.
    ASSERT_TRUE(!isSuperuser || seteuid(0) == 0);
    allow(fs::perms::owner_all);
    // Nothing is set or flushed here: commit alone has to try again within 6 s and write the
    // latest value, 719.
    for (int step = 0; step < 6 * kStepsPerSecond; ++step) store.commit();
    EXPECT_EQ(stored("coins"), "719");
}

TEST_F(Store, TwoGamesOnOneSaveLeaveOneGamesWholeState) {
    {
        Settings first(file());
        first.setString("level", "0");
        save(first, "coins", "700");
        Settings second(file());

        first.setString("level", "1");
        save(first, "coins", "500");
        save(second, "coins", "900");
    }
    // The second store read level 0 before the first one wrote 1, and it saves its whole state.
    // Writing only the changed key would give the mixture "900 at 1".
    EXPECT_EQ(stored("coins") + " at " + stored("level"), "900 at 0");
}

}  // namespace
}  // namespace lw
