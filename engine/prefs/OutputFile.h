#pragma once
// A file the game writes from its start: the services' event log, a run's trace and its summary.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Opens without following a symbolic link: a link planted in the file's place is refused, so the game
// never overwrites what it points at. Writes are buffered; the first one that fails is kept and told
// by `writeError`, and nothing is written after it.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Creates the file or empties it. False, with why in `reason`, when it cannot: a symbolic link
    // ("it is a symbolic link, which the game never writes through"), a directory, a missing folder...
    bool Open(const std::filesystem::path& file, std::string& reason);
    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& path() const { return path_; }

    // False once a write has failed (this one or an earlier one). Steady writes allocate nothing.
    bool Write(std::string_view text);
    // Hands what is buffered to the system; false once a write has failed.
    bool Flush();
    // Flushes and closes; false once a write has failed. Closing a file that is not open is true.
    bool Close();
    // Why the first failed write failed ("No space left on device"); empty while none has.
    std::string writeError() const;

private:
    void Fail();

    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    int error_ = 0;  // errno of the first failed write
};

}  // namespace engine
