#include "engine/prefs/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Buffered lines reach the file in blocks of this size (a trace writes many short lines).
constexpr std::size_t kBufferBytes = 1 << 16;

bool IsLink(const std::filesystem::path& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

// O_NOFOLLOW refuses a link in the last step of the path with ELOOP, whose own text ("too many levels
// of symbolic links") would not tell the user what happened.
std::string WhyNotOpened(const std::filesystem::path& file, int error) {
    if (error == ELOOP && IsLink(file)) return "it is a symbolic link, which the game never writes through";
    return std::strerror(error);
}

}  // namespace

OutputFile::~OutputFile() {
    if (file_) std::fclose(file_);
}

bool OutputFile::Open(const std::filesystem::path& file, std::string& reason) {
    Close();
    path_ = file;
    error_ = 0;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = WhyNotOpened(file, errno);
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        reason = std::strerror(errno);
        ::close(fd);
        return false;
    }
    std::setvbuf(file_, nullptr, _IOFBF, kBufferBytes);
    return true;
}

void OutputFile::Fail() {
    if (error_ == 0) error_ = errno != 0 ? errno : EIO;
}

bool OutputFile::Write(std::string_view text) {
    if (!file_ || error_ != 0) return false;
    if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail();
    return error_ == 0;
}

bool OutputFile::Flush() {
    if (!file_ || error_ != 0) return false;
    if (std::fflush(file_) != 0) Fail();
    return error_ == 0;
}

bool OutputFile::Close() {
    if (!file_) return error_ == 0;
    if (std::fflush(file_) != 0) Fail();
    if (std::fclose(file_) != 0) Fail();
    file_ = nullptr;
    return error_ == 0;
}

std::string OutputFile::writeError() const { return error_ == 0 ? std::string{} : std::strerror(error_); }

}  // namespace engine
