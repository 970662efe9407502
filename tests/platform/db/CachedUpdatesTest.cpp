#include "DbFixture.h"
#include "platform/db/DatabaseError.h"
#include "platform/db/StatementTrace.h"
#include "platform/db/Transaction.h"

#include <gmock/gmock.h>
#include <optional>

namespace vorta::db::testing {
namespace {

using ::testing::ElementsAre;
using Rowset = std::vector<std::vector<std::string>>;

// Wraps a SQLite connection; its commit fails while failCommits is above zero, as a deferred constraint
// would.
int failCommits = 0;

class FailingCommitConnection : public DriverConnection {
public:
    explicit FailingCommitConnection(std::unique_ptr<DriverConnection> inner) : inner_(std::move(inner)) {}
    std::unique_ptr<DriverStatement> prepare(std::string_view text) override { return inner_->prepare(text); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    void startTransaction() override { inner_->startTransaction(); }
    void commit() override {
        if (failCommits > 0) {
            --failCommits;
            throw DatabaseError("ORA-02091: transaction rolled back", 2091);
        }
        inner_->commit();
    }
    void rollback() override { inner_->rollback(); }

private:
    std::unique_ptr<DriverConnection> inner_;
};

class CachedUpdates : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        RegisterDriver("FAILCOMMIT", [](const ConnectParams& params) -> std::unique_ptr<DriverConnection> {
            return std::make_unique<FailingCommitConnection>(OpenConnection("SQLITE", params));
        });
        failCommits = 0;
        update_.ModifySQL().Add("update ITEM set ID = :ID, NOME = :NOME, QTD = :QTD");
        update_.ModifySQL().Add("where ID = :OLD_ID");
        update_.InsertSQL().SetText("insert into ITEM (ID, NOME, QTD) values (:ID, :NOME, :QTD)");
        update_.DeleteSQL().SetText("delete ITEM where ID = :OLD_ID");
        items_.SQL().SetText("select ID, NOME, QTD from ITEM order by ID");
        items_.SetCachedUpdates(true);
        items_.SetUpdateObject(&update_);
    }

    // The items' saving road of the check screens: post, apply inside a transaction, commit, and only then
    // forget the cache; on failure roll back and leave the cache for another try.
    void Save() {
        {
            Transaction transaction(*db_, TransactionStart::JoinOpen);
            if (items_.State() != DataSetState::Browse)
                items_.Post();
            items_.ApplyUpdates();
            transaction.Commit();
        }
        items_.CommitUpdates();
    }

    // Three changes: the first row's key and name, a new row, the third row deleted.
    void ChangeItems() {
        items_.Open();
        items_.Edit();
        items_.FieldByName("ID").SetAsInteger(10);
        items_.FieldByName("NOME").SetAsString("parafuso sextavado");
        items_.Post();
        items_.Append();
        items_.FieldByName("ID").SetAsInteger(4);
        items_.FieldByName("NOME").SetAsString("bucha");
        items_.FieldByName("QTD").SetAsFloat(1.5);
        items_.Post();
        items_.First();
        items_.Next();
        items_.Next();
        items_.Delete();
    }

    Rowset Stored() { return Rows("select ID, NOME, QTD from ITEM order by ID"); }

    // What the user sees in the query, record by record.
    Rowset Shown() {
        Rowset rows;
        for (items_.First(); !items_.Eof(); items_.Next())
            rows.push_back({items_.FieldByName("ID").AsString(), items_.FieldByName("NOME").AsString()});
        return rows;
    }

