#pragma once
// Putting a whole file under a name, so that whenever the program stops the
// file under that name is whole, old or new, never half-written:
//   replace_keeping_backup  a rebuilt database in place of the original
//                           (the upgrades of the client and events databases)
//   replace_with_copy       a copy of another file in place of the original
//                           (the start's restore of a damaged database)
//   install_copy            a copy where no file of that name is yet (the
//                           start's copies of supplied files and seeds, its
//                           restore of a missing database)
// A copy is written under part_file(target), flushed to the disk, and only
// then takes its name; the start removes such a side file left behind.
#include <functional>
#include <string>

namespace vt::platform {

// Called before each file step ("copy", "copying" after the first part of a
// copy is written, "backup", "swap", "place") and after the last ("done");
// tests stop the process there.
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

// Gives the finished file `finished` the name `target` unless that name is
// taken (false, `finished` left as it is). Throws FileError.
bool put_in_place(const std::string& finished, const std::string& target);

// The side file a copy to `target` is written to before it takes its name.
std::string part_file(const std::string& target);

// The free name "<base><suffix>", "<base><suffix>2", ... for a new file.
std::string free_name(const std::string& base, const std::string& suffix);

// The work file a rebuild of `path` is written to before the swap; the
// start removes one left behind.
std::string rebuild_file(const std::string& path);

} // namespace vt::platform
