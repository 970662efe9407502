#include "platform/db/sqlite/RoleStatement.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/SqlTokenizer.h"
#include "platform/db/StatementSecrets.h"
#include "platform/db/sqlite/SqliteErrors.h"

#include <crypt.h>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace vorta::db::sqlite {
namespace {

enum class RoleVerb { Create, Alter, Set };

struct RoleCommand {
    RoleVerb verb = RoleVerb::Set;
    std::string role;
    std::optional<std::string> password;
};

struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

struct Freer {
    void operator()(char* text) const { std::free(text); }
};

const std::string& RoleTableDdl() {
    static const std::string ddl = "CREATE TABLE IF NOT EXISTS \"" + std::string(kRoleTable) +
                                   "\" (NAME TEXT PRIMARY KEY, PASSWORD_HASH TEXT NOT NULL)";
    return ddl;
}

[[noreturn]] void Fail(int code, const std::string& text, const std::string& context) {
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", code);
    throw DatabaseError(prefix + text, code, context);
}

// statement := ( CREATE | ALTER ) ROLE name IDENTIFIED BY password
//            | SET ROLE name [ IDENTIFIED BY password ]
// `words` are the statement's tokens without blanks and comments, the first two being a verb and ROLE.
RoleCommand ParseRoleCommand(const std::vector<SqlToken>& words, const std::string& context) {
    RoleCommand command;
    if (words[0].isWord("CREATE"))
        command.verb = RoleVerb::Create;
    else if (words[0].isWord("ALTER"))
        command.verb = RoleVerb::Alter;
    else
        command.verb = RoleVerb::Set;

    if (words.size() < 3 ||
        (words[2].kind != TokenKind::Identifier && words[2].kind != TokenKind::QuotedIdentifier))
        Fail(1937, "missing or invalid role name", context);
    command.role = words[2].folded();
    std::size_t next = 3;
    if (next < words.size() && words[next].isWord("IDENTIFIED")) {
        if (next + 1 >= words.size() || !words[next + 1].isWord("BY"))
            Fail(922, "missing or invalid option", context);
        const std::size_t secret = next + 2;
        if (secret >= words.size() ||
            (words[secret].kind != TokenKind::Identifier &&
             words[secret].kind != TokenKind::QuotedIdentifier) ||
            !words[secret].terminated)
            Fail(988, "missing or invalid password(s)", context);
        command.password = words[secret].kind == TokenKind::Identifier ? std::string(words[secret].text)
                                                                       : words[secret].folded();
        next = secret + 1;
    }
    if (next < words.size())
        Fail(922, "missing or invalid option", context);
    if (command.verb != RoleVerb::Set && !command.password)
        Fail(988, "missing or invalid password(s)", context);
    return command;
}

// The crypt hash of `password` under `setting` (a fresh "$6$salt" or a stored hash); empty on failure.
std::string Crypt(const std::string& password, const char* setting) {
    auto data = std::make_unique<crypt_data>();
    const char* hash = crypt_r(password.c_str(), setting, data.get());
    if (!hash || hash[0] == '*')
        return {};
    return hash;
}

// Compares every character, so that the time taken tells nothing about where a wrong hash differs.
bool SameHash(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

class RoleStatement final : public DriverStatement {
public:
    RoleStatement(sqlite3* db, RoleCommand command, std::string context)
        : db_(db), command_(std::move(command)), context_(std::move(context)) {}

    const std::vector<std::string>& parameterNames() const override { return noNames_; }
    void bind(std::size_t index, const core::Variant&) override {
        throw DatabaseError("Parameter index " + std::to_string(index) + " out of range", 0, context_);
    }
    void execute() override {
        switch (command_.verb) {
        case RoleVerb::Create:
            create();
            break;
        case RoleVerb::Alter:
            alter();
            break;
        case RoleVerb::Set:
            enable();
            break;
        }
    }
    bool next() override { return false; }
    std::size_t columnCount() const override { return 0; }
    const ColumnInfo& column(std::size_t index) const override {
        throw DatabaseError("Column index " + std::to_string(index) + " out of range", 0, context_);
    }
    core::Variant value(std::size_t index) const override {
        throw DatabaseError("Column index " + std::to_string(index) + " out of range", 0, context_);
    }
    long long rowsAffected() const override { return 0; }

private:
    void create() {
        exec(RoleTableDdl());
        if (storedHash())
            Fail(1921, "role name '" + command_.role + "' conflicts with another user or role name",
                 context_);
        writeHash("INSERT INTO \"" + std::string(kRoleTable) + "\" (PASSWORD_HASH, NAME) VALUES (?1, ?2)");
    }

    void alter() {
        if (!storedHash())
            Fail(1919, "role '" + command_.role + "' does not exist", context_);
        writeHash("UPDATE \"" + std::string(kRoleTable) + "\" SET PASSWORD_HASH = ?1 WHERE NAME = ?2");
    }

    void enable() {
        const std::optional<std::string> stored = storedHash();
        if (!stored)
            Fail(1919, "role '" + command_.role + "' does not exist", context_);
        if (!command_.password || !SameHash(Crypt(*command_.password, stored->c_str()), *stored))
            Fail(1979, "missing or invalid password for role '" + command_.role + "'", context_);
    }

    std::optional<std::string> storedHash() {
        StmtPtr stmt =
            prepare("SELECT PASSWORD_HASH FROM \"" + std::string(kRoleTable) + "\" WHERE NAME = ?1");
        if (!stmt)
            return std::nullopt; // no role was ever created in this file
        bindText(stmt.get(), 1, command_.role);
        const int rc = sqlite3_step(stmt.get());
        if (rc == SQLITE_ROW)
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
        if (rc != SQLITE_DONE)
            fail("SELECT");
        return std::nullopt;
    }

    void writeHash(const std::string& sql) {
        const std::unique_ptr<char, Freer> setting(crypt_gensalt_ra("$6$", 0, nullptr, 0));
        const std::string hash = setting ? Crypt(*command_.password, setting.get()) : std::string();
        if (hash.empty())
            throw DatabaseError("The role password could not be hashed", 0, context_);
        StmtPtr stmt = prepare(sql);
        if (!stmt)
            fail("INSERT");
        bindText(stmt.get(), 1, hash);
        bindText(stmt.get(), 2, command_.role);
        if (sqlite3_step(stmt.get()) != SQLITE_DONE)
            fail("INSERT");
    }

    // Null when the role table does not exist yet.
    StmtPtr prepare(const std::string& sql) {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr);
        StmtPtr stmt(raw);
        if (rc != SQLITE_OK) {
            if (std::string_view(sqlite3_errmsg(db_)).starts_with("no such table"))
                return nullptr;
            fail("SELECT");
        }
        return stmt;
    }

    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("CREATE");
    }

    static void bindText(sqlite3_stmt* stmt, int index, const std::string& text) {
        sqlite3_bind_text(stmt, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    [[noreturn]] void fail(std::string_view verb) const {
        DatabaseError error = OracleErrorFor(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_), verb);
        error.addContext(context_);
        throw error;
    }

    sqlite3* db_;
    RoleCommand command_;
    std::string context_;
    std::vector<std::string> noNames_;
};

} // namespace

std::unique_ptr<DriverStatement> PrepareRoleStatement(sqlite3* db, std::string_view text) {
    std::vector<SqlToken> words;
    for (const SqlToken& token : TokenizeSql(text))
        if (!token.isTrivia())
            words.push_back(token);
    std::string context = "SQL: " + MaskStatementSecrets(text);
    RoleCommand command = ParseRoleCommand(words, context);
    return std::make_unique<RoleStatement>(db, std::move(command), std::move(context));
}

} // namespace vorta::db::sqlite
