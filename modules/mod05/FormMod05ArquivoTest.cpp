// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DadosArquivoMod05.h"
#include "FormMod05Fixture.h"
#include "TRedeTrifasica.h"
#include "VTMatriz.h"

namespace mod05_teste {
namespace {

using C = std::complex<double>;
// The warning expected when a study case file cannot be read.
const std::string kErroLeitura = "Erro na leitura do caso de estudo.";

class FormMod05File : public FormMod05 {
protected:
   // A grounded star on two sections, W1 on C, inverse sequence.
   void MontaCaso() {
      // Inserts two sections, then sets up a grounded star with W1 on C, the inverse sequence and
      // mixed load texts, with Xa and Rc left empty.
      InsereTrecho(QStringLiteral("LT 230 kV"), "12.5");
      InsereTrecho(QStringLiteral("LT 138 kV"), "3.3");
      Escolhe("CBoxSeqFase", 1);
      Clica("RadioEstrelaAterrada");
      Escolhe("ComboBoxCorrW1", 2);
      Digita("EditRa", "40.125");
      Digita("EditXa", "");
      Digita("EditRb", "80");
      Digita("EditXb", "-12.5");
      Digita("EditRc", "");
      Digita("EditXc", "7");
      Digita("EditRn", "2");
      Digita("EditXn", "0");
   }

   // Collects the eight load texts in a fixed order, from Ra through Xn.
   std::vector<std::string> TextosCarga() {
      std::vector<std::string> t;
      for (const char* e :
           {"EditRa", "EditXa", "EditRb", "EditXb", "EditRc", "EditXc", "EditRn", "EditXn"})
         t.push_back(Texto(e));
      return t;
   }
};

TEST_F(FormMod05File, SavedCaseReadsBackWithTheExactNetwork) {
   MontaCaso();
   // Saves the network matrix before the save, so the reload can be compared cell by cell.
   C antes[3][3];
   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         antes[i][j] = janela->PM_GetRede().ZRede().PM_GetC2(i, j);
   }
   resposta = Arquivo("caso.dat");
   Aciona("ActionSalvarArquivo");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0], "O caso de estudo foi salvo corretamente.");
   ASSERT_EQ(dialogos.size(), 1u);
   EXPECT_EQ(dialogos[0].pastaInicial, dirBase + "/Estudos/TrifasicosDeseq");
   EXPECT_EQ(dialogos[0].filtro, "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");
   EXPECT_EQ(dialogos[0].extensaoPadrao, ".dat");
   // A saved case is always 264 bytes long.
   EXPECT_EQ(Bytes(resposta).size(), 264u);

   // Resets the data and changes the controls to other values, so the read has to restore every
   // one of them.
   janela->IniciaDados();
   Clica("RadioTriangulo");
   for (const char* e : {"EditRa", "EditXa", "EditRb", "EditXb", "EditRc", "EditXc"})
      Digita(e, "1");
   Aciona("ActionLerArquivo");
   ASSERT_EQ(avisos.size(), 1u);

   for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
         EXPECT_EQ(janela->PM_GetRede().ZRede().PM_GetC2(i, j), antes[i][j]) << i << j;
   }
   EXPECT_EQ(Texto("EditNumTrechos"), "2");
   EXPECT_EQ(Combo("CBoxSeqFase")->currentIndex(), 1);
   EXPECT_TRUE(Controle<QAbstractButton>("RadioEstrelaAterrada")->isChecked());
   EXPECT_EQ(Combo("ComboBoxCorrW1")->currentText(), "C");
   EXPECT_EQ(Combo("ComboBoxCorrW2")->currentText(), "B");
   EXPECT_EQ(Texto("EditCorrW3"), "A");
   EXPECT_EQ(Texto("EditPontoComumBV"), "N");
   // Values come back formatted with five decimals and right-aligned to 8 characters, so 7 becomes
   // " 7.00000". Empty fields stay empty, and the Xn typed as "0" also comes back empty.
   const std::vector<std::string> esperado = {"40.12500", "",         "80.00000", "-12.50000",
                                              "",         " 7.00000", " 2.00000", ""};
   EXPECT_EQ(TextosCarga(), esperado);
   // The section being edited is cleared.
   EXPECT_EQ(Texto("EditComprimento"), "0.");
   EXPECT_EQ(Texto("EditR00"), "");

   // Saving again gives the same bytes.
   const std::string primeiro = Bytes(resposta);
   // A second save to another file produces the same bytes as the first.
   resposta = Arquivo("outro.dat");
   Aciona("ActionSalvarArquivo");
   EXPECT_EQ(Bytes(resposta), primeiro);
}

