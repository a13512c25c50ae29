// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCadastroArranjos.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "ArquivoSeguro.h"
#include "Nucleo.h"
#include "VTApl.h"
#include "VTArranjos.h"
#include "VTBDado.h"

namespace {

using TDecisao = TDecisaoCadastro;
using TResposta = TDecisaoCadastro::TResposta;

// The three ways on from a file that another program changed, in the order
// of the buttons; the last one changes nothing.
enum TCaminho { kRecarregar, kGravarPorCima, kCancelar };

// Builds the message for the Recarregar, Gravar por cima and Cancelar choice. For a removed file
// it adds that the list would come back empty and leaves out the backup copy, which only applies
// when the other version exists.
std::string TextoMudanca(VTBDado::TMudancaExterna mudanca) {
   const bool removido = mudanca == VTBDado::TMudancaExterna::Removido;
   return std::string("O arquivo de configuração de arranjos foi ") +
          (removido ? "removido" : "gravado") +
          " por outro programa (ou por outro Quelvar aberto ao mesmo tempo) depois de ter "
          "sido lido ou gravado aqui. As alterações desta janela ainda não foram gravadas.\n\n"
          "Recarregar: lê o arquivo de novo" +
          (removido ? " (sem ele, a lista fica vazia)" : "") +
          "; as alterações feitas nesta janela são descartadas.\n"
          "Gravar por cima: grava a lista desta janela" +
          (removido ? ""
                    : "; antes, a outra versão do arquivo é guardada numa cópia na mesma "
                      "pasta, cujo nome começa por Arranjo-outra-versao") +
          ".\nCancelar: não grava nada agora.";
}

// A decision with no question pending: a result, plus the messages to show.
TDecisao Fim(bool resultado, std::vector<std::string> avisos = {}) {
   TDecisao d;
   d.resultado = resultado;
   d.avisos = std::move(avisos);
   return d;
}

// A yes/no question for the window: a statement followed by what to confirm.
TDecisao Confirma(std::string afirmacao, std::string pergunta) {
   TDecisao d;
   d.tipo = TDecisao::TTipo::Confirma;
   d.afirmacao = std::move(afirmacao);
   d.pergunta = std::move(pergunta);
   return d;
}

bool Sim(int resposta) {
   return resposta == static_cast<int>(TResposta::Sim);
}

}  // namespace

// arranjos may be null when the application has none. The list then reads empty and inserts fail
// with MsgErroInsercao.
TCadastroArranjos::TCadastroArranjos(VTApl* apl, TFabricaBDado fabrica)
    : arranjos(BuscaObjeto<VTArranjos>(apl)), fabrica(std::move(fabrica)) {}

TCadastroArranjos::~TCadastroArranjos() = default;

const std::vector<VTArranjo*>& TCadastroArranjos::Lista() const {
   // A static empty vector, so a valid reference can be returned when there is no list.
   static const std::vector<VTArranjo*> vazia;
   const std::vector<VTArranjo*>* lista = arranjos ? arranjos->PM_GetLista() : nullptr;
   return lista ? *lista : vazia;
}

bool TCadastroArranjos::HaAlteracoes() const {
   return numEdicoes > 0 || numInsercoes > 0 || numExclusoes > 0;
}

TDecisaoCadastro TCadastroArranjos::IniciaInsercao(VTArranjo*& arranjo) {
   // On failure arranjo comes back null and the caller gets MsgErroInsercao.
   arranjo = arranjos ? arranjos->InsereArranjo() : nullptr;
   if (!arranjo)
      return Fim(false, {MsgErroInsercao});
   return Fim(true);
}

// A cancelled insert is removed from the list again and not counted, so it leaves no change
// behind.
void TCadastroArranjos::ConcluiInsercao(VTArranjo* arranjo, bool confirmada) {
   if (confirmada) {
      ++numInsercoes;
   } else if (arranjos && arranjo) {
      arranjos->ExcluiArranjo(arranjo);
   }
}

void TCadastroArranjos::ConcluiEdicao() {
   ++numEdicoes;
}

