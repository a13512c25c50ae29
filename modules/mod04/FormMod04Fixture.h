// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The converter window built on a registry of its own, with a temporary base
// directory, the shared phasor-set object and the message and file-dialog
// seams replaced (by guards, put back when the test ends), and helpers that
// drive its controls by name.

#include <gtest/gtest.h>

#include <unistd.h>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "CasoTestApoio.h"
#include "Fasor.h"
#include "Funcao.h"
#include "RegistroCaso.h"
#include "TApl.h"
#include "TFormMod04.h"
#include "TInfosetTeste.h"
#include "TTroca.h"
#include "VTMatriz.h"
#include "VerificaZeroNegativo.h"

namespace mod04_teste {
namespace fs = std::filesystem;
using C = std::complex<double>;

// The form's messages must match these texts exactly, since the tests compare whole vectors of
// strings.
inline const std::string kErroLeitura = "Erro na leitura do caso de estudo.";
inline const std::string kOutroModulo =
    "O arquivo selecionado não corresponde a este módulo/submódulo.";
inline const std::string kGravado = "O caso de estudo foi salvo corretamente.";
inline const std::string kErroGravacao = "Erro na gravação do caso de estudo.";

// Names are "Edit", the side, the index or indexes and A or B: the sequence first, then the matrix
// row by row, so ('D', true, false) gives EditD0A to EditD2B (6 names), and both sections give 24.
inline std::vector<std::string> NomesEdits(char lado, bool sequencia, bool matriz) {
   std::vector<std::string> nomes;
   const std::string prefixo = std::string("Edit") + lado;
   if (sequencia)
      for (int k = 0; k < 3; ++k)
         for (char ab : {'A', 'B'})
            nomes.push_back(prefixo + std::to_string(k) + ab);
   if (matriz)
      for (int i = 0; i < 3; ++i)
         for (int j = 0; j < 3; ++j)
            for (char ab : {'A', 'B'})
               nomes.push_back(prefixo + std::to_string(i) + std::to_string(j) + ab);
   return nomes;
}

// A file that cannot be opened reads as an empty string.
inline std::string LeBytes(const std::string& path) {
   std::ifstream in(path, std::ios::binary);
   return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file is created or truncated, and the bytes are written by size, so embedded zero bytes are
// kept.
inline void GravaBytes(const std::string& path, const std::string& bytes) {
   std::ofstream(path, std::ios::binary)
       .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class Mod04Form : public ::testing::Test {
protected:
   void SetUp() override {
      // The process id and test name keep each test's folder apart from every other run.
      base = (fs::temp_directory_path() /
              ("qv_mod04_" + std::to_string(getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                 .string();
      // Removes what an earlier run with the same name left behind.
      fs::remove_all(base);
      fs::create_directories(base + "/Estudos/Conversao");
      // The registry exists before the form; TInfosetTeste gets base, and the dialogs' study
      // folder appears under it.
      apl.reset(NewObjApl(nullptr, nullptr));
      apl->Add(new TInfosetTeste(base));
      // The phasor-set object is created with the registry and then added to it.
      fasores = DLL_NewObjFasores(apl.get());
      apl->Add(fasores);
      menu = std::make_unique<QMenuBar>();
      form = NovaJanela();
   }

   void TearDown() override {
      // The form, built with apl.get(), is destroyed before the registry it was given.
      form.reset();
      apl.reset();
      fs::remove_all(base);
   }

   // The converter as the module's factory makes it: hidden, its item in the menu.
   std::unique_ptr<TFormMod04> NovaJanela() {
      // The window has no parent, and its menu item goes into the fixture's menu bar.
      return std::make_unique<TFormMod04>(nullptr, apl.get(), menu.get());
   }

   template <class W>
   W* Controle(const std::string& nome) {
      W* w = form->findChild<W*>(QString::fromStdString(nome));
      // A missing control is reported with its name.
      EXPECT_NE(w, nullptr) << nome;
      return w;
   }
   QLineEdit* Edit(const std::string& nome) { return Controle<QLineEdit>(nome); }
   std::string Texto(const std::string& nome) { return Edit(nome)->text().toStdString(); }
   void Digita(const std::string& nome, const std::string& texto) {
      Edit(nome)->setText(QString::fromStdString(texto));
   }
   QList<QRadioButton*> Itens(const std::string& grupo) {
      // Escolhe and Indice number the items in the order findChildren returns them.
      return Controle<QGroupBox>(grupo)->findChildren<QRadioButton*>();
   }
   // The student's click on an item of a radio group.
   void Escolhe(const std::string& grupo, int item) { Itens(grupo).at(item)->click(); }
   int Indice(const std::string& grupo) {
      const auto itens = Itens(grupo);
      for (int i = 0; i < itens.size(); ++i)
         if (itens[i]->isChecked())
            return i;
      // -1 means no item of the group is checked.
      return -1;
   }
   std::string Rotulo(const std::string& nome) {
      return Controle<QLabel>(nome)->text().toStdString();
   }
   void Clica(const std::string& botao) { Controle<QPushButton>(botao)->click(); }
   QWidget* Fasor() { return form->PM_GetFormFasor(); }
   std::string Caso() const { return base + "/Estudos/Conversao/caso.dat"; }

   std::string base;
   std::unique_ptr<VTApl> apl;
   VTFasores* fasores = nullptr;
   std::unique_ptr<QMenuBar> menu;
   std::unique_ptr<TFormMod04> form;
   std::vector<std::string> avisos;
   std::vector<DialogoArquivo> dialogos;
   // What both replaced dialogs return; an empty string stands for cancelling.
   std::string respostaDialogo;
   // The message and file-dialog seams, for as long as the test runs.
   TTroca<AvisoFn> aviso{DefineAviso, [this](const std::string& t) { avisos.push_back(t); }};
   // Both dialogs log the request in dialogos, so tests can check its folder, filter and
   // extension, and give the same answer.
   TTroca<DialogoFn> salvar{DefineDialogoSalvar, [this](const DialogoArquivo& d) {
                               dialogos.push_back(d);
                               return respostaDialogo;
                            }};
   TTroca<DialogoFn> abrir{DefineDialogoAbrir, [this](const DialogoArquivo& d) {
                              dialogos.push_back(d);
                              return respostaDialogo;
                           }};
};

}  // namespace mod04_teste
