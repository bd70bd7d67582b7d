#include "platform/file_swap.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/errors.hpp"
#include "platform/text.hpp"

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
    if (::fsync(fd) != 0) fail("Cannot write " + text::shown_path(path) + " to the disk", std::strerror(errno));
}

// The folder's entry for a new name on the disk.
void flush_folder(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;  // the rename stands; only its durability is left to the system
    ::fsync(fd);
    ::close(fd);
}

// Copies `source` to `target` (replaced), not yet flushed: the open file,
// for the caller to flush and close. A failed copy is removed.
int copy_unflushed(const std::string& source, const std::string& target) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) fail("Cannot read " + text::shown_path(source), std::strerror(errno));
    const int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) {
        const int e = errno;
        ::close(in);
        fail("Cannot write " + text::shown_path(target), std::strerror(e));
    }
    constexpr std::size_t part = 1 << 20;
    const auto buffer = std::make_unique<char[]>(part);
    std::string why;
    for (bool first = true;; first = false) {
        const ssize_t n = ::read(in, buffer.get(), part);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read ") + source + ": " + std::strerror(errno);
            break;
        }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buffer.get() + done, static_cast<std::size_t>(n - done));
            if (w < 0 && errno == EINTR) continue;
            if (w < 0) {
                why = std::strerror(errno);
                break;
            }
            done += w;
        }
        if (!why.empty()) break;
        if (first) {
            try {
                step("copying");
            } catch (const std::exception& e) {
                why = e.what();
                break;
            }
        }
    }
    ::close(in);
    if (!why.empty()) {
        ::close(out);
        std::error_code ec;
        fs::remove(target, ec);
        fail("Cannot copy " + text::shown_path(source) + " to " + text::shown_path(target), why);
    }
    return out;
}

// Flushes and closes what copy_unflushed wrote; a failure removes it.
void finish_copy(int out, const std::string& source, const std::string& target) {
    std::string why;
    try {
        flush_file(out, target);
    } catch (const FileError& e) {
        why = e.what();
    }
    if (::close(out) != 0 && why.empty()) why = std::strerror(errno);
    if (!why.empty()) {
        std::error_code ec;
        fs::remove(target, ec);
        fail("Cannot copy " + text::shown_path(source) + " to " + text::shown_path(target), why);
    }
}

// Copies `source` to `target` (replaced), flushed to the disk.
void copy_flushed(const std::string& source, const std::string& target) {
    finish_copy(copy_unflushed(source, target), source, target);
}

// Gives the finished file its name: false when the name is taken.
bool link_in_place(const std::string& finished, const std::string& target) {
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
        if (ec) fail("Cannot put " + text::shown_path(finished) + " in place as " + text::shown_path(target), ec.message());
    }
    return true;
}

// A copy written under its side name, not yet flushed.
struct Written {
    std::string source;
    std::string target;
    int fd = -1;
    std::size_t order = 0;
};

// The first failure of a run of copies, thrown once the others are done.
struct Failures {
    std::string first;
    void add(const std::string& why) {
        if (first.empty()) first = why;
    }
    void throw_first() const {
        if (!first.empty()) throw FileError(first);
    }
};

