#pragma once

#include <string>
#include <string_view>

namespace vorta::core {

// Text is UTF-8 throughout.

// Removes blanks and control characters (every byte up to ' ') at the ends.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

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

// Orders keys of a std::map or std::set without regard to the case of a to z; transparent, so a
// std::string_view finds a std::string key.
struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return CompareText(a, b) < 0; }
};

struct ReplaceFlags {
    bool all = true;
    bool ignoreCase = false;
};

// Replaces `from` by `to`: every occurrence or only the first, with or without regard to the case of a to z.
// An empty `from` leaves the text as it is.
std::string StringReplace(std::string_view text, std::string_view from, std::string_view to,
                          ReplaceFlags flags = {});

} // namespace vorta::core
