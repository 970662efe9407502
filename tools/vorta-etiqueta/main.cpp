// vorta-etiqueta: prints box labels without a screen, for administrators and scripts. It fills a label
// request as the label screen does, registers each label's production lot, runs the label jobs, waits for
// them, and prints one line per label: box number, lot, and "impressa" or the reason it was not printed.
// With --preview it writes the picture of the first label instead, as the printer would print it, and
// neither prints nor registers anything.

#include "common/ServerLookups.h"
#include "common/Terminal.h"
#include "labels/PreviaEtiqueta.h"
#include "labels/TelaEtiqueta.h"
#include "labels/U_GeraEtiquetaProducao.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Settings.h"
#include "platform/core/Text.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseTarget.h"
#include "platform/db/Query.h"
#include "platform/print/ConfiguracaoImpressao.h"
#include "platform/print/zpl/DesenhoZpl.h"

#include <QGuiApplication>
#include <algorithm>
#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vorta;

// Printed on the standard output by --help or -h, and on the standard error output after the
// message of every usage error.
constexpr const char* kUso =
    "uso: vorta-etiqueta [--db ARQUIVO|URL] --empresa N --material CODIGO --porta PORTA\n"
    "                    [--pecas N] [--quantidade N] [--layout ID] [--caixa NUMERO]\n"
    "     vorta-etiqueta [--db ARQUIVO|URL] --empresa N --material CODIGO --preview ARQUIVO.png\n"
    "                    [--pecas N] [--layout ID] [--caixa NUMERO]\n"
    "  --db          o banco da suíte: um arquivo, ou um servidor postgresql://servidor:porta/banco "
    "(usuário\n"
    "                e senha da URL ou das configurações); padrão: o banco da seção [Banco] das "
    "configurações\n"
    "  --pecas       peças por caixa (padrão 1)\n"
    "  --quantidade  etiquetas a imprimir, uma por caixa (padrão 1)\n"
    "  --layout      layout de etiqueta (padrão: o da empresa nos Parâmetros de Materiais)\n"
    "  --caixa       número da caixa de cada etiqueta (padrão: um número novo por etiqueta)\n"
    "  --preview     grava a primeira etiqueta como a impressora a imprimiria, sem imprimir nem registrar\n";

// main prints these errors followed by kUso and exits with 2.
struct ErroUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Opcoes {
    // Empty when --db is not given; db::StationTarget then falls back to the settings.
    std::optional<std::string> banco;
    // Empty strings stand for options not given: an empty caixa lets each label get a new box
    // number, and a non-empty previa selects preview mode.
    std::string material, porta, caixa, previa;
    double empresa = 0;
    // Both default to 1 and must end up above zero after conversion.
    std::int32_t pecas = 1, quantidade = 1;
    // Unset means the company's layout from its materials parameters.
    std::optional<double> layout;
};

// Tries the text as given and then with dots turned into commas, so either decimal separator works
// as long as one of the two forms parses; when neither parses, a usage error names the option.
double Numero(const std::string& nome, const std::string& valor) {
    double numero = 0;
    if (!core::TryStrToFloat(valor, numero) &&
        !core::TryStrToFloat(core::StringReplace(valor, ".", ","), numero))
        throw ErroUso("valor inválido para " + nome + ": " + valor);
    return numero;
}

Opcoes LeOpcoes(int argc, char** argv) {
    std::map<std::string, std::string> valores;
    // Every known option takes the following argument as its value; a repeated option keeps its
    // last value, because the map entry is overwritten.
    for (int i = 1; i < argc; ++i) {
        const std::string nome = argv[i];
        static const std::vector<std::string> conhecidas{"--db",     "--empresa", "--material",
                                                         "--porta",  "--pecas",   "--quantidade",
                                                         "--layout", "--caixa",   "--preview"};
        if (std::find(conhecidas.begin(), conhecidas.end(), nome) == conhecidas.end())
            throw ErroUso("opção desconhecida: " + nome);
        if (i + 1 >= argc)
            throw ErroUso("falta o valor de " + nome);
        valores[nome] = argv[++i];
    }
    for (const char* obrigatoria : {"--empresa", "--material"})
        if (!valores.contains(obrigatoria))
            throw ErroUso(std::string("falta ") + obrigatoria);
    // A port is needed only for printing; a preview needs none.
    if (!valores.contains("--porta") && !valores.contains("--preview"))
        throw ErroUso("falta --porta");
    Opcoes opcoes;
    if (valores.contains("--db"))
        opcoes.banco = valores["--db"];
    opcoes.empresa = Numero("--empresa", valores["--empresa"]);
    opcoes.material = valores["--material"];
    // operator[] yields an empty string for an option not given, so porta, caixa and previa end up
    // empty rather than missing.
    opcoes.porta = valores["--porta"];
    if (valores.contains("--pecas"))
        opcoes.pecas = static_cast<std::int32_t>(Numero("--pecas", valores["--pecas"]));
    if (valores.contains("--quantidade"))
        opcoes.quantidade = static_cast<std::int32_t>(Numero("--quantidade", valores["--quantidade"]));
    if (valores.contains("--layout"))
        opcoes.layout = Numero("--layout", valores["--layout"]);
    opcoes.caixa = valores["--caixa"];
    opcoes.previa = valores["--preview"];
    if (opcoes.pecas <= 0 || opcoes.quantidade <= 0)
        throw ErroUso("--pecas e --quantidade devem ser maiores que zero");
    return opcoes;
}

