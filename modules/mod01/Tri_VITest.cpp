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
#include "TFormTri_VI.h"
#include "VTFasores.h"

namespace {

const char* kExemplo =
    "01000000"
    "04000000"
    "01000000"
    "00000000"  // identifiers, VAB given, direct
    "0000000000002440"
    "0000000000000000"  // IAB 10 A at 0 degrees
    "0000000000002040"
    "0000000000001840";  // Z = 8 + j6 ohm

class FormTri_VI : public TJanelaTeste<TFormTri_VI> {
protected:
   FormTri_VI() : TJanelaTeste(4711, kPastaEstudosMod01) {}
};

}  // namespace

TEST_F(FormTri_VI, ExampleOnScreen) {
   const std::string path = amb.Arquivo("exemplo.dat");
   // The record goes to disk and back through the window's read action, the same path as a file
   // the student opens.
   GravaHex(path, kExemplo);
   Le(path);
   // A read warning would mean the record was refused, and the checks below would then not see the
   // example.
   ASSERT_TRUE(amb.avisos.empty());
   // the given data: phase and line currents, with the current format
   const std::pair<const char*, const char*> dados[] = {
       {"EditIabMod", "  10.000"}, {"EditIabFas", "   0.00"}, {"EditIbcFas", "-120.00"},
       {"EditIcaFas", " 120.00"},  {"EditIaMod", "  17.321"}, {"EditIaFas", " -30.00"},
       {"EditIbMod", "  17.321"},  {"EditIbFas", "-150.00"},  {"EditIcFas", "  90.00"}};
   for (const auto& [nome, texto] : dados)
      EXPECT_EQ(Texto(nome), texto) << nome;
   // VAB = Z x IAB is given with the voltage format
   EXPECT_EQ(Texto("EditUsuarioVabMod"), "   100.000");
   // Z = 8 + j6 has modulus 10 and angle atan(6/8) = 36.87 degrees, so 10 A at 0 degrees gives 100
   // V at 36.87.
   EXPECT_EQ(Texto("EditUsuarioVabFas"), "  36.87");
   // The given row is shown, not answered, so it cannot be edited.
   EXPECT_TRUE(Edit("EditUsuarioVabFas")->isReadOnly());

   Edit("EditUsuarioResist")->setText("8");
   // A non-numeric answer is judged wrong and is shown back as typed.
   Edit("EditUsuarioReat")->setText("---");
   Edit("EditUsuarioVbcMod")->setText("100.4");
   Edit("EditUsuarioVbcFas")->setText("276.87");  // -83.13 folded
   Edit("EditUsuarioVcaMod")->setText("99.4");
   Edit("EditUsuarioVcaFas")->setText("-203.13");  // 156.87 folded
   Exibe();
   // The given row VAB is not judged, so its font stays black while each answered row turns green
   // or red.
   const std::tuple<const char*, QRgb, const char*> esperado[] = {
       {"Resist", kVerde, "     8.000"},    {"Reat", kVermelho, "     6.000"},
       {"VbcMod", kVerde, "   100.000"},    {"VbcFas", kVerde, " -83.13"},
       {"VcaMod", kVermelho, "   100.000"}, {"VcaFas", kVerde, " 156.87"},
       {"VabMod", kPreto, "   100.000"},    {"VabFas", kPreto, "  36.87"}};
   for (const auto& [q, cor, calculado] : esperado) {
      EXPECT_EQ(Cor(std::string("EditUsuario") + q), cor) << q;
      EXPECT_EQ(Texto(std::string("EditCalculo") + q), calculado) << q;
   }
   EXPECT_EQ(Texto("EditUsuarioReat"), "---");

   ASSERT_EQ(amb.fasores->PM_GetNumConjuntos(), 3);
   const int grupos[] = {10, 11, 1};
   // The two current sets are scaled to 1.25 times the 17.3205 A line-current modulus, and the
   // voltage set to the 100 V line voltage.
   const double escalas[] = {1.25 * 17.3205, 1.25 * 17.3205, 100.0};
   for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(amb.fasores->PM_GetConjunto(i)->grupo, grupos[i]);
      EXPECT_NEAR(amb.fasores->PM_GetConjunto(i)->escala, escalas[i], 1e-3);
   }
}
