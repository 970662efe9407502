// Global temporary tables across connections of separate processes: each sees, clears and consumes only its
// own rows, whoever defined the table.

#include "ResultFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace vorta::db::dialect {
namespace {

// Each test gets a fresh SQLite file in its own temporary folder, opened in-process as the
// connection STATION_A. OtherProcess and the fork below give the same file a second connection in
// another process, and the table's rows are checked per connection against it.
class TemporaryTablesAcrossProcesses : public ::testing::Test {
protected:
    void SetUp() override {
        // Parameters go in before Open, which reads them; file_ is already set because members are
        // built in declaration order, folder_ first.
        database_.Params().Add("PATH=" + file_.string());
        database_.Params().Add("USER NAME=CONFERENTE");
        database_.Open();
    }

    void Exec(const std::string& sql) {
        Query query("STATION_A");
        query.SQL().SetText(sql);
        query.ExecSQL();
    }

    // Reads only the first column of every row, formatted by sql::FormatValue, so values compare
    // as text, e.g. 2.25 put into a NUMBER(3,1) column reads back as "2.3".
    std::vector<std::string> Column(const std::string& sql) {
        Query query("STATION_A");
        query.SQL().SetText(sql);
        query.Open();
        std::vector<std::string> values;
        for (; !query.Eof(); query.Next())
            values.push_back(sql::FormatValue(query.Fields(0).Value()));
        return values;
    }

    // Runs the script on the file in vorta-sql, another process with a connection of its own.
    std::string OtherProcess(const std::string& script) {
        // The temporary stream is closed at the end of this statement, so the script is on disk
        // before the command runs.
        std::ofstream(folder_ / "b.sql") << script;
        // Every path is single-quoted for the shell, and standard output and error both go to
        // b.out, so any error text lands in the returned string and fails the caller's comparison.
        const std::string command = std::string("'") + VORTA_SQL_PATH + "' '" + file_.string() + "' '" +
                                    (folder_ / "b.sql").string() + "' > '" + (folder_ / "b.out").string() +
                                    "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0);
        std::ifstream in(folder_ / "b.out");
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    testing::TempFolder folder_{"vorta-gtt"};
    std::filesystem::path file_ = folder_ / "suite.db";
    Database database_{"STATION_A", "SQLITE"};
};

TEST_F(TemporaryTablesAcrossProcesses, EachConnectionSeesAndClearsItsOwnRows) {
    Exec("CREATE GLOBAL TEMPORARY TABLE VORTA.CLAUSULA_IN (CHAVE NUMBER(10) NOT NULL, NUMERO NUMBER) "
         "ON COMMIT PRESERVE ROWS");
    Exec("INSERT INTO VORTA.CLAUSULA_IN VALUES (1, 10)");
    Exec("INSERT INTO VORTA.CLAUSULA_IN VALUES (1, 11)");

    // The other process inserts 20 and deletes (1, 10); that row is A's, so its delete finds
    // nothing and it sees only its own 20, while A below still has 10 and 11.
    EXPECT_EQ(OtherProcess("INSERT INTO VORTA.CLAUSULA_IN VALUES (1, 20);\n"
                           "DELETE VORTA.CLAUSULA_IN WHERE CHAVE = 1 AND NUMERO = 10;\n"
                           "SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1;\n"),
              "NUMERO\n20\n");
    EXPECT_EQ(Column("SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1 ORDER BY NUMERO"),
              (std::vector<std::string>{"10", "11"}));
}

TEST_F(TemporaryTablesAcrossProcesses, ATableDefinedByAnotherConnectionIsFoundOnFirstUse) {
    Exec("SELECT 1 FROM DUAL"); // the connection is open before the table exists
    EXPECT_EQ(
        OtherProcess("CREATE GLOBAL TEMPORARY TABLE VORTA.NOVA (N NUMBER(3,1)) ON COMMIT PRESERVE ROWS;\n"),
        "");
    Exec("INSERT INTO VORTA.NOVA VALUES (2.25)");
    EXPECT_EQ(Column("SELECT N FROM VORTA.NOVA"), std::vector<std::string>{"2.3"});
}

// The module reads the host's parameter rows and then deletes them, as two statements without a transaction.
// Another station that writes its own rows in between keeps them: the delete reaches this connection's rows
// only.
TEST_F(TemporaryTablesAcrossProcesses, ReadingThenDeletingTheParameterRowsLosesNoRowOfAnotherStation) {
    Exec("CREATE GLOBAL TEMPORARY TABLE VORTA.VORTA_SESSION (NAME VARCHAR2(100) NOT NULL, C_VALUE "
         "VARCHAR2(4000), "
         "N_VALUE NUMBER) ON COMMIT PRESERVE ROWS");
    Exec("insert into vorta.vorta_session (name, c_value, n_value) values ('*BDE*LANGUAGE', '2', 1)");

    // toChild carries A's two signals to B and toParent carries B's one reply: A reads and
    // signals, B inserts and answers, A deletes and signals again, then B counts its rows and
    // exits with the count.
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    // The child opens its own Database on the same file; its exit status is the count (1
    // expected), 99 if a pipe read or write fails first, 98 if anything throws.
    if (child == 0) {
        // Station B: writes its row while A reads, and counts its rows once A has deleted.
        int status = 99;
        try {
            Database b("STATION_B", "SQLITE");
            b.Params().Add("PATH=" + file_.string());
            b.Open();
            char go = 0;
            if (::read(toChild[0], &go, 1) == 1) {
                Query insert("STATION_B");
                insert.SQL().SetText("insert into vorta.vorta_session (name, c_value, n_value) values "
                                     "('*BDE*LANGUAGE', '3', 1)");
                insert.ExecSQL();
                if (::write(toParent[1], "w", 1) == 1 && ::read(toChild[0], &go, 1) == 1) {
                    Query count("STATION_B");
                    count.SQL().SetText("select count(*) from vorta.vorta_session where c_value = '3'");
                    count.Open();
                    status = static_cast<int>(count.Fields(0).AsInteger());
                }
            }
        } catch (...) {
            status = 98;
        }
        ::_exit(status);
    }
    Query read("STATION_A");
    read.SQL().Add("select * from vorta.vorta_session where name like '*BDE*%' order by n_value");
    read.Open();
    std::vector<std::string> values;
    for (; !read.Eof(); read.Next())
        values.push_back(read.FieldByName("C_VALUE").AsString());
    // A's read is finished and closed before B is told to write, so B's insert falls between A's
    // two statements.
    read.Close();
    char signal = 'r';
    ASSERT_EQ(::write(toChild[1], &signal, 1), 1);
    ASSERT_EQ(::read(toParent[0], &signal, 1), 1); // B has written its row
    // Runs only after B's reply, so B's row exists when A deletes.
    Exec("delete vorta.vorta_session where name like '*BDE*%'");
    ASSERT_EQ(::write(toChild[1], &signal, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1) << "station B keeps the row it wrote";
    EXPECT_EQ(values, std::vector<std::string>{"2"}) << "station A reads its own row only";
    EXPECT_TRUE(Column("select name from vorta.vorta_session").empty());
    for (int fd : {toChild[0], toChild[1], toParent[0], toParent[1]})
        ::close(fd);
}

} // namespace
} // namespace vorta::db::dialect
