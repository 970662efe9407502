// Text functions. Lengths and positions count characters, not bytes; an empty result is NULL.
#include "platform/db/sqlite/functions/FunctionSupport.h"

#include <algorithm>
#include <array>

namespace vorta::db::sqlite::ora {

namespace {

// Windows-1252, the suite's 8-bit code page, from 0x80 to 0x9F; the rest of 0..255 is Latin-1.
constexpr std::array<char32_t, 32> kWindows1252High{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool NullResult(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return true;
    }
    return false;
}

void ResultCodePoints(Args& args, std::u32string_view text) {
    ResultText(args.context(), ToUtf8(text));
}

// UPPER and LOWER work on the UTF-8 text as it is: ASCII characters through a table made by the mapping
// itself, each run of other bytes through its code points (a run never splits a character, since every byte
// of a multi-byte character is 0x80 or above). The result is that of mapping every code point, without
// decoding the text that needs none, which is most of it; a lookup upper-cases a column of every row it
// searches.
template <char32_t (*Map)(char32_t)> void MapCase(Args& args) {
    if (NullResult(args)) {
        return;
    }
    static const std::array<char, 0x80> ascii = [] {
        std::array<char, 0x80> table{};
        for (char32_t c = 0; c < 0x80; ++c) {
            table[c] = static_cast<char>(Map(c));
        }
        return table;
    }();
    const std::string text = args.Text(0);
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            result += ascii[byte];
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && static_cast<unsigned char>(text[end]) >= 0x80) {
            ++end;
        }
        for (const char32_t c : ToCodePoints(std::string_view(text).substr(i, end - i))) {
            AppendUtf8(result, Map(c));
        }
        i = end;
    }
    ResultText(args.context(), result);
}

// INITCAP: the first letter of each word upper case, the others lower case; words are runs of letters and
// digits.
void Initcap(Args& args) {
    if (NullResult(args)) {
        return;
    }
    std::u32string text = ToCodePoints(args.Text(0));
    bool wordStart = true;
    for (char32_t& c : text) {
        c = wordStart ? ToUpper(c) : ToLower(c);
        wordStart = !IsAlphanumeric(c);
    }
    ResultCodePoints(args, text);
}

void Length(Args& args) {
    if (NullResult(args)) {
        return;
    }
    sqlite3_result_int64(args.context(), static_cast<long long>(ToCodePoints(args.Text(0)).size()));
}

// SUBSTR(s, start[, length]): start 0 counts as 1, a negative start counts back from the end.
void Substr(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const std::u32string text = ToCodePoints(args.Text(0));
    const auto size = static_cast<long long>(text.size());
    long long start = args.Integer(1);
    if (start == 0) {
        start = 1;
    } else if (start < 0) {
        start += size + 1;
    }
    if (start < 1 || start > size) {
        sqlite3_result_null(args.context());
        return;
    }
    long long count = size - start + 1;
    if (args.size() == 3) {
        count = std::min(count, args.Integer(2));
    }
    if (count < 1) {
        sqlite3_result_null(args.context());
        return;
    }
    ResultCodePoints(args, std::u32string_view(text).substr(static_cast<std::size_t>(start - 1),
                                                            static_cast<std::size_t>(count)));
}

// INSTR(s, sought[, start[, occurrence]]): a negative start searches backwards from that many characters
// before the end.
void Instr(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const std::u32string text = ToCodePoints(args.Text(0));
    const std::u32string sought = ToCodePoints(args.Text(1));
    const long long start = args.size() >= 3 ? args.Integer(2) : 1;
    const long long occurrence = args.size() >= 4 ? args.Integer(3) : 1;
    if (occurrence < 1) {
        ThrowArgumentOutOfRange(std::to_string(occurrence));
    }
    const auto size = static_cast<long long>(text.size());
    const auto length = static_cast<long long>(sought.size());
    const auto matchesAt = [&](long long i) {
        return std::u32string_view(text).substr(static_cast<std::size_t>(i), sought.size()) == sought;
    };
    long long found = 0;
    long long position = 0;
    if (start > 0) {
        for (long long i = start - 1; i + length <= size; ++i) {
            if (matchesAt(i) && ++found == occurrence) {
                position = i + 1;
                break;
            }
        }
    } else if (start < 0) {
        for (long long i = std::min(size + start, size - length); i >= 0; --i) {
            if (matchesAt(i) && ++found == occurrence) {
                position = i + 1;
                break;
            }
        }
    }
    sqlite3_result_int64(args.context(), position);
}

// LPAD / RPAD(s, n[, fill]): s cut or filled to n characters.
template <bool Left> void Pad(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const long long width = args.Integer(1);
    if (width < 1) {
        sqlite3_result_null(args.context());
        return;
    }
    CheckLength(args.context(), width);
    std::u32string text = ToCodePoints(args.Text(0));
    const std::u32string fill = args.size() == 3 ? ToCodePoints(args.Text(2)) : std::u32string(U" ");
    const auto target = static_cast<std::size_t>(width);
    if (text.size() >= target) {
        text.resize(target);
    } else {
        std::u32string padding;
        while (padding.size() < target - text.size()) {
            padding += fill;
        }
        padding.resize(target - text.size());
        text = Left ? padding + text : text + padding;
    }
    ResultCodePoints(args, text);
}

template <bool Left, bool Right> void TrimSet(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const std::u32string text = ToCodePoints(args.Text(0));
    const std::u32string set = args.size() == 2 ? ToCodePoints(args.Text(1)) : std::u32string(U" ");
    std::size_t first = 0;
    std::size_t last = text.size();
    if (Left) {
        while (first < last && set.find(text[first]) != std::u32string::npos) {
            ++first;
        }
    }
    if (Right) {
        while (last > first && set.find(text[last - 1]) != std::u32string::npos) {
            --last;
        }
    }
    ResultCodePoints(args, std::u32string_view(text).substr(first, last - first));
}

