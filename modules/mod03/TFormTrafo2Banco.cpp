// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTrafo2Banco.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormTrafo2Banco.h"

namespace {

// Module defaults with this exercise's numbers; the case folder gets the "/B2" sub-folder.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoTrafo2Banco::NumModulo;
   c.numSubmodulo = TCasoTrafo2Banco::NumSubmodulo;
   c.titulo = "Banco de transformadores de 2 enrolamentos";
   c.subPasta = "/B2";
   c.tamanhoRegistro = TCasoTrafo2Banco::TamanhoRegistro;
   c.deslocTopo = -120;
   return c;
}

}  // namespace

TFormTrafo2Banco::TFormTrafo2Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTrafo2Banco>()) {
   // The tests rely on this object name.
   setObjectName(QStringLiteral("FormTrafo2Banco"));
   ui->setupUi(AreaCaso());
   // The std::array size is numLinhas, so a list longer than the case's row count does not
   // compile; the rows go primary voltage, secondary voltage, power, resistance, reactance.
   InsereLinhasLargas(std::array<TEditsLinha, TCasoTrafo2Banco::numLinhas>{{
                          {ui->EditUVnomPri, ui->EditCVnomPri},
                          {ui->EditUVnomSec, ui->EditCVnomSec},
                          {ui->EditUSnom, ui->EditCSnom},
                          {ui->EditUResist, ui->EditCResist},
                          {ui->EditUReat, ui->EditCReat},
                      }},
                      TCasoTrafo2Banco::LinhasExibidas());
   // The unit's data as wide as the bank's answers.
   for (QLineEdit* e : {ui->EditVnomPri, ui->EditVnomSec})
      AjustaEditLargo(e, g_fmt_tensao_kv, TCasoTrafo2Banco::MaisLargoKV);
   AjustaEditLargo(ui->EditSnom, g_fmt_snom_mva, TCasoTrafo2Banco::MaisLargoMVA);
   // Resistance and reactance are shown in the per-unit format, as in the case data.
   for (QLineEdit* e : {ui->EditResist, ui->EditReat})
      AjustaEditValor(e, g_fmt_imped_pu);
   // Each connection edit is set up with the text "Triângulo", the longer of the two words it
   // later shows.
   for (QLineEdit* e : {ui->EditLigPri, ui->EditLigSec})
      AjustaEditTexto(e, "Triângulo");
   ConcluiMontagem();
}

TFormTrafo2Banco::~TFormTrafo2Banco() = default;

void TFormTrafo2Banco::CalculaCaso() {
   caso.CalculaRespostas();
   DefineCalculados(caso.valorCalculado);
}

void TFormTrafo2Banco::PreencheDados() {
   AtualizaEditDados();
}

void TFormTrafo2Banco::AtualizaEditDados() {
   // The connections always alternate: a delta primary gives a star secondary, and a star primary
   // gives a delta secondary.
   const bool priTriangulo = caso.PrimarioTriangulo();
   ui->EditLigPri->setText(priTriangulo ? QStringLiteral("Triângulo") : QStringLiteral("Estrela"));
   ui->EditLigSec->setText(priTriangulo ? QStringLiteral("Estrela") : QStringLiteral("Triângulo"));
   // Voltages and power are those of one unit, not of the bank the student must find.
   Mostra(ui->EditVnomPri, g_fmt_tensao_kv, caso.vnomPriUnidade);
   Mostra(ui->EditVnomSec, g_fmt_tensao_kv, caso.vnomSecUnidade);
   Mostra(ui->EditSnom, g_fmt_snom_mva, caso.snomUnidade);
   Mostra(ui->EditResist, g_fmt_imped_pu, caso.resistencia);
   Mostra(ui->EditReat, g_fmt_imped_pu, caso.reatancia);
}
