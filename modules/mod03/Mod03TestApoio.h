// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window tests of module 3 share: the cases of Mod03CasoTestApoio.h,
// the module window in a main window's menu bar, closing the modal window a
// handler opens, the fixture on module 3's study folder, writing a case's
// record as a file and reading it through "   Ler de Arquivo", and the check
// that every edit shows its text whole (measured as VerificaEditsValor.h
// measures it). The case tests include Mod03CasoTestApoio.h alone.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "Mod03CasoTestApoio.h"
#include "Mod03Config.h"
#include "RegistroCaso.h"
#include "TAmbienteExercicio.h"
#include "TFormMod03.h"
#include "VerificaEditsValor.h"

using apoio::FechaJanelaModal;

// Module 3's window in the menu bar of a main window, after its "Fechar".
class TModuloMod03Teste : public apoio::TModuloTeste<TFormMod03> {
protected:
   // The module's menu.
   QMenu* Menu() { return barra->actions()[1]->menu(); }
};

template <class TJanela>
class TJanelaMod03 : public TJanelaTeste<TJanela> {
protected:
   explicit TJanelaMod03(unsigned semente) : TJanelaTeste<TJanela>(semente, kPastaEstudosMod03) {}

   // The record into a file of the base directory, then read by the window.
   void LeRegistro(const TRegistroCaso& registro, const std::string& nome = "caso.dat") {
      const std::string path = this->amb.Arquivo(nome);
      ASSERT_TRUE(registro.Grava(path));
      this->Le(path);
   }
   void Digita(const std::string& nome, const std::string& texto) {
      this->Edit(nome)->setText(QString::fromStdString(texto));
   }
   // Saves through "   Salvar em Arquivo" and answers the file's bytes.
   std::string Salva(const std::string& nome = "salvo.dat") {
      this->amb.respostaDialogo = this->amb.Arquivo(nome);
      this->form.ActionSalvaCasoExecute();
      return HexArquivo(this->amb.Arquivo(nome));
   }

   // A record the window must refuse: the one warning, and the screen as it
   // was (antes).
   void VerificaRecusaNaJanela(const TRegistroCaso& registro, const std::string& nome,
                               const std::map<std::string, TEstadoEdit>& antes) {
      this->amb.avisos.clear();
      LeRegistro(registro, nome);
      EXPECT_EQ(this->amb.avisos, std::vector<std::string>{"Erro na leitura do caso de estudo."})
          << nome;
      EXPECT_EQ(Tela(this->form), antes) << nome;
   }

   // New cases through "   Gerar Novo Caso", each saved (the file holds the
   // case's record) and read back over another case: the same screen.
   void VerificaNovosCasosSalvosELidos(int casos) {
      for (int n = 0; n < casos; ++n) {
         this->form.template findChild<QToolButton*>("ToolButton3")->click();
         const auto tela = Tela(this->form);
         const std::string bytes = Salva();
         EXPECT_EQ(bytes, HexBytes(this->form.PM_GetCaso().Registro().Bytes()));
         this->form.GeraCasoInicial();
         this->Le(this->amb.Arquivo("salvo.dat"));
         EXPECT_EQ(Tela(this->form), tela) << n;
      }
   }

   // The case on screen saved into the case folder's subPasta: the golden
   // bytes.
   void VerificaSalvoComoGolden(const char* golden, const std::string& subPasta) {
      const std::string path = this->amb.Arquivo("salvo.dat");
      this->amb.respostaDialogo = path;
      this->form.ActionSalvaCasoExecute();
      ASSERT_EQ(this->amb.avisos,
                std::vector<std::string>{"O caso de estudo foi salvo corretamente."});
      EXPECT_EQ(HexArquivo(path), golden);
      // The window's first dialog proposed the case folder; a save after a
      // case was read proposes the folder it was read from.
      const auto& primeiros =
          this->amb.dialogosAbrir.empty() ? this->amb.dialogosSalvar : this->amb.dialogosAbrir;
      EXPECT_EQ(primeiros.at(0).pastaInicial,
                this->amb.dirBase + kPastaEstudosMod03 + "/" + subPasta);
      if (!this->amb.dialogosAbrir.empty()) {
         EXPECT_EQ(this->amb.dialogosSalvar.at(0).pastaInicial, this->amb.dirBase);
      }
   }

   // Drawn cases with their results shown, each saved and read back over
   // another case: the same screen. muda(n) varies case n before it is shown.
   void VerificaSorteadosSalvosELidos(int casos, const std::function<void(int)>& muda = {}) {
      const std::string path = this->amb.Arquivo("salvo.dat");
      for (int n = 0; n < casos; ++n) {
         this->form.GeraCasoInicial();
         if (muda)
            muda(n);
         this->Exibe();
         const auto tela = Tela(this->form);
         this->amb.respostaDialogo = path;
         this->form.ActionSalvaCasoExecute();
         this->form.GeraCasoInicial();
         this->Le(path);
         this->Exibe();
         EXPECT_EQ(Tela(this->form), tela) << n;
      }
   }
};

// Every edit of a shown window holds its text whole.
inline void VerificaTextosInteiros(QWidget& janela, const std::string& contexto) {
   for (const QLineEdit* e : janela.findChildren<QLineEdit*>()) {
      const int largura = QFontMetrics(e->font()).horizontalAdvance(e->text());
      EXPECT_LE(largura, LarguraVisivel(e))
          << contexto << " " << e->objectName().toStdString() << ": \"" << e->text().toStdString()
          << "\" is cut (edit " << e->width() << " px)";
   }
}

// Draws many cases in a shown window, shows the results of each and checks
// that every text is whole and the window fits a 1280 x 800 screen.
template <class TJanela>
void VerificaCasosSorteados(TJanela& form, int casos) {
   form.show();
   EXPECT_LE(form.frameGeometry().width(), 1280);
   EXPECT_LE(form.frameGeometry().height(), 800 - 40);
   for (int n = 0; n < casos; ++n) {
      form.GeraCasoInicial();
      ExibeResultados(form);
      VerificaTextosInteiros(form, "case " + std::to_string(n));
      if (testing::Test::HasFailure())
         break;
   }
   form.hide();
}
