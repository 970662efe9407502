// Functions that the rewritten forms of ROWNUM, CONNECT BY and LISTAGG call.
#include "platform/db/sqlite/functions/FunctionSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace vorta::db::sqlite::ora {

namespace {

// The deepest a CONNECT BY tree may grow before the query is refused rather than run on and on.
constexpr long long kMaxLevels = 1'000'000;
// LISTAGG's result is a VARCHAR2 of the SQL engine.
constexpr std::size_t kMaxListLength = 4000;

// ORA_ROWNUM_LIMIT(op, n, rows): how many rows a query keeps under ROWNUM op n, given that it keeps `rows`
// already (-1: all). ROWNUM counts the rows that passed: ROWNUM > 1 or ROWNUM = 2 keeps none.
void RownumLimit(Args& args) {
    const long long before = args.Integer(2);
    long long rows = 0;
    if (!args.IsNull(1)) {
        const std::string op = args.Text(0);
        const double n = args.Double(1);
        if (op == "<") {
            rows = static_cast<long long>(std::max(0.0, std::ceil(n) - 1));
        } else if (op == "<=") {
            rows = static_cast<long long>(std::max(0.0, std::floor(n)));
        } else if (op == "=") {
            rows = n == 1 ? 1 : 0;
        } else if (op == ">") {
            rows = n < 1 ? -1 : 0;
        } else if (op == ">=") {
            rows = n <= 1 ? -1 : 0;
        } else {
            rows = n >= 1 && n == std::floor(n) ? static_cast<long long>(n) - 1 : -1; // <>
        }
    }
    sqlite3_result_int64(args.context(), before < 0 ? rows : rows < 0 ? before : std::min(before, rows));
}

// ORA_CONNECT_BY_LOOP(path, rowid, nocycle): 1 when the row is no ancestor of itself along `path`; when it
// is, 0 under NOCYCLE, else ORA-01436.
void ConnectByLoop(Args& args) {
    const std::string path = args.Text(0);
    const std::string row = "/" + args.Text(1) + "/";
    if (path.find(row) == std::string::npos) {
        sqlite3_result_int(args.context(), 1);
        return;
    }
    if (args.Integer(2) != 0) {
        sqlite3_result_int(args.context(), 0);
        return;
    }
    throw OracleError("ORA-01436: CONNECT BY loop in user data");
}

// ORA_CONNECT_BY_DEPTH(level): 1 while the tree is within its depth limit.
void ConnectByDepth(Args& args) {
    if (args.Integer(0) >= kMaxLevels) {
        throw OracleError("ORA-30009: Not enough memory for CONNECT BY operation");
    }
    sqlite3_result_int(args.context(), 1);
}

constexpr FunctionDef kFunctions[] = {
    {"ORA_ROWNUM_LIMIT", 3, 3, RownumLimit},
    {"ORA_CONNECT_BY_LOOP", 3, 3, ConnectByLoop},
    {"ORA_CONNECT_BY_DEPTH", 1, 1, ConnectByDepth},
};

// ---- LISTAGG

// A sort key kept apart from SQLite's value, which lives only during the step.
struct Key {
    int type = SQLITE_NULL;
    double number = 0;
    std::string text;
};

struct Entry {
    std::string value;
    std::vector<Key> keys;
};

struct ListState {
    std::vector<Entry> entries;
    std::string delimiter;
    std::string flags; // 'U' first for DISTINCT, then per key 'A'/'D' and 'F'/'L'
};

struct ListBinding {
    std::shared_ptr<Session> session;
};

ListState*& StateSlot(sqlite3_context* context) {
    return *static_cast<ListState**>(sqlite3_aggregate_context(context, sizeof(ListState*)));
}

// Compares two keys as ORDER BY does: NULL above or below every value as the flag says, numbers as numbers,
// text as bytes, numbers before text.
int CompareKeys(const Key& a, const Key& b, bool nullsFirst) {
    if (a.type == SQLITE_NULL || b.type == SQLITE_NULL) {
        if (a.type == b.type) {
            return 0;
        }
        return (a.type == SQLITE_NULL) == nullsFirst ? -1 : 1;
    }
    const bool aNumber = a.type != SQLITE_TEXT;
    const bool bNumber = b.type != SQLITE_TEXT;
    if (aNumber != bNumber) {
        return aNumber ? -1 : 1;
    }
    if (aNumber) {
        return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
    }
    return a.text.compare(b.text);
}

// ORA_LISTAGG(value, delimiter, flags, key...): the values of the group, in the keys' order, joined by the
// delimiter; NULL values are left out; ORA-01489 past 4000 bytes.
void ListStep(sqlite3_context* context, int argc, sqlite3_value** argv) {
    try {
        ListState*& state = StateSlot(context);
        if (!state) {
            state = new ListState;
            Args args(context, argc, argv, *static_cast<ListBinding*>(sqlite3_user_data(context))->session);
            state->delimiter = args.IsNull(1) ? std::string() : args.Text(1);
            state->flags = args.Text(2);
        }
        Args args(context, argc, argv, *static_cast<ListBinding*>(sqlite3_user_data(context))->session);
        if (args.IsNull(0)) {
            return;
        }
        Entry entry{args.Text(0), {}};
        for (int i = 3; i < argc; ++i) {
            Key key;
            key.type = args.IsNull(i) ? SQLITE_NULL : sqlite3_value_type(argv[i]);
            if (key.type == SQLITE_TEXT || key.type == SQLITE_BLOB) {
                key.type = SQLITE_TEXT;
                key.text = args.Text(i);
            } else if (key.type != SQLITE_NULL) {
                key.number = sqlite3_value_double(argv[i]);
            }
            entry.keys.push_back(std::move(key));
        }
        state->entries.push_back(std::move(entry));
    } catch (const std::bad_alloc&) {
        sqlite3_result_error_nomem(context);
    } catch (const std::exception& e) {
        sqlite3_result_error(context, e.what(), -1);
    }
}

void ListResult(sqlite3_context* context, bool final) {
    auto** slot = static_cast<ListState**>(sqlite3_aggregate_context(context, 0));
    ListState* state = slot ? *slot : nullptr;
    if (!state || state->entries.empty()) {
        sqlite3_result_null(context);
    } else {
        try {
            const bool distinct = !state->flags.empty() && state->flags.front() == 'U';
            const std::string keyFlags = distinct ? state->flags.substr(1) : state->flags;
            std::vector<const Entry*> order;
            for (const Entry& e : state->entries) {
                order.push_back(&e);
            }
            std::stable_sort(order.begin(), order.end(), [&](const Entry* a, const Entry* b) {
                for (std::size_t k = 0; k < a->keys.size() && 2 * k + 1 < keyFlags.size(); ++k) {
                    int c = CompareKeys(a->keys[k], b->keys[k], keyFlags[2 * k + 1] == 'F');
                    if (keyFlags[2 * k] == 'D' && a->keys[k].type != SQLITE_NULL &&
                        b->keys[k].type != SQLITE_NULL) {
                        c = -c;
                    }
                    if (c != 0) {
                        return c < 0;
                    }
                }
                return false;
            });
            std::string out;
            bool first = true;
            std::vector<std::string_view> seen;
            for (const Entry* e : order) {
                if (distinct) {
                    if (std::find(seen.begin(), seen.end(), e->value) != seen.end()) {
                        continue;
                    }
                    seen.push_back(e->value);
                }
                out += (first ? "" : state->delimiter) + e->value;
                first = false;
                if (out.size() > kMaxListLength) {
                    throw OracleError("ORA-01489: result of string concatenation is too long");
                }
            }
            ResultText(context, out);
        } catch (const std::bad_alloc&) {
            sqlite3_result_error_nomem(context);
        } catch (const std::exception& e) {
            sqlite3_result_error(context, e.what(), -1);
        }
    }
    if (final && state) {
        delete state;
        *slot = nullptr;
    }
}

void ListFinal(sqlite3_context* context) {
    ListResult(context, true);
}

void ListValue(sqlite3_context* context) {
    ListResult(context, false);
}

// As a window function over a moving frame: the row leaving the frame is the oldest one added.
void ListInverse(sqlite3_context* context, int, sqlite3_value** argv) {
    ListState* state = StateSlot(context);
    if (state && sqlite3_value_type(argv[0]) != SQLITE_NULL && !state->entries.empty()) {
        state->entries.erase(state->entries.begin());
    }
}

} // namespace

std::span<const FunctionDef> QueryFunctions() {
    return kFunctions;
}

void RegisterAggregates(sqlite3* db, const std::shared_ptr<Session>& session) {
    auto binding = std::make_unique<ListBinding>(ListBinding{session});
    const int rc = sqlite3_create_window_function(
        db, "ORA_LISTAGG", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, binding.release(), ListStep, ListFinal,
        ListValue, ListInverse, [](void* p) { delete static_cast<ListBinding*>(p); });
    if (rc != SQLITE_OK) {
        throw std::runtime_error(std::string("cannot register SQL function ORA_LISTAGG: ") +
                                 sqlite3_errstr(rc));
    }
}

} // namespace vorta::db::sqlite::ora
