/*
 * Marks a suite database complete by creating the table VORTA_ORA.SUITE_COMPLETE and writing one
 * row to it, and recognises the mark by finding that table in the server's catalogue of tables.
 */
#include "platform/db/postgres/SuiteDatabase.h"

namespace vorta::db::postgres {

void MarkSuiteDatabaseComplete(DriverConnection& connection) {
    connection.prepare("CREATE TABLE VORTA_ORA.SUITE_COMPLETE (BUILT DATE DEFAULT SYSDATE)")->execute();
    connection.prepare("INSERT INTO VORTA_ORA.SUITE_COMPLETE (BUILT) VALUES (SYSDATE)")->execute();
}

bool IsCompleteSuiteDatabase(DriverConnection& connection) {
    auto statement = connection.prepare("SELECT COUNT(*) FROM PG_CATALOG.PG_TABLES"
                                        " WHERE SCHEMANAME = 'vorta_ora' AND TABLENAME = 'suite_complete'");
    statement->execute();
    // The test is whether the table exists, not whether it holds a row; a query that returns no
    // row counts as unmarked.
    return statement->next() && statement->value(0).toInt() > 0;
}

} // namespace vorta::db::postgres
