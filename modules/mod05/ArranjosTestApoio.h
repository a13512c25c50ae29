// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the arrangement-database tests share: a registry of their own with a
// test info set over a temporary base directory and the shared arrangement
// list, the message and question seams recorded, the questions answered from
// a queue, the database's work over the registry's database with its
// decisions carried out as its window does, and a way to act on a modal
// window once it is open.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Arranjo.h"
#include "Funcao.h"
#include "PastaTeste.h"
#include "TApl.h"
#include "TCadastroArranjos.h"
#include "TFormBdadolt.h"
#include "TInfosetTeste.h"
#include "TTroca.h"

namespace mod05_teste {

struct Pergunta {
   std::string afirmacao;
   std::string pergunta;
   int tipo;
};

// A question with named buttons, as it was asked.
struct Questao {
   std::string texto;
   std::vector<std::string> botoes;
};

// Runs acao on the modal window of class W as soon as the event loop that
// shows it runs; whatever else is modal then is closed, so a test never hangs.
template <class W>
void AoAbrirModal(std::function<void(W*)> acao) {
   QTimer::singleShot(0, [acao] {
      QWidget* modal = QApplication::activeModalWidget();
      W* janela = qobject_cast<W*>(modal);
      if (!janela) {
         ADD_FAILURE() << "a janela modal esperada não abriu";
         if (modal)
            modal->close();
         return;
      }
      acao(janela);
   });
}

// The database's work as its window makes it, over the registry's database.
class CadastroBase : public TCadastroArranjos {
public:
   explicit CadastroBase(VTApl* apl) : TCadastroArranjos(apl, TFormBdadolt::FabricaBDado(apl)) {}
};

// Carries out a decision of the work as the window does, through the seams.
inline bool Conduz(TCadastroArranjos& cadastro, TDecisaoCadastro decisao) {
   return TFormBdadolt::Conduz(cadastro, std::move(decisao));
}

// A new arrangement of the work, its message shown; null when there is none.
inline VTArranjo* Insere(TCadastroArranjos& cadastro) {
   VTArranjo* arranjo = nullptr;
   Conduz(cadastro, cadastro.IniciaInsercao(arranjo));
   return arranjo;
}

class AmbienteArranjos : public ::testing::Test {
protected:
   void SetUp() override {
      ASSERT_FALSE(pasta.Caminho().empty());
      ASSERT_TRUE(ForceDirectories(pasta.Arquivo("Dat")));
      apl.reset(NewObjApl(nullptr, nullptr));
      apl->Add(new TInfosetTeste(pasta.Caminho()));
      apl->Add(arranjos = DLL_NewObjArranjos());
      aviso.emplace(DefineAviso, [this](const std::string& t) { avisos.push_back(t); });
      confirma.emplace(DefineConfirma, [this](const std::string& a, const std::string& p, int t) {
         perguntas.push_back({a, p, t});
         if (respostas.empty()) {
            ADD_FAILURE() << "pergunta sem resposta: " << p;
            return IDCANCEL;
         }
         const int r = respostas.front();
         respostas.pop_front();
         return r;
      });
      escolha.emplace(DefineEscolha,
                      [this](const std::string& t, const std::vector<std::string>& b) {
                         questoes.push_back({t, b});
                         if (escolhas.empty()) {
                            ADD_FAILURE() << "questão sem resposta: " << t;
                            return static_cast<int>(b.size()) - 1;
                         }
                         const int r = escolhas.front();
                         escolhas.pop_front();
                         return r;
                      });
   }
   void TearDown() override {
      EXPECT_TRUE(respostas.empty()) << "respostas não usadas";
      EXPECT_TRUE(escolhas.empty()) << "escolhas não usadas";
   }

   // An arrangement with every text derived from the name and values that
   // tell each element apart.
   VTArranjo* Novo(const std::string& nome, bool transposicao = false, double base = 0.1) {
      VTArranjo* a = arranjos->InsereArranjo();
      a->TipoRede = nome;
      a->ClasseTensao = "13,8 kV";
      a->TipoCondutor = "CAA Linnet";
      a->Bitola = "336,4 MCM";
      a->Configuracao = "Cruzeta " + nome;
      a->Transposicao = transposicao;
      for (int i = 0; i < 3; ++i) {
         for (int j = 0; j < 3; ++j) {
            a->R[i][j] = base + 0.01 * (3 * i + j);
            a->X[i][j] = -(base + 0.001 * (3 * i + j + 1));
         }
      }
      return a;
   }
   std::vector<VTArranjo*>& Lista() { return *arranjos->PM_GetLista(); }
   std::vector<std::string> Nomes() {
      std::vector<std::string> nomes;
      for (const VTArranjo* a : Lista())
         nomes.push_back(a->TipoRede);
      return nomes;
   }
   std::string Arquivo() const { return pasta.Le("Dat/Arranjo.csv"); }
   // Saving fails when the database folder is gone.
   void TiraPastaDat() { std::filesystem::remove_all(pasta.Arquivo("Dat")); }

   PastaTeste pasta;
   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;
   std::vector<std::string> avisos;
   std::vector<Pergunta> perguntas;
   std::deque<int> respostas;
   std::vector<Questao> questoes;
   // The index of the button each question gets, in turn.
   std::deque<int> escolhas;
   // The seams, replaced from SetUp to TearDown.
   std::optional<TTroca<AvisoFn>> aviso;
   std::optional<TTroca<ConfirmaFn>> confirma;
   std::optional<TTroca<EscolhaFn>> escolha;
};

// Another instance of the program on the same base directory: a registry of
// its own, with its own arrangement list.
struct OutraInstancia {
   explicit OutraInstancia(const std::string& base) : apl(NewObjApl(nullptr, nullptr)) {
      apl->Add(new TInfosetTeste(base));
      apl->Add(arranjos = DLL_NewObjArranjos());
   }
   std::vector<std::string> Nomes() const {
      std::vector<std::string> nomes;
      for (const VTArranjo* a : *arranjos->PM_GetLista())
         nomes.push_back(a->TipoRede);
      return nomes;
   }
   std::unique_ptr<VTApl> apl;
   VTArranjos* arranjos = nullptr;
};

inline const std::string kSemSelecao = "Não há um arranjo selecionado";
inline const std::string kGravados = "Os arranjos foram gravados corretamente";
inline const std::string kErroGravacao = "Erro na gravação dos arranjos";
inline const std::string kSemPasta =
    "Não foi encontrado a pasta para gravação do arquivo de configuração de arranjos";
inline const std::string kAlteracoes = "Foram feitas alterações nos arranjos";
inline const std::string kAtualizar = "Deseja atualizar a base de dados ?";
inline const std::vector<std::string> kBotoesMudanca{"Recarregar", "Gravar por cima", "Cancelar"};
inline const std::string kRecarregados =
    "Os arranjos foram recarregados do arquivo; as alterações feitas nesta janela foram "
    "descartadas";

}  // namespace mod05_teste