// One line per label on the standard output; the jobs' messages on the standard error output.
class TelaTexto final : public labels::TelaEtiqueta {
public:
    // Carriage returns in a message become spaces, which keeps each message on one line after the
    // program's prefix.
    void MostraMensagem(const std::string& texto, int, bool) override {
        std::lock_guard lock(Saida());
        std::cerr << "vorta-etiqueta: " << core::StringReplace(texto, "\r", " ") << '\n';
    }
    // The shared lock keeps each label's line whole when several jobs report at once; the line
    // holds the box number, the lot id or '-' when there is none, and the outcome, separated by
    // tabs.
    void EtiquetaConcluida(const labels::ResultadoEtiqueta& resultado) override {
        std::lock_guard lock(Saida());
        std::cout << resultado.numeroCaixa << '\t'
                  << (resultado.idLoteEntrada.isEmptyOrNull() ? std::string("-")
                                                              : resultado.idLoteEntrada.toString())
                  << '\t'
                  << (resultado.impressa
                          ? std::string("impressa")
                          : "não impressa: " + core::StringReplace(resultado.motivo, "\r", " "))
                  << std::endl;
        // One unprinted label is enough to make the whole run exit with 1.
        if (!resultado.impressa)
            falhas_ = true;
    }
    bool Falhou() const { return falhas_; }

private:
    // One mutex shared by every instance and by both methods, created on first use.
    static std::mutex& Saida() {
        static std::mutex mutex;
        return mutex;
    }
    // Atomic, so a report can set it outside the mutex while Roda reads it later.
    std::atomic<bool> falhas_{false};
};

// Runs a statement on the Data_Base connection; :empresa is bound only when a company is passed,
// so statements without that parameter can use the same routine.
void Executa(const std::string& texto, const std::optional<double>& empresa = {}) {
    db::Query query("Data_Base");
    query.SQL().Add(texto);
    if (empresa)
        query.ParamByName("empresa").SetAsFloat(*empresa);
    query.ExecSQL();
}

// The company's label layout as the label screen finds it: the first of its materials parameters.
std::pair<double, core::Variant> Layout(const Opcoes& opcoes) {
    db::Query layout("Data_Base");
    // An explicit --layout is looked up by its id alone; otherwise the layout comes from the
    // company's materials parameters.
    if (opcoes.layout) {
        layout.SQL().Add("select l.id_layout_exp, l.id_idioma from VORTA_VEN.LAYOUT_EXP l "
                         "where l.id_layout_exp = :id_layout_exp");
        layout.ParamByName("id_layout_exp").SetAsFloat(*opcoes.layout);
    } else {
        layout.SQL().Add("select l.id_layout_exp, l.id_idioma from VORTA_VEN.LAYOUT_EXP l, "
                         "VORTA_MAT.PARAMETRO_MATERIAIS p where p.id_layout_etq_material = l.id_layout_exp "
                         "and p.codigo_empresa = :codigo_empresa");
        layout.ParamByName("codigo_empresa").SetAsFloat(opcoes.empresa);
    }
    layout.Open();
    // No row means the layout id or the company's parameter is missing, and the message says which
    // of the two.
    if (layout.IsEmpty())
        throw std::runtime_error(opcoes.layout
                                     ? "layout " + core::FloatToStr(*opcoes.layout) + " não encontrado"
                                     : "a empresa " + core::FloatToStr(opcoes.empresa) +
                                           " não tem layout de etiqueta de material");
    // When several rows match, these fields read the first; the language id is wrapped in a
    // Variant for TEtiqueta::idIdioma.
    return {layout.FieldByName("id_layout_exp").AsFloat(),
            core::Variant(layout.FieldByName("id_idioma").AsFloat())};
}