// Only one question can wait at a time: a new one replaces the stored continuation. The window
// shows the decision returned here, and the answer comes back through Responde or Escolhe.
TDecisaoCadastro TCadastroArranjos::Pergunta(TDecisaoCadastro decisao, TContinuacao continuacao) {
   pendente = std::move(continuacao);
   return decisao;
}

TDecisaoCadastro TCadastroArranjos::Responde(TDecisaoCadastro::TResposta resposta) {
   return Escolhe(static_cast<int>(resposta));
}

TDecisaoCadastro TCadastroArranjos::Escolhe(int botao) {
   // A question is answered once; the step it starts may ask the next.
   TContinuacao continuacao = std::exchange(pendente, nullptr);
   // An answer with no question waiting ends with false.
   return continuacao ? continuacao(botao) : Fim(false);
}

TDecisaoCadastro TCadastroArranjos::Exclui(VTArranjo* arranjo) {
   if (!arranjos || !arranjo)
      return Fim(false);
   return Pergunta(Confirma("O arranjo " + EntreAspas(arranjo->TipoRede) + " será excluído.",
                            "Confirma exclusão ?"),
                   [this, arranjo](int resposta) {
                      if (!Sim(resposta))
                         return Fim(false);
                      // Counted only when the list reports the removal; the decision is true
                      // either way.
                      if (arranjos->ExcluiArranjo(arranjo))
                         ++numExclusoes;
                      return Fim(true);
                   });
}

// A list that holds less than its file replaces it only on the student's
// yes; the database then keeps the file's bytes in a copy first.
TDecisaoCadastro TCadastroArranjos::AtualizaBaseDados() {
   recarregada = false;
   // Without reading damage there is nothing to warn about, so the save starts at once.
   if (!arranjos || arranjos->DanoLeitura.empty())
      return Grava();
   return Pergunta(
       Confirma("O arquivo de configuração de arranjos não foi lido por inteiro (" +
                    arranjos->DanoLeitura +
                    "). Gravar a base de dados substitui esse arquivo pela lista atual, sem as "
                    "linhas que não foram lidas; antes disso, o arquivo atual será guardado "
                    "numa cópia na mesma pasta, cujo nome começa por Arranjo-danificado.",
                "Deseja gravar mesmo assim ?"),
       [this](int resposta) { return Sim(resposta) ? Grava() : Fim(false); });
}

// A database object of its own for this save: when the student saves over
// another version, it knows what it already kept of it.
TDecisaoCadastro TCadastroArranjos::Grava() {
   // Clears the last attempt's outcome so ConcluiGravacao reports only this one.
   gravou = false;
   motivo.clear();
   copia.clear();
   VTBDado::TMudancaExterna mudanca = VTBDado::TMudancaExterna::Nenhuma;
   try {
      // A new database object for each save. It is kept in bdado so GravaPorCima can write through
      // the same one.
      bdado = fabrica ? fabrica() : nullptr;
      if (bdado) {
         gravou = bdado->GravaArranjos();
         motivo = gravou ? "" : bdado->MotivoFalhaGravacao();
         copia = bdado->CopiaOutraVersao();
         // Only a failed save asks about an external change; a success or a plain failure goes
         // straight to the report.
         if (!gravou)
            mudanca = bdado->MudancaExterna();
      }
   } catch (const std::exception&) {
      gravou = false;
      mudanca = VTBDado::TMudancaExterna::Nenhuma;
   }
   if (mudanca == VTBDado::TMudancaExterna::Nenhuma)
      return ConcluiGravacao();
   TDecisao escolha;
   escolha.tipo = TDecisao::TTipo::Escolha;
   escolha.texto = TextoMudanca(mudanca);
   escolha.botoes = {"Recarregar", "Gravar por cima", "Cancelar"};
   // The button index follows TCaminho; any other index, Cancelar included, drops bdado and saves
   // nothing.
   return Pergunta(std::move(escolha), [this](int botao) {
      switch (botao) {
         case kRecarregar:
            bdado.reset();
            return Recarrega();
         case kGravarPorCima:
            return GravaPorCima();
         default:
            bdado.reset();
            return Fim(false);
      }
   });
}

