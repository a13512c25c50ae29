// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTrafo3Banco.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormTrafo3Banco.h"

namespace {

// Module defaults with this exercise's numbers; the case folder gets the "/B3" sub-folder, which
// the tests check.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoTrafo3Banco::NumModulo;
   c.numSubmodulo = TCasoTrafo3Banco::NumSubmodulo;
   c.titulo = "Banco de transformadores de 3 enrolamentos";
   c.subPasta = "/B3";
   c.tamanhoRegistro = TCasoTrafo3Banco::TamanhoRegistro;
   return c;
}

}  // namespace

TFormTrafo3Banco::TFormTrafo3Banco(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTrafo3Banco>()) {
   setObjectName(QStringLiteral("FormTrafo3Banco"));
   ui->setupUi(AreaCaso());
   // Twelve rows in groups of three, primary, secondary and tertiary: rated voltages (0 to 2),
   // powers (3 to 5), resistances (6 to 8) and reactances (9 to 11).
   InsereLinhasLargas(std::array<TEditsLinha, TCasoTrafo3Banco::numLinhas>{{
                          {ui->EditUVnomPri, ui->EditCVnomPri},
                          {ui->EditUVnomSec, ui->EditCVnomSec},
                          {ui->EditUVnomTer, ui->EditCVnomTer},
                          {ui->EditUSnomPri, ui->EditCSnomPri},
                          {ui->EditUSnomSec, ui->EditCSnomSec},
                          {ui->EditUSnomTer, ui->EditCSnomTer},
                          {ui->EditUResistPri, ui->EditCResistPri},
                          {ui->EditUResistSec, ui->EditCResistSec},
                          {ui->EditUResistTer, ui->EditCResistTer},
                          {ui->EditUReatPri, ui->EditCReatPri},
                          {ui->EditUReatSec, ui->EditCReatSec},
                          {ui->EditUReatTer, ui->EditCReatTer},
                      }},
                      TCasoTrafo3Banco::LinhasExibidas());
   // The unit's data as wide as the bank's answers.
   for (QLineEdit* e : {ui->EditVnomPri, ui->EditVnomSec, ui->EditVnomTer})
      AjustaEditLargo(e, g_fmt_tensao_kv, TCasoTrafo3Banco::MaisLargoKV);
   for (QLineEdit* e : {ui->EditSnomPri, ui->EditSnomSec, ui->EditSnomTer})
      AjustaEditLargo(e, g_fmt_snom_mva, TCasoTrafo3Banco::MaisLargoMVA);
   // The short-circuit test data are shown in the ohm format, not in per unit as in the
   // two-winding bank.
   for (QLineEdit* e : {ui->EditResistPS, ui->EditResistST, ui->EditResistTP, ui->EditReatPS,
                        ui->EditReatST, ui->EditReatTP})
      AjustaEditValor(e, g_fmt_imped_ohm);
   // Set up with "Triângulo", the longer of the connection words shown.
   for (QLineEdit* e : {ui->EditLigPri, ui->EditLigSec, ui->EditLigTer})
      AjustaEditTexto(e, "Triângulo");
   ConcluiMontagem();
}

TFormTrafo3Banco::~TFormTrafo3Banco() = default;

void TFormTrafo3Banco::CalculaCaso() {
   caso.CalculaRespostas();
   DefineCalculados(caso.valorCalculado);
}

void TFormTrafo3Banco::PreencheDados() {
   AtualizaEditDados();
}

void TFormTrafo3Banco::AtualizaEditDados() {
   // The connections are fixed whatever the case holds: primary and secondary in star, tertiary in
   // delta.
   ui->EditLigPri->setText(QStringLiteral("Estrela"));
   ui->EditLigSec->setText(QStringLiteral("Estrela"));
   ui->EditLigTer->setText(QStringLiteral("Triângulo"));
   // Position k pairs each edit with index k of the case arrays: voltages and powers run primary,
   // secondary, tertiary, and the test arrays run PS, ST, TP, so caso.ensaio.r and x must keep
   // that order.
   QLineEdit* vnom[] = {ui->EditVnomPri, ui->EditVnomSec, ui->EditVnomTer};
   QLineEdit* snom[] = {ui->EditSnomPri, ui->EditSnomSec, ui->EditSnomTer};
   QLineEdit* r[] = {ui->EditResistPS, ui->EditResistST, ui->EditResistTP};
   QLineEdit* x[] = {ui->EditReatPS, ui->EditReatST, ui->EditReatTP};
   // Three windings and three short-circuit tests, so one index walks all four arrays.
   for (size_t k = 0; k < 3; ++k) {
      Mostra(vnom[k], g_fmt_tensao_kv, caso.vnomUnidade[k]);
      Mostra(snom[k], g_fmt_snom_mva, caso.snomUnidade[k]);
      Mostra(r[k], g_fmt_imped_ohm, caso.ensaio.r[k]);
      Mostra(x[k], g_fmt_imped_ohm, caso.ensaio.x[k]);
   }
}
