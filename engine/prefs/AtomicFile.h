#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Replaces `target` with `contents` so that a crash leaves either the old file or the new one, never a
// half-written one: writes a new `<target>.tmp-<random>` in the same directory (never opening a file or
// following a link already there), flushes it to disk, then renames it over `target`. Creates the
// directory when missing. On failure the old file is untouched, the temporary file is removed, and
// `error` says what failed.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents, std::string& error);

// Removes what writes cut short (a kill, a crash) left beside `target`: its own temporary files,
// regular files named `<target>.tmp-` and 16 hexadecimal digits. Anything else is left alone, a link of
// that name too.
void RemoveStaleTemporaries(const std::filesystem::path& target);

// Renames a damaged file out of the way, to `<file>.bad`, or `<file>.bad.1`, `.bad.2`, ... when an older
// one is there. Returns the new path, or an empty path when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace engine
