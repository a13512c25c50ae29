// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStatusBar>
#include <limits>
#include <string>
#include <vector>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormTrafo3Banco.h"

namespace {

using TCaso = TCasoTrafo3Banco;

// Voltages and powers of table row 5, the tests of the worked example.
const char* kGolden =
    "03000000"
    "03000000"
    "0000000000003240"
    "0000000000002840"
    "0000000000001840"
    "091b9e5e29eb3340"
    "029a081b9ede1f40"
    "0000000000002740"
    "7b14ae47e17a843f"
    "fa7e6abc7493883f"
    "b81e85eb51b88e3f"
    "7b14ae47e17aa43f"
    "9a9999999999a93f"
    "b81e85eb51b8ae3f";

// Winding suffixes and quantity prefixes that Linha combines into edit names.
const char* kEnrolamentos[] = {"Pri", "Sec", "Ter"};
const char* kGrandezas[] = {"Vnom", "Snom", "Resist", "Reat"};

// The edit of answer row r: the four quantities, each for the three windings.
std::string Linha(const char* coluna, int r) {
   // r / 3 picks the quantity and r % 3 the winding, so rows 0–2 are Vnom, 3–5 Snom, 6–8 Resist
   // and 9–11 Reat. For example, r = 7 gives coluna + "ResistSec".
   return std::string(coluna) + kGrandezas[r / 3] + kEnrolamentos[r % 3];
}

class FormTrafo3Banco : public TJanelaMod03<TFormTrafo3Banco> {
protected:
   FormTrafo3Banco() : TJanelaMod03(303) {}
   // Writes the fixed bytes to a file and opens it through the window's read path.
   void LeGolden() {
      GravaHex(amb.Arquivo("golden.dat"), kGolden);
      Le(amb.Arquivo("golden.dat"));
   }
};

}  // namespace

// Submodule 3, twelve rows, the "/B3" folder and 104-byte records. Connection, rating and per-pair
// test data are read-only, and answers are typed only in the U column.
TEST_F(FormTrafo3Banco, HasItsTitleFolderAndNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Banco de transformadores de 3 enrolamentos");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 3);
   EXPECT_EQ(form.PM_GetNumLinhas(), 12);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/B3");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 104u);
   for (int r = 0; r < 12; ++r) {
      EXPECT_FALSE(Edit(Linha("EditU", r))->isReadOnly()) << r;
      EXPECT_TRUE(Edit(Linha("EditC", r))->isReadOnly()) << r;
   }
   for (const char* q : {"Lig", "Vnom", "Snom"})
      for (const char* e : kEnrolamentos)
         EXPECT_TRUE(Edit(std::string("Edit") + q + e)->isReadOnly());
   for (const char* q : {"Resist", "Reat"})
      for (const char* p : {"PS", "ST", "TP"})
         EXPECT_TRUE(Edit(std::string("Edit") + q + p)->isReadOnly());
}

