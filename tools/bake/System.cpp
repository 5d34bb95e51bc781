/*
 * Wraps files, child processes and threads so that their failures surface as exceptions. run
 * builds on the file functions: it writes the input into a ScratchDirectory, starts the program
 * with its three streams on files there, waits, and reads the output back before the directory
 * goes. inParallel deals out indices from one atomic counter and reports once its threads have
 * finished.
 */
#include "System.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "Error.h"

namespace lw::bake {
namespace {

// The pointers lead into the given strings, which must stay alive and unchanged while they are in
// use. The extra element stays null and ends the list.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    std::ranges::transform(texts, pointers.begin(), [](std::string& text) { return text.data(); });
    return pointers;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    // On Linux a directory can be opened without an error, hence the second test.
    if (!in || !fs::is_regular_file(file)) fail("cannot read {}", file.string());
    std::string bytes(fs::file_size(file), '\0');
    if (!in.read(bytes.data(), std::ssize(bytes))) fail("cannot read {}", file.string());
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    static std::atomic<int> serial;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The process id and the serial keep processes and threads from sharing a draft, as in
    // a.png.4021-7.draft. It lies in the target's own directory, so the rename stays within one
    // file system.
    const fs::path draft = fmt::format("{}.{}-{}.draft", file.string(), getpid(), ++serial);
    std::ofstream out(draft, std::ios::binary);
    out.write(bytes.data(), std::ssize(bytes));
    out.close();
    // Tested after close, which flushes, so a full disk is noticed before the old file is
    // replaced.
    if (!out) fail("cannot write {}", file.string());
    fs::rename(draft, file);
}

std::vector<fs::path> filesBelow(const fs::path& directory) {
    std::vector<fs::path> files;
    if (!fs::is_directory(directory)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(directory)) {
        // Only the file's own name counts: a plain file in a hidden directory is listed.
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (entry.is_regular_file() && !hidden) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = fs::temp_directory_path() / "bake-XXXXXX";
    if (!mkdtemp(pattern.data())) fail("cannot make the directory {}", pattern);
    mPath = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    // With an error code remove_all reports trouble without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string run(std::vector<std::string> command, std::string_view input, std::vector<std::string> settings) {
    // Files in place of pipes: nothing can block, however much either side writes.
    const ScratchDirectory scratch;
    const fs::path in = scratch / "in", out = scratch / "out", errors = scratch / "errors";
    writeFile(in, input);

    // The given settings stand before the inherited ones, so getenv, which searches from the
    // front, finds them first.
    for (char** inherited = environ; *inherited; ++inherited) settings.emplace_back(*inherited);
    const std::vector<char*> arguments = nullTerminated(command), environment = nullTerminated(settings);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    pid_t child = 0;
    const int refused =
        posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environment.data());
    posix_spawn_file_actions_destroy(&streams);
    if (refused) fail("cannot start {} (`make setup` installs it)", command[0]);

    int status = 0;
    // Any status but 0 counts as failure, be it an exit code or death by a signal.
    if (waitpid(child, &status, 0) != child || status != 0)
        fail("{} failed: {}", command[0], readFile(errors));
    return readFile(out);
}

void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::set<std::string> failures;
    const auto worker = [&] {
        // Each index goes to exactly one thread, and a failure does not stop the remaining ones.
        for (std::size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                const std::scoped_lock lock(mutex);
                // The set sorts the messages and drops repeats, so the report does not depend on
                // which thread failed first.
                failures.insert(error.what());
            }
        }
    };
    // hardware_concurrency may return 0, hence at least 1. Three items on eight cores get three
    // threads, and no items get none.
    std::vector<std::thread> threads(
        std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::thread& thread : threads) thread = std::thread(worker);
    for (std::thread& thread : threads) thread.join();
    if (!failures.empty()) throw SourceError(fmt::format("{}", fmt::join(failures, "\n")));
}

}  // namespace lw::bake
