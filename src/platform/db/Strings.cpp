#include "platform/db/Strings.h"

#include "platform/core/Text.h"

namespace vorta::db {

void Strings::Add(std::string line) {
    lines_.push_back(std::move(line));
    changed();
}

void Strings::Clear() {
    lines_.clear();
    changed();
}

std::string Strings::Text() const {
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += lines_[i];
    }
    return text;
}

void Strings::SetText(std::string_view text) {
    lines_.clear();
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines_.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    changed();
}

int Strings::IndexOfName(std::string_view name) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::string_view line = lines_[i];
        auto eq = line.find('=');
        if (eq != std::string_view::npos && core::SameText(line.substr(0, eq), name))
            return static_cast<int>(i);
    }
    return -1;
}

std::string Strings::Value(std::string_view name) const {
    int index = IndexOfName(name);
    if (index < 0)
        return {};
    const auto& line = lines_[static_cast<std::size_t>(index)];
    return line.substr(line.find('=') + 1);
}

void Strings::changed() {
    if (onChange_)
        onChange_();
}

} // namespace vorta::db
