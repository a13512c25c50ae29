// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTranslator>
#include <QTreeView>
#include <memory>

#include "Funcao.h"
#include "VerificaEditsValor.h"

namespace {

// Every text a format can give is no wider than its widest text: at least as
// many characters, and the same shape.
TEST(EditValor, WidestTextOfAFormat) {
   struct Caso {
      const char* formato;
      const char* texto;
   };
   const Caso casos[] = {
       {"%12.6f", "-8888.888888"}, {"%7.2f", "-888.88"},  {"%10.3f", "-88888.888"},
       {"%5.3f", "-8.888"},        {"%.0f", "-8"},        {"%11.4e", "-8.8888e+888"},
       {"%g", "-8.88888e+888"},    {"%d", "-8888888888"}, {"%1s", "M"},
       {"no format", "no format"},
   };
   for (const Caso& c : casos)
      EXPECT_EQ(TextoMaisLargo(c.formato), c.texto) << c.formato;
   const struct {
      const char* formato;
      double valor;
   } valores[] = {{"%12.6f", 13800.0}, {"%12.6f", -100.0},  {"%12.6f", -9999.999999},
                  {"%7.2f", -179.99},  {"%10.3f", 13800.0}, {"%11.4e", -1.5e-300}};
   for (const auto& v : valores)
      EXPECT_LE(DoubleToStr(v.formato, v.valor).size(), TextoMaisLargo(v.formato).size())
          << v.formato << " " << v.valor;
}

TEST(EditValor, EditFitsItsWidestTextAndShowsTheStartOfALongerOne) {
   QWidget janela;
   auto* edit = new QLineEdit(&janela);
   edit->resize(40, edit->height());
   AjustaEditValor(edit, "%12.6f");
   EXPECT_EQ(edit->property("formatoValor").toString(), "%12.6f");
   EXPECT_GT(edit->width(), QFontMetrics(edit->font()).horizontalAdvance("-8888.888888"));
   EXPECT_EQ(edit->minimumWidth(), edit->width());

   const QString longo = QString::fromStdString(DoubleToStr("%12.6f", 1e300));
   edit->setText(longo);
   EXPECT_EQ(edit->cursorPosition(), 0);
   // Hovering shows the whole text, which is no tool tip of the edit's: a
   // screen reader would read it as the description, the value twice.
   EXPECT_EQ(DicaMostrada(edit), longo);
   EXPECT_TRUE(edit->toolTip().isEmpty());
   EXPECT_TRUE(
       QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Description).isEmpty());
   // The same value written again, as a second conversion does.
   edit->setText(longo);
   EXPECT_EQ(edit->cursorPosition(), 0);

   // A second call changes the format, not the behaviour.
   AjustaEditValor(edit, "%7.2f");
   EXPECT_EQ(edit->property("formatoValor").toString(), "%7.2f");
   edit->setText("1.5");
   EXPECT_EQ(DicaMostrada(edit), "1.5");
   edit->clear();
   EXPECT_EQ(DicaMostrada(edit), "");
   // A tool tip of the edit's own stays the one shown.
   edit->setToolTip("Tensão");
   edit->setText("1.5");
   EXPECT_EQ(DicaMostrada(edit), "Tensão");
   edit->setToolTip(QString());
   AjustaEditValor(nullptr, "%7.2f");  // nothing to do

   // An edit of texts that are no number: sized for its widest text.
   auto* ligacao = new QLineEdit(&janela);
   ligacao->resize(10, ligacao->height());
   AjustaEditTexto(ligacao, "Triângulo");
   EXPECT_EQ(ligacao->property("textoMaisLargo").toString(), QString::fromUtf8("Triângulo"));
   EXPECT_FALSE(ligacao->property("formatoValor").isValid());
   EXPECT_GT(ligacao->width(),
             QFontMetrics(ligacao->font()).horizontalAdvance(QString::fromUtf8("Triângulo")));
}

TEST(EditValor, TypingKeepsTheCursorLeavingShowsTheStart) {
   QWidget janela;
   auto* edit = new QLineEdit(&janela);
   auto* outro = new QLineEdit(edit->parentWidget());
   outro->move(0, 40);
   AjustaEditValor(edit, "%7.2f");
   janela.show();
   janela.activateWindow();
   edit->setFocus();
   QCoreApplication::processEvents();
   if (!edit->hasFocus())
      GTEST_SKIP() << "this platform gives no focus";
   edit->insert("123456789012345678901234567890");
   EXPECT_EQ(edit->cursorPosition(), 30);
   outro->setFocus();
   QCoreApplication::processEvents();
   EXPECT_EQ(edit->cursorPosition(), 0);
}

