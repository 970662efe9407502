#include "support/SuiteDatabaseFixture.h"

#include "Mkdb.h"
#include "platform/db/Query.h"

namespace vorta::testing {

void SuiteDatabaseFixture::SetUp() {
    folder_.emplace("vorta-suite");
    mkdb::BuildOptions options;
    if (OnServer()) {
        server_.emplace();
        // The server's administrator builds it, as on a site; the stations log in as themselves.
        options.server = db::DatabaseTarget{"POSTGRESQL", server_->Params("vorta_admin"), server_->Name()};
    } else {
        options.database = file();
    }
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
    server_.reset();
    folder_.reset();
}

db::Database& SuiteDatabaseFixture::Connect(const std::string& alias, const std::string& user) {
    auto database = std::make_unique<db::Database>(alias, server_ ? "POSTGRESQL" : "SQLITE");
    const db::ConnectParams params =
        server_ ? server_->Params(user) : db::ConnectParams{{"PATH", file().string()}, {"USER NAME", user}};
    for (const auto& [name, value] : params)
        database->Params().Add(name + "=" + value);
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

std::string EngineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace vorta::testing