TEST_F(FormMod05File, GeneratorVoltageOfTheFileIsShownAndUsed) {
   DadosArquivoMod05 d;
   d.numTrechos = 1;
   d.vanMod = 1000.0;
   d.vanFas = 30.0;
   d.zCarga[0] = d.zCarga[1] = d.zCarga[2] = {50.0, 0.0};
   for (int k = 0; k < 3; ++k)
      d.zRede[k][k] = {1.0, 2.0};
   resposta = Arquivo("tensao.dat");
   Grava(resposta, d.MontaRegistro().Bytes());
   Aciona("ActionLerArquivo");
   EXPECT_TRUE(avisos.empty());
   // The voltage is shown right-aligned: the magnitude to 10 characters with three decimals, and
   // the angle to 7 characters with two.
   EXPECT_EQ(Texto("EditVanMod"), "  1000.000");
   EXPECT_EQ(Texto("EditVanFas"), "  30.00");
   Calcula();
   const C va = janela->PM_GetRede().tensaoGerador[0];
   EXPECT_NEAR(std::abs(va), 1000.0, 1e-9);
   // The calculation uses the file's voltage: phase A has magnitude 1000 and an angle of 30
   // degrees, after converting radians to degrees.
   EXPECT_NEAR(std::arg(va) * 180.0 / 3.14159265358979323846, 30.0, 1e-9);
}

struct LeituraRuim {
   const char* nome;
   std::string (*bytes)();
   const char* aviso;
};

std::string Curto() {
   DadosArquivoMod05 d;
   d.numTrechos = 4;
   // The same record cut one byte short of 264, which is enough to make it unreadable.
   return d.MontaRegistro().Bytes().substr(0, 263);
}
std::string BobinasIguais() {
   DadosArquivoMod05 d;
   d.numTrechos = 4;
   d.faseBobina[1] = 0;
   return d.MontaRegistro().Bytes();
}
// One section more than the network can hold.
std::string TrechosAlemDoLimite() {
   DadosArquivoMod05 d;
   d.numTrechos = TRedeTrifasica::MaxTrechos + 1;
   return d.MontaRegistro().Bytes();
}
// A record from another module gives its own warning, not the read-error warning.
std::string OutroModulo() {
   DadosArquivoMod05 d;
   d.NumModulo = 4;
   d.numTrechos = 4;
   return d.MontaRegistro().Bytes();
}

class FormMod05RefusedRead : public FormMod05File,
                             public ::testing::WithParamInterface<LeituraRuim> {};

