#include "labels/ConexaoEtiqueta.h"

#include "common/ServerLookups.h"
#include "platform/core/Text.h"
#include "platform/db/ConnectionPool.h"
#include "platform/db/Query.h"

#include <atomic>
#include <mutex>

namespace vorta::labels {

namespace {

constexpr const char* kDataBase = "Data_Base";

std::mutex mutexPreparacao;
std::function<void(db::Database&)> preparacaoConexao;

std::atomic<unsigned long> numeroSessao{0};

// A station's jobs run one at a time unless they print through the print queue; a few connections serve
// them all.
constexpr std::size_t kMaxConexoesOciosas = 4;

db::ConnectionPool& ConexoesOciosas() {
    static db::ConnectionPool pool(kMaxConexoesOciosas);
    return pool;
}

void Executa(db::Database& banco, const std::string& texto, const core::Variant& empresa = {}) {
    db::Query query(banco.DatabaseName(), *banco.OwnerSession());
    query.SQL().Add(texto);
    if (!empresa.isEmpty())
        query.ParamByName("empresa").SetValue(empresa);
    query.ExecSQL();
}

std::unique_ptr<db::Database> AbreComo(db::Session& sessao, const std::string& alias,
                                       const db::Database& modelo, const core::Variant& empresa) {
    auto banco = std::make_unique<db::Database>(alias, modelo.DriverName(), sessao);
    std::function<void(db::Database&)> preparacao;
    {
        std::lock_guard lock(mutexPreparacao);
        preparacao = preparacaoConexao;
    }
    banco->AfterConnect = [preparacao, empresa](db::Database& conectado) {
        if (preparacao)
            preparacao(conectado);
        Executa(conectado, "BEGIN VORTA.SET_NLS_PARAMETERS; END;");
        if (!empresa.isEmptyOrNull())
            Executa(conectado, "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", empresa);
    };
    banco->OpenLike(modelo, ConexoesOciosas());
    return banco;
}

} // namespace

ModeloConexao CapturaModeloConexao(const std::string& nomeBanco) {
    ModeloConexao modelo;
    modelo.nomeBanco = nomeBanco;
    db::Session& sessao = db::Session::Default();
    modelo.dataBase = sessao.FindDatabase(kDataBase);
    modelo.banco = sessao.FindDatabase(nomeBanco);
    if (modelo.dataBase == nullptr || !modelo.dataBase->Connected())
        modelo.falha = "Banco de dados Data_Base não conectado.";
    else if (modelo.banco == nullptr || !modelo.banco->Connected())
        modelo.falha = "Banco de dados " + nomeBanco + " não conectado.";
    else
        try {
            modelo.empresa = common::EmpresaAtual();
        } catch (const std::exception& erro) {
            modelo.falha = erro.what();
        }
    return modelo;
}

void FechaConexoesOciosas() {
    ConexoesOciosas().Close();
}

void DefinePreparacaoConexao(std::function<void(db::Database&)> preparacao) {
    std::lock_guard lock(mutexPreparacao);
    preparacaoConexao = std::move(preparacao);
}

ConexaoEtiqueta::ConexaoEtiqueta(const ModeloConexao& modelo)
    : sessao_("etiqueta-" + std::to_string(++numeroSessao)) {
    dataBase_ = AbreComo(sessao_, kDataBase, *modelo.dataBase, modelo.empresa);
    if (!core::SameText(modelo.nomeBanco, kDataBase))
        banco_ = AbreComo(sessao_, modelo.nomeBanco, *modelo.banco, modelo.empresa);
}

ConexaoEtiqueta::~ConexaoEtiqueta() {
    banco_.reset();
    dataBase_.reset();
}

} // namespace vorta::labels