// ORA_TRIM_FROM(mode, character, source): TRIM(LEADING | TRAILING | BOTH character FROM source), mode 'L',
// 'T' or 'B'. The character is exactly one (ORA-30001).
void TrimFrom(Args& args) {
    if (args.IsNull(1) || args.IsNull(2)) {
        sqlite3_result_null(args.context());
        return;
    }
    const std::u32string character = ToCodePoints(args.Text(1));
    if (character.size() != 1) {
        throw OracleError("ORA-30001: trim set should have only one character");
    }
    const std::string mode = args.Text(0);
    const std::u32string text = ToCodePoints(args.Text(2));
    std::size_t first = 0;
    std::size_t last = text.size();
    while (mode != "T" && first < last && text[first] == character[0]) {
        ++first;
    }
    while (mode != "L" && last > first && text[last - 1] == character[0]) {
        --last;
    }
    ResultCodePoints(args, std::u32string_view(text).substr(first, last - first));
}

// REPLACE(s, sought[, replacement]): a NULL sought text leaves s alone, a NULL replacement removes.
void Replace(Args& args) {
    if (args.IsNull(0)) {
        sqlite3_result_null(args.context());
        return;
    }
    std::string text = args.Text(0);
    if (args.IsNull(1)) {
        ResultText(args.context(), text);
        return;
    }
    const std::string sought = args.Text(1);
    const std::string replacement = args.size() == 3 && !args.IsNull(2) ? args.Text(2) : std::string();
    // The size of the result is known before it is built: a result past the length limit is refused
    // without first taking the memory for it.
    if (replacement.size() > sought.size()) {
        long long occurrences = 0;
        for (auto at = text.find(sought); at != std::string::npos; at = text.find(sought, at + sought.size()))
            ++occurrences;
        const auto growth = static_cast<long long>(replacement.size() - sought.size());
        CheckLength(args.context(), static_cast<long long>(text.size()) + occurrences * growth);
    }
    std::string result;
    std::size_t from = 0;
    for (auto at = text.find(sought); at != std::string::npos; at = text.find(sought, from)) {
        result.append(text, from, at - from);
        result += replacement;
        from = at + sought.size();
    }
    result.append(text, from);
    ResultText(args.context(), result);
}

// TRANSLATE(s, from, to): each character of from becomes the one at the same place in to, or goes when to is
// shorter.
void Translate(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const std::u32string text = ToCodePoints(args.Text(0));
    const std::u32string from = ToCodePoints(args.Text(1));
    const std::u32string to = ToCodePoints(args.Text(2));
    std::u32string result;
    for (const char32_t c : text) {
        const auto at = from.find(c);
        if (at == std::u32string::npos) {
            result += c;
        } else if (at < to.size()) {
            result += to[at];
        }
    }
    ResultCodePoints(args, result);
}

// CHR(n): 0..255 in the suite's 8-bit code page, beyond that the Unicode character n.
void Chr(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const long long code = args.Integer(0);
    if (code < 0 || code > static_cast<long long>(kMaxCodePoint)) {
        ThrowArgumentOutOfRange(std::to_string(code));
    }
    auto c = static_cast<char32_t>(code);
    if (c >= 0x80 && c <= 0x9F) {
        c = kWindows1252High[c - 0x80];
    }
    std::string text;
    AppendUtf8(text, c);
    sqlite3_result_text64(args.context(), text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// ASCII(s): the code of the first character, the reverse of CHR.
void Ascii(Args& args) {
    if (NullResult(args)) {
        return;
    }
    const std::u32string text = ToCodePoints(args.Text(0));
    char32_t c = text.front();
    if (c >= 0xDC80 && c <= 0xDCFF) {
        c -= 0xDC00; // a byte that is not UTF-8
    } else if (const auto* high = std::find(kWindows1252High.begin(), kWindows1252High.end(), c);
               high != kWindows1252High.end() && c > 0xFF) {
        c = static_cast<char32_t>(0x80 + (high - kWindows1252High.begin()));
    }
    sqlite3_result_int64(args.context(), static_cast<long long>(c));
}

// ORA_CONCAT(a, b, ...): what `a || b` gives on the server, NULL only when every part is NULL or ''.
void Concat(Args& args) {
    std::string result;
    for (int i = 0; i < args.size(); ++i) {
        if (!args.IsNull(i)) {
            result += args.Text(i);
        }
    }
    ResultText(args.context(), result);
}

constexpr FunctionDef kFunctions[] = {
    {"UPPER", 1, 1, MapCase<ToUpper>},
    {"LOWER", 1, 1, MapCase<ToLower>},
    {"INITCAP", 1, 1, Initcap},
    {"LENGTH", 1, 1, Length},
    {"SUBSTR", 2, 3, Substr},
    {"INSTR", 2, 4, Instr},
    {"LPAD", 2, 3, Pad<true>},
    {"RPAD", 2, 3, Pad<false>},
    {"TRIM", 1, 1, TrimSet<true, true>},
    {"ORA_TRIM_FROM", 3, 3, TrimFrom},
    {"LTRIM", 1, 2, TrimSet<true, false>},
    {"RTRIM", 1, 2, TrimSet<false, true>},
    {"REPLACE", 2, 3, Replace},
    {"TRANSLATE", 3, 3, Translate},
    {"CHR", 1, 1, Chr},
    {"ASCII", 1, 1, Ascii},
    {"CONCAT", 2, 2, Concat},
    {"ORA_CONCAT", 1, -1, Concat},
};

} // namespace

std::span<const FunctionDef> TextFunctions() {
    return kFunctions;
}

} // namespace vorta::db::sqlite::ora
