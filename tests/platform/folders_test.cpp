/*
 * Checks how a start prepares the program's folders and how names taken from data become paths
 * inside them. The start tests build a small supplied tree in a TempDir, hand it to start_folders,
 * then compare the disk and folders() with what is expected. A large file needs a second step,
 * finish_supplied_copies, before it stands under its name. The result in folders(), the
 * environment and lock_call() belong to the whole process, so a test that changes the environment
 * or the lock call puts it back at its end.
 */
#include "platform/folders.hpp"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/temp_dir.hpp"
#include "platform/textfile.hpp"

using namespace vt::platform;
using vt::testing::TempDir;
namespace fs = std::filesystem;

namespace {

// A supplied folder as the build installs it.
void make_supplied(const TempDir& dir) {
    fs::create_directories(dir / "supplied/cl_bases");
    vt::text::write_file(dir / "supplied/CONFIG.TXT", "default\r\n");
    vt::text::write_file(dir / "supplied/idiomaVT.mdb", "language");
    vt::text::write_file(dir / "supplied/cl_bases/clients.mdb", "clients");
}

} // namespace

TEST(Folders, FirstStartCreatesAndFillsSecondStartOverwritesNothing) {
    TempDir dir;
    make_supplied(dir);
    // Neither home nor vantorell exists yet, so the first start has to make both levels.
    const std::string root = dir / "home/vantorell";

    auto copied = start_folders(root, dir / "supplied");
    // Sorted because a directory is read in no fixed order. The sort goes by bytes, so the capital
    // C of CONFIG.TXT comes before the small c of cl_bases.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{"CONFIG.TXT", "cl_bases/clients.mdb", "idiomaVT.mdb"}));
    EXPECT_EQ(folders().program_folder, root + "/");
    EXPECT_EQ(folders().data_folder, root + "/");
    EXPECT_EQ(folders().databases_folder, root + "/cl_bases/");
    EXPECT_EQ(folders().temp_folder, root + "/temp/");
    EXPECT_TRUE(fs::is_directory(folders().temp_folder));
    // The mask keeps the group and other bits only: the temporary folder must be closed to
    // everyone but its owner, whose own bits are not looked at.
    EXPECT_EQ((fs::status(folders().temp_folder).permissions() & (fs::perms::group_all | fs::perms::others_all)),
              fs::perms::none);
    EXPECT_EQ(vt::text::read_file(root + "/cl_bases/clients.mdb"), "clients");

    // The user's own files, one of them under another letter case.
    vt::text::write_file(root + "/CONFIG.TXT", "mine\r\n");
    // From here no file has the exact supplied name, so the next start has to find this one
    // without regard to case.
    fs::rename(root + "/idiomaVT.mdb", root + "/IDIOMAVT.MDB");
    vt::text::write_file(root + "/IDIOMAVT.MDB", "edited");

    // An empty list means that nothing was copied, neither over the edited files nor beside them.
    EXPECT_TRUE(start_folders(root, dir / "supplied").empty());
    EXPECT_EQ(vt::text::read_file(root + "/CONFIG.TXT"), "mine\r\n");
    EXPECT_EQ(vt::text::read_file(root + "/IDIOMAVT.MDB"), "edited");
    // A look-up by exact case would have missed IDIOMAVT.MDB and put a second copy next to it.
    EXPECT_FALSE(fs::exists(root + "/idiomaVT.mdb"));
}

