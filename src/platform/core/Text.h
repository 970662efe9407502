#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vorta::core {

// Text is UTF-8 throughout.

// Removes blanks and control characters (every byte up to ' ') at the ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The letters a to z and A to Z in the other case; every other byte as it is.
constexpr char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The value of a hexadecimal digit, either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Only the letters a to z and A to Z change; accented letters stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Also the accented letters of Latin-1 (á/Á, ç/Ç, õ/Õ...).
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Comparisons that ignore the case of a to z. CompareText is <0, 0 or >0 like std::string::compare.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);
// Ignores the case of the Latin-1 accented letters too.
bool AnsiSameText(std::string_view a, std::string_view b);

// Searches without regard to the case of a to z: the position of `word` in `text` at or after `from`
// (std::string_view::npos when it is not there), whether it occurs at all, whether `text` starts with it.
std::size_t FindText(std::string_view text, std::string_view word, std::size_t from = 0);
bool ContainsText(std::string_view text, std::string_view word);
bool StartsText(std::string_view text, std::string_view word);

// Orders keys of a std::map or std::set without regard to the case of a to z; transparent, so a
// std::string_view finds a std::string key.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

// Hash and equality of the keys of a std::unordered_map or set, without regard to the case of a to z.
struct CaseInsensitiveHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return SameText(a, b); }
};

// The text in the 8-bit code page of the suite's workstations (Windows-1252: Latin-1 and the typographic
// characters of 0x80-0x9F). A character outside the page, or a byte that is not UTF-8, becomes '?'.
std::string Utf8ToWindows1252(std::string_view text);

// Appends the UTF-8 bytes of a code point.
void AppendUtf8(std::string& out, char32_t code);

struct ReplaceFlags {
    bool all = true;
    bool ignoreCase = false;
};

// Replaces `from` by `to`: every occurrence or only the first, with or without regard to the case of a to z.
// An empty `from` leaves the text as it is.
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to,
                          ReplaceFlags flags = {});

} // namespace vorta::core
