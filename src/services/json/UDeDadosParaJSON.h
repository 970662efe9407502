#pragma once

#include <string>

namespace vorta::json {

// JSON type in which a field's value is written; the ordinals are part of the contract.
enum class TJSONTipoCampo : int {
    tpString = 0,
    tpNumeric = 1,
    tpInteger = 2,
    tpBoolean = 3,
    tpDate = 4,
    tpDateTime = 5,
    tpMoney = 6,
};

// One entry of a field map: which dataset column feeds which API field, and as which JSON type.
// An empty column or API field name means that side is not given.
class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(std::string ANomeColunaDataSet, std::string ANomeColunaAPI,
                     TJSONTipoCampo ATipoDoCampoJSon);

    const std::string& NomeColunaDataSet() const { return FNomeColunaDataSet; }
    const std::string& NomeColunaAPI() const { return FNomeColunaAPI; }
    TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }

    void SetNomeColunaDataSet(std::string Value);
    void SetNomeColunaAPI(std::string Value);
    void SetTipoDoCampoJSON(TJSONTipoCampo Value);

private:
    std::string FNomeColunaDataSet;
    std::string FNomeColunaAPI;
    TJSONTipoCampo FTipoDoCampoJSON;
};

} // namespace vorta::json
