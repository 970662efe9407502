#include "ResultFormat.h"

#include "platform/db/DatabaseError.h"
#include "platform/db/StatementContext.h"
#include "platform/db/sqlite/functions/Decimal.h"

#include <algorithm>
#include <cstdio>

namespace vorta::sql {

std::string FormatValue(const core::Variant& value) {
    using core::VarType;
    using db::sqlite::ora::Decimal;
    if (value.isEmptyOrNull())
        return {};
    if (value.isText())
        return value.toString();
    if (value.type() == VarType::Date) {
        const auto dt = value.toDateTime();
        const auto date = core::DecodeDate(dt);
        const auto time = core::DecodeTime(dt);
        char text[32];
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", date.year, date.month, date.day,
                      time.hour, time.minute, time.second);
        return text;
    }
    if (value.type() == VarType::Boolean)
        return value.toBool() ? "1" : "0";
    if (value.isInteger())
        return Decimal::FromInteger(value.toInt64()).ToText();
    return Decimal::FromDouble(value.toDouble()).ToText();
}

std::string FormatFailure(const std::exception& error) {
    std::string text = error.what();
    if (const auto* database = dynamic_cast<const db::DatabaseError*>(&error))
        if (const std::string_view reason = db::ContextReason(database->context()); !reason.empty())
            text += "\n" + std::string(reason);
    std::string out;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        out += (start ? "  " : "") + text.substr(start, end - start) + "\n";
        start = end + 1;
    }
    return out;
}

} // namespace vorta::sql
