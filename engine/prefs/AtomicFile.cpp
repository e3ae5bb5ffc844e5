#include "engine/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::string Describe(std::string_view step, const std::filesystem::path& path, int error) {
    return std::string(step) + " " + path.string() + ": " + std::strerror(error);
}

// Writes all of `contents`, resuming after interrupted or partial writes.
bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kSuffixDigits = 16;

// A fresh random name part, so that no one can plant a file or a link where the next one will go.
std::string FreshSuffix() {
    static std::uint64_t counter = 0;
    std::uint64_t value = 0;
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof value))
        value = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ ++counter;
    char text[kSuffixDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// A name that CreateTemporary gives a temporary file of `target`.
bool IsTemporaryName(std::string_view name, std::string_view target) {
    if (!name.starts_with(target)) return false;
    name.remove_prefix(target.size());
    if (!name.starts_with(kTemporaryMark)) return false;
    name.remove_prefix(kTemporaryMark.size());
    return name.size() == kSuffixDigits && name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Attempts at a fresh name before giving up; each fails only when the name is already taken.
constexpr int kTemporaryNameAttempts = 16;

// Creates a new file `<target>.tmp-<random>`. O_EXCL with O_NOFOLLOW never opens what is already there,
// so a file or a symbolic link planted in its place is neither followed nor overwritten.
int CreateTemporary(const std::filesystem::path& target, std::filesystem::path& temporary, std::string& error) {
    for (int attempt = 0; attempt < kTemporaryNameAttempts; ++attempt) {
        temporary = target;
        temporary += std::string(kTemporaryMark) + FreshSuffix();
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0) error = Describe("cannot create", temporary, errno);
            return fd;
        }
    }
    error = Describe("cannot create", temporary, EEXIST);
    return -1;
}

// Writes and flushes `contents` to a new temporary file beside `target`, named in `temporary`.
bool WriteDurably(const std::filesystem::path& target, std::string_view contents, std::filesystem::path& temporary,
                  std::string& error) {
    const int fd = CreateTemporary(target, temporary, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    if (!ok) error = Describe("cannot write", temporary, errno);
    if (::close(fd) != 0 && ok) {
        error = Describe("cannot close", temporary, errno);
        ok = false;
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

// Makes the rename itself durable; a failure here leaves a complete file either way, so it is not reported.
void FlushDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Damaged files kept side by side before giving up on keeping another.
constexpr int kMaxSetAside = 1000;

bool IsTaken(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string& error) {
    const std::filesystem::path directory = target.parent_path();
    std::error_code ec;
    if (!directory.empty()) std::filesystem::create_directories(directory, ec);
    if (ec) {
        error = "cannot create " + directory.string() + ": " + ec.message();
        return false;
    }
    std::filesystem::path temporary;
    if (!WriteDurably(target, contents, temporary, error)) return false;
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Describe("cannot replace", target, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    FlushDirectory(directory);
    return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::filesystem::path directory = target.parent_path().empty() ? "." : target.parent_path();
    const std::string name = target.filename().string();
    std::error_code ec;
    for (std::filesystem::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (!IsTemporaryName(it->path().filename().string(), name) ||
            it->symlink_status(entryError).type() != std::filesystem::file_type::regular)
            continue;
        std::filesystem::remove(it->path(), entryError);
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".bad";
    for (int suffix = 1; IsTaken(aside); ++suffix) {
        if (suffix > kMaxSetAside) return {};
        aside = file;
        aside += ".bad." + std::to_string(suffix);
    }
    if (std::rename(file.c_str(), aside.c_str()) != 0) return {};
    return aside;
}

}  // namespace engine
