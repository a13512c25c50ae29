// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QStatusBar>
#include <limits>
#include <string>
#include <vector>

#include "Mod03Config.h"
#include "Mod03TestApoio.h"
#include "TFormTrafo2Banco.h"

namespace {

using TCaso = TCasoTrafo2Banco;

// Row names in answer order. U and C prefix them to name a row's typed and computed edits; for
// example, row 2 gives EditUSnom and EditCSnom.
const char* kLinhas[] = {"VnomPri", "VnomSec", "Snom", "Resist", "Reat"};

// Delta-star, 5 MVA, 13.8 kV / 7.967 kV, 0.01 + j0.04 pu.
const char* kGolden =
    "03000000"
    "02000000"
    "00000000"
    "20202020"
    "0000000000001440"
    "9a99999999992b40"
    "91ed7c3f35de1f40"
    "7b14ae47e17a843f"
    "7b14ae47e17aa43f";

class FormTrafo2Banco : public TJanelaMod03<TFormTrafo2Banco> {
protected:
   FormTrafo2Banco() : TJanelaMod03(8080) {}

   std::string U(int linha) { return std::string("EditU") + kLinhas[linha]; }
   std::string C(int linha) { return std::string("EditC") + kLinhas[linha]; }

   // Builds a bank case from the connection, the power, the two voltages and the per-unit
   // resistance and reactance, then reads it into the window as a record.
   void LeCaso(int32_t ligacao, double snom, double vpri, double vsec, double r, double x) {
      LeRegistro(CasoBanco2(ligacao, snom, vpri, vsec, r, x).Registro());
   }
};

}  // namespace

// Checks the frame: submodule 2, five rows, the "/B2" folder and 56-byte records. Data edits are
// locked, answers are typed only in the U column, and the C column is read-only.
TEST_F(FormTrafo2Banco, HasItsTitleFolderAndNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(), "Banco de transformadores de 2 enrolamentos");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Valores PU");
   EXPECT_EQ(form.PM_GetNumSubmodulo(), 2);
   EXPECT_EQ(form.PM_GetNumLinhas(), 5);
   EXPECT_EQ(form.PM_GetPastaCaso(), kPastaEstudosMod03 + "/B2");
   EXPECT_EQ(form.PM_GetProtocolo().TamanhoRegistro(), 56u);
   for (const char* nome : {"PanelDados", "PanelResultados"})
      EXPECT_NE(form.findChild<QWidget*>(nome), nullptr) << nome;
   for (const char* nome : {"EditLigPri", "EditLigSec", "EditVnomPri", "EditVnomSec", "EditSnom",
                            "EditResist", "EditReat"})
      EXPECT_TRUE(Edit(nome)->isReadOnly()) << nome;
   for (int linha = 0; linha < 5; ++linha) {
      EXPECT_FALSE(Edit(U(linha))->isReadOnly()) << linha;
      EXPECT_TRUE(Edit(C(linha))->isReadOnly()) << linha;
   }
}

TEST_F(FormTrafo2Banco, CasesOnScreenAndTheirCheck) {
   struct Exemplo {
      const char* nome;
      int32_t ligacao;
      double snom, vpri, vsec;
      std::vector<std::string> dados;  // LigPri, LigSec, VnomPri, VnomSec, Snom, Resist, Reat
      std::vector<std::string> calculados;
      std::vector<std::string> respostas;
      std::vector<QRgb> cores;
   };
   // Bank power is three units' power, so 5 gives 15.0 and 0.4 gives 1.2. A star winding's unit
   // voltage is shown times √3 (7.967 → 13.799, 19.981 → 34.608, 39.837 → 69.000), while a delta
   // winding keeps it. Near answers pass, such as 34.5 for 34.608, 301 for 300.0 and 0.01004 for
   // 0.01. 68 for 69, 0.02 for 0.04 and an empty answer are red. Connection 3 is expected to show
   // as star-delta, like connection 1.
   const Exemplo exemplos[] = {
       {"delta-star",
        0,
        5.0,
        13.8,
        7.967,
        {"Triângulo", "Estrela", " 13.800", "  7.967", "  5.0", "0.01000", "0.04000"},
        {" 13.800", " 13.799", " 15.0", "0.01000", "0.04000"},
        {"13.8", "13.8", "15", "0.01004", ""},
        {kVerde, kVerde, kVerde, kVerde, kVermelho}},
       {"star-delta 19.981",
        1,
        0.4,
        19.981,
        13.8,
        {"Estrela", "Triângulo", " 19.981", " 13.800", "  0.4", "0.01000", "0.04000"},
        {" 34.608", " 13.800", "  1.2", "0.01000", "0.04000"},
        {"34.5", "13.8", "1.2", "0.01", "0.04"},
        {kVerde, kVerde, kVerde, kVerde, kVerde}},
       {"connection 3 is star-delta",
        3,
        100.0,
        39.837,
        69.0,
        {"Estrela", "Triângulo", " 39.837", " 69.000", "100.0", "0.01000", "0.04000"},
        {" 69.000", " 69.000", "300.0", "0.01000", "0.04000"},
        {"68", "69", "301", "0.01", "0.02"},
        {kVermelho, kVerde, kVerde, kVerde, kVermelho}},
   };
   const char* dados[] = {"EditLigPri", "EditLigSec", "EditVnomPri", "EditVnomSec",
                          "EditSnom",   "EditResist", "EditReat"};
   for (const auto& e : exemplos) {
      SCOPED_TRACE(e.nome);
      LeCaso(e.ligacao, e.snom, e.vpri, e.vsec, 0.01, 0.04);
      ASSERT_TRUE(amb.avisos.empty());
      for (size_t k = 0; k < 7; ++k)
         EXPECT_EQ(Texto(dados[k]), e.dados[k]) << dados[k];
      for (int linha = 0; linha < 5; ++linha)
         Edit(U(linha))->setText(QString::fromStdString(e.respostas[static_cast<size_t>(linha)]));
      // Fills the computed column and colours each typed answer against it.
      Exibe();
      for (int linha = 0; linha < 5; ++linha) {
         EXPECT_EQ(Texto(C(linha)), e.calculados[static_cast<size_t>(linha)]) << linha;
         EXPECT_EQ(Cor(U(linha)), e.cores[static_cast<size_t>(linha)]) << linha;
      }
   }
}

