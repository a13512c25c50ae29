// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>
#include <limits>

#include "ExercicioTestApoio.h"
#include "Funcao.h"
#include "Mod01Config.h"
#include "TFormEst_VI.h"
#include "VTFasores.h"

namespace {

// GravaHex writes these bytes to a file that the window then loads; the new-case check at the end
// of the test compares the window's record against this same text.
const char* kExemplo =
    "01000000"
    "02000000"
    "01000000"
    "00000000"  // identifiers, IA given, direct
    "0000000000806b40"
    "0000000000000000"  // VAN 220 V at 0 degrees
    "0000000000002040"
    "0000000000001840";  // Z = 8 + j6 ohm

class FormEst_VI : public TJanelaTeste<TFormEst_VI> {
protected:
   FormEst_VI() : TJanelaTeste(2024, kPastaEstudosMod01) {}

   void Digita(const char* nome, const char* texto) {
      Edit(nome)->setText(QString::fromUtf8(texto));
   }
   // Goes through a real file in the temporary base directory, so each check uses the window's own
   // read path; if the write fails, ASSERT_TRUE leaves this helper and does not end the test.
   void LeRegistro(const TRegistroCaso& registro) {
      const std::string path = amb.Arquivo("caso.dat");
      ASSERT_TRUE(registro.Grava(path));
      Le(path);
   }
   // Sets the fields directly instead of drawing them, so tests can load values a draw would not
   // give, such as a zero impedance or a given kind of 5.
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

// Worked numbers: |Z| = √(8² + 6²) = 10, so IA = 220/10 = 22 A at 0 − atan(6/8) = −36.87°; VAB =
// 220·√3 = 381.051 V at 30°.
TEST_F(FormEst_VI, WorkedExampleOnScreen) {
   const std::string path = amb.Arquivo("exemplo.dat");
   GravaHex(path, kExemplo);
   Le(path);
   // An empty list means the record loaded without the read-error message.
   ASSERT_TRUE(amb.avisos.empty());

   // the given data: phase and line voltages
   const std::pair<const char*, const char*> dados[] = {
       {"EditVanMod", "   220.000"}, {"EditVanFas", "   0.00"},    {"EditVbnMod", "   220.000"},
       {"EditVbnFas", "-120.00"},    {"EditVcnFas", " 120.00"},    {"EditVabMod", "   381.051"},
       {"EditVabFas", "  30.00"},    {"EditVbcMod", "   381.051"}, {"EditVbcFas", " -90.00"},
       {"EditVcaFas", " 150.00"}};
   // The expected texts keep their leading spaces because each edit shows its format's fixed-width
   // text, and the comparison is on the whole string.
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
   // Reat 6.02 against 6 (relative error 0.0033) is accepted, while IbMod 22.2 against 22 (0.009)
   // is not. An empty edit turns into "---", and text that is not a number is marked wrong. The
   // phases are −36.87 ∓ 120, giving −156.87 and 83.13.
   const Resposta respostas[] = {
       {"Resist", "8", "8", kVerde, "     8.000"},
       {"Reat", "6.02", "6.02", kVerde, "     6.000"},
       {"IbMod", "22.2", "22.2", kVermelho, "    22.000"},  // relative error 0.009
       {"IbFas", "-156.87", "-156.87", kVerde, "-156.87"},
       {"IcMod", "", "---", kVermelho, "    22.000"},
       {"IcFas", "abc", "abc", kVermelho, "  83.13"},
   };
   // Every answer is typed before a single Exibe, so all rows are judged in one pass.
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

TEST_F(FormEst_VI, GivenImpedanceAndTheReactanceRule) {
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
   // Taken together, the cases place the acceptance limit between 0.004 and 0.006 (10.04 passes,
   // 10.06 and 8.05 fail). With R = 4e-6, the answers ±0.004 pass and 0.006 fails, so R is judged
   // by absolute difference. An X of 354 is wrong for −6, because R and X are not wrapped like
   // angles.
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

// A read that fails shows the read-error message and leaves the previous case on screen, including
// the student's typed "7".
TEST_F(FormEst_VI, AZeroImpedanceIsRefusedAndChangesNothingOnScreen) {
   LeRegistro(Registro(1, 0, 220.0, 0.0, 8.0, 6.0));
   Digita("EditUsuarioResist", "7");
   Exibe();
   const auto antes = Tela(form);
   amb.avisos.clear();
   LeRegistro(Registro(1, 0, 220.0, 0.0, 0.0, 0.0));
   EXPECT_EQ(amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."});
   EXPECT_EQ(Tela(form), antes);
}

TEST_F(FormEst_VI, AnyNonZeroGivenKindOrSequenceHasAMeaning) {
   // Kind 5 behaves like 1 and sequence −1 counts as inverse: Vbn moves to +120°, Vab to −30°, and
   // Ib = −36.87 + 120 = 83.13°.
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
