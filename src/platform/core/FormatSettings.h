#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorta::core {

// How dates and numbers become text and are read back: the module's run-time format settings.
struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    char dateSeparator = '/';
    char timeSeparator = ':';
    // Date and time formats in the FormatDateTime notation; '/' and ':' stand for the separators above.
    std::string shortDateFormat = "dd/mm/yyyy";
    std::string longDateFormat = "dddd, d' de 'mmmm' de 'yyyy";
    std::string shortTimeFormat = "hh:nn";
    std::string longTimeFormat = "hh:nn:ss";
    std::array<std::string, 12> shortMonthNames{"jan", "fev", "mar", "abr", "mai", "jun",
                                                "jul", "ago", "set", "out", "nov", "dez"};
    std::array<std::string, 12> longMonthNames{"janeiro",  "fevereiro", "março",    "abril",
                                               "maio",     "junho",     "julho",    "agosto",
                                               "setembro", "outubro",   "novembro", "dezembro"};
    // Sunday first.
    std::array<std::string, 7> shortDayNames{"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    std::array<std::string, 7> longDayNames{"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                            "quinta-feira", "sexta-feira",   "sábado"};
    // Two-digit years are placed in the hundred years that end this many years after the current year.
    int twoDigitYearCenturyWindow = 50;

    // The workstation defaults of the suite's sites: Brazilian Portuguese, decimal comma, thousands point.
    static FormatSettings Brazilian() { return {}; }
};

// The process-wide settings. Reading gives a snapshot that stays valid and unchanged while a worker thread
// formats with it, even when the settings are replaced meanwhile.
std::shared_ptr<const FormatSettings> CurrentFormatSettings();
void SetFormatSettings(const FormatSettings& settings);
// What the module does at load: the short date format becomes the given one ("dd/mm/yyyy").
void SetShortDateFormat(const std::string& format);

// A text that does not read as the number, date or time asked for.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // "'<text>' is not a valid <what>"
    ConvertError(std::string_view text, std::string_view what);
};

} // namespace vorta::core
