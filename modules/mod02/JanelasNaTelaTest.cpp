// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise window of the module and its phasor window lie wholly inside
// the screen's available area, on the screens students have, and show every
// value whole; every window reads to the keyboard and the screen reader.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "ExercicioTestApoio.h"
#include "Mod02Config.h"
#include "TFormCorrente.h"
#include "TFormPotencia.h"
#include "TFormTensao.h"
#include "TFormTrafoDY.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"

namespace {

using TCria = std::function<std::unique_ptr<TFormExercicio>(VTApl*)>;

template <class T>
TCria Cria() {
   return [](VTApl* apl) { return NovaJanela<T>(apl, kPastaEstudosMod02); };
}

// Every exercise window of the module, for the checks that take each window
// as it opens (the placement below draws each kind of case itself).
const std::pair<const char*, TCria> kJanelas[] = {
    {"Tensao", Cria<TFormTensao>()},
    {"Corrente", Cria<TFormCorrente>()},
    {"Potencia", Cria<TFormPotencia>()},
    {"TrafoDY", Cria<TFormTrafoDY>()},
};

class Mod02Placement : public ::testing::TestWithParam<QRect> {};

// Each window and its phasor window lie wholly on the screen, the phasor
// window over none of the window's edits and its labels clear; every edit
// holds its widest text; the twins keep their place left of the centre as
// far as the screen allows.
template <class TJanela, class Prepara>
void VerificaJanela(const QRect& area, const char* nome, Prepara prepara) {
   SCOPED_TRACE(nome);
   TAmbienteExercicio amb;
   auto janela = NovaJanela<TJanela>(amb.apl, kPastaEstudosMod02);
   janela->show();
   QApplication::processEvents();
   for (unsigned semente = 1; semente <= 40; ++semente) {
      RandSeed(semente);
      prepara(*janela);
      ExibeResultados(*janela);
      if constexpr (std::is_base_of_v<TFormExercicioFasor, TJanela>) {
         apoio::VerificaJanelaFasor(janela.get(), janela->PM_GetFormFasor(), amb.fasores, area,
                                    std::string(nome) + " seed " + std::to_string(semente));
      }
      for (const QLineEdit* e : janela->template findChildren<QLineEdit*>()) {
         const int largura = e->fontMetrics().horizontalAdvance(e->text()) + 8;
         EXPECT_LE(largura, e->width())
             << e->objectName().toStdString() << " \"" << e->text().toStdString() << "\"";
      }
   }
   const QRect externa(janela->pos(), TPosicaoJanela::TamanhoExterno(janela.get()));
   EXPECT_TRUE(area.contains(externa))
       << externa.x() << "," << externa.y() << " " << externa.width() << "x" << externa.height();
}

TEST_P(Mod02Placement, WindowsOnScreenAndValuesWhole) {
   const QRect area = GetParam();
   const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   VerificaJanela<TFormTensao>(area, "Tensao", [](TFormTensao& f) { f.GeraCasoInicial(true); });
   VerificaJanela<TFormCorrente>(area, "Corrente",
                                 [](TFormCorrente& f) { f.GeraCasoInicial(true); });
   VerificaJanela<TFormPotencia>(area, "Potencia", [](TFormPotencia& f) { f.GeraCasoInicial(); });
   for (int tipo = 0; tipo < 3; ++tipo) {
      VerificaJanela<TFormTrafoDY>(area, "TrafoDY",
                                   [tipo](TFormTrafoDY& f) { f.GeraCasoInicial(tipo); });
   }
}

INSTANTIATE_TEST_SUITE_P(Screens, Mod02Placement,
                         ::testing::Values(QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768),
                                           QRect(0, 0, 1920, 1080)));

// On a wide screen the twins sit 500 pixels left of the centre and 50 above.
TEST(Mod02PlacementWide, TwinsLeftOfTheCentre) {
   const QRect area(0, 0, 1920, 1080);
   const TTroca telaTeste(TPosicaoJanela::DefineAreaTeste, std::optional<QRect>(area));
   TAmbienteExercicio amb;
   TFormTensao form(nullptr, amb.apl, kPastaEstudosMod02, nullptr);
   const QSize externo = TPosicaoJanela::TamanhoExterno(&form);
   EXPECT_EQ(form.pos(),
             QPoint((1920 - externo.width()) / 2 - 500, (1080 - externo.height()) / 2 - 50));
}

// Every exercise window, on cases of several seeds: named values, one Tab
// cycle in reading order, a right and a wrong answer marked apart.
TEST(Mod02Windows, EveryWindowReadsToTheKeyboardAndTheScreenReader) {
   VerificaAcessoJanelas(kJanelas);
}

}  // namespace
