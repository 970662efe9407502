// The runners of the tables of cases that the other files instantiate.
#include "SqlFixture.h"

namespace vorta::db::sqlite::testing {

TEST_P(ValueTable, GivesExpectedText) {
    EXPECT_EQ(Value(std::string("SELECT ") + GetParam().expression), GetParam().expected);
}

TEST_P(ErrorTable, FailsWithServerMessage) {
    EXPECT_EQ(Error(std::string("SELECT ") + GetParam().expression), GetParam().message);
}

} // namespace vorta::db::sqlite::testing
