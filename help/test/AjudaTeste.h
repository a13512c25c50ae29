// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the viewers' tests share: a base directory of their own with an info
// set that names it, a registry with the help's state of its own (its own
// folder of pages under "Tmp"), a main window that owns the viewers, and
// scrambled documents written on demand.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Cript.h"
#include "Funcao.h"
#include "Help.h"
#include "Rtl.h"
#include "TAjuda.h"
#include "TApl.h"
#include "TFormAjuda.h"
#include "TInfosetTeste.h"
#include "TTroca.h"

using FabricaAjuda = TForm* (*)(TComponent*, VTApl*, TMainMenu*);

// A web archive with one page, the smallest document the browser shows.
inline std::string PaginaMhtml(const std::string& titulo) {
   return "MIME-Version: 1.0\r\n"
          "Content-Type: multipart/related; type=\"text/html\"; boundary=\"fronteira\"\r\n\r\n"
          "--fronteira\r\n"
          "Content-Type: text/html; charset=\"utf-8\"\r\n"
          "Content-Location: https://quelvar.invalid/teste.html\r\n\r\n"
          "<html><head><title>" +
          titulo + "</title></head><body><p>" + titulo +
          "</p></body></html>\r\n"
          "--fronteira--\r\n";
}

class AjudaTeste : public ::testing::Test {
protected:
   void SetUp() override {
      ASSERT_TRUE(pasta.isValid());
      base = pasta.path().toStdString();
      apl.reset(NewObjApl(nullptr, nullptr));
      apl->Add(new TInfosetTeste(base));
      // The test program sits apart from the libraries: the help's state
      // looks for the browser module in its folder first.
      auto estado = std::make_unique<TAjuda>(QV_PASTA_NAVEGADOR);
      ajuda = estado.get();
      apl->Add(estado.release());
      cript.reset(DLL_NewObjCript(nullptr));
      ASSERT_NE(cript, nullptr);
      aviso.emplace(DefineAviso, [this](const std::string& texto) { avisos.push_back(texto); });
      principal = std::make_unique<QWidget>();
      principal->resize(781, 655);
   }
   void TearDown() override {
      principal.reset();  // the viewers go with their owner, before the registry
      aviso.reset();
   }

   // This test's temporary pages, owned by the registry's help state.
   TArquivosTmp& Paginas() const { return *ajuda->Paginas(); }

   std::string Pasta(const std::string& conjunto) const { return base + "/Help/" + conjunto; }
   // "Tmp", and this process's folder of restored pages in it.
   std::string PastaTmp() const { return base + "/Tmp"; }
   std::string Tmp() const { return PastaTmp() + "/" + Paginas().NomeInstancia(); }

   // Scrambles a document of the given text into Help/<conjunto>/<nome>.
   void Documento(const std::string& conjunto, const std::string& nome, const std::string& texto) {
      ASSERT_TRUE(ForceDirectories(Pasta(conjunto)));
      const std::string plano = base + "/plano.tmp";
      {
         std::ofstream out(plano, std::ios::binary | std::ios::trunc);
         out << texto;
      }
      ASSERT_TRUE(cript->DoFile(plano, Pasta(conjunto) + "/" + nome));
      std::filesystem::remove(plano);
   }

   TFormAjuda* Abre(FabricaAjuda fabrica) {
      TForm* janela = fabrica(principal.get(), apl.get(), nullptr);
      return dynamic_cast<TFormAjuda*>(janela);
   }

   static std::vector<std::string> Entradas(TFormAjuda* janela) {
      std::vector<std::string> textos;
      auto* lista = janela->findChild<QListWidget*>("LBoxNorda");
      for (int i = 0; lista && i < lista->count(); ++i)
         textos.push_back(lista->item(i)->text().toStdString());
      return textos;
   }

   static QGroupBox* GrupoHelp(TFormAjuda* janela) {
      return janela->findChild<QGroupBox*>("GBoxHelp");
   }

   static std::string Conteudo(const std::string& path) {
      std::string s;
      LeArquivoInteiro(path, s);
      return s;
   }

   QTemporaryDir pasta;
   std::string base;
   std::unique_ptr<VTApl> apl;
   TAjuda* ajuda = nullptr;  // the registry owns it
   std::unique_ptr<VTCript> cript;
   std::unique_ptr<QWidget> principal;
   std::vector<std::string> avisos;
   std::optional<TTroca<AvisoFn>> aviso;
};
