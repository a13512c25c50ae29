// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEst_VI.h"

#include "Globais.h"
#include "Mod01Config.h"
#include "ui_TFormEst_VI.h"

namespace {

// Starts from the module's shared settings and overrides what identifies this exercise: its module
// and submodule numbers, title, study subfolder and record size.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod01();
   c.numModulo = TCasoEst_VI::NumModulo;
   c.numSubmodulo = TCasoEst_VI::NumSubmodulo;
   c.titulo = "Ligação Estrela: Relações entre tensões e correntes";
   c.subPasta = "/YVI";
   c.tamanhoRegistro = TCasoEst_VI::TamanhoRegistro;
   return c;
}

}  // namespace

// The given answer is the current IA.
TFormEst_VI::TFormEst_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormCargaEquilibrada(owner, apl, pastaEstudos, parent, Config(),
                            std::make_unique<TCasoEst_VI>(), g_fmt_corrente_a),
      ui(std::make_unique<Ui::TFormEst_VI>()) {
   setObjectName(QStringLiteral("FormEst_VI"));
   // The generated form is built inside the frame's case area, so its edits exist before
   // MontaLinhas and AjustaEdits take them.
   ui->setupUi(AreaCaso());
   // The answer rows follow the impedance row in Ia, Ib, Ic order.
   MontaLinhas(
       {ui->EditUsuarioResist, ui->EditUsuarioReat, ui->EditCalculoResist, ui->EditCalculoReat},
       {{{ui->EditUsuarioIaMod, ui->EditUsuarioIaFas, ui->EditCalculoIaMod, ui->EditCalculoIaFas},
         {ui->EditUsuarioIbMod, ui->EditUsuarioIbFas, ui->EditCalculoIbMod, ui->EditCalculoIbFas},
         {ui->EditUsuarioIcMod, ui->EditUsuarioIcFas, ui->EditCalculoIcMod,
          ui->EditCalculoIcFas}}});
   AjustaEdits(Dados(), g_fmt_tensao_v);
   // Runs last, after every row and edit is declared.
   ConcluiMontagem();
}

TFormEst_VI::~TFormEst_VI() = default;

// The field order follows TEditsDados: phase magnitudes, phase angles, line magnitudes, line
// angles, each in a, b, c order.
TFormCargaEquilibrada::TEditsDados TFormEst_VI::Dados() const {
   return {{ui->EditVanMod, ui->EditVbnMod, ui->EditVcnMod},
           {ui->EditVanFas, ui->EditVbnFas, ui->EditVcnFas},
           {ui->EditVabMod, ui->EditVbcMod, ui->EditVcaMod},
           {ui->EditVabFas, ui->EditVbcFas, ui->EditVcaFas}};
}

void TFormEst_VI::PreencheDados() {
   // Every magnitude in this panel is a voltage, so one voltage format serves phase and line
   // alike.
   MostraDados(Dados(), g_fmt_tensao_v, PM_GetCaso().PainelDados());
}
