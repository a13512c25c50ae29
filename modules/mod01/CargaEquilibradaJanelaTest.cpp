// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the star and delta voltage-current windows share, as one typed
// suite: their frame and named controls, saving and reading back, and the
// files they refuse. Each twin's own worked example stays in its own file.

#include <gtest/gtest.h>

#include <cfloat>
#include <type_traits>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <limits>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Mod01Config.h"
#include "TFormEst_VI.h"
#include "TFormTri_VI.h"

namespace {

// Traits of one twin for the typed suite: the window type, the seed it draws with, what its frame
// shows, its control names and a 48-byte example record as hex, 96 digits.
struct JanelaEstrela {
   using TJanela = TFormEst_VI;
   static constexpr unsigned semente = 2024;
   static constexpr const char* titulo = "Ligação Estrela: Relações entre tensões e correntes";
   static constexpr const char* subPasta = "/YVI";
   static std::vector<std::string> Paineis() {
      return {"PanelTensoes", "PanelZ", "PanelCorrentes"};
   }
   static std::vector<std::string> Dados() { return {"Van", "Vbn", "Vcn", "Vab", "Vbc", "Vca"}; }
   static std::vector<std::string> Respostas() {
      return {"Resist", "Reat", "IaMod", "IaFas", "IbMod", "IbFas", "IcMod", "IcFas"};
   }
   // Written at offset 4 of a record to make a file of the other twin's exercise, which the window
   // refuses.
   static constexpr int32_t outroSubmodulo = 4;  // the delta exercise
   // Identifiers, IA given, direct; VAN 220 V at 0 degrees; Z = 8 + j6 ohm.
   static constexpr const char* exemplo =
       "01000000020000000100000000000000"
       "0000000000806b40000000000000000000000000000020400000000000001840";
};

struct JanelaTriangulo {
   using TJanela = TFormTri_VI;
   static constexpr unsigned semente = 4711;
   static constexpr const char* titulo = "Ligação Triângulo: Relações entre tensões e correntes";
   static constexpr const char* subPasta = "/DVI";
   static std::vector<std::string> Paineis() {
      return {"PanelCorrentes", "PanelZ", "PanelTensoes"};
   }
   static std::vector<std::string> Dados() { return {"Iab", "Ibc", "Ica", "Ia", "Ib", "Ic"}; }
   static std::vector<std::string> Respostas() {
      return {"Resist", "Reat", "VabMod", "VabFas", "VbcMod", "VbcFas", "VcaMod", "VcaFas"};
   }
   static constexpr int32_t outroSubmodulo = 2;  // the star exercise
   // Identifiers, VAB given, direct; IAB 10 A at 0 degrees; Z = 8 + j6 ohm.
   static constexpr const char* exemplo =
       "01000000040000000100000000000000"
       "0000000000002440000000000000000000000000000020400000000000001840";
};

// Each test gets its own window seeded with T::semente, its study folder below kPastaEstudosMod01.
template <class T>
class FormCargaEquilibrada : public TJanelaTeste<typename T::TJanela> {
protected:
   FormCargaEquilibrada() : TJanelaTeste<typename T::TJanela>(T::semente, kPastaEstudosMod01) {}

