// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The power window driven headless: its case-data panel, every row an
// answer, the totals' rule on screen and its study-case files.

#include <gtest/gtest.h>

#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "Mod02Config.h"
#include "TFormPotencia.h"

namespace {

using Complexo = std::complex<double>;

// Each test gets a fresh power window set in the module's study folder. A case is changed by
// writing into PM_GetCaso and then calling MontaCaso, so the edits follow the new data.
class FormPotencia : public TJanelaTeste<TFormPotencia> {
protected:
   FormPotencia() : TJanelaTeste<TFormPotencia>(5, kPastaEstudosMod02) {}
   // V1 = 13.8 kV at 0, I1 = 100 A at -30; V2 = 5 kV at 10, I2 = 50 A at 40.
   // The connection by its record code.
   void CasoExemplo(int32_t codigoLigacao = 0) {
      // The case is edited in place, and only MontaCaso brings the window's edits up to date.
      // DataPanel reads the edits right after this helper returns.
      TCasoPotencia& c = form.PM_GetCaso();
      // The code goes through LigacaoDoRegistro, as a read record would. So a code outside 0..2,
      // such as the 5 in DataPanel, yields a connection of no name.
      c.ligacaoCarga = TCasoPotencia::LigacaoDoRegistro(codigoLigacao);
      // V0 stays zero, so the panel's zero-sequence voltage reads "0.000".
      c.Vseq = {Complexo(), std::polar(13.8, 0.0), std::polar(5.0, AngRad(10.0))};
      c.Iseq = {Complexo(), std::polar(100.0, AngRad(-30.0)), std::polar(50.0, AngRad(40.0))};
      form.MontaCaso();
   }
};

// Unlike its twins, the power window has no drop-down list and no phasor window. No row is given:
// all twelve are answers.
TEST_F(FormPotencia, ControlsWithoutPhasors) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Potência em termos de componentes simétricas");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Componentes Simétricas");
   EXPECT_EQ(form.findChild<QToolButton*>("ToolButton5")->text().toStdString(),
             "Salvar em Arquivo");
   EXPECT_EQ(form.findChild<QToolButton*>("ToolButton4")->text().toStdString(),
             "   Ler de Arquivo");
   EXPECT_EQ(form.findChild<QMenu*>("PopupMenu"), nullptr);
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 3);
   EXPECT_EQ(form.PM_GetNumLinhas(), 12);
   EXPECT_EQ(form.PM_GetNumCelulas(), 12);
   // The case folder is the module's study folder followed by the window's "/P".
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod02 + "/P");
   EXPECT_EQ(form.findChildren<QDialog*>().size(), 0);  // no phasor window
   for (int linha = 0; linha < 12; ++linha)
      EXPECT_FALSE(form.PM_GetLinhaFornecida(linha));
}

// The strings' widths show the formats. Voltage magnitudes are ten characters with three decimals,
// currents eight, and angles seven with two decimals.
TEST_F(FormPotencia, DataPanel) {
   CasoExemplo();
   const char* esperado[][2] = {
       {"EditLigCarga", "Triângulo"}, {"EditTipoTensoes", "linha"}, {"EditV0Mod", "     0.000"},
       {"EditV0Fas", "   0.00"},      {"EditV1Mod", "    13.800"},  {"EditV1Fas", "   0.00"},
       {"EditV2Mod", "     5.000"},   {"EditV2Fas", "  10.00"},     {"EditI0fMod", "   0.000"},
       {"EditI1fMod", " 100.000"},    {"EditI1fFas", " -30.00"},    {"EditI2fFas", "  40.00"},
   };
   for (auto& e : esperado) {
      EXPECT_EQ(Texto(e[0]), e[1]) << e[0];
      EXPECT_TRUE(Edit(e[0])->isReadOnly()) << e[0];
   }
   // Code 2 is the grounded star, whose voltages are phase voltages. An unnamed code puts "*" in
   // both edits.
   CasoExemplo(2);
   EXPECT_EQ(Texto("EditLigCarga"), "Estrela aterrada");
   EXPECT_EQ(Texto("EditTipoTensoes"), "fase");
   CasoExemplo(5);
   EXPECT_EQ(Texto("EditLigCarga"), "*");
   EXPECT_EQ(Texto("EditTipoTensoes"), "*");
}

