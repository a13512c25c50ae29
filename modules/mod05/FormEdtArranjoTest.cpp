// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFormEdtArranjo.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolBar>

#include "EdtArranjoTestApoio.h"

namespace mod05_teste {
namespace {

class FormEdtArranjo : public AmbienteEdtArranjo {
protected:
   // Shows the editor without entering a modal loop, so the tests can act on its controls and read
   // the results directly.
   void MostraEditor() override { form->show(); }
};

TEST_F(FormEdtArranjo, ShowsTheArrangement) {
   EXPECT_EQ(form->windowTitle().toStdString(), "Edição de Arranjo");
   EXPECT_EQ(Texto("EditTipoRede"), "LT 69 kV");
   EXPECT_EQ(Texto("EditClasseTensao"), "13,8 kV");
   EXPECT_EQ(Texto("EditTipoCondutor"), "CAA Linnet");
   EXPECT_EQ(Texto("EditBitola"), "336,4 MCM");
   EXPECT_EQ(Texto("EditConfiguracao"), "Cruzeta LT 69 kV");
   EXPECT_FALSE(form->findChild<QCheckBox*>("CheckBoxTransposicao")->isChecked());
   // Cells show eight decimals. The columns alternate R and X for each phase: cell (i, 2k) is
   // R[i][k] and cell (i, 2k+1) is X[i][k], so cell (2, 4) is R[2][2].
   EXPECT_EQ(Celula(0, 0), "0.10000000");
   EXPECT_EQ(Celula(0, 1), "-0.10100000");
   EXPECT_EQ(Celula(1, 5), "-0.10600000");
   EXPECT_EQ(Celula(2, 4), "0.18000000");
   // There are only 3 rows, so a row index past them returns null.
   EXPECT_EQ(form->Celula(3, 0), nullptr);

   auto* grade = form->findChild<QTableWidget*>("SGrid");
   ASSERT_NE(grade, nullptr);
   EXPECT_EQ(grade->rowCount(), 3);
   EXPECT_EQ(grade->columnCount(), 6);
   EXPECT_EQ(grade->currentRow(), 0);
   EXPECT_EQ(grade->currentColumn(), 0);
   for (int c = 0; c < 6; ++c)
      EXPECT_EQ(grade->horizontalHeaderItem(c)->text().toStdString(), c % 2 ? "X" : "R");
   for (int i = 0; i < 3; ++i)
      EXPECT_EQ(grade->verticalHeaderItem(i)->text().toStdString(),
                std::string("Fase ") + char('A' + i));
   // Tab goes through the cells row by row.
   for (int k = 0; k + 1 < 18; ++k) {
      // Tab order runs row by row: cell k, at (k/6, k%6), leads to cell k+1. For example, (0, 5)
      // leads to (1, 0).
      QWidget* proxima = form->Celula(k / 6, k % 6)->nextInFocusChain();
      EXPECT_EQ(proxima, form->Celula((k + 1) / 6, (k + 1) % 6)) << k;
   }
   for (const char* nome : {"LabelColunaFaseA", "LabelColunaFaseB", "LabelColunaFaseC"})
      EXPECT_NE(form->findChild<QLabel*>(nome), nullptr) << nome;

   const auto acoes = form->findChild<QToolBar*>("ToolBar1")->actions();
   ASSERT_EQ(acoes.size(), 2);
   EXPECT_EQ(acoes[0]->text().toStdString(), "Confirmar");
   EXPECT_EQ(acoes[1]->text().toStdString(), "Cancelar");
}

// Every value the window shows fits whole in its edit.
TEST_F(FormEdtArranjo, ValuesShowWholeInTheirCells) {
   // A long name and a negative value with many digits, to test widths at the extremes.
   arranjo->TipoRede = "Rede secundária 220/127 V transposta";
   arranjo->R[2][2] = -123.45678901;
   form->DefineArranjo(arranjo);
   for (int i = 0; i < 3; ++i) {
      for (int c = 0; c < 6; ++c) {
         QLineEdit* e = form->Celula(i, c);
         // Each text must fit its edit with 8 pixels to spare.
         EXPECT_LE(e->fontMetrics().horizontalAdvance(e->text()) + 8, e->width())
             << i << "," << c << " " << e->text().toStdString();
      }
   }
   QLineEdit* tipo = Edit("EditTipoRede");
   EXPECT_LE(tipo->fontMetrics().horizontalAdvance(tipo->text()) + 8, tipo->width());
}

TEST_F(FormEdtArranjo, ConfirmWritesAndCloses) {
   Edit("EditTipoRede")->setText("LT 69 kV nova");
   form->findChild<QCheckBox*>("CheckBoxTransposicao")->setChecked(true);
   // Cell (2, 3) is the X of the "Fase B" pair in row "Fase C", so it becomes X[2][1].
   DigitaCelula(2, 3, "0.75");
   form->ActionConfirmaExecute();
   EXPECT_TRUE(avisos.empty());
   EXPECT_FALSE(form->isVisible());
   // Confirming closes the dialog with Accepted only after every field is written.
   EXPECT_EQ(form->result(), QDialog::Accepted);
   EXPECT_EQ(arranjo->TipoRede, "LT 69 kV nova");
   EXPECT_TRUE(arranjo->Transposicao);
   EXPECT_DOUBLE_EQ(arranjo->X[2][1], 0.75);
}

TEST_F(FormEdtArranjo, CancelClosesWithoutWriting) {
   Edit("EditTipoRede")->setText("outro");
   DigitaCelula(0, 0, "9");
   form->ActionCancelaExecute();
   EXPECT_FALSE(form->isVisible());
   // Cancelling closes with Rejected and writes nothing, not even the valid values typed.
   EXPECT_EQ(form->result(), QDialog::Rejected);
   EXPECT_EQ(arranjo->TipoRede, "LT 69 kV");
   EXPECT_DOUBLE_EQ(arranjo->R[0][0], 0.1);
}

// The X cell of row "Fase B" in the pair "Fase C": empty, then no number. The
// editor stays open and the arrangement keeps what it had, the texts typed
// before the cell included.
TEST_F(FormEdtArranjo, RefusedXCellLeavesTheArrangementAsItWas) {
   // An empty cell and non-numeric text produce different warnings; both name X(Fase B, Fase C),
   // which is cell (1, 5) and X[1][2].
   const struct {
      std::string texto, mensagem;
   } casos[] = {
       {"", "Defina o valor da reatância X(Fase B, Fase C)"},
       {"j0.5", "Valor inválido: reatância X(Fase B, Fase C)"},
   };
   for (const auto& caso : casos) {
      SCOPED_TRACE(caso.texto);
      avisos.clear();
      Edit("EditTipoRede")->setText("mudado");
      Edit("EditBitola")->setText("4/0 AWG");
      form->findChild<QCheckBox*>("CheckBoxTransposicao")->setChecked(true);
      // A valid value typed before the bad one must not reach the arrangement.
      DigitaCelula(0, 0, "7.5");
      DigitaCelula(1, 5, caso.texto);
      form->ActionConfirmaExecute();
      EXPECT_EQ(avisos, std::vector<std::string>{caso.mensagem});
      EXPECT_TRUE(form->isVisible());
      EXPECT_EQ(arranjo->TipoRede, "LT 69 kV");
      EXPECT_EQ(arranjo->Bitola, "336,4 MCM");
      EXPECT_FALSE(arranjo->Transposicao);
      EXPECT_DOUBLE_EQ(arranjo->R[0][0], 0.1);
      EXPECT_DOUBLE_EQ(arranjo->X[1][2], -0.106);
   }
   // Leaving with "Cancelar" then keeps the arrangement as it was.
   form->ActionCancelaExecute();
   EXPECT_EQ(arranjo->TipoRede, "LT 69 kV");
}

TEST_F(FormEdtArranjo, TextWithSemicolonIsRefused) {
   // A semicolon is refused in text fields; the warning names the field.
   Edit("EditTipoCondutor")->setText("CAA; Linnet");
   form->ActionConfirmaExecute();
   EXPECT_EQ(avisos,
             std::vector<std::string>{"O campo Tipo de Condutor não pode conter o caractere ';'"});
   EXPECT_TRUE(form->isVisible());
   EXPECT_EQ(arranjo->TipoCondutor, "CAA Linnet");
}

// A "Configuração" of 2,100 characters, more than a line of the database
// file holds: refused at "Confirmar", naming the field and the limit.
TEST_F(FormEdtArranjo, TextTooLongForTheFileIsRefused) {
   // 2,100 characters are refused: the warning gives 80 as the limit and reports the length found.
   Edit("EditConfiguracao")->setText(QString(2100, QLatin1Char('c')));
   form->ActionConfirmaExecute();
   EXPECT_EQ(avisos, std::vector<std::string>{
                         "O campo Configuração pode ter no máximo 80 caracteres (tem 2100)"});
   EXPECT_TRUE(form->isVisible());
   EXPECT_EQ(arranjo->Configuracao, "Cruzeta LT 69 kV");
}

}  // namespace
}  // namespace mod05_teste
