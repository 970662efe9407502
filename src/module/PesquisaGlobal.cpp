#include "module/PesquisaGlobal.h"

namespace vorta::modulo {

namespace {

void Inicia(QDialog& dialogo, const char* nome, const char* titulo) {
    dialogo.setObjectName(QString::fromLatin1(nome));
    dialogo.setWindowTitle(QString::fromUtf8(titulo));
}

} // namespace

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : QDialog(parent) {
    Inicia(*this, "F_PesquisaGlobal", "Pesquisa ");
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : QDialog(parent) {
    Inicia(*this, "F_PesquisaGlobal2", "Pesquisa");
}

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : QDialog(parent) {
    Inicia(*this, "F_PesquisaGlobal5", "Pesquisa");
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : QDialog(parent) {
    Inicia(*this, "F_PesquisaGlobal5Report", "Pesquisa");
}

} // namespace vorta::modulo
