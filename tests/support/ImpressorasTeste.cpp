#include "support/ImpressorasTeste.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cups/cups.h>
#include <fcntl.h>
#include <fstream>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace vorta::testing {

namespace {

constexpr auto kEsperaMaxima = std::chrono::seconds(30);

sockaddr_in Local(int porta) {
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_port = htons(static_cast<std::uint16_t>(porta));
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return endereco;
}

int PortaDe(int fd) {
    sockaddr_in endereco{};
    socklen_t tamanho = sizeof endereco;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0)
        throw std::runtime_error("getsockname");
    return ntohs(endereco.sin_port);
}

} // namespace

int PortaLivre() {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco = Local(0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0)
        throw std::runtime_error("no free port");
    const int porta = PortaDe(fd);
    ::close(fd);
    return porta;
}

ImpressoraRede::ImpressoraRede(Modo modo) : modo_(modo) {
    escuta_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int sim = 1;
    ::setsockopt(escuta_, SOL_SOCKET, SO_REUSEADDR, &sim, sizeof sim);
    if (modo_ == Modo::Parada) {
        const int pequeno = 1024;
        ::setsockopt(escuta_, SOL_SOCKET, SO_RCVBUF, &pequeno, sizeof pequeno);
    }
    sockaddr_in endereco = Local(0);
    if (::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
        ::listen(escuta_, 64) != 0)
        throw std::runtime_error("listen");
    porta_ = PortaDe(escuta_);
    thread_ = std::thread([this] { Atende(); });
}

ImpressoraRede::~ImpressoraRede() {
    parar_ = true;
    thread_.join();
    for (int fd : abertas_)
        ::close(fd);
    ::close(escuta_);
}

void ImpressoraRede::Atende() {
    std::vector<std::string> buffers;
    while (!parar_) {
        std::vector<pollfd> fds{{escuta_, POLLIN, 0}};
        if (modo_ == Modo::Recebe)
            for (int fd : abertas_)
                fds.push_back({fd, POLLIN, 0});
        if (::poll(fds.data(), fds.size(), 20) <= 0)
            continue;
        if (fds[0].revents & POLLIN) {
            const int conexao = ::accept4(escuta_, nullptr, nullptr, SOCK_CLOEXEC);
            if (conexao >= 0) {
                abertas_.push_back(conexao);
                buffers.emplace_back();
            }
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents == 0)
                continue;
            char bloco[65536];
            const ssize_t lidos = ::read(fds[i].fd, bloco, sizeof bloco);
            const std::size_t indice = i - 1;
            if (lidos > 0) {
                buffers[indice].append(bloco, static_cast<std::size_t>(lidos));
                continue;
            }
            ::close(fds[i].fd);
            abertas_[indice] = -1;
            std::lock_guard lock(mutex_);
            recebido_.push_back(std::move(buffers[indice]));
            mudou_.notify_all();
        }
        for (std::size_t i = abertas_.size(); i-- > 0;)
            if (abertas_[i] < 0) {
                abertas_.erase(abertas_.begin() + static_cast<std::ptrdiff_t>(i));
                buffers.erase(buffers.begin() + static_cast<std::ptrdiff_t>(i));
            }
    }
}

std::vector<std::string> ImpressoraRede::Recebido(std::size_t conexoes) {
    std::unique_lock lock(mutex_);
    mudou_.wait_for(lock, kEsperaMaxima, [&] { return recebido_.size() >= conexoes; });
    return recebido_;
}

std::vector<std::string> ImpressoraRede::RecebidoAteAgora() const {
    std::lock_guard lock(mutex_);
    return recebido_;
}