    const Rowset original_{{"1", "parafuso", "10"}, {"2", "porca", "20"}, {"3", "arruela", "<null>"}};
    const Rowset changed_{{"10", "parafuso sextavado"}, {"2", "porca"}, {"4", "bucha"}};
    UpdateSQL update_;
    Query items_{"Data_Base"};
};

TEST_F(CachedUpdates, ApplyWritesEachChangeThroughItsStatementWithOldValues) {
    CreateItems();
    ChangeItems();
    EXPECT_EQ(Stored(), original_) << "the cache holds the changes until they are applied";

    std::vector<std::string> sent;
    {
        ScopedStatementTrace trace([&](const TracedStatement& s) {
            std::string line = s.text;
            for (const auto& [name, value] : s.params)
                line += " " + name + "=" + (value.isNull() ? "NULL" : value.toString());
            sent.push_back(line);
        });
        Save();
    }
    EXPECT_THAT(sent, ElementsAre("delete ITEM where ID = :OLD_ID OLD_ID=3",
                                  "update ITEM set ID = :ID, NOME = :NOME, QTD = :QTD\nwhere ID = :OLD_ID "
                                  "ID=10 NOME=parafuso sextavado QTD=10 OLD_ID=1",
                                  "insert into ITEM (ID, NOME, QTD) values (:ID, :NOME, :QTD) "
                                  "ID=4 NOME=bucha QTD=1,5"));
    EXPECT_FALSE(items_.UpdatesPending());
    EXPECT_EQ(Stored(),
              (Rowset{{"2", "porca", "20"}, {"4", "bucha", "1,5"}, {"10", "parafuso sextavado", "10"}}));

    // After CommitUpdates the values read are the new ones: a further change is keyed by ID 10.
    items_.First();
    items_.Edit();
    items_.FieldByName("QTD").SetAsFloat(11);
    Save();
    EXPECT_EQ(Value("select QTD from ITEM where ID = 10"), "11");
}

// Changing a record again, or deleting it after a change, keeps the values read as its old values.
TEST_F(CachedUpdates, ARecordChangedAgainKeepsTheValuesReadForItsKey) {
    CreateItems();
    const auto change = [&] {
        items_.Open();
        items_.First();
        items_.Edit();
        items_.FieldByName("ID").SetAsInteger(10);
        items_.Post();
        items_.Edit();
        items_.FieldByName("NOME").SetAsString("prego");
        items_.Post();
        EXPECT_EQ(items_.FieldByName("ID").OldValue().toInt(), 1);
        items_.Next();
        items_.Edit();
        items_.FieldByName("QTD").SetAsFloat(21);
        items_.Post();
        items_.Delete();
        items_.Append();
        items_.FieldByName("ID").SetAsInteger(4);
        items_.FieldByName("NOME").SetAsString("bucha");
        items_.Post();
        items_.Edit();
        items_.FieldByName("NOME").SetAsString("bucha de nylon");
        items_.Post();
        EXPECT_TRUE(items_.FieldByName("NOME").OldValue().isNull()) << "an inserted record was never read";
    };
    change();
    items_.CancelUpdates();
    EXPECT_EQ(Shown(), (Rowset{{"1", "parafuso"}, {"2", "porca"}, {"3", "arruela"}}));

    change();
    std::vector<std::string> sent;
    {
        ScopedStatementTrace trace([&](const TracedStatement& s) {
            std::string line;
            for (const auto& [name, value] : s.params)
                line += name + "=" + (value.isNull() ? "NULL" : value.toString()) + " ";
            sent.push_back(line);
        });
        Save();
    }
    EXPECT_THAT(sent, ElementsAre("OLD_ID=2 ", "ID=10 NOME=prego QTD=10 OLD_ID=1 ",
                                  "ID=4 NOME=bucha de nylon QTD=NULL "));
    EXPECT_EQ(Stored(),
              (Rowset{{"3", "arruela", "<null>"}, {"4", "bucha de nylon", "<null>"}, {"10", "prego", "10"}}));
}

TEST_F(CachedUpdates, AFailingStatementKeepsTheCacheAndTheTypedValuesForAnotherTry) {
    CreateItems();
    ChangeItems();
    items_.First();
    items_.Next();
    items_.Edit();
    items_.FieldByName("NOME").Clear(); // NOT NULL: the second change fails at the database

    EXPECT_THROW(Save(), DatabaseError);
    EXPECT_EQ(Stored(), original_) << "the rollback undid the changes applied before the failure";
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_EQ(Shown(), (Rowset{{"10", "parafuso sextavado"}, {"2", ""}, {"4", "bucha"}}));

    items_.First();
    items_.Next();
    items_.Edit();
    items_.FieldByName("NOME").SetAsString("porca");
    Save();
    EXPECT_EQ(Stored(),
              (Rowset{{"2", "porca", "20"}, {"4", "bucha", "1,5"}, {"10", "parafuso sextavado", "10"}}));
}

TEST_F(CachedUpdates, AFailingCommitKeepsTheCacheForAnotherTry) {
    db_->SetDriverName("FAILCOMMIT");
    CreateItems();
    ChangeItems();
    failCommits = 1;
    EXPECT_THROW(Save(), DatabaseError);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Stored(), original_);
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_EQ(Shown(), changed_);
    Save();
    EXPECT_FALSE(items_.UpdatesPending());
    EXPECT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Value("select NOME from ITEM where ID = 10"), "parafuso sextavado");
}

