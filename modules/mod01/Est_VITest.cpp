#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <limits>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "TFormEst_VI.h"
#include "VTFasores.h"

namespace {

const char* kExemplo =
    "01000000"
    "02000000"
    "01000000"
    "00000000"  // identifiers, IA given, direct
    "0000000000806b40"
    "0000000000000000"  // VAN 220 V at 0 degrees
    "0000000000002040"
    "0000000000001840";  // Z = 8 + j6 ohm

class Est_VIJanela : public TJanelaTeste<TFormEst_VI> {
protected:
   Est_VIJanela() : TJanelaTeste(2024, "/Estudos/TrifasicosEquil") {}

   void Digita(const char* nome, const char* texto) {
      Edit(nome)->setText(QString::fromUtf8(texto));
   }
   void LeRegistro(const TRegistroCaso& registro) {
      const std::string path = amb.Arquivo("caso.dat");
      ASSERT_TRUE(registro.Grava(path));
      Le(path);
   }
   TRegistroCaso Registro(int32_t gf, int32_t seq, double van, double fas, double r, double x) {
      TCasoEst_VI caso;
      caso.grandezaFornecida = gf;
      caso.seqFase = seq;
      caso.vanMod = van;
      caso.vanFas = fas;
      caso.zFase = {r, x};
      return caso.Registro();
   }
};

}  // namespace

TEST_F(Est_VIJanela, HasTheFrameAndItsNamedControls) {
   EXPECT_EQ(form.windowTitle().toStdString(),
             "Ligação Estrela: Relações entre tensões e correntes");
   EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage().toStdString(),
             "   Exercícios de Circuitos Trifásicos Simétricos e Equilibrados");
   // "   Gerar Novo Caso" has no drop-down list and there is no sequence list
   EXPECT_EQ(form.findChild<QMenu*>("PopupMenu"), nullptr);
   EXPECT_EQ(form.findChild<QComboBox*>(), nullptr);
   EXPECT_EQ(form.PM_GetNumLinhas(), 4);
   EXPECT_EQ(form.PM_GetNumCelulas(), 8);
   for (const char* nome : {"PanelTensoes", "PanelZ", "PanelCorrentes"})
      EXPECT_NE(form.findChild<QWidget*>(nome), nullptr) << nome;
   for (const char* q : {"Van", "Vbn", "Vcn", "Vab", "Vbc", "Vca"}) {
      for (const char* p : {"Mod", "Fas"}) {
         const std::string nome = std::string("Edit") + q + p;
         QLineEdit* e = Edit(nome.c_str());
         ASSERT_NE(e, nullptr);
         EXPECT_TRUE(e->isReadOnly()) << nome;
         EXPECT_EQ(e->alignment(), Qt::AlignCenter) << nome;
      }
   }
   for (const char* lado : {"Usuario", "Calculo"})
      for (const char* q : {"Resist", "Reat", "IaMod", "IaFas", "IbMod", "IbFas", "IcMod", "IcFas"})
         EXPECT_NE(Edit((std::string("Edit") + lado + q).c_str()), nullptr);
   EXPECT_EQ(form.PM_GetPastaCaso(), "/Estudos/TrifasicosEquil/YVI");
}