// Under the program's translation the file dialogs speak Portuguese, with a
// title that says what they open or save.
TEST(DialogoArquivo, QtsOwnDialogInPortuguese) {
   ASSERT_TRUE(PreparaAplicacao()) << "no Portuguese translation of Qt (qt6-translations-l10n)";
   DialogoArquivo d;
   d.filtro = "Caso de estudo (*.dat)|*.dat";
   d.extensaoPadrao = ".dat";
   const auto abrir = CriaDialogoArquivo(d, false);
   EXPECT_EQ(abrir->windowTitle(), "Abrir caso de estudo");
   EXPECT_TRUE(abrir->testOption(QFileDialog::DontUseNativeDialog));
   QStringList textos;
   for (const QLabel* l : abrir->findChildren<QLabel*>())
      textos << l->text();
   for (const QPushButton* b : abrir->findChildren<QPushButton*>())
      textos << b->text();
   const QString todos = textos.join("|");
   EXPECT_TRUE(todos.contains("Cancelar")) << todos.toStdString();
   EXPECT_TRUE(todos.contains("&Abrir")) << todos.toStdString();
   EXPECT_FALSE(todos.contains("Cancel|")) << todos.toStdString();
   EXPECT_FALSE(todos.contains("Look in")) << todos.toStdString();
   EXPECT_FALSE(todos.contains("File name")) << todos.toStdString();

   const auto salvar = CriaDialogoArquivo(d, true);
   EXPECT_EQ(salvar->windowTitle(), "Salvar caso de estudo");
   EXPECT_EQ(salvar->acceptMode(), QFileDialog::AcceptSave);
   EXPECT_EQ(salvar->defaultSuffix(), "dat");
   // The question before a file is replaced.
   EXPECT_TRUE(QFileDialog::tr("%1 already exists.\nDo you want to replace it?")
                   .startsWith(QString::fromUtf8("%1 já existe.")));
   // The edits' context menu too.
   QLineEdit edit;
   const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
   QStringList itens;
   for (const QAction* a : menu->actions())
      if (!a->isSeparator())
         itens << a->text();
   EXPECT_TRUE(itens.join("|").contains("&Desfazer")) << itens.join("|").toStdString();
   EXPECT_FALSE(itens.join("|").contains("Undo")) << itens.join("|").toStdString();

   d.titulo = "Abrir base de arranjos";
   EXPECT_EQ(CriaDialogoArquivo(d, false)->windowTitle(), "Abrir base de arranjos");
}

// The dialog opens wide enough for its own texts: the side panel's places,
// every column heading of the list and a date under "Data de modificação";
// and it lies inside the screen.
TEST(DialogoArquivo, OpensWideEnoughForItsTexts) {
   ASSERT_TRUE(PreparaAplicacao()) << "no Portuguese translation of Qt (qt6-translations-l10n)";
   DialogoArquivo d;
   d.filtro = "Caso de estudo (*.dat)|*.dat";
   const auto dialogo = CriaDialogoArquivo(d, false);
   dialogo->show();
   QCoreApplication::processEvents();

   const auto* lateral = dialogo->findChild<QAbstractItemView*>("sidebar");
   ASSERT_NE(lateral, nullptr);
   ASSERT_GT(lateral->model()->rowCount(), 0);
   for (int i = 0; i < lateral->model()->rowCount(); ++i) {
      const QString nome = lateral->model()->index(i, 0).data().toString();
      EXPECT_LE(lateral->fontMetrics().horizontalAdvance(nome) + lateral->iconSize().width(),
                lateral->viewport()->width())
          << nome.toStdString();
   }

   const auto* lista = dialogo->findChild<QTreeView*>("treeView");
   ASSERT_NE(lista, nullptr);
   const QHeaderView* cabecalho = lista->header();
   bool data = false;
   for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
      const QString titulo = lista->model()->headerData(coluna, Qt::Horizontal).toString();
      int largura = cabecalho->fontMetrics().horizontalAdvance(titulo);
      if (titulo == QString::fromUtf8("Data de modificação")) {
         data = true;
         const QString exemplo = QLocale::system().toString(
             QDateTime(QDate(2028, 12, 28), QTime(22, 58)), QLocale::ShortFormat);
         largura = std::max(largura, lista->fontMetrics().horizontalAdvance(exemplo));
      }
      EXPECT_LT(largura, cabecalho->sectionSize(coluna)) << titulo.toStdString();
   }
   EXPECT_TRUE(data) << "the list has no column \"Data de modificação\"";
   // The columns show beside each other, without scrolling the list.
   EXPECT_LE(cabecalho->length(), lista->viewport()->width());
   const QScreen* tela = QGuiApplication::primaryScreen();
   ASSERT_NE(tela, nullptr);
   EXPECT_TRUE(tela->availableGeometry().contains(dialogo->frameGeometry()));
}

}  // namespace
