#pragma once
// Putting a whole file under a name, so that whenever the program stops the
// file under that name is whole, old or new, never half-written:
//   replace_keeping_backup  a rebuilt database in place of the original
//                           (the upgrades of the client and events databases)
//   replace_with_copy       a copy of another file in place of the original
//                           (the start's restore of a damaged database)
//   install_copy            a copy where no file of that name is yet (the
//                           start's copies of seeds, its restore of a
//                           missing database)
//   install_copies          the same for many files at once (the first
//                           start's copies of the supplied files)
// A copy is written under part_file(target), flushed to the disk, and only
// then takes its name; the start removes such a side file left behind.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::platform {

// Called before each file step ("copy", "copying" after the first part of a
// copy is written, "flush" before install_copies flushes its copies,
// "backup", "swap", "place") and after the last ("done"); tests stop the
// process there. A hook that throws at "copying" stands for a write that
// failed: the copy fails as it would.
std::function<void(const char* step)>& file_step_hook();

// Swaps `replacement` in for `path`, keeping the original as `backup` (a
// hard link, or a copy where the file system has none), then renaming the
// replacement over it in one step. Throws FileError, the original
// unchanged, when a step fails.
void replace_keeping_backup(const std::string& path, const std::string& replacement, const std::string& backup);

// The same with a copy of `source` (left as it is) as the replacement.
void replace_with_copy(const std::string& path, const std::string& source, const std::string& backup);

// Copies `source` to `target` whole or not at all, never over a file that
// exists there: false (nothing changed) when `target` exists. Throws
// FileError when the copy fails; `target` is then not made.
bool install_copy(const std::string& source, const std::string& target);

// One copy of install_copies.
struct CopyOrder {
    std::string source;
    std::string target;
};

// install_copy for each order, with one flush to the disk for all the
// copies in place of one per file and folder: every copy is still whole or
// not made, and takes its name only once its bytes are on the disk. An
// order whose target exists is passed over. Returns, per order, whether it
// was copied. A copy that fails does not stop the others; the first
// failure is thrown (FileError) after them.
//
// A copy of a file larger than `defer_above` bytes is written and started
// on its way to the disk, but takes its name only at
// finish_deferred_copies(): the disk is not waited for meanwhile. It counts
// as copied. Stopped before that, it leaves only its side file.
std::vector<bool> install_copies(const std::vector<CopyOrder>& orders, std::uintmax_t defer_above = UINTMAX_MAX);

// Flushes the copies install_copies deferred and gives them their names.
// Throws the first failure (FileError) after the others; a failed copy is
// not made.
void finish_deferred_copies();

// Gives the finished file `finished` the name `target` unless that name is
// taken (false, `finished` left as it is). Throws FileError.
bool put_in_place(const std::string& finished, const std::string& target);

// The side file a copy to `target` is written to before it takes its name.
std::string part_file(const std::string& target);
// Whether the file name is such a side file or its database journal
// ("<name>.vt-part", "<name>.vt-part-journal", "-wal", "-shm").
bool is_side_file(std::string_view name);
// Removes from `folder` (not its sub-folders) the side files that copies
// stopped midway left there; a file of any other name is never touched,
// nor the side file of a copy of this run still waiting for its name.
// Failures are passed over: the copy that follows writes its own.
void remove_side_files(const std::string& folder);

// The free name "<base><suffix>", "<base><suffix>2", ... for a new file.
std::string free_name(const std::string& base, const std::string& suffix);

// The work file a rebuild of `path` is written to before the swap; the
// start removes one left behind.
std::string rebuild_file(const std::string& path);

} // namespace vt::platform
