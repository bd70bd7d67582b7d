#include "platform/file_swap.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/errors.hpp"

namespace vt::platform {

namespace fs = std::filesystem;

namespace {

void step(const char* name) {
    if (file_step_hook()) file_step_hook()(name);
}

[[noreturn]] void fail(const std::string& what, const std::string& why) {
    throw FileError(what + ": " + why);
}

// The file's bytes on the disk before it takes a name; a rename alone may
// reach the disk before the data it names.
void flush_file(int fd, const std::string& path) {
    if (::fsync(fd) != 0) fail("Cannot write " + path + " to the disk", std::strerror(errno));
}

// The folder's entry for a new name on the disk.
void flush_folder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename stands; only its durability is left to the system
    ::fsync(fd);
    ::close(fd);
}

// Copies `source` to `target` (replaced), flushed to the disk.
void copy_flushed(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) fail("Cannot read " + source, std::strerror(errno));
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        fail("Cannot write " + target, std::strerror(e));
    }
    std::vector<char> buffer(1 << 20);
    std::string why;
    for (bool first = true;; first = false) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read ") + source + ": " + std::strerror(errno);
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.data() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                why = std::strerror(errno);
                break;
            }
            done += w;
        }
        if (!why.empty()) break;
        if (first) step("copying");
    }
    ::close(in);
    if (why.empty()) {
        try {
            flush_file(out, target);
        } catch (const FileError& e) {
            why = e.what();
        }
    }
    if (::close(out) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty()) {
        std::error_code ec;
        fs::remove(target, ec);
        fail("Cannot copy " + source + " to " + target, why);
    }
}

} // namespace

std::function<void(const char* step)>& file_step_hook() {
    static std::function<void(const char*)> f;
    return f;
}

void replace_keeping_backup(const std::string& path, const std::string& replacement, const std::string& backup) {
    step("backup");
    std::error_code ec;
    fs::create_hard_link(path, backup, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(path, backup, ec);
        if (ec) fail("Cannot keep " + path + " as " + backup, ec.message());
    }
    step("swap");
    fs::rename(replacement, path, ec);
    if (ec) fail("Cannot put " + replacement + " in place of " + path, ec.message());
    flush_folder(path);
    step("done");
}

void replace_with_copy(const std::string& path, const std::string& source, const std::string& backup) {
    const std::string partial = part_file(path);
    step("copy");
    copy_flushed(source, partial);
    try {
        replace_keeping_backup(path, partial, backup);
    } catch (...) {
        std::error_code ec;
        fs::remove(partial, ec);
        throw;
    }
}

bool put_in_place(const std::string& finished, const std::string& target) {
    step("place");
    std::error_code ec;
    // A link fails when the name is taken: never over a file that appeared
    // meanwhile.
    fs::create_hard_link(finished, target, ec);
    if (ec == std::errc::file_exists) return false;
    if (ec) {
        ec.clear();
        if (fs::exists(target, ec)) return false;
        fs::rename(finished, target, ec);
        if (ec) fail("Cannot put " + finished + " in place as " + target, ec.message());
    }
    flush_folder(target);
    step("done");
    fs::remove(finished, ec);
    return true;
}

bool install_copy(const std::string& source, const std::string& target) {
    std::error_code ec;
    if (fs::exists(target, ec)) return false;
    const std::string partial = part_file(target);
    step("copy");
    copy_flushed(source, partial);
    try {
        const bool placed = put_in_place(partial, target);
        fs::remove(partial, ec);
        return placed;
    } catch (...) {
        fs::remove(partial, ec);
        throw;
    }
}

std::string part_file(const std::string& target) { return target + ".vt-part"; }

std::string free_name(const std::string& base, const std::string& suffix) {
    std::error_code ec;
    std::string r = base + suffix;
    for (int n = 2; fs::exists(r, ec); ++n) r = base + suffix + std::to_string(n);
    return r;
}

std::string rebuild_file(const std::string& path) { return path + ".vt-rebuild"; }

} // namespace vt::platform
