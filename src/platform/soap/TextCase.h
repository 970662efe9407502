#pragma once

#include <cstddef>
#include <string_view>

// ASCII case folding for the registries' keys, which are matched without regard to case.
namespace vorta::soap {

constexpr char FoldCase(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) {
            return false;
        }
    }
    return true;
}

struct CaseInsensitiveHash {
    std::size_t operator()(std::string_view text) const {
        std::size_t hash = 14695981039346656037ull; // FNV-1a
        for (const char c : text) {
            hash = (hash ^ static_cast<unsigned char>(FoldCase(c))) * 1099511628211ull;
        }
        return hash;
    }
};

struct CaseInsensitiveEqual {
    bool operator()(std::string_view a, std::string_view b) const { return EqualsIgnoreCase(a, b); }
};

} // namespace vorta::soap