// A large supplied file (the atlas) is written while the cover comes up
// and takes its name, whole, only when the start finishes it; stopped
// before, it is copied again by the next start.
TEST(Folders, ALargeSuppliedFileTakesItsNameWholeWhenTheStartFinishesIt) {
    TempDir dir;
    make_supplied(dir);
    std::string atlas(3 << 20, 'a');
    // Marks the first byte of each 4096-byte block with the last digit of the block's number, so
    // block 13 starts with '3'. A lost block or two neighbours swapped then shows in the
    // comparison, which a run of equal letters would hide.
    for (std::size_t i = 0; i < atlas.size(); i += 4096) atlas[i] = static_cast<char>('0' + i / 4096 % 10);
    vt::text::write_file(dir / "supplied/Lugar_MS.mdb", atlas);
    const std::string root = dir / "home/vantorell";

    // What start_folders remembers of the unfinished copy lives in the child's memory and goes
    // with it, so the later start in the parent has only the disk to judge by.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        start_folders(root, dir / "supplied");
        // _exit runs no destructors, so the child's copy of dir does not remove the tree the
        // parent still needs.
        _exit(fs::exists(root + "/Lugar_MS.mdb") ? 1 : 0);  // stops before it is finished
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "not under its name before it is finished";
    EXPECT_EQ(vt::text::read_file(root + "/cl_bases/clients.mdb"), "clients") << "the small ones are in place";

    auto copied = start_folders(root, dir / "supplied");
    // The small files from the child's start are not copied again. The large one is listed
    // although, as the next check shows, it does not have its name yet.
    EXPECT_EQ(copied, std::vector<std::string>{"Lugar_MS.mdb"});
    EXPECT_FALSE(fs::exists(root + "/Lugar_MS.mdb"));
    finish_supplied_copies();
    EXPECT_TRUE(vt::text::read_file(root + "/Lugar_MS.mdb") == atlas);
    EXPECT_FALSE(fs::exists(root + "/Lugar_MS.mdb.vt-part"));
    finish_supplied_copies();  // nothing left to finish
    EXPECT_TRUE(start_folders(root, dir / "supplied").empty());
}