   // Writes the example into the temporary folder and reads it; messages are cleared first so
   // earlier ones do not fail the check, and the ASSERT returns only from this helper, so a caller
   // goes on after a failed read.
   void LeExemplo() {
      const std::string path = this->amb.Arquivo("exemplo.dat");
      GravaHex(path, T::exemplo);
      this->amb.avisos.clear();
      this->Le(path);
      ASSERT_TRUE(this->amb.avisos.empty());
   }
};

using Janelas = ::testing::Types<JanelaEstrela, JanelaTriangulo>;
// Each TYPED_TEST below runs once for each twin in Janelas.
TYPED_TEST_SUITE(FormCargaEquilibrada, Janelas);

TYPED_TEST(FormCargaEquilibrada, HasTheFrameAndItsNamedControls) {
   auto& form = this->form;
   EXPECT_EQ(form.windowTitle().toStdString(), TypeParam::titulo);
   EXPECT_EQ(form.template findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados");
   // "   Gerar Novo Caso" has no drop-down list and there is no sequence list
   EXPECT_EQ(form.template findChild<QMenu*>("PopupMenu"), nullptr);
   // With no name given, any combo box in the window makes this fail.
   EXPECT_EQ(form.template findChild<QComboBox*>(), nullptr);
   // Eight answer cells, two per row, match the eight names of Respostas: R and X, then magnitude
   // and angle of three phasors.
   EXPECT_EQ(form.PM_GetNumLinhas(), 4);
   EXPECT_EQ(form.PM_GetNumCelulas(), 8);
   for (const std::string& nome : TypeParam::Paineis())
      EXPECT_NE(form.template findChild<QWidget*>(QString::fromStdString(nome)), nullptr) << nome;
   for (const std::string& q : TypeParam::Dados()) {
      for (const char* p : {"Mod", "Fas"}) {
         QLineEdit* e = this->Edit("Edit" + q + p);
         ASSERT_NE(e, nullptr);
         EXPECT_TRUE(e->isReadOnly()) << q << p;
         EXPECT_EQ(e->alignment(), Qt::AlignCenter) << q << p;
      }
   }
   // Both columns exist for each answer, for example EditUsuarioResist and EditCalculoResist.
   for (const char* lado : {"Usuario", "Calculo"})
      for (const std::string& q : TypeParam::Respostas())
         EXPECT_NE(this->Edit(std::string("Edit") + lado + q), nullptr);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod01 + TypeParam::subPasta);
}

TYPED_TEST(FormCargaEquilibrada, SavedCaseReadsBackToTheSameScreen) {
   auto& amb = this->amb;
   auto& form = this->form;
   this->LeExemplo();
   // The screen right after reading the example, compared at the end once drawn cases have passed
   // through the window.
   const auto telaLida = Tela(form);

   const std::string path = amb.Arquivo("salvo.dat");
   this->SalvaCaso(path);
   // Comparing the whole vector also checks that saving shows exactly one message.
   ASSERT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   // Saving writes back the very bytes that were read.
   EXPECT_EQ(HexArquivo(path), TypeParam::exemplo);
   ASSERT_FALSE(amb.dialogosSalvar.empty());
   // The first dialog proposed the case folder; the save, the folder the
   // example was read from.
   EXPECT_EQ(amb.dialogosAbrir.at(0).pastaInicial,
             amb.dirBase + kPastaEstudosMod01 + TypeParam::subPasta);
   EXPECT_EQ(amb.dialogosSalvar[0].pastaInicial, amb.dirBase);
   EXPECT_EQ(amb.dialogosSalvar[0].filtro,
             "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");

   // drawn cases too: save, draw another, read back
   this->VerificaReleitura(path, 20, false);
   // Reading the example again after drawn cases must give back the first screen, so nothing a
   // drawn case left behind survives a read.
   this->LeExemplo();
   EXPECT_EQ(Tela(form), telaLida);
}

TYPED_TEST(FormCargaEquilibrada, AnotherExercisesFileKeepsTheCaseAndClearsTheAnswers) {
   auto& amb = this->amb;
   auto& form = this->form;
   this->LeExemplo();
   this->Edit("EditUsuarioResist")->setText("8");
   this->Exibe();
   // Starts from the shown case's record and changes its submodule and the field at 16, so the
   // test can tell that the refused file's values were not taken.
   TRegistroCaso outro = form.PM_GetCaso().Registro();
   outro.PutInt32(4, TypeParam::outroSubmodulo);
   outro.PutDouble(16, 1.0);
   const std::string path = amb.Arquivo("outro.dat");
   ASSERT_TRUE(outro.Grava(path));
   this->Le(path);
   EXPECT_EQ(amb.avisos, std::vector<std::string>{
                             "O arquivo selecionado não corresponde a este módulo/submódulo."});
   // The case is still the example byte for byte: the 1.0 at offset 16 was not adopted.
   EXPECT_EQ(HexBytes(form.PM_GetCaso().Registro().Bytes()), TypeParam::exemplo);
   // Refusing the other exercise's file still clears the typed answer and puts its colour back to
   // black.
   EXPECT_EQ(this->Texto("EditUsuarioResist"), "");
   EXPECT_EQ(this->Cor("EditUsuarioResist"), kPreto);
}

TYPED_TEST(FormCargaEquilibrada, UnreadableFilesChangeNothingOnScreen) {
   auto& amb = this->amb;
   auto& form = this->form;
   this->LeExemplo();
   this->Edit("EditUsuarioResist")->setText("7");
   this->Edit("EditUsuarioReat")->setText("6");
   this->Exibe();
   // The typed answers 7 and 6 are part of the snapshot, so a refused read must keep them too.
   const auto antes = Tela(form);

   const std::string curto = amb.Arquivo("curto.dat");
   // The example is 96 hex digits, 48 bytes; its first 94 digits give a file one byte short.
   GravaHex(curto, std::string(TypeParam::exemplo).substr(0, 94));  // 47 bytes
   std::vector<std::pair<std::string, std::string>> leituras = {
       {"short file", curto}, {"missing file", amb.Arquivo("nada.dat")}};
   const std::pair<size_t, double> maus[] = {
       {40, std::numeric_limits<double>::quiet_NaN()},  // reactance not a number
       {16, std::numeric_limits<double>::infinity()},   // given magnitude infinite
   };
   // Each bad value is written into the current record and saved under a name built from its
   // offset, such as mau40.dat.
   for (const auto& [offset, valor] : maus) {
      TRegistroCaso registro = form.PM_GetCaso().Registro();
      registro.PutDouble(offset, valor);
      const std::string path = amb.Arquivo("mau" + std::to_string(offset) + ".dat");
      ASSERT_TRUE(registro.Grava(path));
      leituras.emplace_back("field at " + std::to_string(offset), path);
   }
   for (const auto& [nome, path] : leituras) {
      amb.avisos.clear();
      this->Le(path);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."}) << nome;
      EXPECT_EQ(Tela(form), antes) << nome;
      for (const auto& [edit, estado] : Tela(form)) {
         EXPECT_EQ(estado.texto.find("nan"), std::string::npos) << edit;
         EXPECT_EQ(estado.texto.find("inf"), std::string::npos) << edit;
      }
   }
}

// Values wider than their edits, given or reached through the formulas,
// are refused like a damaged file; the screen stays as it was.
TYPED_TEST(FormCargaEquilibrada, ValuesWiderThanTheirEditsAreRefused) {
   auto& amb = this->amb;
   auto& form = this->form;
   this->LeExemplo();
   this->Edit("EditUsuarioResist")->setText("7");
   this->Exibe();
   const auto antes = Tela(form);
   // Each refusal starts again from this copy, so values set for one do not carry into the next.
   const TRegistroCaso exemplo = form.PM_GetCaso().Registro();
   // The smallest positive subnormal double.
   const double denormal = 4.9e-324;
   // Each refusal lists offset and value pairs written together; the last depends on the twin: for
   // the star, R and X both subnormal make the current overflow, and for the delta, 1e300 ohm
   // times the example's 10 A gives a voltage far wider than its edit.
   const struct {
      const char* nome;
      std::vector<std::pair<size_t, double>> valores;  // offset, double
   } recusas[] = {
       {"largest magnitude", {{16, DBL_MAX}}},
       {"1e308 everywhere", {{16, 1e308}, {24, 1e308}, {32, 1e308}, {40, 1e308}}},
       {"-1e308 magnitude", {{16, -1e308}}},
       {"huge resistance", {{32, -1e308}}},
       {"magnitude too wide", {{16, 1e7}}},  // its line value, eleven digits
       // The answer divides by the impedance (star) or multiplies it (delta).
       {"impedance that overflows the answer",
        std::is_same_v<typename TypeParam::TJanela, TFormEst_VI>
            ? std::vector<std::pair<size_t, double>>{{32, denormal}, {40, denormal}}
            : std::vector<std::pair<size_t, double>>{{32, 1e300}}},
   };
   for (const auto& r : recusas) {
      TRegistroCaso registro = exemplo;
      for (const auto& [offset, valor] : r.valores)
         registro.PutDouble(offset, valor);
      const std::string path = amb.Arquivo("largo.dat");
      ASSERT_TRUE(registro.Grava(path));
      amb.avisos.clear();
      this->Le(path);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << r.nome;
      // The screen keeps the typed 7 and the example's values after each refusal.
      EXPECT_EQ(Tela(form), antes) << r.nome;
   }
   // A denormal magnitude reads as nothing at all: a case that shows whole.
   TRegistroCaso registro = exemplo;
   // Offset 16 holds the given magnitude; a subnormal value there is accepted with no message,
   // unlike the refusals above.
   registro.PutDouble(16, denormal);
   const std::string path = amb.Arquivo("pequeno.dat");
   ASSERT_TRUE(registro.Grava(path));
   amb.avisos.clear();
   this->Le(path);
   EXPECT_TRUE(amb.avisos.empty());
}

}  // namespace
