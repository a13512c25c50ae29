// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTeste.h"

#include "Funcao.h"
#include "ui_TFormTeste.h"

// Config() below copies this into the exercise's configuration; being static, it can be read
// without building a window.
TConfigModulo TFormTeste::ConfigModulo() {
   TConfigModulo m;
   m.textoStatus = "   Exercícios de teste";
   m.acaoLer = {"ActionLerDeArquivo", "ActionLerDeArquivo"};
   m.acaoSalvar = {"ActionSalvarEmArquivo", "ActionSalvarEmArquivo"};
   m.tamanhoFixo = true;
   m.larguraBotao = 132;
   m.editsJustos = true;
   return m;
}

namespace {

// The record size comes from TCasoTeste, 32 bytes; GravaRegistro's last field, four bytes at
// offset 24, ends at 28, inside it.
TConfigExercicio Config() {
   TConfigExercicio c;
   c.modulo = TFormTeste::ConfigModulo();
   c.numModulo = 9;
   c.numSubmodulo = 2;
   c.titulo = "Exercício de teste";
   c.subPasta = "/T";
   c.tamanhoRegistro = TCasoTeste::TamanhoRegistro;
   c.textoBotaoSalvar = "Salvar em Arquivo";
   return c;
}

}  // namespace

// The rows are inserted in the order that CalculaCaso and PreencheFornecidos index them: 0 sum, 1
// product, 2 angle.
TFormTeste::TFormTeste(TComponent* owner, VTApl* apl, const std::string& pastaEstudos)
    : TFormExercicio(owner, apl, pastaEstudos, nullptr, Config()),
      ui(std::make_unique<Ui::TFormTeste>()) {
   ui->setupUi(AreaCaso());
   InsereLinhaValor(ui->EditUsuarioSoma, ui->EditCalculoSoma, "%.2f");
   InsereLinhaValor(ui->EditUsuarioProduto, ui->EditCalculoProduto, "%.2f");
   InsereLinhaValor(ui->EditUsuarioAngulo, ui->EditCalculoAngulo, "%.2f", TTipoValor::Angulo);
   ConcluiMontagem();
}

TFormTeste::~TFormTeste() = default;

void TFormTeste::SorteiaCaso() {
   caso.a = 1.0 + RandomInt(9);
   caso.b = 1.0 + RandomInt(9);
}

void TFormTeste::CalculaCaso() {
   DefineCalculado(0, caso.soma());
   DefineCalculado(1, caso.produto());
   DefineCalculado(2, caso.angulo());
}

void TFormTeste::PreencheDados() {
   ui->EditDadoA->setText(QString::fromStdString(TextoValor("%.2f", caso.a)));
}

void TFormTeste::PreencheFornecidos() {
   const double valores[] = {caso.soma(), caso.produto(), caso.angulo()};
   // linhaFornecida is -1 when nothing is given, and LeRegistro takes it from the record
   // unchecked, so any value outside 0 to 2 marks no row rather than indexing past valores.
   if (caso.linhaFornecida >= 0 && caso.linhaFornecida <= 2)
      MarcaFornecida(caso.linhaFornecida,
                     DoubleToStr("%.2f", valores[static_cast<size_t>(caso.linhaFornecida)]));
}

void TFormTeste::GravaRegistro(TRegistroCaso& registro) const {
   registro.PutDouble(8, caso.a);
   registro.PutDouble(16, caso.b);
   registro.PutInt32(24, caso.linhaFornecida);
}

// Reads into a local and copies it into caso only after both doubles pass, so a record with a
// non-finite a or b returns false and leaves the case as it was.
bool TFormTeste::LeRegistro(const TRegistroCaso& registro) {
   TCasoTeste lido;
   if (!TProtocoloCaso::LeDoubleFinito(registro, 8, lido.a) ||
       !TProtocoloCaso::LeDoubleFinito(registro, 16, lido.b))
      return false;
   lido.linhaFornecida = registro.GetInt32(24);
   caso = lido;
   return true;
}
