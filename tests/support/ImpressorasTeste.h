#pragma once

// Real printers for the tests: a network label printer listening on 127.0.0.1, a pseudo-terminal standing for
// a serial port, and a private print system (cupsd) with raw queues. Each one takes a free port or a folder
// of its own, so tests run alongside other test runs, and stops at the end of its scope, also on failure.

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace vorta::testing {

// A free TCP port of 127.0.0.1 (nobody listens on it when this returns).
int PortaLivre();

// A network label printer on 127.0.0.1: it accepts connections and keeps what each one sent. A stalled
// printer accepts and never reads, with a receive buffer so small that a large label cannot get through.
class ImpressoraRede {
public:
    enum class Modo { Recebe, Parada };
    explicit ImpressoraRede(Modo modo = Modo::Recebe);
    ~ImpressoraRede();
    ImpressoraRede(const ImpressoraRede&) = delete;
    ImpressoraRede& operator=(const ImpressoraRede&) = delete;

    int Porta() const { return porta_; }
    std::string Endereco() const { return "tcp://127.0.0.1:" + std::to_string(porta_); }
    // Waits (bounded) until `conexoes` connections have ended, then gives what each of them sent.
    std::vector<std::string> Recebido(std::size_t conexoes);
    // Everything received so far, connections in the order they ended.
    std::vector<std::string> RecebidoAteAgora() const;

private:
    void Atende();

    Modo modo_;
    int escuta_ = -1;
    int porta_ = 0;
    std::atomic<bool> parar_{false};
    mutable std::mutex mutex_;
    std::condition_variable mudou_;
    std::vector<std::string> recebido_;
    std::vector<int> abertas_;
    std::thread thread_;
};

// A pseudo-terminal: Dispositivo() is the path a program opens as a serial port; what it writes is read here.
class TerminalSerial {
public:
    TerminalSerial();
    ~TerminalSerial();
    TerminalSerial(const TerminalSerial&) = delete;
    TerminalSerial& operator=(const TerminalSerial&) = delete;

    const std::string& Dispositivo() const { return dispositivo_; }
    // Reads (bounded wait) until `bytes` bytes arrived.
    std::string Le(std::size_t bytes);
    // The line settings the program left on the port: its speed and whether output is raw (no translation).
    unsigned Velocidade() const;
    bool SaidaBruta() const;

private:
    int mestre_ = -1;
    int escravo_ = -1; // kept open so that the program's close does not hang up the line
    std::string dispositivo_;
};

// A private cupsd on 127.0.0.1, configured in a folder of its own, with the raw queues given as the body of
// its printers.conf. CUPS_SERVER points the process's print system at it while it runs.
class CupsPrivado {
public:
    struct Fila {
        std::string nome;
        std::string dispositivo; // device URI, e.g. socket://127.0.0.1:PORT
        bool aceita = true;
        bool padrao = false;
        bool parada = false;
    };
    explicit CupsPrivado(const std::vector<Fila>& filas);
    ~CupsPrivado();
    CupsPrivado(const CupsPrivado&) = delete;
    CupsPrivado& operator=(const CupsPrivado&) = delete;

    int Porta() const { return porta_; }
    const std::filesystem::path& Pasta() const { return pasta_; }

private:
    void Para();

    std::filesystem::path pasta_;
    int porta_ = 0;
    pid_t pid_ = -1;
    std::string servidorAnterior_;
    bool tinhaServidor_ = false;
};

} // namespace vorta::testing
