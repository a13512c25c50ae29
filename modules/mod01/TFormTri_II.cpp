// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTri_II.h"

#include "Funcao.h"
#include "Mod01Config.h"
#include "ui_TFormTri_II.h"

namespace {

// Starts from the module's common settings and overrides only this exercise's fields. The
// sub-folder "/DII" is appended to the module's study folder, as "/YVV" is for the star exercise.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod01();
   c.numModulo = TCasoFaseLinha::NumModulo;
   // TCasoFaseLinha is also the case type of the star phase-line exercise; this constant is what
   // makes delta a separate submodule (3 in the test).
   c.numSubmodulo = TCasoFaseLinha::NumSubmoduloTriangulo;
   c.titulo = "Ligação Triângulo: Relações entre correntes de fase e de linha";
   c.subPasta = "/DII";
   c.tamanhoRegistro = TCasoFaseLinha::TamanhoRegistro;
   return c;
}

}  // namespace

TFormTri_II::TFormTri_II(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormFaseLinha(owner, apl, pastaEstudos, parent, Config(), TLigacaoCarga::Triangulo),
      ui(std::make_unique<Ui::TFormTri_II>()) {
   setObjectName(QStringLiteral("FormTri_II"));
   // The designer widgets go into the base's case area, not directly onto the form.
   ui->setupUi(AreaCaso());
   TTextos textos;
   // Seven choices: one fully random, then one for each quantity that can be fixed, namely the
   // three phase currents and then the three line currents.
   textos.tiposNovoCaso = {"Aleatório completo (sorteia sequência, corrente e fase)",
                           "Sorteia sequência e corrente e fixa fase AB",
                           "Sorteia sequência e corrente e fixa fase BC",
                           "Sorteia sequência e corrente e fixa fase CA",
                           "Sorteia sequência e corrente e fixa linha A",
                           "Sorteia sequência e corrente e fixa linha B",
                           "Sorteia sequência e corrente e fixa linha C"};
   textos.titulosFasores = {"Correntes de fase", "Correntes de linha",
                            "Composição das correntes de linha"};
   // Parallel to titulosFasores: three entries each, in the same order.
   textos.gruposFasores = {GrupoCorrentesFase, GrupoCorrentesLinha, GrupoComposicaoCorrentesLinha};
   textos.unidade = "A";
   // Six rows, each holding the user's magnitude and angle and then the computed magnitude and
   // angle. The rows run AB, BC, CA, then A, B, C, in the same order as the fixed-quantity entries
   // of tiposNovoCaso.
   MontaControles(
       ui->CBoxSeqFase,
       {{{ui->EditUsuarioIabMod, ui->EditUsuarioIabFas, ui->EditCalculoIabMod,
          ui->EditCalculoIabFas},
         {ui->EditUsuarioIbcMod, ui->EditUsuarioIbcFas, ui->EditCalculoIbcMod,
          ui->EditCalculoIbcFas},
         {ui->EditUsuarioIcaMod, ui->EditUsuarioIcaFas, ui->EditCalculoIcaMod,
          ui->EditCalculoIcaFas},
         {ui->EditUsuarioIaMod, ui->EditUsuarioIaFas, ui->EditCalculoIaMod, ui->EditCalculoIaFas},
         {ui->EditUsuarioIbMod, ui->EditUsuarioIbFas, ui->EditCalculoIbMod, ui->EditCalculoIbFas},
         {ui->EditUsuarioIcMod, ui->EditUsuarioIcFas, ui->EditCalculoIcMod, ui->EditCalculoIcFas}}},
       textos);
   // The phase and line panels stand one above the other: their columns line up.
   IgualaColunas({ui->GradePanelValorFase, ui->GradePanelValorLinha});
   // Runs last, after every control is registered and the columns are aligned.
   ConcluiMontagem();
}

TFormTri_II::~TFormTri_II() = default;
