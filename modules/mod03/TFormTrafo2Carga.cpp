// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormTrafo2Carga.h"

#include "Funcao.h"
#include "Globais.h"
#include "Mod03Config.h"
#include "ui_TFormTrafo2Carga.h"

namespace {

// No deslocTopo override, so this window keeps the module default, unlike the two windows that set
// -120.
TConfigExercicio Config() {
   TConfigExercicio c = ConfigExercicioMod03();
   c.numModulo = TCasoTrafo2Carga::NumModulo;
   c.numSubmodulo = TCasoTrafo2Carga::NumSubmodulo;
   c.titulo = "Transformador trifásico de 2 enrolamentos em carga";
   c.subPasta = "/T2";
   c.tamanhoRegistro = TCasoTrafo2Carga::TamanhoRegistro;
   return c;
}

// The winding name for a flag: true gives "primário", false gives "secundário".
QString Enrolamento(bool primario) {
   return QString::fromUtf8(primario ? "primário" : "secundário");
}

}  // namespace

TFormTrafo2Carga::TFormTrafo2Carga(TComponent* owner, VTApl* apl, const std::string& pastaEstudos,
                                   TWinControl* parent)
    : TFormCaso(owner, apl, pastaEstudos, parent, Config()),
      ui(std::make_unique<Ui::TFormTrafo2Carga>()) {
   setObjectName(QStringLiteral("FormTrafo2Carga"));
   ui->setupUi(AreaCaso());
   // Fifteen rows: 0 is the other winding's base voltage, 1 and 2 are R and X, then modulus and
   // angle pairs for VAN and VAB on the secondary (3 to 6), VAN and VAB on the primary (7 to 10),
   // and IA on the secondary and the primary (11 to 14).
   InsereLinhasLargas(std::array<TEditsLinha, TCasoTrafo2Carga::numLinhas>{{
                          {ui->EditUVbaseR, ui->EditCVbaseR},
                          {ui->EditUResist, ui->EditCResist},
                          {ui->EditUReat, ui->EditCReat},
                          {ui->EditUVANSecMod, ui->EditCVANSecMod},
                          {ui->EditUVANSecFas, ui->EditCVANSecFas},
                          {ui->EditUVABSecMod, ui->EditCVABSecMod},
                          {ui->EditUVABSecFas, ui->EditCVABSecFas},
                          {ui->EditUVANPriMod, ui->EditCVANPriMod},
                          {ui->EditUVANPriFas, ui->EditCVANPriFas},
                          {ui->EditUVABPriMod, ui->EditCVABPriMod},
                          {ui->EditUVABPriFas, ui->EditCVABPriFas},
                          {ui->EditUIASecMod, ui->EditCIASecMod},
                          {ui->EditUIASecFas, ui->EditCIASecFas},
                          {ui->EditUIAPriMod, ui->EditCIAPriMod},
                          {ui->EditUIAPriFas, ui->EditCIAPriFas},
                      }},
                      TCasoTrafo2Carga::LinhasExibidas());
   AjustaEditValor(ui->EditSnom, g_fmt_snom_mva);
   AjustaEditValor(ui->EditSbase, g_fmt_snom_mva);
   for (QLineEdit* e : {ui->EditVnomPri, ui->EditVnomSec, ui->EditVbaseD})
      AjustaEditValor(e, g_fmt_tensao_kv);
   for (QLineEdit* e : {ui->EditResist, ui->EditReat})
      AjustaEditValor(e, g_fmt_imped_pu);
   for (QLineEdit* e : {ui->EditPcarga, ui->EditQcarga})
      AjustaEditValor(e, g_fmt_pot_carga_mva);
   // The applied VAB has a modulus edit and an angle edit, set up together.
   AjustaEditsVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas);
   // Set up with "secundário", the longer of the two winding names these edits show.
   for (QLineEdit* e : {ui->EditEnrolVbaseD, ui->EditEnrolVbaseR, ui->EditEnrolVaplic})
      AjustaEditTexto(e, "secundário");
   AjustaEditSequencia(ui->EditSequencia);
   // Set up with "YD"; "DY", the other text shown, has the same length.
   AjustaEditTexto(ui->EditLigacao, "YD");
   ConcluiMontagem();
}

TFormTrafo2Carga::~TFormTrafo2Carga() = default;

void TFormTrafo2Carga::CalculaCaso() {
   caso.CalculaRespostas();
   // The frame's phase sequence is taken from the case after the answers are computed and before
   // the calculated values are handed over.
   seqFase = caso.seqFase;
   DefineCalculados(caso.valorCalculado);
}

void TFormTrafo2Carga::PreencheDados() {
   // "DY" when the case says delta-star, "YD" otherwise.
   ui->EditLigacao->setText(caso.LigacaoDY() ? QStringLiteral("DY") : QStringLiteral("YD"));
   Mostra(ui->EditSnom, g_fmt_snom_mva, caso.Snom);
   Mostra(ui->EditVnomPri, g_fmt_tensao_kv, caso.VnomPri);
   Mostra(ui->EditVnomSec, g_fmt_tensao_kv, caso.VnomSec);
   Mostra(ui->EditResist, g_fmt_imped_pu, caso.Resist);
   Mostra(ui->EditReat, g_fmt_imped_pu, caso.Reat);
   Mostra(ui->EditSbase, g_fmt_snom_mva, caso.Sbase);
   MostraSequencia(ui->EditSequencia, caso.seqFase);
   // The base voltage is given on one winding, and row 0 asks for the other; for example, a base
   // given on the secondary makes EditEnrolVbaseD read "secundário" and EditEnrolVbaseR read
   // "primário".
   const bool primario = caso.VbaseDadaNoPrimario();
   ui->EditEnrolVbaseD->setText(Enrolamento(primario));
   Mostra(ui->EditVbaseD, g_fmt_tensao_kv, caso.VbaseDada());
   // Row 0 asks for the other winding's base voltage.
   ui->EditEnrolVbaseR->setText(Enrolamento(!primario));
   Mostra(ui->EditPcarga, g_fmt_pot_carga_mva, caso.Pcarga);
   Mostra(ui->EditQcarga, g_fmt_pot_carga_mva, caso.Qcarga);
   // The applied-voltage edit shows the primary unless the case applies the voltage on the
   // secondary.
   ui->EditEnrolVaplic->setText(Enrolamento(!caso.AplicadaNoSecundario()));
   MostraVabAplicada(ui->EditVABAplicMod, ui->EditVABAplicFas, caso.VabAplic);
}

void TFormTrafo2Carga::PreencheFornecidos() {
   // LinhaVabAplicada gives the modulus row of the applied VAB, and the next row holds its angle;
   // if it returned 5, rows 5 and 6 would be marked with the modulus and 0.0.
   const int linha = caso.LinhaVabAplicada();
   MarcaFornecida(linha, TextoValor(g_fmt_tensao_kv, caso.VabAplic));
   // The applied VAB is the angle reference, so its angle is given as zero degrees.
   MarcaFornecida(linha + 1, TextoValor(g_fmt_angulo_grau, 0.0));
}
