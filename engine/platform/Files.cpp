/*
 * Wraps POSIX and std::filesystem calls so that failures come back as return values, with a reason
 * where the caller can ask for one. Read opens first and then checks type and size on the open
 * descriptor, so the checks apply to the very file it reads. WriteAtomic fills a temporary file
 * through WriteAll and renames it over the target only once the data is synced. The other methods
 * use the error_code overloads, which report a file system error without throwing.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Log.h"

namespace Engine {
namespace {
// write may take only part of the data or be interrupted by a signal, so this loops until nothing
// is left. Empty content succeeds without a write. On failure errno is left for the caller's
// message.
bool WriteAll(int fd, std::string_view content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

std::optional<std::string> Files::Read(const std::string& path, size_t maxBytes, std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<std::string> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO returns at once; the type is checked on the opened file itself.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Prefs compares the reason with "is missing" to tell a first start from an unusable file, so
    // this wording must not change alone.
    if (fd < 0) return fail(errno == ENOENT ? "is missing" : "cannot be opened");
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        ::close(fd);
        return fail("cannot be opened");
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file");
    }
    // Refuses by the reported size before any memory is reserved for it.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return fail("is too large");
    }
    std::string out;
    out.reserve(static_cast<size_t>(st.st_size));
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return fail("cannot be read");
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (out.size() > maxBytes) {
            ::close(fd);
            return fail("is too large");
        }
    }
    ::close(fd);
    return out;
}

bool Files::WriteAtomic(const std::string& path, std::string_view content, std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) {
            *error = reason;
        } else {
            Log::Error("[Files] " + reason);
        }
        return false;
    };
    std::filesystem::path target(path);
    // Lies in the target's folder because rename replaces a file in one step only within a single
    // file system.
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot write " + path + " (through " + tmp + "): " + std::strerror(errno));
    // The sync must come before the rename, or a crash could leave the target's name on data that
    // never reached the disk.
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    // Saved at once, since close and unlink may overwrite errno.
    int savedErrno = errno;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        return fail("writing " + tmp + " failed: " + std::strerror(savedErrno));
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        // Built before unlink for the same reason.
        std::string reason = "cannot replace " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return fail(reason);
    }
    // Make the rename itself durable.
    std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool Files::Exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

bool Files::IsRegularFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

std::optional<std::filesystem::file_time_type> Files::ModifiedTime(const std::string& path) {
    std::error_code ec;
    auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return std::nullopt;
    return time;
}

// symlink_status does not follow links, so a dangling link also counts as a taken name. With
// ".bad" and ".bad.2" present the result is ".bad.3".
std::string Files::FreeBackupPath(const std::string& path) {
    std::string candidate = path + ".bad";
    std::error_code ec;
    // Bounded, in case the folder cannot be listed at all (then every name looks taken).
    for (int n = 2; n < 100000 &&
                    std::filesystem::symlink_status(candidate, ec).type() != std::filesystem::file_type::not_found;
         ++n) {
        candidate = path + ".bad." + std::to_string(n);
    }
    return candidate;
}

// Also false when there was nothing to remove.
bool Files::Remove(const std::string& path) {
    std::error_code ec;
    return std::filesystem::remove(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // Asks for the final state because create_directories returns false for a folder that already
    // exists.
    return std::filesystem::is_directory(path, ec);
}

}  // namespace Engine