// The first label of the request, drawn at its printer's resolution into a PNG file. The commands the
// picture cannot show are listed on the standard error output.
int GravaPrevia(const labels::TEtiqueta& etiqueta, const std::string& arquivo) {
    // The texts are drawn without a screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to argc and argv, so both must live as long as the
    // application object, which text drawing needs.
    int argc = 1;
    char nome[] = "vorta-etiqueta";
    char* argv[] = {nome, nullptr};
    const QGuiApplication aplicacao(argc, argv);
    // The label becomes printer commands at its printer's resolution and is then drawn; commands
    // the drawing cannot show are only reported and do not change the exit code.
    const labels::PreviaEtiqueta previa = labels::MontaPreviaEtiqueta(etiqueta);
    const print::zpl::EtiquetaDesenhada desenho = print::zpl::DesenhaEtiquetaZpl(previa.texto, previa.dpi);
    for (const std::string& comando : desenho.naoDesenhados)
        std::cerr << "vorta-etiqueta: não desenhado: " << comando << '\n';
    if (!desenho.imagem.save(QString::fromStdString(arquivo), "PNG"))
        throw std::runtime_error("não foi possível gravar " + arquivo);
    // On success one line: the file, width x height in pixels, and the resolution.
    std::cout << arquivo << '\t' << desenho.imagem.width() << 'x' << desenho.imagem.height() << '\t'
              << previa.dpi << " dpi" << std::endl;
    return 0;
}

int Roda(int argc, char** argv) {
    // Options are read before settings or the database are touched, so a usage error opens
    // nothing.
    const Opcoes opcoes = LeOpcoes(argc, argv);
    const core::Settings settings = core::Settings::Load(core::SettingsFilePath());
    // The print configuration from the settings is installed before any label is built or drawn.
    print::DefineConfiguracao(print::ConfiguracaoImpressao::DasConfiguracoes(settings));

    db::Database banco("Data_Base", "SQLITE");
    const std::optional<db::DatabaseTarget> alvo = db::StationTarget(opcoes.banco, settings);
    if (!alvo)
        throw ErroUso("falta --db (ou o banco da seção [Banco] das configurações)");
    db::UseTarget(banco, *alvo);
    banco.Open();
    const std::string& senha = settings.rolePassword.Reveal();
    // An empty password skips SET ROLE, and the session keeps the login's own rights.
    if (!senha.empty()) {
        // The password is placed between double quotes in the statement, so a quote or a control
        // character is refused before anything is sent.
        if (std::any_of(senha.begin(), senha.end(),
                        [](char c) { return c == '"' || static_cast<unsigned char>(c) < ' '; }))
            throw std::runtime_error("senha do papel VORTA_USER inválida nas configurações");
        Executa("SET ROLE VORTA_USER IDENTIFIED BY \"" + senha + "\"");
    }
    // Session setup runs after the role is set, so these procedures are reached with the role's
    // privileges.
    Executa("BEGIN VORTA.SET_NLS_PARAMETERS; END;");
    Executa("BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", opcoes.empresa);
    const auto [layout, idioma] = Layout(opcoes);

    auto tela = std::make_shared<TelaTexto>();
    labels::TEtiqueta etiqueta;
    etiqueta.imprimeTesteira = true;
    // Asks each job to register its production lot, whose id appears on the job's output line.
    etiqueta.geraLoteEntrada = true;
    etiqueta.portaImpressora = core::Trim(opcoes.porta);
    etiqueta.idLayoutImpressao = layout;
    etiqueta.idIdioma = idioma;
    etiqueta.codigoEmpresa = opcoes.empresa;
    // One label per request: the loop below makes quantidade requests, so without --caixa each
    // label gets a box number of its own.
    etiqueta.qtdEtiquetas = 1;
    etiqueta.qtdPC = opcoes.pecas;
    etiqueta.codigoProduto = opcoes.material;
    etiqueta.numeroCaixa = opcoes.caixa;
    etiqueta.nomeTerminal = common::NomeTerminal();
    etiqueta.dataProducao = common::DataHoraServidor();
    etiqueta.dataImpressa = etiqueta.dataProducao;
    etiqueta.tela = tela;
    // The preview returns before any job is created, so nothing is printed or registered.
    if (!opcoes.previa.empty())
        return GravaPrevia(etiqueta, opcoes.previa);
    // Each call starts one label job; AguardaTrabalhos waits for all of them before the failure
    // flag is read, so labels still running are not missed.
    for (std::int32_t i = 0; i < opcoes.quantidade; ++i)
        labels::TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
    labels::TGeraEtiquetaTesteira::AguardaTrabalhos();
    return tela->Falhou() ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    // --help and -h are looked for anywhere, even as another option's value, and win before any
    // settings are read or a database is opened.
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            std::cout << kUso;
            return 0;
        }
    }
    // Usage errors also print the usage and other failures print only their message; both exit
    // with 2, while unprinted labels give 1.
    try {
        return Roda(argc, argv);
    } catch (const ErroUso& erro) {
        std::cerr << "vorta-etiqueta: " << erro.what() << '\n' << kUso;
        return 2;
    } catch (const std::exception& erro) {
        std::cerr << "vorta-etiqueta: " << erro.what() << '\n';
        return 2;
    }
}
