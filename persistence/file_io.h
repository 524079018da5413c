#pragma once
// The two file operations the store needs, on POSIX (Linux, Android, iOS, macOS).
#include <cstddef>
#include <string>
#include <string_view>

namespace store {

struct FileBytes {
  std::string bytes;
  bool cut = false;  // the file held more than the limit
  // A file is there but could not be read (no permission, an input error): what it holds is
  // unknown, so it must not be replaced by what little was read.
  bool unreadable = false;
};

// At most `limit` bytes of a regular file; anything else (missing, a folder, a pipe, a broken
// link) reads as empty, and so does an unreadable file, which is also marked so.
FileBytes read_file_prefix(const std::string& path, std::size_t limit);

// Writes `bytes` to a temporary file beside `path` with a name of its own ("<path>.tmp-XXXXXX"),
// flushes it to the disk and renames it over `path`, so that a crash or power loss leaves either
// the old or the new file. Leftover temporary files of `path` (from a write that was killed) are
// removed first when they are plain files; a folder or link of such a name is left alone and,
// the name being new for every write, cannot block it. On failure the old file is left as it
// was and the temporary file is removed.
bool replace_file(const std::string& path, std::string_view bytes);

}  // namespace store
