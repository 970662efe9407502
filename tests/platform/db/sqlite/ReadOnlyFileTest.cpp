// A database file that the user may read but not write: another OS user's file (when the tests run as root,
// children of the test take two unprivileged user ids), or a file made read-only (otherwise).

#include "platform/db/DatabaseError.h"
#include "platform/db/Driver.h"
#include "platform/db/sqlite/SuiteFile.h"

#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vorta::db::sqlite {
namespace {

namespace fs = std::filesystem;

class ReadOnlyFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("vorta-readonly-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // Anyone may create files here: what a reader must not do is up to the layer, not to the folder.
        fs::permissions(folder_, fs::perms::all);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Runs `work` in a child process, as `user` when given; true when it returned true.
    static bool InChild(std::optional<uid_t> user, const std::function<bool()>& work) {
        const pid_t child = ::fork();
        if (child == 0) {
            if (user && (::setgroups(0, nullptr) != 0 || ::setgid(*user) != 0 || ::setuid(*user) != 0))
                ::_exit(3);
            bool ok = false;
            try {
                ok = work();
            } catch (const std::exception& error) {
                std::cerr << "child: " << error.what() << '\n';
            }
            std::cerr.flush();
            ::_exit(ok ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::unique_ptr<DriverConnection> Open() const {
        return OpenConnection("SQLITE", {{"PATH", file().string()}, {"USER NAME", "CONFERENTE"}});
    }
    static void Run(DriverConnection& connection, std::string_view sql) {
        connection.prepare(sql)->execute();
    }
    static long long Count(DriverConnection& connection) {
        auto statement = connection.prepare("SELECT COUNT(*) FROM VORTA.T");
        statement->execute();
        return statement->next() ? statement->value(0).toInt64() : -1;
    }

    fs::path file() const { return folder_ / "suite.db"; }

    // The owner and the reader: two other users when the tests run as root, else this user, who then
    // cannot write the file while it is made read-only.
    const bool root_ = ::geteuid() == 0;
    const std::optional<uid_t> owner_ = root_ ? std::optional<uid_t>(64101) : std::nullopt;
    const std::optional<uid_t> reader_ = root_ ? std::optional<uid_t>(64102) : std::nullopt;

    void ReaderCannotWrite(bool cannot) const {
        if (!root_)
            fs::permissions(file(),
                            cannot ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                   : fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                         fs::perms::others_read);
    }

    fs::path folder_;
};

TEST_F(ReadOnlyFile, AReaderLeavesTheOwnerAbleToWriteAndIsToldItCannotWrite) {
    ASSERT_TRUE(InChild(owner_, [&] {
        auto db = Open();
        Run(*db, "CREATE TABLE VORTA.T (N NUMBER)");
        Run(*db, "INSERT INTO VORTA.T VALUES (1)");
        return true;
    }));
    ReaderCannotWrite(true);
    EXPECT_TRUE(InChild(reader_, [&] {
        auto db = Open();
        if (Count(*db) != 1)
            return false;
        try {
            Run(*db, "INSERT INTO VORTA.T VALUES (2)");
        } catch (const DatabaseError& error) {
            std::cerr << error.what() << '\n';
            return error.code() == 16000;
        }
        return false;
    })) << "the reader reads, and a write is refused with ORA-16000";
    ReaderCannotWrite(false);
    EXPECT_TRUE(InChild(owner_, [&] {
        auto db = Open();
        Run(*db, "INSERT INTO VORTA.T VALUES (2)");
        return Count(*db) == 2;
    })) << "the owner still writes";
    struct stat owned {};
    for (const auto& entry : fs::directory_iterator(folder_)) {
        ASSERT_EQ(::stat(entry.path().c_str(), &owned), 0);
        EXPECT_EQ(owned.st_uid, owner_.value_or(::getuid())) << entry.path() << " belongs to the reader";
    }
}

TEST_F(ReadOnlyFile, WithoutItsLogFilesAFileInLogModeIsRefusedAndASelfContainedOneIsRead) {
    ASSERT_TRUE(InChild(owner_, [&] {
        auto db = Open();
        Run(*db, "CREATE TABLE VORTA.T (N NUMBER)");
        return true;
    }));
    for (const char* log : {"-wal", "-shm"})
        fs::remove(file().string() + log);
    ReaderCannotWrite(true);
    EXPECT_TRUE(InChild(reader_, [&] {
        try {
            Open();
        } catch (const DatabaseError& error) {
            std::cerr << error.what() << '\n';
            return error.code() == 1157;
        }
        return false;
    })) << "refused instead of creating the log files as the reader";
    EXPECT_FALSE(fs::exists(file().string() + "-wal"));

    ReaderCannotWrite(false);
    ASSERT_TRUE(InChild(owner_, [&] {
        auto db = Open();
        MakeSelfContained(*db);
        return true;
    }));
    for (const char* log : {"-wal", "-shm"})
        fs::remove(file().string() + log);
    ReaderCannotWrite(true);
    EXPECT_TRUE(InChild(reader_, [&] { return Count(*Open()) == 0; }));
    EXPECT_FALSE(fs::exists(file().string() + "-wal"));
    EXPECT_FALSE(fs::exists(file().string() + "-shm"));
}

} // namespace
} // namespace vorta::db::sqlite
