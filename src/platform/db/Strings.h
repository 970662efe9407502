#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vorta::db {

// An ordered list of text lines: the SQL of a query, the parameter list of a database (NAME=VALUE lines).
class Strings {
public:
    std::size_t Count() const { return lines_.size(); }
    const std::string& operator[](std::size_t index) const { return lines_.at(index); }
    const std::vector<std::string>& Lines() const { return lines_; }

    void Add(std::string line);
    void Clear();
    // The lines joined by line feeds, without a line feed after the last one.
    std::string Text() const;
    // Replaces every line; "\n" and "\r\n" both end a line.
    void SetText(std::string_view text);

    // NAME=VALUE lines: the value of the first line whose name matches without regard to case, "" when none.
    std::string Value(std::string_view name) const;
    // Index of the first NAME=VALUE line with that name, or -1.
    int IndexOfName(std::string_view name) const;

    // Called after every change; the owner re-reads the lines (a query re-parses its parameters).
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    void changed();

    std::vector<std::string> lines_;
    std::function<void()> onChange_;
};

} // namespace vorta::db