TEST_F(Est_VIJanela, WorkedExampleOnScreen) {
   const std::string path = amb.Arquivo("exemplo.dat");
   GravaHex(path, kExemplo);
   Le(path);
   ASSERT_TRUE(amb.avisos.empty());

   // the given data: phase and line voltages
   const std::pair<const char*, const char*> dados[] = {
       {"EditVanMod", "   220.000"}, {"EditVanFas", "   0.00"},    {"EditVbnMod", "   220.000"},
       {"EditVbnFas", "-120.00"},    {"EditVcnFas", " 120.00"},    {"EditVabMod", "   381.051"},
       {"EditVabFas", "  30.00"},    {"EditVbcMod", "   381.051"}, {"EditVbcFas", " -90.00"},
       {"EditVcaFas", " 150.00"}};
   for (const auto& [nome, texto] : dados)
      EXPECT_EQ(Texto(nome), texto) << nome;

   // IA is given in both columns, the student's edits read-only
   EXPECT_EQ(Texto("EditUsuarioIaMod"), "  22.000");
   EXPECT_EQ(Texto("EditUsuarioIaFas"), " -36.87");
   EXPECT_EQ(Texto("EditCalculoIaMod"), "  22.000");
   EXPECT_EQ(Texto("EditCalculoIaFas"), " -36.87");
   EXPECT_TRUE(Edit("EditUsuarioIaMod")->isReadOnly());
   EXPECT_FALSE(Edit("EditUsuarioResist")->isReadOnly());
   EXPECT_EQ(Texto("EditUsuarioResist"), "");

   struct Resposta {
      const char* edit;
      const char* digitado;
      const char* depois;
      QRgb cor;
      const char* calculado;
   };
   const Resposta respostas[] = {
       {"Resist", "8", "8", kVerde, "     8.000"},
       {"Reat", "6.02", "6.02", kVerde, "     6.000"},
       {"IbMod", "22.2", "22.2", kVermelho, "    22.000"},  // relative error 0.009
       {"IbFas", "-156.87", "-156.87", kVerde, "-156.87"},
       {"IcMod", "", "---", kVermelho, "    22.000"},
       {"IcFas", "abc", "abc", kVermelho, "  83.13"},
   };
   for (const auto& r : respostas)
      Digita(("EditUsuario" + std::string(r.edit)).c_str(), r.digitado);
   Exibe();
   for (const auto& r : respostas) {
      const std::string usuario = "EditUsuario" + std::string(r.edit);
      const std::string calculo = "EditCalculo" + std::string(r.edit);
      EXPECT_EQ(Texto(usuario.c_str()), r.depois) << r.edit;
      EXPECT_EQ(Cor(usuario.c_str()), r.cor) << r.edit;
      EXPECT_EQ(Texto(calculo.c_str()), r.calculado) << r.edit;
   }
   // the given row is judged but keeps its black font; its result shows the
   // same magnitude in the result format
   EXPECT_EQ(Cor("EditUsuarioIaMod"), kPreto);
   EXPECT_EQ(Cor("EditUsuarioIaFas"), kPreto);
   EXPECT_EQ(Texto("EditCalculoIaMod"), "    22.000");
   EXPECT_EQ(Texto("EditUsuarioIaMod"), "  22.000");

   // three phasor sets beside the window
   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 3);
   const int grupos[] = {0, 1, 11};
   for (int i = 0; i < 3; ++i)
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->grupo, grupos[i]);
   EXPECT_NEAR(amb.fasores->PM_GetConjunto(2)->escala, 55.0, 1e-9);
   ASSERT_NE(form.PM_GetFormFasor(), nullptr);
   EXPECT_FALSE(form.PM_GetFormFasor()->isHidden());

   // a new case hides the phasor window and clears the answers
   form.findChild<QToolButton*>("ToolButton3")->click();
   EXPECT_TRUE(form.PM_GetFormFasor()->isHidden());
   EXPECT_NE(HexBytes(form.PM_GetCaso().Registro().Bytes()), kExemplo);
   EXPECT_EQ(Cor("EditUsuarioIbMod"), kPreto);
}

TEST_F(Est_VIJanela, GivenImpedanceAndTheReactanceRule) {
   // the impedance given: R and X in both columns with the voltage format
   LeRegistro(Registro(0, 0, 220.0, 0.0, 8.0, 6.0));
   EXPECT_EQ(Texto("EditUsuarioResist"), "     8.000");
   EXPECT_EQ(Texto("EditUsuarioReat"), "     6.000");
   EXPECT_EQ(Texto("EditCalculoReat"), "     6.000");
   EXPECT_TRUE(Edit("EditUsuarioReat")->isReadOnly());
   EXPECT_FALSE(Edit("EditUsuarioIaMod")->isReadOnly());
   EXPECT_EQ(Texto("EditUsuarioIaMod"), "");

   // R and X are judged by relative error and never folded like angles
   struct Caso {
      double r, x;
      const char* resist;
      const char* reat;
      QRgb corResist, corReat;
   };
   const Caso casos[] = {
       {8.0, -6.02, "8.05", "-6", kVermelho, kVerde},   // errors 0.00625 and 0.0033
       {8.0, -6.0, "8", "354", kVerde, kVermelho},      // 354 is not -6
       {4e-6, 10.0, "0.004", "10.04", kVerde, kVerde},  // R zero: absolute error
       {4e-6, 10.0, "-0.004", "9.96", kVerde, kVerde},
       {4e-6, 10.0, "0.006", "10.06", kVermelho, kVermelho},
   };
   for (const auto& c : casos) {
      LeRegistro(Registro(1, 0, 220.0, 0.0, c.r, c.x));
      Digita("EditUsuarioResist", c.resist);
      Digita("EditUsuarioReat", c.reat);
      Exibe();
      EXPECT_EQ(Cor("EditUsuarioResist"), c.corResist) << c.resist;
      EXPECT_EQ(Cor("EditUsuarioReat"), c.corReat) << c.reat;
   }
}