// After a good case and one typed answer, each record below must be refused with the read error
// and leave the window unchanged. The records hold a NaN, an infinity, or the finite but huge
// 1.5e308.
TEST_F(FormTrafo2Banco, RecordsThatAreNotFiniteChangeNothing) {
   LeCaso(0, 5.0, 13.8, 7.967, 0.01, 0.04);
   Edit(U(0))->setText("13.8");
   Exibe();
   // Snapshot of the whole window, compared after every refused read.
   const auto antes = Tela(form);
   const double nan = std::numeric_limits<double>::quiet_NaN();
   const double inf = std::numeric_limits<double>::infinity();
   const double casos[][5] = {{nan, 13.8, 7.967, 0.01, 0.04}, {5.0, inf, 7.967, 0.01, 0.04},
                              {5.0, 13.8, -inf, 0.01, 0.04},  {5.0, 13.8, 7.967, nan, 0.04},
                              {5.0, 13.8, 7.967, 0.01, inf},  {5.0, 13.8, 1.5e308, 0.01, 0.04}};
   for (const auto& c : casos) {
      amb.avisos.clear();
      LeCaso(0, c[0], c[1], c[2], c[3], c[4]);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."});
      EXPECT_EQ(Tela(form), antes);
   }
}

// Reads fixed record bytes, checks one decoded field, then saving in "B2" must reproduce the same
// bytes. Twenty drawn cases must then survive a save and read.
TEST_F(FormTrafo2Banco, SavedCaseReadsBackToTheSameScreen) {
   const std::string golden = amb.Arquivo("golden.dat");
   GravaHex(golden, kGolden);
   Le(golden);
   ASSERT_TRUE(amb.avisos.empty());
   EXPECT_EQ(Texto("EditLigPri"), "Triângulo");
   ASSERT_NO_FATAL_FAILURE(VerificaSalvoComoGolden(kGolden, "B2"));
   VerificaSorteadosSalvosELidos(20);
}

// A save to a missing folder or to a directory reports its reason and leaves the existing file's
// bytes as they were. Only the last target, the real file, is overwritten, and it then holds the
// window's current record.
TEST_F(FormTrafo2Banco, AFailedSaveSaysSoAndKeepsTheFileThatWasThere) {
   const std::string path = amb.Arquivo("caso.dat");
   GravaHex(path, kGolden);
   // Gives the window a case of its own to save.
   form.GeraCasoInicial();
   const struct {
      std::string alvo;
      const char* aviso;
   } gravacoes[] = {
       {amb.Arquivo("sem/pasta/caso.dat"),
        "Erro na gravação do caso de estudo.\n\nMotivo: a pasta do arquivo não existe."},
       {amb.dirBase,
        "Erro na gravação do caso de estudo.\n\nMotivo: o destino não é um arquivo "
        "comum (é uma pasta ou um arquivo especial)."},
       {path, "O caso de estudo foi salvo corretamente."},
   };
   for (const auto& g : gravacoes) {
      amb.avisos.clear();
      // The fixture answers the save dialog with this target.
      amb.respostaDialogo = g.alvo;
      form.ActionSalvaCasoExecute();
      EXPECT_EQ(amb.avisos, std::vector<std::string>{g.aviso}) << g.alvo;
      if (g.alvo != path) {
         EXPECT_EQ(HexArquivo(path), kGolden) << g.alvo;
      }
   }
   EXPECT_EQ(HexArquivo(path), HexBytes(form.PM_GetCaso().Registro().Bytes()));
}