TerminalSerial::TerminalSerial() {
    mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (mestre_ < 0 || ::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0)
        throw std::runtime_error("posix_openpt");
    dispositivo_ = ::ptsname(mestre_);
    escravo_ = ::open(dispositivo_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Until the program sets the port raw, the line translates: LF becomes CR LF on output.
    termios modo{};
    ::tcgetattr(escravo_, &modo);
    modo.c_oflag |= OPOST | ONLCR;
    ::cfsetspeed(&modo, B38400);
    ::tcsetattr(escravo_, TCSANOW, &modo);
}

TerminalSerial::~TerminalSerial() {
    ::close(escravo_);
    ::close(mestre_);
}

std::string TerminalSerial::Le(std::size_t bytes) {
    std::string lido;
    const auto limite = std::chrono::steady_clock::now() + kEsperaMaxima;
    while (lido.size() < bytes && std::chrono::steady_clock::now() < limite) {
        pollfd p{mestre_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        char bloco[4096];
        const ssize_t n = ::read(mestre_, bloco, sizeof bloco);
        if (n > 0)
            lido.append(bloco, static_cast<std::size_t>(n));
    }
    return lido;
}

unsigned TerminalSerial::Velocidade() const {
    termios modo{};
    ::tcgetattr(escravo_, &modo);
    return static_cast<unsigned>(::cfgetospeed(&modo));
}

bool TerminalSerial::SaidaBruta() const {
    termios modo{};
    ::tcgetattr(escravo_, &modo);
    return (modo.c_oflag & OPOST) == 0 && (modo.c_lflag & (ICANON | ECHO)) == 0;
}

CupsPrivado::CupsPrivado(const std::vector<Fila>& filas) {
    char modelo[] = "/tmp/vorta-cupsd-XXXXXX";
    if (::mkdtemp(modelo) == nullptr)
        throw std::runtime_error("mkdtemp");
    pasta_ = modelo;
    // When the tests run as root, cupsd runs the backends as its own user, who must reach these folders.
    std::filesystem::permissions(
        pasta_, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                    std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                    std::filesystem::perms::others_exec);
    for (const char* sub : {"conf", "spool", "cache", "state", "tmp", "log"})
        std::filesystem::create_directories(pasta_ / sub);
    porta_ = PortaLivre();
    const std::string p = pasta_.string();
    std::ofstream(pasta_ / "conf/cupsd.conf")
        << "LogLevel debug\n"
           "Listen 127.0.0.1:"
        << porta_
        << "\nBrowsing Off\nDefaultAuthType None\nWebInterface No\n"
           "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
           "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
           "  </Limit>\n</Policy>\n";
    std::ofstream(pasta_ / "conf/cups-files.conf")
        << "ServerRoot " << p << "/conf\nRequestRoot " << p << "/spool\nCacheDir " << p << "/cache\nStateDir "
        << p << "/state\nTempDir " << p << "/tmp\nErrorLog " << p << "/log/error_log\nAccessLog " << p
        << "/log/access_log\nPageLog " << p
        << "/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n";
    std::ofstream impressoras(pasta_ / "conf/printers.conf");
    for (const Fila& fila : filas)
        impressoras << (fila.padrao ? "<DefaultPrinter " : "<Printer ") << fila.nome << ">\nInfo "
                    << fila.nome << "\nDeviceURI " << fila.dispositivo << "\nState "
                    << (fila.parada ? "Stopped" : "Idle") << "\nAccepting " << (fila.aceita ? "Yes" : "No")
                    << "\nShared No\nErrorPolicy abort-job\n"
                    << (fila.padrao ? "</DefaultPrinter>\n" : "</Printer>\n");
    impressoras.close();

    const std::string conf = p + "/conf/cupsd.conf";
    const std::string arquivos = p + "/conf/cups-files.conf";
    const std::string saida = p + "/log/cupsd.out";
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setsid();
        const int log = ::open(saida.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, 1);
        ::dup2(log, 2);
        const int nada = ::open("/dev/null", O_RDONLY);
        ::dup2(nada, 0);
        ::execl("/usr/sbin/cupsd", "cupsd", "-f", "-c", conf.c_str(), "-s", arquivos.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid_ < 0)
        throw std::runtime_error("fork");

    const auto limite = std::chrono::steady_clock::now() + kEsperaMaxima;
    bool pronto = false;
    while (!pronto && std::chrono::steady_clock::now() < limite) {
        int estado = 0;
        if (::waitpid(pid_, &estado, WNOHANG) == pid_) {
            pid_ = -1;
            break;
        }
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in endereco = Local(porta_);
        pronto = ::connect(fd, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0;
        ::close(fd);
        if (!pronto)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!pronto) {
        Para();
        std::ifstream log(saida);
        const std::string texto((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        std::filesystem::remove_all(pasta_);
        throw std::runtime_error("cupsd did not start: " + texto);
    }
    if (const char* anterior = std::getenv("CUPS_SERVER")) {
        tinhaServidor_ = true;
        servidorAnterior_ = anterior;
    }
    ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(porta_)).c_str(), 1);
    cupsSetServer(nullptr);
}

CupsPrivado::~CupsPrivado() {
    if (tinhaServidor_)
        ::setenv("CUPS_SERVER", servidorAnterior_.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    Para();
    std::error_code erro;
    std::filesystem::remove_all(pasta_, erro);
}

void CupsPrivado::Para() {
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    int estado = 0;
    ::waitpid(pid_, &estado, 0);
    pid_ = -1;
}

} // namespace vorta::testing
