#pragma once
// A database left as a writer killed half-way through a transaction leaves
// it: pages already written over, the hot journal beside it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "platform/database.hpp"

namespace vt::testing {

// Runs `write` in a child inside a transaction on `path` and kills the child
// before the commit. `write` must change enough to spill pages to the file.
inline void kill_mid_write(const std::string& path, const std::function<void(platform::Database&)>& write) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        platform::Database db = platform::Database::open(path);
        db.execute("PRAGMA cache_size = 1");  // pages go to the file before the commit
        platform::Transaction t(db);
        write(db);
        kill(getpid(), SIGKILL);
        _exit(3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    std::error_code ec;
    ASSERT_GT(std::filesystem::file_size(path + "-journal", ec), 0u) << "no hot journal was left";
}

} // namespace vt::testing
