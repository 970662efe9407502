#include "platform/db/StatementContext.h"

#include <exception>

namespace vorta::db {
namespace {

std::string Describe(const core::Variant& value) {
    if (value.isNull())
        return "NULL";
    if (value.isEmpty())
        return "(unassigned)";
    try {
        if (!value.isText())
            return value.toString();
        std::string quoted = "'";
        for (char c : value.toString())
            quoted += c == '\'' ? std::string("''") : std::string(1, c);
        return quoted + "'";
    } catch (const std::exception&) {
        return "(value)";
    }
}

} // namespace

std::string StatementContext(std::string_view text, const std::vector<std::string>& parameterNames,
                             const std::vector<core::Variant>& values, std::string_view engine,
                             const std::vector<std::string>& steps) {
    std::string out = "SQL: " + std::string(text);
    if (!values.empty()) {
        out += "\nParameters:";
        for (std::size_t i = 0; i < values.size(); ++i)
            out += (i ? ", " : " ") + parameterNames[i] + " = " + Describe(values[i]);
    }
    for (const auto& step : steps)
        out += "\n" + std::string(engine) + ": " + step;
    return out;
}

std::string_view ContextReason(std::string_view context) {
    std::size_t end = 0;
    while (end < context.size() && !context.substr(end).starts_with("SQL: ")) {
        const std::size_t newline = context.find('\n', end);
        if (newline == std::string_view::npos)
            return context;
        end = newline + 1;
    }
    context = context.substr(0, end);
    while (!context.empty() && context.back() == '\n')
        context.remove_suffix(1);
    return context;
}

void RefuseNulCharacter(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        throw DatabaseError("ORA-00911: invalid character", 911, "SQL: " + std::string(text));
}

} // namespace vorta::db
