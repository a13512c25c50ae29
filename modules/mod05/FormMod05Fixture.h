// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The network window built on a registry of its own: an info set whose base
// directory is a temporary folder, an arrangement list with three
// arrangements, the message and file-dialog seams replaced by recorders, and
// helpers that drive the window's controls by name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Arranjo.h"
#include "Funcao.h"
#include "TApl.h"
#include "TFormMod05.h"
#include "TInfosetTeste.h"
#include "TTroca.h"

namespace mod05_teste {

class FormMod05 : public ::testing::Test {
protected:
   void SetUp() override {
      dirBase = dir.path().toStdString();
      apl = NewObjApl(nullptr, nullptr);
      apl->Add(new TInfosetTeste(dirBase));
      arranjos = DLL_NewObjArranjos();
      apl->Add(arranjos);
      InsereArranjo("LT 230 kV", 0.18551206, 0.72432926);
      InsereArranjo("Distribuição 13,8 kV", 0.30123456, 0.45987654);
      InsereArranjo("LT 138 kV", 0.29299996, 0.79971805);
      aviso.emplace(DefineAviso, [this](const std::string& t) { avisos.push_back(t); });
      abrir.emplace(DefineDialogoAbrir, [this](const DialogoArquivo& d) {
         dialogos.push_back(d);
         return resposta;
      });
      salvar.emplace(DefineDialogoSalvar, [this](const DialogoArquivo& d) {
         dialogos.push_back(d);
         return resposta;
      });
      barra = new QMenuBar(principal.get());
      janela = new TFormMod05(principal.get(), apl, barra);
      janela->IniciaDados();
   }

   void TearDown() override {
      delete janela;
      delete apl;
   }

   // Self impedance r + jx on the diagonal, a tenth of it elsewhere (ohm/km).
   void InsereArranjo(const std::string& nome, double r, double x) {
      VTArranjo* a = arranjos->InsereArranjo();
      a->TipoRede = nome;
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            a->R[i][j] = i == j ? r : r / 10.0;
            a->X[i][j] = i == j ? x : x / 10.0;
         }
      }
   }

   template <class T>
   T* Controle(const char* nome) {
      T* c = janela->findChild<T*>(QString::fromLatin1(nome));
      EXPECT_NE(c, nullptr) << nome;
      return c;
   }
   QLineEdit* Edit(const char* nome) { return Controle<QLineEdit>(nome); }
   QComboBox* Combo(const char* nome) { return Controle<QComboBox>(nome); }
   std::string Texto(const char* nome) { return Edit(nome)->text().toStdString(); }
   void Digita(const char* nome, const char* texto) {
      Edit(nome)->setText(QString::fromUtf8(texto));
   }
   // The student picks an item, as the drop-down reports it.
   void Escolhe(const char* nome, int indice) {
      QComboBox* c = Combo(nome);
      c->setCurrentIndex(indice);
      emit c->activated(indice);
   }
   void Clica(const char* nome) { Controle<QAbstractButton>(nome)->click(); }
   void Aciona(const char* nome) { Controle<QAction>(nome)->trigger(); }

   // The section of the named arrangement, length in km, inserted once.
   void InsereTrecho(const QString& arranjo, const char* comprimento) {
      Escolhe("ComboBoxArranjo", Combo("ComboBoxArranjo")->findText(arranjo));
      Digita("EditComprimento", comprimento);
      Clica("ButtonInserirTrechoAtual");
   }

   // Runs the calculation; the modal results window is closed as soon as it opens.
   void Calcula() {
      QTimer::singleShot(0, [] {
         if (QWidget* w = QApplication::activeModalWidget())
            w->close();
      });
      Aciona("ActionCalcularRede");
   }

   std::string Arquivo(const std::string& nome) const { return dirBase + "/" + nome; }
   static std::string Bytes(const std::string& path) {
      std::ifstream in(path, std::ios::binary);
      return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
   }
   static void Grava(const std::string& path, const std::string& bytes) {
      std::ofstream out(path, std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
   }

   QTemporaryDir dir;
   std::string dirBase;
   VTApl* apl = nullptr;
   VTArranjos* arranjos = nullptr;
   std::unique_ptr<QWidget> principal = std::make_unique<QWidget>();
   QMenuBar* barra = nullptr;
   TFormMod05* janela = nullptr;
   std::vector<std::string> avisos;
   std::vector<DialogoArquivo> dialogos;
   std::string resposta;  // what the next file dialog answers ("" cancels)

private:
   // The seams, replaced from SetUp until the fixture goes.
   std::optional<TTroca<AvisoFn>> aviso;
   std::optional<TTroca<DialogoFn>> abrir;
   std::optional<TTroca<DialogoFn>> salvar;
};

}  // namespace mod05_teste
