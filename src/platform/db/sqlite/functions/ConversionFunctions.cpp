// TO_CHAR, TO_NUMBER and TO_DATE with the server's format models and NLS argument.
#include "platform/db/sqlite/functions/DateFormat.h"
#include "platform/db/sqlite/functions/NumberFormat.h"

namespace vorta::db::sqlite::ora {

namespace {

// The session, with the NLS argument at `index` applied when the call has one.
Session SessionFor(const Args& args, int index) {
    return args.size() > index ? WithNlsParameters(args.session(), args.Text(index)) : args.session();
}

// A value handed to TO_CHAR with a date format: days, or text in NLS_DATE_FORMAT (or a number as text).
double DateForFormatting(const Args& args) {
    if (args.IsText(0)) {
        if (auto number = Decimal::Parse(args.Text(0), args.session().numeric.decimal)) {
            return number->ToDouble();
        }
    }
    return DateArgument(args, 0);
}

// TO_CHAR(x): numbers in canonical form, dates in NLS_DATE_FORMAT, text unchanged.
// TO_CHAR(x, format[, nls]): a tagged date, or a date format model, formats a date; otherwise a number.
void ToChar(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return;
    }
    if (args.size() == 1) {
        ResultText(args.context(), args.Text(0));
        return;
    }
    const Session session = SessionFor(args, 2);
    const std::string model = args.Text(1);
    if (args.IsDate(0)) {
        ResultText(args.context(), FormatDate(args.Double(0), ParseDateFormat(model), session.language));
        return;
    }
    if (const auto numberFormat = TryParseNumberFormat(model)) {
        ResultText(args.context(), FormatNumber(args.Number(0), *numberFormat, session));
        return;
    }
    if (const auto dateFormat = TryParseDateFormat(model); dateFormat && HasDateElements(*dateFormat)) {
        ResultText(args.context(), FormatDate(DateForFormatting(args), *dateFormat, session.language));
        return;
    }
    throw OracleError("ORA-01481: invalid number format model");
}

// TO_NUMBER(x[, format[, nls]]): raises ORA-01722 for text that is no number.
void ToNumber(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return;
    }
    if (args.IsNumeric(0)) {
        ResultNumber(args.context(), args.Number(0));
        return;
    }
    const Session session = SessionFor(args, 2);
    const std::string text = args.Text(0);
    if (args.size() == 1) {
        ResultNumber(args.context(), ParseNumber(text, session.numeric));
        return;
    }
    ResultNumber(args.context(), ParseNumber(text, ParseNumberFormat(args.Text(1)), session));
}

// TO_DATE(x[, format[, nls]]): the format defaults to NLS_DATE_FORMAT; a date passes unchanged.
void ToDate(Args& args) {
    if (args.AnyNull()) {
        sqlite3_result_null(args.context());
        return;
    }
    if (args.IsDate(0) || (args.IsNumeric(0) && args.size() == 1)) {
        ResultDate(args.context(), args.Double(0));
        return;
    }
    const Session session = SessionFor(args, 2);
    const std::string model = args.size() >= 2 ? args.Text(1) : session.dateFormat;
    ResultDate(args.context(), ParseDate(args.Text(0), ParseDateFormat(model), session.language, Now()));
}

// ORA_NUMBER_COLUMN(value, precision, scale): a value on its way into a NUMBER(precision, scale) column.
// Text is read as a number under NLS_NUMERIC_CHARACTERS (ORA-01722 when it is none); the number is rounded
// half away from zero to the scale, as a decimal (2.675 into NUMBER(10,2) is 2.68); ORA-01438 when it then
// needs more digits before the point than the column has. A NULL precision or scale sets no limit.
void NumberColumn(Args& args) {
    if (args.IsNull(0)) {
        sqlite3_result_null(args.context());
        return;
    }
    const bool scaled = !args.IsNull(2);
    const long long scale = scaled ? args.Integer(2) : 0;
    if (sqlite3_value_type(args.value(0)) == SQLITE_INTEGER && scale >= 0 && args.IsNull(1)) {
        ResultValue(args.context(), args.value(0)); // a whole number needs no rounding
        return;
    }
    Decimal number = args.IsText(0) ? ParseNumber(args.Text(0), args.session().numeric) : args.Number(0);
    if (scaled) {
        number = number.Rounded(static_cast<int>(scale));
    }
    if (!args.IsNull(1) && !number.IsZero() && number.point > args.Integer(1) - scale) {
        throw OracleError("ORA-01438: value larger than specified precision allowed for this column");
    }
    ResultNumber(args.context(), number);
}

// ORA_DATE_COLUMN(value): a value on its way into a DATE column; text is read with NLS_DATE_FORMAT.
void DateColumn(Args& args) {
    if (args.IsNull(0)) {
        sqlite3_result_null(args.context());
        return;
    }
    if (args.IsNumeric(0)) {
        ResultDate(args.context(), args.Double(0));
        return;
    }
    const Session& session = args.session();
    ResultDate(args.context(),
               ParseDate(args.Text(0), ParseDateFormat(session.dateFormat), session.language, Now()));
}

// ORA_NUMBER_OPERAND(value): a value bound as an operand of + - * /. Text is read as TO_NUMBER reads it
// (ORA-01722 when it is no number); a number or a date stays as it is.
void NumberOperand(Args& args) {
    if (args.IsText(0)) {
        ResultNumber(args.context(), ParseNumber(args.Text(0), args.session().numeric));
        return;
    }
    ResultValue(args.context(), args.value(0));
}

constexpr FunctionDef kFunctions[] = {
    {"ORA_NUMBER_OPERAND", 1, 1, NumberOperand},
    {"ORA_NUMBER_COLUMN", 3, 3, NumberColumn},
    {"ORA_DATE_COLUMN", 1, 1, DateColumn},
    {"TO_CHAR", 1, 3, ToChar},
    {"TO_NUMBER", 1, 3, ToNumber},
    {"TO_DATE", 1, 3, ToDate},
};

} // namespace

std::span<const FunctionDef> ConversionFunctions() {
    return kFunctions;
}

} // namespace vorta::db::sqlite::ora
