// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEst_VV.h"

#include "Funcao.h"
#include "Mod01Config.h"
#include "ui_TFormEst_VV.h"

namespace {

// TCasoFaseLinha serves both twins, so this one picks the star submodule; the rest comes from the
// module's shared settings.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod01();
   c.numModulo = TCasoFaseLinha::NumModulo;
   c.numSubmodulo = TCasoFaseLinha::NumSubmoduloEstrela;
   c.titulo = "Ligação Estrela: Relações entre tensões de fase e de linha";
   c.subPasta = "/YVV";
   c.tamanhoRegistro = TCasoFaseLinha::TamanhoRegistro;
   return c;
}

}  // namespace

// The connection chosen here reaches TCasoFaseLinha through the TFormFaseLinha constructor.
TFormEst_VV::TFormEst_VV(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormFaseLinha(owner, apl, pastaEstudos, parent, Config(), TLigacaoCarga::EstrelaIsolada),
      ui(std::make_unique<Ui::TFormEst_VV>()) {
   setObjectName(QStringLiteral("FormEst_VV"));
   ui->setupUi(AreaCaso());
   TTextos textos;
   // A caption's index is its new-case tag. Tag 0 draws everything, and tags 1 to 6 fix row tag -
   // 1, in the same AN, BN, CN, AB, BC, CA order as the rows below.
   textos.tiposNovoCaso = {"Aleatório completo (sorteia sequência, tensão e fase)",
                           "Sorteia sequência e tensão e fixa fase AN",
                           "Sorteia sequência e tensão e fixa fase BN",
                           "Sorteia sequência e tensão e fixa fase CN",
                           "Sorteia sequência e tensão e fixa fase AB",
                           "Sorteia sequência e tensão e fixa fase BC",
                           "Sorteia sequência e tensão e fixa fase CA"};
   textos.titulosFasores = {"Tensões de fase", "Tensões de linha",
                            "Composição das tensões de linha"};
   // One group per title, in the phase, line, composition order that InsereConjuntosFasores uses.
   textos.gruposFasores = {GrupoTensoesFase, GrupoTensoesLinha, GrupoComposicaoTensoesLinha};
   textos.unidade = "V";
   // Three phase rows, then three line rows; InsereConjuntosFasores starts the line set at row 3.
   MontaControles(ui->CBoxSeqFase,
                  {{{ui->EditUsuarioVanMod, ui->EditUsuarioVanFas, ui->EditCalculoVanMod,
                     ui->EditCalculoVanFas},
                    {ui->EditUsuarioVbnMod, ui->EditUsuarioVbnFas, ui->EditCalculoVbnMod,
                     ui->EditCalculoVbnFas},
                    {ui->EditUsuarioVcnMod, ui->EditUsuarioVcnFas, ui->EditCalculoVcnMod,
                     ui->EditCalculoVcnFas},
                    {ui->EditUsuarioVabMod, ui->EditUsuarioVabFas, ui->EditCalculoVabMod,
                     ui->EditCalculoVabFas},
                    {ui->EditUsuarioVbcMod, ui->EditUsuarioVbcFas, ui->EditCalculoVbcMod,
                     ui->EditCalculoVbcFas},
                    {ui->EditUsuarioVcaMod, ui->EditUsuarioVcaFas, ui->EditCalculoVcaMod,
                     ui->EditCalculoVcaFas}}},
                  textos);
   // The phase and line panels stand one above the other: their columns line up.
   IgualaColunas({ui->GradePanelValorFase, ui->GradePanelValorLinha});
   // Runs after the rows, captions and column alignment are in place.
   ConcluiMontagem();
}

TFormEst_VV::~TFormEst_VV() = default;
