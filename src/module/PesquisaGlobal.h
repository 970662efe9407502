#pragma once

// The suite's lookup dialogs, created at load and offered to every caller of the module. The screens of
// this module do not open them; their search and selection behaviour is not built yet.

#include <QDialog>

namespace vorta::modulo {

class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5Report : public QDialog {
    Q_OBJECT

public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);
};

} // namespace vorta::modulo
