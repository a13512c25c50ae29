// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormCorrente.h"

#include "Mod02Config.h"
#include "ui_TFormCorrente.h"

namespace {

// Starts from module 2's shared settings and sets what identifies the current exercise.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod02();
   // These numbers match what TCasoSimetricas::Registro writes for a Corrente case, because
   // Submodulo returns NumSubmoduloCorrente.
   c.numModulo = TCasoSimetricas::NumModulo;
   c.numSubmodulo = TCasoSimetricas::NumSubmoduloCorrente;
   c.titulo = "Relações entre componentes de fase e componentes simétricas de correntes";
   c.subPasta = "/C";
   // Must match the case's record size, since LeRegistro refuses shorter records.
   c.tamanhoRegistro = TCasoSimetricas::TamanhoRegistro;
   // Left of the centre, so the phasor window fits on its right; the frame
   // keeps both on the screen.
   c.deslocTopo = -50;
   c.deslocEsquerda = -500;
   return c;
}

}  // namespace

TFormCorrente::TFormCorrente(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                             TWinControl* parent)
    : TFormSimetricas(owner, apl, pastaEstudos, parent, Config(),
                      TCasoSimetricas::TGrandeza::Corrente),
      ui(std::make_unique<Ui::TFormCorrente>()) {
   setObjectName(QStringLiteral("FormCorrente"));
   // setupUi fills the ui edit pointers, so it must run before MontaControles reads them.
   ui->setupUi(AreaCaso());
   TTextos textos;
   // One text per case kind 0..3, in the same order as the groups those kinds give.
   textos.tiposNovoCaso = {"Sorteia sequência de correntes de fase",
                           "Sorteia sequência de correntes de linha",
                           "Sorteia comp. simétricas das correntes de fase",
                           "Sorteia comp. simétricas das correntes de linha"};
   textos.titulosFasores = {"Correntes de fase", "Correntes de linha",
                            "Correntes de fase - Comp. Simétricas",
                            "Correntes de linha - Comp. Simétricas"};
   textos.gruposFasores = {GrupoCorrentesFase, GrupoCorrentesLinha, GrupoCorrentesFaseSimetricas,
                           GrupoCorrentesLinhaSimetricas};
   textos.unidade = "A";
   // Twelve rows in the case's row order: IAB..ICA, IA..IC, then the phase and line sequence
   // components. Each row lists the user's magnitude and angle edits, then the computed magnitude
   // and angle edits.
   MontaControles(
       {{{ui->EditUsuarioIabMod, ui->EditUsuarioIabFas, ui->EditCalculoIabMod,
          ui->EditCalculoIabFas},
         {ui->EditUsuarioIbcMod, ui->EditUsuarioIbcFas, ui->EditCalculoIbcMod,
          ui->EditCalculoIbcFas},
         {ui->EditUsuarioIcaMod, ui->EditUsuarioIcaFas, ui->EditCalculoIcaMod,
          ui->EditCalculoIcaFas},
         {ui->EditUsuarioIaMod, ui->EditUsuarioIaFas, ui->EditCalculoIaMod, ui->EditCalculoIaFas},
         {ui->EditUsuarioIbMod, ui->EditUsuarioIbFas, ui->EditCalculoIbMod, ui->EditCalculoIbFas},
         {ui->EditUsuarioIcMod, ui->EditUsuarioIcFas, ui->EditCalculoIcMod, ui->EditCalculoIcFas},
         {ui->EditUsuarioI0fMod, ui->EditUsuarioI0fFas, ui->EditCalculoI0fMod,
          ui->EditCalculoI0fFas},
         {ui->EditUsuarioI1fMod, ui->EditUsuarioI1fFas, ui->EditCalculoI1fMod,
          ui->EditCalculoI1fFas},
         {ui->EditUsuarioI2fMod, ui->EditUsuarioI2fFas, ui->EditCalculoI2fMod,
          ui->EditCalculoI2fFas},
         {ui->EditUsuarioI0LMod, ui->EditUsuarioI0LFas, ui->EditCalculoI0LMod,
          ui->EditCalculoI0LFas},
         {ui->EditUsuarioI1LMod, ui->EditUsuarioI1LFas, ui->EditCalculoI1LMod,
          ui->EditCalculoI1LFas},
         {ui->EditUsuarioI2LMod, ui->EditUsuarioI2LFas, ui->EditCalculoI2LMod,
          ui->EditCalculoI2LFas}}},
       textos);
   // Called last, once every control and text has been handed over.
   ConcluiMontagem();
}

// Defined here, where Ui::TFormCorrente is a complete type, as the unique_ptr's deleter requires.
TFormCorrente::~TFormCorrente() = default;
