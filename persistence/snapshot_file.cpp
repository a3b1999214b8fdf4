#include "persistence/snapshot_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

std::string Errno(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

SnapshotFile::ReadResult SnapshotFile::Read(const std::filesystem::path& path) {
    ReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.missing = errno == ENOENT;
        result.error = Errno("cannot open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = path.string() + " is not a regular file";
        ::close(fd);
        return result;
    }
    const auto size = static_cast<std::uint64_t>(info.st_size);
    result.size = size;
    if (size > PlayerPrefsDataCodec::kMaxBytes) {
        result.tooLarge = true;
        result.error = path.string() + " holds " + std::to_string(size) +
                       " bytes, more than a progress backup can (64 MiB)";
        ::close(fd);
        return result;
    }
    // One byte more than the size says, so a file that grew meanwhile is noticed.
    result.bytes.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.error = Errno("cannot read", path);
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > size) {
        result.error = path.string() + " changed while it was read";
        result.bytes.clear();
        return result;
    }
    result.bytes.resize(got);
    result.ok = true;
    return result;
}

PlayerPrefsDataCodec::Result SnapshotFile::Load(const std::filesystem::path& path) {
    ReadResult file = Read(path);
    if (!file.ok) {
        PlayerPrefsDataCodec::Result refused;
        refused.problem = file.tooLarge ? PlayerPrefsDataCodec::Problem::TooLarge
                                        : PlayerPrefsDataCodec::Problem::Unreadable;
        // The refusal's own words already say what the limit is; the detail adds the size.
        refused.detail =
            file.tooLarge ? PlayerPrefsDataCodec::TooLargeDetail(file.size) : file.error;
        return refused;
    }
    return PlayerPrefsDataCodec::Decode(file.bytes);
}

bool SnapshotFile::Write(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string* error) {
    auto fail = [&](std::string why) {
        if (error != nullptr) {
            *error = std::move(why);
        }
        return false;
    };
    std::filesystem::path temporary = path;
    temporary += ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail(Errno("cannot create", temporary));
    }
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const std::string why = written ? std::string() : Errno("cannot write", temporary);
    if (::close(fd) != 0 && written) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return fail(Errno("cannot write", temporary));
    }
    if (!written) {
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return fail(why);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string renameWhy = Errno("cannot replace", path);
        std::error_code ec;
        std::filesystem::remove(temporary, ec);
        return fail(renameWhy);
    }
    // The new name itself must survive a power cut too.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}