TDecisaoCadastro TCadastroArranjos::GravaPorCima() {
   try {
      // Uses the object kept by Grava, which already saw the other version of the file.
      gravou = bdado->GravaArranjosPorCima();
      motivo = gravou ? "" : bdado->MotivoFalhaGravacao();
      copia = bdado->CopiaOutraVersao();
   } catch (const std::exception&) {
      gravou = false;
   }
   return ConcluiGravacao();
}

TDecisaoCadastro TCadastroArranjos::ConcluiGravacao() {
   // The database object is released whatever the outcome.
   bdado.reset();
   if (!gravou)
      return Fim(false, {ComMotivo("Erro na gravação dos arranjos", motivo)});
   // The change counters clear only after a successful save, so a failure still asks again on
   // closing.
   numEdicoes = numInsercoes = numExclusoes = 0;
   return Fim(true, {copia.empty() ? std::string("Os arranjos foram gravados corretamente")
                                   : "Os arranjos foram gravados corretamente\n\nA outra versão "
                                     "do arquivo foi guardada na mesma pasta, em " +
                                         copia + "."});
}

// The list gives up its arrangements and the window's changes, and takes
// the file's as it is now.
TDecisaoCadastro TCadastroArranjos::Recarrega() {
   if (!arranjos)
      return Fim(false);
   // The loop walks a copy of the pointers, not the list that the deletions act on.
   const std::vector<VTArranjo*> antigos = Lista();
   for (VTArranjo* a : antigos)
      arranjos->ExcluiArranjo(a);
   arranjos->DanoLeitura.clear();
   arranjos->VersaoArquivo = {};
   numEdicoes = numInsercoes = numExclusoes = 0;
   recarregada = true;
   std::vector<std::string> avisos;
   try {
      // A failed read adds its own warning. The discard notice is added in every case, and the
      // result is true.
      if (std::unique_ptr<VTBDado> leitura = fabrica ? fabrica() : nullptr)
         leitura->LeArranjos();
   } catch (const std::exception&) {
      avisos.push_back("Erro na leitura dos arranjos cadastrados");
   }
   avisos.push_back(
       "Os arranjos foram recarregados do arquivo; as alterações feitas nesta janela foram "
       "descartadas");
   return Fim(true, std::move(avisos));
}

// With no changes the window may close. Otherwise Sim leads into the save path, Nao closes without
// saving, and any other answer keeps the window open.
TDecisaoCadastro TCadastroArranjos::PodeFechar() {
   recarregada = false;
   if (!HaAlteracoes())
      return Fim(true);
   return Pergunta(
       Confirma("Foram feitas alterações nos arranjos", "Deseja atualizar a base de dados ?"),
       [this](int resposta) {
          switch (static_cast<TResposta>(resposta)) {
             case TResposta::Sim:
                return AtualizaBaseDados();
             case TResposta::Nao:
                return Fim(true);
             default:
                return Fim(false);
          }
       });
}

// Wraps the text in single quotes and doubles any quote inside it: a'b becomes 'a''b'.
std::string TCadastroArranjos::EntreAspas(const std::string& texto) {
   std::string s = "'";
   for (char c : texto) {
      s += c;
      if (c == '\'')
         s += '\'';
   }
   return s + "'";
}

std::string TCadastroArranjos::TextoTransposicao(bool transposicao) {
   return transposicao ? "Sim" : "Não";
}

std::string TCadastroArranjos::TituloImpedancia(const VTArranjo* arranjo) {
   if (!arranjo)
      return "<ARRANJO>: Matriz de Impedâncias";
   return "Arranjo " + EntreAspas(arranjo->TipoRede) + " : Matriz de Impedâncias(r + jx) [ohm/km]";
}

// An index outside 0..2 gives an empty text. Otherwise R and X are written with 8 decimals and '.'
// as the separator, joined by ", ".
std::string TCadastroArranjos::TextoImpedancia(const VTArranjo& arranjo, int i, int j) {
   if (i < 0 || i > 2 || j < 0 || j > 2)
      return "";
   return DoubleToStrTela("%9.8f", arranjo.R[i][j], '.') + ", " +
          DoubleToStrTela("%9.8f", arranjo.X[i][j], '.');
}