// Flushes the written copies, their bytes having been left to the system to
// write out all together (the disk is waited for once in place of once per
// file), then gives each its name and each folder's new names go to the
// disk once. `copied` (by order) says which took their name.
void flush_and_place(const std::vector<Written>& written, std::vector<bool>* copied, Failures& failures) {
    step("flush");
    for (const Written& w : written) ::sync_file_range(w.fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    std::vector<const Written*> flushed;
    for (const Written& w : written) {
        try {
            finish_copy(w.fd, w.source, part_file(w.target));
            flushed.push_back(&w);
        } catch (const FileError& e) {
            failures.add(e.what());
        }
    }
    std::vector<std::string> folders;
    for (const Written* w : flushed) {
        const std::string partial = part_file(w->target);
        bool placed = false;
        try {
            placed = link_in_place(partial, w->target);
        } catch (const FileError& e) {
            failures.add(e.what());
        }
        if (copied) (*copied)[w->order] = placed;
        const std::string folder = fs::path(w->target).parent_path().string();
        if (placed && std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
        step("done");
        std::error_code ec;
        fs::remove(partial, ec);
    }
    for (const std::string& f : folders) flush_folder(f + "/");
}

// The copies install_copies left for finish_deferred_copies.
std::vector<Written>& deferred() {
    static std::vector<Written> d;
    return d;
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
        if (ec) fail("Cannot keep " + text::shown_path(path) + " as " + text::shown_path(backup), ec.message());
    }
    step("swap");
    fs::rename(replacement, path, ec);
    if (ec) fail("Cannot put " + text::shown_path(replacement) + " in place of " + text::shown_path(path), ec.message());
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
    if (!link_in_place(finished, target)) return false;
    flush_folder(target);
    step("done");
    std::error_code ec;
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

std::vector<bool> install_copies(const std::vector<CopyOrder>& orders, std::uintmax_t defer_above) {
    std::vector<bool> copied(orders.size(), false);
    Failures failures;
    // The small files first, flushed and placed; the large ones after them,
    // so that waiting for the small ones never waits for the large ones'
    // bytes too. A few at a time, so that the copies held open stay well
    // within the files a process may open.
    constexpr std::size_t batch = 128;
    std::vector<std::size_t> small, large;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        std::error_code ec;
        if (fs::exists(orders[i].target, ec)) continue;
        const std::uintmax_t size = fs::file_size(orders[i].source, ec);
        (!ec && size > defer_above ? large : small).push_back(i);
    }
    auto write = [&](std::size_t i, std::vector<Written>& into) {
        try {
            step("copy");
            Written w{orders[i].source, orders[i].target, -1, i};
            w.fd = copy_unflushed(w.source, part_file(w.target));
            into.push_back(std::move(w));
            return true;
        } catch (const FileError& e) {
            failures.add(e.what());
            return false;
        }
    };
    for (std::size_t from = 0; from < small.size(); from += batch) {
        std::vector<Written> now;
        for (std::size_t k = from; k < std::min(small.size(), from + batch); ++k) write(small[k], now);
        flush_and_place(now, &copied, failures);
    }
    std::vector<Written> now;
    for (const std::size_t i : large) {
        if (deferred().size() >= batch) {
            write(i, now);
            continue;
        }
        if (write(i, deferred())) {
            // Its bytes start on their way to the disk now.
            ::sync_file_range(deferred().back().fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            copied[i] = true;
        }
    }
    flush_and_place(now, &copied, failures);
    failures.throw_first();
    return copied;
}

void finish_deferred_copies() {
    std::vector<Written> later;
    later.swap(deferred());
    Failures failures;
    flush_and_place(later, nullptr, failures);
    failures.throw_first();
}

std::string part_file(const std::string& target) { return target + ".vt-part"; }

bool is_side_file(std::string_view name) {
    static constexpr std::string_view suffix = ".vt-part";
    const std::size_t at = name.rfind(suffix);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view tail = name.substr(at + suffix.size());
    return tail.empty() || tail == "-journal" || tail == "-wal" || tail == "-shm";
}

void remove_side_files(const std::string& folder) {
    if (folder.empty()) return;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        std::error_code ec2;
        if (!is_side_file(name) || !e.is_regular_file(ec2)) continue;
        // A copy of this run still waiting for its name keeps its side file.
        const bool waiting = std::any_of(deferred().begin(), deferred().end(), [&](const Written& w) {
            return fs::path(part_file(w.target)).filename() == e.path().filename() &&
                   fs::equivalent(part_file(w.target), e.path(), ec2);
        });
        if (!waiting) fs::remove(e.path(), ec2);
    }
}

std::string free_name(const std::string& base, const std::string& suffix) {
    std::error_code ec;
    std::string r = base + suffix;
    for (int n = 2; fs::exists(r, ec); ++n) r = base + suffix + std::to_string(n);
    return r;
}

std::string rebuild_file(const std::string& path) { return path + ".vt-rebuild"; }

} // namespace vt::platform
