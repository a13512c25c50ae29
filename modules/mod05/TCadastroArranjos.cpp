#include "TCadastroArranjos.h"

#include <exception>
#include <memory>
#include <string>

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

bool TCadastroArranjos::AtualizaBaseDados() {
   if (!ConsenteGravacao())
      return false;
   bool ok = false;
   std::string motivo;
   try {
      // A database object of its own, for this one save.
      std::unique_ptr<VTBDado> bdado(DLL_NewObjBDado(apl));
      ok = bdado && bdado->GravaArranjos();
      if (!ok && bdado)
         motivo = bdado->MotivoFalhaGravacao();
   } catch (const std::exception&) {
      ok = false;
   }
   if (!ok) {
      Aviso(ComMotivo("Erro na gravação dos arranjos", motivo));
      return false;
   }
   numEdicoes = numInsercoes = numExclusoes = 0;
   Aviso("Os arranjos foram gravados corretamente");
   return true;
}

bool TCadastroArranjos::PodeFechar() {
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
