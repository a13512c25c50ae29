// SPDX-FileCopyrightText: 2026 The Quelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TCadastroArranjos.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "ArquivoSeguro.h"
#include "BDado.h"
#include "Funcao.h"
#include "Rtl.h"
#include "VTApl.h"
#include "VTArranjos.h"

TCadastroArranjos::TCadastroArranjos(VTApl* apl)
    : apl(apl), arranjos(BuscaObjeto<VTArranjos>(apl)) {}

const std::vector<VTArranjo*>& TCadastroArranjos::Lista() const {
   static const std::vector<VTArranjo*> vazia;
   const std::vector<VTArranjo*>* lista = arranjos ? arranjos->PM_GetLista() : nullptr;
   return lista ? *lista : vazia;
}

bool TCadastroArranjos::HaAlteracoes() const {
   return numEdicoes > 0 || numInsercoes > 0 || numExclusoes > 0;
}

VTArranjo* TCadastroArranjos::IniciaInsercao() {
   VTArranjo* arranjo = arranjos ? arranjos->InsereArranjo() : nullptr;
   if (!arranjo)
      Aviso("Erro na criação de um novo Arranjo");
   return arranjo;
}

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

bool TCadastroArranjos::Exclui(VTArranjo* arranjo) {
   if (!arranjos || !arranjo)
      return false;
   const int resposta = Confirma("O arranjo " + EntreAspas(arranjo->TipoRede) + " será excluído.",
                                 "Confirma exclusão ?", -1);
   if (resposta != IDYES)
      return false;
   if (arranjos->ExcluiArranjo(arranjo))
      ++numExclusoes;
   return true;
}

// A list that holds less than its file replaces it only on the student's
// yes; the database then keeps the file's bytes in a copy first.
bool TCadastroArranjos::ConsenteGravacao() {
   if (!arranjos || arranjos->DanoLeitura.empty())
      return true;
   return Confirma("O arquivo de configuração de arranjos não foi lido por inteiro (" +
                       arranjos->DanoLeitura +
                       "). Gravar a base de dados substitui esse arquivo pela lista atual, sem as "
                       "linhas que não foram lidas; antes disso, o arquivo atual será guardado "
                       "numa cópia na mesma pasta, cujo nome começa por Arranjo-danificado.",
                   "Deseja gravar mesmo assim ?", -1) == IDYES;
}

namespace {

// The three ways on from a file that another program changed, in the order
// of the buttons; the last one changes nothing.
enum TDecisao { kRecarregar, kGravarPorCima, kCancelar };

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

}  // namespace

bool TCadastroArranjos::AtualizaBaseDados() {
   recarregada = false;
   if (!ConsenteGravacao())
      return false;
   bool ok = false;
   std::string motivo;
   std::string copia;
   try {
      // A database object of its own for this save: when the student saves
      // over another version, it knows what it already kept of it.
      std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl));
      const auto grava = [&](bool porCima) {
         if (!bdado)
            return VTBDado::TMudancaExterna::Nenhuma;
         ok = porCima ? bdado->GravaArranjosPorCima() : bdado->GravaArranjos();
         motivo = ok ? "" : bdado->MotivoFalhaGravacao();
         copia = bdado->CopiaOutraVersao();
         return ok ? VTBDado::TMudancaExterna::Nenhuma : bdado->MudancaExterna();
      };
      if (const auto mudanca = grava(false); mudanca != VTBDado::TMudancaExterna::Nenhuma) {
         switch (Escolha(TextoMudanca(mudanca), {"Recarregar", "Gravar por cima", "Cancelar"})) {
            case kRecarregar:
               return Recarrega();
            case kGravarPorCima:
               grava(true);
               break;
            default:
               return false;
         }
      }
   } catch (const std::exception&) {
      ok = false;
   }
   if (!ok) {
      Aviso(ComMotivo("Erro na gravação dos arranjos", motivo));
      return false;
   }
   numEdicoes = numInsercoes = numExclusoes = 0;
   Aviso(copia.empty() ? std::string("Os arranjos foram gravados corretamente")
                       : "Os arranjos foram gravados corretamente\n\nA outra versão do arquivo foi "
                         "guardada na mesma pasta, em " +
                             copia + ".");
   return true;
}

// The list gives up its arrangements and the window's changes, and takes
// the file's as it is now.
bool TCadastroArranjos::Recarrega() {
   if (!arranjos)
      return false;
   const std::vector<VTArranjo*> antigos = Lista();
   for (VTArranjo* a : antigos)
      arranjos->ExcluiArranjo(a);
   arranjos->DanoLeitura.clear();
   arranjos->VersaoArquivo = {};
   numEdicoes = numInsercoes = numExclusoes = 0;
   recarregada = true;
   try {
      std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl));
      if (bdado)
         bdado->LeArranjos();
   } catch (const std::exception&) {
      Aviso("Erro na leitura dos arranjos cadastrados");
   }
   Aviso(
       "Os arranjos foram recarregados do arquivo; as alterações feitas nesta janela foram "
       "descartadas");
   return true;
}

bool TCadastroArranjos::PodeFechar() {
   recarregada = false;
   if (!HaAlteracoes())
      return true;
   switch (
       Confirma("Foram feitas alterações nos arranjos", "Deseja atualizar a base de dados ?", -1)) {
      case IDYES:
         return AtualizaBaseDados();
      case IDNO:
         return true;
      default:
         return false;
   }
}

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

std::string TCadastroArranjos::TextoImpedancia(const VTArranjo& arranjo, int i, int j) {
   if (i < 0 || i > 2 || j < 0 || j > 2)
      return "";
   return DoubleToStrTela("%9.8f", arranjo.R[i][j], '.') + ", " +
          DoubleToStrTela("%9.8f", arranjo.X[i][j], '.');
}
