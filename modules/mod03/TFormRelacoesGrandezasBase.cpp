// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormRelacoesGrandezasBase.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormRelacoesGrandezasBase.h"

namespace {

// Starts from the module-wide defaults and overrides only the fields that belong to this exercise;
// the number, submodule and record size come from the case type, so a window and its record cannot
// disagree.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoRelacoesGrandezasBase::NumModulo;
   c.numSubmodulo = TCasoRelacoesGrandezasBase::NumSubmodulo;
   c.titulo = "Relações entre grandezas de base";
   c.subPasta = "/RGB";
   c.tamanhoRegistro = TCasoRelacoesGrandezasBase::TamanhoRegistro;
   c.deslocTopo = -120;
   return c;
}

}  // namespace

// The object name is set first; the tests look windows up and order their freeing by it.
TFormRelacoesGrandezasBase::TFormRelacoesGrandezasBase(TComponent* owner, VTApl* apl,
                                                       const std::string& pastaEstudos,
                                                       TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormRelacoesGrandezasBase>()) {
   setObjectName(QStringLiteral("FormRelacoesGrandezasBase"));
   // The form's widgets are placed in the case area, and must exist before the rows below refer to
   // them.
   ui->setupUi(AreaCaso());
   // Rows are numbered in insertion order (power, voltage, current, impedance, admittance as 0 to
   // 4), and that number is the index into caso.valorCalculado used in AtualizaEditFundamentais.
   InsereLinhaValor(ui->EditUSbase, ui->EditCSbase, g_fmt_floating_point);
   InsereLinhaValor(ui->EditUVbase, ui->EditCVbase, g_fmt_floating_point);
   InsereLinhaValor(ui->EditUIbase, ui->EditCIbase, g_fmt_floating_point);
   InsereLinhaValor(ui->EditUZbase, ui->EditCZbase, g_fmt_floating_point);
   InsereLinhaValor(ui->EditUYbase, ui->EditCYbase, g_fmt_floating_point);
   // Any change of index, even one made by code, reaches CBoxTipoSistemaChange; PreparaTela blocks
   // signals for that reason.
   connect(ui->CBoxTipoSistema, &QComboBox::currentIndexChanged, this,
           &TFormRelacoesGrandezasBase::CBoxTipoSistemaChange);
   // Called after every row is inserted and the combo box connected.
   ConcluiMontagem();
}

TFormRelacoesGrandezasBase::~TFormRelacoesGrandezasBase() = default;

void TFormRelacoesGrandezasBase::CalculaCaso() {
   // The case computes the derived quantities first, and the frame then takes the calculated
   // values for every row.
   caso.CalculaGrandezasDerivadas();
   DefineCalculados(caso.valorCalculado);
}

void TFormRelacoesGrandezasBase::PreparaTela() {
   TFormExercicio::PreparaTela();
   // Showing the case's type is no choice of the student's.
   const QSignalBlocker bloqueio(ui->CBoxTipoSistema);
   // Type 0 selects the first entry, and any other value selects the second.
   ui->CBoxTipoSistema->setCurrentIndex(caso.tipoSistema == 0 ? 0 : 1);
}

void TFormRelacoesGrandezasBase::PreencheFornecidos() {
   AtualizaEditFundamentais();
}

void TFormRelacoesGrandezasBase::AtualizaEditFundamentais() {
   // With no given rows nothing is marked, and the typed columns stay as the frame left them.
   if (!caso.TemFornecidas())
      return;
   // Each given row shows its own calculated value as the supplied answer; the row number is also
   // the index into valorCalculado.
   for (int32_t linha : caso.linhaFornecida) {
      MarcaFornecida(
          linha, TextoValor(g_fmt_floating_point, caso.valorCalculado[static_cast<size_t>(linha)]));
   }
}

// Returns true for every row, given ones included, unlike the frame's per-row choice.
bool TFormRelacoesGrandezasBase::LinhaColorida(int) const {
   return true;
}

void TFormRelacoesGrandezasBase::CBoxTipoSistemaChange() {
   // Index 0 means single-phase; any other index means three-phase.
   caso.tipoSistema = ui->CBoxTipoSistema->currentIndex() != 0
                          ? TCasoRelacoesGrandezasBase::Trifasico
                          : TCasoRelacoesGrandezasBase::Monofasico;
   // The same case is rebuilt with the new type, so the answers and the given rows follow it.
   MontaCaso();
}
