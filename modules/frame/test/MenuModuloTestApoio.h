// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a module window's test checks of everything its menu opens: every
// exercise window keeps its cases in the module's folder followed by a
// sub-folder of its own, and that folder is shipped (it lies below the
// source tree's data folder); the module's page of the user manual has a row
// for every item and counts them as the menu does.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QWidget>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ExercicioTestApoio.h"
#include "TFormExercicio.h"
#include "Teclado.h"

namespace apoio {

// The items of the menu and of its submenus that open something, each with
// its path: "Ligação Estrela > Relações entre tensões de fase e de linha".
inline void ItensDoMenu(QMenu* menu, const std::string& caminho,
                        std::vector<std::pair<QAction*, std::string>>& itens) {
   for (QAction* acao : menu->actions()) {
      if (acao->isSeparator())
         continue;
      const std::string legenda = TextoSemMnemonico(acao->text()).trimmed().toStdString();
      const std::string nome = caminho.empty() ? legenda : caminho + " > " + legenda;
      if (acao->menu())
         ItensDoMenu(acao->menu(), nome, itens);
      else
         itens.emplace_back(acao, nome);
   }
}

inline std::vector<std::pair<QAction*, std::string>> ItensDoMenu(QMenu* menu) {
   std::vector<std::pair<QAction*, std::string>> itens;
   ItensDoMenu(menu, "", itens);
   return itens;
}

// Chooses every item of the module's menu, each exercise closed as soon as
// it is shown, and checks every exercise window that opened: its case folder
// is pastaModulo followed by one sub-folder, and dados + that folder exists.
// Answers how many windows opened.
inline int VerificaPastasEstudo(QMenu* menu, const std::string& pastaModulo,
                                const std::string& dados) {
   std::set<QWidget*> antes;
   for (QWidget* w : QApplication::topLevelWidgets())
      antes.insert(w);
   for (const auto& item : ItensDoMenu(menu)) {
      FechaJanelaModal();
      item.first->trigger();
   }
   int janelas = 0;
   for (QWidget* w : QApplication::topLevelWidgets()) {
      const auto* janela = dynamic_cast<const TFormExercicio*>(w);
      if (!janela || antes.count(w))
         continue;
      ++janelas;
      const std::string pasta = janela->PM_GetPastaCaso();
      const std::string nome = janela->objectName().toStdString() + " " + pasta;
      EXPECT_EQ(pasta.rfind(pastaModulo + "/", 0), 0u) << nome;
      EXPECT_EQ(pasta.find('/', pastaModulo.size() + 1), std::string::npos) << nome;
      EXPECT_TRUE(std::filesystem::is_directory(dados + pasta)) << nome << " is not shipped";
   }
   return janelas;
}

// The module's page of the manual: its first table has one row for each
// item of the menu, which names the item by its path (a submenu's items as
// "<submenu> &gt; <item>"), and the text before the table counts the items
// in words ("tem sete exercícios").
inline void VerificaManual(QMenu* menu, const std::string& pagina) {
   std::ifstream in(pagina, std::ios::binary);
   const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
   const size_t inicio = html.find("<table>");
   const size_t fim = html.find("</table>", inicio);
   ASSERT_NE(fim, std::string::npos) << pagina << " has no table";
   const std::string tabela = html.substr(inicio, fim - inicio);
   const auto itens = ItensDoMenu(menu);
   int linhas = 0;
   for (size_t p = tabela.find("<tr><td"); p != std::string::npos;
        p = tabela.find("<tr><td", p + 1))
      ++linhas;
   EXPECT_EQ(linhas, static_cast<int>(itens.size())) << pagina;
   // The row's first cell, without its markup.
   for (const auto& [acao, caminho] : itens) {
      bool achado = false;
      for (size_t p = tabela.find("<tr><td"); p != std::string::npos && !achado;
           p = tabela.find("<tr><td", p + 1)) {
         const size_t a = tabela.find('>', p + 4) + 1;
         const std::string celula = tabela.substr(a, tabela.find("</td>", a) - a);
         std::string texto;
         bool marca = false;
         for (char c : celula) {
            if (c == '<')
               marca = true;
            else if (c == '>')
               marca = false;
            else if (!marca)
               texto += c;
         }
         for (size_t q; (q = texto.find("&gt;")) != std::string::npos;)
            texto.replace(q, 4, ">");
         achado = texto == caminho;
      }
      EXPECT_TRUE(achado) << pagina << " has no row for " << caminho;
   }
   const std::array<const char*, 11> numeros = {"nenhum", "um",   "dois", "três", "quatro", "cinco",
                                                "seis",   "sete", "oito", "nove", "dez"};
   ASSERT_LT(itens.size(), numeros.size());
   const std::string contagem = std::string(numeros[itens.size()]) + " exercícios";
   EXPECT_NE(html.substr(0, inicio).find(contagem), std::string::npos)
       << pagina << " does not say \"" << contagem << "\"";
}

}  // namespace apoio
