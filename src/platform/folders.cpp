#include "platform/folders.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
    if (ec || !fs::is_directory(path))
        throw FileError("Cannot create the folder " + path + ": " + ec.message());
}

// Copies one supplied file unless a file of that name exists in `folder`,
// whole or not at all: a stopped copy never leaves a partial file that later
// starts would take for the real one.
bool copy_if_missing(const fs::path& source, const std::string& folder) {
    const std::string name = source.filename().string();
    if (find_in_folder(folder, text::utf8_to_cp1252(name))) return false;
    return install_copy(source.string(), folder + name);
}

void fill_from(const fs::path& source_dir, const std::string& folder, const std::string& rel,
               std::vector<std::string>& copied) {
    std::vector<fs::directory_entry> entries(fs::directory_iterator(source_dir), {});
    std::sort(entries.begin(), entries.end());
    for (const auto& e : entries) {
        const std::string name = e.path().filename().string();
        if (e.is_directory()) {
            const auto existing = find_in_folder(folder, text::utf8_to_cp1252(name));
            const std::string sub = with_slash(existing ? *existing : folder + name);
            make_folder(sub);
            fill_from(e.path(), sub, rel + name + "/", copied);
        } else if (e.is_regular_file()) {
            if (copy_if_missing(e.path(), folder)) copied.push_back(rel + name);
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

std::string holder_of(int fd) {
    char buf[128] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    std::string who(buf, n > 0 ? static_cast<std::size_t>(n) : 0);
    while (!who.empty() && (who.back() == '\n' || who.back() == ' ')) who.pop_back();
    return who;
}

void lock_folder(const std::string& folder) {
    const std::string path = folder + "vantorell.lock";
    HeldLock& h = held_lock();
    // Still that folder's lock file: not one removed (with its folder) since.
    struct stat held{}, named{};
    if (h.fd >= 0 && h.path == path && ::fstat(h.fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
        held.st_ino == named.st_ino && held.st_dev == named.st_dev)
        return;
    // Not inherited by the programs this one starts (a browser, a converter),
    // which would hold it past its end.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return;  // a folder nothing can be written to: nothing to guard
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        const std::string who = holder_of(fd);
        ::close(fd);
        // A file system without locks: the start goes on unguarded.
        if (!taken) return;
        throw FolderInUse("Another Vantorell is working on the folder " + folder +
                          (who.empty() ? std::string() : " (process " + who + ")") +
                          ". Only one Vantorell can work on a folder at a time, so this one does not start. "
                          "Use the one that is running, or quit it and start again.");
    }
    if (h.fd >= 0) ::close(h.fd);
    h = {path, fd};
    const std::string who = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, who.data(), who.size(), 0) < 0) {
        // The process number only helps the message of a second start.
    }
}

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

std::vector<std::string> start_folders(const std::string& root, const std::string& supplied) {
    Folders f;
    f.program_folder = with_slash(root.empty() ? default_root() : root);
    f.data_folder = f.program_folder;
    f.databases_folder = f.program_folder + "cl_bases/";
    f.temp_folder = f.program_folder + "temp/";
    make_folder(f.program_folder);
    lock_folder(f.program_folder);
    make_folder(f.databases_folder);
    make_folder(f.temp_folder);
    std::error_code ec;
    fs::permissions(f.temp_folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    folders() = f;

    std::vector<std::string> copied;
    const fs::path source = supplied.empty() ? supplied_dir() : supplied;
    if (fs::is_directory(source, ec)) {
        try {
            fill_from(source, f.program_folder, "", copied);
        } catch (const fs::filesystem_error& e) {
            throw FileError(std::string("Cannot copy the supplied files: ") + e.what());
        }
    }
    return copied;
}

std::string inside_folder(std::string_view folder, std::string_view name) {
    const size_t cut = name.find_last_of("/\\");
    std::string_view base = cut == std::string_view::npos ? name : name.substr(cut + 1);
    while (!base.empty() && (base.front() == ' ' || base.front() == '\t')) base.remove_prefix(1);
    while (!base.empty() && (base.back() == ' ' || base.back() == '\t')) base.remove_suffix(1);
    if (base.empty() || base == "." || base == ".." ||
        base.find('\0') != std::string_view::npos)
        throw FileError("\"" + std::string(name) + "\" is not a usable file name");
    return with_slash(folder) + text::cp1252_to_utf8(base);
}

bool same_file_name(std::string_view a, std::string_view b) {
    return a.size() == b.size() && text::to_lower(a) == text::to_lower(b);
}

std::optional<std::string> find_in_folder(std::string_view folder, std::string_view name) {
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
    const std::string base = text::utf8_to_cp1252(fs::path(path).filename().string());
    if (auto existing = find_in_folder(folder, base)) return *existing;
    return path;
}

} // namespace vt::platform
