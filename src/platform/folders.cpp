#include "platform/folders.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/file_swap.hpp"
#include "platform/text.hpp"

namespace fs = std::filesystem;

namespace vt::platform {
namespace {

std::string with_slash(std::string_view folder) {
    std::string f(folder);
    if (f.empty() || f.back() != '/') f += '/';
    return f;
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

void make_folder(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    if (!ec && fs::is_directory(path, ec)) return;
    std::string why = ec ? ec.message() : std::string("it is not a folder");
    // Where a file stands in its place, the system says only "File exists".
    std::error_code ec2;
    std::string p = path;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    for (fs::path up = p; !up.empty() && up != up.root_path(); up = up.parent_path())
        if (fs::exists(fs::symlink_status(up, ec2)) && !fs::is_directory(up, ec2)) {
            why = "the file " + text::shown_path(up.string()) + " stands where the folder must be";
            break;
        }
    throw FolderNotMade("Cannot create the folder " + text::shown_path(path) + ": " + why);
}

// The sub-folders of the supplied tree made in `folder`, and the copies
// of its files that `folder` lacks (in any letter case) ordered: `rel` is
// the path of `folder` relative to the root, for the list of files copied.
void plan_fill(const fs::path& source_dir, const std::string& folder, const std::string& rel,
               std::vector<CopyOrder>& orders, std::vector<std::string>& names) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(source_dir), {});
    std::sort(entries.begin(), entries.end());
    for (const auto& e : entries) {
        const std::string name = e.path().filename().string();
        if (e.is_directory()) {
            const auto existing = find_in_folder(folder, text::utf8_to_cp1252(name));
            const std::string sub = with_slash(existing ? *existing : folder + name);
            make_folder(sub);
            plan_fill(e.path(), sub, rel + name + "/", orders, names);
        } else if (e.is_regular_file()) {
            if (find_in_folder(folder, text::utf8_to_cp1252(name))) continue;
            orders.push_back({e.path().string(), folder + name});
            names.push_back(rel + name);
        }
    }
}

// The lock this process holds: that of the folder it started on last.
struct HeldLock {
    std::string path;
    int fd = -1;
};

HeldLock& held_lock() {
    static HeldLock h;
    return h;
}

// The process number the lock file names, when that process runs; empty
// otherwise. A holder that could not write the file leaves the number of
// an earlier one there, long gone or reused: no number is better than that.
std::string holder_of(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string who(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!who.empty() && (who.back() == '\n' || who.back() == ' ')) who.pop_back();
    if (who.empty() || who.size() > 9 || !std::all_of(who.begin(), who.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return {};
    const pid_t pid = static_cast<pid_t>(std::stol(who));
    // EPERM: it runs under another account.
    if (pid <= 0 || (::kill(pid, 0) != 0 && errno != EPERM)) return {};
    return std::to_string(pid);
}

// Takes the folder's lock. `guarded` false: the user chose to go on where
// no lock can be had.
void lock_folder(const std::string& folder, bool guarded) {
    const std::string path = folder + "vantorell.lock";
    HeldLock& h = held_lock();
    // Still that folder's lock file: not one removed (with its folder) since.
    struct stat held{}, named{};
    if (h.fd >= 0 && h.path == path && ::fstat(h.fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev)
        return;
    // Not inherited by the programs this one starts (a browser, a converter),
    // which would hold it past its end.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    std::string why;
    const bool writable = fd >= 0;
    if (!writable) {
        why = std::strerror(errno);
        // A lock needs no writing: a read-only lock file, or another
        // account's, guards the folder as well.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd >= 0 && lock_call()(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        const std::string who = holder_of(fd);
        ::close(fd);
        fd = -1;
        if (e == EWOULDBLOCK)
            throw FolderInUse("Another Vantorell is working on the folder " + text::shown_path(folder) +
                              (who.empty() ? std::string() : " (process " + who + ")") +
                              ". Only one Vantorell can work on a folder at a time, so this one does not start. "
                              "Use the one that is running, or quit it and start again.");
        why = std::strerror(e);
    }
    if (fd < 0) {
        if (guarded)
            throw FolderNotLockable("The folder " + text::shown_path(folder) + " cannot be locked: make sure no other Vantorell works "
                                    "on it.\r\n(" + text::shown_path(path) + ": " + why + ")");
        // Going on unguarded: this process guards no other folder either.
        if (h.fd >= 0) ::close(h.fd);
        h = {};
        return;
    }
    if (h.fd >= 0) ::close(h.fd);
    h = {path, fd};
    if (!writable) return;
    const std::string who = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, who.data(), who.size(), 0) < 0) {
        // The process number only helps the message of a second start.
    }
}

// Supplied files larger than this (the atlas) need not wait for the disk
// before the cover shows: finish_supplied_copies() puts them in place.
constexpr std::uintmax_t kCopiedAfterTheCover = 1 << 20;

} // namespace

Folders& folders() {
    static Folders f;
    return f;
}

std::string default_root() {
    std::string base = env("XDG_DATA_HOME");
    if (base.empty()) base = with_slash(env("HOME")) + ".local/share";
    return with_slash(base) + "vantorell/";
}

std::string supplied_dir() {
    const std::string from_env = env("VT_SUPPLIED_DIR");
    return from_env.empty() ? std::string(VT_SUPPLIED_DIR) : from_env;
}

LockCall& lock_call() {
    static LockCall call = ::flock;
    return call;
}

void finish_supplied_copies() {
    try {
        finish_deferred_copies();
    } catch (const FileError& e) {
        throw FileError(std::string("Cannot copy the supplied files: ") + e.what());
    }
}

std::vector<std::string> start_folders(const std::string& root, const std::string& supplied, Guard guard) {
    // Those of an earlier start first (a process started again, as tests do).
    try {
        finish_deferred_copies();
    } catch (const FileError&) {
        // Not made: this start copies them again.
    }
    Folders f;
    f.program_folder = with_slash(root.empty() ? default_root() : root);
    f.data_folder = f.program_folder;
    f.databases_folder = f.program_folder + "cl_bases/";
    f.temp_folder = f.program_folder + "temp/";
    make_folder(f.program_folder);
    lock_folder(f.program_folder, guard == Guard::Locked);
    make_folder(f.databases_folder);
    make_folder(f.temp_folder);
    std::error_code ec;
    fs::permissions(f.temp_folder, fs::perms::owner_all, fs::perm_options::replace, ec);

    std::vector<CopyOrder> orders;
    std::vector<std::string> names;
    const fs::path source = supplied.empty() ? supplied_dir() : supplied;
    try {
        if (fs::is_directory(source, ec)) plan_fill(source, f.program_folder, "", orders, names);
    } catch (const fs::filesystem_error& e) {
        // The folders are made: the start goes on without what it could not read.
        folders() = f;
        throw FileError("Cannot read the supplied files: " + text::shown_path(e.path1().string()) + ": " +
                        e.code().message());
    }
    folders() = f;

    std::vector<std::string> copied;
    std::string failure;
    std::vector<bool> done;
    try {
        done = install_copies(orders, kCopiedAfterTheCover);
    } catch (const FileError& e) {
        failure = e.what();
    }
    for (std::size_t i = 0; i < done.size(); ++i)
        if (done[i]) copied.push_back(names[i]);
    if (!failure.empty()) throw FileError("Cannot copy the supplied files: " + failure);
    return copied;
}

std::string usable_name(std::string_view name) {
    const size_t cut = name.find_last_of("/\\");
    std::string_view base = cut == std::string_view::npos ? name : name.substr(cut + 1);
    while (!base.empty() && (base.front() == ' ' || base.front() == '\t')) base.remove_prefix(1);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.remove_suffix(1);
    if (base.empty() || base == "." || base == ".." || base.find('\0') != std::string_view::npos)
        throw FileError("\"" + std::string(name) + "\" is not a usable file name");
    return std::string(base);
}

std::string inside_folder(std::string_view folder, std::string_view name) {
    // An empty folder would put the file at the root of the file system.
    if (folder.empty()) throw FileError("\"" + std::string(name) + "\" has no folder to be in");
    return with_slash(folder) + text::path_from_field(usable_name(name));
}

bool same_file_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text::to_lower(a) == text::to_lower(b);
}

std::optional<std::string> find_in_folder(std::string_view folder, std::string_view name) {
    if (folder.empty()) return std::nullopt;
    const std::string dir = with_slash(folder);
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    if (ec) return std::nullopt;
    // Where several spellings exist side by side, the exact one wins, else
    // the first in name order, so the choice is the same on every start.
    std::optional<std::string> best;
    for (const auto& e : it) {
        const std::string entry = e.path().filename().string();
        const std::string entry_cp = text::utf8_to_cp1252(entry);
        if (entry_cp == name) return dir + entry;
        if (same_file_name(entry_cp, name) && (!best || dir + entry < *best)) best = dir + entry;
    }
    return best;
}

std::string file_in_folder(std::string_view folder, std::string_view name) {
    const std::string path = inside_folder(folder, name);
    if (auto existing = find_in_folder(folder, usable_name(name))) return *existing;
    return path;
}

} // namespace vt::platform