// Whatever the calculation used (open phases, the star of a delta), the
// controls stay as the student left them.
TEST_P(FormMod05RefusedRead, LeavesTheControlsAsTheStudentLeftThem) {
   // Triangle and a calculation change the state after the case is set up; the later read must not
   // change any of it.
   MontaCaso();
   Clica("RadioTriangulo");
   Calcula();
   Escolhe("CBoxSeqFase", 0);
   const std::vector<std::string> carga = TextosCarga();
   const C celula = janela->PM_GetRede().ZRede().PM_GetC2(1, 2);
   avisos.clear();

   resposta = Arquivo("ruim.dat");
   Grava(resposta, GetParam().bytes());
   Aciona("ActionLerArquivo");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0], GetParam().aviso);
   EXPECT_EQ(TextosCarga(), carga);
   EXPECT_EQ(Combo("CBoxSeqFase")->currentIndex(), 0);
   EXPECT_TRUE(Controle<QAbstractButton>("RadioTriangulo")->isChecked());
   EXPECT_EQ(Texto("EditNumTrechos"), "2");
   EXPECT_EQ(Texto("EditComprimento"), "3.3");
   EXPECT_EQ(janela->PM_GetRede().ZRede().PM_GetC2(1, 2), celula);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormMod05RefusedRead,
    ::testing::Values(
        LeituraRuim{"ArquivoDe263Bytes", Curto, "Erro na leitura do caso de estudo."},
        LeituraRuim{"BobinasNaMesmaFase", BobinasIguais, "Erro na leitura do caso de estudo."},
        LeituraRuim{"TrechosAlemDoLimite", TrechosAlemDoLimite,
                    "Erro na leitura do caso de estudo."},
        LeituraRuim{"OutroModulo", OutroModulo,
                    "O arquivo selecionado não corresponde a este módulo/submódulo."}),
    [](const auto& info) { return std::string(info.param.nome); });

// A case holding the most sections a network can: it reads, and one more
// section is refused with a message, the network and the count as they were.
TEST_F(FormMod05File, CaseAtTheSectionBoundTakesNoMoreSections) {
   DadosArquivoMod05 d;
   d.numTrechos = TRedeTrifasica::MaxTrechos;
   d.zRede[0][1] = {1.5, 2.5};
   resposta = Arquivo("limite.dat");
   Grava(resposta, d.MontaRegistro().Bytes());
   Aciona("ActionLerArquivo");
   EXPECT_TRUE(avisos.empty());
   EXPECT_EQ(Texto("EditNumTrechos"), "99999");

   // Inserting past MaxTrechos is refused: the count stays at 99999 and the matrix keeps what the
   // file set.
   InsereTrecho(QStringLiteral("LT 230 kV"), "2");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0],
             "A rede já tem o número máximo de trechos (99999): o trecho atual não foi inserido.");
   EXPECT_EQ(janela->PM_GetRede().numTrechos, TRedeTrifasica::MaxTrechos);
   EXPECT_EQ(Texto("EditNumTrechos"), "99999");
   EXPECT_EQ(janela->PM_GetRede().ZRede().PM_GetC2(0, 1), C(1.5, 2.5));
   EXPECT_EQ(janela->PM_GetRede().ZRede().PM_GetC2(0, 0), C(0.0, 0.0));

   // The case still saves, and a network reset takes sections again.
   avisos.clear();
   resposta = Arquivo("limite2.dat");
   Aciona("ActionSalvarArquivo");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0], "O caso de estudo foi salvo corretamente.");
   // Resetting the network makes room again, so the next insertion brings the count to 1.
   Clica("ButtonReiniciarRede");
   InsereTrecho(QStringLiteral("LT 230 kV"), "2");
   EXPECT_EQ(Texto("EditNumTrechos"), "1");
}

TEST_F(FormMod05File, MissingFileIsAReadError) {
   // Reading a file that does not exist returns false, and through the action it shows
   // kErroLeitura.
   EXPECT_FALSE(janela->LeArquivo(Arquivo("nao_existe.dat")));
   resposta = Arquivo("nao_existe.dat");
   Aciona("ActionLerArquivo");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0], kErroLeitura);
}

TEST_F(FormMod05File, UnwritableFileIsASaveError) {
   MontaCaso();
   // Saving into a folder that does not exist fails, and the warning gives that as the reason.
   resposta = Arquivo("pasta_que_nao_existe/caso.dat");
   Aciona("ActionSalvarArquivo");
   ASSERT_EQ(avisos.size(), 1u);
   EXPECT_EQ(avisos[0],
             "Erro na gravação do caso de estudo.\n\nMotivo: a pasta do arquivo não existe.");
}

}  // namespace
}  // namespace mod05_teste