// Fails the Nth statement sent, for N = 1, 2, ... until the save goes through: after every failure nothing
// is half-written and every typed value is still in the query.
TEST_F(CachedUpdates, FaultSweepNeverLosesOrHalfWritesAChange) {
    CreateItems();
    ChangeItems();
    for (int failAt = 1;; ++failAt) {
        int count = 0;
        bool failed = false;
        {
            ScopedStatementTrace trace([&](const TracedStatement&) {
                if (++count == failAt)
                    throw DatabaseError("ORA-03113: end-of-file on communication channel", 3113);
            });
            try {
                Save();
            } catch (const DatabaseError&) {
                failed = true;
            }
        }
        if (!failed) {
            EXPECT_EQ(failAt, 4) << "three statements, then success";
            break;
        }
        ASSERT_EQ(Stored(), original_) << "after failing statement " << failAt;
        ASSERT_TRUE(items_.UpdatesPending());
        ASSERT_EQ(Shown(), changed_);
    }
    EXPECT_EQ(Stored(),
              (Rowset{{"2", "porca", "20"}, {"4", "bucha", "1,5"}, {"10", "parafuso sextavado", "10"}}));
}

TEST_F(CachedUpdates, ARowChangedBySomeoneElseFailsTheUpdateInsteadOfWritingNothing) {
    CreateItems();
    items_.Open();
    items_.Edit();
    items_.FieldByName("QTD").SetAsFloat(99);
    items_.Post();
    Exec("update ITEM set ID = 100 where ID = 1");
    try {
        Save();
        FAIL() << "an update that touched no row passed";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "Update failed");
    }
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_EQ(items_.FieldByName("QTD").AsFloat(), 99);
}

// In a transaction of its own, or inside the caller's (whose work before it must not be committed on its
// own afterwards), a failing apply rolls the transaction back and keeps the cache.
TEST_F(CachedUpdates, AFailingApplyIsAllOrNothing) {
    CreateItems();
    ChangeItems();
    items_.Last();
    items_.Edit();
    items_.FieldByName("NOME").Clear(); // the insert, applied last, fails
    items_.Post();
    for (const bool callersTransaction : {false, true}) {
        std::optional<Transaction> caller;
        if (callersTransaction) {
            caller.emplace(*db_);
            Exec("insert into ITEM (ID, NOME) values (9, 'prego')");
        }
        EXPECT_THROW(items_.ApplyUpdates(), DatabaseError);
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_EQ(Stored(), original_);
        EXPECT_TRUE(items_.UpdatesPending());
    }
}

TEST_F(CachedUpdates, CancelUpdatesRestoresWhatWasRead) {
    CreateItems();
    ChangeItems();
    items_.CancelUpdates();
    EXPECT_FALSE(items_.UpdatesPending());
    EXPECT_EQ(Shown(), (Rowset{{"1", "parafuso"}, {"2", "porca"}, {"3", "arruela"}}));
    Save();
    EXPECT_EQ(Stored(), original_);
}

TEST_F(CachedUpdates, WithoutTheCacheAPostWritesAtOnceAndAFailedPostKeepsTheEdit) {
    CreateItems();
    items_.SetCachedUpdates(false);
    items_.Open();
    items_.Edit();
    items_.FieldByName("NOME").Clear();
    EXPECT_THROW(items_.Post(), DatabaseError);
    EXPECT_EQ(items_.State(), DataSetState::Edit);
    items_.FieldByName("NOME").SetAsString("rebite");
    items_.Post();
    EXPECT_EQ(Value("select NOME from ITEM where ID = 1"), "rebite");
    items_.Delete();
    EXPECT_EQ(Value("select count(*) from ITEM"), "2");
}

