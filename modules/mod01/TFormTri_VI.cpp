// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTri_VI.h"

#include "Globais.h"
#include "Mod01Config.h"
#include "ui_TFormTri_VI.h"

namespace {

// The fields come from TCasoTri_VI; the cases live in the sub-folder "/DVI" of the module's study
// folder.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod01();
   c.numModulo = TCasoTri_VI::NumModulo;
   c.numSubmodulo = TCasoTri_VI::NumSubmodulo;
   c.titulo = "Ligação Triângulo: Relações entre tensões e correntes";
   c.subPasta = "/DVI";
   c.tamanhoRegistro = TCasoTri_VI::TamanhoRegistro;
   return c;
}

}  // namespace

// The given answer is the voltage VAB.
TFormTri_VI::TFormTri_VI(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormCargaEquilibrada(owner, apl, pastaEstudos, parent, Config(),
                            std::make_unique<TCasoTri_VI>(), g_fmt_tensao_v),
      ui(std::make_unique<Ui::TFormTri_VI>()) {
   setObjectName(QStringLiteral("FormTri_VI"));
   // The designer widgets go into the base's case area.
   ui->setupUi(AreaCaso());
   // The first group is the impedance row (resistance, reactance, user then computed). Next come
   // three voltage rows, AB, BC and CA, each with user magnitude, user angle, computed magnitude
   // and computed angle.
   MontaLinhas(
       {ui->EditUsuarioResist, ui->EditUsuarioReat, ui->EditCalculoResist, ui->EditCalculoReat},
       {{{ui->EditUsuarioVabMod, ui->EditUsuarioVabFas, ui->EditCalculoVabMod,
          ui->EditCalculoVabFas},
         {ui->EditUsuarioVbcMod, ui->EditUsuarioVbcFas, ui->EditCalculoVbcMod,
          ui->EditCalculoVbcFas},
         {ui->EditUsuarioVcaMod, ui->EditUsuarioVcaFas, ui->EditCalculoVcaMod,
          ui->EditCalculoVcaFas}}});
   // The data edits show currents, so they are sized with the current format, while the answers
   // use g_fmt_tensao_v passed to the base.
   AjustaEdits(Dados(), g_fmt_corrente_a);
   ConcluiMontagem();
}

TFormTri_VI::~TFormTri_VI() = default;

TFormCargaEquilibrada::TEditsDados TFormTri_VI::Dados() const {
   // Four groups of three: phase-current magnitudes, phase-current angles, line-current magnitudes
   // and line-current angles. Phases run AB, BC, CA and lines run A, B, C.
   return {{ui->EditIabMod, ui->EditIbcMod, ui->EditIcaMod},
           {ui->EditIabFas, ui->EditIbcFas, ui->EditIcaFas},
           {ui->EditIaMod, ui->EditIbMod, ui->EditIcMod},
           {ui->EditIaFas, ui->EditIbFas, ui->EditIcFas}};
}

void TFormTri_VI::PreencheDados() {
   // Fills the data edits from the current case's panel values, with the current format that
   // AjustaEdits used.
   MostraDados(Dados(), g_fmt_corrente_a, PM_GetCaso().PainelDados());
}
