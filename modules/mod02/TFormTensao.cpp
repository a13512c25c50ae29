// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTensao.h"

#include "Mod02Config.h"
#include "ui_TFormTensao.h"

namespace {

// Starts from the module's defaults; "/T" is this exercise's sub-folder under the study folder.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod02();
   c.numModulo = TCasoSimetricas::NumModulo;
   c.numSubmodulo = TCasoSimetricas::NumSubmoduloTensao;
   c.titulo = "Relações entre componentes de fase e componentes simétricas de tensões";
   c.subPasta = "/T";
   c.tamanhoRegistro = TCasoSimetricas::TamanhoRegistro;
   // Left of the centre, so the phasor window fits on its right; the frame
   // keeps both on the screen.
   c.deslocTopo = -50;
   c.deslocEsquerda = -500;
   return c;
}

}  // namespace

// The generated form goes into the frame's case area; MontaControles then declares its rows.
TFormTensao::TFormTensao(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                         TWinControl* parent)
    : TFormSimetricas(owner, apl, pastaEstudos, parent, Config(),
                      TCasoSimetricas::TGrandeza::Tensao),
      ui(std::make_unique<Ui::TFormTensao>()) {
   setObjectName(QStringLiteral("FormTensao"));
   ui->setupUi(AreaCaso());
   TTextos textos;
   // Index is the drop-down tag: 0 phase, 1 line, 2 phase sequence components, 3 line sequence
   // components. These match the row groups that PreencheFornecidos marks, so kind 1 gives rows 3
   // to 5.
   textos.tiposNovoCaso = {"Sorteia sequência de tensões de fase",
                           "Sorteia sequência de tensões de linha",
                           "Sorteia comp. simétricas das tensões de fase",
                           "Sorteia comp. simétricas das tensões de linha"};
   // Same order as the phasor sets drawn: phase, line, then both sets of sequence components.
   textos.titulosFasores = {"Tensões de fase", "Tensões de linha",
                            "Tensões de fase - Comp. Simétricas",
                            "Tensões de linha - Comp. Simétricas"};
   textos.gruposFasores = {GrupoTensoesFase, GrupoTensoesLinha, GrupoTensoesFaseSimetricas,
                           GrupoTensoesLinhaSimetricas};
   textos.unidade = "V";
   // Row order sets the row numbers: 0 to 2 phase voltages, 3 to 5 line voltages, 6 to 8 phase
   // sequence components, 9 to 11 line sequence components.
   MontaControles({{{ui->EditUsuarioVanMod, ui->EditUsuarioVanFas, ui->EditCalculoVanMod,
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
                     ui->EditCalculoVcaFas},
                    {ui->EditUsuarioV0fMod, ui->EditUsuarioV0fFas, ui->EditCalculoV0fMod,
                     ui->EditCalculoV0fFas},
                    {ui->EditUsuarioV1fMod, ui->EditUsuarioV1fFas, ui->EditCalculoV1fMod,
                     ui->EditCalculoV1fFas},
                    {ui->EditUsuarioV2fMod, ui->EditUsuarioV2fFas, ui->EditCalculoV2fMod,
                     ui->EditCalculoV2fFas},
                    {ui->EditUsuarioV0LMod, ui->EditUsuarioV0LFas, ui->EditCalculoV0LMod,
                     ui->EditCalculoV0LFas},
                    {ui->EditUsuarioV1LMod, ui->EditUsuarioV1LFas, ui->EditCalculoV1LMod,
                     ui->EditCalculoV1LFas},
                    {ui->EditUsuarioV2LMod, ui->EditUsuarioV2LFas, ui->EditCalculoV2LMod,
                     ui->EditCalculoV2LFas}}},
                  textos);
   // Comes last, after MontaControles has declared every row and the drop-down.
   ConcluiMontagem();
}

TFormTensao::~TFormTensao() = default;
