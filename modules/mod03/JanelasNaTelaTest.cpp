// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every exercise window of the module lies wholly inside the screen's
// available area on the screens students have, shows every value whole, and
// reads to the keyboard and the screen reader.

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLineEdit>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ExercicioTestApoio.h"
#include "Mod03Config.h"
#include "TFormChoqueBases.h"
#include "TFormRelacoesGrandezasBase.h"
#include "TFormTrafo2Banco.h"
#include "TFormTrafo2Carga.h"
#include "TFormTrafo3Banco.h"
#include "TFormTrafo3Carga.h"
#include "TFormValoresBaseImpedancias.h"
#include "TPosicaoJanela.h"
#include "TTroca.h"

namespace {

using TCria = std::function<std::unique_ptr<TFormExercicio>(VTApl*)>;

template <class T>
TCria Cria() {
   return [](VTApl* apl) { return NovaJanela<T>(apl, kPastaEstudosMod03); };
}

const std::pair<const char*, TCria> kJanelas[] = {
    {"RelacoesGrandezasBase", Cria<TFormRelacoesGrandezasBase>()},
    {"Trafo2Banco", Cria<TFormTrafo2Banco>()},
    {"Trafo3Banco", Cria<TFormTrafo3Banco>()},
    {"Trafo2Carga", Cria<TFormTrafo2Carga>()},
    {"Trafo3Carga", Cria<TFormTrafo3Carga>()},
    {"ValoresBaseImpedancias", Cria<TFormValoresBaseImpedancias>()},
    {"ChoqueBases", Cria<TFormChoqueBases>()},
};

QRect Externa(const QWidget* w) {
   return QRect(w->frameGeometry().topLeft(), TPosicaoJanela::TamanhoExterno(w));
}

// The screen area of the parameter while the test runs, and the one there
// was before back after it.
class WindowsOnScreen : public ::testing::TestWithParam<QRect> {
protected:
   TTroca<std::optional<QRect>> area{TPosicaoJanela::DefineAreaTeste,
                                     std::optional<QRect>(GetParam())};
};

TEST_P(WindowsOnScreen, EveryWindowStaysInside) {
   const QRect area = GetParam();
   for (const auto& [nome, cria] : kJanelas) {
      TAmbienteExercicio amb;
      RandSeed(3);
      auto form = cria(amb.apl);
      form->GeraCasoInicial();
      EXPECT_TRUE(area.contains(Externa(form.get()))) << nome;
      form->show();
      ExibeResultados(*form);
      EXPECT_TRUE(area.contains(Externa(form.get()))) << nome;
      apoio::VerificaBarraStatus(*form, nome);
   }
}

// Every window, on cases of several seeds: named values, one Tab cycle in
// reading order, a right and a wrong answer marked apart.
TEST(Mod03Windows, EveryWindowReadsToTheKeyboardAndTheScreenReader) {
   VerificaAcessoJanelas(kJanelas);
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsOnScreen,
                         ::testing::Values(QRect(0, 0, 1280, 800), QRect(0, 0, 1366, 768),
                                           QRect(0, 0, 1920, 1080)));

// In every grid of a window, the edits of one column share one width.
TEST(Mod03Windows, TheEditsOfAColumnShareOneWidth) {
   for (const auto& [nome, cria] : kJanelas) {
      TAmbienteExercicio amb;
      RandSeed(3);
      auto form = cria(amb.apl);
      form->GeraCasoInicial();
      form->show();
      for (const QGridLayout* grade : form->findChildren<QGridLayout*>()) {
         std::map<int, std::pair<const QLineEdit*, int>> primeiro;  // column: its first edit, width
         for (int i = 0; i < grade->count(); ++i) {
            const auto* edit = qobject_cast<const QLineEdit*>(grade->itemAt(i)->widget());
            if (!edit || edit->isHidden())
               continue;
            int linha = 0, coluna = 0, linhas = 0, colunas = 0;
            grade->getItemPosition(i, &linha, &coluna, &linhas, &colunas);
            if (colunas != 1)
               continue;
            const auto [it, novo] = primeiro.try_emplace(coluna, edit, edit->width());
            EXPECT_EQ(edit->width(), it->second.second)
                << nome << ": " << edit->objectName().toStdString() << " and "
                << it->second.first->objectName().toStdString() << " differ in width in column "
                << coluna;
         }
      }
   }
}

// Over many drawn cases, with the computed column shown, no edit's text is
// wider than the edit.
TEST(Mod03Windows, EveryValueShowsWhole) {
   for (const auto& [nome, cria] : kJanelas) {
      TAmbienteExercicio amb;
      RandSeed(11);
      auto form = cria(amb.apl);
      form->show();
      for (int n = 0; n < 200; ++n) {
         form->GeraCasoInicial();
         ExibeResultados(*form);
         for (const QLineEdit* e : form->findChildren<QLineEdit*>()) {
            const int texto = e->fontMetrics().horizontalAdvance(e->text());
            ASSERT_LE(texto + 8, e->width()) << nome << " " << e->objectName().toStdString() << " '"
                                             << e->text().toStdString() << "'";
            ASSERT_GE(e->height(), e->fontMetrics().height() + 2) << nome;
         }
      }
   }
}

}  // namespace