TEST(Folders, DefaultRootFollowsXdgDataHome) {
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    // The text is copied because setenv may replace what getenv pointed to. The pointer itself is
    // later tested only for null, which tells an unset variable from an empty one.
    const std::string saved = old_xdg ? old_xdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    EXPECT_EQ(default_root(), "/tmp/xdg/vantorell/");
    // An empty value counts as unset, so the root falls back to the folder under HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(default_root(), std::string(std::getenv("HOME")) + "/.local/share/vantorell/");
    if (old_xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

// Under a home named "jürgen" the folders keep the home's own bytes, and a
// folder that cannot be made is named as the user calls it.
TEST(Folders, AHomeWithLettersOutsideAsciiKeepsItsBytes) {
    TempDir dir;
    make_supplied(dir);
    const char* old_home = std::getenv("HOME");
    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved_home = old_home ? old_home : "", saved_xdg = old_xdg ? old_xdg : "";
    // C3 BC is the letter ü in UTF-8, the form used on disk.
    const std::string home = dir / "j\xC3\xBCrgen";
    setenv("HOME", home.c_str(), 1);
    unsetenv("XDG_DATA_HOME");
    // With an empty root the start picks the default one, here under the HOME set above.
    start_folders({}, dir / "supplied");
    EXPECT_EQ(folders().databases_folder, home + "/.local/share/vantorell/cl_bases/");
    EXPECT_TRUE(fs::exists(folders().databases_folder + "clients.mdb"));

    vt::text::write_file(dir / "J\xC3\xBCrgen", "a file");
    try {
        // A plain file stands where a parent folder is needed, so vantorell cannot be made below
        // it.
        start_folders(dir / "J\xC3\xBCrgen/vantorell", dir / "supplied");
        ADD_FAILURE() << "a folder was made where a file stands";
    } catch (const FolderNotMade& e) {
        // The message is Windows-1252: the two bytes C3 BC of the path appear as the single byte
        // FC. It names both the folder wanted and the file in its way.
        EXPECT_EQ(std::string(e.what()), "Cannot create the folder " + dir.path() + "/J\xFCrgen/vantorell/: the file " +
                                             dir.path() + "/J\xFCrgen stands where the folder must be");
    }
    // The failed start leaves the folders of the one before in force.
    EXPECT_EQ(folders().databases_folder, home + "/.local/share/vantorell/cl_bases/");
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
    else unsetenv("HOME");
    if (old_xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
}

// The refusals of a folder whose lock cannot be had name it as typed.
TEST(Folders, LockRefusalsNameAFolderWithLettersOutsideAsciiAsTyped) {
    TempDir dir;
    make_supplied(dir);
    const std::string root = dir / "j\xC3\xBCrgen/vantorell/";
    const std::string shown = dir.path() + "/j\xFCrgen/vantorell/";
    const LockCall before = lock_call();
    struct Case { int error; const char* start; };
    const Case cases[] = {{EWOULDBLOCK, "Another Vantorell is working on the folder "},
                          {ENOLCK, "The folder "}};
    for (const Case& c : cases) {
        // Static, because a lambda without captures can use a static variable but not a local one.
        static int error;
        // Assigned apart from the declaration: an initializer would run once and leave the second
        // case with EWOULDBLOCK.
        error = c.error;
        lock_call() = [](int, int) { errno = error; return -1; };
        try {
            start_folders(root, dir / "supplied");
            ADD_FAILURE() << "started without the lock";
        } catch (const FolderInUse& e) {
            // Both exception types are caught for each case, so these checks tie the error to its
            // type: EWOULDBLOCK to FolderInUse, ENOLCK to FolderNotLockable.
            EXPECT_EQ(c.error, EWOULDBLOCK);
            // rfind from position 0 can match only at the start, so this asks whether the message
            // begins with the text.
            EXPECT_EQ(std::string(e.what()).rfind(c.start + shown + ". ", 0), 0u) << e.what();
        } catch (const FolderNotLockable& e) {
            EXPECT_EQ(c.error, ENOLCK);
            EXPECT_EQ(std::string(e.what()).rfind(c.start + shown + " cannot be locked", 0), 0u) << e.what();
            EXPECT_NE(std::string(e.what()).find("(" + shown + "vantorell.lock: "), std::string::npos) << e.what();
        }
    }
    lock_call() = before;
}

TEST(Folders, NamesFromDataStayInsideTheirFolder) {
    struct Case { const char* name; const char* path; };
    const Case cases[] = {
        {"perfil.ts", "/f/perfil.ts"},
        {"../../etc/passwd", "/f/passwd"},
        {"C:\\VT\\cl_bases\\clients.mdb", "/f/clients.mdb"},
        {"  huber.orb ", "/f/huber.orb"},
        {"A\xF1o.ts", "/f/Año.ts"},
    };
    // Only what follows the last slash or backslash is kept, blanks around it go, and Windows-1252
    // becomes UTF-8: byte F1 turns into the two bytes of ñ.
    for (const auto& c : cases) EXPECT_EQ(inside_folder("/f/", c.name), c.path) << c.name;
    // The base name alone keeps the name's own form: a profile field reads
    // back as it was written.
    EXPECT_EQ(usable_name(" ../M\xFCller "), "M\xFCller");
    EXPECT_EQ(usable_name("C:\\VT\\J\xFCrgen.ts"), "J\xFCrgen.ts");
    EXPECT_EQ(inside_folder("/f", "x"), "/f/x");
    // After the cut nothing usable is left: "dir/" gives an empty name and "a\.." gives "..".
    for (const char* bad : {"", "  ", "..", ".", "dir/", "a\\.."}) {
        EXPECT_THROW(inside_folder("/f/", bad), FileError) << bad;
        EXPECT_THROW(usable_name(bad), FileError) << bad;
    }
    // A folder the start did not fix is no folder: never the root of the disk.
    EXPECT_THROW(inside_folder("", "clients.mdb"), FileError);
    EXPECT_THROW(file_in_folder("", "clients.mdb"), FileError);
    EXPECT_FALSE(find_in_folder("", "tmp"));
    // The length is given because a plain literal would end at the zero byte and pass as "a".
    EXPECT_THROW(inside_folder("/f/", std::string_view("a\0b", 3)), FileError);
}

TEST(Folders, FileNamesMatchWithoutRegardToCase) {
    TempDir dir;
    vt::text::write_file(dir / "TEMP.MDB", "x");
    vt::text::write_file(dir / "árbol.txt", "y");
    EXPECT_EQ(file_in_folder(dir.path(), "temp.mdb"), dir / "TEMP.MDB");
    EXPECT_EQ(file_in_folder(dir.path(), "Temp.Mdb"), dir / "TEMP.MDB");
    // C1 is Á in Windows-1252, while the name on disk is UTF-8 with a small á: the match has to
    // bridge both encoding and case.
    EXPECT_EQ(file_in_folder(dir.path(), "\xC1RBOL.TXT"), dir / "árbol.txt");
    // With no such file the name comes back as given, ready for a new file, while find_in_folder
    // returns nothing.
    EXPECT_EQ(file_in_folder(dir.path(), "eventos.MDB"), dir / "eventos.MDB");
    EXPECT_FALSE(find_in_folder(dir.path(), "eventos.mdb"));

    // Two spellings side by side: the exact one is found.
    vt::text::write_file(dir / "temp.mdb", "z");
    EXPECT_EQ(*find_in_folder(dir.path(), "temp.mdb"), dir / "temp.mdb");
    // Neither spelling is exact here; TEMP.MDB, first in byte order, is the one expected.
    EXPECT_EQ(*find_in_folder(dir.path(), "Temp.mdb"), dir / "TEMP.MDB");
}