TEST_F(CachedUpdates, DatabaseApplyUpdatesWritesSeveralQueriesInOneTransaction) {
    CreateItems();
    Exec("CREATE TABLE NOTA (ID NUMBER(9) PRIMARY KEY, SERIE VARCHAR2(3) NOT NULL)");
    Exec("INSERT INTO NOTA VALUES (1, '1')");
    UpdateSQL notaUpdate;
    notaUpdate.ModifySQL().SetText("update NOTA set SERIE = :SERIE where ID = :OLD_ID");
    Query nota("Data_Base");
    nota.SQL().SetText("select ID, SERIE from NOTA");
    nota.SetCachedUpdates(true);
    nota.SetUpdateObject(&notaUpdate);
    nota.Open();
    nota.Edit();
    nota.FieldByName("SERIE").Clear();
    ChangeItems();

    EXPECT_THROW(db_->ApplyUpdates({&items_, &nota}), DatabaseError);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Stored(), original_);
    EXPECT_TRUE(items_.UpdatesPending());
    EXPECT_TRUE(nota.UpdatesPending());

    nota.Edit();
    nota.FieldByName("SERIE").SetAsString("2");
    db_->ApplyUpdates({&items_, &nota});
    EXPECT_FALSE(items_.UpdatesPending());
    EXPECT_FALSE(nota.UpdatesPending());
    EXPECT_EQ(Value("select SERIE from NOTA"), "2");
    EXPECT_EQ(Stored().size(), 3u);

    db_->StartTransaction();
    EXPECT_THROW(db_->ApplyUpdates({&nota}), DatabaseError);
    db_->Rollback();
}

TEST_F(CachedUpdates, TransactionObjectRollsBackWhatWasNotCommitted) {
    CreateItems();
    {
        Transaction transaction(*db_);
        Exec("delete ITEM where ID = 1");
        EXPECT_TRUE(db_->InTransaction());
    }
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Stored(), original_);

    Transaction transaction(*db_);
    Exec("delete ITEM where ID = 1");
    transaction.Commit();
    EXPECT_THROW(transaction.Commit(), DatabaseError);
    EXPECT_THROW(transaction.Rollback(), DatabaseError);
    EXPECT_EQ(Stored().size(), 2u);

    db_->StartTransaction();
    EXPECT_THROW(db_->StartTransaction(), DatabaseError);
    db_->Rollback();
    EXPECT_THROW(db_->Commit(), DatabaseError);
}

// Joining: the transaction's owner commits; a joined part that fails rolls the whole transaction back; with
// no transaction open, a joining object starts and commits its own.
TEST_F(CachedUpdates, JoinedTransactionLeavesTheCommitToItsOwnerAndFailsAsAWhole) {
    CreateItems();
    {
        Transaction owner(*db_);
        Exec("delete ITEM where ID = 1");
        {
            Transaction joined(*db_, TransactionStart::JoinOpen);
            EXPECT_FALSE(joined.Owned());
            Exec("delete ITEM where ID = 2");
            joined.Commit();
        }
        EXPECT_TRUE(db_->InTransaction());
        owner.Rollback();
    }
    EXPECT_EQ(Stored(), original_);

    {
        Transaction owner(*db_);
        Exec("delete ITEM where ID = 1");
        {
            Transaction joined(*db_, TransactionStart::JoinOpen);
            Exec("delete ITEM where ID = 2");
        }
        EXPECT_FALSE(db_->InTransaction());
        EXPECT_THROW(owner.Commit(), DatabaseError);
    }
    EXPECT_EQ(Stored(), original_);

    {
        Transaction alone(*db_, TransactionStart::JoinOpen);
        EXPECT_TRUE(alone.Owned());
        Exec("delete ITEM where ID = 3");
        alone.Commit();
    }
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Stored().size(), 2u);
}

} // namespace
} // namespace vorta::db::testing
