#include "support/SuiteDatabaseFixture.h"

#include "Mkdb.h"
#include "platform/db/Query.h"

namespace vorta::testing {

void SuiteDatabaseFixture::SetUp() {
    folder_.emplace("vorta-suite");
    mkdb::BuildOptions options;
    options.database = file();
    options.withData = false;
    options.rolePassword = RolePasswordOfFile();
    mkdb::BuildDatabase(options);
    Connect("Data_Base", "CONFERENTE");
    trace_ = std::make_unique<db::ScopedStatementTrace>([this](const db::TracedStatement& statement) {
        std::lock_guard lock(sentMutex_);
        sent_.push_back({statement.text, statement.params});
    });
}

std::size_t SuiteDatabaseFixture::SentCount() const {
    std::lock_guard lock(sentMutex_);
    return sent_.size();
}

void SuiteDatabaseFixture::KeepSent(std::size_t count) {
    std::lock_guard lock(sentMutex_);
    if (count < sent_.size())
        sent_.resize(count);
}

void SuiteDatabaseFixture::TearDown() {
    trace_.reset();
    databases_.clear();
    otherStation_ = false;
    folder_.reset();
}

db::Database& SuiteDatabaseFixture::Connect(const std::string& alias, const std::string& user) {
    auto database = std::make_unique<db::Database>(alias, "SQLITE");
    database->Params().Add("PATH=" + file().string());
    database->Params().Add("USER NAME=" + user);
    database->Open();
    databases_.push_back(std::move(database));
    return *databases_.back();
}

void SuiteDatabaseFixture::OtherStation(const std::string& sql) {
    if (!otherStation_) {
        Untraced([this] { Connect("Outra_Estacao", "OUTRO"); });
        otherStation_ = true;
    }
    Execute(sql, {}, "Outra_Estacao");
}

void SuiteDatabaseFixture::Execute(const std::string& sql, const NamedValues& values,
                                   const std::string& alias) {
    Untraced([&] {
        db::Query query(alias);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.ExecSQL();
    });
}

std::vector<Row> SuiteDatabaseFixture::Rows(const std::string& sql, const NamedValues& values,
                                            const std::string& alias) {
    return Untraced([&] {
        db::Query query(alias);
        query.SQL().SetText(sql);
        for (const auto& [name, value] : values)
            query.ParamByName(name).SetValue(value);
        query.Open();
        std::vector<Row> rows;
        for (query.First(); !query.Eof(); query.Next()) {
            Row& row = rows.emplace_back();
            for (std::size_t c = 0; c < query.FieldCount(); ++c)
                row.push_back(query.Fields(c).Value());
        }
        return rows;
    });
}

core::Variant SuiteDatabaseFixture::Scalar(const std::string& sql, const NamedValues& values,
                                           const std::string& alias) {
    const std::vector<Row> rows = Rows(sql, values, alias);
    return rows.empty() || rows[0].empty() ? core::Variant::Null() : rows[0][0];
}

} // namespace vorta::testing