// The sum without the factor 3 is wrong; an empty answer against a zero
// sequence power is right; every computed value in "%10.3f".
TEST_F(FormPotencia, TotalsInTheCheck) {
   // Traced: S1 = 0.001 * 13.8 * 100 at 0 - (-30) = 1.38 at 30, so P1 = 1.195 and Q1 = 0.690. S2 =
   // 0.25 at -30, so P2 = 0.217 and Q2 = -0.125. Ptot = 3 * 1.412 = 4.235 and Qtot = 3 * 0.565 =
   // 1.695.
   CasoExemplo();
   Edit("EditUsuarioP1")->setText("1.195");
   Edit("EditUsuarioPtot")->setText("1.412");  // P1 + P2
   Edit("EditUsuarioQtot")->setText("1.695");
   // 4.89 is wrong because Stot is the magnitude of Ptot + jQtot, which is sqrt(4.235² + 1.695²) =
   // 4.561.
   Edit("EditUsuarioStot")->setText("4.89");  // three times S0 + S1 + S2
   Edit("EditUsuarioS1")->setText("1.38");
   Exibe();
   // EditUsuarioQ1 is left empty against a nonzero Q1, so it is red. The empty P0 and S0 match
   // zero powers and are green.
   const std::pair<const char*, QRgb> cores[] = {
       {"EditUsuarioP0", kVerde},    {"EditUsuarioP1", kVerde},      {"EditUsuarioPtot", kVermelho},
       {"EditUsuarioQtot", kVerde},  {"EditUsuarioStot", kVermelho}, {"EditUsuarioS1", kVerde},
       {"EditUsuarioQ1", kVermelho}, {"EditUsuarioS0", kVerde}};
   for (auto& [nome, cor] : cores)
      EXPECT_EQ(Cor(nome), cor) << nome;
   // After the check, an empty answer that was judged right against a zero power reads "---".
   EXPECT_EQ(Texto("EditUsuarioP0"), "---");
   const char* calculado[][2] = {
       {"EditCalculoP1", "     1.195"},  {"EditCalculoPtot", "     4.235"},
       {"EditCalculoQ2", "    -0.125"},  {"EditCalculoQtot", "     1.695"},
       {"EditCalculoS0", "     0.000"},  {"EditCalculoQ0", "     0.000"},
       {"EditCalculoStot", "     4.561"}};
   for (auto& e : calculado)
      EXPECT_EQ(Texto(e[0]), e[1]) << e[0];
}

// The case is written directly with a grounded star, then saved through the window's action. The
// dialog's reply is preset to the file path.
TEST_F(FormPotencia, SavesAndReadsTheSameCase) {
   TCasoPotencia& c = form.PM_GetCaso();
   c.ligacaoCarga = TLigacaoCarga::EstrelaAterrada;
   c.Iseq = {Complexo(10, -5), Complexo(100, -50), Complexo(20, 10)};
   c.Vseq = {Complexo(1, 0.5), Complexo(7.967, 0), Complexo(-2, 1)};
   form.MontaCaso();
   const auto antes = Tela(form);
   const std::string path = amb.Arquivo("potencia.dat");
   amb.respostaDialogo = path;
   form.ActionSalvaCasoExecute();
   ASSERT_EQ(amb.dialogosSalvar.size(), 1u);
   EXPECT_EQ(amb.dialogosSalvar[0].pastaInicial, amb.dirBase + kPastaEstudosMod02 + "/P");
   EXPECT_EQ(HexArquivo(path),
             "02000000030000000200000020202020000000000000244000000000000014c0"
             "000000000000594000000000000049c000000000000034400000000000002440"
             "000000000000f03f000000000000e03f91ed7c3f35de1f400000000000000000"
             "00000000000000c0000000000000f03f");
   // The window saves the case's own record.
   EXPECT_EQ(HexArquivo(path), HexBytes(form.PM_GetCaso().Registro().Bytes()));
   // A fresh draw replaces the case, so only the read can bring back the earlier screen.
   form.GeraCasoInicial();
   Le(path);
   EXPECT_EQ(Tela(form), antes);
   // Only the save's notice is present, so a successful read adds none.
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});

   // A value that is no number is refused and the screen stays.
   TRegistroCaso r(112);
   r.PutInt32(0, 2);
   r.PutInt32(4, 3);
   r.PutInt32(8, 0);
   r.PutDouble(80, std::nan(""));
   GravaHex(path, HexBytes(r.Bytes()));
   // An answer is typed first, so the snapshot shows that a refused read keeps typed text too.
   Edit("EditUsuarioP1")->setText("9");
   const auto depois = Tela(form);
   Le(path);
   EXPECT_EQ(amb.avisos.back(), "Erro na leitura do caso de estudo.");
   EXPECT_EQ(Tela(form), depois);
}

}  // namespace