TEST_F(Est_VIJanela, SavedCaseReadsBackToTheSameScreen) {
   const std::string exemplo = amb.Arquivo("exemplo.dat");
   GravaHex(exemplo, kExemplo);
   Le(exemplo);
   const auto telaLida = Tela(form);

   const std::string path = amb.Arquivo("salvo.dat");
   amb.respostaDialogo = path;
   form.ActionSalvaCasoExecute();
   ASSERT_EQ(amb.avisos, std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
   EXPECT_EQ(HexArquivo(path), kExemplo);
   ASSERT_FALSE(amb.dialogosSalvar.empty());
   EXPECT_EQ(amb.dialogosSalvar[0].pastaInicial, amb.dirBase + "/Estudos/TrifasicosEquil/YVI");
   EXPECT_EQ(amb.dialogosSalvar[0].filtro,
             "Arquivos de dados (*.dat)|*.dat|Todos arquivos (*.*)|*.*");

   // drawn cases too: save, draw another, read back
   for (int n = 0; n < 20; ++n) {
      form.GeraCasoInicial();
      const auto tela = Tela(form);
      amb.respostaDialogo = path;
      form.ActionSalvaCasoExecute();
      form.GeraCasoInicial();
      Le(path);
      EXPECT_EQ(Tela(form), tela) << n;
   }
   Le(exemplo);
   EXPECT_EQ(Tela(form), telaLida);
}

TEST_F(Est_VIJanela, AnotherExercisesFileKeepsTheCaseAndClearsTheAnswers) {
   LeRegistro(Registro(1, 0, 220.0, 0.0, 8.0, 6.0));
   Digita("EditUsuarioResist", "8");
   Exibe();
   TRegistroCaso outro = Registro(0, 1, 100.0, 10.0, 1.0, 1.0);
   outro.PutInt32(4, 4);  // the delta voltage-current exercise
   amb.avisos.clear();
   LeRegistro(outro);
   EXPECT_EQ(amb.avisos, std::vector<std::string>{
                             "O arquivo selecionado não corresponde a este módulo/submódulo."});
   EXPECT_EQ(form.PM_GetCaso().vanMod, 220.0);
   EXPECT_EQ(Texto("EditUsuarioResist"), "");
   EXPECT_EQ(Cor("EditUsuarioResist"), kPreto);
   EXPECT_EQ(Texto("EditVanMod"), "   220.000");
}

TEST_F(Est_VIJanela, UnreadableFilesChangeNothingOnScreen) {
   const double nan = std::numeric_limits<double>::quiet_NaN();
   LeRegistro(Registro(1, 0, 220.0, 0.0, 8.0, 6.0));
   Digita("EditUsuarioResist", "7");
   Digita("EditUsuarioReat", "6");
   Exibe();
   const auto antes = Tela(form);

   const std::string curto = amb.Arquivo("curto.dat");
   GravaHex(curto, std::string(kExemplo).substr(0, 94));  // 47 bytes
   struct Leitura {
      const char* nome;
      std::string path;
   };
   std::vector<Leitura> leituras = {{"short file", curto},
                                    {"missing file", amb.Arquivo("nada.dat")}};
   const std::pair<const char*, TRegistroCaso> registros[] = {
       {"zero impedance", Registro(1, 0, 220.0, 0.0, 0.0, 0.0)},
       {"impedance not a number", Registro(1, 0, 220.0, 0.0, nan, 6.0)},
       {"voltage infinite", Registro(0, 0, std::numeric_limits<double>::infinity(), 0.0, 8.0, 6.0)},
   };
   for (const auto& [nome, registro] : registros) {
      const std::string path = amb.Arquivo(std::string(nome) + ".dat");
      ASSERT_TRUE(registro.Grava(path));
      leituras.push_back({nome, path});
   }
   for (const auto& l : leituras) {
      amb.avisos.clear();
      Le(l.path);
      EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << l.nome;
      EXPECT_EQ(Tela(form), antes) << l.nome;
      for (const auto& [edit, estado] : Tela(form)) {
         EXPECT_EQ(estado.texto.find("nan"), std::string::npos) << edit;
         EXPECT_EQ(estado.texto.find("inf"), std::string::npos) << edit;
      }
   }
}

TEST_F(Est_VIJanela, AnyNonZeroGivenKindOrSequenceHasAMeaning) {
   LeRegistro(Registro(5, -1, 220.0, 0.0, 8.0, 6.0));
   EXPECT_TRUE(amb.avisos.empty());
   // row 1 is given and the sequence is inverse
   EXPECT_TRUE(Edit("EditUsuarioIaMod")->isReadOnly());
   EXPECT_FALSE(Edit("EditUsuarioResist")->isReadOnly());
   EXPECT_EQ(Texto("EditVbnFas"), " 120.00");
   EXPECT_EQ(Texto("EditVabFas"), " -30.00");
   Exibe();
   EXPECT_EQ(Texto("EditCalculoIbFas"), "  83.13");
}
