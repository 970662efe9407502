#include "platform/print/SaidaImpressora.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <system_error>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace vorta::print {

namespace {

using Relogio = std::chrono::steady_clock;

std::string TextoErro(int erro) {
    return std::system_category().message(erro);
}

[[noreturn]] void Falha(EtapaSaida etapa, const std::string& o_que, int erro) {
    throw FalhaSaida(etapa, o_que + ": " + TextoErro(erro));
}

// A file descriptor closed when it goes out of scope.
class Descritor {
public:
    explicit Descritor(int fd = -1) : fd_(fd) {}
    ~Descritor() { Fecha(); }
    Descritor(const Descritor&) = delete;
    Descritor& operator=(const Descritor&) = delete;

    int get() const { return fd_; }
    int Solta() { return std::exchange(fd_, -1); }
    void Troca(int fd) {
        Fecha();
        fd_ = fd;
    }
    int Fecha() {
        int resultado = 0;
        if (fd_ >= 0)
            resultado = ::close(fd_);
        fd_ = -1;
        return resultado;
    }

private:
    int fd_;
};

// Milliseconds left until the deadline, at least 0.
int Restante(Relogio::time_point limite) {
    const auto resto = std::chrono::duration_cast<std::chrono::milliseconds>(limite - Relogio::now()).count();
    return resto > 0 ? static_cast<int>(std::min<long long>(resto, 60'000)) : 0;
}

// Waits until the descriptor takes more bytes; false when the deadline passes first.
bool AguardaEscrita(int fd, Relogio::time_point limite) {
    while (true) {
        pollfd p{fd, POLLOUT, 0};
        const int prontos = ::poll(&p, 1, Restante(limite));
        if (prontos > 0)
            return true;
        if (prontos == 0 && Relogio::now() >= limite)
            return false;
        if (prontos < 0 && errno != EINTR)
            Falha(EtapaSaida::Escrita, "poll", errno);
    }
}

// Writes every byte before the deadline through a non-blocking descriptor.
void EscreveTudo(int fd, std::string_view bytes, Relogio::time_point limite, bool socket) {
    while (!bytes.empty()) {
        const ssize_t escritos = socket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                        : ::write(fd, bytes.data(), bytes.size());
        if (escritos > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(escritos));
            continue;
        }
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            Falha(EtapaSaida::Escrita, "write", errno);
        if (!AguardaEscrita(fd, limite))
            throw FalhaSaida(EtapaSaida::Escrita, "a impressora não recebeu os dados no tempo limite");
    }
}

// Waits until the bytes queued in the kernel for the descriptor have left it (for a socket: until the
// printer acknowledged them); `pedido` is TIOCOUTQ or SIOCOUTQ. False when the deadline passes first.
bool AguardaEsvaziar(int fd, unsigned long pedido, Relogio::time_point limite) {
    // A printer that is reading acknowledges within microseconds: look often at first, then less.
    auto pausa = std::chrono::microseconds(20);
    while (true) {
        int pendentes = 0;
        if (::ioctl(fd, pedido, &pendentes) != 0 || pendentes <= 0)
            return true;
        if (Relogio::now() >= limite)
            return false;
        std::this_thread::sleep_for(pausa);
        pausa = std::min(pausa * 2, std::chrono::microseconds(5000));
    }
}

// A device or a file. Serial ports are set raw at their configured speed.
class SaidaDispositivo final : public SaidaImpressora {
public:
    SaidaDispositivo(const std::string& caminho, int velocidade, std::chrono::milliseconds tempoEscrita)
        : tempoEscrita_(tempoEscrita) {
        fd_.Troca(
            ::open(caminho.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
        if (fd_.get() < 0)
            Falha(EtapaSaida::Abertura, caminho, errno);
        terminal_ = ::isatty(fd_.get()) == 1;
        if (terminal_)
            ConfiguraSerial(caminho, velocidade);
    }

    void Escreve(std::string_view bytes) override {
        EscreveTudo(fd_.get(), bytes, Relogio::now() + tempoEscrita_, false);
    }

    void Fecha() override {
        if (terminal_ && !AguardaEsvaziar(fd_.get(), TIOCOUTQ, Relogio::now() + tempoEscrita_)) {
            ::tcflush(fd_.get(), TCOFLUSH);
            throw FalhaSaida(EtapaSaida::Fechamento, "a porta serial não enviou os dados no tempo limite");
        }
        if (fd_.Fecha() != 0)
            Falha(EtapaSaida::Fechamento, "close", errno);
    }

private:
    void ConfiguraSerial(const std::string& caminho, int velocidade) {
        termios modo{};
        if (::tcgetattr(fd_.get(), &modo) != 0)
            Falha(EtapaSaida::Abertura, caminho, errno);
        ::cfmakeraw(&modo);
        modo.c_cflag |= CLOCAL | CREAD;
        if (::cfsetspeed(&modo, Velocidade(velocidade)) != 0 || ::tcsetattr(fd_.get(), TCSANOW, &modo) != 0)
            Falha(EtapaSaida::Abertura, caminho, errno);
    }

    static speed_t Velocidade(int bits) {
        switch (bits) {
        case 1200:
            return B1200;
        case 2400:
            return B2400;
        case 4800:
            return B4800;
        case 9600:
            return B9600;
        case 19200:
            return B19200;
        case 38400:
            return B38400;
        case 57600:
            return B57600;
        case 115200:
            return B115200;
        case 230400:
            return B230400;
        default:
            throw FalhaSaida(EtapaSaida::Abertura,
                             "velocidade de porta serial inválida: " + std::to_string(bits));
        }
    }

    Descritor fd_;
    bool terminal_ = false;
    std::chrono::milliseconds tempoEscrita_;
};

// A network label printer: raw bytes over TCP. Closing waits until the printer has acknowledged every byte,
// so that a printer that stopped reading is reported instead of taking the label silently into a buffer.
class SaidaRede final : public SaidaImpressora {
public:
    SaidaRede(const std::string& host, const std::string& servico, const ConfiguracaoImpressao& configuracao)
        : tempoEscrita_(configuracao.tempoEscrita) {
        addrinfo dicas{};
        dicas.ai_family = AF_UNSPEC;
        dicas.ai_socktype = SOCK_STREAM;
        addrinfo* enderecos = nullptr;
        // An address written as numbers needs no name service (whose look-up costs milliseconds).
        dicas.ai_flags = AI_NUMERICHOST;
        int erro = ::getaddrinfo(host.c_str(), servico.c_str(), &dicas, &enderecos);
        if (erro == EAI_NONAME) {
            dicas.ai_flags = 0;
            erro = ::getaddrinfo(host.c_str(), servico.c_str(), &dicas, &enderecos);
        }
        if (erro != 0)
            throw FalhaSaida(EtapaSaida::Abertura, host + ":" + servico + ": " + ::gai_strerror(erro));
        std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> lista(enderecos, &::freeaddrinfo);
        const auto limite = Relogio::now() + configuracao.tempoConexao;
        int ultimoErro = ETIMEDOUT;
        for (const addrinfo* a = lista.get(); a != nullptr; a = a->ai_next) {
            ultimoErro = Conecta(*a, limite);
            if (ultimoErro == 0)
                return;
        }
        Falha(EtapaSaida::Abertura, host + ":" + servico, ultimoErro);
    }

    ~SaidaRede() override {
        if (fd_.get() >= 0)
            Aborta();
    }

    void Escreve(std::string_view bytes) override {
        try {
            EscreveTudo(fd_.get(), bytes, Relogio::now() + tempoEscrita_, true);
        } catch (...) {
            Aborta();
            throw;
        }
    }

    void Fecha() override {
        if (!AguardaEsvaziar(fd_.get(), SIOCOUTQ, Relogio::now() + tempoEscrita_)) {
            Aborta();
            throw FalhaSaida(EtapaSaida::Fechamento, "a impressora não confirmou os dados no tempo limite");
        }
        if (fd_.Fecha() != 0)
            Falha(EtapaSaida::Fechamento, "close", errno);
    }

private:
    // 0 when connected, else the error.
    int Conecta(const addrinfo& endereco, Relogio::time_point limite) {
        Descritor fd(::socket(endereco.ai_family, endereco.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                              endereco.ai_protocol));
        if (fd.get() < 0)
            return errno;
        if (::connect(fd.get(), endereco.ai_addr, endereco.ai_addrlen) != 0) {
            if (errno != EINPROGRESS)
                return errno;
            pollfd p{fd.get(), POLLOUT, 0};
            int prontos = 0;
            do {
                prontos = ::poll(&p, 1, Restante(limite));
            } while (prontos < 0 && errno == EINTR);
            if (prontos <= 0)
                return prontos == 0 ? ETIMEDOUT : errno;
            int erro = 0;
            socklen_t tamanho = sizeof erro;
            if (::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &erro, &tamanho) != 0)
                return errno;
            if (erro != 0)
                return erro;
        }
        fd_.Troca(fd.Solta());
        return 0;
    }

    // Drops the connection with a reset, so that a stalled printer does not print half a label later.
    void Aborta() {
        linger sem{1, 0};
        ::setsockopt(fd_.get(), SOL_SOCKET, SO_LINGER, &sem, sizeof sem);
        fd_.Fecha();
    }

    Descritor fd_;
    std::chrono::milliseconds tempoEscrita_;
};

} // namespace

bool EnderecoRede(std::string_view porta, std::string& host, std::string& servico) {
    constexpr std::string_view prefixo = "tcp://";
    if (porta.size() <= prefixo.size() || !core::SameText(porta.substr(0, prefixo.size()), prefixo))
        return false;
    std::string_view resto = porta.substr(prefixo.size());
    if (!resto.empty() && resto.back() == '/')
        resto.remove_suffix(1);
    servico = "9100";
    if (resto.starts_with('[')) {
        const std::size_t fim = resto.find(']');
        if (fim == std::string_view::npos)
            return false;
        host = std::string(resto.substr(1, fim - 1));
        resto.remove_prefix(fim + 1);
        if (resto.starts_with(':'))
            servico = std::string(resto.substr(1));
        else if (!resto.empty())
            return false;
    } else if (const std::size_t doisPontos = resto.rfind(':'); doisPontos != std::string_view::npos) {
        host = std::string(resto.substr(0, doisPontos));
        servico = std::string(resto.substr(doisPontos + 1));
    } else {
        host = std::string(resto);
    }
    return !host.empty() && !servico.empty();
}

std::unique_ptr<SaidaImpressora> AbreSaidaPorta(std::string_view porta,
                                                const ConfiguracaoImpressao& configuracao) {
    std::string host, servico;
    if (EnderecoRede(porta, host, servico))
        return std::make_unique<SaidaRede>(host, servico, configuracao);
    return std::make_unique<SaidaDispositivo>(configuracao.Dispositivo(porta), configuracao.Velocidade(porta),
                                              configuracao.tempoEscrita);
}

} // namespace vorta::print
