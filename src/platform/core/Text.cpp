#include "platform/core/Text.h"

#include <algorithm>

namespace vorta::core {

namespace {

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

// The Latin-1 letters U+00C0..U+00FE are 0xC3 followed by 0x80..0xBE in UTF-8; capitals and small letters
// lie 0x20 apart, except the signs × (0x97) and ÷ (0xB7).
constexpr unsigned char Latin1Lead = 0xC3;

std::string latin1Case(std::string_view text, bool upper) {
    std::string out(text);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto c = static_cast<unsigned char>(out[i]);
        if (c < 0x80) {
            out[i] = upper ? UpperAscii(out[i]) : LowerAscii(out[i]);
            continue;
        }
        if (c != Latin1Lead || i + 1 >= out.size()) {
            continue;
        }
        const auto next = static_cast<unsigned char>(out[i + 1]);
        if (upper && next >= 0xA0 && next <= 0xBE && next != 0xB7) {
            out[i + 1] = static_cast<char>(next - 0x20);
        } else if (!upper && next >= 0x80 && next <= 0x9E && next != 0x97) {
            out[i + 1] = static_cast<char>(next + 0x20);
        }
        ++i;
    }
    return out;
}

} // namespace

std::string Trim(std::string_view text) {
    const auto first = std::find_if_not(text.begin(), text.end(), isBlank);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isBlank).base();
    return {first, last};
}

std::string TrimLeft(std::string_view text) {
    return {std::find_if_not(text.begin(), text.end(), isBlank), text.end()};
}

std::string TrimRight(std::string_view text) {
    return {text.begin(), std::find_if_not(text.rbegin(), text.rend(), isBlank).base()};
}

std::string UpperCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
    return out;
}

std::string LowerCase(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
    return out;
}

std::string AnsiUpperCase(std::string_view text) {
    return latin1Case(text, true);
}

std::string AnsiLowerCase(std::string_view text) {
    return latin1Case(text, false);
}

int CompareText(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto x = static_cast<unsigned char>(UpperAscii(a[i]));
        const auto y = static_cast<unsigned char>(UpperAscii(b[i]));
        if (x != y) {
            return x < y ? -1 : 1;
        }
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareText(a, b) == 0;
}

std::size_t FindText(std::string_view text, std::string_view word, std::size_t from) {
    if (from > text.size())
        return std::string_view::npos;
    const auto same = [](char a, char b) { return UpperAscii(a) == UpperAscii(b); };
    const auto found = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), word.begin(),
                                   word.end(), same);
    return found == text.end() && !word.empty() ? std::string_view::npos
                                                : static_cast<std::size_t>(found - text.begin());
}

bool ContainsText(std::string_view text, std::string_view word) {
    return FindText(text, word) != std::string_view::npos;
}

bool StartsText(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && SameText(text.substr(0, word.size()), word);
}

std::size_t CaseInsensitiveHash::operator()(std::string_view text) const {
    std::size_t hash = 14695981039346656037ull; // FNV-1a
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(UpperAscii(c))) * 1099511628211ull;
    return hash;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && AnsiUpperCase(a) == AnsiUpperCase(b);
}

std::string Utf8ToWindows1252(std::string_view text) {
    // Code points of 0x80-0x9F in Windows-1252; 0 where the page has no character.
    static constexpr char32_t kAltos[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int extra = byte < 0x80             ? 0
                          : (byte & 0xE0) == 0xC0 ? 1
                          : (byte & 0xF0) == 0xE0 ? 2
                          : (byte & 0xF8) == 0xF0 ? 3
                                                  : -1;
        char32_t codigo = extra == 0   ? byte
                          : extra == 1 ? byte & 0x1F
                          : extra == 2 ? byte & 0x0F
                                       : byte & 0x07;
        bool valido = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valido && k <= extra; ++k) {
            const auto seguinte = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valido = (seguinte & 0xC0) == 0x80;
            codigo = (codigo << 6) | (seguinte & 0x3F);
        }
        i += valido ? static_cast<std::size_t>(extra) + 1 : 1;
        char saida = '?';
        if (valido && (codigo < 0x80 || (codigo >= 0xA0 && codigo <= 0xFF)))
            saida = static_cast<char>(codigo);
        else if (valido)
            for (std::size_t k = 0; k < 32; ++k)
                if (kAltos[k] != 0 && kAltos[k] == codigo)
                    saida = static_cast<char>(0x80 + k);
        out += saida;
    }
    return out;
}

std::string StringReplace(std::string_view text, std::string_view from, std::string_view to,
                          ReplaceFlags flags) {
    if (from.empty()) {
        return std::string(text);
    }
    const std::string haystack = flags.ignoreCase ? UpperCase(text) : std::string(text);
    const std::string needle = flags.ignoreCase ? UpperCase(from) : std::string(from);
    std::string out;
    std::size_t start = 0;
    for (std::size_t hit = haystack.find(needle); hit != std::string::npos;
         hit = haystack.find(needle, start)) {
        out.append(text.substr(start, hit - start));
        out.append(to);
        start = hit + from.size();
        if (!flags.all) {
            break;
        }
    }
    out.append(text.substr(start));
    return out;
}

} // namespace vorta::core
