#pragma once

// Reading a database back through a driver connection, as the generator's tests do on either engine.

#include "platform/core/Variant.h"
#include "platform/db/Driver.h"

#include <string>
#include <vector>

namespace vorta::mkdb {

inline std::vector<std::vector<core::Variant>> Rows(db::DriverConnection& connection, const std::string& sql,
                                                    const std::vector<core::Variant>& params = {}) {
    auto statement = connection.prepare(sql);
    for (std::size_t i = 0; i < params.size(); ++i)
        statement->bind(i, params[i]);
    statement->execute();
    std::vector<std::vector<core::Variant>> rows;
    while (statement->next()) {
        rows.emplace_back();
        for (std::size_t c = 0; c < statement->columnCount(); ++c)
            rows.back().push_back(statement->value(c));
    }
    return rows;
}

// The first value of the first row; Null when there is no row.
inline core::Variant Scalar(db::DriverConnection& connection, const std::string& sql,
                            const std::vector<core::Variant>& params = {}) {
    const auto rows = Rows(connection, sql, params);
    return rows.empty() || rows[0].empty() ? core::Variant::Null() : rows[0][0];
}

} // namespace vorta::mkdb
