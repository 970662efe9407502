/*
 * Implements the field-map entry. The constructor and setters take strings by value and move them
 * into the fields, so a caller passing a temporary pays no copy. No setter validates its input, so
 * an empty name is stored as given.
 */
#include "services/json/UDeDadosParaJSON.h"

#include <utility>

namespace vorta::json {

TDeDadosParaJSON::TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                                   TJSONTipoCampo ATipoDoCampoJSon)
    : FNomeColunaDataSet(std::move(ANomeColunaDataSet)), FNomeColunaAPI(std::move(ANomeColunaAPI)),
      FTipoDoCampoJSON(ATipoDoCampoJSon) {}

void TDeDadosParaJSON::SetNomeColunaDataSet(std::string Value) {
    FNomeColunaDataSet = std::move(Value);
}

void TDeDadosParaJSON::SetNomeColunaAPI(std::string Value) {
    FNomeColunaAPI = std::move(Value);
}

void TDeDadosParaJSON::SetTipoDoCampoJSON(TJSONTipoCampo Value) {
    FTipoDoCampoJSON = Value;
}

} // namespace vorta::json