TEST_F(FormTrafo3Banco, WorkedExampleOnScreenAndItsCheck) {
   LeGolden();
   ASSERT_TRUE(amb.avisos.empty());
   const std::pair<const char*, const char*> dados[] = {
       {"EditLigPri", "Estrela"},    {"EditLigSec", "Estrela"},    {"EditLigTer", "Triângulo"},
       {"EditVnomPri", " 19.919"},   {"EditVnomSec", "  7.967"},   {"EditVnomTer", " 11.500"},
       {"EditSnomPri", " 18.0"},     {"EditSnomSec", " 12.0"},     {"EditSnomTer", "  6.0"},
       {"EditResistPS", " 0.01000"}, {"EditResistST", " 0.01200"}, {"EditResistTP", " 0.01500"},
       {"EditReatPS", " 0.04000"},   {"EditReatST", " 0.05000"},   {"EditReatTP", " 0.06000"}};
   for (const auto& [nome, texto] : dados)
      EXPECT_EQ(Texto(nome), texto) << nome;

   struct Linha3 {
      const char* calculado;
      const char* resposta;
      QRgb cor;
   };
   // Star windings show the unit voltage times √3 (19.919 → 34.500, 7.967 → 13.800), while the
   // delta tertiary keeps 11.500. Each bank power is three units (18 → 54). A winding's branch is
   // half of its two tests minus the opposite one: Pri is (0.01 + 0.015 − 0.012)/2 = 0.0065, Sec
   // is (0.01 + 0.012 − 0.015)/2 = 0.0035, and Ter is (0.012 + 0.015 − 0.01)/2 = 0.0085. Reactance
   // works the same way, giving 0.025, 0.015 and 0.035. 18.05 for 18.0 passes; 0.0086 for 0.0085
   // fails.
   const Linha3 linhas[] = {{" 34.500", "34.5", kVerde},       {" 13.800", "13.8", kVerde},
                            {" 11.500", "", kVermelho},        {" 54.0", "54", kVerde},
                            {" 36.0", "12", kVermelho},        {" 18.0", "18.05", kVerde},
                            {" 0.00650", "0.0065", kVerde},    {" 0.00350", "0.0035", kVerde},
                            {" 0.00850", "0.0086", kVermelho}, {" 0.02500", "0.025", kVerde},
                            {" 0.01500", "0.015", kVerde},     {" 0.03500", "0.035", kVerde}};
   for (int r = 0; r < 12; ++r)
      Edit(Linha("EditU", r))->setText(linhas[r].resposta);
   Exibe();
   for (int r = 0; r < 12; ++r) {
      EXPECT_EQ(Texto(Linha("EditC", r)), linhas[r].calculado) << r;
      EXPECT_EQ(Cor(Linha("EditU", r)), linhas[r].cor) << r;
   }
}

// A star branch can come out negative: with tests 0.01, 0.005 and 0.02, the secondary's resistance
// is (0.01 + 0.005 − 0.02)/2 = −0.0025. It must read without warning, show with its sign and
// accept the matching answer.
TEST_F(FormTrafo3Banco, AStoredStarWithANegativeBranchIsShown) {
   TCaso caso;
   caso.vnomUnidade = TCaso::Tabela[0].tensao;
   caso.snomUnidade = TCaso::Tabela[0].potencia;
   caso.ensaio = {{0.01, 0.005, 0.02}, {0.04, 0.05, 0.06}};
   LeRegistro(caso.Registro());
   ASSERT_TRUE(amb.avisos.empty());
   Edit(Linha("EditU", 7))->setText("-0.0025");
   Exibe();
   EXPECT_EQ(Texto(Linha("EditC", 7)), "-0.00250");
   EXPECT_EQ(Cor(Linha("EditU", 7)), kVerde);
}

TEST_F(FormTrafo3Banco, RecordsThatAreNotFiniteChangeNothing) {
   LeGolden();
   Edit(Linha("EditU", 0))->setText("34.5");
   Exibe();
   const auto antes = Tela(form);
   const double nan = std::numeric_limits<double>::quiet_NaN();
   // Each offset is a byte position in the record where a NaN overwrites the stored double. Each
   // such record must be refused and leave the screen as it was.
   for (size_t offset : {8u, 40u, 64u, 96u}) {
      TCaso caso;
      caso.vnomUnidade = TCaso::Tabela[1].tensao;
      caso.snomUnidade = TCaso::Tabela[1].potencia;
      caso.ensaio = TCaso::EnsaiosReserva;
      TRegistroCaso registro = caso.Registro();
      registro.PutDouble(offset, nan);
      amb.avisos.clear();
      LeRegistro(registro);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << offset;
      EXPECT_EQ(Tela(form), antes) << offset;
   }
}

TEST_F(FormTrafo3Banco, SavedCaseReadsBackToTheSameScreen) {
   // The fixed bytes must save back identically in "B3", and twenty drawn cases must survive a
   // save and read.
   LeGolden();
   ASSERT_NO_FATAL_FAILURE(VerificaSalvoComoGolden(kGolden, "B3"));
   VerificaSorteadosSalvosELidos(20);
}
